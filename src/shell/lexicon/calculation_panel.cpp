#include "shell/lexicon/calculation_panel.h"

#include "base/number_text.h"
#include "calculators/frame/dispatcher.h"

namespace shell {
namespace {

constexpr int kPanelWidth = 320;

}  // namespace

CalculationPanel::CalculationPanel(ui::Container& parent)
    : panel_(parent, ui::dockRight(kPanelWidth) | ui::hidden(),
             [this](platform::Lines& results) { calculate(results); }) {
  panel_.onProgress = [this] {
    if (running_) showInputs(*running_, true);
  };
}

void CalculationPanel::showFor(const std::optional<pages::CalculationBlock>& block) {
  panel_.abandon();
  panel_.setVisible(block.has_value());
  if (!block) return;

  berechnungsnummer = block->number;
  panel_.setTitle(block->title);
  panel_.setWideFirstInput(false);
  panel_.clearResults();
  for (int i = 0; i < base::CalculationPanel::kInputs; ++i) {
    panel_.setInput(i, i < std::ssize(block->captions) ? block->captions[i] : "",
                    i < std::ssize(block->example) ? base::defaultNumberShown(block->example[i]) : "");
  }
  eingabenvorbereiten();
}

void CalculationPanel::eingabenvorbereiten() {
  const calculators::Calculator* calculator = calculators::findCalculator(berechnungsnummer);
  const calculators::Traits traits = calculator ? calculator->traits : calculators::Traits{};
  panel_.setInputCaption(2, traits.input3);
  if (traits.wideInput) panel_.setWideFirstInput(true);
  if (traits.prefill) {
    shown_ = inputTexts();
    calculators::TRechenkontext context(shown_);
    traits.prefill(context);
    showInputs(context, false);
  }
}

calculators::Inputs CalculationPanel::inputTexts() const {
  return {panel_.inputText(0), panel_.inputText(1), panel_.inputText(2)};
}

void CalculationPanel::showInputs(const calculators::TRechenkontext& context, bool afterRun) {
  for (int input = 1; input <= base::CalculationPanel::kInputs; ++input) {
    // What the user has typed in the meantime stays.
    std::string& shown = shown_.at(input - 1);
    if (panel_.inputText(input - 1) != shown) continue;
    const bool replaced = context.text(input) != shown;
    shown = context.text(input);
    // The value that a run used in place of what was typed is marked as such; a prefilled one is the start.
    if (replaced && afterRun) {
      panel_.showInputUsed(input - 1, shown);
    } else {
      panel_.setInputText(input - 1, shown);
    }
  }
}

void CalculationPanel::calculate(platform::Lines& results) {
  shown_ = inputTexts();
  calculators::TRechenkontext context(shown_, [this](const calculators::TRechenkontext& running) {
    return panel_.poll(running.progress, running.lines);
  });
  context.setCaptions({panel_.inputCaption(0), panel_.inputCaption(1), panel_.inputCaption(2)});
  running_ = &context;
  const auto keep = [&] {
    running_ = nullptr;
    if (!panel_.abandoned()) showInputs(context, true);
    results = std::move(context.lines);
  };
  try {
    calculators::berechnungausfuehren(berechnungsnummer, panel_.title(), context);
  } catch (...) {
    keep();
    throw;
  }
  keep();
}

}  // namespace shell
