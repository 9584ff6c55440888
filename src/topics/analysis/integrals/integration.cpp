#include "topics/analysis/integrals/integration.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "base/equations.h"
#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "search/enclosed_integral.h"
#include "search/meeting_height.h"
#include "search/proven_turn.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term_part.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

constexpr int kIntegrationSteps = 25000;
constexpr int kDifferenceSlot = 5;
/// From this magnitude on a result reads "Überlauf".
constexpr double kOverflow = 1e5;
/// A sum that the enclosures bound on neither side, and one of which no sample had a value, and what the first says.
constexpr std::string_view kUnproven = "nicht gesichert";
constexpr std::string_view kUncomputable = "nicht berechenbar";
constexpr std::string_view kUnprovenLine =
    "nicht gesichert: Einschließungen begrenzen den Wert nicht, und Stichproben allein ergeben keinen";

/// A value that the sums may use: undefined points and values beyond 10^10 count as 0.
double filtered(terms::TermValue y) { return y.usable() && std::abs(y.value) <= terms::kTooLarge ? y.value : 0; }

std::string differenceTerm(std::string_view f, std::string_view g) {
  return g.empty() ? std::string(f) : std::string(f) + "-" + terms::asPart(g);
}

/// "x= 1 *: 2 Schnittpunkte zwischen 0,9999999999999999 und 1,0000000000000002" for each place that stands for several
/// points, beginning as its entries.
std::vector<std::string> togetherRemarks(const search::FoundRoots& roots) {
  std::vector<std::string> remarks;
  const base::PlaceTexts texts(search::listedRoots(roots, 6));
  for (const double x : roots.roots) {
    const std::string within = search::togetherWithin("Schnittpunkte", roots, x);
    if (within.empty()) continue;
    remarks.push_back(fmt::format("x= {}{}: {}", texts(x), kTogetherMark, within));
  }
  return remarks;
}

}  // namespace

std::pair<double, double> searchInterval(double from, double to) {
  if (from > to) std::swap(from, to);
  const double typedFrom = from, typedTo = to;
  if (!(std::abs(from) <= kFarthestSearchBound)) from = -5;
  if (!(std::abs(to) <= kFarthestSearchBound)) to = 5;
  if (from == 0) from = -0.1;
  if (to == 0) to = 0.1;
  // Where that leaves no interval, as for 10 to 200, the part of the typed one within ±100.
  if (!(from < to) && typedFrom < typedTo) {
    from = std::max(typedFrom, -kFarthestSearchBound);
    to = std::min(typedTo, kFarthestSearchBound);
  }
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
  const search::FoundRoots roots = search::rootsOf(found);
  if (found.vanishes && search::valuesAllOver(roots, 6))
    return {.remark = "f(x) = g(x) für alle x des Bereichs" + search::exceptWithoutValue(roots, from, to, "x", 6)};
  // Where the curves lie on each other, as INT(X) and 0 from 0 to 1, before what may be missing; where they do so
  // wherever they have values, the pieces with values.
  std::vector<std::string> remarks = found.vanishes ? search::vanishingLines("f(x) = g(x)", roots, roots.range, 6)
                                                    : search::vanishingLines("f(x) = g(x)", roots, 6);
  std::string missing = search::mayBeMissing("Schnittpunkte", roots);
  if (!missing.empty()) remarks.push_back(missing);
  // Points that no double between them tells apart are listed each, with a mark that the remark explains.
  std::vector<std::string> together = togetherRemarks(roots);
  remarks.insert(remarks.end(), together.begin(), together.end());
  const std::vector<double> every = search::everyRoot(roots);
  return {.x = every,
          .listed = base::listedPlaces(every, 6, roots.brackets),
          .remark = platform::join(remarks, ". "),
          .missing = std::move(missing),
          .together = platform::join(together, ". ")};
}

std::string intersectionEntry(const Intersections& found, const std::string& text, double x) {
  const bool together = std::count(found.x.begin(), found.x.end(), x) > 1;
  return "x= " + text + (together ? std::string(kTogetherMark) : "");
}

