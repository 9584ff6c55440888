#pragma once

#include "astro/positional/time_scales.h"

/// The Chinese lunisolar calendar. A month begins on the day of the new moon in China, and month 11 holds the winter
/// solstice. Where 13 months lie between two solstices, the first without a principal solar term is the leap month.
namespace astro {

struct TChinaDatum {
  int cycle = 0;        ///< of sixty years
  int yearOfCycle = 0;  ///< 1..60
  int runningYear = 0;  ///< counted from 2637 BC
  int month = 0;        ///< 1..12; a leap month repeats the number before it
  bool leapMonth = false;
  bool leapYear = false;  ///< the two winter solstices around the date are 13 months apart
  int day = 0;

  // Earthly branches 0..11 and heavenly stems 0..9
  int yearBranch = 0, yearStem = 0;
  int dayBranch = 0, dayStem = 0;
  int monthBranch = 0, monthStem = 0;
};

TChinaDatum ChineseDate(TDateTime date);

/// The first day of the Chinese year that begins in that year.
TDateTime ChineseNewYear(int year);

}  // namespace astro
