// The start and the end of a paint, and what a paint writes into the value table.

#include "demos/engine/paint_context.h"

#include <algorithm>

#include "demos/engine/program.h"

namespace demos {
namespace {

/// A point takes three columns: its name, x and y.
constexpr int kGroupWidth = 3;
constexpr int kGroupHeight = 5;

}  // namespace

void TZeichenkontext::beginPaint(ui::Canvas& canvas) {
  canvas_ = &canvas;
  table_.clear();
  results_.clear();
  notes_.clear();
  refusal_.clear();
  noteColumns_ = 1;
  noteWherever_ = false;
  written_.clear();
  strayDots_.clear();
  strayShapes_.clear();
  canvas.smooth = false;
  canvas.fillRect({-1, -1, malbreite + 1, malhoehe + 1}, kWhite);
  canvas.smooth = !program_.exactPixels;
  pen(kInk).noFill().font(kInk);
}

void TZeichenkontext::fit(int width, int height) {
  const double factor = std::min(1.0 * malbreite / width, 1.0 * malhoehe / height);
  canvas_->translate((Vec2{malbreite, malhoehe} - Vec2{width, height} * factor) / 2);
  canvas_->scale(factor);
  malbreite = width;
  malhoehe = height;
}

void TZeichenkontext::endPaint(ui::Size box) {
  malbreite = box.width;
  malhoehe = box.height;
  drawNotes();
  if (!refusal_.empty()) complain(refusal_);
  canvas_ = nullptr;
}

void TZeichenkontext::cells(int column, int row, std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) cell(column++, row, text);
}

void TZeichenkontext::inputCell(int column, int row, std::string text, CellReader read) {
  ValueTable::Cell& target = table_.at(column, row);
  target.text = std::move(text);
  target.read = std::move(read);
}

void TZeichenkontext::tabellenpunkt(int column, int row, std::string_view name, Vec2 point) {
  cell(column, row, std::string(name));
  if (isFinite(point)) cells(column + 1, row, {xwerttext(point.x), ywerttext(point.y)});
}

void TZeichenkontext::tabellenpunkt(int column, int row, std::string_view name, int i, Input input) {
  tabellenpunkt(column, row, name, punktmenge.at(i));
  if (input == Input::X || input == Input::XY) {
    table_.at(column + 1, row).read = [i](Scene& scene, double x) {
      scene.punktmenge[i].x = scene.fromUnits({x, 0}).x;
    };
  }
  if (input == Input::Y || input == Input::XY) {
    table_.at(column + 2, row).read = [i](Scene& scene, double y) {
      scene.punktmenge[i].y = scene.fromUnits({0, y}).y;
    };
  }
}

void TZeichenkontext::tabellenbildpunkt(int column, int row, std::string_view name, int i) {
  tabellenpunkt(column, row, std::string(name) + '\'', bildpunkte.at(i));
}

void TZeichenkontext::pointInput(int column, int row, int i) {
  tabellenpunkt(column, row, pointName(i), i, Input::XY);
  if (i > punktanzahl) cells(column, row, {"", "", ""});
  table_.at(column + 1, row).point = table_.at(column + 2, row).point = i;
  table_.at(column + 1, row).removes = true;
}

void TZeichenkontext::pointTable(int rows) {
  const int count = std::min(std::max(punktanzahl, program_.points.max), rows * ValueTable::kColumns / kGroupWidth);
  for (int i = 0; i < count; ++i) pointInput(i / rows * kGroupWidth, i % rows + 1, i + 1);
}

void TZeichenkontext::punktintabelle(int i, Input input) {
  if (i < 1 || i > 2 * kGroupHeight) return;
  tabellenpunkt((i - 1) / kGroupHeight * kGroupWidth, (i - 1) % kGroupHeight + 1, pointName(i), i, input);
}

void TZeichenkontext::bildpunktintabelle(int i) {
  constexpr int kPlacesBefore = 8;  // those of the points themselves
  const int place = kPlacesBefore + i - 1;
  if (i < 1 || place >= kGroupHeight * ValueTable::kColumns / kGroupWidth) return;
  tabellenbildpunkt(place / kGroupHeight * kGroupWidth, place % kGroupHeight + 1, pointName(i), i);
}

}  // namespace demos
