#pragma once

#include <functional>

#include "base/typed_work.h"
#include "platform/ui/grid.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/matrix.h"

namespace topics::algebra {

/// Two square matrices A and B typed into one grid: their determinants and that of A + i·B, sums, products, powers,
/// the inverse, a Gram-Schmidt factorisation and the eigenvalues and eigenvectors of A.
class MatrixPage : public AlgebraPage {
 public:
  explicit MatrixPage(base::PageWindow& window);

 private:
  enum class Shown { A, B, Result };
  static constexpr int kValueWidth = 160;

  int n() const { return t3.value(); }
  int exponent() const;                              ///< the one digit of "A^n ="; throws for anything else
  Matrix lead(const Matrix& store) const;            ///< the n x n part of a store
  static void keep(Matrix& store, const Matrix& m);  ///< writes the n x n part of a store
  Matrix gridMatrix();    ///< throws for a cell that is no number; an empty one shows the 0 it stands for
  void matrixeinlesen();  ///< Takes the grid over into the matrix that it shows, and writes the determinants.
  void matrixanzeigen(const Matrix& m, Shown shown);
  /// Takes the grid over, then shows what the operation makes of the n x n parts of A and B.
  void operate(const std::function<Matrix(const Matrix& a, const Matrix& b)>& operation);
  void B9C();
  void B2C(bool b);   ///< Shows A or B.
  void B10C(bool b);  ///< Copies what the grid shows into A or B.
  void D31C();
  void D37C();
  void D25C();
  void CB5C();
  void T3Change();
  /// A and B as the program has written, loaded or saved them.
  void keepMatrices();
  /// Empties the determinants and the eigenvalues, which belong to the matrices they were computed for.
  void clearResults();
  /// The order and 2·n² numbers, from a data file or an example. Throws before it changes anything.
  /// The matrices from line `first` on; in a `wholeFile`, no data follow them.
  void takeMatrices(const platform::Lines& lines, std::size_t first, bool wholeFile = false);
  platform::Lines matrixLines() const;
  platform::Lines protocol();

  Matrix matrixa_ = zeroMatrix(kLargestOrder);
  Matrix matrixb_ = zeroMatrix(kLargestOrder);
  /// Whether A or B holds values that the user has typed into the grid while it showed them, and not saved.
  bool typedMatrices_ = false;
  Shown shown_ = Shown::A;
  platform::Lines examples_;  ///< the list "matrix"

  ui::SidePanel commands_{*this, ui::dockLeft(250)};
  ui::Row orderRow_{commands_};
  ui::SpinEdit t3{orderRow_, "Ordnung", {kSmallestOrder, kLargestOrder, 3}, [this] { T3Change(); }, ui::readOnly()};
  ui::ComboBox CB5{commands_,
                   "Beispiel",
                   {"-", "Beispiel 1", "Beispiel 2", "Beispiel 3", "Matrix-Netze", "Pascalsche Matrix"},
                   0,
                   [this] { CB5C(); }};
  ui::Button D2{commands_, "Matrix A anzeigen", [this] { B2C(false); }};
  ui::Button D3{commands_, "Matrix B anzeigen", [this] { B2C(true); }};
  ui::Button D10{commands_, "Anzeige in Matrix A kopieren", [this] { B10C(false); }};
  ui::Button D11{commands_, "Anzeige in Matrix B kopieren", [this] { B10C(true); }};
  ui::Row sumRow_{commands_};
  ui::Button D4{sumRow_, "A + B", [this] { operate(sum); }};
  ui::Button D5{sumRow_, "- A", [this] { operate([](const Matrix& a, const Matrix&) { return negated(a); }); }};
  ui::Button D8{commands_, "Transponierte Matrix zu A",
                [this] { operate([](const Matrix& a, const Matrix&) { return transposed(a); }); }};
  ui::Row productRow_{commands_};
  ui::Button D6{productRow_, "A · B", [this] { operate(product); }};
  ui::Button D7{productRow_, "B · A",
                [this] { operate([](const Matrix& a, const Matrix& b) { return product(b, a); }); }};
  ui::Button Button1{productRow_, "A²",
                     [this] { operate([](const Matrix& a, const Matrix&) { return power(a, 2); }); }};
  ui::Row powerRow_{commands_};
  ui::Button Button2{powerRow_, "A^n =", [this] {
                       const int k = exponent();
                       operate([k](const Matrix& a, const Matrix&) { return power(a, k); });
                     }};
  ui::Edit Edit1{powerRow_,
                 "",
                 "3",
                 {},
                 ui::width(30) | ui::name("Exponent") | ui::takesWholeNumber(0, 9) | ui::messageName("Exponent")};
  ui::Button D9{commands_, "Inverse Matrix zu A", [this] { B9C(); }};
  ui::Button D31{commands_, "QR-Zerlegung von A", [this] { D31C(); }};
  ui::Button D37{commands_, "Matrizen löschen", window().replacing([this] { D37C(); })};

  ui::Panel eigen_{*this, ui::dockRight(330) | ui::padding(8) | ui::spacing(6)};
  ui::Table determinants_{eigen_, 2};
  ui::Label caption47_{determinants_, "Determinante A"};
  ui::Label L47{determinants_, "",
                ui::bold() | ui::textColor(ui::kMaroon) | ui::width(kValueWidth) | ui::name("det A")};
  ui::Label caption21_{determinants_, "Determinante B"};
  ui::Label L21{determinants_, "",
                ui::bold() | ui::textColor(ui::kMaroon) | ui::width(kValueWidth) | ui::name("det B")};
  ui::Label caption60_{determinants_, "Determinante A+i·B"};
  ui::Label L60{determinants_, "", ui::width(kValueWidth) | ui::name("det A+i·B")};
  ui::Button D25{eigen_, "Eigenwert berechnen", [this] { D25C(); }};
  ui::ListBox LB7{eigen_, ui::grow() | ui::name("Eigenwerte")};

  ui::Panel matrix{*this, ui::dockClient()};
  ui::Label La6{matrix, "Koeffizienten der Matrix A", ui::bold()};
  ui::Grid SG2{matrix,
               {.columns = 3, .rows = 3, .fixedColumns = 0, .fixedRows = 0},
               ui::editable() | ui::name("Matrix") | ui::grow() | ui::takesNumber(-1e100, 1e100)};
  base::TypedWork typed_{window(), {&SG2}};
};

}  // namespace topics::algebra
