#include "numbers/calculators/prime_pattern_window.h"

#include <algorithm>
#include <limits>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace numbers {
namespace {

constexpr int kHelpContext = 908;

std::string secondsText(std::int64_t milliseconds) {
  return base::significantText(static_cast<double>(milliseconds) / 1000, 4) + " s ";
}

/// The field's whole number within the bounds, or `preset` if it is empty; the field shows what is used. Text that is
/// no number throws `platform::Error`.
int boundedValue(ui::Edit& field, int preset, int lowest, int highest) {
  if (platform::trim(field.text()).empty()) base::showValueUsed(field, std::to_string(preset));
  return base::readClampedInteger(field, lowest, highest);
}

}  // namespace

Tlangrechner::Tlangrechner()
    : ToolWindow({.title = "Berechnung spezieller langer Zahlen",
                  .helpContext = kHelpContext,
                  .closeCaption = "Teilprogramm beenden"}) {
  E1.setText(power(10, 44).toString());
  Me1.setPlaceholder(
      "Wählen Sie eine Aufgabe und einen Startwert.\n„Berechnung“ sucht von dort an aufwärts und listet die Funde hier "
      "auf.");
  setOutput(base::outputOf(Me1));
  setEnterAction([this] { B24C(); });
}

void Tlangrechner::E1Change() {
  L4.setCaption(base::anzahltext(static_cast<std::int64_t>(platform::characterCount(E1.text())), "Ziffer", "Ziffern"));
}

void Tlangrechner::taskChanged() { factorRange_.setEnabled(task() == PrimePattern::SemiprimeQuadruple); }

void Tlangrechner::B24C() {
  stopRequested_ = searching_;
  if (searching_) return;
  const PatternRequest request = readRequest();

  searching_ = true;
  B1.setCaption("Abbruch");
  search(request);
  B1.setCaption("Suche");
  searching_ = false;
}

PatternRequest Tlangrechner::readRequest() {
  // Below this the large factor of a semiprime would be one of the sieving primes.
  constexpr std::string_view kSmallestSemiprimeStart = "100000000";
  constexpr int kLargestFactor = 10'000'000;
  constexpr int kUnbounded = std::numeric_limits<int>::max();
  mp_int start = *mp_int::parse(base::readLongWholeNumber(E1));
  if (const mp_int smallest = *mp_int::parse(kSmallestSemiprimeStart);
      task() == PrimePattern::SemiprimeQuadruple && start < smallest) {
    start = smallest;
    base::showValueUsed(E1, kSmallestSemiprimeStart);
  }
  const int largestFactor = boundedValue(E2, 10'000, 1000, kLargestFactor);
  return PatternRequest{.pattern = task(),
                        .start = start,
                        .count = boundedValue(E4, 1, 1, kUnbounded),
                        .smallestFactor = static_cast<std::uint32_t>(boundedValue(E3, 3, 3, largestFactor)),
                        .largestFactor = static_cast<std::uint32_t>(largestFactor)};
}

void Tlangrechner::search(const PatternRequest& request) {
  constexpr std::int64_t kProgressIntervalMs = 100;
  const std::int64_t start = platform::ticks();
  std::int64_t nextProgress = 0;
  const auto addResult = [this](const platform::Lines& lines) {
    for (const std::string& line : lines) Me1.add(line);
  };
  const auto keepGoing = [&](std::int64_t steps) {
    if (const std::int64_t now = platform::realTicks(); now >= nextProgress) {
      nextProgress = now + kProgressIntervalMs;
      showProgress(steps, platform::ticks() - start);
    }
    return ui::processMessages() && !stopRequested_;
  };

  const std::int64_t steps = searchPrimePattern(request, {addResult, keepGoing});
  showProgress(steps, platform::ticks() - start);
  addResult({"Zeit: " + L11.caption(), "----------"});
  Me1.scrollToEnd();
}

void Tlangrechner::showProgress(std::int64_t steps, std::int64_t milliseconds) {
  L12.setCaption(std::to_string(steps));
  L11.setCaption(secondsText(milliseconds));
}

}  // namespace numbers
