// The model life tables "lebenw" (women) and "lebenm" (men): the survivors out of 100000 at each age 0 to 100.
//
// Adults die at the rate of Gompertz and Makeham, mu(x) = A + B e^(bx), so that l(x) = l(0) e^(-Ax - B (e^(bx) - 1) /
// b); the first year takes its own share of the newborn. The parameters give remaining lifetimes close to those of
// present Central European tables (at birth about 84 years for women and 78 for men), without claiming to be any
// official table.

#include <cmath>

#include "generators/generator.h"
#include "platform/format.h"

namespace tools {
namespace {

struct MortalityLaw {
  double constant;  ///< A, a year
  double scale;     ///< B, a year
  double growth;    ///< b, a year
  double infant;    ///< the share of the newborn who die in their first year
};

platform::Lines lifeTable(const MortalityLaw& law) {
  platform::Lines lines;
  for (int age = 0; age <= 100; ++age) {
    const double hazard = law.constant * age + law.scale / law.growth * (std::exp(law.growth * age) - 1);
    double survivors = 100000 * std::exp(-hazard);
    if (age > 0) survivors *= 1 - law.infant;
    lines.push_back(fmt::format("{}\t{}", age, std::max(1L, std::lround(survivors))));
  }
  return lines;
}

}  // namespace

void generate(const Output& output) {
  output.writeList("000/zulamp/lebenw", lifeTable({0.0002, 6e-6, 0.108, 0.003}));
  output.writeList("000/zulamp/lebenm", lifeTable({0.0005, 1.8e-5, 0.1, 0.0035}));
}

}  // namespace tools
