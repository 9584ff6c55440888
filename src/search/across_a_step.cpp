#include "search/across_a_step.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/place_text.h"
#include "terms/derivative.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/rational_form.h"
#include "terms/term.h"

namespace search {
namespace {

using terms::Enclosure;
using terms::TermEnclosure;

/// The precisions at which the two sides are told apart, the higher ones for a jump as small as 2·e^-100.
constexpr std::array<long, 3> kPrecisions = {64, 256, 1024};

/// A sign as the language writes it, and what it reads below, at and above the place where its argument is 0. ABS
/// is the sign times its argument there.
struct SignStep {
  std::string_view name;
  std::array<std::string_view, 3> values;
  bool timesArgument = false;
};
constexpr std::array<SignStep, 3> kSigns{
    {{"SGN", {"(0-1)", "(0)", "(1)"}}, {"HEAVISIDE", {"(0)", "(1/2)", "(1)"}}, {"ABS", {"(0-1)", "(0)", "(1)"}, true}}};

bool partOfAName(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.'; }

/// The place after the bracket that opens at `open`, or npos.
std::size_t afterTheBracket(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
    if (depth == 0) return at + 1;
  }
  return std::string::npos;
}

/// A sign in the text: where its name begins, the place after its bracket, its argument and which sign it is.
struct Occurrence {
  std::size_t from = 0, to = 0;
  std::string argument;
  const SignStep* sign = nullptr;
  /// +1 where the argument is the turning argument u, -1 where it is -u, 0 where it does not turn with u.
  int withU = 0;
};

/// The signs of the text in the order in which they stand there.
std::vector<Occurrence> signsIn(const std::string& text) {
  std::vector<Occurrence> found;
  for (const SignStep& sign : kSigns) {
    const std::string opening = std::string(sign.name) + "(";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
      if (at > 0 && partOfAName(text[at - 1])) continue;
      const std::size_t open = at + sign.name.size(), end = afterTheBracket(text, open);
      if (end == std::string::npos) return {};
      found.push_back({at, end, text.substr(open + 1, end - open - 2), &sign});
    }
  }
  std::ranges::sort(found, {}, &Occurrence::from);
  return found;
}

/// The text with each sign that turns with u read as its value on one side of the zero of u (0 below, 1 at, 2 above).
std::string branch(const std::string& text, const std::vector<Occurrence>& signs, int side) {
  std::string result;
  std::size_t done = 0;
  for (const Occurrence& s : signs) {
    if (s.withU == 0 || s.from < done) continue;
    result += text.substr(done, s.from - done);
    result += s.sign->values[static_cast<std::size_t>(s.withU > 0 ? side : 2 - side)];
    if (s.sign->timesArgument) result += "*(" + s.argument + ")";
    done = s.to;
  }
  return result + text.substr(done);
}

/// Whether u is X or a single call NAME(…), which stands as a factor wherever its text does.
bool atom(const std::string& u) {
  if (u == "X") return true;
  const std::size_t open = u.find('(');
  if (open == 0 || open == std::string::npos) return false;
  for (std::size_t at = 0; at < open; ++at) {
    if (std::isalpha(static_cast<unsigned char>(u[at])) == 0) return false;
  }
  return afterTheBracket(u, open) == u.size();
}

/// The text with `value` in place of each occurrence of the part u that stands there as a part of its own, as X^3
/// in INT(X^3)-X^3: the text with that occurrence in brackets is formally the same. X stands for itself everywhere.
std::string withValueFor(const std::string& text, const std::string& u, const std::string& value) {
  if (u == "X") return terms::withInPlaceOfX(text, value);
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(u); at != std::string::npos; at = text.find(u, at + 1)) {
    const std::size_t after = at + u.size();
    if (at < done || (at > 0 && partOfAName(text[at - 1])) || (after < text.size() && partOfAName(text[after])))
      continue;
    const std::string bracketed = text.substr(0, at) + "(" + u + ")" + text.substr(after);
    if (!terms::vanishesFormally(terms::Term("(" + text + ")-(" + bracketed + ")"))) continue;
    result += text.substr(done, at - done) + "(" + value + ")";
    done = after;
  }
  return result + text.substr(done);
}

/// The text with 0 in place of each occurrence of the part u: of X or of a call wherever its text stands on its own,
/// of any other part where it stands in brackets, so that each is the part u itself.
std::string withZeroFor(const std::string& text, const std::string& u, const std::string& zero = "0") {
  if (u == "X") return terms::withInPlaceOfX(text, zero);
  const std::string part = atom(u) ? u : "(" + u + ")";
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    if (at < done || (atom(u) && at > 0 && partOfAName(text[at - 1]))) continue;
    result += text.substr(done, at - done) + "(" + zero + ")";
    done = at + part.size();
  }
  result += text.substr(done);
  // and where it stands without brackets, as X^2-2 in SGN(X^2-2)+X^2-2
  return atom(u) || result.find(u) == std::string::npos ? result : withValueFor(result, u, "0");
}

/// The term without the summands that it adds and takes away again and the factors that it multiplies with and
/// divides by, where over [lo, hi] those summands have values and those factors keep 0 out: there the two are one
/// function. A ball at a point about SIN(X)-(SIN(X)) holds its rounding, which hides the 0 of the rest there. The
/// term itself where nothing cancels, or the members may lack a value.
terms::Term restOver(const terms::Term& f, double lo, double hi) {
  const std::optional<terms::CancelledForm> form = terms::cancelledForm(f);
  if (!form) return f;
  const auto over = [&](const terms::Term& member) {
    return TermEnclosure(member, TermEnclosure::Mode::Pure).over(lo, hi);
  };
  if (!std::ranges::all_of(form->summands, [&](const terms::Term& h) { return over(h).regular(); })) return f;
  const auto keepsZeroOut = [&](const terms::Term& h) {
    const Enclosure e = over(h);
    return e.regular() && e.excludesZero();
  };
  return std::ranges::all_of(form->factors, keepsZeroOut) ? form->rest : f;
}

/// The text over the reals of [lo, hi], as its rest where members of it cancel there (`restOver`).
TermEnclosure readingOver(const std::string& text, double lo, double hi) {
  return TermEnclosure(restOver(terms::Term(text), lo, hi), TermEnclosure::Mode::Pure);
}

Enclosure over(const std::string& text, double lo, double hi, long precision = 64) {
  return readingOver(text, lo, hi).over(lo, hi, precision);
}

int signOf(const Enclosure& e) { return e.regular() && e.excludesZero() ? (e.lower > 0 ? 1 : -1) : 0; }

/// `bits` and as many more as the doubles lo and hi lie below 1, so that a ball there keeps their last bit beside the
/// whole numbers of the term: -5·10^-324 + 1 of X-INT(X)-1 at the double below 0.
long bitsBeside(double lo, double hi, long bits) {
  const double size = std::max(std::abs(lo), std::abs(hi));
  if (!(size > 0 && size < 1)) return bits;
  return bits + static_cast<long>(std::ceil(-std::log2(size)));
}

std::string difference(const std::string& a, const std::string& b) { return "(" + a + ")-(" + b + ")"; }

/// How an argument turns with u: as u itself, also where its text differs, as its negative, as 0-SIN(X) with SIN(X),
/// or not with it (0).
int turnsWith(const std::string& argument, const std::string& u) {
  if (argument == u || terms::vanishesFormally(terms::Term(difference(argument, u)))) return 1;
  return terms::vanishesFormally(terms::Term("(" + argument + ")+(" + u + ")")) ? -1 : 0;
}

/// The argument u of the signs that may turn in [lo, hi], where it is continuous there and every sign that may turn
/// there turns with it, each marked with how it does. An ABS whose argument turns elsewhere stays as it is: it is
/// continuous. Where no SGN or HEAVISIDE turns, u is the argument of an ABS that does.
std::optional<std::string> turningArgument(std::vector<Occurrence>& signs, double lo, double hi) {
  std::vector<Occurrence*> turning;
  for (Occurrence& s : signs) {
    const Enclosure u = over(s.argument, lo, hi);
    const bool jumps = !s.sign->timesArgument;
    if (u.regular() && u.excludesZero()) continue;
    if (!u.regular() && jumps) return std::nullopt;
    if (u.regular()) turning.push_back(&s);
  }
  const auto jumps = [](const Occurrence* s) { return !s->sign->timesArgument; };
  const auto first = std::ranges::find_if(turning, jumps);
  if (turning.empty()) return std::nullopt;
  const std::string u = (first != turning.end() ? *first : turning.front())->argument;
  for (Occurrence* s : turning) {
    s->withU = turnsWith(s->argument, u);
    if (s->withU == 0 && jumps(s)) return std::nullopt;
  }
  return u;
}

/// The branches of the signs of one argument u on [lo, hi], each with a value at every place there and continuous:
/// below, at and above its zero, as they are and with 0 for u and for each argument that turns with it.
struct SignBranches {
  std::string u;
  std::array<std::string, 3> texts;
  std::array<std::string, 3> atTheZero;
  /// Whether u passes 0 in [lo, hi], and whether only once, being monotone there.
  bool turns = false;
  bool once = false;
  /// The side of the zero at `lo`.
  int sideAtLo = 0;
  std::vector<std::string> zeros;

  std::string withZeros(std::string text) const {
    for (const std::string& z : zeros) text = withZeroFor(text, z);
    return text;
  }
};

std::optional<SignBranches> signBranches(const std::string& f, double lo, double hi) {
  std::vector<Occurrence> signs = signsIn(f);
  const std::optional<std::string> u = turningArgument(signs, lo, hi);
  if (!u) return std::nullopt;
  SignBranches b{.u = *u};
  // The arguments that turn with u, X last: in place of X, 0 stands for every X.
  for (const Occurrence& s : signs) {
    if (s.withU != 0 && std::ranges::find(b.zeros, s.argument) == b.zeros.end()) b.zeros.push_back(s.argument);
  }
  std::ranges::stable_partition(b.zeros, [](const std::string& z) { return z != "X"; });
  for (int side = 0; side < 3; ++side) {
    const std::size_t k = static_cast<std::size_t>(side);
    b.texts[k] = branch(f, signs, side);
    if (!over(b.texts[k], lo, hi).regular()) return std::nullopt;
    b.atTheZero[k] = b.withZeros(b.texts[k]);
  }
  const int below = signOf(over(*u, lo, lo)), above = signOf(over(*u, hi, hi));
  b.turns = below != 0 && above == -below;
  const TermEnclosure argument(terms::Term(*u), TermEnclosure::Mode::Pure);
  const Enclosure slope = argument.derivativeOver(lo, hi, 1);
  b.once = b.turns && slope.defined == terms::Defined::Everywhere && slope.bounded() && slope.excludesZero();
  b.sideAtLo = below > 0 ? 2 : 0;
  return b;
}

bool alike(const std::string& a, const std::string& b) {
  return terms::vanishesFormally(terms::Term(difference(a, b)));
}

/// At a zero of u each branch has the value it has with 0 for u: where those of both sides are that at the zero, f
/// is continuous there.
bool continuous(const SignBranches& b) {
  return alike(b.atTheZero[0], b.atTheZero[1]) && alike(b.atTheZero[2], b.atTheZero[1]);
}

/// What f is at the zero of u, where its branches on the two sides are apart there: 0, as SGN(SIN(X)) at π, where
/// the sign itself is 0, or a value of its own. Where f has no value there, it jumps all the same.
AcrossAStep jumpAtTheZero(const SignBranches& b, double lo, double hi) {
  const std::string& at = b.atTheZero[1];
  const Enclosure value = over(at, lo, hi);
  if (value.defined == terms::Defined::Nowhere) return AcrossAStep::Jump;
  if (value.defined != terms::Defined::Everywhere || !b.once) return AcrossAStep::Undecided;
  if ((value.lower == 0 && value.upper == 0) || terms::vanishesFormally(terms::Term(at)))
    return AcrossAStep::ThroughZero;
  for (const long precision : kPrecisions) {
    if (signOf(over(at, lo, hi, precision)) != 0) return AcrossAStep::Jump;
  }
  return AcrossAStep::Undecided;
}

/// What the branches of the signs of one argument tell.
std::optional<AcrossAStep> bySigns(const std::string& f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(f, lo, hi);
  if (!b) return std::nullopt;
  if (continuous(*b)) return AcrossAStep::Continuous;
  if (!b->turns) return std::nullopt;
  for (const long precision : kPrecisions) {
    const Enclosure apart = over(difference(b->atTheZero[0], b->atTheZero[2]), lo, hi, precision);
    if (apart.regular() && apart.excludesZero()) return jumpAtTheZero(*b, lo, hi);
  }
  return std::nullopt;
}

