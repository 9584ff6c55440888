#include "topics/algebra/workbench/fraction_page.h"

#include <algorithm>
#include <string_view>

#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

constexpr const char* kImpossible = "Umwandlung nicht möglich";

/// A whole number of a field, below `kFractionLimit` in magnitude.
std::int64_t fractionPart(const ui::Edit& field) {
  return base::readWholeNumber(field, -kFractionLimit + 1, kFractionLimit - 1);
}

/// Digits with at most one decimal comma or point, perhaps after a minus sign, or nothing: an exponent or a term has no
/// digits to repeat.
bool plainDecimal(std::string_view text) {
  if (text.empty()) return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto isMark = [](char c) { return c == ',' || c == '.'; };
  return std::ranges::count_if(text, isMark) <= 1 && std::ranges::any_of(text, platform::isDigit) &&
         std::ranges::all_of(text, [&](char c) { return platform::isDigit(c) || isMark(c); });
}

/// Both parts of a periodic decimal, or a refusal that names the part which is wrong.
Fraction decimalParts(const ui::Edit& beforePeriod, const ui::Edit& period) {
  const std::string digits(platform::trim(period.text()));
  if (digits.empty()) throw platform::ConversionError("Bitte geben Sie die Ziffern der Periode ein.");
  if (!std::ranges::all_of(digits, platform::isDigit))
    throw platform::ConversionError(base::quoted(digits) + " ist für Periode keine Folge von Ziffern.");
  const std::string before(platform::trim(beforePeriod.text()));
  if (!plainDecimal(before))
    throw platform::ConversionError(base::quoted(before) + " ist für Vorperiode kein Dezimalbruch.");
  const std::optional<Fraction> f = periodicDecimalFraction(before, digits);
  if (!f)
    throw platform::ConversionError(
        "Vorperiode und Periode haben zu viele Stellen: Zähler und Nenner des Bruchs bleiben unter 10^18.");
  return *f;
}

}  // namespace

FractionPage::FractionPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  LB14.setTabStops({40, 160, 600});
  LB14.setHeader("Nr.\tKoeffizient\tRestbruch\tNäherungsbruch");
  onEnter = [this] { convert(); };
  protocolText = [this] { return protocol(); };
  // 1/7 has the period 142857 and the continued fraction 0; 7.
  E1x.setText("1");
  E2x.setText("7");
  E3x.setText(base::defaultNumberShown("0,1"));
  E4x.setText("6");
  D2xC();
  D32C();
  base::checkMenuButton(std::array{&R7, &R8, &R9});
  typed_.keepAll();
}

void FractionPage::convert() {
  if (R9.checked()) return D2xC();
  typed_.replace(Me2x, [this] { D2xC(); });
}

void FractionPage::aD1C() {
  const Fraction f = reduced(fractionPart(E1x), fractionPart(E2x));
  E1x.setText(std::to_string(f.numerator));
  E2x.setText(std::to_string(f.denominator));
}

void FractionPage::D2xC() {
  // A refused entry leaves no expansion of the last one on screen.
  Me1x.clear();
  K6x.setCaption("Periodenlänge");
  K3.clear();
  if (R7.checked()) fromCommonFraction();
  if (R8.checked()) fromDecimal();
  if (R9.checked()) fromContinuedFraction();
  padischeentwicklung();
}

void FractionPage::fromCommonFraction() {
  const std::int64_t p = fractionPart(E1x), q = fractionPart(E2x);
  showFraction(reduced(p, q), true);
}

void FractionPage::fromDecimal() {
  const Fraction f = decimalParts(E3x, E4x);
  E1x.setText(std::to_string(f.numerator));
  E2x.setText(std::to_string(f.denominator));
  showFraction(f, true);
}

void FractionPage::fromContinuedFraction() {
  const std::string first = Me2x.line(0);
  if (platform::trim(first).empty())
    throw platform::ConversionError("Bitte geben Sie die Teilnenner des Kettenbruchs ein.");
  // Blanks, commas, semicolons and brackets part the quotients, as in [3; 7, 15]. A sign, a point, an exponent or a
  // letter would make other quotients of what was typed.
  if (first.find_first_not_of("0123456789 \t,;[]") != std::string::npos ||
      first.find_first_of("0123456789") == std::string::npos) {
    throw platform::ConversionError(base::quoted(first) +
                                    " ist für Teilnenner kein Kettenbruch: erlaubt sind ganze Zahlen ab 0, durch "
                                    "Semikolon, Komma oder Leerzeichen getrennt.");
  }
  const std::optional<Fraction> f = continuedFractionValue(first);
  if (!f) {
    E1x.setText(kImpossible);
    E2x.clear();
    return;
  }
  E1x.setText(std::to_string(f->numerator));
  E2x.setText(std::to_string(f->denominator));
  showFraction(*f, false);
}

void FractionPage::showFraction(Fraction fraction, bool continued) {
  const DecimalExpansion expansion = decimalExpansion(fraction);
  Me1x.setText(expansion.text);
  K6x.setCaption(periodLengthText(expansion));
  if (continued) Me2x.setText(continuedFractionText(fraction));
}

void FractionPage::padischeentwicklung() {
  std::int64_t base = base::readWholeNumber(E56);
  if (base < 2 || base > 36) {
    base = 2;
    base::showValueUsed(E56, "2");
  }
  const std::optional<std::int64_t> p = base::ganzzahlgeprueft(E1x.text()), q = base::ganzzahlgeprueft(E2x.text());
  if (!p || !q || *q == 0 || *p <= -kFractionLimit || *p >= kFractionLimit || *q <= -kFractionLimit ||
      *q >= kFractionLimit) {
    K3.setText("Keine Umwandlung möglich");
    return;
  }
  K3.setText(positionalFraction({*p, *q}, static_cast<int>(base)));
}

void FractionPage::D32C() {
  LB14.clear();  // a refused number leaves no steps of the last one
  LB14.setItems(decimalContinuedFraction(E61.text()));
}

void FractionPage::S11a() {
  platform::Lines lines{"Dezimalzahl = " + E61.text()};
  const std::vector<std::string> rows = LB14.items();
  lines.insert(lines.end(), rows.begin(), rows.end());
  ui::clipboard::setText(platform::join(lines, "\n"));
}

platform::Lines FractionPage::protocol() const {
  platform::Lines lines{"Gemeiner Bruch", "Zähler = " + E1x.text() + " / Nenner = " + E2x.text(), "Dezimalbruch"};
  for (const std::string& line : Me1x.lines()) lines.push_back(line);
  lines.push_back("Kettenbruch");
  for (const std::string& line : Me2x.lines()) lines.push_back(line);
  lines.push_back("p-adischer Bruch zur Basis " + E56.text());
  lines.push_back(K3.text());
  return lines;
}

const base::PageRegistration<FractionPage> registration(
    {.program = TFalgebra::kProgram, .page = 11, .title = "Gebrochene Zahlen", .helpContext = 367});

}  // namespace topics::algebra
