#include "astro/windows/workbench/named_stars.h"

#include <algorithm>

#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"
#include "astro/sky/catalogue.h"
#include "platform/text.h"

namespace astro {
namespace {

std::vector<NamedStar> loadNamedStars() {
  std::vector<NamedStar> StarList;
  for (const Star& star : stars()) {
    const Polar place = CartesianToPolar(star.direction);
    if (!star.name.empty()) StarList.push_back({star.name, {place.longitude, place.latitude}});
  }
  std::ranges::sort(StarList, platform::germanLess, &NamedStar::name);
  return StarList;
}

}  // namespace

SkyPoint precessedTo(SkyPoint place, double centuries, double jd) {
  const Vec3 direction = PolarToCartesian(1, place.latitude, place.longitude);
  const Polar moved =
      CartesianToPolar(PrecessVector(PrecessionMatrixEquatorial(centuries, JulianCenturies2000(jd)), direction));
  return {NormalizeDegrees(moved.longitude), moved.latitude};
}

SkyPoint placeOfDate(const NamedStar& star, double jd) {
  return precessedTo(star.position, (kCatalogueEquinox - 2000) / 100.0, jd);
}

const std::vector<NamedStar>& namedStars() {
  static const std::vector<NamedStar> named = loadNamedStars();
  return named;
}

}  // namespace astro
