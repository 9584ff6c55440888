#include "topics/algebra/workbench/matrix_page.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

constexpr std::string_view kCoefficients = "Koeffizienten";

/// An element as data files keep it, and as the grid shows it with the decimal mark: eight decimals either way.
std::string elementText(double x) { return base::zahlzutextp(x, 1, 8); }
std::string shownElement(double x) { return base::zahlzutext(x, 1, 8); }

/// The number of a line of a data file or an example; throws for one that is none.
double lineNumber(const platform::Lines& lines, std::size_t line) {
  const std::optional<double> value =
      line < lines.size() ? base::feldzahlgeprueft(platform::trim(lines[line])) : std::nullopt;
  if (!value || std::abs(*value) > 1e100) {
    throw platform::Error(
        line < lines.size() ? fmt::format("Zeile {} der Datei ist keine Zahl: {}.", line + 1, base::quoted(lines[line]))
                            : std::string("Die Datei ist zu kurz für zwei Matrizen."));
  }
  return *value;
}

}  // namespace

MatrixPage::MatrixPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  protocolText = [this] { return protocol(); };
  dataFile = {.description = "Matrizen",
              .extension = "mat",
              .load = [this](const platform::Lines& lines) { takeMatrices(lines, 0, true); },
              .save = [this] { return matrixLines(); },
              .stored = [this] { keepMatrices(); }};
  examples_ = base::textlisteladen("matrix");
  LB7.setTabWidth(20);
  // The first example at once, with its eigenvalues: the page shows what it is for.
  CB5.setIndex(1);
  CB5C();
  D25C();
  // What the user types into A or B stays theirs while the grid shows another matrix.
  window.holdsUnsavedWork.add([this] { return typedMatrices_; });  // the grid's typed cells report themselves
  window.replaceOnChange(CB5, [this] { CB5C(); });
  // A cell typed into A or B changes that matrix: its determinants and eigenvalues no longer answer it.
  typed_.onEdit(SG2, [this](ui::Cell) {
    if (shown_ != Shown::Result) clearResults();
  });
}

void MatrixPage::clearResults() {
  for (ui::Label* label : {&L47, &L21, &L60}) label->setCaption("");
  LB7.clear();
}

void MatrixPage::keepMatrices() {
  typedMatrices_ = false;
  typed_.keepAll();
}

Matrix MatrixPage::lead(const Matrix& store) const {
  Matrix m = zeroMatrix(n());
  for (int r = 0; r < n(); ++r) std::copy_n(store[r].begin(), n(), m[r].begin());
  return m;
}

void MatrixPage::keep(Matrix& store, const Matrix& m) {
  for (std::size_t r = 0; r < m.size(); ++r) std::copy(m[r].begin(), m[r].end(), store[r].begin());
}

Matrix MatrixPage::gridMatrix() {
  Matrix m = zeroMatrix(n());
  for (int r = 0; r < n(); ++r) {
    for (int c = 0; c < n(); ++c) m[r][c] = base::readCellNumberOr(SG2, c, r, 0);
  }
  return m;
}

void MatrixPage::matrixeinlesen() {
  try {
    if (shown_ == Shown::A) keep(matrixa_, gridMatrix());
    if (shown_ == Shown::B) keep(matrixb_, gridMatrix());
  } catch (const platform::ConversionError&) {
    clearResults();  // a refused cell leaves no determinants or eigenvalues of the last matrices
    throw;
  }
  const Matrix a = lead(matrixa_), b = lead(matrixb_), zero = zeroMatrix(n());
  L47.setCaption(determinantText(determinant(a, zero)));
  L21.setCaption(determinantText(determinant(b, zero)));
  L60.setCaption(determinantText(determinant(a, b)));
}

void MatrixPage::matrixanzeigen(const Matrix& m, Shown shown) {
  // Typed into A or B, the values have been read into it; typed into a result, they are gone with it.
  if (shown_ != Shown::Result && typed_.anyTyped()) typedMatrices_ = true;
  shown_ = shown;
  ui::FieldRule rule = SG2.fieldRule();
  rule.messageName = shown == Shown::B ? "Matrix B" : "Matrix A";  // only A and B are read from the grid
  SG2.setFieldRule(rule);
  La6.setCaption(shown == Shown::A   ? "Koeffizienten der Matrix A"
                 : shown == Shown::B ? "Koeffizienten der Matrix B"
                                     : std::string(kCoefficients));
  for (int r = 0; r < n(); ++r) {
    for (int c = 0; c < n(); ++c) SG2.setCell(c, r, shownElement(m[r][c]));
  }
  typed_.keepAll();
}

void MatrixPage::operate(const std::function<Matrix(const Matrix& a, const Matrix& b)>& operation) {
  matrixeinlesen();
  matrixanzeigen(operation(lead(matrixa_), lead(matrixb_)), Shown::Result);
}

int MatrixPage::exponent() const { return base::readInteger(Edit1, 0, 9); }

