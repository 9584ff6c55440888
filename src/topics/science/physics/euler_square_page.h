#pragma once

#include <optional>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/science/physics/euler_square.h"

namespace topics::science {

/// A random Euler square of odd order, as letter pairs or as coloured cells.
class EulerSquarePage : public base::Page {
 public:
  explicit EulerSquarePage(base::PageWindow& window);

 private:
  void AnzahlChange();  ///< A new square of the chosen order.
  void StartClick();    ///< A new square of the same order.
  void CB3Click();
  void place();  ///< Both grids centred in the room beside the panel.
  platform::Lines textOutput() const;

  std::optional<EulerSquare> square_;

  ui::SidePanel P12{*this, ui::dockRight(185)};
  ui::SpinEdit Rx3{P12, "Quadratgröße", {5, 27, 27, 2}, [this] { AnzahlChange(); }, ui::readOnly()};
  ui::SpinEdit Rx4{P12, "Spaltentausch", {0, 200, 0}, [this] { StartClick(); }, ui::readOnly()};
  ui::CheckBox CB3{P12, "farbige Darstellung", true, [this] { CB3Click(); }};
  ui::Button B5{P12, "Quadrat zeichnen", [this] { StartClick(); }};
  ui::Memo explanation_{P12, "", ui::readOnly() | ui::grow() | ui::name("Euler-Quadrat")};
  ui::Panel area_{*this, ui::dockClient()};
  ui::Grid LaG{area_,
               {.columns = 5, .rows = 5, .fixedColumns = 0, .fixedRows = 0},
               ui::name("Buchstabenpaare") | ui::fontSize(7)};
  ui::Grid Farbig{area_, {.columns = 5, .rows = 5, .fixedColumns = 0, .fixedRows = 0}, ui::name("Farbige Zellen")};
};

}  // namespace topics::science
