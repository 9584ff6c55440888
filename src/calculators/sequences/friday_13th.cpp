// The months whose 13th is a Friday.

#include "base/month_names.h"
#include "calculators/frame/calculator.h"
#include "calculators/sequences/digits.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr int kLastYear = 10'000;
constexpr int kMostEntries = 1001;

/// Zeller's congruence, which counts January and February to the year before.
bool isFriday13th(int year, int month) {
  constexpr int kFriday = 6;
  const bool julian = year < 1582 || (year == 1582 && month <= 10);
  if (month <= 2) {
    month += 12;
    --year;
  }
  const int shift = julian ? 5 : year / 400 - year / 100;
  return (13 + 13 * (month + 1) / 5 + year + year / 4 + shift) % 7 == kFriday;
}

void fridaysByYear(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kLastYear);
  const int last = k.eingabe2begrenzt(first + 100, kLastYear);
  for (int year = first; year <= last && year < first + kMostEntries; ++year) {
    platform::Lines months;
    for (int month = 1; month <= 12; ++month) {
      if (isFriday13th(year, month)) months.emplace_back(base::monatsnamen[month]);
    }
    k.ausgabezeile("{}\t{}", year, platform::join(months, ", "));
  }
}

void fridaysWithDigitSum13(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kLastYear);
  const int last = k.eingabe2begrenzt(first + 100, kLastYear);
  for (int year = first; year <= last; ++year) {
    for (int month = 1; month <= 12; ++month) {
      if (digits::sum(13) + digits::sum(month) + digits::sum(year) != 13 || !isFriday13th(year, month)) continue;
      k.ausgabezeile("13. {} {}", base::monatsnamen[month], year);
    }
  }
}

const Registration registration{{358, fridaysByYear}, {583, fridaysWithDigitSum13}};

}  // namespace
}  // namespace calculators
