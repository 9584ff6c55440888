#include "topics/algebra/workbench/interest.h"

#include <cctype>
#include <cmath>

#include "astro/algorithms/calendar_conversion.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::algebra {
namespace {

/// Every date is taken in this year, which has no 29 February.
constexpr int kYear = 2014;
constexpr std::string_view kLastDay = "31.12.";

/// The digits from `position` on, as a number; 0 without digits. `position` moves behind them.
int digitsAt(std::string_view text, std::size_t& position) {
  int value = 0;
  for (; position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])); ++position) {
    value = std::min(value * 10 + (text[position] - '0'), 9999);
  }
  return value;
}

/// The amount of a ledger line: an empty cell is 0, anything else a number within ±10^15.
double amountIn(const std::string& text, std::string_view date) {
  if (platform::trim(text).empty()) return 0;
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15};
  const base::FieldReading reading = base::readFieldText(text, rule, fmt::format("Betrag ab {}", date));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

}  // namespace

double tagnummer(std::string_view date) {
  std::size_t position = 0;
  const int day = digitsAt(date, position);
  ++position;  // the separator
  const int month = digitsAt(date, position);
  try {
    return astro::GregorianCalendarToJD(kYear, month, day);
  } catch (const platform::ConversionError&) {
    throw platform::Error(fmt::format("{} ist kein Datum: erwartet wird Tag.Monat., etwa 15.3.", base::quoted(date)));
  }
}

double yearInterest(double ratePercent, double start, const std::vector<std::string>& cells) {
  const double p = ratePercent / 100;
  double balance = start, day = tagnummer("1.1."), interest = -balance * p / 360;
  const auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); };
  for (std::size_t pair = 0; pair <= cells.size() / 2; ++pair) {
    const std::string text = cell(2 * pair);
    const std::string date = platform::trim(text).empty() ? std::string(kLastDay) : text;
    const double next = tagnummer(date);
    // Cents rounded half to even, as the bank's ledger does.
    interest += std::nearbyint(balance * p * (next - day) / 3.6) / 100;
    day = next;
    balance = amountIn(cell(2 * pair + 1), date);
    if (date == kLastDay) break;
  }
  return interest;
}

platform::Lines interestFile(std::string_view rate, std::string_view start, const std::vector<std::string>& cells) {
  platform::Lines lines{std::string(rate), std::string(start)};
  std::size_t last = cells.size();
  while (last > 0 && cells[last - 1].empty()) --last;
  lines.insert(lines.end(), cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(last));
  return lines;
}

InterestData readInterestFile(const platform::Lines& lines) {
  if (lines.size() < 2) throw platform::Error("Die Datei enthält keinen Zinssatz und kein Anfangskapital.");
  InterestData data{lines[0], lines[1], std::vector<std::string>(kInterestCells)};
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::size_t cell = i - 2;
    if (cell < data.cells.size()) {
      data.cells[cell] = lines[i];
    } else if (!platform::trim(lines[i]).empty()) {
      throw platform::Error(fmt::format("Die Datei hat mehr als {} Einträge für Datum und Betrag.", kInterestCells));
    }
  }
  return data;
}

}  // namespace topics::algebra