/// The sign of f over [lo, hi] as its rest tells where members of it cancel: wherever the factors that cancel keep 0
/// out and the summands have values, f is its rest. 0 where that does not tell.
int signByTheRest(const std::string& text, double lo, double hi, long precision) {
  const std::optional<terms::CancelledForm> form = terms::cancelledForm(terms::Term(text));
  if (!form) return 0;
  const auto regular = [&](const terms::Term& t) {
    return TermEnclosure(t, TermEnclosure::Mode::Pure).over(lo, hi, precision).regular();
  };
  const bool keepsItsMembers =
      std::ranges::all_of(form->summands, regular) && std::ranges::all_of(form->factors, [&](const terms::Term& t) {
        const Enclosure e = TermEnclosure(t, TermEnclosure::Mode::Pure).over(lo, hi, precision);
        return e.regular() && e.excludesZero();
      });
  return keepsItsMembers ? signOf(TermEnclosure(form->rest, TermEnclosure::Mode::Pure).over(lo, hi, precision)) : 0;
}

/// The sign of a text with 0 for u over the doubles lo and hi about the zero of u, 0 where none is proven. Parts that
/// cancel there, as X^2/7-X^2/7 or SIN(X)-SIN(X) beside e^-2626, leave the width of the two doubles in every ball;
/// after the highest precision their Taylor forms at 8192 bits leave that width to the power of their order, about
/// 2^-53 for each order beside 1, and then only their rounding. Before those the rest tells where it keeps 0 out.
int signAtTheZero(const std::string& text, double lo, double hi, long precision) {
  if (const int sign = signOf(over(text, lo, hi, precision)); sign != 0) return sign;
  // Parts that cancel keep their width over the two doubles at any precision, where the place itself lies far below
  // it: the branch of (0.35*(SGN(3*X-1)*(3*X-1)-3*EXP(0-4444)))+SIN(X)-(SIN(X)) at 1/3 is -1,05·e^-4444.
  if (const int sign = signByTheRest(text, lo, hi, precision); sign != 0 || precision != kPrecisions.back())
    return sign;
  constexpr std::array<int, 3> kCancellingOrders = {2, 24, 96};
  constexpr long kCancellingPrecision = 8192;
  const TermEnclosure g(terms::Term(text), TermEnclosure::Mode::Pure);
  for (const int order : kCancellingOrders) {
    if (const int sign = signOf(g.taylorOver(lo, hi, order, kCancellingPrecision)); sign != 0) return sign;
  }
  return 0;
}

/// The sign that the branch of `side` keeps over the reals from the double `end` up to the zero of u, which u passes
/// once: its ball over [lo, hi] keeps 0 out, or it is monotone there and keeps the same sign at `end` and, with 0 for
/// u, at the zero, as sin x + e^-1000 does on the left of π, whose ball over the doubles beside π holds -3·10^-16.
/// 0 where neither is proven.
int signUpToTheZero(const SignBranches& b, int side, double end, double lo, double hi) {
  const std::string& text = b.texts[static_cast<std::size_t>(side)];
  const TermEnclosure g(terms::Term(text), TermEnclosure::Mode::Pure);
  for (const long precision : kPrecisions) {
    if (const int whole = signOf(g.over(lo, hi, precision)); whole != 0) return whole;
    const Enclosure slope = g.derivativeOver(lo, hi, 1, precision);
    if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) continue;
    const int atEnd = signOf(g.at(end, precision));
    if (atEnd != 0 && signAtTheZero(b.atTheZero[static_cast<std::size_t>(side)], lo, hi, precision) == atEnd)
      return atEnd;
  }
  return 0;
}

/// Whether a sign of f, SGN or HEAVISIDE, has an argument that is proven to change its sign between lo and hi.
bool aSignTurnsBetween(const std::string& f, double lo, double hi) {
  return std::ranges::any_of(signsIn(f), [&](const Occurrence& s) {
    const int below = signOf(over(s.argument, lo, lo)), above = signOf(over(s.argument, hi, hi));
    return !s.sign->timesArgument && below != 0 && above == -below;
  });
}

/// An INT or FRAC in the text, where its name begins and the place after its bracket, with its argument.
struct WholeStep {
  std::size_t from = 0, to = 0;
  std::string argument;
  bool fraction = false;
};

std::vector<WholeStep> wholeStepsIn(const std::string& text) {
  std::vector<WholeStep> found;
  for (const std::string_view name : {"INT", "FRAC"}) {
    const std::string opening = std::string(name) + "(";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
      if (at > 0 && partOfAName(text[at - 1])) continue;
      const std::size_t open = at + name.size(), end = afterTheBracket(text, open);
      if (end == std::string::npos) return {};
      found.push_back({at, end, text.substr(open + 1, end - open - 2), name == "FRAC"});
    }
  }
  std::ranges::sort(found, {}, &WholeStep::from);
  return found;
}

/// A whole number as the language writes it: a negative one as a difference, as the signs' (0-1).
std::string wholeText(double k) {
  return k < 0 ? "(0-" + base::exactNumberText(-k) + ")" : "(" + base::exactNumberText(k) + ")";
}

/// The one whole number that u passes strictly between the doubles lo and hi, where it is continuous and monotone
/// there: 2 for X*X between the doubles about √2. None where u reaches a whole number at one of the doubles, as X at
/// 1, where the language's value there is that of the place, or passes several.
std::optional<double> wholeNumberPassedBetween(const std::string& u, double lo, double hi) {
  constexpr int kMostCandidates = 4;
  const TermEnclosure argument(terms::Term(u), TermEnclosure::Mode::Pure);
  const Enclosure atLo = argument.over(lo, lo, 256), atHi = argument.over(hi, hi, 256);
  const Enclosure slope = argument.derivativeOver(lo, hi, 1);
  if (!atLo.regular() || !atHi.regular() || !argument.over(lo, hi).regular()) return std::nullopt;
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  // The bounds as doubles may round a value just beside k onto k: each whole number within them is asked by the sign
  // of u - k at both doubles.
  const double first = std::ceil(std::min(atLo.lower, atHi.lower)), last = std::floor(std::max(atLo.upper, atHi.upper));
  if (!(last - first < kMostCandidates)) return std::nullopt;
  std::optional<double> passed;
  for (double k = first; k <= last; ++k) {
    const std::string beside = "(" + u + ")-" + wholeText(k);
    const int below = signOf(over(beside, lo, lo, 256)), above = signOf(over(beside, hi, hi, 256));
    if (below == 0 || above == 0 || passed) return std::nullopt;
    if (below != above) passed = k;
  }
  return passed;
}

/// The text with each INT(u) and FRAC(u) of the argument u written as `whole` and `fraction`.
std::string withStep(const std::string& text, const std::vector<WholeStep>& steps, const std::string& u,
                     const std::string& whole, const std::string& fraction) {
  std::string result;
  std::size_t done = 0;
  for (const WholeStep& step : steps) {
    if (step.argument != u || step.from < done) continue;
    result += text.substr(done, step.from - done) + (step.fraction ? fraction : whole);
    done = step.to;
  }
  return result + text.substr(done);
}

/// Whether the branch of f on one side of the place, between the place and the double `end` on that side, keeps away
/// from 0 there: its ball over [lo, hi] keeps 0 out, or it is monotone there, and its value at the place has the sign
/// of f at `end`, or is 0 (then its only zero is the place).
/// Whether a branch is 0 at a step's place, as `atThePlace` encloses it there: its ball is, or its text is formally 0,
/// where summands that cancel, as x²/7 - x²/7, leave a ball about 0 at any precision.
bool zeroAtThePlace(const std::string& atThePlace, const Enclosure& place) {
  if (place.defined != terms::Defined::Everywhere) return false;
  return (place.lower == 0 && place.upper == 0) || terms::vanishesFormally(terms::Term(atThePlace));
}

/// The sign of `text` at the double x between lo and hi, read at more bits where parts that cancel leave its ball
/// about 0 at fewer: x²/7 - x²/7 beside 0,01·e^-209 at 256 bits.
int signReadAt(const std::string& text, double x, double lo, double hi) {
  for (const long bits : {256L, 1024L, 4096L}) {
    if (const int sign = signOf(over(text, x, x, bitsBeside(lo, hi, bits))); sign != 0) return sign;
  }
  return 0;
}

std::optional<std::string> powerPartOf(const std::string& f);
bool zeroOnlyAtThePlace(const std::string& branch, double place, double lo, double hi);

bool branchClearOfZero(const std::string& branch, const std::string& atThePlace, double end, double lo, double hi) {
  if (signOf(over(branch, lo, hi, 256)) != 0) return true;
  const TermEnclosure series = readingOver(branch, lo, hi);
  const Enclosure slope = series.derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) {
    // A branch that is a power of its part, 0 at the place, turns there: |3·x - 1| of ABS(FRAC(3*X)-1) below 1/3.
    const std::optional<std::string> part = powerPartOf(branch), partThere = powerPartOf(atThePlace);
    if (part && partThere) return branchClearOfZero(*part, *partThere, end, lo, hi);
    // So is one whose other factors keep 0 out: (3·x - 1)² of (3·x - 1)²·e^x, which EXP(X) turns into.
    const std::optional<ProductRest> rest = restOfAProductOver(branch, lo, hi, 0);
    const std::optional<std::string> restThere = rest ? factorsAt(atThePlace, *rest, lo, hi) : std::nullopt;
    return restThere && branchClearOfZero(rest->rest, *restThere, end, lo, hi);
  }
  const int there = signOf(over(branch, end, end, 256));
  if (there == 0) return false;
  const Enclosure place = over(atThePlace, lo, hi, 256);
  return zeroAtThePlace(atThePlace, place) || signOf(place) == there;
}

/// The sign of u - k at the double x; beside 0 u moves from k by less than a ball at 256 bits tells, as 2^X by
/// 3,4·10^-324 at the least double.
int sideOfAWhole(const std::string& u, double k, double x) {
  for (const long precision : {256L, 1200L}) {
    if (const int sign = signOf(over("(" + u + ")-" + wholeText(k), x, x, precision)); sign != 0) return sign;
  }
  return 0;
}

/// The whole number k that u is exactly at one of the doubles lo and hi, where it is continuous and monotone over
/// both and keeps strictly between k and the next whole number on the other side at the other double: 1 for X*X at
/// the double 1, whose neighbour below holds x² between 0 and 1. The step then lies on that double.
std::optional<double> wholeNumberAtADouble(const std::string& u, double lo, double hi) {
  const TermEnclosure argument(terms::Term(u), TermEnclosure::Mode::Pure);
  const Enclosure slope = argument.derivativeOver(lo, hi, 1);
  if (!argument.over(lo, hi).regular()) return std::nullopt;
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  for (const double place : {lo, hi}) {
    const Enclosure at = argument.over(place, place, 256);
    if (!at.regular() || at.lower != at.upper || std::floor(at.lower) != at.lower) continue;
    const double k = at.lower, end = place == lo ? hi : lo;
    const int side = sideOfAWhole(u, k, end);
    if (side != 0 && sideOfAWhole(u, k + side, end) == -side) return k;
  }
  return std::nullopt;
}

/// The INT and FRAC of a text whose argument u passes the whole number k strictly between two doubles, or with
/// reaches it at one of them as `where` asks, where no other one turns there.
struct TurningWhole {
  std::vector<WholeStep> steps;
  std::string u;
  double k = 0;
};

/// Where a step is looked for: where u passes k strictly between the doubles, where it is k at one of them and
/// monotone over both, or only where it is k at one of them, whatever it does between.
enum class WholeAt : std::uint8_t { Between, OnADouble, AtAnEnd };

/// The whole number that u is exactly at lo or hi.
std::optional<double> wholeNumberAtAnEnd(const std::string& u, double lo, double hi) {
  for (const double place : {lo, hi}) {
    const Enclosure at = over(u, place, place, 256);
    if (at.regular() && at.lower == at.upper && std::floor(at.lower) == at.lower) return at.lower;
  }
  return std::nullopt;
}

std::optional<double> wholeNumberAt(WholeAt where, const std::string& u, double lo, double hi) {
  switch (where) {
    case WholeAt::Between: return wholeNumberPassedBetween(u, lo, hi);
    case WholeAt::OnADouble: return wholeNumberAtADouble(u, lo, hi);
    case WholeAt::AtAnEnd: return wholeNumberAtAnEnd(u, lo, hi);
  }
  return std::nullopt;
}

std::optional<TurningWhole> turningWholeStep(const std::string& text, double lo, double hi,
                                             WholeAt where = WholeAt::Between) {
  const std::vector<WholeStep> steps = wholeStepsIn(text);
  std::optional<std::string> turning;
  std::optional<double> k;
  for (const WholeStep& step : steps) {
    if (turning && step.argument == *turning) continue;
    const Enclosure u = over(step.argument, lo, hi);
    if (u.regular() && std::ceil(u.lower) > u.upper) continue;  // no whole number in reach
    if (turning) return std::nullopt;                           // two steps turn there
    k = wholeNumberAt(where, step.argument, lo, hi);
    if (!k) return std::nullopt;
    turning = step.argument;
  }
  if (!turning) return std::nullopt;
  return TurningWhole{steps, *turning, *k};
}

