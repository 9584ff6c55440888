#pragma once

#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/equation.h"

namespace topics::algebra {

/// The solutions of an equation, or the intervals of an inequality, in one variable over a range, found numerically,
/// with a picture of both sides or their difference.
class EquationPage : public AlgebraPage {
 public:
  enum class Kind { Equation, Inequality };

  EquationPage(base::PageWindow& window, Kind kind);

 private:
  bool inequality() const { return kind_ == Kind::Inequality; }
  EquationInput input();        ///< throws for an empty or faulty side; shows the end searched where it replaces it
  void B12C();                  ///< Solves, or stops a search that runs.
  bool searching(double done);  ///< Shows the progress of a search; false when it should stop.
  void B13C();                  ///< Shows the chosen curves in the plot window.
  void PB5P();                  ///< Draws the preview.
  void fillPlotList(bool fromSlots) const;
  platform::Lines protocol() const;

  Kind kind_;
  std::vector<Interval> intervals_;  ///< of the last solved inequality

  ui::SidePanel gleichung{*this, ui::dockTop()};
  ui::Heading L61{gleichung, ""};
  ui::Row sides_{gleichung};
  ui::Edit Ed1{
      sides_, "", "", [this] { PB5.invalidate(); },
      ui::upperCase() | ui::width(260) | ui::name("linke Seite") | ui::takesTerm() | ui::messageName("linke Seite")};
  ui::Label L63{sides_, "=", ui::bold()};
  ui::Edit Ed2{
      sides_, "", "", [this] { PB5.invalidate(); },
      ui::upperCase() | ui::width(260) | ui::name("rechte Seite") | ui::takesTerm() | ui::messageName("rechte Seite")};
  ui::Row range_{gleichung};
  ui::Edit Ed3{range_,
               "Lösungen im Intervall von",
               "-100",
               {},
               ui::width(116) | ui::takesNumber(-1e12, 1e12) | ui::messageName("Intervallanfang")};
  ui::Edit Ed4{
      range_, "bis", "100", {}, ui::width(116) | ui::takesNumber(-1e12, 1e12) | ui::messageName("Intervallende")};
  ui::Button D12{range_, "", [this] { B12C(); }};
  ui::Button D13{range_, "Darstellung", [this] { B13C(); }};
  PageRun run_{D12, "Stopp"};
  ui::CheckBox B1{gleichung, "", true, [this] { PB5.invalidate(); }};
  ui::CheckBox B2{gleichung, "", false, [this] { PB5.invalidate(); }};
  ui::Label L64{gleichung, "Die zu bestimmende Variable muss X sein.", ui::textColor(ui::theme::kMutedText)};
  ui::ListBox LB2{*this, ui::dockLeft(300) | ui::name("Lösungen")};
  ui::PaintBox PB5{*this, [this] { PB5P(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
};

}  // namespace topics::algebra
