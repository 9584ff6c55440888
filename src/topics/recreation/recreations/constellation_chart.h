#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "astro/sky/catalogue.h"
#include "platform/ui/geometry.h"

namespace topics::recreation {

/// A chart shows at most this many stars of a constellation, the brightest.
inline constexpr int kMostChartStars = 80;

/// A star of a constellation's chart.
struct ChartStar {
  double ra = 0;         ///< hours; below 0 where the chart spans 0h
  double dec = 0;        ///< degrees
  double raMotion = 0;   ///< hours per 100000 years
  double decMotion = 0;  ///< degrees per 100000 years
  double magnitude = 0;
  double absoluteMagnitude = 0;  ///< the apparent magnitude where the catalogue has none
  int letter = 0;                ///< 1 is α, 2 β, 3 χ, ... in the order of the Symbol font's letters a to z; 0 none
  int colorClass = 3;            ///< 1 blue to 8 deep red
};

/// The number of the Greek letter that a designation such as "Ori Alpha,Beteigeuze" bears, 0 for none. A letter that
/// `taken` already holds is not given again, and every letter found is added to it.
int greekLetterNumber(std::string_view designation, std::vector<bool>& taken);

/// The Greek letter of a letter number, "α" for 1.
std::string_view greekLetter(int letter);

/// The stars whose designation begins with the abbreviation, in the catalogue's order; their right ascensions are
/// made continuous across 0h.
std::vector<ChartStar> constellationStars(std::string_view abbreviation, const std::vector<astro::StarRecord>& records,
                                          const std::vector<astro::Star>& stars);

/// The figure lines of the constellation, each a list of corners: the index of the chart star at that corner, or -1
/// where the chart has no such star.
std::vector<std::vector<int>> figureLines(const std::vector<ChartStar>& chartStars,
                                          const std::vector<astro::SkyPath>& corners);

/// Where a chart of the given size puts the sky. Polar charts, of constellations that reach within 6° of a pole, show
/// the pole in the middle; the others put right ascension and declination on straight lines, east to the left.
class ChartFrame {
 public:
  /// `around` is the place (hours, degrees) shown when the stars span no area.
  ChartFrame(const std::vector<ChartStar>& stars, int width, int height, double year, ui::Vec2 around);

  bool polar() const { return polar_; }
  bool northern() const { return northern_; }
  double scale() const { return s_; }
  /// The lowest declination of a northern polar chart, the highest of a southern one.
  double rim() const { return northern_ ? decMin_ : decMax_; }

  /// Where the star stands in the chart's year; polar charts show it at its catalogue place.
  ui::Vec2 place(const ChartStar& star) const;
  /// Where a place of the sky (hours, degrees) is drawn, without proper motion.
  ui::Vec2 place(double ra, double dec) const;
  /// The radius of a polar chart's circle of declination.
  double radius(double dec) const;
  /// The column of an hour line and the row of a parallel on a chart that is not polar.
  double column(double ra) const;
  double row(double dec) const;

 private:
  int width_, height_;
  double raMin_ = 0, raMax_ = 0, decMin_ = 0, decMax_ = 0;
  double s_ = 1;
  double t_ = 0;
  bool polar_ = false;
  bool northern_ = false;
};

/// The radius of a star of the given magnitude, for the chart's divisor of the star size.
int starRadius(double magnitude, int divisor);

}  // namespace topics::recreation
