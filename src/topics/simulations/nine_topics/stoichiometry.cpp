#include "topics/simulations/nine_topics/stoichiometry.h"

#include <algorithm>
#include <vector>

#include "base/number_text.h"

namespace topics::simulations {

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }

/// One digit 1 to 9 and an optional second digit at `at`, which moves past them; 1 when there is none.
int countAt(std::string_view formula, std::size_t& at) {
  if (at >= formula.size() || formula[at] < '1' || formula[at] > '9') return 1;
  int count = formula[at++] - '0';
  if (at < formula.size() && formula[at] >= '0' && formula[at] <= '9') count = 10 * count + (formula[at++] - '0');
  return count;
}

/// Rows 1 to 4 count positively, rows 5 to 8 negatively: a balanced reaction sums to zero for every element.
int sideSign(int row) { return row < 4 ? 1 : -1; }

class Search {
 public:
  Search(const Formulas& formulas, const std::vector<int>& elements, const std::function<bool(double)>& goOn)
      : goOn_(goOn) {
    int filled = 0;
    for (int row = 0; row < kSubstanceRows; ++row) {
      const AtomCounts counts = atomCounts(formulas[row]);
      for (const int element : elements) atoms_[row].push_back(sideSign(row) * counts[element]);
      used_[row] = !formulas[row].empty();
      filled += used_[row] ? 1 : 0;
    }
    const int wide = filled > 6 ? 13 : 28;
    for (int row = 0; row < kSubstanceRows; ++row) bound_[row] = !used_[row] ? 1 : row == 2 || row == 4 ? wide : 13;
    for (int row = 3; row < kSubstanceRows; ++row) steps_ *= bound_[row];
    sums_.assign(elements.size(), 0);
  }

  Balancing run() {
    Balancing result;
    if (level(kSubstanceRows - 1)) result.coefficients = c_;
    result.stopped = stopped_;
    return result;
  }

 private:
  void add(int row, int times) {
    for (std::size_t e = 0; e < sums_.size(); ++e) sums_[e] += times * atoms_[row][e];
  }

  /// Tries the coefficients of this row and the rows below it; true once all elements balance.
  bool level(int row) {
    if (row == 0) return lastRow();
    for (int c = 1; c <= bound_[row] && !stopped_; ++c) {
      c_[row] = c;
      add(row, c);
      const bool found = level(row - 1);
      add(row, -c);
      if (found) return true;
      if (row == 3 && !reportStep()) stopped_ = true;
    }
    return false;
  }

  /// Row 1 varies fastest, so the first of its values that balances is the one that solves the equation, if any.
  bool lastRow() {
    for (int c = 1; c <= bound_[0]; ++c) {
      bool balanced = true;
      for (std::size_t e = 0; e < sums_.size() && balanced; ++e) balanced = sums_[e] + c * atoms_[0][e] == 0;
      if (balanced) {
        c_[0] = c;
        return true;
      }
    }
    return false;
  }

  bool reportStep() {
    ++done_;
    return !goOn_ || goOn_(static_cast<double>(done_) / steps_);
  }

  const std::function<bool(double)>& goOn_;
  std::array<std::vector<int>, kSubstanceRows> atoms_;
  std::array<bool, kSubstanceRows> used_{};
  std::array<int, kSubstanceRows> bound_{};
  Coefficients c_{1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<long long> sums_;
  long long steps_ = 1;
  long long done_ = 0;
  bool stopped_ = false;
};

}  // namespace

