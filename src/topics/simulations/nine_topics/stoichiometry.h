#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace topics::simulations {

/// An element of the table, in the order of the German names: its symbol and its molar mass in g/mol.
struct Element {
  std::string_view symbol;
  double mass;
};

constexpr int kElements = 94;
/// Entry 0 stands for the line "-" of the element list and is empty.
const std::array<Element, kElements + 1>& elementTable();

/// How many atoms of each element of the table a formula holds: "Ca(OH)2" holds one Ca, two O and two H. A group in
/// brackets counts as often as the number after its ")" says; symbols that are no element count nothing.
using AtomCounts = std::array<int, kElements + 1>;
AtomCounts atomCounts(std::string_view formula);
double molarMass(const AtomCounts& counts);

/// Rows 1 to 4 of a reaction are the reactants, rows 5 to 8 the products; a row without a formula is empty.
constexpr int kSubstanceRows = 8;
using Formulas = std::array<std::string, kSubstanceRows>;
using Coefficients = std::array<int, kSubstanceRows>;

struct Balancing {
  std::optional<Coefficients> coefficients;
  bool tooManyElements = false;  ///< more than eight elements take part
  bool stopped = false;
};

/// Searches the smallest integer coefficients, row 8 varying slowest and row 1 fastest, for which every element has as
/// many atoms on both sides: rows 3 and 5 up to 28 (13 when more than six rows hold a formula), the others up to 13.
/// `goOn` hears the part of the search done after each step of row 4 and returns false to stop it.
Balancing balanceReaction(const Formulas& formulas, const std::function<bool(double)>& goOn = {});

/// The equation as it is written: "? H2 + ? O2 —> ? H2O" without coefficients, " 2 H2 + O2 —> 2 H2O" with them.
std::string equationText(const Formulas& formulas, const std::optional<Coefficients>& coefficients);

/// The masses of all rows when row `given` (from 0) has the mass `mass`: by the coefficients and the molar masses.
/// Rows without a molar mass get 0; all rows get 0 when the given row has none.
std::array<double, kSubstanceRows> reactionMasses(const Coefficients& coefficients,
                                                  const std::array<double, kSubstanceRows>& molarMasses, int given,
                                                  double mass);

}  // namespace topics::simulations
