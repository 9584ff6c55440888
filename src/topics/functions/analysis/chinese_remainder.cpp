#include "topics/functions/analysis/chinese_remainder.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "numbers/mp/modular.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::functions {
namespace {

using numbers::mp_int;

/// Whole numbers beyond this many digits are not read: ten of them multiply within a blink.
constexpr std::size_t kMostDigits = 2000;

/// The whole number in the cell of column `name` in row `row`, or a refusal that names the cell.
mp_int wholeNumber(std::string_view text, std::size_t row, std::string_view name) {
  const std::string trimmed = platform::trim(text);
  const std::string cell = fmt::format("{} in Zeile {}", name, row);
  if (trimmed.empty())
    throw platform::ConversionError(fmt::format("Bitte geben Sie bei {} eine ganze Zahl ein.", cell));
  if (trimmed.size() > kMostDigits)
    throw platform::ConversionError(fmt::format("Die Zahl bei {} hat mehr als {} Stellen.", cell, kMostDigits));
  // Read as every whole number is: "1.000.000" is a million, "1.000" may be a thousand or 1.
  const base::FieldReading reading =
      base::readFieldText(trimmed, {.takes = ui::Takes::WholeNumber, .anyLength = true}, cell);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return *mp_int::parse(reading.digits);
}

std::string congruenceLine(const mp_int& x, const mp_int& modulus) {
  return "\tx = " + x.toString() + " mod " + modulus.toString();
}

/// Seven members of the class around x.
std::string membersLine(const CongruenceClass& solution) {
  std::string line = "\tx = ...; ";
  for (int j = -3; j <= 3; ++j) line += (solution.x + j * solution.modulus).toString() + "; ";
  return line + "...";
}

/// Why the moduli cannot be used, if they cannot.
std::optional<std::string> faultOf(const std::vector<Congruence>& system) {
  for (const Congruence& congruence : system) {
    if (congruence.p.isZero()) return "Ein Modul ist gleich 0";
    if (congruence.p.isNegative()) return "Ein Modul ist negativ";
  }
  for (std::size_t i = 0; i < system.size(); ++i) {
    for (std::size_t j = i + 1; j < system.size(); ++j) {
      if (numbers::gcd(system[i].p, system[j].p) != 1) return "Module sind nicht teilerfremd";
    }
  }
  return std::nullopt;
}

}  // namespace

CongruenceClass solveCongruences(const std::vector<Congruence>& system) {
  mp_int modulus = 1;
  for (const Congruence& congruence : system) modulus *= congruence.p;
  mp_int x = 0;
  for (const Congruence& congruence : system) {
    const mp_int others = modulus / congruence.p;
    // The moduli are coprime, so the inverse exists; modulo 1 it is 0.
    const mp_int inverse = numbers::invMod(others, congruence.p).value_or(0);
    x += congruence.a * inverse * others;
  }
  return {numbers::floorMod(x, modulus), modulus};
}

platform::Lines congruenceReport(const std::vector<CongruenceTexts>& rows) {
  platform::Lines lines{"System simultaner Kongruenzen"};
  std::vector<Congruence> system;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (platform::trim(rows[i].a).empty() && platform::trim(rows[i].p).empty()) break;
    system.push_back({wholeNumber(rows[i].a, i + 1, "a"), wholeNumber(rows[i].p, i + 1, "p")});
  }
  if (system.empty()) throw platform::ConversionError("Bitte geben Sie in Zeile 1 eine Kongruenz ein.");
  if (const std::optional<std::string> fault = faultOf(system)) {
    lines.push_back(*fault);
    return lines;
  }
  for (std::size_t k = system.size(); k >= 1; --k) {
    const std::vector<Congruence> leading(system.begin(), system.begin() + static_cast<std::ptrdiff_t>(k));
    for (const Congruence& congruence : leading) lines.push_back(congruenceLine(congruence.a, congruence.p));
    lines.push_back("Lösung");
    const CongruenceClass solution = solveCongruences(leading);
    lines.push_back(congruenceLine(solution.x, solution.modulus));
    lines.push_back(membersLine(solution));
    lines.push_back("");
    if (k > 2) lines.push_back("Teilsystem");
    if (k <= 2) break;
  }
  return lines;
}

}  // namespace topics::functions
