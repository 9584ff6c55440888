#include "shell/lexicon/calculation_panel.h"

#include <chrono>

#include "base/globals.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "shell/lexicon/calculator_link.h"

namespace shell {
namespace {

constexpr int kPanelWidth = 280;

}  // namespace

CalculationPanel::CalculationPanel(ui::Container& parent) : P12(parent, ui::dockRight(kPanelWidth) | ui::hidden()) {
  const base::Output output = base::outputOf(LB3);
  S2.onClick = output.print;
  S18.onClick = output.copy;
  S29.onClick = output.save;
}

void CalculationPanel::showFor(const std::optional<CalculationBlock>& block) {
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
  eingabenvorbereiten(berechnungsnummer, *this);
}

void CalculationPanel::setInput(int index, std::string_view text) { inputs_.at(index)->setText(text); }

void CalculationPanel::setInputCaption(int index, std::string_view caption) {
  inputs_.at(index)->setCaption(caption);
  inputs_.at(index)->setVisible(!caption.empty());
}

void CalculationPanel::widenFirstInput() {
  wideCaption_.setCaption(Ed1.caption());
  wideCaption_.setVisible(true);
  Ed1.setCaption("");
}

void CalculationPanel::runOrStop() {
  if (running_) {
    base::berechnungaktiv = false;
  } else if (P12.showing()) {
    run();
  }
}

void CalculationPanel::run() {
  struct Running {
    CalculationPanel& panel;
    explicit Running(CalculationPanel& owner) : panel(owner) { set(true); }
    ~Running() { set(false); }
    void set(bool running) const {
      panel.running_ = base::berechnungaktiv = running;
      panel.D2.setCaption(running ? panel_names::kStop : panel_names::kRun);
      panel.L6.setCaption("");
      if (!running && panel.outdated_) panel.LB3.clear();
    }
  };

  LB3.clear();
  LB3.setTabWidth(0);
  LB3.setVisible(true);
  resultHeader_.setVisible(true);
  outdated_ = false;
  const auto start = std::chrono::steady_clock::now();
  {
    const Running running(*this);
    const ui::WaitCursor hourglass;
    berechnungausfuehren(berechnungsnummer, *this);
  }
  L6.setCaption(elapsedTimeText(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
}

std::string elapsedTimeText(double seconds) {
  const std::string text = seconds > 1 ? fmt::format("{:.1f} s", seconds) : fmt::format("{:.1f} ms", seconds * 1000);
  return base::dezimalkomma ? platform::replaceAll(text, ".", ",") : text;
}

}  // namespace shell