/// The whole part that FRAC takes off on one side of k, towards 0: below k it is k - 1, or k where k <= 0; above it
/// k, or k + 1 where k < 0.
double takenBelow(double k) { return k >= 1 ? k - 1 : k; }
double takenAbove(double k) { return k >= 0 ? k : k + 1; }

/// The readings of f beside and at the place where the argument u of its turning INT and FRAC is k.
struct WholeStepReading {
  const std::string& text;
  const TurningWhole& turning;

  /// f where u lies between `whole` and whole + 1: INT(u) is whole, FRAC(u) is u less the whole part `taken` that
  /// the language takes off there, towards 0.
  std::string branch(double whole, double taken) const {
    return withStep(text, turning.steps, turning.u, wholeText(whole), "((" + turning.u + ")-" + wholeText(taken) + ")");
  }
  /// That branch as u reaches k, with k for u wherever it stands as it does in the step.
  std::string limit(double whole, double taken) const {
    const std::string k = wholeText(turning.k);
    return withValueFor(
        withStep(text, turning.steps, turning.u, wholeText(whole), "(" + k + "-" + wholeText(taken) + ")"), turning.u,
        k);
  }
  /// f at the place: INT(u) is k, FRAC(u) is 0, and u is k.
  std::string at() const {
    const std::string k = wholeText(turning.k);
    return withValueFor(withStep(text, turning.steps, turning.u, k, "(0)"), turning.u, k);
  }
};

/// f at the place where the step turns, within [lo, hi]: a root where it is 0, none where it keeps 0 out.
AtASignTurn valueAtTheStep(const std::string& at, double lo, double hi) {
  const Enclosure value = over(at, lo, hi);
  if (value.defined != terms::Defined::Everywhere) return AtASignTurn::Undecided;
  if ((value.lower == 0 && value.upper == 0) || terms::vanishesFormally(terms::Term(at))) return AtASignTurn::Root;
  for (const long precision : kPrecisions) {
    if (signOf(over(at, lo, hi, precision)) != 0) return AtASignTurn::NoRoot;
  }
  return AtASignTurn::Undecided;
}

/// What f is at the place strictly between two doubles where the argument u of an INT or FRAC passes a whole number
/// k, where no other step turns there: f with k for INT(u) and 0 for FRAC(u), as FRAC(X*X), 0 at √2, where the
/// language gives almost 1 at the double below and 4.4·10^-16 above, and INT(X^3)-X^3, 0 at ∛4. Its branches, with
/// INT(u) as k - 1 or k and FRAC(u) as u less the whole part that the language takes on each side (towards 0), must
/// keep away from 0 between the place and the doubles.
AtASignTurn betweenTheDoubles(const WholeStepReading& f, double lo, double hi) {
  const std::string& u = f.turning.u;
  const double k = f.turning.k, below = takenBelow(k), above = takenAbove(k);
  const bool rising = signOf(over("(" + u + ")-" + wholeText(k), hi, hi, 256)) > 0;
  const double endBelow = rising ? lo : hi, endAbove = rising ? hi : lo;
  if (!branchClearOfZero(f.branch(k - 1, below), f.limit(k - 1, below), endBelow, lo, hi) ||
      !branchClearOfZero(f.branch(k, above), f.limit(k, above), endAbove, lo, hi))
    return AtASignTurn::Undecided;
  return valueAtTheStep(f.at(), lo, hi);
}

/// What f is where u reaches k at one of the doubles itself, as X*X at 1: there f is its value with k for INT(u),
/// and over the reals up to the other double the branch of that side, which must keep away from 0 there.
/// FRAC(X)-0.5 falls at 1 from 0,5 to -0,5 without a root.
AtASignTurn onADouble(const WholeStepReading& f, double lo, double hi) {
  const std::string& u = f.turning.u;
  const double k = f.turning.k;
  const bool atLo = sideOfAWhole(u, k, lo) == 0;
  const double place = atLo ? lo : hi, end = atLo ? hi : lo;
  const bool aboveK = sideOfAWhole(u, k, end) > 0;
  const double whole = aboveK ? k : k - 1, taken = aboveK ? takenAbove(k) : takenBelow(k);
  if (!branchClearOfZero(f.branch(whole, taken), f.limit(whole, taken), end, lo, hi)) return AtASignTurn::Undecided;
  return valueAtTheStep(f.at(), place, place);
}

/// What f is where the arguments of several INT and FRAC reach whole numbers at one and the same double, each
/// monotone over both doubles, as X^2 and X^3 at 1 in FRAC(X^2)+FRAC(X^3)-1: f there with each INT as its whole
/// number and each FRAC as 0, and over the reals up to the other double the branch where each argument lies on its
/// side, which must keep away from 0 there. None where they do not all turn at one double.
std::optional<AtASignTurn> severalOnADouble(const std::string& text, double lo, double hi) {
  std::vector<std::pair<std::string, double>> turning;
  std::optional<double> place;
  for (const WholeStep& step : wholeStepsIn(text)) {
    if (std::ranges::any_of(turning, [&](const auto& t) { return t.first == step.argument; })) continue;
    const Enclosure u = over(step.argument, lo, hi);
    if (u.regular() && std::ceil(u.lower) > u.upper) continue;  // no whole number in reach
    const std::optional<double> k = wholeNumberAtADouble(step.argument, lo, hi);
    if (!k) return std::nullopt;
    const double at = sideOfAWhole(step.argument, *k, lo) == 0 ? lo : hi;
    if (place && *place != at) return std::nullopt;
    place = at;
    turning.emplace_back(step.argument, *k);
  }
  if (turning.size() < 2) return std::nullopt;
  const double end = *place == lo ? hi : lo;
  std::string branch = text, limit = text, at = text;
  for (const auto& [u, k] : turning) {
    const bool above = sideOfAWhole(u, k, end) > 0;
    const double whole = above ? k : k - 1, taken = above ? takenAbove(k) : takenBelow(k);
    const TurningWhole inBranch{wholeStepsIn(branch), u, k}, inLimit{wholeStepsIn(limit), u, k},
        inAt{wholeStepsIn(at), u, k};
    branch = WholeStepReading{branch, inBranch}.branch(whole, taken);
    limit = WholeStepReading{limit, inLimit}.limit(whole, taken);
    at = WholeStepReading{at, inAt}.at();
  }
  if (!branchClearOfZero(branch, limit, end, lo, hi)) return AtASignTurn::Undecided;
  return valueAtTheStep(at, *place, *place);
}

/// What f is at the place where the argument u of an INT or FRAC passes a whole number within [lo, hi], between the
/// two doubles or at one of them, where no other step turns there. None where no such step is proven to turn there.
std::optional<AtASignTurn> atAWholeStep(const std::string& text, double lo, double hi) {
  if (const std::optional<TurningWhole> turning = turningWholeStep(text, lo, hi))
    return betweenTheDoubles({text, *turning}, lo, hi);
  // On a double the language's value there is that of the place; what the branches do not decide is left to the
  // other readings of the step.
  if (const std::optional<TurningWhole> turning = turningWholeStep(text, lo, hi, WholeAt::OnADouble)) {
    const AtASignTurn told = onADouble({text, *turning}, lo, hi);
    if (told != AtASignTurn::Undecided) return told;
  }
  if (const std::optional<AtASignTurn> told = severalOnADouble(text, lo, hi); told != AtASignTurn::Undecided)
    return told;
  return std::nullopt;
}

