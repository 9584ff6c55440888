#include "topics/science/science_topics/polyhedron_page.h"

#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

constexpr int kHitRadius = 5;
constexpr ui::Color kGrey{128, 128, 128};

ui::Font smallFont() { return {.size = 8}; }

void disc(ui::Canvas& canvas, ui::Point at) {
  canvas.brush = ui::kYellow;
  canvas.ellipse(at.x - 3, at.y - 3, at.x + 4, at.y + 4);
}

}  // namespace

PolyhedronPage::PolyhedronPage(base::PageWindow& window) : Page(window), examples_(base::textlisteladen("koerper")) {
  // These buttons change only the view, so the wheel may press them.
  S55.zoomsWithWheel();
  S56.zoomsWithWheel();
  S53.zoomsWithWheel();
  S54.zoomsWithWheel();
  P29bar.setCaption("Zweitafelprojektion");
  P30bar.setCaption("Schrägbild");
  std::vector<std::string> methods;
  for (const Axonometry& method : kAxonometries) methods.emplace_back(method.name);
  CB2.setItems(methods);
  CB2.setIndex(5);
  // The example names come first in the list, up to the first section.
  std::vector<std::string> names = {"-"};
  for (const std::string& line : examples_) {
    if (line.starts_with("[")) break;
    names.push_back(line);
  }
  CB9.setItems(names);
  dataFile = {.description = "Polyederdaten",
              .extension = "kpo",
              .load =
                  [this](const platform::Lines& lines) {
                    PointModel model = readModel(lines);
                    base::checkEndOfData(lines, modelLines(model).size());
                    setModel(std::move(model));
                  },
              .save = [this] { return modelLines(model_); }};
  projectionOutput_ =
      base::vectorOutput(kp1, [this](ui::Canvas& canvas) { xkp1Paint(canvas, kp1.width(), kp1.height()); });
  obliqueOutput_ =
      base::vectorOutput(kp2, [this](ui::Canvas& canvas) { xkp2Paint(canvas, kp2.width(), kp2.height()); });
  S65.setToggle();
  LB7.onDoubleClick = [this] { LB7DblClick(); };
  kp1.onMouseDown = [this](const ui::MouseEvent& mouse) { kp1MD(mouse); };
  kp1.onMouseMove = [this](const ui::MouseEvent& mouse) { kp1MM(mouse); };
  kp1.onMouseUp = [this](const ui::MouseEvent& mouse) { kp1MU(mouse); };
  // The right view takes half of the room beside the point list.
  onResize = [this] { P30.setWidth(std::max(0, (width() - P31.width()) / 2)); };
  // The page opens with a house, turned a little, so that both views show what they are for.
  CB9.setIndex(CB9.indexOf("Haus"));
  CB9C();
}

double PolyhedronPage::angle() const { return rx3.value() * std::numbers::pi / 180; }

TwoPlaneProjection PolyhedronPage::projection() const {
  return {.W = kp1.width(), .H = kp1.height(), .scale = 50 * zoomriss_};
}

void PolyhedronPage::repaint() {
  kp1.invalidate();
  kp2.invalidate();
}

void PolyhedronPage::showLists() {
  std::vector<std::string> points, edges;
  for (std::size_t i = 0; i < model_.points.size(); ++i) points.push_back(pointLine(int(i) + 1, model_.points[i]));
  for (std::size_t e = 0; e < model_.edges.size(); ++e) edges.push_back(edgeLine(model_, e));
  const int point = LB7.index(), edge = LB13.index();
  LB7.setItems(points);
  LB13.setItems(edges);
  if (point >= 0 && point < LB7.count()) LB7.setIndex(point);
  if (edge >= 0 && edge < LB13.count()) LB13.setIndex(edge);
  repaint();
}

void PolyhedronPage::setModel(PointModel model) {
  model_ = std::move(model);
  zoomriss_ = zoomschraeg_ = 1;
  LB7.clear();
  LB13.clear();
  showLists();
}

base::Vec3 PolyhedronPage::typedPoint() const {
  return checkedPoint({base::readNumber(E24), base::readNumber(E25), base::readNumber(E26)});
}