const std::array<Element, kElements + 1>& elementTable() {
  static const std::array<Element, kElements + 1> table = {{
      {"", 0},        {"Ac", 227},    {"Al", 26.98},  {"Sb", 121.75}, {"Ar", 39.95},  {"As", 74.92},  {"At", 210},
      {"Ba", 137.34}, {"Be", 9.01},   {"Bi", 208.98}, {"Pb", 207.2},  {"B", 10.81},   {"Br", 79.9},   {"Cd", 112.4},
      {"Cs", 132.91}, {"Ca", 40.08},  {"Cl", 35.45},  {"Cr", 51.996}, {"Co", 58.93},  {"Dy", 162.5},  {"Fe", 55.85},
      {"Er", 167.26}, {"Eu", 151.96}, {"F", 18.998},  {"Fr", 223},    {"Gd", 157.25}, {"Ga", 69.72},  {"Ge", 72.59},
      {"Au", 196.97}, {"Hf", 178.49}, {"He", 4.003},  {"Ho", 164.93}, {"In", 114.82}, {"I", 126.9},   {"Ir", 192.22},
      {"K", 39.1},    {"C", 12.01},   {"Kr", 83.8},   {"Cu", 63.55},  {"La", 138.91}, {"Li", 6.94},   {"Lu", 174.97},
      {"Mg", 24.31},  {"Mn", 54.94},  {"Mo", 95.94},  {"Na", 22.99},  {"Nd", 144.24}, {"Ne", 20.18},  {"Np", 237.05},
      {"Ni", 58.7},   {"Nb", 92.91},  {"Os", 190.2},  {"Pd", 106.44}, {"P", 30.97},   {"Pt", 195.09}, {"Pu", 244},
      {"Po", 209},    {"Pr", 140.91}, {"Pm", 145},    {"Pa", 231.03}, {"Hg", 200.59}, {"Ra", 226.02}, {"Rn", 222},
      {"Re", 186.21}, {"Rh", 102.91}, {"Rb", 85.47},  {"Ru", 101.07}, {"Sm", 150.35}, {"O", 15.999},  {"Sc", 44.96},
      {"S", 32.06},   {"Se", 78.96},  {"Ag", 107.87}, {"Si", 28.09},  {"N", 14.007},  {"Sr", 87.62},  {"Ta", 180.95},
      {"Tc", 97},     {"Te", 127.6},  {"Tb", 158.92}, {"Tl", 204.37}, {"Th", 232.04}, {"Tm", 168.93}, {"Ti", 47.9},
      {"U", 238.03},  {"V", 50.94},   {"H", 1.008},   {"W", 183.85},  {"Xe", 131.3},  {"Yb", 173.04}, {"Y", 88.91},
      {"Ce", 140.12}, {"Zn", 65.38},  {"Sn", 118.69}, {"Zr", 91.22},
  }};
  return table;
}

AtomCounts atomCounts(std::string_view formula) {
  AtomCounts counts{};
  int group = 1;
  std::size_t at = 0;
  while (at < formula.size()) {
    if (formula[at] == '(') {
      ++at;
      std::size_t close = formula.find(')', at);
      group = close == std::string_view::npos ? 1 : countAt(formula, ++close);
      continue;
    }
    if (formula[at] == ')') {
      ++at;
      while (at < formula.size() && formula[at] >= '0' && formula[at] <= '9') ++at;
      group = 1;
      continue;
    }
    std::size_t length = at + 1 < formula.size() && isLower(formula[at + 1]) ? 2 : 1;
    const std::string_view symbol = formula.substr(at, length);
    at += length;
    const int count = countAt(formula, at);
    for (int e = 1; e <= kElements; ++e) {
      if (elementTable()[e].symbol == symbol) counts[e] += group * count;
    }
  }
  return counts;
}

double molarMass(const AtomCounts& counts) {
  double mass = 0;
  for (int e = 1; e <= kElements; ++e) mass += counts[e] * elementTable()[e].mass;
  return mass;
}

Balancing balanceReaction(const Formulas& formulas, const std::function<bool(double)>& goOn) {
  std::array<AtomCounts, kSubstanceRows> counts;
  for (int row = 0; row < kSubstanceRows; ++row) counts[row] = atomCounts(formulas[row]);
  std::vector<int> elements;
  bool oneSided = false;
  for (int e = 1; e <= kElements; ++e) {
    bool left = false, right = false;
    for (int row = 0; row < kSubstanceRows; ++row) (row < 4 ? left : right) |= counts[row][e] != 0;
    if (!left && !right) continue;
    oneSided = oneSided || left != right;
    elements.push_back(e);
  }
  if (elements.size() > 8) return {.tooManyElements = true};
  if (oneSided || elements.size() < 2) return {};
  return Search(formulas, elements, goOn).run();
}

std::string equationText(const Formulas& formulas, const std::optional<Coefficients>& coefficients) {
  std::string reactants, products;
  for (int row = 0; row < kSubstanceRows; ++row) {
    if (formulas[row].empty()) continue;
    std::string& side = row < 4 ? reactants : products;
    if (!side.empty()) side += " + ";
    if (!coefficients) {
      side += "? ";
    } else if ((*coefficients)[row] != 1) {
      side += base::zahlzutextp0((*coefficients)[row]) + " ";
    }
    side += formulas[row];
  }
  return (coefficients ? " " : "") + reactants + " —> " + products;
}

std::array<double, kSubstanceRows> reactionMasses(const Coefficients& coefficients,
                                                  const std::array<double, kSubstanceRows>& molarMasses, int given,
                                                  double mass) {
  std::array<double, kSubstanceRows> masses{};
  const double reference = coefficients.at(given) * molarMasses.at(given);
  if (reference == 0) return masses;
  for (int row = 0; row < kSubstanceRows; ++row) masses[row] = coefficients[row] * molarMasses[row] * mass / reference;
  masses[given] = mass;
  return masses;
}

}  // namespace topics::simulations
