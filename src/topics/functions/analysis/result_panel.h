#pragma once

#include "platform/text.h"
#include "platform/ui/controls.h"

namespace topics::functions {

/// The results of the pages on functions and polynomials (`ergebn`): a heading with "Darstellung", which shows the
/// graphs in the plot window, and "Berechnung", above the list of result lines.
class ResultPanel : public ui::Panel {
 public:
  ResultPanel(ui::Container& parent, ui::Handler plot, ui::Handler calculate);

  /// Shows the lines, those that begin with a heading of `headings` in the heading colour.
  void show(platform::Lines lines, const std::vector<std::string_view>& headings = {});
  platform::Lines lines() const { return LB1.items(); }

 private:
  ui::Row P11{*this, ui::dockTop() | ui::background(ui::theme::kPanel) | ui::padding(6)};
  ui::Heading K31{P11, "Ergebnisse"};
  ui::Spacer gap_{P11, 180};
  ui::Button D2;
  ui::DefaultButton D1;

 public:
  ui::ListBox LB1{*this, ui::dockClient() | ui::borderless() | ui::name("Ergebnisse")};
};

}  // namespace topics::functions
