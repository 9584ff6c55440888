#include "topics/science/science_topics/photometry.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/error.h"

namespace topics::science {

double photometricDistance(double absoluteMagnitude, double apparentMagnitude) {
  return std::pow(10.0, (apparentMagnitude - absoluteMagnitude + 5) / 5);
}

Photometry completePhotometry(Photometry known) {
  if (known.l) known.r = kParsecPerLightYear * *known.l;
  if (known.M && known.m) known.r = photometricDistance(*known.M, *known.m);
  if (known.m && known.r && *known.r > 0) known.M = *known.m - (5 * std::log10(*known.r) - 5);
  if (known.M && known.r && *known.r > 0) known.m = 5 * std::log10(*known.r) - 5 + *known.M;
  if (known.r) known.l = *known.r / kParsecPerLightYear;
  for (const std::optional<double>& value : {known.M, known.m, known.r, known.l}) {
    if (value && !std::isfinite(*value))
      throw platform::Error("Die Werte liegen außerhalb dessen, was sich rechnen lässt.");
  }
  return known;
}

std::vector<ListedStar> readStarList(const platform::Lines& lines) {
  std::vector<ListedStar> stars;
  for (std::size_t i = 0; i + 4 < lines.size(); i += 5) {
    stars.push_back({.name = lines[i],
                     .rightAscension = base::textzuzahl(lines[i + 1]),
                     .declination = base::textzuzahl(lines[i + 2]),
                     .absoluteMagnitude = base::textzuzahl(lines[i + 3]),
                     .apparentMagnitude = base::textzuzahl(lines[i + 4])});
  }
  return stars;
}

}  // namespace topics::science
