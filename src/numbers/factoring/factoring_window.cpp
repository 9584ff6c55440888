#include "numbers/factoring/factoring_window.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "numbers/factoring/trial_division.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace numbers {
namespace {

constexpr int kHelpContext = 840;
/// Trial division goes up to the prime 359,419.
constexpr int kTrialBlocks = 64;

/// Marks a factorisation as running for as long as it lives.
class RunningFlag {
 public:
  RunningFlag() {
    abbruchwunsch = false;
    rechnunglaeuft = true;
  }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
  ~RunningFlag() { rechnunglaeuft = false; }
};

bool keepFactoring() { return ui::processMessages() && !abbruchwunsch; }

/// Asks a running factorisation to stop and tells whether there is one.
bool stopIfRunning() {
  if (rechnunglaeuft) abbruchwunsch = true;
  return rechnunglaeuft;
}

/// Keeps a leading sign, the digits from the first that is not zero, and the points and commas, which the reader of
/// whole numbers judges as it does in every field: "1.000.000" is a million, "1.000" may be a thousand or 1.
std::string ziffernbereinigen(std::string_view text) {
  std::string kept;
  for (const char character : text) {
    const bool mark = character == '.' || character == ',';
    if ((platform::isDigit(character) || mark) && !(kept.empty() && character == '0')) kept += character;
  }
  const bool hasSign = text.starts_with('+') || text.starts_with('-');
  return hasSign ? text.front() + kept : kept;
}

/// The number that the field holds, or nothing where it holds none.
std::optional<std::string> typedDigits(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
  return reading.taken() ? std::optional(reading.digits) : std::nullopt;
}

}  // namespace

void zahlzerlegen(std::string& text) {
  if (stopIfRunning()) return;
  const TVarInt number = TVarInt::CreateFromDecimal(text);
  if (number < 2) return;
  const RunningFlag running;
  const FactoringResult result = FactorizeDriver(number, {.keepGoing = keepFactoring});
  if (!result.stopped && result.text != kPrimeText) text = result.text;
}

