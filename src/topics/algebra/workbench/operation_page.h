#pragma once

#include "platform/ui/grid.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/operation_table.h"

namespace topics::algebra {

/// The addition and multiplication tables of numbers in base n or of residue classes, or the group table of a
/// dihedral group: one page each, in one grid.
class OperationPage : public AlgebraPage {
 public:
  enum Kind { kNumbers, kDihedral };

  OperationPage(base::PageWindow& window, Kind kind);

 private:
  void T6Change();  ///< The table of numbers.
  void T6x();       ///< The dihedral group.
  void show(const OperationTable& table);
  void opResize();
  platform::Lines protocol() const;

  const Kind kind_;
  ui::Panel operation{*this, ui::dockClient() | ui::background(ui::kWhite)};
  ui::SidePanel P34{operation, ui::dockTop()};
  ui::Row numbers_{P34};
  ui::Label K15{numbers_, "Operation", ui::bold()};
  ui::RadioButton R3{numbers_, "Multiplikation", true, [this] { T6Change(); }};
  ui::RadioButton R4{numbers_, "Addition", false, [this] { T6Change(); }};
  ui::Label K16{numbers_, "Zahlensystembasis", ui::bold()};
  ui::SpinEdit t6{numbers_, "", {2, 22, 10}, [this] { T6Change(); }, ui::readOnly() | ui::name("Basis")};
  ui::CheckBox b4{numbers_, "Dezimalsystem", false, [this] { T6Change(); }};
  ui::CheckBox b5{numbers_, "Restklassen", false, [this] { T6Change(); }};
  ui::SidePanel P46{operation, ui::dockTop()};
  ui::Row groups_{P46};
  ui::Label L45{groups_, "Dieder-Gruppen", ui::bold()};
  ui::SpinEdit td6{groups_, "Ordnung", {1, 11, 5}, [this] { T6x(); }, ui::readOnly() | ui::name("Ordnung")};
  ui::Column legend_{groups_};
  ui::Label legendMoves_{legend_, "Bewegungen: E ... identische Abbildung ,"};
  ui::Label legendKinds_{legend_, "D(i) ... Drehungen um die Winkel 360° i/n, S(i) ... Spiegelungen an den Achsen"};
  ui::Label L40{operation, "",
                ui::dockTop() | ui::padding(4) | ui::bold() | ui::italic() | ui::fontSize(11) |
                    ui::textColor({0, 0, 128}) | ui::name("Titel")};
  ui::Grid SG4{
      operation, {.columns = 11, .rows = 11, .fixedColumns = 1, .fixedRows = 1}, ui::dockClient() | ui::name("Tafel")};
};

}  // namespace topics::algebra
