#include "topics/analysis/integrals/integration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/equations.h"
#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "search/range_search.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

constexpr int kIntegrationSteps = 25000;
constexpr int kDifferenceSlot = 5;
/// From this magnitude on a result reads "Überlauf".
constexpr double kOverflow = 1e5;

/// A value that the sums may use: undefined points and values beyond 10^10 count as 0.
double filtered(terms::TermValue y) { return y.usable() && std::abs(y.value) <= terms::kTooLarge ? y.value : 0; }

std::string differenceTerm(std::string_view f, std::string_view g) {
  return g.empty() ? std::string(f) : fmt::format("{}-({})", f, g);
}

}  // namespace

std::pair<double, double> searchInterval(double from, double to) {
  if (from > to) std::swap(from, to);
  if (!(std::abs(from) <= kFarthestSearchBound)) from = -5;
  if (!(std::abs(to) <= kFarthestSearchBound)) to = 5;
  if (from == 0) from = -0.1;
  if (to == 0) to = 0.1;
  return {from, to};
}

Intersections intersectionPoints(std::string_view f, std::string_view g, double from, double to,
                                 const std::function<bool(double done)>& keepGoing) {
  if (!(from < to) || !std::isfinite(to - from)) {
    throw platform::Error("Das Intervall für die Schnittpunkte ist leer: Bitte zwei verschiedene Grenzen eingeben.");
  }
  const std::string difference = differenceTerm(f, g);
  std::string& slot = terms::termspeicher.terme[kDifferenceSlot];
  slot = difference;
  const search::RangeSearch found = search::searchRange(difference, from, to, {.keepGoing = keepGoing});
  slot.clear();
  if (found.vanishes) return {.remark = "f(x) = g(x) für alle x des Bereichs"};
  const search::FoundRoots roots = search::rootsOf(found);
  // Where the curves lie on each other, as INT(X) and 0 from 0 to 1, before what may be missing.
  std::vector<std::string> remarks = search::vanishingLines("f(x) = g(x)", roots, 6);
  std::string missing = search::mayBeMissing("Schnittpunkte", roots);
  if (!missing.empty()) remarks.push_back(missing);
  return {.x = found.roots(),
          .listed = search::listedRoots(roots, 6),
          .remark = platform::join(remarks, ". "),
          .missing = std::move(missing)};
}

std::optional<std::pair<double, double>> IntegrationSums::centroid() const {
  if (!keepsSign || orientedArea == 0) return std::nullopt;
  return std::pair{momentY / orientedArea, momentX / orientedArea};
}

IntegrationSums integrationSums(std::string_view f, std::string_view g, double a, double b) {
  const std::string gText = g.empty() ? "0" : std::string(g);
  IntegrationSums sums;
  sums.derivativeF = base::ableitungstext(f);
  sums.derivativeG = base::ableitungstext(gText);
  terms::termspeicher.terme[3] = sums.derivativeF;
  terms::termspeicher.terme[4] = sums.derivativeG;
  const terms::Term tf(f), tg(gText), tp(sums.derivativeF), tq(sums.derivativeG);
  const bool gIsZero = gText == "0";
  const long double h = (static_cast<long double>(b) - a) / kIntegrationSteps;
  long double area = 0, volume = 0, squares = 0, shells = 0, discs = 0, moment = 0, arcF = 0, arcG = 0, surface = 0,
              ox = 0, oy = 0;
  bool positive = false, negative = false;
  for (int k = 0; k < kIntegrationSteps; ++k) {
    const long double x = a + (k + 0.5L) * h;
    const long double yf = filtered(tf.evaluate(static_cast<double>(x)));
    const long double yg = filtered(tg.evaluate(static_cast<double>(x)));
    const long double d = yf - yg;
    positive = positive || d > 0;
    negative = negative || d < 0;
    area += std::abs(d * h);
    // Solids are measured without sign: where the curves cross, the parts on both sides add up.
    volume += std::abs((yf + yg) * d) * h;
    shells += 2 * std::abs(x * d) * h;
    moment += x * d * h;
    const terms::TermValue pValue = tp.evaluate(static_cast<double>(x));
    const terms::TermValue qValue = tq.evaluate(static_cast<double>(x));
    const long double p = filtered(pValue), q = filtered(qValue);
    const long double ds = std::sqrt(p * p + 1) * h;
    ox += ds * yf;
    oy += ds * x;
    if (pValue.status == terms::kValid) arcF += ds;
    if (qValue.status == terms::kValid) arcG += std::sqrt(q * q + 1) * h;
    if (gIsZero) surface += std::abs(yf) * ds;
    discs += x * x * std::abs(p - q) * h;
    squares += (yf + yg) * d * h;
  }
  sums.absoluteArea = static_cast<double>(area);
  sums.orientedArea = a == b ? 0 : base::termintegral(differenceTerm(f, g), a, b);
  sums.volumeX = static_cast<double>(volume);
  sums.volumeYShells = static_cast<double>(shells);
  sums.volumeYDiscs = static_cast<double>(discs);
  sums.arcLengthF = static_cast<double>(arcF);
  sums.arcLengthG = static_cast<double>(arcG);
  sums.lateralSurface = static_cast<double>(2 * surface);
  sums.momentX = static_cast<double>(squares / 2);
  sums.momentY = static_cast<double>(moment);
  sums.surfaceMomentX = static_cast<double>(ox);
  sums.surfaceMomentY = static_cast<double>(oy);
  sums.keepsSign = !(positive && negative);
  return sums;
}

