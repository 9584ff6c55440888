#pragma once

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Terms in X built as products of known factors, to judge every search over a range by the roots and poles that the
/// factors give rather than by its own output: multiple roots off any grid, clusters a thousandth apart, factors
/// scaled by 10^-3 to 10^4, steep crossings beside flat multiple roots, and poles from factors of a denominator.
namespace support {

/// A root or a pole of a product, and how often its factor occurs.
struct KnownPlace {
  double x = 0;
  int order = 1;
  /// The place to many more digits than a double holds, where it is none and others lie between the same doubles,
  /// as (m + e^-n)/k beside (m - e^-n)/k: the bracket where a list puts it, or the doubles beside the listed one,
  /// must hold it, and each of those places takes one of the list's entries there.
  std::string exact{};
};

/// A factor (c·X − d)^order as the term language reads its constants.
struct LinearFactor {
  double c = 1, d = 0;
  int order = 1;
};

struct FactorTerm {
  std::string text;               ///< in the term language, with decimal points
  std::vector<KnownPlace> roots;  ///< ascending; the members of a cluster each on their own
  std::vector<KnownPlace> poles;  ///< ascending
  std::vector<double> gaps;       ///< removable gaps, where a factor of the numerator cancels one of the denominator
  std::vector<std::string> exactGaps{};  ///< the same, each as the fraction d/c of the decimals that its factor types
  double from = -5, to = 5;              ///< the range to search: every root and pole lies well inside it
  double factor = 1;                     ///< the constant in front of the product
  std::vector<double> scales;            ///< of the numerator's factors, in the order of `roots`
  std::string generator;                 ///< the name of the table row that made it
  /// The factors of numerator and denominator, where the term is a product of linear factors only.
  std::vector<LinearFactor> numerator{}, denominator{};
  /// Where they are known by construction, the places where f' and where f'' change their sign and f has a value:
  /// its extrema and inflection points. For products of linear factors `extremaOf` and `inflectionsOf` give them.
  std::vector<double> extrema{}, inflections{};
  bool knowsTurns = false;
  /// The extrema at jumps of a step function, where f' keeps its sign: X-INT(X) has its minima 0 at the whole numbers.
  std::vector<double> jumpExtrema{};
  /// Those of them that lie between two doubles, known to many digits: the list may put such an extremum at either.
  std::vector<KnownPlace> exactJumpExtrema{};
  /// Where the term is 0 throughout, by its decimals as typed, ascending: it has no single roots there.
  std::vector<std::pair<double, double>> stretches{};
  /// The language has no value of the term anywhere in the range, as of 10^11*X.
  bool withoutValues = false;
  /// Places that a search names rather than decides, by construction: a border between two doubles towards which the
  /// term keeps away from 0 though no ball across the border shows it, as ARCTAN(LN(u)), which tends to −π/2 where
  /// the ball of LN(u) has no bound.
  std::vector<double> named{};
  /// Where the roots are those of a derivative of the term, as `extremaOf` gives them: its order; -1 where they are
  /// those of another function that only the generator knows, as the touching points of the tangents from a point.
  int derivative = 0;
  /// A turn that the generator knows beyond the doubles, ascending within its order: an extremum (order 1) or an
  /// inflection point (order 2), its place, value and slope in decimal, each "0" where it is exactly 0.
  struct ExactTurn {
    int order = 1;
    std::string x, value, slope;
  };
  std::vector<ExactTurn> exactTurns{};

