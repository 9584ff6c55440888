#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "terms/enclosure.h"

namespace search {

/// How many of `decimals` decimals both bounds of e round to alike, as `zahlzutext` writes them, where e bounds a
/// value; none where no number of decimals is shared.
std::optional<int> provenDecimals(const terms::Enclosure& e, int decimals);

/// The value that e proves, with `provenDecimals` of them.
std::optional<std::string> provenDigits(const terms::Enclosure& e, int decimals);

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

}  // namespace search
