#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace topics::algebra {

/// The cells of the interest table: 70 pairs of date and new balance, in pairs.
inline constexpr int kInterestCells = 140;

/// The day number of a date "day.month." in a year without 29 February. A date that the year does not have throws
/// a `platform::Error` in German that names it.
double tagnummer(std::string_view date);

/// The interest of one year, in euros: from 1 January with the balance `start`, from each listed date with the balance
/// beside it, up to the date "31.12." or an empty date; actual days on a 360-day year, each period's interest rounded
/// to cents. One day's interest on the starting balance is taken off, as banks count the first day.
double yearInterest(double ratePercent, double start, const std::vector<std::string>& cells);

/// The interest file: rate, starting balance, then one cell a line up to the last filled one.
platform::Lines interestFile(std::string_view rate, std::string_view start, const std::vector<std::string>& cells);

/// The rate, the starting balance and the 140 cells of an interest file; it throws a `platform::Error` for a file
/// without its two first lines or with more entries than the table holds.
struct InterestData {
  std::string rate, start;
  std::vector<std::string> cells;
};
InterestData readInterestFile(const platform::Lines& lines);

}  // namespace topics::algebra