std::string resultText(double value) {
  if (!(std::abs(value) < kOverflow)) return "Überlauf";
  std::string text = base::zahlzutext(value, 4, 3);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

IntegrationReport integralauswertung(std::string_view f, std::string_view g, double a, double b,
                                     const platform::Lines& labels) {
  constexpr int kFirstNumber = 101, kValueLine = 114;
  if (labels.size() < kValueLine - kFirstNumber + 1) {
    throw platform::Error("Die Liste der Ergebnisnamen „integration“ ist unvollständig.");
  }
  enum Unit { kNone, kLength, kArea, kVolume };
  static constexpr std::string_view kUnits[] = {"", " LE", " FE", " RE"};
  const IntegrationSums sums = integrationSums(f, g, a, b);
  IntegrationReport report;
  platform::Lines& lines = report.lines;
  const auto line = [&](int number, Unit unit, double value) {
    lines.push_back(fmt::format("{}\t{}{}", labels[number - kFirstNumber], resultText(value), kUnits[unit]));
  };
  // A multiple of π, then its value.
  const auto piLine = [&](int number, Unit unit, double value) {
    lines.push_back(fmt::format("{}\t{} · PI{}", labels[number - kFirstNumber], resultText(value), kUnits[unit]));
    line(kValueLine, unit, std::numbers::pi * value);
  };
  const bool gIsZero = g.empty() || g == "0";
  const bool hasDerivatives = !sums.derivativeF.empty() && !sums.derivativeG.empty();
  lines.push_back(fmt::format("Integration von {} bis {}", base::zahlzutext(a, 2, 4), base::zahlzutext(b, 2, 4)));
  line(101, kArea, sums.absoluteArea);
  line(102, kArea, sums.orientedArea);
  piLine(103, kVolume, sums.volumeX);
  piLine(104, kVolume, sums.volumeYShells);
  if (hasDerivatives) piLine(110, kVolume, sums.volumeYDiscs);
  if (!sums.derivativeF.empty()) line(106, kLength, sums.arcLengthF);
  if (!gIsZero && !sums.derivativeG.empty()) line(107, kLength, sums.arcLengthG);
  if (gIsZero && !sums.derivativeF.empty()) piLine(105, kArea, sums.lateralSurface);
  if (const auto centre = sums.centroid()) {
    lines.push_back(fmt::format("Schwerpunktskoordinaten\t{} ; {}", base::zahlzutext2(centre->first),
                                base::zahlzutext2(centre->second)));
  }
  line(108, kNone, sums.momentX);
  line(109, kNone, sums.momentY);
  if (!sums.derivativeF.empty()) {
    line(111, kNone, sums.surfaceMomentX);
    line(112, kNone, sums.surfaceMomentY);
  }
  report.absoluteArea = resultText(sums.absoluteArea) + " FE";
  report.orientedArea = resultText(sums.orientedArea) + " FE";
  return report;
}

}  // namespace topics::analysis
