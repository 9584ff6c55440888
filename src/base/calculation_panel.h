#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/tool_button.h"
#include "platform/text.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace base {

/// A side panel that runs a calculation: a title, up to three inputs, a button that starts and stops, the progress
/// or the time it took, and the list of results with buttons to print, copy and save it.
///
///   base::CalculationPanel panel_{*this, ui::dockRight(320),
///                                 [this](platform::Lines& results) { results = primesBelow(panel_.inputText(0)); }};
///   panel_.setInput(0, "n =", "1000");
///
/// The calculation writes its result lines into `results`, which the panel shows when it returns, and also when it
/// throws. While it runs it calls `poll` now and then, which shows the progress and the lines so far and pumps
/// messages; when `poll` returns false it should end soon. The button says "Abbruch" meanwhile, and
/// `base::berechnungaktiv` is set.
class CalculationPanel {
 public:
  /// The names of the controls, for the tests and the probe.
  static constexpr std::string_view kInputNames[] = {"Eingabe 1", "Eingabe 2", "Eingabe 3"};
  static constexpr std::string_view kRun = "Berechnung";
  static constexpr std::string_view kStop = "Abbruch";
  static constexpr std::string_view kResults = "Ergebnisliste";
  static constexpr int kInputs = 3;

  using Calculation = std::function<void(platform::Lines& results)>;

  CalculationPanel(ui::Container& parent, const ui::Options& placement, Calculation calculate);

  void setVisible(bool visible) { P12.setVisible(visible); }
  bool showing() const { return P12.showing(); }

  void setTitle(std::string_view title) { L10.setCaption(title); }
  const std::string& title() const { return L10.caption(); }
  /// An empty caption hides the input.
  void setInput(int index, std::string_view caption, std::string_view text);
  void setInputCaption(int index, std::string_view caption);
  /// The caption of an input, also of a wide first input, whose caption stands above it.
  const std::string& inputCaption(int index) const {
    return index == 0 && wide_ ? wideCaption_.caption() : inputs_.at(index)->caption();
  }
  /// Puts the caption of the first input above it, so that the field takes the panel's width.
  void setWideFirstInput(bool wide);
  std::string inputText(int index) const { return inputs_.at(index)->text(); }
  void setInputText(int index, std::string_view text) { inputs_.at(index)->setText(text); }
  /// Writes the value that a run used in place of what was typed, and marks the input as showing it.
  void showInputUsed(int index, std::string_view text);
  /// Hides the results of the last run.
  void clearResults();

  /// The button: starts the calculation, or asks the running one to stop. Nothing happens while the panel is hidden.
  void runOrStop();
  bool running() const { return running_; }
  /// Asks a running calculation to stop, and forgets its results: for a panel that is given other work meanwhile.
  void abandon();
  /// Whether the results of the running calculation are no longer wanted.
  bool abandoned() const { return abandoned_; }
  /// For the running calculation: at most ten times a second it shows `progress` and `lines`; then it pumps messages.
  /// False when the calculation should stop.
  bool poll(std::string_view progress, std::span<const std::string> lines);
  /// Runs at each of those showings, for what else a window shows of a running calculation.
  ui::Handler onProgress;

 private:
  void run();
  void setRunning(bool running);

  Calculation calculate_;
  std::int64_t nextUpdate_ = 0;
  bool running_ = false;    ///< also while a calculation that was told to stop has not yet returned
  bool abandoned_ = false;  ///< the running calculation's results are no longer wanted
  bool wide_ = false;

  ui::SidePanel P12;
  ui::Heading L10{P12, ""};
  ui::Label wideCaption_{P12, "", ui::hidden()};
  ui::Edit Ed1{P12, "", "", ui::name(kInputNames[0])};
  ui::Edit Ed2{P12, "", "", ui::name(kInputNames[1])};
  ui::Edit ed3{P12, "", "", ui::name(kInputNames[2])};
  ui::Row buttons_{P12, ui::spacing(2)};
  ui::DefaultButton D2{buttons_, kRun, [this] { runOrStop(); }, ui::grow()};
  ui::Spacer gap_{buttons_, 8};
  ToolButton S2{buttons_, Glyph::Print};
  ToolButton S18{buttons_, Glyph::Copy};
  ToolButton S29{buttons_, Glyph::Save};
  ui::Row resultHeader_{P12, ui::hidden()};
  ui::Label L11{resultHeader_, "Ergebnis", ui::bold()};
  ui::Label L6{resultHeader_, "",
               ui::grow() | ui::alignRight() | ui::textColor(ui::theme::kMutedText)};  // time or progress
  ui::ListBox LB3{P12, ui::hidden() | ui::name(kResults)};
  const std::array<ui::Edit*, kInputs> inputs_{&Ed1, &Ed2, &ed3};
};

/// "250,0 ms" up to a second, "1,5 s" beyond.
std::string elapsedTimeText(double seconds);

}  // namespace base