IntegrationSums::Bounds IntegrationSums::boundsOf(double IntegrationSums::*sum) const {
  const auto at = std::find(unproven.begin(), unproven.end(), sum);
  if (at == unproven.end()) {
    const auto kept = std::ranges::find(provenBounds, sum, &std::pair<double IntegrationSums::*, Bounds>::first);
    return kept != provenBounds.end() ? kept->second : Bounds{.lower = this->*sum, .upper = this->*sum};
  }
  const auto k = static_cast<std::size_t>(at - unproven.begin());
  return k < unprovenBounds.size() ? unprovenBounds[k] : Bounds{};
}

std::optional<std::pair<double, double>> IntegrationSums::centroid() const {
  if (!keepsSign || orientedArea == 0) return std::nullopt;
  return std::pair{momentY / orientedArea, momentX / orientedArea};
}

namespace {

/// The functions that a sum reads, as bits.
enum Reads : unsigned { kF = 1, kG = 2, kSlopeF = 4, kSlopeG = 8 };

/// Of the pairs of functions that a sum reads, which had a sample that gave one and not the other.
struct Uneven {
  bool fg = false, fp = false, pq = false;

  void see(unsigned given) {
    const auto has = [&](unsigned bit) { return (given & bit) != 0; };
    fg = fg || has(kF) != has(kG);
    fp = fp || has(kF) != has(kSlopeF);
    pq = pq || has(kSlopeF) != has(kSlopeG);
  }
  bool of(unsigned reads) const {
    return (reads == (kF | kG) && fg) || (reads == (kF | kSlopeF) && fp) || (reads == (kSlopeF | kSlopeG) && pq);
  }
};

/// What the samples of the midpoint rule saw of the functions: where one pair of them had a sample that counted one and
/// not the other, the rule counts the one alone, as |f| for the area where g has no value, while the integral of a
/// term of both counts 0 there. Without the language's limit only a sample without any value counts so.
struct Samples {
  Uneven counted, valued;
  /// The functions of which some sample counted, as bits of `Reads`.
  unsigned seen = 0;