std::string zeittext(std::int64_t milliseconds) {
  const std::int64_t hours = milliseconds / 3'600'000;
  const std::int64_t minutes = milliseconds / 60'000 % 60;
  const double seconds = static_cast<double>(milliseconds % 60'000) / 1000;
  if (hours >= 24) return "mehr als 1 Tag";
  if (hours > 0) return fmt::format("{}h {}min {}s", hours, minutes, base::fixedDecimals(seconds, 4));
  if (minutes > 0) return fmt::format("{}min {}s", minutes, base::fixedDecimals(seconds, 4));
  return base::fixedDecimals(seconds, 3) + " s";
}

Tfaktform::Tfaktform()
    : ToolWindow({.title = "Faktorisierung mit einem quadratischen Sieb ",
                  .helpContext = kHelpContext,
                  .outputSubject = "Ergebnisse"}) {
  constexpr std::size_t kExampleLength = 57;
  E1.setText(zahltext.empty() ? std::string(kExampleLength, '1') : zahltext);
  Me1.setPlaceholder(
      "„Faktorisieren“ zerlegt die Zahl in Primfaktoren.\nZahlen mit bis zu 60 Ziffern brauchen höchstens einige "
      "Sekunden; je drei weitere Ziffern verdoppeln etwa die Rechenzeit.");
  setOutput(base::outputOf(Me1));
  setEnterAction([this] { d1C(); });
  setCloseAction([this] {
    if (!stopIfRunning()) close();
  });
  onActivate = [this] { activated(); };
  onClose = stopIfRunning;
}

void Tfaktform::activated() {
  constexpr int kClosingDelayMs = 10;
  if (!zahltext.empty()) d1C();
  if (vonaussen) Timer1.start(kClosingDelayMs);
}

void Tfaktform::E1C() {
  const std::string cleaned = ziffernbereinigen(E1.text());
  if (cleaned != E1.text()) E1.setText(cleaned);
  L3.setCaption(fmt::format("Ziffern: {}", std::ranges::count_if(cleaned, platform::isDigit)));
  const std::optional<std::string> digits = typedDigits(E1);
  L2.setCaption("Bit: " + (digits ? TVarInt::CreateFromDecimal(*digits).BitLengthText() : std::string("-")));
}

void Tfaktform::d2C() {
  std::string digits(10 + platform::randomBelow(70), '0');
  for (char& digit : digits) digit = static_cast<char>('0' + platform::randomBelow(10));
  E1.setText(digits + "13579"[platform::randomBelow(5)]);
}

void Tfaktform::d1C() {
  constexpr std::size_t kRuleLength = 47;
  if (stopIfRunning()) return;
  if (std::ranges::none_of(E1.text(), platform::isDigit))
    return ui::showMessage("Bitte geben Sie bei Zahl eine ganze Zahl ein.");
  const TVarInt number = TVarInt::CreateFromDecimal(base::readLongWholeNumber(E1));
  // Cleaning leaves no zeros in front, so a zero here is one written with a decimal mark, such as ",0".
  if (number.isZero()) return ui::showMessage("Bitte geben Sie bei Zahl eine ganze Zahl ein.");
  const RunningFlag running;
  d1.setCaption("Abbruch");
  factorAndReport(number);
  addLine(platform::repeated("¯", kRuleLength));
  d1.setCaption("Faktorisieren");
  L4.setCaption("-");
  L6.setCaption("");
}

void Tfaktform::factorAndReport(const TVarInt& number) {
  constexpr std::size_t kLongestEcho = 499;
  if (number.ToDecimal().size() <= kLongestEcho) addLine("Zahl:  " + DigitsText(number));
  if (number.BitLength() == 1) return;

  const bool finished = runUntilStopped(keepFactoring, [&](const Poll& poll) {
    if (number.Sign() > 0 && number.IsProbablePrime(poll)) return addLine("Zahl ist wahrscheinlich Primzahl");
    const std::string factors = reportFactors(number, poll);
    if (!zahltext.empty() && !factors.empty()) zahltext = factors;
  });
  if (!finished) addLine("Abbruch");
}

std::string Tfaktform::reportFactors(const TVarInt& number, const Poll& poll) {
  const std::int64_t start = platform::ticks();
  const auto timeLine = [start] { return "Zeit:  " + zeittext(platform::ticks() - start); };
  TVarInt cofactor = absolute(number);
  std::string small = number.isNegative() ? "-1 · " : "";
  small += TrialDivisionText(cofactor, kTrialBlocks, poll);

  if (cofactor.IsOne() || (!small.empty() && cofactor.IsProbablePrime(poll))) {
    const std::string factors = cofactor.IsOne() ? small.substr(0, small.rfind(" · ")) : small + cofactor.ToDecimal();
    addLine("Primfaktoren \t" + (cofactor.IsOne() ? factors : small + DigitsText(cofactor)));
    addLine(timeLine());
    return factors;
  }
  if (!small.empty()) {
    addLine("Primfaktoren \t" + small + "   ");
    addLine("Restzahl   \t" + DigitsText(cofactor) + "   ");
  }
  const FactoringResult large = FactorizeDriver(cofactor, display());
  if (large.stopped) {
    addLine(timeLine() + "    " + large.text);
    return {};
  }
  addLine(number.ToDecimal() + " =");
  addLine("\t= " + small + large.text);
  addLine(timeLine());
  return small + large.text;
}

FactoringDisplay Tfaktform::display() {
  return {.AddResultLine = [this](const std::string& line) { addLine(line); },
          .showProgress = [this](const std::string& text) { L4.setCaption(text); },
          .showTimeLeft = [this](const std::string& text) { L6.setCaption(text); },
          .keepGoing = keepFactoring};
}

void Tfaktform::addLine(const std::string& line) {
  Me1.add(line);
  Me1.scrollToEnd();
}

}  // namespace numbers
