// Small calculations from physics, chemistry and biology.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "calculators/frame/calculator.h"
#include "calculators/numerics/real_text.h"

namespace calculators {
namespace {

using base::zahlzutext2;
using base::zahlzutext4;
using base::zahlzutextp0;
using platform::finite;
using platform::roundToInt64;

void rabbits(TRechenkontext& k) {
  constexpr extended kAreaOfGermany = 356'854e6;  // m²
  const int months = k.eingabe1begrenzt(2, 90);
  int64_t pairs = 1;
  int64_t adults = 1;
  for (int month = 1; month < months; ++month) adults = std::exchange(pairs, pairs + adults);
  k.ausgabezeile("{} Kaninchenpaare", pairs);
  k.ausgabeleerzeile();
  if (2.0L * pairs > kAreaOfGermany) {
    k.ausgabezeile("{} Kaninchen je m² Deutschlands", 2 * roundToInt64(pairs / kAreaOfGermany));
  } else {
    k.ausgabezeile("{} m² Deutschlands je Kaninchen", roundToInt64(kAreaOfGermany / (2 * pairs)));
  }
}

std::string_view spectralRange(double nanometres) {
  constexpr std::pair<int, std::string_view> kUpperEnds[] = {
      {390, "UV-Strahlung"}, {490, "blaues Licht"}, {570, "grünes Licht"}, {600, "gelbes Licht"}, {780, "rotes Licht"}};
  for (const auto& [end, name] : kUpperEnds) {
    if (std::round(std::abs(nanometres)) <= end) return name;
  }
  return "IR-Strahlung";
}

void bohrModel(TRechenkontext& k) {
  constexpr int kLevels = 8;
  constexpr double kLymanLimit = 300 / 3.289842;  // nm: the speed of light over the Rydberg frequency
  const int n = k.eingabe1ganz();
  if (n < 1 || n > kLevels) return k.ausgabezeile("Quantenzahl falsch");
  const auto show = [&](std::string_view quantity, double value, std::string_view unit) {
    k.ausgabezeile("{} = ", quantity);
    k.ausgabezeile("\t{} {}", fixedText(value, 4), unit);
  };
  k.ausgabezeile("Hauptquantenzahl {}", n);
  show("Bahnradius r", 52.9177 * n * n, "pm");
  show("Bahngeschwindigkeit v", 2.18769 / n, "Mill. m/s");
  show("Umlauffrequenz f", 6579.68 / (n * n * n), "THz");
  show("Energieniveau E", -13.6057 / (n * n), "eV");
  k.ausgabeleerzeile();

  k.ausgabezeile("Spektrallinien zum Niveau ...");
  for (int m = 1; m <= kLevels; ++m) {
    if (m == n) continue;
    const double wavelength = kLymanLimit / (1.0 / (n * n) - 1.0 / (m * m));
    k.ausgabezeile("{}\t{} nm", m, fixedText(wavelength, 6));
    k.ausgabetab(spectralRange(wavelength));
  }
  k.ausgabezeile("unendl.\t{} nm", zahlzutext(kLymanLimit * n * n, 1, 6));
  k.ausgabetab(spectralRange(kLymanLimit * n * n));
}

void mixingCross(TRechenkontext& k) {
  // A concentration in per cent lies from 0 to 100.
  const double a = k.eingabezahl(1, 0, 100), b = k.eingabezahl(2, 0, 100), mixture = k.eingabezahl(3, 0, 100);
  const double toB = mixture - b;
  const double toA = mixture - a;
  if (toA * toB >= 0) return k.ausgabezeile("Keine Mischung möglich!");
  const int64_t partsOfA = roundToInt64(1000 * std::abs(toB));
  const int64_t partsOfB = roundToInt64(1000 * std::abs(toA));
  std::string ratio = fmt::format(" A : B = {} : {}", zahlzutext4(std::abs(toB)), zahlzutext4(std::abs(toA)));
  if (const int64_t common = std::gcd(partsOfA, partsOfB); partsOfA > 0 && partsOfB > 0 && common != 1) {
    ratio += fmt::format(" = {} : {}", partsOfA / common, partsOfB / common);
  }
  k.ausgabezeile("Lösungen A und B müssen");
  k.ausgabezeile("im Verhältnis");
  k.ausgabezeile(ratio);
  k.ausgabezeile("gemischt werden");
}

/// 10/3 up to warp 9; from there on parabolas in lg(10 - warp) let it grow without bound.
double warpExponent(double warp) {
  const double lg = std::log10(10 - warp);
  if (warp < 9) return 10.0 / 3;
  if (warp < 9.2) return (-0.11070843890016997 * lg - 0.06109573677020381) * lg + 3.33321893526299;
  if (warp < 9.9) return (0.28728320316656963 * lg + 0.13585043593501714) * lg + 3.348567232768447;
  return (0.1 * lg - 0.1) * lg + 3.3;
}

void warpSpeed(TRechenkontext& k) {
  constexpr double kDaysPerYear = 365.25;
  const double warp = k.eingabe1zahl();
  if (warp < 1 || warp >= 10) return k.ausgabezeile("Faktor von 1 bis 10");
  const double speed = std::pow(warp, warpExponent(warp));
  const double days = kDaysPerYear / speed;
  k.ausgabezeile("Warpgeschwindigkeit in c");
  k.ausgabeeingerueckt(zahlzutext4(speed));
  k.ausgabezeile("Geschwindigkeit Lichtjahre je Tag");
  k.ausgabeeingerueckt(zahlzutext(speed / kDaysPerYear, 1, 6));
  k.ausgabezeile("Geschwindigkeit Lichtjahre je Stunde");
  k.ausgabeeingerueckt(zahlzutext(speed / kDaysPerYear / 24, 1, 6));
  k.ausgabezeile("für 1 Lichtjahr werden benötigt");
  k.ausgabeeingerueckt(zahlzutext(days, 1, 6) + " Tage");
  if (days <= 1) k.ausgabeeingerueckt(zahlzutext(24 * days, 1, 6) + " Stunden");
  if (24 * days <= 1) k.ausgabeeingerueckt(zahlzutext(24 * 60 * days, 1, 6) + " Minuten");
}

void elementalAnalysis(TRechenkontext& k) {
  const double sample = k.eingabe1zahl();
  if (sample <= 0) return k.ausgabezeile("Berechnung nur für eine Probe über 0 mg möglich");
  const double dioxide = k.eingabezahl(2, 0, std::numeric_limits<double>::max());
  const double water = k.eingabezahl(3, 0, std::numeric_limits<double>::max());
  const double carbonPercent = 27.29 * dioxide / sample;
  const double hydrogenPercent = 11.21 * water / sample;
  const double oxygenPercent = 100 - carbonPercent - hydrogenPercent;
  // What rounds to no oxygen atom at all is taken as an error of measurement; more carbon and hydrogen is not.
  if (!(oxygenPercent >= -8))
    throw TRechenkontext::Refused{
        fmt::format("{} und {}: Kohlenstoff und Wasserstoff daraus dürfen zusammen nicht mehr wiegen als die Probe.",
                    k.eingabename(2), k.eingabename(3))};
  const int64_t carbon = roundToInt64(carbonPercent / 12.01);
  const int64_t hydrogen = roundToInt64(hydrogenPercent / 1.008);
  const int64_t oxygen = roundToInt64(oxygenPercent / 16);

  k.ausgabezeile("Massen");
  k.ausgabezeile("Kohlenstoff\t{} mg", zahlzutext2(0.2728 * dioxide));
  k.ausgabezeile("Wasserstoff\t{} mg", zahlzutext2(0.1121 * water));
  k.ausgabeleerzeile();
  k.ausgabezeile("Gewichtsprozent");
  k.ausgabezeile("Kohlenstoff\t{} %", zahlzutext2(carbonPercent));
  k.ausgabezeile("Wasserstoff\t{} %", zahlzutext2(hydrogenPercent));
  k.ausgabezeile("Sauerstoff\t{} %", zahlzutext2(oxygenPercent));
  k.ausgabeleerzeile();
  k.ausgabezeile("Verhältnis C : H : O");
  k.ausgabezeile("\t{} : {} : {}", carbon, hydrogen, oxygen);
  // The shares add up to 100 %, so one of the three is positive.
  const int64_t common = std::gcd(std::gcd(carbon, hydrogen), oxygen);
  k.ausgabezeile("\t{} : {} : {}", carbon / common, hydrogen / common, oxygen / common);
}

/// Euler's method for dv/dt = g - drag·v²/10.
void fallWithDrag(TRechenkontext& k) {
  constexpr double kGravity = 9.81;
  constexpr int kStepsPerSecond = 100;
  constexpr int kLongestFall = 1000;
  if (k.eingabe1zahl() <= 0) k.eingabe1setzen(10);
  if (k.eingabe1zahl() > kLongestFall) k.eingabe1setzen(kLongestFall);
  if (k.eingabe2zahl() < 0 || k.eingabe2zahl() > 3) k.eingabeverwendet(2, 0.1);
  const int lastStep = platform::floorToInt(k.eingabe1zahl() * kStepsPerSecond + 1e-6);
  const double drag = k.eingabe2zahl() / 10;

  if (drag > 0) k.ausgabezeile("v(max) = {} m/s", zahlzutext2(finite(std::sqrt(kGravity / drag))));
  k.ausgabezeile("t in s\ts in m\tv in m/s");
  double speed = 0;
  double distance = 0;
  for (int step = 0; step <= lastStep; ++step) {
    k.checkpoint();
    k.ausgabezeile("{}\t{}\t{}", zahlzutext4(1.0 * step / kStepsPerSecond), zahlzutext4(distance), zahlzutext4(speed));
    speed += (kGravity - drag * speed * speed) / kStepsPerSecond;
    distance += speed / kStepsPerSecond;
  }
}

void hardyWeinberg(TRechenkontext& k) {
  const int64_t population = k.eingabeverwendet(1, k.eingabeganz64(1) > 0 ? k.eingabeganz64(1) : 100);
  const int64_t homozygous =
      k.eingabeverwendet(2, std::min(k.eingabeganz64(2) > 0 ? k.eingabeganz64(2) : 10, population));
  const double q = std::sqrt(static_cast<double>(homozygous) / static_cast<double>(population));
  const double heterozygous = 2 * q * (1 - q);
  const auto showShare = [&](std::string_view group, double share) {
    k.ausgabezeile(group);
    k.ausgabetab(base::zahlzutext2(100 * share) + " %");
    k.ausgabetab(zahlzutextp0(share * static_cast<double>(population)));
  };
  k.ausgabezeile("Gesamtpopulation");
  k.ausgabetabganz(population);
  k.ausgabezeile("Allelträger");
  k.ausgabetabganz(homozygous);
  showShare("Merkmalsträger", heterozygous);
  showShare("Nicht-Merkmalsträger", 1 - heterozygous);
}

const Registration registration{
    {25, rabbits},
    {61, bohrModel},
    {81, mixingCross, {.input3 = "M Konzentr.%"}},
    {87, warpSpeed},
    {322, elementalAnalysis, {.input3 = "Wasser (mg)"}},
    {360, fallWithDrag},
    {578, hardyWeinberg},
};

}  // namespace
}  // namespace calculators
