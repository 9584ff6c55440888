#include "topics/analysis/workbench/net_construction_page.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/folders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace topics::analysis {
namespace {

constexpr int kHit = 8;
constexpr ui::Color kSilver{192, 192, 192}, kLightBlue{192, 192, 255};
const ui::FileDialog kFiles{.filter = "Polyedernetz (*.pko)|*.pko", .defaultExtension = "pko"};

}  // namespace

NetConstructionPage::NetConstructionPage(base::PageWindow& window) : WorkbenchPage(window) {
  // These buttons change only the view, so the wheel may press them.
  S40.zoomsWithWheel();
  S41.zoomsWithWheel();
  examples_ = base::textlisteladen("konetz");
  std::vector<std::string> names{"-"};
  for (const std::string& line : examples_) {
    if (line.starts_with('[')) break;
    names.push_back(line);
  }
  Co2.setItems(names);
  Co2.setIndex(0);
  PB5.onMouseDown = [this](const ui::MouseEvent& event) { PB5MD(event); };
  PB5.onMouseMove = [this](const ui::MouseEvent& event) { PB5MM(event); };
  PB5.onMouseUp = [this](const ui::MouseEvent& event) { PB5MU(event); };
  window.setOutput(base::vectorOutput(PB5, [this](ui::Canvas& canvas) { PB5Paintx(canvas); }));
  keptLines_ = constructionLines(net_);
  window.holdsUnsavedWork.add([this] { return constructionLines(net_) != keptLines_; });
  // The page opens on its first example, so that it shows at once what it is for.
  if (names.size() > 1) {
    Co2.setIndex(1);
    Co2Change();
  }
  // An example takes the place of what the user has built, and asks first.
  window.replaceOnChange(Co2, [this] { Co2Change(); });
}

void NetConstructionPage::f3Click(TileKind kind, int corners, double startAngle) {
  const double f = numberOrDefault(E14, 1e-6, 1e3, 1);
  double v = 1;
  if (kind == TileKind::Regular && corners == 0) {
    corners = wholeNumberOrDefault(E7, 2, 32, 12);
  } else if (kind == TileKind::Isosceles) {
    v = numberOrDefault(E12, 0.5, 10, 2);  // legs shorter than half the base cannot meet
  } else if (kind == TileKind::Rhombus) {
    v = numberOrDefault(E13, 1, 90, 60);
  }
  const ui::Vec2 anchor = net_.tileCount() > 0 ? ui::Vec2{-300 / scale_, 250 / scale_} : ui::Vec2{};
  if (!addTile(net_, tileCorners(kind, corners, startAngle, f, v, anchor))) {
    ui::showMessage("Die Konstruktion ist voll: Sie fasst höchstens 999 Punkte und 199 Vielecke.");
    return;
  }
  PB5.invalidate();
}

double NetConstructionPage::numberOrDefault(ui::Edit& field, double lo, double hi, double fallback) {
  const double typed = base::readNumber(field);
  if (typed >= lo && typed <= hi) return typed;
  base::showValueUsed(field, base::zahlzutext(fallback, 1, 6));
  return fallback;
}

int NetConstructionPage::wholeNumberOrDefault(ui::Edit& field, int lo, int hi, int fallback) {
  const std::int64_t typed = base::readWholeNumber(field);
  if (typed >= lo && typed <= hi) return static_cast<int>(typed);
  base::showValueUsed(field, std::to_string(fallback));
  return fallback;
}

void NetConstructionPage::addSpecialFace() {
  f3Click(static_cast<TileKind>(std::max(0, Co1.index()) + static_cast<int>(TileKind::Rectangle)), 4, 0);
}

ui::Vec2 NetConstructionPage::screen(ui::Vec2 p) const {
  return {p.x * scale_ + PB5.width() / 2, PB5.height() / 2 - p.y * scale_};
}

ui::Vec2 NetConstructionPage::world(int x, int y) const {
  return {(x - PB5.width() / 2) / scale_, (PB5.height() / 2 - y) / scale_};
}

bool NetConstructionPage::hit(int point, int x, int y) const {
  const ui::Vec2 p = screen(net_.points[point - 1]);
  return std::abs(x - p.x) < kHit && std::abs(y - p.y) < kHit;
}

double NetConstructionPage::screenAngle(ui::Vec2 a, ui::Vec2 b) const { return std::atan2(a.y - b.y, b.x - a.x); }

void NetConstructionPage::drawGrid(ui::Canvas& canvas) const {
  const int cx = PB5.width() / 2, cy = PB5.height() / 2;
  const int g = std::max(1, static_cast<int>(std::nearbyint(scale_)));
  canvas.pen = ui::Pen{kSilver, 1, ui::PenStyle::Dot};
  const auto lines = [&](int centre, int end, auto draw) {
    for (int x = centre; x >= 0; x -= g) draw(x);
    for (double x = std::nearbyint(centre + scale_); x <= end; x = std::nearbyint(x + scale_)) draw(x);
  };
  lines(cx, 2 * cx, [&](double x) { canvas.line(x, -1, x, 2 * cy + 1); });
  lines(cy, 2 * cy, [&](double y) { canvas.line(-1, y, 2 * cx + 1, y); });
  canvas.pen = ui::Pen{ui::kBlack};
}

