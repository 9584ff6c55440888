#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/tool_button.h"
#include "calculators/frame/context.h"
#include "pages/markup.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"
#include "shell/automation.h"

namespace shell {

/// The panel beside a lexicon page with a calculator: up to three inputs, the button, and the list of results.
class CalculationPanel {
 public:
  explicit CalculationPanel(ui::Container& parent);

  /// Opens the panel for a page's calculator, or closes it. A calculation that still runs is told to stop.
  void showFor(const std::optional<pages::CalculationBlock>& block);
  /// The button: starts the calculation, or asks the running one to stop by clearing `berechnungaktiv`.
  /// Nothing happens while the panel is closed.
  void runOrStop();

 private:
  /// Adds what a calculator needs beyond its page's header: a third input, a wide one, today's date.
  void eingabenvorbereiten();
  void setInputCaption(int index, std::string_view caption);
  calculators::Inputs inputTexts() const;
  void showInputs(const calculators::TRechenkontext& context);
  void run();
  void setRunning(bool running);
  /// Shows the state of a running calculation now and then, and says whether it may go on.
  bool poll(const calculators::TRechenkontext& context);

  std::int64_t nextUpdate_ = 0;
  int berechnungsnummer = 0;
  bool running_ = false;   ///< also while a calculation that was told to stop has not yet returned
  bool outdated_ = false;  ///< the running calculation belongs to a page that has been left

  ui::SidePanel P12;
  ui::Heading L10{P12, ""};
  ui::Label wideCaption_{P12, "", ui::hidden()};
  ui::Edit Ed1{P12, "", "", ui::name(panel_names::kInputs[0])};
  ui::Edit Ed2{P12, "", "", ui::name(panel_names::kInputs[1])};
  ui::Edit ed3{P12, "", "", ui::name(panel_names::kInputs[2])};
  ui::Row buttons_{P12, ui::spacing(2)};
  ui::DefaultButton D2{buttons_, panel_names::kRun, [this] { runOrStop(); }, ui::grow()};
  ui::Spacer gap_{buttons_, 8};
  base::ToolButton S2{buttons_, base::Glyph::Print};
  base::ToolButton S18{buttons_, base::Glyph::Copy};
  base::ToolButton S29{buttons_, base::Glyph::Save};
  ui::Row resultHeader_{P12, ui::hidden()};
  ui::Label L11{resultHeader_, "Ergebnis", ui::bold()};
  ui::Label L6{resultHeader_, "",
               ui::grow() | ui::alignRight() | ui::textColor(ui::theme::kMutedText)};  // time or progress
  ui::ListBox LB3{P12, ui::hidden() | ui::name(panel_names::kResults)};
  const std::array<ui::Edit*, 3> inputs_{&Ed1, &Ed2, &ed3};
};

/// "250,0 ms" up to a second, "1,5 s" beyond.
std::string elapsedTimeText(double seconds);

}  // namespace shell