std::string typedUpper(std::string_view f) {
  std::string text;
  for (const char c : f) {
    if (c != ' ') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

/// The sign that a branch keeps over [lo, hi] but at the double `zero`, where the argument of its sign is 0: its ball
/// keeps 0 out there, or it is monotone there, with that sign at the other double and that sign or 0 at `zero`, as
/// the branch x² - 1 of X^2*SGN(X^2-1)-1 right of 1. 0 where neither is proven.
int keptBesideAZero(const std::string& branch, double zero, double lo, double hi) {
  if (const int sign = signOf(over(branch, lo, hi)); sign != 0) return sign;
  const Enclosure slope = readingOver(branch, lo, hi).derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return 0;
  const double other = zero == lo ? hi : lo;
  const int there = signOf(over(branch, other, other, 256));
  const Enclosure atZero = over(branch, zero, zero, 256);
  const bool zeroThere = atZero.defined == terms::Defined::Everywhere && atZero.lower == 0 && atZero.upper == 0;
  return zeroThere || signOf(atZero) == there ? there : 0;
}

/// Where the language's sign of f turns between two doubles but no real between them is a zero of the signs'
/// arguments, f there is one branch: at the double nearest 1/3 the language rounds 3·X to 1, so that
/// 3*SGN(3*X-1)+1 reads 1 there, where 3x - 1 < 0 and f is -2 on both doubles; X-0.25 is 0 at the double 0.25
/// itself, and 3*SGN(X-0.25)+1 is -2 on the reals below it. Where f keeps one sign over both doubles, or the branch of
/// the other double's side keeps it and f at the zero has the other sign, f jumps at the double and has no root
/// between.
std::optional<AcrossAStep> atTheDoubles(const std::string& f, double lo, double hi) {
  const terms::Term term(f);
  const terms::TermValue a = term.evaluate(lo), b = term.evaluate(hi);
  if (!a.usable() || !b.usable() || a.value == 0 || b.value == 0 || (a.value > 0) == (b.value > 0)) return std::nullopt;
  if (signOf(over(f, lo, hi)) != 0) return AcrossAStep::Jump;
  const std::optional<SignBranches> branches = signBranches(f, lo, hi);
  if (!branches) return std::nullopt;
  const int below = signOf(over(branches->u, lo, lo)), above = signOf(over(branches->u, hi, hi));
  if ((below == 0) == (above == 0)) return std::nullopt;
  const Enclosure slope = TermEnclosure(terms::Term(branches->u), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  const double zero = below == 0 ? lo : hi;
  const int side = below != 0 ? below : above, before = below != 0 ? (a.value > 0 ? 1 : -1) : (b.value > 0 ? 1 : -1);
  const std::string& beside = branches->texts[side > 0 ? 2 : 0];
  const int kept = keptBesideAZero(beside, zero, lo, hi), at = signOf(over(branches->texts[1], zero, zero));
  return kept == before && at == -kept ? std::optional{AcrossAStep::Jump} : std::nullopt;
}

/// The branch of f between the double `at`, where the argument u of its signs and ABS is 0, and its neighbour
/// `beyond`, which f is at every real strictly between them: u keeps the sign it has at `beyond` there, being monotone
/// over both doubles. None where u is not proven 0 at `at` alone.
std::optional<std::string> branchBesideAZeroOfItsSigns(const std::string& f, double at, double beyond) {
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  const std::optional<SignBranches> b = signBranches(f, lo, hi);
  if (!b) return std::nullopt;
  const Enclosure zero = over(b->u, at, at, kPrecisions.back());
  const int side = signOf(over(b->u, beyond, beyond, kPrecisions.back()));
  if (!(zero.lower == 0 && zero.upper == 0) || side == 0) return std::nullopt;
  const Enclosure slope = TermEnclosure(terms::Term(b->u), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  return b->texts[side > 0 ? 2 : 0];
}

/// Whether a branch is strictly monotone over [lo, hi].
bool monotoneOver(const std::string& branch, double lo, double hi) {
  const Enclosure rise = readingOver(branch, lo, hi).derivativeOver(lo, hi, 1);
  return rise.regular() && rise.excludesZero();
}

}  // namespace

bool keepsZeroOutBesideAZeroOfItsSigns(std::string_view f, double at, double beyond) {
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  const std::optional<std::string> beside = branchBesideAZeroOfItsSigns(std::string(f), at, beyond);
  if (!beside) return false;
  // The branch keeps its sign where it does so over both doubles, or, being monotone there, at each of them: its ball
  // over both may hold 0 for the rounding of a width below the doubles, as -X+EXP(0-1000) on [-5·10^-324; 0].
  const bool monotone = monotoneOver(*beside, lo, hi);
  return std::ranges::any_of(kPrecisions, [&](long precision) {
    const int throughout = signOf(over(*beside, lo, hi, precision));
    if (throughout != 0 || !monotone) return throughout != 0;
    const int atLo = signOf(over(*beside, lo, lo, precision));
    return atLo != 0 && signOf(over(*beside, hi, hi, precision)) == atLo;
  });
}

namespace {

/// The one argument of the INT and FRAC of f that reaches a whole number over [lo, hi], and that number, where u is
/// exactly that number at `place`. None where no step or several may turn there, or u is no whole number at `place`.
std::optional<std::pair<std::string, double>> wholeStepAt(const std::vector<WholeStep>& steps, double place, double lo,
                                                          double hi) {
  std::optional<std::pair<std::string, double>> found;
  for (const WholeStep& step : steps) {
    if (found && step.argument == found->first) continue;
    const Enclosure reach = over(step.argument, lo, hi);
    if (reach.regular() && std::ceil(reach.lower) > reach.upper) continue;  // no whole number in reach
    if (found) return std::nullopt;
    const Enclosure there = over(step.argument, place, place, 256);
    if (!there.regular() || there.lower != there.upper || std::round(there.lower) != there.lower) return std::nullopt;
    found = std::pair{step.argument, there.lower};
  }
  return found;
}

/// The middle of two doubles as a text that the enclosures read exactly, each double with all its digits.
std::string middleText(double lo, double hi) {
  const auto number = [](double x) {
    return x < 0 ? "(0-" + base::exactNumberText(-x) + ")" : "(" + base::exactNumberText(x) + ")";
  };
  return "(" + number(lo) + "/2+" + number(hi) + "/2)";
}

/// The branch of f on the side of `at` beside a step at the double `beyond`, and that branch at the step's place
/// written so that parts which cancel there read as such: with the step's argument as its value there.
struct BranchBeside {
  std::string branch, atThePlace;
};

/// Where the argument u of the signs of f is exactly 0 at `beyond` and keeps one sign at `at`, being monotone over
/// both: the branch of that sign.
std::optional<BranchBeside> signBranchBeside(const std::string& text, double at, double beyond) {
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  const std::optional<SignBranches> b = signBranches(text, lo, hi);
  if (!b) return std::nullopt;
  const Enclosure zero = over(b->u, beyond, beyond, kPrecisions.back());
  const int side = signOf(over(b->u, at, at, kPrecisions.back()));
  if (!(zero.lower == 0 && zero.upper == 0) || side == 0) return std::nullopt;
  const Enclosure slope = TermEnclosure(terms::Term(b->u), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  const std::size_t k = side > 0 ? 2 : 0;
  return BranchBeside{b->texts[k], b->atTheZero[k]};
}

/// Where the argument u of an INT or FRAC of f is exactly a whole number k at `beyond`, being monotone over both
/// doubles, and lies strictly between k and the next whole number on the side of `at`: the branch there, with INT(u)
/// as that whole part and FRAC(u) as u less the whole part taken towards 0.
std::optional<BranchBeside> wholeBranchBeside(const std::string& text, double at, double beyond) {
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  if (aSignTurnsBetween(text, lo, hi)) return std::nullopt;
  const std::vector<WholeStep> steps = wholeStepsIn(text);
  const std::optional<std::pair<std::string, double>> step = wholeStepAt(steps, beyond, lo, hi);
  if (!step) return std::nullopt;
  const auto& [u, k] = *step;
  const Enclosure slope = TermEnclosure(terms::Term(u), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return std::nullopt;
  const int side = signOf(over("(" + u + ")-" + wholeText(k), at, at, 256));
  if (side == 0 || signOf(over("(" + u + ")-" + wholeText(side > 0 ? k + 1 : k - 1), at, at, 256)) != -side)
    return std::nullopt;
  const double whole = side > 0 ? k : k - 1, taken = side > 0 ? takenAbove(k) : takenBelow(k);
  return BranchBeside{withStep(text, steps, u, wholeText(whole), "((" + u + ")-" + wholeText(taken) + ")"),
                      withStep(text, steps, u, wholeText(whole), "(" + wholeText(k) + "-" + wholeText(taken) + ")")};
}

/// The roots of a branch over the reals from the double `end` up to the zero of u, which lies in [lo, hi]: one where
/// it is monotone over [lo, hi] and has one sign at `end` and the other at the zero (`signAtZero`, at a precision),
/// none where it has the same sign at both; -1 where neither is proven.
int rootsOfTheBranch(const std::string& branch, const std::function<int(long)>& signAtZero, double end, double lo,
                     double hi) {
  if (!monotoneOver(branch, lo, hi)) return -1;
  for (const long precision : kPrecisions) {
    const int there = signOf(over(branch, end, end, precision)), atZero = signAtZero(precision);
    if (there != 0 && atZero != 0) return there == atZero ? 0 : 1;
  }
  return -1;
}

/// The same where u is 0 at the double `at` itself, on the side of its neighbour `beyond`.
int rootsBesideAZeroOfItsSigns(const std::string& f, double at, double beyond) {
  const std::optional<std::string> beside = branchBesideAZeroOfItsSigns(f, at, beyond);
  if (!beside) return -1;
  const auto atZero = [&](long precision) { return signAtTheZero(*beside, at, at, precision); };
  return rootsOfTheBranch(*beside, atZero, beyond, std::min(at, beyond), std::max(at, beyond));
}

/// The same on both sides of a zero of u strictly between lo and hi, which u passes once, where f at the zero itself
/// keeps 0 out.
std::optional<int> rootsAboutAZeroOfItsSigns(const std::string& f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(f, lo, hi);
  if (!b || !b->once) return std::nullopt;
  const auto signAtTheZeroOf = [&](int side) {
    return [&, side](long precision) {
      return signAtTheZero(b->atTheZero[static_cast<std::size_t>(side)], lo, hi, precision);
    };
  };
  if (std::ranges::none_of(kPrecisions, [&](long precision) { return signAtTheZeroOf(1)(precision) != 0; }))
    return std::nullopt;
  const int sideAtHi = 2 - b->sideAtLo;
  const int left = rootsOfTheBranch(b->texts[static_cast<std::size_t>(b->sideAtLo)], signAtTheZeroOf(b->sideAtLo), lo,
                                    lo, hi),
            right =
                rootsOfTheBranch(b->texts[static_cast<std::size_t>(sideAtHi)], signAtTheZeroOf(sideAtHi), hi, lo, hi);
  if (left < 0 || right < 0) return std::nullopt;
  return left + right;
}

/// Whether a branch that turns at the step's place, the double `place`, where it and its derivatives up to some order
/// are 0, has no other root in [lo, hi]: the derivative of the first order that is not 0 there keeps 0 out over the
/// whole of it, so that by Taylor's theorem the branch is that derivative somewhere between, times (x - place)^m/m!.
/// The branch -x³ of (X-INT(X)-1)^3 left of 0 is below 0 up to 0, where its slope, -3·x², holds 0.
bool zeroOnlyAtThePlace(const std::string& branch, double place, double lo, double hi) {
  constexpr int kHighestOrder = 9;
  const TermEnclosure series = readingOver(branch, lo, hi);
  const std::vector<Enclosure> atThePlace = series.derivativesOver(place, place, kHighestOrder, 256);
  for (std::size_t order = 0; order < atThePlace.size(); ++order) {
    const Enclosure& d = atThePlace[order];
    if (d.defined != terms::Defined::Everywhere) return false;
    if (d.lower == 0 && d.upper == 0) continue;
    if (order == 0 || !d.excludesZero()) return false;
    const Enclosure over = series.derivativeOver(lo, hi, static_cast<int>(order), 256);
    return over.defined == terms::Defined::Everywhere && over.bounded() && over.excludesZero();
  }
  return false;
}

/// Where f is a power of its part g, whose branch turns at the step's place, as x² of (X-INT(X)-1)^2 left of 0: f
/// keeps 0 out there where g does, as g's branch, x, is monotone. A root of g near the step may change no sign of f.
/// The same where f is a product whose other factors keep 0 out beside the step, as EXP(X) of
/// (FRAC(3*X)-1)^2*EXP(X): f is 0 only where the rest is.
BesideAStep clearByItsPart(const std::string& f, double at, double beyond) {
  std::optional<std::string> part = powerPartOf(f);
  if (!part) {
    if (const std::optional<ProductRest> product = restOfAProductOver(f, std::min(at, beyond), std::max(at, beyond), 0))
      part = product->rest;
  }
  if (!part || besideAStepAt(*part, at, beyond) != BesideAStep::Clear) return BesideAStep::Undecided;
  return BesideAStep::Clear;
}

}  // namespace

BesideAStep besideAStepAt(std::string_view f, double at, double beyond) {
  const std::string text = typedUpper(f);
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  std::optional<BranchBeside> side = signBranchBeside(text, at, beyond);
  const bool whole = !side;
  if (!side) side = wholeBranchBeside(text, at, beyond);
  if (!side) return BesideAStep::Undecided;
  if (!over(side->branch, lo, hi).regular()) return clearByItsPart(text, at, beyond);
  const Enclosure rise = readingOver(side->branch, lo, hi).derivativeOver(lo, hi, 1);
  if (rise.defined != terms::Defined::Everywhere || !rise.bounded() || !rise.excludesZero()) {
    if (zeroOnlyAtThePlace(side->branch, beyond, lo, hi)) return BesideAStep::Clear;
    return clearByItsPart(text, at, beyond);
  }
  // Parts that cancel may hide the signs at the usual precision; beside a sign those read at more bits only clear the
  // branch, as its roots beside a corner are counted by the branches on both sides.
  const int first = signOf(over(side->branch, at, at, bitsBeside(lo, hi, 256)));
  const int there = first != 0 ? first : signReadAt(side->branch, at, lo, hi);
  if (there == 0) return BesideAStep::Undecided;
  const Enclosure place = over(side->atThePlace, beyond, beyond, bitsBeside(lo, hi, 256));
  const int atTheStep = signReadAt(side->atThePlace, beyond, lo, hi);
  if (zeroAtThePlace(side->atThePlace, place) || atTheStep == there) return BesideAStep::Clear;
  if (!whole && (first == 0 || signOf(place) != -there)) return BesideAStep::Undecided;
  if (atTheStep != -there) return BesideAStep::Undecided;
  // One root between the place and `at`; on the step's side of the middle where the branch there has the sign of
  // `at`, as 2·x - 172 - e^-40 of FRAC(2*X)-EXP(0-40)+X^2/7-(X^2/7), 0 at 86 + e^-40/2.
  const std::string middle = terms::withInPlaceOfX(side->branch, middleText(lo, hi));
  for (const long precision : kPrecisions) {
    const int sign = signOf(over(middle, lo, lo, bitsBeside(lo, hi, precision)));
    if (sign != 0) return sign == there ? BesideAStep::RootNearTheStep : BesideAStep::Undecided;
  }
  return BesideAStep::Undecided;
}

int signAtAZeroOfItsSigns(std::string_view f, double at) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), at, at);
  if (!b) return 0;
  const Enclosure zero = over(b->u, at, at, kPrecisions.back());
  if (!(zero.lower == 0 && zero.upper == 0)) return 0;
  for (const long precision : kPrecisions) {
    if (const int sign = signAtTheZero(b->texts[1], at, at, precision); sign != 0) return sign;
  }
  return 0;
}

std::optional<int> rootsByTheBranchesBetween(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  for (const auto& [at, beyond] : {std::pair{lo, hi}, std::pair{hi, lo}}) {
    if (const int roots = rootsBesideAZeroOfItsSigns(text, at, beyond); roots >= 0) return roots;
  }
  return rootsAboutAZeroOfItsSigns(text, lo, hi);
}

namespace {

AtAStep readAtAStep(std::string_view f, double lo, double hi, bool againstZero);

/// What the branches beside the place of a step tell, read against 0 over the reals out to the doubles: where each
/// keeps its sign there and f at the place keeps 0 out, f jumps; where f is 0 there, it passes 0 at the place.
/// LN(1+FRAC(X))+1 is 1 at -1 and ln(1 + x) + 1 just right of it, which falls to -∞ and lies below 0 there.
std::optional<AcrossAStep> bySides(const std::string& text, double lo, double hi) {
  const AtAStep at = readAtAStep(text, lo, hi, true);
  if (at.found != AtAStep::Found::Place) return std::nullopt;
  for (std::size_t side = 0; side < at.sides.size(); ++side) {
    // At a double, only the side towards the other double lies between the two.
    const bool within = at.lo < at.hi || at.lo == (side == 0 ? hi : lo);
    const AgainstASide values = at.sides[side].values;
    if (within && values != AgainstASide::Above && values != AgainstASide::Below) return std::nullopt;
  }
  if (at.lower > 0 || at.upper < 0) return AcrossAStep::Jump;
  if (at.lower == 0 && at.upper == 0) return AcrossAStep::ThroughZero;
  return std::nullopt;
}

/// The text without what the windows add about it: they search a side less the other, as ABS(X-1)-0 or
/// (ABS(X-1))-(0).
std::string withoutTheZeroSide(std::string_view f) {
  std::string text = typedUpper(f);
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (const std::string_view zero : {"-0", "+0", "-(0)", "+(0)"}) {
      if (text.size() > zero.size() && text.ends_with(zero)) {
        text.resize(text.size() - zero.size());
        shorter = true;
      }
    }
    if (text.starts_with("(") && afterTheBracket(text, 0) == text.size()) {
      text = text.substr(1, text.size() - 2);
      shorter = true;
    }
  }
  return text;
}

/// Where the text begins with a number other than 0 times the rest, as "-12.44*(…)": the place after the "*"; else
/// npos.
std::size_t numberFactorEnd(const std::string& text) {
  std::size_t end = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  const std::size_t digits = end;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.')) ++end;
  if (end == digits || end >= text.size() || text[end] != '*') return std::string::npos;
  const double factor = std::strtod(text.substr(0, end).c_str(), nullptr);
  return factor != 0 && std::isfinite(factor) ? end + 1 : std::string::npos;
}

/// A summand at the outer level of a text, and the sign before it: '+' for the first where it has none.
struct Summand {
  char sign = '+';
  std::string text;
};

/// Whether the sign at `at` subtracts or adds what follows it from what stands before: not after another operator,
/// where it is the number's own sign, as in 2*-X, nor in the exponent of a number, as in 1E-5.
bool joinsSummands(const std::string& text, std::size_t at) {
  if (at == 0) return false;
  const char before = text[at - 1];
  if (std::string_view("*/^(+-%~\\").find(before) != std::string_view::npos) return false;
  return !(before == 'E' && at >= 2 &&
           (std::isdigit(static_cast<unsigned char>(text[at - 2])) != 0 || text[at - 2] == '.'));
}

/// The summands of a text at its outer level. None where an operator of their level other than + and - stands there,
/// as < or ;, which binds all that stands before it, or the text uses other brackets than round ones or characters
/// beyond ASCII, which these readings do not follow.
std::optional<std::vector<Summand>> summandsOf(const std::string& text) {
  if (text.empty() || text.find_first_of("|[]") != std::string::npos ||
      std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    return std::nullopt;
  }
  std::vector<Summand> summands;
  const bool signed_ = text[0] == '-' || text[0] == '+';
  char sign = signed_ ? text[0] : '+';
  int depth = 0;
  for (std::size_t at = signed_ ? 1 : 0, from = at; at <= text.size(); ++at) {
    const bool end = at == text.size();
    const char c = end ? '+' : text[at];
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth != 0) continue;
    if (std::string_view("&#<>;").find(c) != std::string_view::npos) return std::nullopt;
    if ((c != '+' && c != '-') || (!end && !joinsSummands(text, at))) continue;
    if (at == from) return std::nullopt;
    summands.push_back({sign, text.substr(from, at - from)});
    sign = c;
    from = at + 1;
  }
  return summands;
}

/// The text inside the brackets that enclose all of it, as often as they do.
std::string withoutOuterBrackets(std::string text) {
  while (text.starts_with("(") && afterTheBracket(text, 0) == text.size()) text = text.substr(1, text.size() - 2);
  return text;
}

/// The summand h of a text that adds h and takes it away again at its end, the text cut down to the rest, as
/// a+h-(h), (a+h)-(h) and h+a-h to a; none for any other form. The windows write their meeting points so.
std::optional<std::string> cancelledSummand(std::string& text) {
  const std::optional<std::vector<Summand>> whole = summandsOf(text);
  if (!whole || whole->size() < 2 || whole->back().sign != '-') return std::nullopt;
  const std::string h = withoutOuterBrackets(whole->back().text);
  std::vector<Summand> before(whole->begin(), whole->end() - 1);
  if (before.size() == 1 && before[0].sign == '+') {
    const std::optional<std::vector<Summand>> inner = summandsOf(withoutOuterBrackets(before[0].text));
    if (!inner) return std::nullopt;
    before = *inner;
  }
  const auto added = std::ranges::find_if(
      before, [&](const Summand& s) { return s.sign == '+' && withoutOuterBrackets(s.text) == h; });
  if (h.empty() || added == before.end() || before.size() < 2) return std::nullopt;
  before.erase(added);
  std::string rest;
  for (const Summand& s : before) {
    // A sign at the start of a text subtracts from 0, as it does between two summands.
    if (rest.empty())
      rest = s.sign == '-' ? "0-" : "";
    else
      rest += s.sign;
    rest += s.text;
  }
  text = rest;
  return h;
}

/// A text without what the windows add about it and without the summands that it adds and takes away again, one
/// inside the other as the meeting form of a curve that cancels a summand of its own writes them:
/// (X^2/7+t-X^2/7)+SIN(X)-(SIN(X)) is t. `cancelled` holds their sum, which has a value just where each has one;
/// empty where none cancels.
struct WithoutCancelled {
  std::string text, cancelled;
};
WithoutCancelled withoutCancelledSummands(std::string_view f) {
  WithoutCancelled result{withoutTheZeroSide(f), ""};
  while (const std::optional<std::string> h = cancelledSummand(result.text)) {
    result.cancelled += (result.cancelled.empty() ? "(" : "+(") + *h + ")";
    result.text = withoutTheZeroSide(result.text);
  }
  return result;
}

/// The part g of f where f is ABS(g), SGN(g), (g)^n for a whole n from 2 on, or numbers other than 0 times one of
/// them, with a summand h added and taken away again: the roots of f are those of g, wherever h has a value, and where
/// g keeps one sign, so does f.
std::optional<std::string> powerPartOf(const std::string& f) {
  std::string text = withoutCancelledSummands(f).text;
  // The factors that are numbers, as -0,23·9 of a slope -0.23*9*SGN(…).
  for (std::size_t times = numberFactorEnd(text); times != std::string::npos; times = numberFactorEnd(text))
    text.erase(0, times);
  for (const std::string_view name : {"ABS(", "SGN("}) {
    if (text.starts_with(name) && afterTheBracket(text, 3) == text.size()) return text.substr(4, text.size() - 5);
  }
  if (!text.starts_with("(")) return std::nullopt;
  const std::size_t end = afterTheBracket(text, 0);
  if (end == std::string::npos || end + 1 >= text.size() || text[end] != '^') return std::nullopt;
  const std::string exponent = text.substr(end + 1);
  if (exponent.size() > 2 || !std::ranges::all_of(exponent, [](char c) { return std::isdigit(c) != 0; }) ||
      std::stoi(exponent) < 2)
    return std::nullopt;
  return text.substr(1, end - 2);
}

/// A factor of a product at the outer level of its text, and whether it divides.
struct Factor {
  std::string text;
  bool divides = false;
};

/// The factors of a product at the outer level of the text, a sign before them part of the first, as the language
/// reads -A^2 alone as it does in -A^2*B; none where the text is no product, or a sign stands anywhere else at that
/// level, as in 2*-X or 1E-5*X, which are left alone.
std::optional<std::vector<Factor>> factorsOf(const std::string& text) {
  const bool signed_ = text.starts_with('-') || text.starts_with('+');
  std::vector<Factor> factors;
  bool divides = false;
  int depth = 0;
  for (std::size_t at = signed_ ? 1 : 0, from = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : '*';
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth != 0 || (c != '*' && c != '/' && c != '+' && c != '-')) continue;
    if (c == '+' || c == '-' || at == from) return std::nullopt;
    factors.push_back({text.substr(from, at - from), divides});
    divides = c == '/';
    from = at + 1;
  }
  if (factors.size() < 2) return std::nullopt;
  return factors;
}