void MatrixPage::B2C(bool b) {
  matrixeinlesen();
  matrixanzeigen(lead(b ? matrixb_ : matrixa_), b ? Shown::B : Shown::A);
}

void MatrixPage::B9C() {
  matrixeinlesen();
  if (const std::optional<Matrix> inverted = inverse(lead(matrixa_))) {
    matrixanzeigen(*inverted, Shown::Result);
  } else {
    base::fehlermeldung(6);
  }
}

void MatrixPage::B10C(bool b) {
  keep(b ? matrixb_ : matrixa_, gridMatrix());
  if (typed_.anyTyped()) typedMatrices_ = true;
  shown_ = Shown::Result;
  La6.setCaption(kCoefficients);
}

void MatrixPage::D31C() {
  matrixeinlesen();
  const std::optional<RowFactorisation> factors = gramSchmidt(lead(matrixa_));
  if (!factors) {
    base::fehlermeldung(84);
    return;
  }
  keep(matrixa_, factors->q);
  keep(matrixb_, factors->l);
  matrixanzeigen(factors->q, Shown::Result);
  La6.setCaption("Koeffizienten von Q");
}

void MatrixPage::D37C() {
  keep(matrixa_, zeroMatrix(n()));
  keep(matrixb_, zeroMatrix(n()));
  clearResults();
  matrixanzeigen(lead(matrixa_), Shown::A);
  matrixeinlesen();
  keepMatrices();
}

void MatrixPage::D25C() {
  matrixeinlesen();
  LB7.setItems(eigenReport(lead(matrixa_)));
}

void MatrixPage::CB5C() {
  if (CB5.index() < 1) return;
  const std::string section = "[" + CB5.text();
  const auto found = std::find_if(examples_.begin(), examples_.end(), [&](const std::string& line) {
    return platform::toLower(line) == platform::toLower(section);
  });
  if (found == examples_.end()) throw platform::Error("Das Beispiel „" + CB5.text() + "“ fehlt in der Liste.");
  takeMatrices(examples_, static_cast<std::size_t>(found - examples_.begin()) + 1);
}

void MatrixPage::takeMatrices(const platform::Lines& lines, std::size_t first, bool wholeFile) {
  const std::optional<std::int64_t> order = first < lines.size() ? base::ganzzahlgeprueft(lines[first]) : std::nullopt;
  if (!order || *order < kSmallestOrder || *order > kLargestOrder) {
    throw platform::Error(
        fmt::format("Die Datei nennt keine Ordnung der Matrizen von {} bis {}.", kSmallestOrder, kLargestOrder));
  }
  const int m = static_cast<int>(*order);
  Matrix a = zeroMatrix(m), b = zeroMatrix(m);
  std::size_t line = first + 1;
  for (Matrix* target : {&a, &b}) {
    for (auto& row : *target) {
      // Eight decimals, as the grid shows them.
      for (double& x : row) x = base::textzuzahl(elementText(lineNumber(lines, line++)));
    }
  }
  if (wholeFile) base::checkEndOfData(lines, line);
  t3.setValue(m);
  keep(matrixa_, a);
  keep(matrixb_, b);
  LB7.clear();  // the eigenvalues were those of the matrix before
  matrixanzeigen(a, Shown::A);
  matrixeinlesen();
  keepMatrices();
}

void MatrixPage::T3Change() {
  clearResults();  // of matrices of the order before
  SG2.setColumnCount(n());
  SG2.setRowCount(n());
}

platform::Lines MatrixPage::matrixLines() const {
  platform::Lines lines{std::to_string(n())};
  for (const Matrix* store : {&matrixa_, &matrixb_}) {
    for (int r = 0; r < n(); ++r) {
      for (int c = 0; c < n(); ++c) lines.push_back(elementText((*store)[r][c]));
    }
  }
  return lines;
}

platform::Lines MatrixPage::protocol() {
  matrixeinlesen();
  platform::Lines lines;
  const auto rows = [&](const Matrix& store) {
    for (int r = 0; r < n(); ++r) {
      std::string line;
      for (int c = 0; c < n(); ++c) line += base::zahlzutext(store[r][c], 1, 3) + "\t";
      lines.push_back(line);
    }
  };
  lines.push_back("Matrix A");
  rows(matrixa_);
  lines.push_back("Determinante A = " + L47.caption());
  lines.push_back(" ");
  lines.push_back("Matrix B");
  rows(matrixb_);
  lines.push_back("Determinante B = " + L21.caption());
  lines.push_back("Determinante A+Bi = " + L60.caption());
  for (const std::string& line : LB7.items()) lines.push_back(line.starts_with('\t') ? line.substr(1) : line);
  return lines;
}

const base::PageRegistration<MatrixPage> registration(
    {.program = TFalgebra::kProgram, .page = 2, .title = "Matrizenrechnung und Determinanten", .helpContext = 355});

}  // namespace topics::algebra
