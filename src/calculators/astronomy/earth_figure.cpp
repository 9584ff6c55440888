// Places on the Earth's ellipsoid.

#include <cmath>

#include "astro/positional/astro_math.h"
#include "astro/windows/angle_reading.h"
#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

using astro::SinDeg;

/// The angle in an input, which is listed as typed and in degrees.
void showAngle(TRechenkontext& k, int input, std::string_view name, double degrees) {
  k.ausgabezeile(name);
  k.ausgabetab(k.text(input));
  k.ausgabetab(base::zahlzutext2(degrees) + "°");
}

/// Metres from the equator along a meridian of Bessel's ellipsoid.
double meridianArc(double latitude) {
  return 111120.61962 * latitude - 15988.63853 * SinDeg(2 * latitude) + 16.72995 * SinDeg(4 * latitude) -
         0.02178 * SinDeg(6 * latitude) + 0.00003 * SinDeg(8 * latitude);
}

struct GridPoint {
  double east, north;
};

/// The transverse Mercator projection of Bessel's ellipsoid; the longitude counts from the central meridian.
GridPoint transverseMercator(double latitude, double longitude) {
  constexpr double kSecondEccentricitySquared = 0.0067192188;
  constexpr double kPolarCurvatureRadius = 6398786.849;
  const double cosine = astro::CosDeg(latitude);
  const double t = astro::TanDeg(latitude);
  const double t2 = t * t;
  const double eta2 = kSecondEccentricitySquared * cosine * cosine;
  const double n = kPolarCurvatureRadius / std::sqrt(1 + eta2);
  const double l = cosine * astro::DegToRad(longitude);
  return {.east = n * l * astro::polynomial(l * l, 1, (1 - t2 + eta2) / 6, (5 - 18 * t2 + t2 * t2) / 120),
          .north = meridianArc(latitude) + n * t * astro::polynomial(l * l, 0, 0.5, (5 - t2 + 9 * eta2) / 24)};
}

void gaussKrueger(TRechenkontext& k) {
  constexpr int kZoneWidth = 3;
  for (const int input : {1, 2})
    if (k.isEmpty(input)) return k.ausgabefehlt(input);
  const double latitude = k.eingabewinkel(1, 90);
  const double longitude = k.eingabewinkel(2, 360);
  showAngle(k, 1, "Geografische Breite", latitude);
  showAngle(k, 2, "Geografische Länge", longitude);
  const int middle = platform::floorToInt(longitude / kZoneWidth);
  for (int zone = middle - 1; zone <= middle + 1; ++zone) {
    const int code = platform::floorMod(zone, 360 / kZoneWidth);
    const GridPoint point = transverseMercator(latitude, longitude - kZoneWidth * zone);
    k.ausgabeleerzeile();
    k.ausgabezeile("Meridiankennziffer {}", code);
    k.ausgabezeile("Rechtswert X = {}", base::zahlzutext4(1e6 * code + 500'000 + point.east));
    k.ausgabezeile("Hochwert Y = {}", base::zahlzutext4(point.north));
  }
}

void distanceFromCentre(TRechenkontext& k) {
  constexpr double kEquatorialRadius = 6378.137;
  constexpr double kPolarShortfall = 21.3846858;
  // From the depth of the centre to a distance of 10^9 km.
  constexpr double kDeepest = -6'356'752, kHighest = 1e12;
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  const double latitude = k.eingabewinkel(1, 90);
  const double height = k.eingabezahl(2, kDeepest, kHighest);
  const double sine = SinDeg(latitude);
  const double distance = kEquatorialRadius - kPolarShortfall * sine * sine + height / 1000;
  require(distance >= 0 && distance < 1e9);
  showAngle(k, 1, "Geografische Breite", latitude);
  k.ausgabezeile("Höhe über NN");
  k.ausgabetab(k.text(2));
  k.ausgabezeile("Entfernung Ort-Erdmittelpunkt");
  k.ausgabetab(zahlzutext(distance, 1, 3) + " km");
}

const Registration registration{{50, gaussKrueger}, {525, distanceFromCentre}};

}  // namespace
}  // namespace calculators