  /// The value of the product computed from its factors, independently of the term language.
  double value(double x) const;
  /// The term and its places, for a failing test's message.
  std::string describe() const;
};

struct FactorGenerator {
  std::string_view name;
  FactorTerm (*make)(std::mt19937& random);
};

/// The table of generators that every search is run over.
const std::vector<FactorGenerator>& factorGenerators();

/// Shapes that defeat a search by samples, with their roots, poles and gaps known by construction: roots and poles as
/// close as 10^-9 of their size at |x| up to 10^6, products of linear factors out to 10^6, places on a grid of samples
/// and at the ends of the range, factors SIN, EXP and LN of known zeros, COS(k·PI·X)-c, narrow dips of known depth,
/// minima a little above 0, removable gaps, powers of COS and SIN with roots of multiplicity up to 25, borders of the
/// domain (SQRT, LN) at an end of the range and between two doubles, values only on stretches (SQRT(SIN(…))), terms
/// that the language refuses everywhere, as 10^11*(X-a), whatever mathematics would read from them, roots beside the
/// poles of TAN at |x| up to 10^9, steps of FRAC, SGN and INT at fractions that are no doubles and at every whole
/// number of ranges of any length, the roots and poles of DIGAMMA, GAMMA, BESSJ0 and BESSJ1 from tables, and roots,
/// poles, steps and borders from 10^-4 to 10^-300 beside 0, on ranges about 0 from ±10^-6 to ±10^6, and steps beside
/// poles, bumps on a pole's flank, nested functions, two poles 10^-8 to 10^-3 apart, the whole part of a tangent,
/// products of steps, ranges of up to ±10^300, and roots that no double tells apart: two on either side of one
/// double, and two or three simple ones, two double ones or a double one beside a simple one between the same two; and
/// two to four roots at neighbouring doubles, on ranges as narrow as two doubles; and the steps of FRAC(u)∓0,5 and
/// u - INT(u) for the powers u = X^2, X^3 and 2^X, on doubles and between them; and roots on an end of the range, a
/// double or two beyond it, or between the end and the double beyond it or within, at known fractions of two doubles;
/// and the steps of FRAC at whole numbers within LN, SQRT and a quotient, with their roots and one-sided poles; and
/// parts under ABS, SGN or a power that come as near to 0 as they like before each step of FRAC or INT, at whole
/// numbers and at fractions, but never reach it, also beside a summand that they add and take away again; and terms of
/// those rows times a factor without roots.
/// `value`, `extremaOf` and `inflectionsOf` are for products of linear factors only, which these are not.
const std::vector<FactorGenerator>& shapesThatDefeatSamples();

/// Shapes whose extrema and inflection points are known too, each off the grid of samples and with ends clear of its
/// places: sine waves, narrow bumps, levels of TAN and LN, a root at the edge of the domain (SQRT), corners (ABS),
/// powers up to the seventh at |x| up to 10^6, a minimum a hair above 0, roots beside the poles of TAN, two narrow
/// bells far apart, whose tails lie far below the doubles and keep their signs, minima e^-600 to e^-280 above 0 at
/// places that are no doubles, roots of order 4 to 9 where the sine or cosine cancels its Taylor polynomial, and
/// corners e^-50 to e^-5000 below 0, at doubles and between two, with a root on either side nearer than any double.
const std::vector<FactorGenerator>& shapesWithTurns();

/// Terms that are 0 on a stretch, known by construction, and have no single root: sums of ABS, the larger or smaller
/// of X and a decimal, steps of INT and SGN at decimals, with the stretch inside the range or at one of its ends, and
/// narrow bumps of known place and width between two stretches.
/// The decimals are typed ones, which are no doubles, as 0.3: their doubles need not cancel on the stretch.
const std::vector<FactorGenerator>& shapesWithStretches();
/// Terms whose roots crowd between neighbouring doubles, where the argument of a sine moves more than π from one to
/// the next.
const std::vector<FactorGenerator>& shapesBetweenDoubles();

/// So many terms of each of those shapes.
std::vector<FactorTerm> stretchTerms(unsigned seed, int perGenerator);

/// So many terms of every generator of the three tables, from one seed: what each window that searches a range is
/// tried with.
std::vector<FactorTerm> unnamedTerms(unsigned seed, int perGenerator);

/// So many terms of each of those shapes.
std::vector<FactorTerm> hardTerms(unsigned seed, int perGenerator);

/// So many terms of each shape whose extrema and inflection points are known.
std::vector<FactorTerm> turnTerms(unsigned seed, int perGenerator);

/// So many terms of the generator of that name, from one seed.
std::vector<FactorTerm> termsOf(std::string_view generator, unsigned seed, int count);

/// The term whose roots are where the curves t + h and h meet: those of t, the steps of FRAC between two doubles among
/// them.
FactorTerm meetingOf(const FactorTerm& t, const std::string& h);

/// So many terms of each generator, from one seed: the test's own cases.
std::vector<FactorTerm> factorTerms(unsigned seed, int perGenerator);

/// Of a product without poles, whose factors are all linear so that all its roots and those of its derivatives are
/// real: the same term with the places where f' changes its sign (its extrema) as its roots, from the factor form
/// alone. They are its roots of even order and, between two neighbouring roots, the one zero of Σ k/(x − r), where
/// f'/f falls from +∞ to −∞.
FactorTerm extremaOf(const FactorTerm& term);
/// Likewise the places where f'' changes its sign (its inflection points): its roots of odd order beyond one, and
/// between two neighbouring zeros of f' the one zero of f'' that they enclose by Rolle's theorem.
FactorTerm inflectionsOf(const FactorTerm& term);
/// f^(order)(x) for an order up to 2, by the product rule over the linear factors.
double derivativeOf(const FactorTerm& term, int order, double x);

/// The sign of the product at the decimal `x`, from the signs of its factors computed with MPFR, independently of the
/// term language and of its enclosures; 0 where a factor vanishes or the term has no linear factors.
int exactSignAt(const FactorTerm& term, const std::string& x);

/// A random term that nobody has named: sums, products and quotients of nested SIN, COS, TAN, EXP, LN, SQRT, ARCTAN,
/// ABS and powers of X, with constants from 10^-6 to 10^6, to judge a search by a property of its values alone.
std::string randomTerm(std::mt19937& random, int depth = 3);

/// Where a list puts a place: a double of a search, `unit` 0, at the true place or a neighbouring double (or within the
/// bracket it was proven in); a decimal shown with its last decimal's `unit`, within half that unit of it.
struct Placed {
  double unit = 0;
  std::vector<std::optional<std::pair<double, double>>> brackets{};  ///< in the order of the places, where proven
  std::vector<double> units{};  ///< in the order of the places, where a list shows each with its own decimals
};

/// The places that lines show after one of `starts` (all lines where it is empty), up to a "|" or " ;", and the unit
/// of the last decimal of each: "Maximum ( 1.25 ; 2 )" shows 1,25 to a hundredth. Lines that `skip` holds any word of
/// are left out.
std::pair<std::vector<double>, Placed> shownPlaces(const std::vector<std::string>& lines,
                                                   const std::vector<std::string_view>& starts,
                                                   const std::vector<std::string_view>& skip = {});

/// Whether `listed`, the i-th of a list placed so, is the place `truth` known to the generator of the term `text`,
/// which gives it rounded from the doubles it was built with, a few of their units away. The generator's double only
/// tells which place is meant; what decides is the exact values of `text` in MPFR at the ends of where the list puts
/// it: a change of sign across them for a place of odd `order`, |f| below 2^-1000 at 1200 bits between them for an even
/// one. Where another known place lies as near (`apart`), or MPFR has no value at an end, the generator's double
/// decides; so it does for a `pole` of even order, and for an even place where |f| does not come so near 0 but is far
/// from 0 at an end, as at a step. A place of f^(`derivative`) is judged by its signs.
bool placedAt(double listed, std::size_t i, const Placed& placed, const KnownPlace& truth, std::string_view text,
              double apart = INFINITY, bool pole = false, int derivative = 0);

/// Empty when `found` lists every root of `term` once, where `placed` says it must lie, and nothing else (no pole,
/// nothing twice); otherwise what is wrong. Where `orders` is not empty it gives the multiplicity shown for each entry
/// of `found`, which must be that of its root.
std::string wrongRoots(const FactorTerm& term, const std::vector<double>& found, const Placed& placed = {},
                       const std::vector<int>& orders = {});

}  // namespace support
