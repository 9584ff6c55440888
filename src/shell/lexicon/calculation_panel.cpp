#include "shell/lexicon/calculation_panel.h"

#include <chrono>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "calculators/frame/dispatcher.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr int kPanelWidth = 320;
constexpr int kUpdateMilliseconds = 100;

}  // namespace

CalculationPanel::CalculationPanel(ui::Container& parent) : P12(parent, ui::dockRight(kPanelWidth) | ui::hidden()) {
  const base::Output output = base::outputOf(LB3);
  S2.onClick = output.print;
  S18.onClick = output.copy;
  S29.onClick = output.save;
}

void CalculationPanel::showFor(const std::optional<pages::CalculationBlock>& block) {
  base::berechnungaktiv = false;
  outdated_ = running_;
  P12.setVisible(block.has_value());
  if (!block) return;

  berechnungsnummer = block->number;
  L10.setCaption(block->title);
  wideCaption_.setVisible(false);
  resultHeader_.setVisible(false);
  LB3.setVisible(false);
  LB3.clear();
  for (int i = 0; i < std::ssize(inputs_); ++i) {
    setInputCaption(i, i < std::ssize(block->captions) ? block->captions[i] : "");
    inputs_[i]->setText(i < std::ssize(block->example) ? block->example[i] : "");
  }
  eingabenvorbereiten();
}

void CalculationPanel::eingabenvorbereiten() {
  const calculators::Calculator* calculator = calculators::findCalculator(berechnungsnummer);
  const calculators::Traits traits = calculator ? calculator->traits : calculators::Traits{};
  setInputCaption(2, traits.input3);
  if (traits.wideInput) {
    wideCaption_.setCaption(Ed1.caption());
    wideCaption_.setVisible(true);
    Ed1.setCaption("");
  }
  if (traits.prefill) {
    calculators::TRechenkontext context(inputTexts());
    traits.prefill(context);
    showInputs(context);
  }
}

void CalculationPanel::setInputCaption(int index, std::string_view caption) {
  inputs_.at(index)->setCaption(caption);
  inputs_.at(index)->setVisible(!caption.empty());
}

calculators::Inputs CalculationPanel::inputTexts() const { return {Ed1.text(), Ed2.text(), ed3.text()}; }

void CalculationPanel::showInputs(const calculators::TRechenkontext& context) {
  for (int input = 1; input <= std::ssize(inputs_); ++input) {
    // What the user has typed in the meantime stays.
    ui::Edit& edit = *inputs_[input - 1];
    if (edit.text() == context.typed(input)) edit.setText(context.text(input));
  }
}

void CalculationPanel::runOrStop() {
  if (running_) {
    base::berechnungaktiv = false;
  } else if (P12.showing()) {
    run();
  }
}

void CalculationPanel::run() {
  calculators::TRechenkontext context(inputTexts(), [this](const auto& running) { return poll(running); });
  const auto finish = [&] {
    setRunning(false);
    if (outdated_) return;
    showInputs(context);
    LB3.setItems(std::move(context.lines));
  };

  LB3.clear();
  LB3.setVisible(true);
  resultHeader_.setVisible(true);
  outdated_ = false;
  nextUpdate_ = platform::realTicks() + kUpdateMilliseconds;
  setRunning(true);
  const auto start = std::chrono::steady_clock::now();
  try {
    const ui::WaitCursor hourglass;
    calculators::berechnungausfuehren(berechnungsnummer, L10.caption(), context);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  L6.setCaption(elapsedTimeText(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
}

void CalculationPanel::setRunning(bool running) {
  running_ = base::berechnungaktiv = running;
  D2.setCaption(running ? panel_names::kStop : panel_names::kRun);
  L6.setCaption("");
}

bool CalculationPanel::poll(const calculators::TRechenkontext& context) {
  if (!outdated_ && platform::realTicks() >= nextUpdate_) {
    showInputs(context);
    L6.setCaption(context.progress);
    // The last line shown may have grown since.
    const int last = LB3.count() - 1;
    if (last >= 0 && last < std::ssize(context.lines)) LB3.setItem(last, context.lines[last]);
    for (std::size_t line = LB3.count(); line < context.lines.size(); ++line) LB3.add(context.lines[line]);
    nextUpdate_ = platform::realTicks() + kUpdateMilliseconds;
  }
  return ui::processMessages() && base::berechnungaktiv;
}

std::string elapsedTimeText(double seconds) {
  const std::string text = seconds > 1 ? fmt::format("{:.1f} s", seconds) : fmt::format("{:.1f} ms", seconds * 1000);
  return base::withDecimalMark(text);
}

}  // namespace shell
