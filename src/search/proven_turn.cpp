#include "search/proven_turn.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "base/number_text.h"
#include "search/across_a_step.h"
#include "search/range_search.h"
#include "terms/term.h"

namespace search {
namespace {

/// Halvings, and their bits, of a bracket whose doubles do not prove the turn, and the bits of what is enclosed over
/// the last piece.
constexpr long kTurnPrecision = 256;
constexpr long kTurnValuePrecision = 512;
/// Bits of the enclosure over the whole bracket.
constexpr long kBracketPrecision = 256;
/// Bits, and halvings, that part turns which no double tells apart, and the most decimals with which their places are
/// told apart: beside 10^-3 the doubles lie 2·10^-19 apart.
constexpr long kApartPrecision = 512;
constexpr int kApartDecimals = 24;
/// The doubles about a bracket whose texts a place between them may not take.
constexpr std::size_t kMostDoubles = 8;

/// The most bits of a halving where the value over the last piece still holds 0.
constexpr long kMostTurnPrecision = 8192;

std::string number(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

/// Whether a value keeps 0 out, or is 0 itself.
bool settledValue(const terms::Enclosure& e) {
  return e.defined == terms::Defined::Everywhere && (e.excludesZero() || (e.lower == 0 && e.upper == 0));
}

/// The place after the bracket that opens at `open`, or npos.
std::size_t closingAfter(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
    if (depth == 0) return at + 1;
  }
  return std::string::npos;
}

/// Whether the part of the text from `from` to `to` is a product that no operator beside it binds more closely: a
/// sum, a product or an argument goes on before it and after it, as in 2*SGN(X)*(X)+1, but not in 2^SGN(X)*(X),
/// 1/SGN(X)*(X) or SGN(X)*(X)^2.
bool standsAsAProduct(const std::string& text, std::size_t from, std::size_t to) {
  const auto operand = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ')' || c == '.'; };
  if (from > 0) {
    const char before = text[from - 1];
    const bool binaryMinus = before == '-' && from > 1 && operand(text[from - 2]);
    if (before != '(' && before != '+' && before != '*' && before != ',' && !binaryMinus) return false;
  }
  if (to < text.size()) {
    const char after = text[to];
    if (after != ')' && after != '+' && after != '-' && after != '*' && after != '/' && after != ',') return false;
  }
  return true;
}

/// The text with ABS(g) for each SGN(g)*(g), which is |g| wherever g has a value: the corners of
/// SGN(SGN(X-1/3)*(X-1/3)-EXP(0-100))*(SGN(X-1/3)*(X-1/3)-EXP(0-100)) are those of ABS(ABS(X-1/3)-EXP(0-100)), where
/// its steps, read with their different arguments about 1/3, prove no continuity.
std::string signsTimesArgumentsAsAbsolute(std::string text) {
  constexpr std::string_view kSign = "SGN(";
  for (std::size_t at = text.find(kSign); at != std::string::npos;) {
    const std::size_t open = at + kSign.size() - 1, end = closingAfter(text, open);
    if (end == std::string::npos) return text;
    const std::string argument = text.substr(open + 1, end - open - 2), factor = "*(" + argument + ")";
    if (!standsAsAProduct(text, at, end + factor.size()) || text.compare(end, factor.size(), factor) != 0) {
      at = text.find(kSign, at + 1);
      continue;
    }
    text.replace(at, end + factor.size() - at, "ABS(" + argument + ")");
    at = text.find(kSign, at);  // the argument, which now stands here, may hold another
  }
  return text;
}

}  // namespace

std::optional<int> provenDecimals(const terms::Enclosure& e, int decimals) {
  if (e.defined != terms::Defined::Everywhere || !e.bounded()) return std::nullopt;
  for (int k = decimals; k >= 0; --k) {
    if (number(e.lower, k) == number(e.upper, k)) return k;
  }
  return std::nullopt;
}

std::optional<std::string> provenDigits(const terms::Enclosure& e, int decimals) {
  const std::optional<int> k = provenDecimals(e, decimals);
  return k ? std::optional(number(e.lower, *k)) : std::nullopt;
}

