#include "astro/planets/zodiac.h"

#include "astro/positional/astro_math.h"

namespace astro {
namespace {

struct Constellation {
  int hour, minute;  ///< where it begins
  const char* name;
};

constexpr char kOphiuchus[] = "Schlangenträger";

constexpr Constellation kZodiac[] = {
    {1, 47, "Widder"},    {3, 21, "Stier"},       {5, 58, "Zwillinge"}, {7, 56, "Krebs"},     {9, 20, "Löwe"},
    {11, 36, "Jungfrau"}, {14, 18, "Waage"},      {15, 58, "Skorpion"}, {16, 22, kOphiuchus}, {17, 43, "Schütze"},
    {20, 3, "Steinbock"}, {21, 57, "Wassermann"}, {23, 25, "Fische"},
};

}  // namespace

std::string tierkreissternbild(double hours) {
  constexpr double kRounding = 1e-5;  // so that a boundary written with five decimals counts as reached
  const double ra = wrap(hours, 24) + kRounding;
  const char* name = "Fische";
  for (const Constellation& constellation : kZodiac) {
    if (ra >= constellation.hour + constellation.minute / 60.0) name = constellation.name;
  }
  return name;
}

std::string tierkreisbild(double hours) {
  const std::string name = tierkreissternbild(hours);
  return name == kOphiuchus ? "Schlangentr." : name;
}

}  // namespace astro
