// The distance of a star of the Hyades by the moving-cluster method.

#include <cmath>

#include "astro/positional/astro_math.h"
#include "base/resources.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

/// Where a value stands in a line of the text list "hyaden", counted from 1.
struct Columns {
  std::size_t first, last;
};

constexpr Columns kRaHours{7, 8}, kRaMinutes{10, 11}, kRaSeconds{13, 16}, kRaWholeSeconds{13, 14};
constexpr Columns kDecDegrees{18, 20}, kDecMinutes{22, 23}, kDecSeconds{25, 26};
constexpr Columns kMotionInRa{37, 42}, kMotionInDec{44, 49}, kRadialVelocity{51, 52};

constexpr double kConvergentRa = 96.5;
constexpr double kConvergentDec = 9;
/// An arcsecond a year at one parsec, in km/s.
constexpr double kAuPerYear = 4.74;

void hyadesStar(TRechenkontext& k) {
  const std::vector<std::string> stars = base::textlisteladen("hyaden");
  const int number = k.eingabe1ganz();
  if (number < 1 || number > std::ssize(stars)) {
    return k.ausgabezeile("Berechnung nur für die Sterne 1 bis {} möglich", std::ssize(stars));
  }
  const std::string& star = stars[number - 1];
  const auto text = [&](Columns at) { return platform::characters(star, at.first - 1, at.last - at.first + 1); };
  const auto value = [&](Columns at) { return base::textzuzahl(text(at)); };
  const auto sexagesimal = [&](Columns units, Columns minutes, Columns seconds) {
    return astro::DMSToDeg(base::textzuganz(text(units)), base::textzuganz(text(minutes)), value(seconds));
  };

  const double ra = astro::kDegreesPerHour * sexagesimal(kRaHours, kRaMinutes, kRaWholeSeconds);
  const double dec = sexagesimal(kDecDegrees, kDecMinutes, kDecSeconds);
  const double motion = std::hypot(value(kMotionInRa), value(kMotionInDec));
  const double angle = std::hypot(ra - kConvergentRa, dec - kConvergentDec);
  const double parsecs = platform::finite(astro::TanDeg(angle) * value(kRadialVelocity) / (kAuPerYear * motion));

  k.ausgabezeile("Stern {} der Hyaden", number);
  k.ausgabeleerzeile();
  k.ausgabezeile("Rektaszension {}h {}min {}s", text(kRaHours), text(kRaMinutes), text(kRaSeconds));
  k.ausgabezeile("Deklination {}° {}' {}\"", text(kDecDegrees), text(kDecMinutes), text(kDecSeconds));
  k.ausgabezeile("Radialgeschwindigkeit +{} km/s", text(kRadialVelocity));
  k.ausgabezeile("Eigenbewegung {} \" je Jahr", base::zahlzutext2(motion));
  k.ausgabezeile("Entfernungswinkel {} °", base::zahlzutext2(angle));
  k.ausgabezeile("berechnete Entfernung {} pc", zahlzutext(parsecs, 1, 1));
}

const Registration registration{{88, hyadesStar}};

}  // namespace
}  // namespace calculators
