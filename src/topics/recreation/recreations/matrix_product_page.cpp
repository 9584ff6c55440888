#include "topics/recreation/recreations/matrix_product_page.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr int kCellHeight = 28;
/// Products of eight such entries stay far from the end of the doubles.
constexpr double kLargestEntry = 1e100;

/// A 4×3 and a 3×4 matrix whose product has rank 3, so that its determinant is 0.
const Matrix kExampleA = {{1, 2, 0}, {0, 1, 3}, {2, 0, 1}, {1, 1, 1}};
const Matrix kExampleB = {{1, 0, 2, 1}, {0, 1, 1, 0}, {3, 1, 0, 1}};

bool allFinite(const Matrix& m) {
  for (const std::vector<double>& row : m) {
    for (const double x : row) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

}  // namespace

MatrixProductPage::MatrixColumn::MatrixColumn(ui::Container& parent, std::string_view caption, ui::Color color)
    : column(parent, ui::grow()),
      title(column, caption,
            ui::bold() | ui::height(32) | ui::alignCenter() | ui::textColor(color) |
                ui::background(ui::Color(240, 240, 240))),
      above(column),
      middle(column),
      left(middle),
      grid(middle, {.columns = 1, .rows = 1, .fixedColumns = 0, .fixedRows = 0},
           ui::editable() | ui::borderless() | ui::fontSize(12) | ui::name(caption) |
               ui::takesNumber(-kLargestEntry, kLargestEntry) | ui::messageName(caption)),
      right(middle),
      below(column),
      determinant(column, "", ui::height(24) | ui::alignCenter() | ui::name(fmt::format("Determinante {}", caption))) {
  grid.setRowHeight(26);
}

Matrix MatrixProductPage::MatrixColumn::read(int rows, int columns) {
  Matrix m(rows, std::vector<double>(columns, 0.0));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) m[r][c] = base::readCellNumberOr(grid, c, r, 0);
  }
  return m;
}

void MatrixProductPage::MatrixColumn::show(const Matrix& m) {
  for (int r = 0; r < std::ssize(m); ++r) {
    for (int c = 0; c < std::ssize(m[r]); ++c) grid.setCell(c, r, base::zahlzutext(m[r][c], 1, 4));
  }
}

void MatrixProductPage::MatrixColumn::showDeterminant(const Matrix& m) {
  const bool square = !m.empty() && m.size() == m.front().size();
  if (!square) {
    determinant.setCaption("");
    return;
  }
  const double value = topics::recreation::determinant(m);
  determinant.setCaption(base::showable(value) ? "Determinante = " + base::zahlzutext2(value)
                                               : "Determinante außerhalb des Zahlbereichs");
}

MatrixProductPage::MatrixProductPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { B4Click(); };
  base::Output output = base::textOutput([this] { return matrixText(); });
  output.save = {};
  window.setOutput(output);
  onResize = [this] { mx1Change(); };
  mx1.setValue(4);
  mx2.setValue(3);
  mx3.setValue(4);
  showExample();
  typed_.keepAll();
}

void MatrixProductPage::showExample() {
  A.show(kExampleA);
  B.show(kExampleB);
  B4Click();
}

void MatrixProductPage::mx1Change() {
  const int n = mx1.value(), m = mx2.value(), k = mx3.value();
  const int w = P35.width() / 3;
  for (auto [matrix, rows, columns] : {std::tuple{&A, n, m}, {&B, m, k}, {&C, n, k}}) {
    ui::Grid& grid = matrix->grid;
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.setSize(std::max(40, w - 40), kCellHeight * rows);
    grid.setDefaultColumnWidth(std::max(10, (w - 40 - columns) / columns));
  }
  B6.setVisible(n == m && m == k);
}

void MatrixProductPage::B4Click() {
  const int n = mx1.value(), m = mx2.value(), k = mx3.value();
  // A refused entry leaves no product of the last matrices.
  C.grid.clearBody();
  for (MatrixColumn* matrix : {&A, &B, &C}) matrix->determinant.setCaption("");
  const Matrix a = A.read(n, m), b = B.read(m, k);
  const Matrix c = matrixProduct(a, b);
  if (!allFinite(c)) {
    ui::showMessage("Die Einträge des Produkts werden zu groß.");
    return;
  }
  A.showDeterminant(a);
  B.showDeterminant(b);
  C.show(c);
  C.showDeterminant(c);
}

void MatrixProductPage::B5Click() {
  mx1Change();
  for (MatrixColumn* matrix : {&A, &B, &C}) matrix->grid.clear();
}

void MatrixProductPage::B7Click() {
  const int n = mx1.value(), m = mx2.value(), k = mx3.value();
  for (auto [matrix, rows, columns] : {std::tuple{&A, n, m}, {&B, m, k}}) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) matrix->grid.setCell(c, r, std::to_string(platform::randomBelow(40) - 20));
    }
  }
  B4Click();
}

void MatrixProductPage::B6Click() {
  const int n = mx1.value();
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::string a = A.grid.cell(c, r);
      A.grid.setCell(c, r, B.grid.cell(c, r));
      B.grid.setCell(c, r, a);
    }
  }
  B4Click();
}

std::vector<std::string> MatrixProductPage::matrixText() const {
  std::vector<std::string> lines{"Matrizenmultiplikation"};
  for (const MatrixColumn* matrix : {&A, &B, &C}) {
    lines.push_back(matrix->title.caption());
    const ui::Grid& grid = matrix->grid;
    for (int r = 0; r < grid.rowCount(); ++r) {
      std::string line;
      for (int c = 0; c < grid.columnCount(); ++c) line += grid.cell(c, r) + "\t";
      lines.push_back(line);
    }
  }
  return lines;
}

const base::PageRegistration<MatrixProductPage> registration(
    {.program = Taform1::kProgram, .page = 17, .title = "Matrizenmultiplikation", .helpContext = 906});

}  // namespace topics::recreation