void PolyhedronPage::D31C() {
  if (static_cast<int>(model_.points.size()) >= kMostPoints) {
    throw platform::Error("Ein Körper hat höchstens " + std::to_string(kMostPoints) + " Punkte.");
  }
  model_.points.push_back(typedPoint());
  showLists();
  LB7.setIndex(LB7.count() - 1);
}

void PolyhedronPage::D35C() {
  if (LB7.index() < 0) return;
  model_.points[LB7.index()] = typedPoint();
  showLists();
}

void PolyhedronPage::LB7DblClick() {
  if (LB7.index() < 0) return;
  const base::Vec3& p = model_.points[LB7.index()];
  E24.setText(base::zahlzutext2(p.x));
  E25.setText(base::zahlzutext2(p.y));
  E26.setText(base::zahlzutext2(p.z));
}

void PolyhedronPage::D32C() {
  if (LB7.index() < 0) return;
  removePoint(model_, LB7.index());
  showLists();
}

void PolyhedronPage::D33C() {
  const auto [from, to] = typedEdge(model_, E27.text(), E28.text());
  addEdge(model_, from, to);
  showLists();
}

void PolyhedronPage::D34C() {
  if (LB13.index() < 0) return;
  model_.edges.erase(model_.edges.begin() + LB13.index());
  showLists();
}

void PolyhedronPage::S29Click() {
  model_ = {};
  showLists();
}

void PolyhedronPage::CB9C() {
  if (CB9.index() <= 0) return;
  const auto section = std::find(examples_.begin(), examples_.end(), "[" + CB9.text());
  if (section == examples_.end()) return;
  setModel(readModel(examples_, static_cast<std::size_t>(section - examples_.begin()) + 1));
}

void PolyhedronPage::zoom(double& factor, double by) {
  factor *= by;
  repaint();
}

void PolyhedronPage::kp1Paint() {
  const int W = kp1.width(), H = kp1.height();
  ui::Bitmap picture(W, H);
  xkp1Paint(picture.canvas(), W, H);
  if (drag_ == Drag::EdgeFromTop || drag_ == Drag::EdgeFromFront) {
    const std::vector<ui::Point>& view = drag_ == Drag::EdgeFromTop ? grundrisspixel_ : aufrisspixel_;
    if (gezogenerpunkt_ >= 0 && gezogenerpunkt_ < static_cast<int>(view.size())) {
      picture.canvas().line(view[gezogenerpunkt_], maus_);
    }
  }
  kp1.canvas().draw(0, 0, picture);
}

void PolyhedronPage::xkp1Paint(ui::Canvas& canvas, int W, int H) const {
  const TwoPlaneProjection view{.W = W, .H = H, .scale = 50 * zoomriss_};
  const double phi = angle();
  canvas.font = smallFont();
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.line(1, view.groundLine(), 2 * (W / 2) - 1, view.groundLine());
  canvas.brush = ui::Brush::clear();
  std::vector<ui::Point> top, front;
  for (const base::Vec3& p : model_.points) {
    top.push_back(view.top(turned(p, phi)));
    front.push_back(view.front(turned(p, phi)));
  }
  if (CB5.checked()) {
    canvas.pen = ui::Pen{kGrey, 1, ui::PenStyle::Dot};
    for (std::size_t i = 0; i < top.size(); ++i) canvas.line(top[i], front[i]);
    canvas.pen = ui::Pen{ui::kBlack};
  }
  for (const auto& [a, b] : model_.edges) {
    canvas.line(top[a], top[b]);
    canvas.line(front[a], front[b]);
  }
  for (std::size_t i = 0; i < top.size(); ++i) {
    disc(canvas, top[i]);
    disc(canvas, front[i]);
  }
  if (CB4.checked()) {
    canvas.brush = ui::kWhite;
    for (std::size_t i = 0; i < top.size(); ++i) {
      const std::string name = pointName(int(i) + 1);
      canvas.textOut(top[i].x + 3, top[i].y + 3, name + "'");
      canvas.textOut(front[i].x + 3, front[i].y + 3, name + "\"");
    }
  }
  canvas.brush = ui::Brush::clear();
  if (W == kp1.width() && H == kp1.height()) grundrisspixel_ = top, aufrisspixel_ = front;
}