namespace {

/// A magnitude m·2^exponent, also beyond the doubles.
struct Magnitude {
  double mantissa = 0;
  std::int64_t exponent = 0;
};

/// The magnitude as mantissa·10^power with `decimals` decimals at most, as `base::measureText` writes a power of ten;
/// `sign` is that of the value.
std::string powerText(const terms::DecimalPower& d, double sign, int decimals) {
  double mantissa = d.mantissa;
  std::int64_t power = d.power;
  // A mantissa that rounds up to 10 moves on to the next power.
  if (number(mantissa, decimals).starts_with("10")) {
    mantissa /= 10;
    ++power;
  }
  return number(std::copysign(mantissa, sign), decimals) + "E" + std::to_string(power);
}

/// The least and the largest magnitude that e proves of a value that keeps 0 out, where a bound lies below the
/// doubles: there it reads as the least double, whatever the value. From the scaled bounds where e holds them, else
/// from the least magnitude's power of two; none where neither tells it.
std::optional<std::pair<Magnitude, Magnitude>> magnitudesBelowTheDoubles(const terms::Enclosure& e) {
  const bool positive = e.lower > 0;
  const double low = positive ? e.scaledLower : -e.scaledUpper, high = positive ? e.scaledUpper : -e.scaledLower;
  if (e.scale != 0 && low > 0 && std::isfinite(high))
    return std::pair{Magnitude{low, e.scale}, Magnitude{high, e.scale}};
  const double largest = std::max(std::abs(e.lower), std::abs(e.upper));
  if (!std::isfinite(e.leastMagnitudeLog2) || e.leastMagnitudeLog2 < static_cast<double>(INT64_MIN / 2))
    return std::nullopt;
  const Magnitude least{1, static_cast<std::int64_t>(std::floor(e.leastMagnitudeLog2))};
  if (largest >= DBL_MIN) return std::pair{least, Magnitude{largest, 0}};
  if (!std::isfinite(e.mostMagnitudeLog2)) return std::nullopt;
  return std::pair{least, Magnitude{1, static_cast<std::int64_t>(std::ceil(e.mostMagnitudeLog2))}};
}

/// A value that keeps 0 out below the doubles, as e^-2000, as the power of ten that its magnitudes prove, with the
/// decimals both share, up to `decimals`; none where they share not even the first digit.
std::optional<std::string> belowTheDoubles(const terms::Enclosure& e, int decimals) {
  const std::optional<std::pair<Magnitude, Magnitude>> m = magnitudesBelowTheDoubles(e);
  if (!m) return std::nullopt;
  terms::DecimalPower least = terms::decimalPower(m->first.mantissa, m->first.exponent);
  terms::DecimalPower most = terms::decimalPower(m->second.mantissa, m->second.exponent);
  // The mantissas are the nearest doubles to the true ones: a few steps outwards keep both bounds.
  least.mantissa = std::nextafter(std::nextafter(least.mantissa, 0.0), 0.0);
  most.mantissa = std::nextafter(std::nextafter(most.mantissa, HUGE_VAL), HUGE_VAL);
  const double sign = e.lower > 0 ? 1 : -1;
  for (int k = decimals; k >= 0; --k) {
    const std::string low = powerText(least, sign, k);
    if (low == powerText(most, sign, k)) return low;
  }
  return std::nullopt;
}

/// A value so large that its bounds, doubles, do not agree to the units, as the slope 9,66·10^17 of a fast sine, as
/// the power of ten that they prove, with `decimals` decimals at most.
std::optional<std::string> beyondTheUnits(const terms::Enclosure& e, int decimals) {
  constexpr double kCompactFrom = 1e15;
  if (std::min(std::abs(e.lower), std::abs(e.upper)) < kCompactFrom || !e.excludesZero()) return std::nullopt;
  for (int k = decimals; k >= 0; --k) {
    const std::string low = base::compactNumberText(e.lower, k);
    if (low == base::compactNumberText(e.upper, k)) return low;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> provenNumber(const terms::Enclosure& e, int decimals, int mantissaDecimals) {
  if (e.defined != terms::Defined::Everywhere || !e.bounded()) return std::nullopt;
  if (e.excludesZero() && std::max(std::abs(e.lower), std::abs(e.upper)) < 0.5 * std::pow(10.0, -decimals)) {
    if (std::min(std::abs(e.lower), std::abs(e.upper)) < DBL_MIN) return belowTheDoubles(e, mantissaDecimals);
    for (int k = mantissaDecimals; k >= 0; --k) {
      const std::string low = base::measureText(e.lower, k);
      if (low == base::measureText(e.upper, k)) return low;
    }
    return std::nullopt;
  }
  if (std::optional<std::string> digits = provenDigits(e, decimals)) return digits;
  return beyondTheUnits(e, mantissaDecimals);
}

std::optional<std::string> provenTurnValue(const terms::Enclosure& e, int decimals) {
  std::optional<std::string> text = provenNumber(e, decimals, decimals);
  if (text == "0" && provenDecimals(e, decimals) != decimals) return std::nullopt;
  return text;
}

terms::Enclosure degreesOf(const terms::Enclosure& slope) {
  constexpr double kDegrees = 180 / std::numbers::pi;
  terms::Enclosure angle{
      .lower = std::atan(slope.lower) * kDegrees, .upper = std::atan(slope.upper) * kDegrees, .defined = slope.defined};
  if (slope.scale < 0 && slope.excludesZero()) {
    constexpr double kInwards = 1 - 1e-14, kOutwards = 1 + 1e-14;
    const bool positive = slope.lower > 0;
    angle.scaledLower = slope.scaledLower * kDegrees * (positive ? kInwards : kOutwards);
    angle.scaledUpper = slope.scaledUpper * kDegrees * (positive ? kOutwards : kInwards);
    angle.scale = slope.scale;
  }
  return angle;
}

std::optional<std::string> provenText(const std::vector<std::pair<std::string, std::string>>& rounded) {
  for (int k = static_cast<int>(rounded.size()) - 1; k >= 0; --k) {
    const auto& [low, high] = rounded[static_cast<std::size_t>(k)];
    if (low == high) return base::scaledDecimalText(low, k);
  }
  return std::nullopt;
}

namespace {

/// Where a step of the derivative turns in the bracket, its Taylor series has no slope there: the turn as the branches
/// of the step prove it, where they prove one alone. SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X has its inflection point at
/// 1/3 with the value e^-100/3, the slope e^-100 and the tangent e^-100·X, where the doubles about 1/3 hold 0 for the
/// value and the series no slope.
void readAcrossItsStep(const terms::TermEnclosure& series, std::pair<double, double> bracket, int order, int decimals,
                       ProvenTurn& turn, terms::TermEnclosure::TurnPlace& halved) {
  terms::TermEnclosure::TurnsAcross across =
      series.turnsAcross(bracket.first, bracket.second, order, decimals, kApartPrecision);
  if (!across.turns || across.turns->size() != 1) return;
  terms::TermEnclosure::RootApart& root = across.turns->front();
  if (root.value.defined != terms::Defined::Everywhere || root.slope.defined != terms::Defined::Everywhere) return;
  turn.value = root.value;
  halved.rounded = std::move(root.rounded);
  halved.slope = root.slope;
  halved.intercept = std::move(root.intercept);
  halved.interceptBounds = root.interceptBounds;
}

}  // namespace

ProvenTurn provenTurn(const terms::TermEnclosure& series, std::pair<double, double> bracket, int decimals, int order) {
  const auto [lo, hi] = bracket;
  ProvenTurn turn{.value = series.over(lo, hi, kBracketPrecision)};
  // A value that holds 0 without being 0 is halved too: it may keep 0 out, below what the decimals show, as the
  // maximum 1,038·10^-46 of (X-4.67)*(X-4.670000000000001)^2 between the doubles.
  const bool settled = turn.value.excludesZero() || (turn.value.lower == 0 && turn.value.upper == 0);
  // At an inflection point the slope is written too, which the bracket may not settle where the value does: that of
  // (X-1/3)^3+EXP(0-100)*X, e^-100 at 1/3, holds 0 over the doubles about it.
  const bool slopeSettled = order < 2 || settledValue(series.derivativeOver(lo, hi, 1, kBracketPrecision));
  if (number(lo, decimals) == number(hi, decimals) && provenDecimals(turn.value, decimals) == decimals && settled &&
      slopeSettled)
    return turn;
  terms::TermEnclosure::TurnPlace halved =
      series.turnPlaceBetween(lo, hi, decimals, kTurnPrecision, kTurnValuePrecision, order);
  // The halving keeps the narrower of the two; each bounds the value.
  const terms::Enclosure& over = halved.turn.over;
  if (over.defined == terms::Defined::Everywhere && over.bounded() &&
      (!turn.value.bounded() || over.upper - over.lower < turn.value.upper - turn.value.lower)) {
    turn.value = over;
  }
  // Where the halving stops at a place that its signs cannot pass, the turn may lie there exactly, as halfway between
  // the doubles 1,55 and 1,5500000000000003, where (X-1.55)*(X-1.5500000000000003) has its minimum -u²/4: the
  // pieces about the roots of the derivative tell it.
  if (!turn.value.excludesZero() && !(turn.value.lower == 0 && turn.value.upper == 0)) {
    const std::optional<std::vector<terms::TermEnclosure::RootApart>> apart =
        series.rootsApartBetween(lo, hi, 1, order, decimals, kTurnValuePrecision);
    const terms::Enclosure* value = apart && apart->size() == 1 ? &apart->front().value : nullptr;
    if (value && value->defined == terms::Defined::Everywhere && value->bounded() &&
        value->upper - value->lower <= turn.value.upper - turn.value.lower) {
      const terms::TermEnclosure::RootApart& root = apart->front();
      turn.value = root.value;
      halved.rounded = root.rounded;
      halved.slope = root.slope;
      halved.intercept = root.intercept;
      halved.interceptBounds = root.interceptBounds;
    }
  }
  // Halved at more bits where the value still holds 0, as the minimum -e^-1500 of (X-1/3)^2-EXP(0-1500), whose
  // roots lie 2^-1082 from 1/3: only a piece narrower than that keeps 0 out.
  for (long bits = 2 * kTurnPrecision; bits <= kMostTurnPrecision && !settledValue(turn.value); bits *= 2) {
    terms::TermEnclosure::TurnPlace sharper = series.turnPlaceBetween(lo, hi, decimals, bits, 2 * bits, order);
    if (!settledValue(sharper.turn.over)) continue;
    turn.value = sharper.turn.over;
    halved = std::move(sharper);
  }
  if (halved.slope.defined != terms::Defined::Everywhere)
    readAcrossItsStep(series, bracket, order, decimals, turn, halved);
  if (number(lo, decimals) != number(hi, decimals)) turn.place = provenText(halved.rounded);
  turn.halved = std::move(halved);
  return turn;
}

namespace {

/// The place of a turn with `decimals` decimals, or fewer where its piece proves no more; on a double, its digits.
std::string placeWith(const terms::TermEnclosure::RootApart& root, int decimals) {
  if (root.atDouble) return base::distinctNumberText(*root.atDouble);
  for (int k = decimals; k >= 0; --k) {
    const auto& [low, high] = root.rounded[static_cast<std::size_t>(k)];
    if (low == high) return base::scaledDecimalText(low, k);
  }
  return {};
}

/// The doubles from the one before the bracket to the one after it.
std::vector<double> doublesAbout(std::pair<double, double> bracket) {
  std::vector<double> doubles;
  const double last = std::nextafter(bracket.second, HUGE_VAL);
  for (double x = std::nextafter(bracket.first, -HUGE_VAL); x <= last && doubles.size() < kMostDoubles;
       x = std::nextafter(x, HUGE_VAL))
    doubles.push_back(x);
  return doubles;
}

/// The decimals of a number's text.
int decimalsOf(const std::string& text) {
  const std::size_t mark = text.find_first_of(".,");
  return mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
}

/// Whether the text of a place with `decimals` decimals reads as one of the doubles: as its own digits, or, with all
/// but the last of those digits, as its rounding to as many decimals. The minimum 1,7100000000000005458 of the
/// product of four roots on the doubles from 1,71 on reads "1,710000000000001" with 15 decimals, the rounding of the
/// double 1,7100000000000006 beyond it too; a corner at 1/3 reads 0,3333 all the same.
bool readsAsADouble(const std::string& text, const std::vector<double>& doubles, int decimals) {
  return std::ranges::any_of(doubles, [&](double d) {
    const std::string own = base::distinctNumberText(d);
    return own == text || (decimals + 1 >= decimalsOf(own) && base::zahlzutext(d, 1, decimals) == text);
  });
}

/// The places of the roots, each with more decimals until none reads as another or as a double about them.
std::vector<std::string> placesApart(const std::vector<terms::TermEnclosure::RootApart>& roots,
                                     std::pair<double, double> bracket, int decimals) {
  const std::vector<double> doubles = doublesAbout(bracket);
  std::vector<int> shown(roots.size(), decimals);
  std::vector<std::string> texts(roots.size());
  for (int round = decimals; round <= kApartDecimals; ++round) {
    for (std::size_t k = 0; k < roots.size(); ++k) texts[k] = placeWith(roots[k], shown[k]);
    bool apart = true;
    for (std::size_t k = 0; k < roots.size(); ++k) {
      const bool shared = texts[k].empty() || std::ranges::count(texts, texts[k]) > 1 ||
                          (!roots[k].atDouble && readsAsADouble(texts[k], doubles, shown[k]));
      if (shared && !roots[k].atDouble && shown[k] < kApartDecimals) ++shown[k];
      apart = apart && !shared;
    }
    if (apart) return texts;
  }
  for (std::size_t k = 0; k < roots.size(); ++k) texts[k] = placeWith(roots[k], decimals);
  return texts;
}

}  // namespace

std::optional<std::vector<TurnApart>> turnsApart(const terms::TermEnclosure& series, std::pair<double, double> bracket,
                                                 int count, int order, int decimals) {
  std::optional<std::vector<terms::TermEnclosure::RootApart>> roots =
      series.rootsApartBetween(bracket.first, bracket.second, count, order, kApartDecimals, kApartPrecision);
  // Where no derivative keeps its sign over the bracket, as that of a sine whose argument moves 7 from one double to
  // the next, the halving over the reals tells the turns apart, each a simple one.
  if (!roots) roots = series.turnsBetween(bracket.first, bracket.second, order, kApartDecimals, kApartPrecision).turns;
  if (!roots || std::ssize(*roots) != count) return std::nullopt;
  const std::vector<std::string> places = placesApart(*roots, bracket, decimals);
  std::vector<TurnApart> turns;
  for (std::size_t k = 0; k < roots->size(); ++k) turns.push_back({places[k], std::move((*roots)[k])});
  return turns;
}

TurnsAcross extremaAcrossSteps(std::string_view f, const terms::TermEnclosure& series,
                               std::pair<double, double> bracket, int decimals) {
  const auto [lo, hi] = bracket;
  terms::TermEnclosure::TurnsAcross found = series.turnsAcross(lo, hi, 1, kApartDecimals, kApartPrecision);
  TurnsAcross result{.kinks = found.kinks};
  // Where f jumps, a change of sign of its slope is no extremum.
  if (!found.turns || !provenContinuousAcross(f, lo, hi)) return result;
  const std::vector<std::string> places = placesApart(*found.turns, bracket, decimals);
  std::vector<TurnApart> turns;
  for (std::size_t k = 0; k < found.turns->size(); ++k) {
    turns.push_back({places[k], std::move((*found.turns)[k])});
  }
  result.bracket = bracket;
  if (!turns.empty()) {
    // A piece's ends are rounded towards each other: the doubles beyond them hold it.
    double from = hi, to = lo;
    for (const TurnApart& t : turns) {
      from = std::min(from, t.root.atDouble.value_or(std::nextafter(t.root.from, -HUGE_VAL)));
      to = std::max(to, t.root.atDouble.value_or(std::nextafter(t.root.to, HUGE_VAL)));
    }
    result.bracket = {std::max(lo, from), std::min(hi, to)};
  }
  result.turns = std::move(turns);
  return result;
}

/// Whether f is proven continuous over [lo, hi]: without steps there, or across them. SGN(g)*(g) is read as ABS(g)
/// where no part of that form fails there, nor gives a value back after a failure, as a sign does: then no sign of f
/// has a failure to clear either, and the two have the same values.
bool provenContinuousAcross(std::string_view f, double lo, double hi) {
  if (withoutSteps(f, lo, hi) || acrossAStep(f, lo, hi) == AcrossAStep::Continuous) return true;
  const std::string absolute = signsTimesArgumentsAsAbsolute(std::string(f));
  if (absolute == f) return false;
  const terms::TermEnclosure read{terms::Term(absolute)};
  if (read.revives() || read.over(lo, hi).defined != terms::Defined::Everywhere) return false;
  return withoutSteps(absolute, lo, hi) || acrossAStep(absolute, lo, hi) == AcrossAStep::Continuous;
}

}  // namespace search
