#include "puzzles/escher/escher_window.h"

#include <algorithm>
#include <cmath>

#include "base/output.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kMinRows = 18;
constexpr int kPickable = 10;

ui::Color offsetColour(ui::Color colour, int offset) { return {colour.red() + offset, colour.green(), colour.blue()}; }

ui::Vec2 rounded(double x, double y) { return {std::nearbyint(x), std::nearbyint(y)}; }

}  // namespace

Tfescher::Tfescher() : ToolWindow({.title = "Escher-Figurenpuzzle", .helpContext = 772, .outputMenu = "Abbildung"}) {
  // These buttons change only the view, so the wheel may press them.
  S8.zoomsWithWheel();
  S9.zoomsWithWheel();
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  // The window does not judge the figure, so pieces moved from where the task put them are the user's work.
  holdsUnsavedWork.add([this] { return task_.pieces != startPieces_; });
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { carry(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { release(mouse); };
  list_ = base::textlisteladen("escher");
  LB1.setItems(escherTaskNames(list_));
  LB1.setIndex(0);
  replaceOnChange(LB1, [this] { D1C(); });  // another task asks, and "Nein" keeps the list on this one
  D1C();
}

std::array<ui::Color, 3> Tfescher::faceColours(int scheme) {
  switch (scheme) {
    case 2: return {ui::Color{160, 0, 0}, ui::Color{240, 0, 0}, ui::Color{240, 144, 0}};
    case 3: return {ui::Color{0, 160, 0}, ui::Color{0, 240, 0}, ui::Color{0, 240, 144}};
    default: return {ui::Color{0, 0, 128}, ui::Color{0, 0, 255}, ui::Color{0, 255, 255}};
  }
}

void Tfescher::D1C() {
  scheme_ = platform::randomSource().between(1, 3);
  dragged_.reset();
  const int index = LB1.index();
  if (index < 0) return;
  try {
    task_ = readEscherTask(list_, index);
  } catch (const platform::Error& error) {
    task_ = {};
    ui::showMessage(error.what());
  }
  startPieces_ = task_.pieces;
  order_.clear();
  for (int k = 0; k < static_cast<int>(task_.pieces.size()); ++k) order_.push_back(k);
  PB1.invalidate();
}

void Tfescher::zoom(int rows) {
  escherzeilen = std::max(kMinRows, escherzeilen + rows);
  PB1.invalidate();
}

double Tfescher::rowHeight() const { return static_cast<double>(PB1.size().height) / escherzeilen; }
double Tfescher::columnWidth() const { return rowHeight() * std::sqrt(3.0) / 2; }

std::array<int, 2> Tfescher::shifts() const {
  const double w = columnWidth();
  const int columns = w > 0 ? static_cast<int>(std::floor(PB1.size().width / w)) + 1 : 0;
  int a = (columns - 36) / 2;
  if (a % 2 != 0) --a;
  return {a, (escherzeilen - kMinRows) / 2};
}

ui::Vec2 Tfescher::anchorPoint(int column, int row) const {
  const auto [a, b] = shifts();
  const double h = rowHeight(), w = columnWidth();
  return {(column + a) * w, (row + b) * h + (column % 2 != 0 ? h / 2 : 0)};
}

void Tfescher::drawElement(ui::Canvas& canvas, ui::Vec2 at, Faces faces, int offset) const {
  const std::array<ui::Color, 3> colours = faceColours(scheme_);
  const double h = rowHeight(), w = columnWidth(), x = at.x, y = at.y;
  canvas.pen = {ui::kBlack, 1};
  const auto face = [&](int which, std::initializer_list<ui::Vec2> corners) {
    canvas.brush = ui::Brush(offsetColour(colours[static_cast<std::size_t>(which)], offset));
    canvas.polygon(corners);
  };
  if (faces == Faces::Block || faces == Faces::Left) {
    face(0, {rounded(x, y), rounded(x, y + h), rounded(x + w, y + 1.5 * h), rounded(x + w, y + h / 2)});
  }
  if (faces == Faces::Block || faces == Faces::Right) {
    face(1, {rounded(x + w, y + h / 2), rounded(x + w, y + 1.5 * h), rounded(x + 2 * w, y + h), rounded(x + 2 * w, y)});
  }
  if (faces == Faces::Block || faces == Faces::Top) {
    face(2, {rounded(x, y), rounded(x + w, y + h / 2), rounded(x + 2 * w, y), rounded(x + w, y - h / 2)});
  }
}

void Tfescher::paint() {
  ui::Canvas& canvas = PB1.canvas();
  const ui::Size size = PB1.size();
  const double h = rowHeight(), w = columnWidth();
  if (h <= 0) return;
  for (int u = 0; u * w <= size.width; ++u) {
    for (int v = 0; v * h <= size.height; ++v) {
      const double y = v * h + (u % 2 != 0 ? h / 2 : 0);
      canvas.setPixel(static_cast<int>(std::nearbyint(u * w)), static_cast<int>(std::nearbyint(y)), ui::kBlack);
    }
  }
  const auto draw = [&](const Placed& placed, int offset, ui::Point shift) {
    const Shape shape = parseShape(placed.shape);
    const ui::Vec2 anchor = anchorPoint(placed.column, placed.row);
    for (const Element& e : shape.elements) {
      drawElement(canvas, {anchor.x + e.dx * w + shift.x, anchor.y + e.dy * h / 2 + shift.y}, shape.faces, offset);
    }
  };
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const bool moving = dragged_ == *it;
    draw(task_.pieces[static_cast<std::size_t>(*it)], *it + 1, moving ? offset_ : ui::Point{});
  }
  for (const Placed& part : task_.figure) draw(part, 0, {});
}

void Tfescher::press(const ui::MouseEvent& mouse) {
  dragged_.reset();
  PB1.repaint();  // the colours under the pointer decide, so they must be the ones shown
  const ui::Bitmap& pixels = PB1.bitmap();
  if (mouse.x < 0 || mouse.y < 0 || mouse.x >= pixels.width() || mouse.y >= pixels.height()) return;
  const ui::Color c = pixels.pixel(mouse.x, mouse.y);
  const auto packed = [](ui::Color colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); };
  const std::array<ui::Color, 3> colours = faceColours(scheme_);
  int piece = 0;
  for (const std::size_t face : {2u, 1u, 0u}) {
    const int d = packed(c) - packed(colours[face]);
    if (d >= 1 && d <= kPickable && d <= static_cast<int>(task_.pieces.size())) piece = d;
  }
  if (piece == 0) return;
  std::erase(order_, piece - 1);
  order_.insert(order_.begin(), piece - 1);
  dragged_ = piece - 1;
  start_ = mouse.position();
  offset_ = {};
}

void Tfescher::carry(const ui::MouseEvent& mouse) {
  if (!dragged_) return;
  offset_ = {mouse.x - start_.x, mouse.y - start_.y};
  PB1.invalidate();
}

void Tfescher::release(const ui::MouseEvent& mouse) {
  if (!dragged_) return;
  carry(mouse);
  Placed& piece = task_.pieces[static_cast<std::size_t>(*dragged_)];
  const auto [dc, dr] = snapMove(offset_.x, offset_.y, PB1.size().height, escherzeilen, piece.column);
  piece.column += dc;
  piece.row += dr;
  dragged_.reset();
  offset_ = {};
  PB1.invalidate();
}

}  // namespace puzzles