void PolyhedronPage::xkp2Paint(ui::Canvas& canvas, int W, int H) const {
  const Axonometry& method = kAxonometries[CB2.index() >= 0 && CB2.index() < 6 ? CB2.index() : 5];
  const double phi = angle(), a = 50 * zoomschraeg_;
  canvas.clear();
  canvas.font = smallFont();
  canvas.pen = ui::Pen{ui::kBlack};
  std::vector<ui::Point> at;
  for (const base::Vec3& p : model_.points) at.push_back(oblique(method, turned(p, phi), a, W, H));
  for (const auto& [i, j] : model_.edges) canvas.line(at[i], at[j]);
  for (const ui::Point p : at) disc(canvas, p);
  canvas.brush = ui::Brush::clear();
  if (CB4.checked()) {
    for (std::size_t i = 0; i < at.size(); ++i) canvas.textOut(at[i].x + 3, at[i].y + 3, pointName(int(i) + 1));
  }
}

std::optional<int> PolyhedronPage::pointAt(ui::Point at, bool topView) const {
  const std::vector<ui::Point>& view = topView ? grundrisspixel_ : aufrisspixel_;
  std::optional<int> found;
  for (std::size_t i = 0; i < view.size(); ++i) {
    if (std::abs(view[i].x - at.x) < kHitRadius && std::abs(view[i].y - at.y) < kHitRadius) found = int(i);
  }
  return found;
}

void PolyhedronPage::kp1MD(const ui::MouseEvent& mouse) {
  const bool left = mouse.button == ui::MouseButton::Left;
  if (const std::optional<int> p = pointAt(mouse.position(), true)) {
    drag_ = left ? Drag::MoveInTop : Drag::EdgeFromTop;
    gezogenerpunkt_ = *p;
  } else if (const std::optional<int> q = pointAt(mouse.position(), false)) {
    drag_ = left ? Drag::MoveInFront : Drag::EdgeFromFront;
    gezogenerpunkt_ = *q;
  }
  maus_ = mouse.position();
}

void PolyhedronPage::movePoint(ui::Point at, Drag drag) {
  if (gezogenerpunkt_ < 0 || gezogenerpunkt_ >= static_cast<int>(model_.points.size())) return;
  const TwoPlaneProjection view = projection();
  const double phi = angle();
  base::Vec3& point = model_.points[gezogenerpunkt_];
  base::Vec3 seen = turned(point, phi);
  if (drag == Drag::MoveInTop) {
    std::tie(seen.x, seen.y) = view.fromTop(at);
  } else {
    std::tie(seen.x, seen.z) = view.fromFront(at);
  }
  // Both x and y follow from the turned position, so that the point stays under the mouse in a turned view too.
  point = checkedPoint(unturned(seen, phi));
}

void PolyhedronPage::kp1MM(const ui::MouseEvent& mouse) {
  maus_ = mouse.position();
  switch (drag_) {
    case Drag::EdgeFromTop:
    case Drag::EdgeFromFront: kp1.invalidate(); return;
    case Drag::MoveInTop:
    case Drag::MoveInFront:
      movePoint(mouse.position(), drag_);
      repaint();
      break;
    case Drag::None: break;
  }
  if (drag_ != Drag::MoveInFront) {
    const bool over = pointAt(mouse.position(), true) || pointAt(mouse.position(), false);
    kp1.setCursor(over ? ui::Cursor::Hand : ui::Cursor::Default);
  }
}

void PolyhedronPage::kp1MU(const ui::MouseEvent& mouse) {
  const Drag ended = std::exchange(drag_, Drag::None);
  if (ended == Drag::MoveInTop || ended == Drag::MoveInFront) {
    movePoint(mouse.position(), ended);
    showLists();
    return;
  }
  if (ended == Drag::EdgeFromTop || ended == Drag::EdgeFromFront) {
    const std::optional<int> end = pointAt(mouse.position(), ended == Drag::EdgeFromTop);
    if (end && *end != gezogenerpunkt_) addEdge(model_, gezogenerpunkt_, *end);
    showLists();
  }
}

const base::PageRegistration<PolyhedronPage> registration(
    {.program = TpForm10::kProgram, .page = 8, .title = "Polyeder konstruieren", .helpContext = 419});

}  // namespace topics::science
