#include "puzzles/pyramid/pyramid_window.h"

#include <algorithm>
#include <cmath>

#include "base/output.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kGivenText{0, 0, 128};
constexpr ui::Color kRight{152, 224, 152};
constexpr ui::Color kSand{236, 222, 184};
constexpr ui::Color kJoint{214, 194, 146};

/// A typed whole number; nothing for anything else.
std::optional<long long> wholeNumber(const std::string& text) {
  const std::string trimmed = platform::trim(text);
  if (trimmed.empty() || trimmed.size() > 12) return std::nullopt;
  std::size_t start = trimmed[0] == '-' ? 1 : 0;
  if (start == trimmed.size()) return std::nullopt;
  long long value = 0;
  for (std::size_t i = start; i < trimmed.size(); ++i) {
    if (trimmed[i] < '0' || trimmed[i] > '9') return std::nullopt;
    value = value * 10 + (trimmed[i] - '0');
  }
  return start ? -value : value;
}

}  // namespace

Tpyram::Tpyram() : ToolWindow({.title = "Zahlenpyramide", .helpContext = 797}) {
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  // Cells typed into a pyramid that is not yet complete.
  holdsUnsavedWork.add([this] {
    for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
      if (!task_.given[cell] && !cells_[cell]->text().empty()) return !fillsByTheRules(task_, entries());
    }
    return false;
  });
  // A cell holds the player's answer, which is compared with the cell's value as typed: a text that is no number is
  // simply not the answer.
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    cells_.push_back(std::make_unique<ui::Edit>(
        area_, "", "", [this] { E1C(); },
        ui::at(0, 0, 100, 40) | ui::alignCenter() | ui::name("Feld " + std::to_string(cell + 1)) | ui::takesText()));
  }
  area_.onResize = [this] { placeCells(); };
  zRG1.setColumns(2);
  D1C();
}

PyramidKind Tpyram::kind() const {
  constexpr PyramidKind kinds[] = {PyramidKind::NaturalSums, PyramidKind::IntegerSums, PyramidKind::Differences,
                                   PyramidKind::Mixed};
  return kinds[std::clamp(zRG1.index(), 0, 3)];
}

void Tpyram::D1C() {
  task_ = makePyramid(kind(), platform::randomSource());
  announced_ = false;
  filling_ = true;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    ui::Edit& edit = *cells_[cell];
    const bool given = task_.given[cell];
    edit.setText(given ? std::to_string(task_.values[cell]) : "");
    edit.setReadOnly(given);
    edit.setTextColor(given ? kGivenText : ui::kBlack);
    edit.setBackground(ui::kWhite);
  }
  filling_ = false;
  for (int cell = NumberPyramid::kCells - 1; cell >= 0; --cell) {
    if (!task_.given[cell]) cells_[cell]->setFocus();
  }
  PB1.invalidate();
}

PyramidEntries Tpyram::entries() const {
  PyramidEntries entries;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) entries[cell] = wholeNumber(cells_[cell]->text());
  return entries;
}

void Tpyram::E1C() {
  if (filling_) return;
  const PyramidEntries typed = entries();
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (task_.given[cell]) continue;
    const bool right = zcb1.checked() && typed[cell] == task_.values[cell];
    cells_[cell]->setBackground(right ? kRight : ui::kWhite);
  }
  if (!announced_ && fillsByTheRules(task_, typed)) {
    announced_ = true;
    ui::showMessage("Gratulation! Die Pyramide ist vollständig ausgefüllt.");
  }
}

void Tpyram::S1C() {
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (!task_.given[cell]) cells_[cell]->setText(std::to_string(task_.values[cell]));
  }
}

ui::Box Tpyram::cellBox(int cell) const {
  const double width = area_.width(), height = area_.height();
  const double pitch = std::floor(std::min(width / 6.4, height / 6.6 * 2.4));
  const double rowHeight = std::floor(std::min(height / 6.6, pitch / 2.4 + 8));
  const double cellWidth = std::floor(pitch * 0.8), cellHeight = std::floor(rowHeight * 0.7);
  const int row = pyramidRow(cell), column = pyramidColumn(cell);
  const double top = std::floor((height - 6 * rowHeight) / 2) + row * rowHeight + (rowHeight - cellHeight) / 2;
  const double left = std::floor(width / 2 - (row + 1) * pitch / 2 + column * pitch + (pitch - cellWidth) / 2);
  return {left, top, left + cellWidth, top + cellHeight};
}

void Tpyram::placeCells() {
  PB1.setBounds(0, 0, area_.width(), area_.height());
  const ui::Box first = cellBox(0);
  const int points = static_cast<int>(std::clamp(first.height() * 0.42, 9.0, 26.0));
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    const ui::Box box = cellBox(cell);
    cells_[cell]->setBounds(static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
                            static_cast<int>(box.height()));
    cells_[cell]->setFontSize(points);
  }
  PB1.invalidate();
}

void Tpyram::paintBackground(ui::Canvas& canvas) const {
  // Courses of sandstone blocks, each course set off by half a block.
  const double blockWidth = 48, blockHeight = 24;
  canvas.fillRect({0, 0, static_cast<double>(PB1.width()), static_cast<double>(PB1.height())}, ui::Brush(kSand));
  canvas.pen = {kJoint, 1};
  for (int course = 0; course * blockHeight < PB1.height(); ++course) {
    const double y = course * blockHeight;
    canvas.line({0, y}, {static_cast<double>(PB1.width()), y});
    for (double x = (course % 2) * blockWidth / 2; x < PB1.width(); x += blockWidth) {
      canvas.line({x, y}, {x, y + blockHeight});
    }
  }
}

void Tpyram::paint() {
  ui::Canvas& canvas = PB1.canvas();
  if (zCB2.checked()) paintBackground(canvas);
  canvas.font = ui::Font{.size = std::clamp(cellBox(0).height() * 0.4, 9.0, 22.0)};
  canvas.brush = ui::Brush::clear();
  for (int top = 0; top < NumberPyramid::kUpperCells; ++top) {
    const ui::Box left = cellBox(cellsBelow(top).first), right = cellBox(cellsBelow(top).second);
    canvas.textOut({(left.right + right.left) / 2, left.top}, operatorText(task_.operators[top]), ui::Anchor::Center);
  }
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    canvas.pen = {task_.given[cell] ? kGivenText : ui::kBlack, task_.given[cell] ? 1.0 : 2.0};
    canvas.rectangle(cellBox(cell).inflated(task_.given[cell] ? 1 : 2));
  }
}

}  // namespace puzzles
