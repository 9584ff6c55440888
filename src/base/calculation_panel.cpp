#include "base/calculation_panel.h"

#include <chrono>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/application.h"

namespace base {
namespace {

constexpr int kUpdateMilliseconds = 100;

}  // namespace

CalculationPanel::CalculationPanel(ui::Container& parent, const ui::Options& placement, Calculation calculate)
    : calculate_(std::move(calculate)), P12(parent, placement) {
  LB3.setWrapsLines(true);  // a refusal is read whole
  const Output output = outputOf(LB3);
  S2.onClick = output.print;
  S18.onClick = output.copy;
  S29.onClick = output.save;
}

void CalculationPanel::setInput(int index, std::string_view caption, std::string_view text) {
  setInputCaption(index, caption);
  setInputText(index, text);
}

void CalculationPanel::setInputCaption(int index, std::string_view caption) {
  inputs_.at(index)->setCaption(caption);
  inputs_.at(index)->setVisible(!caption.empty());
}

void CalculationPanel::setWideFirstInput(bool wide) {
  if (wide == wide_) return;
  wide_ = wide;
  if (wide) {
    wideCaption_.setCaption(Ed1.caption());
    Ed1.setCaption("");
  } else {
    Ed1.setCaption(wideCaption_.caption());
  }
  wideCaption_.setVisible(wide);
}

void CalculationPanel::showInputUsed(int index, std::string_view text) { showValueUsed(*inputs_.at(index), text); }

void CalculationPanel::clearResults() {
  resultHeader_.setVisible(false);
  LB3.setVisible(false);
  LB3.clear();
}

void CalculationPanel::runOrStop() {
  if (running_) {
    berechnungaktiv = false;
  } else if (P12.showing()) {
    run();
  }
}

void CalculationPanel::abandon() {
  berechnungaktiv = false;
  abandoned_ = running_;
}

void CalculationPanel::run() {
  platform::Lines results;
  const auto finish = [&] {
    setRunning(false);
    if (!abandoned_) LB3.setItems(std::move(results));
  };

  for (const ui::Edit* input : inputs_) detail::unmarkRetyped(*input, input->text());
  LB3.clear();
  LB3.setVisible(true);
  resultHeader_.setVisible(true);
  abandoned_ = false;
  nextUpdate_ = platform::realTicks() + kUpdateMilliseconds;
  setRunning(true);
  const auto start = std::chrono::steady_clock::now();
  try {
    const ui::WaitCursor hourglass;
    calculate_(results);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  L6.setCaption(elapsedTimeText(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
}

void CalculationPanel::setRunning(bool running) {
  running_ = berechnungaktiv = running;
  D2.setCaption(running ? kStop : kRun);
  L6.setCaption("");
}

bool CalculationPanel::poll(std::string_view progress, std::span<const std::string> lines) {
  if (!abandoned_ && platform::realTicks() >= nextUpdate_) {
    if (onProgress) onProgress();
    L6.setCaption(progress);
    // The last line shown may have grown since.
    const int last = LB3.count() - 1;
    if (last >= 0 && last < std::ssize(lines)) LB3.setItem(last, lines[last]);
    for (std::size_t line = LB3.count(); line < lines.size(); ++line) LB3.add(lines[line]);
    nextUpdate_ = platform::realTicks() + kUpdateMilliseconds;
  }
  return ui::processMessages() && berechnungaktiv;
}

std::string elapsedTimeText(double seconds) {
  return seconds > 1 ? fixedDecimals(seconds, 1) + " s" : fixedDecimals(seconds * 1000, 1) + " ms";
}

}  // namespace base
