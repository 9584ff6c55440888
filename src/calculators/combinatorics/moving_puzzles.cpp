// Puzzles that are solved move by move: pouring between three jugs, and the Towers of Hanoi.

#include <algorithm>
#include <array>
#include <set>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "platform/text.h"

namespace calculators {
namespace {

using Jugs = std::array<int64_t, 3>;

struct Pouring {
  int from, to;
};

/// What to do when a jug is full, or failing that, when one is empty. Both strategies pour round in a circle.
struct Strategy {
  std::array<Pouring, 3> whenFull, whenEmpty;
};

constexpr Strategy kStrategies[] = {
    {{{{0, 2}, {1, 0}, {2, 1}}}, {{{1, 0}, {2, 1}, {0, 2}}}},
    {{{{0, 1}, {1, 2}, {2, 0}}}, {{{2, 0}, {0, 1}, {1, 2}}}},
};

/// Every pouring leaves a jug full or empty, so some rule always applies.
Pouring choosePouring(const Strategy& strategy, const Jugs& jugs, const Jugs& capacities) {
  for (int jug = 0; jug < 3; ++jug) {
    if (jugs[jug] == capacities[jug]) return strategy.whenFull[jug];
  }
  return strategy.whenEmpty.at(std::ranges::find(jugs, 0) - jugs.begin());
}

/// The states from the start to the target; none if the strategy goes round without meeting it.
std::vector<Jugs> pour(TRechenkontext& k, const Strategy& strategy, const Jugs& capacities, const Jugs& target) {
  Jugs jugs{capacities[0], 0, 0};
  std::vector<Jugs> states{jugs};
  std::set<Jugs> seen;
  while (jugs != target) {
    k.checkpoint();
    if (!seen.insert(jugs).second || states.size() > kMostLines) return {};
    const auto [from, to] = choosePouring(strategy, jugs, capacities);
    const int64_t amount = std::min(jugs[from], capacities[to] - jugs[to]);
    jugs[from] -= amount;
    jugs[to] += amount;
    states.push_back(jugs);
  }
  return states;
}

Jugs jugsInput(TRechenkontext& k, int input, std::string_view standard) {
  if (k.isEmpty(input)) k.setText(input, std::string(standard));
  std::vector<int64_t> values = k.eingabeliste(input);
  if (values.size() > 3)
    throw TRechenkontext::Refused{k.eingabename(input) + ": erlaubt sind bis zu drei Krüge, etwa 8,5,3."};
  if (values.size() < 3) {  // the jugs left out are empty, and the input shows them
    values.resize(3);
    k.setText(input, fmt::format("{},{},{}", values[0], values[1], values[2]));
  }
  Jugs jugs{};
  std::ranges::copy(values, jugs.begin());
  return jugs;
}

void threeJugs(TRechenkontext& k) {
  const Jugs capacities = jugsInput(k, 1, "8,5,3");
  const Jugs target = jugsInput(k, 2, "4,4,0");
  k.ausgabeleerzeile();
  const bool fits = std::ranges::equal(target, capacities, [](int64_t t, int64_t c) { return t >= 0 && t <= c; });
  if (!fits || capacities[0] == 0 || capacities[0] != target[0] + target[1] + target[2]) {
    return k.ausgabezeile("fehlerhafte Eingabe");
  }
  k.ausgabezeile("Kruggrößen\t{}", k.text(1));
  k.ausgabezeile("Zielfüllungen\t{}", k.text(2));
  std::vector<Jugs> best;
  for (const Strategy& strategy : kStrategies) {
    std::vector<Jugs> states = pour(k, strategy, capacities, target);
    if (!states.empty() && (best.empty() || states.size() < best.size())) best = std::move(states);
  }
  if (best.empty()) return k.ausgabezeile("keine Lösung gefunden");
  k.ausgabezeile("Lösung mit " +
                 base::anzahltext(static_cast<std::int64_t>(best.size() - 1), "Umfüllung", "Umfüllungen"));
  k.ausgabezeile("Krug\tG\tM\tK");
  for (const Jugs& jugs : best) k.ausgabezeile("\t{}\t{}\t{}", jugs[0], jugs[1], jugs[2]);
}

/// How many of the lowest discs travel on three pegs while the others wait on the fourth. These are optimal choices for
/// the method of Frame and Stewart.
int lowerDiscs(int discs) {
  struct Split {
    int upTo, lower;
  };
  constexpr Split kSplits[] = {{5, 2},  {6, 3},  {10, 4}, {15, 5}, {21, 6}, {31, 7}, {34, 8},  {35, 7},
                               {37, 8}, {38, 9}, {39, 8}, {40, 9}, {41, 8}, {46, 9}, {65, 10}, {72, 11}};
  return std::ranges::lower_bound(kSplits, discs, {}, &Split::upTo)->lower;
}

class Hanoi {
 public:
  Hanoi(TRechenkontext& k, int discs) : k_(k) { k.ausgabezeile(base::anzahltext(discs, "Scheibe", "Scheiben")); }

  void onThreePegs(int discs, char from, char to, char spare) {
    if (discs == 0 || !k_.rechnungaktiv()) return;
    onThreePegs(discs - 1, from, spare, to);
    if (k_.rechnungaktiv()) k_.ausgabezeile("{}\t{} nach {}", ++moves_, from, to);
    onThreePegs(discs - 1, spare, to, from);
  }

  void onFourPegs(int discs, char from, char to, char depot, char spare) {
    if (discs < 3) return onThreePegs(discs, from, to, spare);
    const int lower = lowerDiscs(discs);
    onFourPegs(discs - lower, from, depot, to, spare);
    onThreePegs(lower, from, to, spare);
    if (discs > kSmallTower) std::swap(from, spare);
    onFourPegs(discs - lower, depot, to, from, spare);
  }

  /// From A to D.
  void solveOnFourPegs(int discs) {
    if (discs <= kSmallTower) return onFourPegs(discs, 'A', 'D', 'B', 'C');
    const int lower = lowerDiscs(discs);
    onFourPegs(discs - lower, 'A', 'B', 'C', 'D');
    onThreePegs(lower, 'A', 'D', 'C');
    onFourPegs(discs - lower, 'B', 'D', 'A', 'C');
  }

  void summarise() const { k_.ausgabeeinfuegen(2, base::anzahltext(moves_, "Zug", "Züge")); }

 private:
  static constexpr int kSmallTower = 5;

  TRechenkontext& k_;
  int moves_ = 0;
};

void hanoiWithThreePegs(TRechenkontext& k) {
  const int discs = k.eingabe1begrenzt(3, 15);
  Hanoi hanoi(k, discs);
  hanoi.onThreePegs(discs, 'A', 'C', 'B');
  hanoi.summarise();
}

void hanoiWithFourPegs(TRechenkontext& k) {
  const int discs = k.eingabe1begrenzt(3, 72);
  Hanoi hanoi(k, discs);
  hanoi.solveOnFourPegs(discs);
  hanoi.summarise();
}

const Registration registration{{432, hanoiWithFourPegs}, {433, hanoiWithThreePegs}, {515, threeJugs}};

}  // namespace
}  // namespace calculators
