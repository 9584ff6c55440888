#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/simulations/nine_topics/stoichiometry.h"

namespace topics::simulations {

/// Molar masses of up to four reactants and four products, the reaction equation balanced by a search of small
/// coefficients, and the masses that react when one of them is given. The user's equations are kept in "mreak.c00".
class StoichiometryPage : public base::Page {
 public:
  explicit StoichiometryPage(base::PageWindow& window);

  const Formulas& formulas() const { return stoffformel; }
  const std::string& equation() const { return equation_; }

 private:
  /// The controls of one substance row.
  struct Row {
    Row(ui::Container& table, int number, StoichiometryPage& page);
    ui::RadioButton choice;
    ui::Label name;
    ui::Label formula;
    ui::Label mass;
    ui::Panel givenCell;  ///< keeps the column's room while the edit is hidden
    ui::Edit given;
    ui::Label result;
  };

  void LB8C();   ///< An element into the active row.
  void LB9C();   ///< A molecule into the active row.
  void LB10C();  ///< A stored equation into all rows.
  void D12C();   ///< Balance and compute the masses; stops a running search.
  void D13C();   ///< Store the equation.
  void D14C();   ///< Delete the stored equation.
  /// Molar masses and the unbalanced equation of the rows as they stand.
  void showRows();
  void PB4P();
  void showMasses(const Coefficients& coefficients);
  void setRow(int row, const std::string& name, const std::string& formula);
  /// Writes the equations and tells whether that has succeeded; says why where it has not.
  bool saveReactions(const std::vector<std::string>& reactions);

  std::array<std::string, kSubstanceRows> stoffname;
  Formulas stoffformel;
  std::array<double, kSubstanceRows> molmasse{};
  int stoffzeile = 0;  ///< the active row, from 0
  std::string equation_;
  std::vector<std::string> reactions_;  ///< the blocks of "mreak.c00"
  bool abbruch = true;                  ///< true while nothing runs, or when the running search is to stop

  ui::Column mtab{*this, ui::dockTop()};
  ui::Row centre_{mtab, ui::alignCenter()};  ///< the rows stand in the middle of a wide window
  ui::Table rows_{centre_, 6, ui::spacing(1)};
  std::vector<std::unique_ptr<ui::Control>> tableCells_;  ///< the titles, and the line above the products
  std::vector<std::unique_ptr<Row>> row_;
  ui::Row equationBar_{mtab};
  ui::Heading L38{equationBar_, "Reaktionsgleichung"};
  ui::Button D12{equationBar_, "Berechnung", [this] { D12C(); }};
  ui::Label progress_{equationBar_, "", ui::width(120) | ui::name("Fortschritt")};
  ui::PaintBox PB4{mtab, [this] { PB4P(); }, ui::height(50) | ui::name("Reaktionsgleichung")};
  ui::SidePanel lists_{*this, ui::dockClient()};
  ui::Row listRow_{lists_, ui::grow()};
  ui::Column elementColumn_{listRow_, ui::grow()};
  ui::Heading elementTitle_{elementColumn_, "Elemente"};
  ui::ListBox LB8{elementColumn_, ui::grow() | ui::sorted() | ui::name("Elemente")};
  ui::Column moleculeColumn_{listRow_, ui::grow(2)};
  ui::Heading moleculeTitle_{moleculeColumn_, "Moleküle"};
  ui::ListBox LB9{moleculeColumn_, ui::grow() | ui::sorted() | ui::name("Moleküle")};
  ui::Column reactionColumn_{listRow_, ui::grow(2)};
  ui::Heading reactionTitle_{reactionColumn_, "Reaktionsgleichungen"};
  ui::ListBox LB10{reactionColumn_, ui::grow() | ui::name("Reaktionsgleichungen")};
  ui::Row reactionButtons_{reactionColumn_};
  ui::Button D13{reactionButtons_, "Hinzufügen", [this] { D13C(); }};
  ui::Button D14{reactionButtons_, "Löschen", [this] { D14C(); }};
};

}  // namespace topics::simulations
