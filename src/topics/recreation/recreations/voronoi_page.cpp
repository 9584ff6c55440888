#include "topics/recreation/recreations/voronoi_page.h"

#include <cmath>
#include <string>

#include "base/output.h"
#include "base/standard_colors.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

const ui::Color kVoronoiColor{0, 0, 255};
const ui::Color kDelaunayColor{0, 128, 0};
const ui::Color kPointColor{255, 255, 0};
constexpr double kGrip = 5;
/// The regions are computed in a box this many times the picture's size, so that the edges that run to infinity reach
/// beyond every edge of the picture.
constexpr double kFarAway = 20;

/// Eight centres that show regions of many shapes, as shares of the picture's width and height.
const std::vector<ui::Vec2> kExample = {{0.2, 0.2},   {0.5, 0.13}, {0.8, 0.29},  {0.33, 0.49},
                                        {0.65, 0.56}, {0.15, 0.8}, {0.47, 0.84}, {0.87, 0.82}};

}  // namespace

VoronoiPage::VoronoiPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB8));
  Me2.setText(
      "Jede Region wird durch ein Zentrum bestimmt und umfasst alle Punkte der Ebene, die näher an dem Zentrum der "
      "Region liegen, als an jedem anderen Zentrum.\nDie Delaunay-Triangulation ist der duale Graph zum "
      "Voronoi-Diagramm.\n\nlinker Mausklick = Punkt hinzufügen\nrechter Mausklick = Punkt löschen\nDurch linken "
      "Mausklick auf vorhandenen Punkt und Mausbewegung kann dieser verschoben werden.\nZwei Punkte dürfen nicht "
      "zusammenfallen.");
  PB8.onMouseDown = [this](const ui::MouseEvent& event) { PB8MD(event); };
  window.holdsUnsavedWork.add([this] { return !examplePending_ && !points_.empty(); });  // centres set by the user
  PB8.onMouseMove = [this](const ui::MouseEvent& event) { PB8MM(event); };
  PB8.onMouseUp = [this](const ui::MouseEvent& event) { PB8MU(event); };
  onResize = [this] {
    // The example fills the picture at any size until the user changes it.
    if (examplePending_ && PB8.width() > 0 && PB8.height() > 0) {
      points_.clear();
      for (const ui::Vec2 p : kExample) points_.emplace_back(p.x * PB8.width(), p.y * PB8.height());
    }
    vb1Click();
  };
  for (const ui::Vec2 p : kExample) points_.emplace_back(p.x * 600, p.y * 450);
  vb1Click();
}

void VoronoiPage::vb1Click() {
  const double w = std::max(PB8.width(), 100), h = std::max(PB8.height(), 100);
  const ui::Box box{-kFarAway * w, -kFarAway * h, (kFarAway + 1) * w, (kFarAway + 1) * h};
  diagram_ = voronoiDiagram(points_, box);
  L17.setVisible(!diagram_);
  PB8.invalidate();
}

void VoronoiPage::bv1Click() {
  examplePending_ = false;
  points_.clear();
  vb1Click();
}

void VoronoiPage::PB8P(ui::Canvas& canvas) const {
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 8;
  canvas.pen = {kVoronoiColor};
  canvas.brush = ui::Brush::clear();
  canvas.polyline({ui::Vec2(0, 0), ui::Vec2(canvas.width() - 1, 0), ui::Vec2(canvas.width() - 1, canvas.height() - 1),
                   ui::Vec2(0, canvas.height() - 1), ui::Vec2(0, 0)});
  if (diagram_ && vb1.checked()) {
    canvas.pen = ui::kNoPen;
    for (std::size_t i = 0; i < diagram_->regions.size(); ++i) {
      canvas.brush = ui::Brush(base::standardfarben[i % 20 + 1]);
      canvas.polygon(diagram_->regions[i]);
    }
  }
  if (diagram_) {
    if (!vb2.checked() || CB1.checked()) {
      canvas.pen = {kVoronoiColor};
      for (const VoronoiEdge& edge : diagram_->edges) canvas.line(edge.from, edge.to);
    }
    if (vb2.checked()) {
      canvas.pen = {kDelaunayColor};
      for (const auto& [i, j] : delaunayEdges(*diagram_)) canvas.line(points_[i], points_[j]);
    }
  }
  canvas.pen = {ui::kBlack};
  canvas.font.color = ui::kBlack;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const ui::Vec2 p = points_[i];
    canvas.brush = ui::Brush(kPointColor);
    canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    if (vb3.checked()) {
      // On the coloured regions the numbers stand on white.
      canvas.brush = vb1.checked() ? ui::Brush(ui::kWhite) : ui::Brush::clear();
      canvas.textOut(std::round(p.x + 2), std::round(p.y + 2), std::to_string(i));
    }
  }
}

void VoronoiPage::PB8MD(const ui::MouseEvent& event) {
  // A press adds, deletes or grabs a centre: from now on the picture is the user's, which a resize keeps.
  examplePending_ = false;
  const ui::Vec2 at(event.x, event.y);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (std::hypot(points_[i].x - at.x, points_[i].y - at.y) >= kGrip) continue;
    if (event.button == ui::MouseButton::Right) {
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ziehindex = static_cast<int>(i);
    }
    return;
  }
  points_.push_back(at);
}

void VoronoiPage::PB8MM(const ui::MouseEvent& event) {
  if (ziehindex < 0) return;
  points_[ziehindex] = ui::Vec2(event.x, event.y);
  vb1Click();
}

void VoronoiPage::PB8MU(const ui::MouseEvent&) {
  ziehindex = -1;
  vb1Click();
}

const base::PageRegistration<VoronoiPage> registration(
    {.program = Taform1::kProgram, .page = 2, .title = "Voronoi-Diagramm", .helpContext = 486});

}  // namespace topics::recreation