/// The sign that a factor keeps over [lo, hi], where it and its derivatives up to `order` have values all over it:
/// 0 where it may vanish there.
int signKeptOver(const std::string& factor, double lo, double hi, int order) {
  const TermEnclosure h{terms::Term(factor)};
  int sign = 0;
  for (const long precision : {64L, 256L}) {
    if (const Enclosure e = h.over(lo, hi, precision); e.regular() && e.excludesZero()) {
      sign = e.lower > 0 ? 1 : -1;
      break;
    }
  }
  for (int k = 1; sign != 0 && k <= order; ++k) {
    if (!h.derivativeOver(lo, hi, k).regular()) return 0;
  }
  return sign;
}

/// The text without what the windows add about it, and without the summands that it adds and takes away again where
/// they have values all over [lo, hi], as the curves that meet SIN(X) are written: t+SIN(X)-(SIN(X)) is t there.
std::string withoutWhatCancels(std::string_view f, double lo, double hi) {
  WithoutCancelled without = withoutCancelledSummands(f);
  if (!without.cancelled.empty() && !over(without.cancelled, lo, hi).regular()) return withoutTheZeroSide(f);
  return without.text;
}

}  // namespace

std::optional<ProductRest> restOfAProductOver(std::string_view f, double lo, double hi, int order) {
  const std::optional<std::vector<Factor>> factors = factorsOf(withoutWhatCancels(f, lo, hi));
  if (!factors) return std::nullopt;
  ProductRest product{.rest = "", .sign = 1, .of = factors->size()};
  for (std::size_t k = 0; k < factors->size(); ++k) {
    const Factor& factor = (*factors)[k];
    if (const int kept = signKeptOver(factor.text, lo, hi, order); kept != 0) {
      product.sign *= kept;
      continue;
    }
    if (factor.divides) return std::nullopt;
    product.rest += (product.kept.empty() ? "(" : "*(") + factor.text + ")";
    product.kept.push_back(k);
  }
  if (product.kept.empty() || product.kept.size() == factors->size()) return std::nullopt;
  return product;
}

std::optional<std::string> factorsAt(std::string_view f, const ProductRest& from, double lo, double hi) {
  const std::optional<std::vector<Factor>> factors = factorsOf(withoutWhatCancels(f, lo, hi));
  if (!factors || factors->size() != from.of || from.kept.empty()) return std::nullopt;
  std::string rest;
  for (const std::size_t k : from.kept) rest += (rest.empty() ? "(" : "*(") + (*factors)[k].text + ")";
  return rest;
}

std::optional<std::string> rootPartOf(std::string_view f) {
  const std::string text = withoutTheZeroSide(f);
  if (text.starts_with("SQRT(") && afterTheBracket(text, 4) == text.size()) return text.substr(5, text.size() - 6);
  return std::nullopt;
}

std::optional<EvenPart> evenPartOf(std::string_view f) {
  auto [text, cancelled] = withoutCancelledSummands(f);
  // A factor that is a number other than 0 changes no root: 1.24*ABS(ABS(3*X+16)-7*EXP(0-908)).
  if (const std::size_t times = numberFactorEnd(text); times != std::string::npos) text.erase(0, times);
  if (text.starts_with("ABS(") && afterTheBracket(text, 3) == text.size()) {
    return EvenPart{text.substr(4, text.size() - 5), false, cancelled};
  }
  if (text.starts_with("(") && text.ends_with(")^2") && afterTheBracket(text, 0) == text.size() - 2) {
    return EvenPart{text.substr(1, text.size() - 4), true, cancelled};
  }
  return std::nullopt;
}

AcrossAStep acrossAStep(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  if (const std::optional<AcrossAStep> told = bySigns(text, lo, hi)) return *told;
  if (const std::optional<AcrossAStep> told = atTheDoubles(text, lo, hi)) return *told;
  // A sign that turns there may be 0 at the place, where the branches beside it tell nothing: SGN(SIN(X)) and
  // SGN(COS(X/2)) turn at π, and their product with SGN(SIN(X)) is 0 there.
  if (aSignTurnsBetween(text, lo, hi)) return AcrossAStep::Undecided;
  // A whole part that turns between the doubles, as that of FRAC(X*X)-0.5 at √2, from 0,5 to -0,5.
  const std::optional<AtASignTurn> whole = atAWholeStep(text, lo, hi);
  if (whole == AtASignTurn::NoRoot) return AcrossAStep::Jump;
  if (whole == AtASignTurn::Root) return AcrossAStep::ThroughZero;
  if (const std::optional<AcrossAStep> told = bySides(text, lo, hi)) return *told;
  const TermEnclosure series(terms::Term(text), TermEnclosure::Mode::Pure);
  for (const long precision : kPrecisions) {
    const std::optional<TermEnclosure::Kink> kink = series.kinkWithin(lo, hi, precision);
    if (kink && kink->valuesApart) return AcrossAStep::Jump;
  }
  return AcrossAStep::Undecided;
}

bool keepsItsSignUpToTheStep(std::string_view f, double from, double lo, double hi, int sign) {
  const std::string text = typedUpper(f);
  const double near = from < lo ? lo : hi;
  if (sign == 0 || signOf(over(text, std::min(from, near), std::max(from, near))) != sign) return false;
  const std::optional<SignBranches> b = signBranches(text, lo, hi);
  if (!b || !b->once) return false;
  const std::size_t side = static_cast<std::size_t>(from < lo ? b->sideAtLo : 2 - b->sideAtLo);
  return signOf(over(b->texts[side], lo, hi)) == sign && signOf(over(b->texts[2 - side], lo, hi)) != 0 &&
         signOf(over(b->atTheZero[1], lo, hi)) != 0;
}

