#pragma once

#include "base/stoppable_run.h"
#include "topics/analysis/curve_sketching/equation_page.h"
#include "topics/analysis/curve_sketching/tangents.h"

namespace topics::analysis {

/// Tangents and normals of one function at two points with their secant, or through a point.
class TangentPage : public EquationPage {
 public:
  explicit TangentPage(base::PageWindow& window);

 private:
  void B4C() override;  ///< Computes the tangents and normals.
  void addToPlot(DiscussedPlot& plot) const override;
  void RG2Click();  ///< Names the two fields after the mode.
  TangentMode mode() const;
  platform::Lines disvor2() const;
  /// Shows how far the search for touching points has got, and whether it may go on.
  bool searching(double done);

  ui::Panel lower_{*this, ui::dockClient() | ui::padding(8)};
  ui::Heading heading_{lower_, "Tangenten und Normalen an Funktion f(x)"};
  ui::Row point_{lower_};
  ui::Edit E19{point_, "Abszisse x1 =", "1", {}, ui::width(80)};
  ui::Edit E20{point_, "Abszisse x2 =", "2", {}, ui::width(80)};
  ui::CheckBox CB9{point_, "Punkte zeichnen"};
  ui::Column modes_{lower_};
  ui::RadioButton R1{modes_, "Tangenten und Normalen bei x1 und x2", true, [this] { RG2Click(); }};
  ui::RadioButton R2{modes_, "Tangenten vom Punkt(x,y) an die Funktion", false, [this] { RG2Click(); }};
  ui::RadioButton R3{modes_, "Normalen vom Punkt(x,y) an die Funktion", false, [this] { RG2Click(); }};
  ui::ListBox LB6{lower_, "Ergebnisse", ui::grow(2)};
  ui::CheckListBox CL1{lower_, "Geraden zum Zeichnen", {}, {}, ui::grow(1) | ui::name("Geraden")};
  base::StoppableRun run_{D4, "Stopp"};
};

}  // namespace topics::analysis
