#pragma once

#include <climits>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/simulations/playful/magic_square.h"

namespace topics::simulations {

/// Magic squares: two of order 4 for a magic sum that the user types, or one of order 3 to 20, mixed by exchanging
/// rows and columns, which the user can drag back into place.
class MagicSquarePage : public base::Page {
 public:
  explicit MagicSquarePage(base::PageWindow& window);

 private:
  void D3C();    ///< The squares of order 4 for the magic sum.
  void D9C();    ///< A mixed square of the order of `rx2`.
  void maRes();  ///< Places the order-4 grids in the panel.
  void placeOrderN();
  /// A cell: with `plain` black on white, else by the parity of its place black on light grey or blue on white.
  static void SG1C(ui::Canvas& canvas, const ui::Grid& grid, ui::Cell cell, ui::Rect area, bool plain);
  void showSums();
  platform::Lines topicText() const;

  ui::SidePanel P16{*this, ui::dockLeft(150)};
  ui::Heading L10{P16, "Magische Zahl"};
  ui::Edit E3{P16, "", "100",
              ui::name("Magische Zahl") | ui::takesWholeNumber(INT_MIN, INT_MAX) | ui::messageName("magische Zahl")};
  ui::Button D3{P16, "Berechnung", [this] { D3C(); }};
  ui::Heading L36{P16, "Magisches Quadrat"};
  ui::SpinEdit rx2{P16, "Ordnung", {.min = 3, .max = 20, .value = 15}, [this] { D9C(); }, ui::readOnly()};
  ui::Button D9{P16, "Konstruieren", [this] { D9C(); }};
  ui::Label L60{P16,
                "Bei Anklicken eines Feldes der 1.Spalte oder 1.Zeile kann die Zeile bzw. Spalte verschoben werden."};
  ui::CheckBox CB2{P16, "einfarbige Zellen", false, [this] { D9C(); }};
  ui::Label L62{P16, "", ui::name("Summen")};
  ui::Panel magic{*this, ui::dockClient()};
  ui::Grid SG1{magic, {.columns = 4, .rows = 4, .fixedColumns = 0, .fixedRows = 0}, ui::name("Quadrat 1")};
  ui::Grid sg3{magic, {.columns = 4, .rows = 4, .fixedColumns = 0, .fixedRows = 0}, ui::name("Quadrat 2")};
  ui::Grid sg2{magic,
               {.columns = 16, .rows = 16, .fixedColumns = 1, .fixedRows = 1},
               ui::hidden() | ui::name("Quadrat der Ordnung n")};
};

}  // namespace topics::simulations