bool clearBeyondAWholeStep(std::string_view f, double lo, double hi, double end) {
  const std::string text = typedUpper(f);
  if (!(end < lo || end > hi) || aSignTurnsBetween(text, lo, hi)) return false;
  std::optional<TurningWhole> turning = turningWholeStep(text, lo, hi);
  if (!turning) turning = turningWholeStep(text, lo, hi, WholeAt::AtAnEnd);
  if (!turning) return false;
  const std::string& u = turning->u;
  const double k = turning->k;
  double near = end > hi ? hi : lo;
  // A step on the nearer double is that double's own, told with the step: the doubles beyond it are asked.
  if (sideOfAWhole(u, k, near) == 0) near = std::nextafter(near, end);
  const double a = std::min(near, end), b = std::max(near, end);
  const bool aboveK = sideOfAWhole(u, k, end) > 0;
  const double whole = aboveK ? k : k - 1, taken = aboveK ? takenAbove(k) : takenBelow(k);
  // Between whole and whole + 1 over the doubles from `near` to `end`, INT(u) is whole and FRAC(u) is u - taken.
  if (signOf(over("(" + u + ")-" + wholeText(whole), a, b, 256)) <= 0 ||
      signOf(over("(" + u + ")-" + wholeText(whole + 1), a, b, 256)) >= 0)
    return false;
  const std::string side =
      withStep(text, turning->steps, u, wholeText(whole), "((" + u + ")-" + wholeText(taken) + ")");
  for (const long precision : kPrecisions) {
    if (signOf(over(side, a, b, precision)) != 0) return true;
  }
  // Or continuous and monotone there, with one sign at both ends.
  if (!over(side, a, b, 256).regular()) return false;
  const Enclosure slope = readingOver(side, a, b).derivativeOver(a, b, 1);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return false;
  const int atA = signOf(over(side, a, a, 256));
  return atA != 0 && signOf(over(side, b, b, 256)) == atA;
}

bool readOnItsSideOfAWholeStep(std::string_view f, double at, double beyond) {
  const std::string text = typedUpper(f);
  const double lo = std::min(at, beyond), hi = std::max(at, beyond);
  if (aSignTurnsBetween(text, lo, hi)) return false;
  const std::optional<TurningWhole> turning = turningWholeStep(text, lo, hi);
  if (!turning) return false;
  const terms::TermValue read = terms::Term(turning->u).evaluate(at);
  const int side = sideOfAWhole(turning->u, turning->k, at);
  return read.usable() && side != 0 && (read.value > turning->k ? 1 : read.value < turning->k ? -1 : 0) == side;
}

bool noStepTurnsButAt(std::string_view f, double lo, double hi, double place) {
  if (place != lo && place != hi) return false;
  const double end = place == lo ? hi : lo;
  // f with each INT and FRAC read as its branch on the part but at `place`: where that is continuous, no other step,
  // as a comparison, turns there either.
  std::string branch = typedUpper(f);
  for (std::vector<WholeStep> steps = wholeStepsIn(branch); !steps.empty(); steps = wholeStepsIn(branch)) {
    const std::string u = steps.front().argument;
    if (!wholeStepsIn(u).empty()) return false;  // nested steps are not read so
    const Enclosure reach = over(u, lo, hi);
    if (!reach.regular()) return false;
    double whole = std::floor(reach.lower), taken = takenAbove(whole);
    if (std::ceil(reach.lower) <= reach.upper) {
      const Enclosure at = over(u, place, place, 256);
      if (!at.regular() || at.lower != at.upper || std::floor(at.lower) != at.lower) return false;
      const double k = at.lower;
      const int side = sideOfAWhole(u, k, end);
      if (side == 0 || !(reach.lower > k - 1 && reach.upper < k + 1)) return false;
      if (!zeroOnlyAtThePlace("(" + u + ")-" + wholeText(k), place, lo, hi)) return false;
      whole = side > 0 ? k : k - 1;
      taken = side > 0 ? takenAbove(k) : takenBelow(k);
    }
    branch = withStep(branch, steps, u, wholeText(whole), "((" + u + ")-" + wholeText(taken) + ")");
  }
  const Enclosure rest = over(branch, lo, hi);
  return rest.regular() && rest.continuous;
}

bool clearWhateverAWholeStepReads(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  // The signs keep their values over [lo, hi].
  for (const Occurrence& s : signsIn(text)) {
    if (!s.sign->timesArgument && signOf(over(s.argument, lo, hi)) == 0) return false;
  }
  const std::vector<WholeStep> steps = wholeStepsIn(text);
  std::optional<TurningWhole> turning;
  for (const WholeStep& step : steps) {
    if (turning && step.argument == turning->u) continue;
    const Enclosure u = over(step.argument, lo, hi);
    if (!u.regular()) return false;
    const double k = std::ceil(u.lower);
    if (k > u.upper) continue;  // no whole number in reach
    if (turning || !(u.lower > k - 1 && u.upper < k + 1)) return false;
    turning = TurningWhole{steps, step.argument, k};
  }
  if (!turning) return false;
  const WholeStepReading reading{text, *turning};
  const double k = turning->k;
  const std::array<std::string, 3> readings{reading.branch(k - 1, takenBelow(k)), reading.at(),
                                            reading.branch(k, takenAbove(k))};
  return std::ranges::all_of(readings, [&](const std::string& r) {
    return std::ranges::any_of(kPrecisions, [&](long precision) { return signOf(over(r, lo, hi, precision)) != 0; });
  });
}

bool zeroWhereASignTurns(std::string_view f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), lo, hi);
  return b && b->turns && continuous(*b) && terms::vanishesFormally(terms::Term(b->atTheZero[1]));
}

bool zeroWhereASignTurnsAndBeside(std::string_view f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), lo, hi);
  if (!b || !b->turns) return false;
  const auto zero = [&](const std::string& text) {
    const Enclosure e = over(text, lo, hi);
    return e.defined == terms::Defined::Everywhere &&
           ((e.lower == 0 && e.upper == 0) || terms::vanishesFormally(terms::Term(text)));
  };
  return zero(b->texts[0]) && zero(b->texts[2]) && zero(b->atTheZero[1]);
}

/// Whether u is the square of a part that changes its sign once between lo and hi, as SIN(X)^2 between the doubles
/// beside π: u reaches 0 there.
bool squareOfATurningPart(const std::string& u, double lo, double hi) {
  if (!u.ends_with("^2")) return false;
  const std::string w = u.substr(0, u.size() - 2);
  const bool bracketed = w.starts_with("(") && afterTheBracket(w, 0) == w.size();
  if (!bracketed && !atom(w)) return false;
  const int below = signOf(over(w, lo, lo)), above = signOf(over(w, hi, hi));
  const Enclosure slope = TermEnclosure(terms::Term(w), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1);
  return below != 0 && above == -below && slope.defined == terms::Defined::Everywhere && slope.bounded() &&
         slope.excludesZero();
}

/// Where u keeps its sign at both doubles but its ball between them holds 0, as sin²x between those beside π: f is
/// its branch of that sign wherever u is not 0, and at a zero of u its value with 0 for u. Where the branch keeps 0
/// out, that value tells: no root where it keeps 0 out too; a root alone where it is 0 and u is proven to reach 0,
/// as SGN(SIN(X)^2) at π; else the place is named.
AtASignTurn atATouchingSign(const SignBranches& b, double lo, double hi) {
  const int sign = signOf(over(b.u, lo, lo));
  if (sign == 0 || signOf(over(b.u, hi, hi)) != sign) return AtASignTurn::Elsewhere;
  const std::string& branch = b.texts[sign > 0 ? 2 : 0];
  const auto apart = [&](const std::string& text) {
    return std::ranges::any_of(kPrecisions, [&](long precision) { return signOf(over(text, lo, hi, precision)) != 0; });
  };
  if (!apart(branch)) return AtASignTurn::Undecided;
  const std::string& at = b.atTheZero[1];
  const Enclosure value = over(at, lo, hi);
  if (value.defined == terms::Defined::Nowhere) return AtASignTurn::NoRoot;
  if (value.defined != terms::Defined::Everywhere) return AtASignTurn::Undecided;
  if ((value.lower == 0 && value.upper == 0) || terms::vanishesFormally(terms::Term(at)))
    return squareOfATurningPart(b.u, lo, hi) ? AtASignTurn::Root : AtASignTurn::Undecided;
  return apart(at) ? AtASignTurn::NoRoot : AtASignTurn::Undecided;
}

/// The shortest decimal of x as an exact quotient, "(1414213562373095/10^15)" for 1.414213562373095.
std::string exactShortestDecimal(double x) {
  const std::string text = base::roundedNumberText(std::abs(x), base::shortestDigits(x));
  const std::size_t point = text.find('.');
  std::string digits = point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
  return std::string("(") + (x < 0 ? "0-" : "") + digits + "/10^" + std::to_string(decimals) + ")";
}

bool aStepTurnsBetween(std::string_view f, double lo, double hi, std::optional<double> apartFrom) {
  const std::string text = typedUpper(f);
  // The argument at the shortest decimal of `apartFrom` keeps away from where it turns, 0 or k.
  const auto apart = [&](const std::string& u, double k) {
    if (!apartFrom) return true;
    const std::string at = terms::withInPlaceOfX(u, exactShortestDecimal(*apartFrom));
    return std::ranges::any_of(kPrecisions, [&](long precision) {
      return signOf(over("(" + at + ")-" + wholeText(k), lo, lo, precision)) != 0;
    });
  };
  const bool sign = std::ranges::any_of(signsIn(text), [&](const Occurrence& s) {
    const int below = signOf(over(s.argument, lo, lo)), above = signOf(over(s.argument, hi, hi));
    return !s.sign->timesArgument && below != 0 && above == -below && apart(s.argument, 0);
  });
  return sign || std::ranges::any_of(wholeStepsIn(text), [&](const WholeStep& step) {
           const std::optional<double> k = wholeNumberPassedBetween(step.argument, lo, hi);
           return k && apart(step.argument, *k);
         });
}

AtASignTurn atASignTurn(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  const std::optional<SignBranches> b = signBranches(text, lo, hi);
  if (b && !b->turns) return atATouchingSign(*b, lo, hi);
  // A step that lies at one of the doubles, as that of SGN(X-1) at 1, has the language's value there; one of INT is
  // not read by branches.
  if (!b && aSignTurnsBetween(text, lo, hi)) return AtASignTurn::Undecided;
  if (!b) return atAWholeStep(text, lo, hi).value_or(AtASignTurn::Elsewhere);
  if (!b->once) return AtASignTurn::Undecided;
  const int sideAtHi = 2 - b->sideAtLo;
  if (signUpToTheZero(*b, b->sideAtLo, lo, lo, hi) == 0 || signUpToTheZero(*b, sideAtHi, hi, lo, hi) == 0)
    return AtASignTurn::Undecided;
  // f at the zero itself, where it has a value there
  const std::string& at = b->atTheZero[1];
  const Enclosure value = over(at, lo, hi);
  if (value.defined != terms::Defined::Everywhere) return AtASignTurn::Undecided;
  if ((value.lower == 0 && value.upper == 0) || terms::vanishesFormally(terms::Term(at))) return AtASignTurn::Root;
  for (const long precision : kPrecisions) {
    if (signAtTheZero(at, lo, hi, precision) != 0) return AtASignTurn::NoRoot;
  }
  return AtASignTurn::Undecided;
}

namespace {

/// Whether the place where a step of f turns between the doubles `below` and `above` lies as near `at` as every ball
/// there tells: the argument of its signs holds 0 at `at`, where it passes or touches 0, or that of its INT or FRAC
/// the whole number it passes.
bool placeNotApartFrom(const std::string& text, double below, double at, double above) {
  if (const std::optional<SignBranches> b = signBranches(text, below, above)) {
    return std::ranges::none_of(kPrecisions,
                                [&](long precision) { return signOf(over(b->u, at, at, precision)) != 0; });
  }
  const std::optional<TurningWhole> turning = turningWholeStep(text, below, above);
  return turning && sideOfAWhole(turning->u, turning->k, at) == 0;
}

}  // namespace

bool zeroWhereAStepTurnsAt(std::string_view f, double at) {
  const double below = std::nextafter(at, -HUGE_VAL), above = std::nextafter(at, HUGE_VAL);
  if (!std::isfinite(below) || !std::isfinite(above)) return false;
  const std::string text = typedUpper(f);
  return placeNotApartFrom(text, below, at, above) && atASignTurn(text, below, above) == AtASignTurn::Root;
}

std::optional<ValueAlone> valueAloneWhereASignTurns(std::string_view f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), lo, hi);
  if (!b) return std::nullopt;
  // The branches on the two sides of the zero; one where u only touches 0 there, as sin²x at π.
  std::array<std::size_t, 2> sides{0, 2};
  if (!b->once) {
    const int sign = signOf(over(b->u, lo, lo));
    if (sign == 0 || signOf(over(b->u, hi, hi)) != sign || !squareOfATurningPart(b->u, lo, hi)) return std::nullopt;
    sides.fill(sign > 0 ? 2 : 0);
  }
  // The limits of the branches at the zero, and the value there, each with 0 for u.
  for (const long precision : kPrecisions) {
    const Enclosure left = over(b->atTheZero[sides[0]], lo, hi, precision),
                    at = over(b->atTheZero[1], lo, hi, precision),
                    right = over(b->atTheZero[sides[1]], lo, hi, precision);
    if (!left.regular() || !at.regular() || !right.regular()) return std::nullopt;
    const bool below = at.upper < left.lower && at.upper < right.lower;
    if (below || (at.lower > left.upper && at.lower > right.upper))
      return ValueAlone{.maximum = !below, .lower = at.lower, .upper = at.upper};
  }
  return std::nullopt;
}

