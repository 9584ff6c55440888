#include "topics/analysis/workbench/factorisation_page.h"

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/topic_program.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"

namespace topics::analysis {
namespace {

constexpr int kNumberError = 60;
/// 47 macrons close each run.
const std::string kClosingLine = [] {
  std::string line;
  for (int i = 0; i < 47; ++i) line += "¯";
  return line;
}();

std::string clockText(std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / 1000;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

FactorisationPage::FactorisationPage(base::PageWindow& window) : WorkbenchPage(window) {
  onEnter = [this] { d26C(); };
  resultText = [this] { return LB6.lines(); };
  stopComputation = [this] {
    if (!running_) return false;
    stop_ = Stop::Everything;
    return true;
  };
  E15.setText(std::to_string(base::faktori));
  E11.setText(std::to_string(base::faktors));
  E8Change();
  // The start shows a whole protocol: Cole's factors of 2^67 - 1, which take a moment only.
  run(*factorisationInput(E8.text()), readSettings(), false);
}

void FactorisationPage::E8Change() { L47.setCaption(fmt::format("{} Ziffern", digitCount(E8.text()))); }

void FactorisationPage::E16Change() {
  if (const auto limit = base::ganzzahlgeprueft(E15.text()); limit && *limit >= 1 && *limit <= kMostPollardIterations) {
    base::faktori = static_cast<int>(*limit);
  }
  if (const auto digits = base::ganzzahlgeprueft(E11.text()); digits && *digits >= 0 && *digits <= kMostSieveDigits) {
    base::faktors = static_cast<int>(*digits);
  }
}

FactorisationSettings FactorisationPage::readSettings() const {
  return {.pollardLimit = base::readInteger(E15, 1, kMostPollardIterations),
          .sieveDigits = base::readInteger(E11, 0, kMostSieveDigits),
          .sieveAtOnce = Cb14.checked(),
          .factorsOnly = CB9.checked()};
}

void FactorisationPage::D9C() {
  if (const std::string text = ui::clipboard::text(); !text.empty()) E8.setText(platform::trim(text));
}

void FactorisationPage::D10C() {
  if (base::topicOpener) base::topicOpener("Langzahlrechner");
}

void FactorisationPage::d26C() {
  if (running_) {
    // The search stops; the quadratic sieve may still take over the rest, and a second click stops that too.
    stop_ = stop_ == Stop::None ? Stop::Search : Stop::Everything;
    d26.setCaption("Start");
    return;
  }
  const std::optional<numbers::mp_int> n = factorisationInput(E8.text());
  if (const base::DigitGroups groups = base::readDigitGroups(platform::trim(E8.text()));
      !n && !groups.ambiguous.empty())
    throw platform::ConversionError(base::ambiguityText(platform::trim(E8.text()), groups.ambiguous, "Zahl"));
  if (!n) throw platform::ConversionError(base::errorText(kNumberError));
  run(*n, readSettings(), true);
}

bool FactorisationPage::pumpAndAsk(Stop level) {
  showTime();
  if (!ui::processMessages()) stop_ = Stop::Everything;
  return stop_ < level;
}

void FactorisationPage::showTime() { L45.setCaption(clockText(platform::realTicks() - startTicks_)); }

void FactorisationPage::run(const numbers::mp_int& n, FactorisationSettings settings, bool pump) {
  running_ = true;
  stop_ = Stop::None;
  startTicks_ = platform::realTicks();
  d26.setCaption("Abbruch");
  L6.setCaption("0");
  L45.setCaption("00:00:00");
  L47.setCaption(fmt::format("{} Ziffern", n.toString().size()));
  platform::Lines protocol = LB6.lines();
  const FactorisationReport report{
      .line = [&](const std::string& line) { pump ? LB6.add(line) : protocol.push_back(line); },
      .iterations = [this](std::int64_t count) { L6.setCaption(std::to_string(count)); },
      .keepGoing = [this, pump] { return !pump || pumpAndAsk(Stop::Search); },
      .keepSieving = [this, pump] { return !pump || pumpAndAsk(Stop::Everything); }};
  const auto finish = [&] {
    const double seconds = static_cast<double>(platform::realTicks() - startTicks_) / 1000;
    report.line("Zeit = " + base::significantText(seconds, 4) + " s");
    report.line(kClosingLine);
    if (!pump) LB6.setLines(protocol);
    LB6.scrollToEnd();
    showTime();
    running_ = false;
    d26.setCaption("Start");
  };
  try {
    factorise(n, settings, report);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

const base::PageRegistration<FactorisationPage> registration(
    {.program = Tfphase::kProgram, .page = 5, .title = "Faktorisierung einer Zahl", .helpContext = 319});

}  // namespace topics::analysis
