#pragma once

#include "base/typed_work.h"
#include "platform/ui/grid.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/diophantine.h"
#include "topics/algebra/workbench/linear_system.h"

namespace topics::algebra {

/// A linear system in a grid of coefficients: solved over the reals on one page, over the integers on the other,
/// with examples, a data file and, for two variables, the lines of the equations in the plot window.
class LinearSystemPage : public AlgebraPage {
 public:
  enum class Kind { Real, Integer };

  LinearSystemPage(base::PageWindow& window, Kind kind);

 private:
  bool integer() const { return kind_ == Kind::Integer; }
  void Tr1Change();  ///< The number of variables sizes and labels the grid.
  void Tr2Change();  ///< The number of equations sizes the grid.
  /// A size the user has made smaller drops the cells `dropped` names from the system. Where they hold what the user
  /// has typed it asks first: "Nein" sets the size back, "Ja" empties them, so that a larger size shows them empty.
  bool mayDrop(ui::SpinEdit& size, const base::TypedWork::Among& dropped);
  void fitGrid(int rows);  ///< Shows so many rows, the heads among them, and no empty room below.
  void CB2C();             ///< Loads the chosen example.
  void B1C();              ///< Solves and lists the solution.
  void D34C();             ///< Draws the equations of two variables as lines.
  SystemRows realRows();
  IntegerRows integerRows();
  /// The body of a data file or an example: the counts and then the cells row by row. Throws before it changes
  /// anything.
  /// The system from line `first` on; in a `wholeFile`, no data follow it.
  void takeSystem(const platform::Lines& lines, std::size_t first, bool wholeFile = false);
  platform::Lines systemLines() const;
  platform::Lines protocol() const;

  Kind kind_;
  int gleichungszahl_ =
      kMaxSystemSize;         ///< the rows that the data file holds; on the integer page the solver uses n - 1
  platform::Lines examples_;  ///< the list "wgleich"

  ui::SidePanel P47{*this, ui::dockTop()};
  ui::Row sizes_{P47};
  ui::SpinEdit tr1{sizes_,
                   "Variablen",
                   {2, kMaxSystemSize, kMaxSystemSize},
                   [this] {
                     if (mayDrop(tr1, [this](ui::Cell cell) {
                           return cell.column > tr1.value() || (integer() && cell.row >= tr1.value());
                         }))
                       Tr1Change();
                   },
                   ui::readOnly()};
  ui::SpinEdit tr2{sizes_,
                   "Gleichungen",
                   {2, kMaxSystemSize, kMaxSystemSize},
                   [this] {
                     if (mayDrop(tr2, [this](ui::Cell cell) { return cell.row > tr2.value(); })) Tr2Change();
                   },
                   ui::readOnly()};
  ui::ComboBox CB2{sizes_, "Beispiel", {}, -1, [this] { CB2C(); }, ui::width(70)};
  ui::Button D1{sizes_, "Berechnung", [this] { B1C(); }};
  ui::Button D34{sizes_, "Darstellung", [this] { D34C(); }, ui::hidden()};
  ui::Label L1y{P47, "Allgemeine Form der Gleichungen", ui::bold()};
  ui::Label L66{P47, ""};
  ui::Label L99{P47, "Koeffizienten", ui::bold()};
  ui::Grid SG1{
      P47, {.columns = kMaxSystemSize + 1, .rows = kMaxSystemSize + 1}, ui::editable() | ui::name("Koeffizienten")};
  base::TypedWork typed_{window(), {&SG1}};
  ui::ListBox LB1{*this, ui::dockClient() | ui::name("Lösung")};
};

}  // namespace topics::algebra