std::optional<int> signWhereAStepTurns(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  std::string at;
  if (const std::optional<SignBranches> b = signBranches(text, lo, hi)) {
    if (!b->once) return std::nullopt;
    at = b->atTheZero[1];
  } else if (aSignTurnsBetween(text, lo, hi)) {
    return std::nullopt;
  } else if (const std::optional<TurningWhole> turning = turningWholeStep(text, lo, hi)) {
    at = withStep(text, turning->steps, turning->u, wholeText(turning->k), "(0)");
  } else {
    return std::nullopt;
  }
  const Enclosure value = over(at, lo, hi);
  if (value.defined != terms::Defined::Everywhere) return std::nullopt;
  if ((value.lower == 0 && value.upper == 0) || terms::vanishesFormally(terms::Term(at))) return 0;
  for (const long precision : kPrecisions) {
    if (const int sign = signAtTheZero(at, lo, hi, precision); sign != 0) return sign;
  }
  return std::nullopt;
}

std::optional<SlopeAtASignTurn> slopeWhereASignTurns(std::string_view f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), lo, hi);
  if (!b || !b->once || !continuous(*b)) return std::nullopt;
  // f is continuous at the zero, and so its slopes on the two sides are those of the branches there.
  std::array<std::string, 2> slopes;
  for (const int side : {0, 2}) {
    const std::string derivative = terms::ableitung(b->texts[static_cast<std::size_t>(side)]);
    if (derivative.empty() || !over(derivative, lo, hi).regular()) return std::nullopt;
    slopes[side / 2] = b->withZeros(derivative);
  }
  if (!alike(slopes[0], slopes[1])) {
    // Slopes proven apart at the zero: a corner.
    for (const long precision : kPrecisions) {
      if (signOf(over(difference(slopes[0], slopes[1]), lo, hi, precision)) != 0) return SlopeAtASignTurn{};
    }
    return std::nullopt;
  }
  std::optional<SlopeAtASignTurn> slope;
  for (const long precision : kPrecisions) {
    const Enclosure e = over(slopes[0], lo, hi, precision);
    if (!e.regular()) continue;
    slope = SlopeAtASignTurn{.smooth = true, .lower = e.lower, .upper = e.upper};
    // A slope that keeps its sign, or is exactly 0, needs no more bits.
    if (signOf(e) != 0 || (e.lower == 0 && e.upper == 0)) break;
  }
  return slope;
}

namespace {

/// A step of the text that jumps, INT, FRAC, SGN or HEAVISIDE, with its argument.
struct StepCall {
  std::size_t from = 0, to = 0;
  std::string argument;
  std::string_view name;
  bool whole() const { return name == "INT" || name == "FRAC"; }
};

std::vector<StepCall> stepCallsIn(const std::string& text) {
  std::vector<StepCall> found;
  for (const WholeStep& w : wholeStepsIn(text))
    found.push_back({w.from, w.to, w.argument, w.fraction ? std::string_view("FRAC") : std::string_view("INT")});
  for (const Occurrence& s : signsIn(text)) {
    if (!s.sign->timesArgument) found.push_back({s.from, s.to, s.argument, s.sign->name});
  }
  std::ranges::sort(found, {}, &StepCall::from);
  return found;
}

/// The one argument u whose steps may turn over [lo, hi], with the whole number k (0 for signs) it may pass there.
struct TurningStep {
  std::string u;
  bool whole = false;
  double k = 0;
};

/// None where several arguments turn, or one passes several whole numbers; `none` where no step may turn at all.
std::optional<TurningStep> turningStep(const std::vector<StepCall>& calls, double lo, double hi, bool& none) {
  std::optional<TurningStep> turning;
  for (const StepCall& c : calls) {
    const Enclosure u = over(c.argument, lo, hi, 256);
    if (!u.regular()) return std::nullopt;
    if (c.whole() ? std::ceil(u.lower) > u.upper : u.excludesZero()) continue;
    if (turning) {
      if (turning->u == c.argument && turning->whole == c.whole()) continue;
      return std::nullopt;
    }
    const double k = c.whole() ? std::ceil(u.lower) : 0;
    if (c.whole() && k + 1 <= u.upper) return std::nullopt;
    turning = TurningStep{c.argument, c.whole(), k};
  }
  none = !turning;
  return turning;
}

/// The text with each step of u written as `as` gives it, from the step's name.
template <typename As>
std::string withSteps(const std::string& text, const std::vector<StepCall>& calls, const std::string& u, As as) {
  std::string result;
  std::size_t done = 0;
  for (const StepCall& c : calls) {
    if (c.argument != u || c.from < done) continue;
    result += text.substr(done, c.from - done) + as(c.name);
    done = c.to;
  }
  return result + text.substr(done);
}

bool exactlyZero(const Enclosure& e) { return e.defined == terms::Defined::Everywhere && e.lower == 0 && e.upper == 0; }

/// The sign of a slope over [lo, hi] from the series of the text, 0 where it is not proven.
int slopeSign(const std::string& text, double lo, double hi, long precision = 64) {
  const Enclosure slope =
      TermEnclosure(terms::Term(text), TermEnclosure::Mode::Pure).derivativeOver(lo, hi, 1, precision);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return 0;
  return slope.lower > 0 ? 1 : -1;
}

/// The texts of f about one place of a step of u at k: its value at the place, and on each side of k the branch and
/// the branch's limit at the place.
class StepTexts {
 public:
  StepTexts(const std::string& text, std::vector<StepCall> calls, TurningStep step)
      : text_(text), calls_(std::move(calls)), step_(std::move(step)) {}

  std::string at() const {
    return of([&](std::string_view name) -> std::string {
      if (name == "INT") return wholeText(step_.k);
      return name == "HEAVISIDE" ? "(1/2)" : "(0)";
    });
  }
  /// f where u lies on the side `sign` of k: INT(u) is the whole number below u, FRAC(u) is u less its whole part
  /// towards 0, SGN(u) and HEAVISIDE(u) the values of that sign.
  std::string branch(int sign) const {
    return of([&](std::string_view name) { return part(name, sign, "(" + step_.u + ")"); });
  }
  /// The branch at the place itself, with k for u in its steps.
  std::string limit(int sign) const {
    return of([&](std::string_view name) { return part(name, sign, wholeText(step_.k)); });
  }

 private:
  std::string part(std::string_view name, int sign, const std::string& u) const {
    const double k = step_.k;
    if (name == "INT") return wholeText(sign > 0 ? k : k - 1);
    if (name == "FRAC") return "(" + u + "-" + wholeText(sign > 0 ? takenAbove(k) : takenBelow(k)) + ")";
    if (name == "SGN") return sign > 0 ? "(1)" : "(0-1)";
    return sign > 0 ? "(1)" : "(0)";
  }
  template <typename As>
  std::string of(As as) const {
    return withSteps(text_, calls_, step_.u, as);
  }

  const std::string& text_;
  const std::vector<StepCall> calls_;
  const TurningStep step_;
};

/// Reads one side of the place [p, q] (p == q at a double) out to the double `beside`, where the branch is `branch`,
/// its limit at the place `limit` and the value of f there `at`.
class SideReading {
 public:
  /// `u` and `k`: the argument of the step and the number it passes at the place.
  SideReading(double p, double q, double beside, int side, const TurningStep& step)
      : p_(p), q_(q), beside_(beside), side_(side), step_(step) {}

  StepSide read(const std::string& branch, const std::string& limit, const std::string& at) const {
    StepSide result{.beside = beside_};
    for (const long precision : kPrecisions) {
      const Enclosure value = over(at, p_, q_, precision);
      if (value.defined != terms::Defined::Everywhere || !value.bounded()) continue;
      const Enclosure g = over(branch, lo(), hi(), precision), there = over(branch, beside_, beside_, precision);
      const int shape = shapeOf(branch, g, precision);
      const std::optional<int> toward = limitAgainstValue(limit, at, precision);
      result.values = against(value, g, there, toward, shape);
      if (shape != 0 && there.regular() && toward && *toward != 0) {
        result.approaches = true;
        result.upper = shape < 0;
        result.value = there.lower / 2 + there.upper / 2;
        result.error = std::nextafter(std::max(result.value - there.lower, there.upper - result.value), HUGE_VAL);
      }
      if (result.values != AgainstASide::Undecided) return result;
    }
    const Enclosure value = over(at, p_, q_, kPrecisions.back());
    if (value.defined != terms::Defined::Everywhere || !value.bounded()) return result;
    if (over(branch, lo(), hi()).continuous) result.values = besideALogarithmsEnd(branch, value);
    if (result.values == AgainstASide::Undecided) result.values = besideAVanishingDenominator(branch, value);
    if (result.values == AgainstASide::Undecided) result.values = besideARootsEnd(branch, value);
    return result;
  }

 private:
  double lo() const { return std::min(beside_, p_); }
  double hi() const { return std::max(beside_, q_); }

  /// Whether the branch lies above its limit at the place over the reals out to `beside` (1) or below it (-1), being
  /// monotone there: where it is defined and continuous there and its slope keeps 0 out, also without a bound; or
  /// where its first derivatives are 0 at the place and the next one keeps 0 out over the stretch: the sign of the
  /// Taylor rest, as for frac(x)³ left of -1, (x + 1)³, whose third derivative is 6, and for -(1 - (x - 1/3)²) left
  /// of 1/3, which lies at no double: its slope there is 0 once x - 1/3 is written as 0. 0 where neither is proven.
  int shapeOf(const std::string& branch, const Enclosure& g, long precision) const {
    constexpr int kMostOrder = 9;
    if (g.defined != terms::Defined::Everywhere || !g.continuous) return 0;
    const TermEnclosure series(terms::Term(branch), TermEnclosure::Mode::Pure);
    std::string derivative = branch;
    for (int order = 1, away = side_; order <= kMostOrder; ++order, away *= side_) {
      const Enclosure d = series.derivativeOver(lo(), hi(), order, precision);
      if (d.defined != terms::Defined::Everywhere || d.unsupported) return 0;
      if (d.excludesZero()) return (d.lower > 0 ? 1 : -1) * away;
      if (p_ == q_) {
        if (!exactlyZero(series.derivativeOver(p_, p_, order, precision))) return 0;
        continue;
      }
      // Between two doubles the derivative at the place is its text with the number of the step for its argument.
      derivative = terms::ableitung(derivative);
      if (derivative.empty()) return 0;
      const std::string atThePlace = withZeroFor(derivative, step_.u, wholeText(step_.k));
      if (!exactlyZero(over(atThePlace, p_, q_, precision))) return 0;
    }
    return 0;
  }

  /// Where the branch falls beyond every bound as the argument of a logarithm in it falls to 0 at the place, as
  /// ln(1 + x) right of -1 for LN(1+FRAC(X)), its ball over the reals out to `beside` says nothing: the branch less a
  /// bound of the value is read through t = ln u from ln u at `beside` down to -∞.
  AgainstASide besideALogarithmsEnd(const std::string& branch, const Enclosure& value) const {
    // The double where u has fallen to 0: the place, or the double beyond it.
    const double end = p_ == q_ ? p_ : side_ < 0 ? q_ : p_;
    for (const bool below : {true, false}) {
      const terms::Term h(difference(branch, boundText(below ? value.lower : value.upper, below ? -1 : 1)));
      for (const terms::Term::PolarPart& logarithm : h.logarithmicParts()) {
        const TermEnclosure u(logarithm.argument, TermEnclosure::Mode::Pure);
        const Enclosure atEnd = u.at(end, 256), there = u.at(beside_, 256);
        if (!atEnd.regular() || atEnd.upper > 0 || !there.regular() || !(there.lower > 0)) continue;
        int spent = 0;
        const int sign = terms::signAsTheLogarithmFalls(h, logarithm, beside_, end, spent);
        if (below && sign < 0) return AgainstASide::Above;
        if (!below && sign > 0) return AgainstASide::Below;
      }
    }
    return AgainstASide::Undecided;
  }

  /// Where the branch is a quotient whose denominator vanishes at the place, a double, as (x + 1)/(x + 2) right of -2
  /// for FRAC(X)/(1+FRAC(X)), which falls to -∞ there, no ball over the side has a bound: the branch less a bound of
  /// the value keeps its sign from the place, left out, out to `beside`, as the series of numerator and denominator
  /// prove it.
  AgainstASide besideAVanishingDenominator(const std::string& branch, const Enclosure& value) const {
    if (p_ != q_) return AgainstASide::Undecided;
    for (const long precision : kPrecisions) {
      for (const bool below : {true, false}) {
        const TermEnclosure h(
            terms::Term(difference(branch, boundText(below ? value.lower : value.upper, below ? -1 : 1))),
            TermEnclosure::Mode::Pure);
        const std::optional<int> sign = h.signUpToAVanishingQuotient(p_, beside_, precision);
        if (below && sign == -1) return AgainstASide::Above;
        if (!below && sign == 1) return AgainstASide::Below;
      }
    }
    return AgainstASide::Undecided;
  }

