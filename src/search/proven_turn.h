#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terms/enclosure.h"

namespace search {

/// How many of `decimals` decimals both bounds of e round to alike, as `zahlzutext` writes them, where e bounds a
/// value; none where no number of decimals is shared.
std::optional<int> provenDecimals(const terms::Enclosure& e, int decimals);

/// The value that e proves, with `provenDecimals` of them.
std::optional<std::string> provenDigits(const terms::Enclosure& e, int decimals);

/// The value that e proves, as `provenDigits` writes it, and where e keeps 0 out but each of its bounds would read 0
/// with `decimals` decimals, as a power of ten with `mantissaDecimals` decimals at most: the maximum 4·u³/27 of
/// (X-4.67)*(X-4.670000000000001)^2 between the doubles, u = 2^-50 apart, reads "1,038E-46", not 0. From 10^15 on,
/// where double bounds need not agree to the units, as such a power of ten too: "9,6626E17".
std::optional<std::string> provenNumber(const terms::Enclosure& e, int decimals, int mantissaDecimals);

/// The value at a turn as e proves it, as `provenNumber` writes it with `decimals` decimals, but never a 0 that e
/// proves with fewer of them: it reads as 0 to all of them. The ball ±0,02 over the doubles about three extrema of a
/// fast sine rounds to 0 without decimals. None where e proves no such text: the list then names the place.
std::optional<std::string> provenTurnValue(const terms::Enclosure& e, int decimals);

/// The angle in degrees of a slope that e encloses, for the texts of slope angles: below the doubles arctan m is m
/// itself to far more digits than are written, so that the slope 5,076·10^-435 has the angle 2,9083·10^-433°.
terms::Enclosure degreesOf(const terms::Enclosure& slope);

/// A number beyond the doubles from its texts rounded to 0, 1, … decimals (`terms::TermEnclosure::TurnPlace`), with
/// the most decimals whose two ends agree; none where no two do.
std::optional<std::string> provenText(const std::vector<std::pair<std::string, std::string>>& rounded);

/// A single turn of a term, a place where its derivative of order `order` changes its sign once in `bracket`, as
/// its enclosures prove it: the value of the term there, and its place with the decimals that they prove, up to
/// `decimals`.
struct ProvenTurn {
  terms::Enclosure value;
  std::optional<std::string> place;  ///< none where the doubles of the bracket prove its digits themselves
  /// The slope there and where its tangent meets X = 0, from the halving only, as `TurnPlace` holds them.
  std::optional<terms::TermEnclosure::TurnPlace> halved{};
};

/// The enclosure over the bracket where its doubles prove the place and the value to `decimals` decimals; else the
/// bracket is halved beyond the doubles by the signs of the derivative at many bits, as far out, where the doubles of
/// 10^15 lie 0,125 apart, and SIN(X)^2 turns between them. `series` reads the term without the language's limits.
ProvenTurn provenTurn(const terms::TermEnclosure& series, std::pair<double, double> bracket, int decimals,
                      int order = 1);

/// One of several turns between the same doubles, each a root of the derivative of some order, as the enclosures
/// tell them apart (`terms::TermEnclosure::rootsApartBetween`): its place as written, and the root with its value and
/// slope.
struct TurnApart {
  /// With the fewest decimals from `decimals` on that its piece proves and that tell it from the others and from the
  /// doubles about them; on a double, with the digits of that double. Where no number of decimals tells them apart,
  /// each with `decimals`.
  std::string place;
  terms::TermEnclosure::RootApart root;
};

/// The `count` turns between the doubles of `bracket` where the derivative of order `order` changes its sign at each
/// of `count` simple roots: the maximum of (X-4.67)*(X-4.670000000000001)^2 at a third of the way, 4,6700000000000002,
/// and its minimum at the double 4,670000000000001. None where the enclosures do not prove them.
std::optional<std::vector<TurnApart>> turnsApart(const terms::TermEnclosure& series, std::pair<double, double> bracket,
                                                 int count, int order, int decimals);

/// The extrema of f between the doubles of `bracket` where steps of f turn there, as
/// `terms::TermEnclosure::turnsAcross` proves the turns of its slope, each written as `turnsApart` writes it: the
/// minima of ABS(ABS(X-1/3)-EXP(0-100)) at 1/3 ± e^-100 and its maximum at 1/3. `kinks` is 0 where no step turns
/// there; `turns` none where they are not proven, or f is not proven continuous there. `series` reads f.
struct TurnsAcross {
  int kinks = 0;
  std::optional<std::vector<TurnApart>> turns{};
  /// The nearest doubles about them all, within the bracket asked for: those about 1/3 for the three turns above,
  /// where the bracket asked for holds the double below them too.
  std::pair<double, double> bracket{};
};
TurnsAcross extremaAcrossSteps(std::string_view f, const terms::TermEnclosure& series,
                               std::pair<double, double> bracket, int decimals);

/// Whether f is proven continuous over [lo, hi]: without steps there, or across them as its branches prove, also
/// where SGN(g)*(g) stands for ABS(g), as in SGN(SGN(X-1/3)*(X-1/3)-EXP(0-100))*(SGN(X-1/3)*(X-1/3)-EXP(0-100)).
bool provenContinuousAcross(std::string_view f, double lo, double hi);

}  // namespace search
