#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/recreation/recreations/matrix_product.h"

namespace topics::recreation {

/// An n×m matrix A times an m×k matrix B, both typed into grids, with the determinants of the square ones.
class MatrixProductPage : public base::Page {
 public:
  explicit MatrixProductPage(base::PageWindow& window);

 private:
  /// One of the three matrices: its title, its grid and its determinant below.
  struct MatrixColumn {
    ui::Column column;
    ui::Label title;
    ui::Spacer above;
    ui::Row middle;
    ui::Spacer left;
    ui::Grid grid;
    ui::Spacer right;
    ui::Spacer below;
    ui::Label determinant;

    MatrixColumn(ui::Container& parent, std::string_view caption, ui::Color color);
    /// Reads rows × columns entries; an empty cell counts as 0 and then shows it. Throws for a cell that holds no
    /// number.
    Matrix read(int rows, int columns);
    void show(const Matrix& m);
    void showDeterminant(const Matrix& m);
  };

  void mx1Change();  ///< Sizes the grids after n, m and k.
  void B4Click();    ///< Multiplies and shows the determinants.
  void B5Click();    ///< Empties all cells.
  void B6Click();    ///< Swaps A and B.
  void B7Click();    ///< Random whole numbers from -20 to 19, then the product.
  void showExample();
  std::vector<std::string> matrixText() const;

  ui::Panel P33{*this, ui::dockBottom(113) | ui::background(ui::Color(240, 240, 240))};
  ui::Row sizes_{P33};
  ui::SpinEdit mx1{sizes_, "Matrix A   Zeilen =", {1, 8}, [this] { mx1Change(); }};
  ui::SpinEdit mx2{sizes_, "Matrix A  Spalten =", {1, 8}, [this] { mx1Change(); }};
  ui::SpinEdit mx3{sizes_, "Matrix B  Spalten =", {1, 8}, [this] { mx1Change(); }};
  ui::Label L92{P33,
                "Eine n×m-Matrix A kann mit einer m×k-Matrix B multipliziert werden.\n"
                "Das Produkt ist eine n×k-Matrix, d.h. mit n Zeilen und k Spalten."};
  ui::Row buttons_{P33};
  ui::Button B4{buttons_, "Multiplizieren", [this] { B4Click(); }};
  ui::Button B5{buttons_, "Matrizen löschen", [this] { typed_.replace({&A.grid, &B.grid}, [this] { B5Click(); }); }};
  ui::Button B7{buttons_, "Zufallswerte", [this] { typed_.replace({&A.grid, &B.grid}, [this] { B7Click(); }); }};
  ui::Button B6{buttons_, "Matrizen tauschen", [this] { B6Click(); }, ui::hidden()};
  ui::Row P35{*this, ui::dockClient() | ui::background(ui::kWhite)};
  MatrixColumn A{P35, "Matrix A", ui::Color(0, 0, 128)};
  MatrixColumn B{P35, "Matrix B", ui::Color(255, 0, 0)};
  MatrixColumn C{P35, "Matrix A·B", ui::Color(0, 128, 0)};
  base::TypedWork typed_{window(), {&A.grid, &B.grid}};
};

}  // namespace topics::recreation