void NetConstructionPage::PB5Paintx(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  canvas.font.name = "Verdana";
  canvas.font.size = 8;
  const int cx = PB5.width() / 2, cy = PB5.height() / 2;
  canvas.pen = ui::Pen{ui::kBlack};
  if (c4.checked()) {
    canvas.brush = ui::Color{255, 0, 0};
    canvas.ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
  }
  if (grid_) drawGrid(canvas);
  int label = 1;
  int point = 1;
  for (const int count : net_.counts) {
    std::vector<ui::Vec2> corners;
    for (int i = 0; i < count; ++i) {
      const ui::Vec2 p = screen(net_.points[point - 1 + i]);
      corners.push_back({std::nearbyint(p.x), std::nearbyint(p.y)});
    }
    canvas.brush = ui::Brush::clear();
    canvas.polygon(corners);
    for (const ui::Vec2& p : corners) {
      if (c4.checked()) {
        canvas.brush = net_.fixed[point - 1] ? ui::kYellow : kLightBlue;
        canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
      }
      if (c3.checked() && !net_.dropped(point)) {
        canvas.brush = ui::Brush::clear();
        canvas.textOut(p.x + 2, p.y + 2, std::to_string(label++));
      }
      ++point;
    }
  }
}

void NetConstructionPage::S18Click() {
  if (!ui::confirmLoss("Konstruktion wirklich löschen?")) return;
  replace({});
}

void NetConstructionPage::replace(NetConstruction net) {
  net_ = std::move(net);
  keptLines_ = constructionLines(net_);
  drag_ = {};
  scale_ = kStartScale;
  PB5.invalidate();
}

void NetConstructionPage::S19Click() {
  grid_ = !grid_;
  PB5.invalidate();
}

void NetConstructionPage::S40Click(double factor) {
  scale_ = factor > 0 ? scale_ * factor : kStartScale;
  PB5.invalidate();
}

void NetConstructionPage::S15Cla() {
  ui::FileDialog dialog = kFiles;
  dialog.title = "Polyedernetz speichern";
  dialog.folder = base::dokumentenordner();
  const auto choice = ui::saveFileDialog(dialog);
  if (!choice) return;
  try {
    base::stringsverpacktspeichern(constructionLines(net_), choice->path);
    keptLines_ = constructionLines(net_);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void NetConstructionPage::S14Click() {
  ui::FileDialog dialog = kFiles;
  dialog.title = "Polyedernetz laden";
  dialog.folder = base::dokumentenordner();
  const auto choice = ui::openFileDialog(dialog);
  if (!choice) return;
  try {
    const std::vector<std::string> lines = base::stringsverpacktladen(choice->path);
    replace(readConstruction(lines, 0, lines.size()));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void NetConstructionPage::Co2Change() {
  if (Co2.index() <= 0) return;
  const auto section = std::find(examples_.begin(), examples_.end(), "[" + Co2.item(Co2.index()));
  if (section == examples_.end()) return;
  const auto end =
      std::find_if(section + 1, examples_.end(), [](const std::string& line) { return line.starts_with('['); });
  try {
    replace(readConstruction(examples_, section + 1 - examples_.begin(), end - examples_.begin()));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void NetConstructionPage::PB5MD(const ui::MouseEvent& event) {
  int point = net_.pointCount();
  while (point >= 1 && !hit(point, event.x, event.y)) --point;
  if (point < 1) return;
  const int tile = net_.tileOf(point);
  const int first = net_.firstOf(tile), last = first + net_.counts[tile - 1] - 1;
  if (event.button == ui::MouseButton::Right) {
    if (tile > 1) deleteTile(net_, tile);
    PB5.invalidate();
    return;
  }
  TileDrag drag{.first = first, .last = last};
  for (int i = first; i <= last; ++i) {
    if (!net_.fixed[i - 1]) continue;
    ++drag.fixedCount;
    drag.pivot = i;
  }
  if (drag.fixedCount == 2) return;
  drag.saved.assign(net_.points.begin() + first - 1, net_.points.begin() + last);
  drag.selected = point;
  if (drag.fixedCount == 1)
    drag.startAngle = screenAngle(screen(net_.points[drag.pivot - 1]), screen(net_.points[point - 1]));
  drag_ = std::move(drag);
}

void NetConstructionPage::followMouse(int x, int y) {
  const double turn =
      drag_.fixedCount == 1
          ? screenAngle(screen(drag_.saved[drag_.pivot - drag_.first]), {double(x), double(y)}) - drag_.startAngle
          : 0;
  drag_.follow(net_, world(x, y), turn);
}

void NetConstructionPage::PB5MM(const ui::MouseEvent& event) {
  if (drag_.selected == 0) return;
  followMouse(event.x, event.y);
  PB5.invalidate();
}

void NetConstructionPage::PB5MU(const ui::MouseEvent& event) {
  if (drag_.selected == 0) return;
  followMouse(event.x, event.y);
  for (int q = 1; q <= net_.pointCount(); ++q) {
    if (q >= drag_.first && q <= drag_.last) continue;
    if (!hit(q, event.x, event.y)) continue;
    drag_.snap(net_, q);
    break;
  }
  drag_.selected = 0;
  PB5.invalidate();
}

const base::PageRegistration<NetConstructionPage> registration(
    {.program = Tfphase::kProgram, .page = 8, .title = "Polyedernetz konstruieren", .helpContext = 697});

}  // namespace topics::analysis
