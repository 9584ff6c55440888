#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {
namespace {

constexpr int kTabWidth = 150;

}  // namespace

ResultPanel::ResultPanel(ui::Container& parent, ui::Handler plot, ui::Handler calculate)
    : Panel(parent, ui::dockClient()),
      D2(P11, "Darstellung", std::move(plot), ui::width(113)),
      D1(P11, "Berechnung", std::move(calculate), ui::width(113)) {
  LB1.setTabWidth(kTabWidth);
}

void ResultPanel::show(platform::Lines lines, const std::vector<std::string_view>& headings) {
  LB1.setItems(std::move(lines));
  for (int i = 0; i < LB1.count(); ++i) {
    for (std::string_view heading : headings) {
      if (LB1.item(i).starts_with(heading)) LB1.setItemColor(i, ui::theme::kHeading);
    }
  }
}

}  // namespace topics::functions
