#include "topics/science/physics/euler_square_page.h"

#include <algorithm>

#include "base/standard_colors.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr std::string_view kExplanation =
    "Ein Lateinisches Quadrat\nder Ordnung n ist ein\nQuadrat aus n mal n\nFeldern mit n Zeichen,\nin dem jedes "
    "Zeichen\n"
    "in jeder Zeile und\njeder Spalte genau\neinmal vorkommt.\n\nEin Euler-Quadrat\nentsteht aus zwei\n"
    "orthogonalen Lateini-\nschen Quadraten: Jedes\ngeordnete Paar von\nZeichen kommt genau\neinmal vor.";

}  // namespace

EulerSquarePage::EulerSquarePage(base::PageWindow& window) : Page(window) {
  protocolText = [this] { return textOutput(); };
  explanation_.setText(kExplanation);
  for (ui::Grid* grid : {&LaG, &Farbig}) grid->setGridLines(true);
  Farbig.onDrawCell = [this](ui::Canvas& canvas, ui::Cell cell, ui::Rect r) {
    if (!square_ || cell.column >= square_->order() || cell.row >= square_->order()) return;
    canvas.fillRect(ui::Box(r), base::standardfarben[square_->capital(cell.column, cell.row)]);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = base::standardfarben[square_->small(cell.column, cell.row)];
    canvas.rectangle(r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
  };
  area_.onResize = [this] { place(); };
  AnzahlChange();
  CB3Click();
}

void EulerSquarePage::AnzahlChange() {
  const int n = Rx3.value() | 1;
  for (ui::Grid* grid : {&LaG, &Farbig}) {
    grid->clear();
    grid->setColumnCount(n);
    grid->setRowCount(n);
  }
  place();
  StartClick();
}

void EulerSquarePage::StartClick() {
  square_.emplace(Rx3.value() | 1, Rx4.value());
  const int n = square_->order();
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) LaG.setCell(c, r, square_->cell(c, r));
  }
  Farbig.invalidate();
}

void EulerSquarePage::CB3Click() {
  Farbig.setVisible(CB3.checked());
  LaG.setVisible(!CB3.checked());
}

/// Cells of 22 pixels, or smaller where the room is small.
void EulerSquarePage::place() {
  const int n = Rx3.value() | 1;
  const int cell = std::clamp(std::min(area_.width(), area_.height()) / (n + 1) - 1, 10, 22);
  const int size = n * cell + 3;
  for (ui::Grid* grid : {&LaG, &Farbig}) {
    grid->setDefaultColumnWidth(cell);
    grid->setRowHeight(cell);
    grid->setBounds(std::max(0, (area_.width() - size) / 2), std::max(0, (area_.height() - size) / 2), size, size);
  }
}

platform::Lines EulerSquarePage::textOutput() const {
  platform::Lines lines{"Euler-Quadrat", " "};
  for (int r = 0; r < LaG.rowCount(); ++r) {
    std::string line;
    for (int c = 0; c < LaG.columnCount(); ++c) line += LaG.cell(c, r) + "\t";
    lines.push_back(line);
  }
  return lines;
}

const base::PageRegistration<EulerSquarePage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kEulerSquares, .title = "Eulersche Quadrate", .helpContext = 273});

}  // namespace topics::science