  /// Some sample counted of each function that a sum reads.
  bool sawAll(unsigned reads) const { return (seen & reads) == reads; }
  bool uneven(unsigned reads, bool withoutLimits) const { return withoutLimits ? valued.of(reads) : counted.of(reads); }
};

/// The functions of which a sample counts, or has a value at all, as bits of `Reads`.
unsigned given(const terms::TermValue (&values)[4], bool valuedOnly) {
  unsigned bits = 0;
  for (unsigned k = 0; k < 4; ++k) {
    const terms::TermValue& y = values[k];
    const bool gives = valuedOnly ? y.usable() || y.status == terms::kClamped : y.usable() && filtered(y) == y.value;
    if (gives) bits |= 1U << k;
  }
  return bits;
}

Samples sampledSums(const terms::Term& tf, const terms::Term& tg, const terms::Term& tp, const terms::Term& tq,
                    bool gIsZero, double a, double b, IntegrationSums& sums) {
  const long double h = (static_cast<long double>(b) - a) / kIntegrationSteps;
  long double area = 0, volume = 0, squares = 0, shells = 0, discs = 0, moment = 0, arcF = 0, arcG = 0, surface = 0,
              ox = 0, oy = 0;
  bool positive = false, negative = false;
  Samples samples;
  for (int k = 0; k < kIntegrationSteps; ++k) {
    const long double x = a + (k + 0.5L) * h;
    const terms::TermValue fValue = tf.evaluate(static_cast<double>(x)), gValue = tg.evaluate(static_cast<double>(x));
    const terms::TermValue pValue = tp.evaluate(static_cast<double>(x));
    const terms::TermValue qValue = tq.evaluate(static_cast<double>(x));
    const unsigned counts = given({fValue, gValue, pValue, qValue}, false);
    samples.counted.see(counts);
    samples.valued.see(given({fValue, gValue, pValue, qValue}, true));
    samples.seen |= counts;
    const bool cp = (counts & kSlopeF) != 0, cq = (counts & kSlopeG) != 0;
    const long double yf = filtered(fValue), yg = filtered(gValue);
    const long double d = yf - yg;
    positive = positive || d > 0;
    negative = negative || d < 0;
    area += std::abs(d * h);
    // Solids are measured without sign: where the curves cross, the parts on both sides add up.
    volume += std::abs((yf + yg) * d) * h;
    shells += 2 * std::abs(x * d) * h;
    moment += x * d * h;
    const long double p = filtered(pValue), q = filtered(qValue);
    const long double ds = std::sqrt(p * p + 1) * h;
    ox += ds * yf;
    oy += ds * x;
    // A slope of status step is one, as that of X*INT(X) between its jumps.
    if (cp) arcF += ds;
    if (cq) arcG += std::sqrt(q * q + 1) * h;
    if (gIsZero) surface += std::abs(yf) * ds;
    discs += x * x * std::abs(p - q) * h;
    squares += (yf + yg) * d * h;
  }
  sums.absoluteArea = static_cast<double>(area);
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
  return samples;
}

/// Whether, read without the language's limit, one of two functions has a value at a sample of the midpoint rule
/// and the other none, or that cannot be told: the slope of 10^6/(1+(10^6·(x-0,3))^2), whose factor 2·10^12 the
/// language refuses at every sample, has a value wherever the function has one.
bool unevenWithoutLimits(std::string_view one, std::string_view other, double a, double b) {
  using Mode = terms::TermEnclosure::Mode;
  const terms::Term first(one), second(other);
  const terms::TermEnclosure e1(first, Mode::Pure), e2(second, Mode::Pure);
  const long double h = (static_cast<long double>(b) - a) / kIntegrationSteps;
  for (int k = 0; k < kIntegrationSteps; ++k) {
    const double x = static_cast<double>(a + (k + 0.5L) * h);
    const terms::Defined d1 = e1.at(x).defined, d2 = e2.at(x).defined;
    if (d1 != d2 || d1 == terms::Defined::Partly) return true;
  }
  return false;
}

/// One integral of the report, as a term of f, g, f' and g' (each in brackets), and which of them it reads; of the
/// magnitude of that term where `absolute`.
struct Integrand {
  double IntegrationSums::*sum;
  unsigned reads;
  std::string (*text)(const std::string& f, const std::string& g, const std::string& p, const std::string& q);
  bool absolute = false;
};

const Integrand kIntegrands[] = {
    {&IntegrationSums::absoluteArea, kF | kG, [](auto& f, auto& g, auto&, auto&) { return f + "-" + g; }, true},
    {&IntegrationSums::orientedArea, kF | kG, [](auto& f, auto& g, auto&, auto&) { return f + "-" + g; }},
    {&IntegrationSums::volumeX, kF | kG,
     [](auto& f, auto& g, auto&, auto&) { return "(" + f + "+" + g + ")*(" + f + "-" + g + ")"; }, true},
    {&IntegrationSums::volumeYShells, kF | kG,
     [](auto& f, auto& g, auto&, auto&) { return "2*X*(" + f + "-" + g + ")"; }, true},
    {&IntegrationSums::volumeYDiscs, kSlopeF | kSlopeG,
     [](auto&, auto&, auto& p, auto& q) { return "X^2*(" + p + "-" + q + ")"; }, true},
    {&IntegrationSums::arcLengthF, kSlopeF, [](auto&, auto&, auto& p, auto&) { return "SQRT(1+" + p + "^2)"; }},
    {&IntegrationSums::arcLengthG, kSlopeG, [](auto&, auto&, auto&, auto& q) { return "SQRT(1+" + q + "^2)"; }},
    {&IntegrationSums::lateralSurface, kF | kSlopeF,
     [](auto& f, auto&, auto& p, auto&) { return "2*" + f + "*SQRT(1+" + p + "^2)"; }, true},
    {&IntegrationSums::momentX, kF | kG,
     [](auto& f, auto& g, auto&, auto&) { return "(" + f + "+" + g + ")*(" + f + "-" + g + ")/2"; }},
    {&IntegrationSums::momentY, kF | kG, [](auto& f, auto& g, auto&, auto&) { return "X*(" + f + "-" + g + ")"; }},
    {&IntegrationSums::surfaceMomentX, kF | kSlopeF,
     [](auto& f, auto&, auto& p, auto&) { return f + "*SQRT(1+" + p + "^2)"; }},
    {&IntegrationSums::surfaceMomentY, kSlopeF, [](auto&, auto&, auto& p, auto&) { return "X*SQRT(1+" + p + "^2)"; }},
};

/// Below this a sum reads 0 with the three decimals shown.
constexpr double kBelowTheDecimals = 0.0005;

/// The bounds of an integral that lies below the decimals shown, as closely as `search::closeIntegral` gets them:
/// ∫|x² - 10^-6| over [-0,001; 0,001] is 4/3·10^-9. They hold 0 where it may be 0, as that of an odd term over a range
/// about 0, which no bounds tell from 0.
std::optional<IntegrationSums::Bounds> tinyBounds(const std::string& term, double a, double b,
                                                  const search::IntegralOptions& options) {
  const std::optional<search::IntegralBounds> bounds = search::closeIntegral(term, a, b, options);
  if (!bounds) return std::nullopt;
  return IntegrationSums::Bounds{.lower = bounds->lower, .upper = bounds->upper, .sampled = false};
}

/// Each sum is checked by enclosures over whole pieces of [a, b], within a tenth of its last decimal shown: one that
/// lies beyond their bounds is replaced by their middle; one that they cannot bound so closely is named in
/// `sums.unproven`, with the bounds they did prove.
void enclosedSums(std::string_view f, std::string_view g, const Samples& samples, bool gIsZero, double a, double b,
                  const std::function<bool(double done)>& keepGoing, IntegrationSums& sums) {
  // A tenth of the last decimal shown, also of a value below the 10^5 of an overflow.
  constexpr double kTolerance = 1e-4, kShare = 1e-9;
  const std::string tf = terms::asPart(f), tg = terms::asPart(gIsZero ? "0" : g);
  const std::string tp = terms::asPart(sums.derivativeF), tq = terms::asPart(sums.derivativeG);
  for (std::size_t k = 0; k < std::size(kIntegrands); ++k) {
    const Integrand& integrand = kIntegrands[k];
    const bool leftOut = (integrand.reads & kSlopeF && sums.derivativeF.empty()) ||
                         (integrand.reads & kSlopeG && sums.derivativeG.empty()) ||
                         (integrand.sum == &IntegrationSums::lateralSurface && !gIsZero);
    if (leftOut || a == b) continue;
    // Where g is 0, f alone is read, however its samples compare with those of g.
    const unsigned reads = gIsZero ? integrand.reads & ~(kG | kSlopeG) : integrand.reads;
    const auto goOn = [&] { return !keepGoing || keepGoing(static_cast<double>(k) / std::size(kIntegrands)); };
    IntegrationSums::Bounds proved{.sampled = samples.sawAll(reads)};
    if (goOn()) {
      // The samples count f - g with the language's limit, the solids and arcs made of them without.
      const bool ofTheDifference =
          integrand.sum == &IntegrationSums::absoluteArea || integrand.sum == &IntegrationSums::orientedArea;
      const search::IntegralBounds bounds = search::enclosedIntegral(integrand.text(tf, tg, tp, tq), a, b,
                                                                     {.tolerance = kTolerance,
                                                                      .share = kShare,
                                                                      .withoutLimits = !ofTheDifference,
                                                                      .absolute = integrand.absolute,
                                                                      .keepGoing = goOn});
      // Where the samples of one function gave a value and those of another did not, the bounds hold only where
      // every piece has the values of all. The solids and arcs are read without the language's limit, which the
      // factor 2·10^12 in the slope of 10^6/(1+(10^6·(x-0,3))^2) passes at every sample.
      const auto unevenWithout = [&] {
        return reads == (kF | kG)             ? unevenWithoutLimits(tf, tg, a, b)
               : reads == (kF | kSlopeF)      ? unevenWithoutLimits(tf, tp, a, b)
               : reads == (kSlopeF | kSlopeG) ? unevenWithoutLimits(tp, tq, a, b)
                                              : false;
      };
      const bool alike =
          !samples.uneven(reads, !ofTheDifference) || bounds.throughout || (!ofTheDifference && !unevenWithout());
      // A sum of which no sample saw a value of a function it reads is not computable, however its pieces without
      // values count 0, unless the enclosures saw values throughout, or bounds that keep 0 out.
      const bool valued = proved.sampled || bounds.throughout || bounds.lower > 0 || bounds.upper < 0;
      if (alike && valued && bounds.proven) {
        // The sum of the samples is the nearer where the bounds hold it.
        double& sum = sums.*integrand.sum;
        if (!(sum >= bounds.lower && sum <= bounds.upper)) sum = bounds.middle();
        sums.provenBounds.emplace_back(integrand.sum, IntegrationSums::Bounds{bounds.lower, bounds.upper, false});
        if (std::max(std::abs(bounds.lower), std::abs(bounds.upper)) < kBelowTheDecimals) {
          const search::IntegralOptions finer{
              .withoutLimits = !ofTheDifference, .absolute = integrand.absolute, .keepGoing = goOn};
          if (const auto tiny = tinyBounds(integrand.text(tf, tg, tp, tq), a, b, finer))
            sums.tinyBounds.emplace_back(integrand.sum, *tiny);
        }
        continue;
      }
      // NaN bounds prove nothing.
      if (alike && valued && bounds.lower <= bounds.upper) proved.lower = bounds.lower, proved.upper = bounds.upper;
    }
    sums.unproven.push_back(integrand.sum);
    sums.unprovenBounds.push_back(proved);
  }
}

}  // namespace

