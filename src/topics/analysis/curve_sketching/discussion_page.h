#pragma once

#include "topics/analysis/curve_sketching/equation_page.h"

namespace topics::analysis {

/// The curve discussion of one function: symmetry, limits, zeros, poles, extrema and inflection points.
class DiscussionPage : public EquationPage {
 public:
  explicit DiscussionPage(base::PageWindow& window);

 private:
  void B4C() override;  ///< Starts the discussion, or stops the running one.
  void addToPlot(DiscussedPlot& plot) const override;
  void show(const CurveDiscussion& result);
  bool keepGoing(double done);
  platform::Lines disvor() const;
  /// Side by side where the lists have room, otherwise one tab for each.
  void arrangeLists();

  bool running_ = false;
  bool stopRequested_ = false;

  ui::Panel P10{*this, ui::dockClient() | ui::padding(8)};
  ui::Heading heading_{P10, "Diskussionsergebnisse", ui::dockTop()};
  ui::Label L21{P10, "", ui::dockTop() | ui::name("Eigenschaften")};
  ui::Row lists_{P10, ui::dockClient()};
  ui::ListBox LB3{lists_, "Nullstellen", ui::multiSelect() | ui::grow()};
  ui::ListBox LB4{lists_, "Extrempunkte", ui::multiSelect() | ui::grow()};
  ui::ListBox LB5{lists_, "Wendepunkte", ui::multiSelect() | ui::grow()};
  ui::Tabs listTabs_{P10, ui::dockClient() | ui::hidden()};
  ui::TabPage zerosTab_{listTabs_, "Nullstellen"};
  ui::TabPage extremaTab_{listTabs_, "Extrempunkte"};
  ui::TabPage turningsTab_{listTabs_, "Wendepunkte"};
};

}  // namespace topics::analysis
