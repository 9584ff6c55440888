#include "numbers/mp/errors.h"

#include <string_view>

#include "platform/format.h"

namespace numbers {
namespace {

struct Explanation {
  std::string_view condition;  ///< the end of a fault
  std::string_view text;
};

constexpr std::string_view kNegativeRoot =
    "Die Quadratwurzel einer negativen Zahl ist keine ganze Zahl. Bitte geben Sie eine Zahl ab 0 ein.";
constexpr std::string_view kModulus = "Der Modul muss größer als 0 sein.";
constexpr std::string_view kTooLong =
    "Das Ergebnis hätte mehr Stellen, als sich berechnen lassen. Bitte wählen Sie kleinere Werte.";

constexpr Explanation kExplanations[] = {
    {"b=0", "Division durch null: Bitte geben Sie als Teiler b eine Zahl ungleich 0 ein."},
    {"realloc", "Für so lange Zahlen reicht der Speicher nicht. Bitte wählen Sie kleinere Werte."},
    {"b < 0", "Der Exponent darf nicht negativ sein. Bitte geben Sie einen Exponenten ab 0 ein."},
    {"a < 0", kNegativeRoot},
    {"n < 0", kNegativeRoot},
    {"a < 0 or degree < 1", "Die Wurzel braucht eine Zahl ab 0 und einen Wurzelexponenten ab 1."},
    {"invalid char in str",
     "Die Eingabe enthält ein Zeichen, das keine Ziffer ist. Bitte geben Sie eine ganze Zahl ein."},
    {"invalid number syntax", "Die Eingabe ist keine ganze Zahl. Bitte geben Sie eine ganze Zahl ein."},
    {"radix out of range", "Die Basis muss zwischen 2 und 36 liegen."},
    {"radix out of range or maxlen too small", "Die Basis muss zwischen 2 und 36 liegen."},
    {"no inverse", "Die Zahl hat zu diesem Modul kein Inverses: Bitte wählen Sie zwei teilerfremde Zahlen."},
    {"c<=0", kModulus},
    {"n<=0", kModulus},
    {"a<=0", kModulus},
    {"n is even", "Der Modul muss ungerade sein."},
    {"n<3 or even", "Der Modul muss ungerade und mindestens 3 sein."},
    {"n<1 or even", "Der Modul muss ungerade und positiv sein."},
    {"a<=1", "Die Basis des Tests muss größer als 1 sein."},
    {"n < 2", "Die Zahl muss mindestens 2 sein."},
    {"b>MP_MAXBIT", kTooLong},
    {"(n<0) or (n>MP_MAXBIT)", kTooLong},
};

std::string explanationOf(std::string_view fault) {
  const std::size_t colon = fault.find(": ");
  // A routine without a condition could not make room for the digits.
  if (colon == fault.npos)
    return fault.starts_with("mp_set") ? "Interner Fehler der Langzahlarithmetik." : std::string(kTooLong);
  const std::string_view condition = fault.substr(colon + 2);
  for (const auto& [known, text] : kExplanations) {
    if (condition == known) return std::string(text);
  }
  return fmt::format("Mit diesen Werten ist die Rechnung nicht möglich ({}). Bitte prüfen Sie die Eingaben.", fault);
}

}  // namespace

MPXError::MPXError(const std::string& fault) : platform::Error(explanationOf(fault)), fault_(fault) {}

}  // namespace numbers
