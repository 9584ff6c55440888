#include "topics/algebra/workbench/operation_page.h"

#include <algorithm>

#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

/// The narrowest column that still shows a product of two numbers below 22 in decimal.
constexpr int kLeastColumn = 28;

}  // namespace

OperationPage::OperationPage(base::PageWindow& window, Kind kind) : AlgebraPage(window, {}), kind_(kind) {
  (kind == kNumbers ? P46 : P34).setVisible(false);
  operation.onResize = [this] { opResize(); };
  protocolText = [this] { return protocol(); };
  if (kind == kNumbers) {
    T6Change();
  } else {
    T6x();
  }
}

void OperationPage::T6Change() {
  show(operationTable(R3.checked() ? Operation::Multiplication : Operation::Addition, t6.value(), b4.checked(),
                      b5.checked()));
}

void OperationPage::T6x() { show(dihedralTable(td6.value())); }

void OperationPage::show(const OperationTable& table) {
  L40.setCaption(table.title);
  const int size = static_cast<int>(table.cells.size());
  SG4.setColumnCount(size);
  SG4.setRowCount(size);
  for (int row = 0; row < size; ++row) SG4.setRow(row, table.cells[row]);
  opResize();
}

void OperationPage::opResize() {
  SG4.setDefaultColumnWidth(std::max(kLeastColumn, (operation.width() - 80) / SG4.columnCount()));
}

platform::Lines OperationPage::protocol() const {
  // All rows of the grid, also of a dihedral group, which has more than the base of the number tables.
  platform::Lines lines{L40.caption()};
  for (int row = 0; row < SG4.rowCount(); ++row) {
    std::string line;
    for (int column = 0; column < SG4.columnCount(); ++column) line += SG4.cell(column, row) + "\t";
    lines.push_back(line);
  }
  return lines;
}

const base::PageRegistration<OperationPage> numbers(
    {.program = TFalgebra::kProgram, .page = 17, .title = "Operationstafel", .helpContext = 362},
    OperationPage::kNumbers);
const base::PageRegistration<OperationPage> dihedral(
    {.program = TFalgebra::kProgram, .page = 18, .title = "Dieder-Gruppen", .helpContext = 439},
    OperationPage::kDihedral);

}  // namespace topics::algebra
