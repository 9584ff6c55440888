#include "astro/windows/workbench/named_stars.h"

#include <algorithm>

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

const std::vector<NamedStar>& namedStars() {
  static const std::vector<NamedStar> named = loadNamedStars();
  return named;
}

}  // namespace astro
