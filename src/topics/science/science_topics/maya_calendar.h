#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::science {

inline constexpr std::array<std::string_view, 20> kTzolkinNames = {
    "Imix",  "Ik", "Akbal", "Kan", "Chicchan", "Cimi", "Manik", "Lamat", "Muluc", "Oc",
    "Chuen", "Eb", "Ben",   "Ix",  "Men",      "Cib",  "Caban", "Eznab", "Cauac", "Ahau"};
inline constexpr std::array<std::string_view, 19> kHaabMonths = {
    "Pop", "Uo",  "Zip", "Zotz",   "Tzec", "Xul", "Yaxkin", "Mol",   "Chen", "Yax",
    "Zac", "Ceh", "Mac", "Kankin", "Muan", "Pax", "Kayab",  "Cumku", "Uayeb"};

/// The calendar round of a day: the 260 days of the Tzolkin as a number and a day sign, the 365 of the Haab as a day
/// of a month.
struct CalendarRound {
  int tzolkinzahl = 1;  ///< 1 to 13
  int tzolkintag = 0;   ///< 0 to 19, into `kTzolkinNames`
  int haabtag = 0;      ///< 0 to 19
  int haabmonat = 0;    ///< 0 to 18, into `kHaabMonths`; the last, Uayeb, has five days
};

/// The calendar round of the Julian day jd, with the correlation that puts 13.0.0.0.0 on 21 December 2012.
CalendarRound mayadatum(double jd);

/// The Haab day and month of the day `position` of the 365 (0 is 0 Pop).
CalendarRound haabOf(long long position);

/// baktun, katun, tun, uinal, kin.
using LongCount = std::array<int, 5>;
LongCount longCount(double jd);
/// "13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin".
std::string longCountText(const LongCount& count);

/// The turn t of the wheels at rest on a day: the number of wheel B and the day sign of ring A stand at the
/// meshing line.
double startAngle(const CalendarRound& day);

/// The corners of a gear wheel with n teeth of 10 pixels depth about `center`, outer radius R, turned by phase.
std::vector<ui::Point> gearWheel(ui::Point center, int n, double R, double phase);
/// Of a wheel too large for the picture, the teeth near the W × H picture, closed beyond its right edge.
std::vector<ui::Point> partialGearWheel(ui::Point center, int n, double R, double phase, int W, int H);

}  // namespace topics::science