IntegrationSums integrationSums(std::string_view f, std::string_view g, double a, double b,
                                const std::function<bool(double done)>& keepGoing) {
  const std::string gText = g.empty() ? "0" : std::string(g);
  IntegrationSums sums;
  sums.derivativeF = base::ableitungstext(f);
  sums.derivativeG = base::ableitungstext(gText);
  terms::termspeicher.terme[3] = sums.derivativeF;
  terms::termspeicher.terme[4] = sums.derivativeG;
  const terms::Term tf(f), tg(gText), tp(sums.derivativeF), tq(sums.derivativeG);
  const bool gIsZero = gText == "0";
  const Samples samples = sampledSums(tf, tg, tp, tq, gIsZero, a, b, sums);
  sums.orientedArea = a == b ? 0 : base::termintegral(differenceTerm(f, g), a, b);
  enclosedSums(f, g, samples, gIsZero, a, b, keepGoing, sums);
  return sums;
}

std::string resultText(double value) {
  if (!(std::abs(value) < kOverflow)) return "Überlauf";
  std::string text = base::zahlzutext(value, 4, 3);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

namespace {

/// The bounds of a sum rounded outwards to the three decimals shown.
double lowerText(double x) { return std::floor(x * 1000) / 1000; }
double upperText(double x) { return std::ceil(x * 1000) / 1000; }

/// What the enclosures proved of a sum that they did not bound closely enough, `factor` times: its bounds, or one of
/// them, or that it lies beyond the overflow; never a value of the samples alone.
std::string boundsText(const IntegrationSums::Bounds& bounds, double factor) {
  const double lower = bounds.lower * factor, upper = bounds.upper * factor;
  const bool below = upper<kOverflow, above = lower> - kOverflow;
  if (lower >= kOverflow || upper <= -kOverflow) return "Überlauf";
  if (below && above)
    return fmt::format("zwischen {} und {}", resultText(lowerText(lower)), resultText(upperText(upper)));
  if (above && std::isfinite(lower)) return "mindestens " + resultText(lowerText(lower));
  if (below && std::isfinite(upper)) return "höchstens " + resultText(upperText(upper));
  return std::string(bounds.sampled ? kUnproven : kUncomputable);
}

/// The bounds of a quotient, where those of the divisor keep 0 out.
std::optional<std::pair<double, double>> quotient(IntegrationSums::Bounds n, IntegrationSums::Bounds d) {
  if (!(d.lower > 0 || d.upper < 0) || !std::isfinite(n.lower) || !std::isfinite(n.upper)) return std::nullopt;
  const double q[] = {n.lower / d.lower, n.lower / d.upper, n.upper / d.lower, n.upper / d.upper};
  const auto [lower, upper] = std::minmax_element(std::begin(q), std::end(q));
  return std::pair{std::nextafter(*lower, -HUGE_VAL), std::nextafter(*upper, HUGE_VAL)};
}

/// The bounds of a sum below the decimals shown, where they were enclosed again, else what `boundsOf` gives.
IntegrationSums::Bounds closestBounds(const IntegrationSums& sums, double IntegrationSums::*sum) {
  const auto tiny =
      std::ranges::find(sums.tinyBounds, sum, &std::pair<double IntegrationSums::*, IntegrationSums::Bounds>::first);
  return tiny != sums.tinyBounds.end() ? tiny->second : sums.boundsOf(sum);
}

/// A coordinate of the centroid with its two decimals, where both ends of its bounds round alike; where they keep 0
/// out but read 0, as the power of ten they prove: the centroid of e^-40·sin x over [0, 3] lies 1,6757E-18 above the
/// axis, not on it.
std::optional<std::string> coordinateText(const std::optional<std::pair<double, double>>& bounds) {
  if (!bounds) return std::nullopt;
  const std::string low = base::zahlzutext2(bounds->first);
  if (low != base::zahlzutext2(bounds->second)) return std::nullopt;
  const terms::Enclosure e{.lower = bounds->first, .upper = bounds->second, .defined = terms::Defined::Everywhere};
  if (low == "0" && e.excludesZero()) return search::provenNumber(e, 2, 4);
  return low;
}

/// The centroid with its two decimals, where the bounds of the area and of both moments round both ends of each
/// coordinate alike, also where one of them was not bounded within a tenth of its own last decimal.
std::optional<std::string> boundedCentroid(const IntegrationSums& sums) {
  const IntegrationSums::Bounds area = closestBounds(sums, &IntegrationSums::orientedArea);
  const std::optional<std::string> across =
                                       coordinateText(quotient(closestBounds(sums, &IntegrationSums::momentY), area)),
                                   up = coordinateText(quotient(closestBounds(sums, &IntegrationSums::momentX), area));
  if (!across || !up) return std::nullopt;
  return *across + " ; " + *up;
}

/// The centroid where f - g keeps its sign and the area is not 0, with the digits that the bounds of the area and of
/// both moments prove; "nicht gesichert" where they prove none. The sampled area of 1E-19 between SIN(X) and
/// SIN(X)+10^-20 is 0, which its close bounds keep out.
std::optional<std::string> centroidText(const IntegrationSums& sums) {
  const IntegrationSums::Bounds area = closestBounds(sums, &IntegrationSums::orientedArea);
  if (!sums.keepsSign || !(sums.orientedArea != 0 || area.lower > 0 || area.upper < 0)) return std::nullopt;
  return boundedCentroid(sums).value_or(std::string(kUnproven));
}

/// A proven sum, `factor` times, that keeps 0 out but reads 0 with the three decimals shown, as the power of ten its
/// bounds prove: 1,3333E-9 for the area between X^2 and 0.000001 from -0,001 to 0,001, which read 0.
std::optional<std::string> tinyText(const IntegrationSums& sums, double IntegrationSums::*sum, double factor) {
  const auto tiny =
      std::ranges::find(sums.tinyBounds, sum, &std::pair<double IntegrationSums::*, IntegrationSums::Bounds>::first);
  if (tiny == sums.tinyBounds.end()) return std::nullopt;
  const double x = tiny->second.lower * factor, y = tiny->second.upper * factor;
  const terms::Enclosure e{.lower = std::nextafter(std::min(x, y), -HUGE_VAL),
                           .upper = std::nextafter(std::max(x, y), HUGE_VAL),
                           .defined = terms::Defined::Everywhere};
  if (!e.excludesZero() || std::max(std::abs(e.lower), std::abs(e.upper)) >= 0.0005) return std::nullopt;
  // Bounds too far apart to share a digit still say that the sum is not 0, and how large it is.
  if (std::optional<std::string> proven = search::provenNumber(e, 3, 4)) return proven;
  const auto bounds = search::tinyBounds({e.lower, e.upper});
  return bounds ? "zwischen " + bounds->first + " und " + bounds->second : boundsText(tiny->second, factor);
}

}  // namespace

IntegrationReport integralauswertung(std::string_view f, std::string_view g, double a, double b,
                                     const platform::Lines& labels, const std::function<bool(double done)>& keepGoing) {
  constexpr int kFirstNumber = 101, kValueLine = 114;
  if (labels.size() < kValueLine - kFirstNumber + 1) {
    throw platform::Error("Die Liste der Ergebnisnamen „integration“ ist unvollständig.");
  }
  enum Unit { kNone, kLength, kArea, kVolume };
  static constexpr std::string_view kUnits[] = {"", " LE", " FE", " RE"};
  const IntegrationSums sums = integrationSums(f, g, a, b, keepGoing);
  IntegrationReport report;
  platform::Lines& lines = report.lines;
  using Sum = double IntegrationSums::*;
  // A value that no enclosure proved gives way to what they proved of it.
  const auto text = [&](Sum sum, double factor = 1) {
    if (!sums.proven(sum)) return boundsText(sums.boundsOf(sum), factor);
    return tinyText(sums, sum, factor).value_or(resultText(factor * sums.*sum));
  };
  // A word in place of a value has no unit.
  const auto valued = [&](Sum sum) {
    const std::string shown = text(sum);
    return shown != kUnproven && shown != kUncomputable;
  };
  const auto line = [&](int number, Unit unit, Sum sum) {
    lines.push_back(fmt::format("{}\t{}{}", labels[number - kFirstNumber], text(sum), valued(sum) ? kUnits[unit] : ""));
  };
  // A multiple of π, then its value.
  const auto piLine = [&](int number, Unit unit, Sum sum) {
    if (!valued(sum)) {
      lines.push_back(fmt::format("{}\t{}", labels[number - kFirstNumber], text(sum)));
      lines.push_back(fmt::format("{}\t{}", labels[kValueLine - kFirstNumber], text(sum)));
      return;
    }
    lines.push_back(fmt::format("{}\t{} · PI{}", labels[number - kFirstNumber], text(sum), kUnits[unit]));
    lines.push_back(
        fmt::format("{}\t{}{}", labels[kValueLine - kFirstNumber], text(sum, std::numbers::pi), kUnits[unit]));
  };
  const bool gIsZero = g.empty() || g == "0";
  const bool hasDerivatives = !sums.derivativeF.empty() && !sums.derivativeG.empty();
  lines.push_back(fmt::format("Integration von {} bis {}", base::zahlzutext(a, 2, 4), base::zahlzutext(b, 2, 4)));
  line(101, kArea, &IntegrationSums::absoluteArea);
  line(102, kArea, &IntegrationSums::orientedArea);
  piLine(103, kVolume, &IntegrationSums::volumeX);
  piLine(104, kVolume, &IntegrationSums::volumeYShells);
  if (hasDerivatives) piLine(110, kVolume, &IntegrationSums::volumeYDiscs);
  if (!sums.derivativeF.empty()) line(106, kLength, &IntegrationSums::arcLengthF);
  if (!gIsZero && !sums.derivativeG.empty()) line(107, kLength, &IntegrationSums::arcLengthG);
  if (gIsZero && !sums.derivativeF.empty()) piLine(105, kArea, &IntegrationSums::lateralSurface);
  if (const std::optional<std::string> centre = centroidText(sums))
    lines.push_back("Schwerpunktskoordinaten\t" + *centre);
  line(108, kNone, &IntegrationSums::momentX);
  line(109, kNone, &IntegrationSums::momentY);
  if (!sums.derivativeF.empty()) {
    line(111, kNone, &IntegrationSums::surfaceMomentX);
    line(112, kNone, &IntegrationSums::surfaceMomentY);
  }
  if (std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return platform::contains(l, kUnproven); }))
    lines.push_back(std::string(kUnprovenLine));
  report.absoluteArea = text(&IntegrationSums::absoluteArea) + (valued(&IntegrationSums::absoluteArea) ? " FE" : "");
  report.orientedArea = text(&IntegrationSums::orientedArea) + (valued(&IntegrationSums::orientedArea) ? " FE" : "");
  return report;
}

}  // namespace topics::analysis