  /// Where the branch is SQRT(w) with w exactly 0 at the place, a double, as SQRT((X)-(1)) right of 1 for
  /// SQRT(FRAC(X)), whose slope has no bound there: where w falls away from the place, the branch has no value beyond
  /// it; where w rises, its values lie above 0, and above a value of 0 at the place.
  AgainstASide besideARootsEnd(const std::string& branch, const Enclosure& value) const {
    const std::optional<std::string> w = rootArgument(branch);
    if (p_ != q_ || !w || !exactlyZero(over(*w, p_, p_, 256))) return AgainstASide::Undecided;
    if (over(*w, lo(), hi()).defined != terms::Defined::Everywhere) return AgainstASide::Undecided;
    const int rising = slopeSign(*w, lo(), hi()) * side_;
    if (rising < 0) return AgainstASide::Empty;
    return rising > 0 && value.upper <= 0 ? AgainstASide::Below : AgainstASide::Undecided;
  }

  /// w where the text is SQRT(w), in brackets or not.
  static std::optional<std::string> rootArgument(std::string text) {
    while (text.size() > 2 && text.front() == '(' && afterTheBracket(text, 0) == text.size())
      text = text.substr(1, text.size() - 2);
    constexpr std::string_view kRoot = "SQRT(";
    if (!text.starts_with(kRoot) || afterTheBracket(text, kRoot.size() - 1) != text.size()) return std::nullopt;
    return text.substr(kRoot.size(), text.size() - kRoot.size() - 1);
  }

  /// A text for a number a little beyond x towards `outwards`, or x itself where it is a whole number.
  static std::string boundText(double x, int outwards) {
    if (x == std::trunc(x) && std::abs(x) < 0x1p53) return wholeText(x);
    const double beyond = std::nextafter(x, outwards * HUGE_VAL);
    return beyond < 0 ? "(0-" + base::exactNumberText(-beyond) + ")" : "(" + base::exactNumberText(beyond) + ")";
  }

  /// The sign of the branch's limit at the place less the value there, both at the one place: 0 where they are one,
  /// as where only the step's own part differs and is the same number on both, as 3 - 10·x + 0.5 for INT(10*X)-10*X
  /// +0.5 at 3/10; none where it is not proven.
  std::optional<int> limitAgainstValue(const std::string& limit, const std::string& at, long precision) const {
    if (limit == at || alike(limit, at)) return 0;
    const Enclosure d = over(difference(limit, at), p_, q_, precision);
    if (exactlyZero(d)) return 0;
    const int sign = signOf(d);
    return sign != 0 ? std::optional(sign) : std::nullopt;
  }

  /// The value at the place against the branch's values over the reals out to `beside`: from the ball of the
  /// branch over them all, or where it is monotone there (`shape`), from its value at `beside` and its limit at the
  /// place, between which its values lie, the limit itself not taken.
  AgainstASide against(const Enclosure& value, const Enclosure& g, const Enclosure& there, std::optional<int> toward,
                       int shape) const {
    if (g.defined == terms::Defined::Nowhere) return AgainstASide::Empty;
    const bool whole = !g.unsupported && g.continuous;
    if (whole && g.regular() && g.lower == g.upper && value.lower == value.upper && g.lower == value.lower)
      return AgainstASide::Level;
    if (whole && g.upper < value.lower) return AgainstASide::Above;
    if (whole && g.lower > value.upper) return AgainstASide::Below;
    if (shape == 0) return AgainstASide::Undecided;
    // Rising away from the place, the branch's values lie above its limit there, up to its value at `beside`;
    // falling away, below the limit, down to that value.
    const bool away = shape > 0;
    if (away && toward && *toward >= 0) return AgainstASide::Below;
    if (!away && toward && *toward <= 0) return AgainstASide::Above;
    if (!there.regular()) return AgainstASide::Undecided;
    if (away && there.upper < value.lower) return AgainstASide::Above;
    if (!away && there.lower > value.upper) return AgainstASide::Below;
    return AgainstASide::Undecided;
  }

  const double p_, q_, beside_;
  const int side_;
  const TurningStep& step_;
};

/// VORZEICHEN is the language's other name of SGN.
std::string withSignsNamedSgn(std::string text) {
  constexpr std::string_view kOther = "VORZEICHEN(";
  for (std::size_t at = text.find(kOther); at != std::string::npos; at = text.find(kOther, at + 1)) {
    if (at == 0 || !partOfAName(text[at - 1])) text.replace(at, kOther.size(), "SGN(");
  }
  return text;
}

/// The place of a step and its sides as `atAStep` reads them, the sides against f's value at the place, or against
/// 0 where `againstZero`.
AtAStep readAtAStep(std::string_view f, double lo, double hi, bool againstZero) {
  const std::string text = withSignsNamedSgn(typedUpper(f));
  const std::vector<StepCall> calls = stepCallsIn(text);
  bool none = false;
  const std::optional<TurningStep> step = turningStep(calls, lo, hi, none);
  // Where none of these steps turns, another part jumps, as ARCSINW at 0, or has a pole there, as COT at π, whose
  // ball has no bound: no extremum of its own.
  if (none) return over(text, lo, hi).bounded() ? AtAStep{} : AtAStep{.found = AtAStep::Found::NoValue};
  if (!step || slopeSign(step->u, lo, hi) == 0) return {};
  const StepTexts texts(text, calls, *step);
  // FRAC is u itself on both sides of 0: no step turns there, as for SQRT(FRAC(X)) at 0.
  if (texts.branch(-1) == texts.branch(1)) return AtAStep{.found = AtAStep::Found::NoStep};
  const std::string fromK = "(" + step->u + ")-" + wholeText(step->k);
  const Enclosure atLo = over(fromK, lo, lo, 256), atHi = over(fromK, hi, hi, 256);
  AtAStep result{.found = AtAStep::Found::Place, .lo = lo, .hi = hi};
  if (exactlyZero(atLo) || exactlyZero(atHi)) {
    result.lo = result.hi = exactlyZero(atLo) ? lo : hi;
    result.readAt = result.lo;
  } else if (signOf(atLo) == 0 || signOf(atHi) == 0) {
    return {};
  } else if (signOf(atLo) == signOf(atHi)) {
    // u keeps to one side of k over both doubles: no step turns, unless another part jumps.
    const bool alone = over(texts.branch(signOf(atLo)), lo, hi).continuous;
    return alone ? AtAStep{.found = AtAStep::Found::NoStep} : AtAStep{};
  }
  const std::string at = texts.at();
  const Enclosure value = over(at, result.lo, result.hi, kPrecisions.back());
  if (value.defined == terms::Defined::Nowhere) return {.found = AtAStep::Found::NoValue};
  if (value.defined != terms::Defined::Everywhere || !value.bounded()) return {};
  result.lower = value.lower;
  result.upper = value.upper;
  // Between two doubles, the one where the language gives f the value of the place stands for it.
  const terms::Term term(text);
  for (const double x : {lo, hi}) {
    const terms::TermValue v = term.evaluate(x);
    if (!result.readAt && result.lo < result.hi && v.usable() && v.value >= value.lower && v.value <= value.upper)
      result.readAt = x;
  }
  for (const int side : {-1, 1}) {
    // Out to the double beside the place, or beyond the one that stands for it, whose value is the place's.
    const double near = side < 0 ? result.lo : result.hi;
    const double beside =
        result.lo == result.hi || result.readAt == near ? std::nextafter(near, side * HUGE_VAL) : near;
    result.sides[side < 0 ? 0 : 1].beside = beside;
    const double from = std::min(beside, result.lo), to = std::max(beside, result.hi);
    const int uRise = slopeSign(step->u, from, to);
    const Enclosure u = over(step->u, from, to, 256);
    const bool within = !step->whole || (u.regular() && u.lower > step->k - 1 && u.upper < step->k + 1);
    if (uRise == 0 || !within) continue;
    const int sign = side * uRise;
    const SideReading reading(result.lo, result.hi, beside, side, *step);
    result.sides[side < 0 ? 0 : 1] = reading.read(texts.branch(sign), texts.limit(sign), againstZero ? "(0)" : at);
  }
  return result;
}

}  // namespace

AtAStep atAStep(std::string_view f, double lo, double hi) { return readAtAStep(f, lo, hi, false); }

std::optional<int> signBesideAStepAt(std::string_view f, double at, double beside) {
  const AtAStep step = readAtAStep(f, std::min(at, beside), std::max(at, beside), true);
  if (step.found != AtAStep::Found::Place || step.lo != at || step.hi != at) return std::nullopt;
  // Read against 0, the place lies above a side that is below 0 throughout, and below one above it.
  const StepSide& side = step.sides[beside < at ? 0 : 1];
  if (side.beside != beside) return std::nullopt;
  if (side.values == AgainstASide::Above) return -1;
  if (side.values == AgainstASide::Below) return 1;
  return std::nullopt;
}

std::optional<std::string> branchBesideAStepAt(std::string_view f, double x, double far) {
  const std::string text = withSignsNamedSgn(typedUpper(f));
  const std::vector<StepCall> calls = stepCallsIn(text);
  const int side = far < x ? -1 : 1;
  if (far == x || !std::isfinite(far)) return std::nullopt;
  const double lo = std::min(x, far), hi = std::max(x, far);
  bool none = false;
  const std::optional<TurningStep> step = turningStep(calls, lo, hi, none);
  if (!step) return std::nullopt;
  const int uRise = slopeSign(step->u, lo, hi);
  if (uRise == 0 || !exactlyZero(over("(" + step->u + ")-" + wholeText(step->k), x, x, 256))) return std::nullopt;
  // u keeps between k and the next whole number on that side over the reals up to `far`.
  const Enclosure u = over(step->u, lo, hi, 256);
  if (step->whole && !(u.regular() && u.lower > step->k - 1 && u.upper < step->k + 1)) return std::nullopt;
  return StepTexts(text, calls, *step).branch(side * uRise);
}

std::optional<std::string> branchBesideAStepAt(std::string_view f, double x, int side) {
  return branchBesideAStepAt(f, x, std::nextafter(x, side * HUGE_VAL));
}

std::optional<int> signBesideAStepUpTo(std::string_view f, double x, double far) {
  const std::optional<std::string> branch = branchBesideAStepAt(f, x, far);
  if (!branch) return std::nullopt;
  const double lo = std::min(x, far), hi = std::max(x, far);
  const TermEnclosure of(terms::Term(*branch), TermEnclosure::Mode::Pure);
  for (const long precision : kPrecisions) {
    const int there = signOf(of.at(far, precision));
    if (there == 0) continue;
    // A quotient whose denominator vanishes at x, as (X+1)/(X+2) at -2, or a form that keeps its sign wherever it
    // has a value, as LN((X-1)) right of 1.
    if (of.signUpToAVanishingQuotient(x, far, precision) == there) return there;
    if (of.keepsSignWhereDefinedOver(lo, hi, precision)) return there;
    // Monotone, with 0 or the sign of `far` at x, as LN((X-0)) left of 1.
    const Enclosure at = of.at(x, precision);
    const bool towards = at.defined == terms::Defined::Everywhere && (exactlyZero(at) || signOf(at) == there);
    if (towards && slopeSign(*branch, lo, hi, precision) != 0) return there;
  }
  return std::nullopt;
}

bool clearBesideACornerAt(std::string_view f, double at, double far) {
  const std::string text = withSignsNamedSgn(typedUpper(f));
  const double lo = std::min(at, far), hi = std::max(at, far);
  if (!(lo < hi)) return false;
  const std::optional<SignBranches> b = signBranches(text, lo, hi);
  if (!b || !exactlyZero(over(b->u, at, at, 256))) return false;
  const TermEnclosure argument(terms::Term(b->u), TermEnclosure::Mode::Pure);
  const Enclosure slope = argument.derivativeOver(lo, hi, 1, 256);
  const int beyond = signOf(over(b->u, far, far, 256));
  if (!slope.regular() || !slope.excludesZero() || beyond == 0) return false;
  const TermEnclosure g(terms::Term(b->texts[beyond > 0 ? 2 : 0]), TermEnclosure::Mode::Pure);
  for (const long precision : kPrecisions) {
    if (signOf(g.at(far, precision)) == 0) continue;
    // The first derivative that keeps 0 out bounds the roots of the branch over [lo, hi], with their orders; the one
    // at `at` takes them all where its order reaches that bound.
    constexpr int kHighest = 8;
    const std::vector<Enclosure> over = g.derivativesOver(lo, hi, kHighest, precision);
    const std::vector<Enclosure> there = g.derivativesOver(at, at, kHighest, precision);
    for (int k = 1; k <= kHighest; ++k) {
      const auto K = static_cast<std::size_t>(k);
      if (!over[K].regular()) break;
      if (!over[K].excludesZero()) continue;
      int order = 0;
      while (order < k && exactlyZero(there[static_cast<std::size_t>(order)])) ++order;
      if (order >= k) return true;
      // Monotone, and of one sign at `at` and at `far`.
      if (k == 1 && signOf(there[0]) == signOf(g.at(far, precision))) return true;
      break;
    }
  }
  return false;
}

}  // namespace search
