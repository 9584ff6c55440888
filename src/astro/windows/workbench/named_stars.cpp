#include "astro/windows/workbench/named_stars.h"

#include <algorithm>

#include "astro/positional/astro_math.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/text.h"

namespace astro {
namespace {

std::vector<NamedStar> loadNamedStars() {
  constexpr std::size_t kLinesPerStar = 4;
  const platform::Lines StarList = base::textlisteladen("star3");
  const platform::Lines numbers = base::textlisteladen("zstar0");
  const auto angle = [&](std::size_t line) { return RadToDeg(base::textzuzahl(numbers[line])); };

  std::vector<NamedStar> stars;
  for (std::size_t i = 0; i < std::min(StarList.size(), numbers.size() / kLinesPerStar); ++i) {
    const std::size_t comma = StarList[i].find(',');
    const std::string name = comma == std::string::npos ? "" : StarList[i].substr(comma + 1);
    if (name[0] >= 'A' && name[0] <= 'Z')
      stars.push_back({name, {angle(kLinesPerStar * i), angle(kLinesPerStar * i + 1)}});
  }
  std::ranges::sort(stars, platform::germanLess, &NamedStar::name);
  return stars;
}

}  // namespace

const std::vector<NamedStar>& namedStars() {
  static const std::vector<NamedStar> stars = loadNamedStars();
  return stars;
}

}  // namespace astro
