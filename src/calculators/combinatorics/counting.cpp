// The classical number triangles, and the scores of bowling.

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "calculators/frame/shared_routines.h"

namespace calculators {
namespace {

std::string powerFactor(char letter, int exponent) {
  switch (exponent) {
    case 0: return "";
    case 1: return fmt::format("·{}", letter);
    case 2: return fmt::format("·{}²", letter);
    case 3: return fmt::format("·{}³", letter);
    default: return fmt::format("·{}^{}", letter, exponent);
  }
}

void binomialExpansion(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 50);
  k.ausgabezeile("(a+b)^{} =", n);
  for (int i = 0; i <= n; ++i) {
    k.ausgabezeile("{}{} {}{}", i == 0 ? "" : "+", binomialzahl(n, i), powerFactor('a', n - i), powerFactor('b', i));
  }
}

/// The weights in T(n, i) = above · T(n-1, i) + left · T(n-1, i-1).
struct Weights {
  int above, left;
};

Weights cycleWeights(int n, int) { return {n - 1, 1}; }
Weights subsetWeights(int, int i) { return {i, 1}; }
Weights eulerianWeights(int n, int i) { return {i + 1, n - i}; }

/// A row of the triangle that grows from T(0, 0) = 1. Up to row 20 no entry exceeds 20!, which fits.
std::vector<int64_t> triangleRow(int last, Weights (*weights)(int n, int i)) {
  std::vector<int64_t> row(last + 1);
  row[0] = 1;
  for (int n = 1; n <= last; ++n) {
    for (int i = n; i >= 0; --i) {
      const auto [above, left] = weights(n, i);
      row[i] = above * row[i] + (i > 0 ? left * row[i - 1] : 0);
    }
  }
  return row;
}

void stirlingNumbers(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 20);
  const int parts = k.eingabe2begrenzt(0, n);
  k.ausgabezeile("Stirling-Zyklus-Zahl [{};{}]", n, parts);
  k.ausgabetabganz(triangleRow(n, cycleWeights)[parts]);
  k.ausgabezeile("Stirling-Mengen-Zahl {{{};{}}}", n, parts);
  k.ausgabetabganz(triangleRow(n, subsetWeights)[parts]);
}

void permutationsByCycles(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 20);
  const std::vector<int64_t> row = triangleRow(n, cycleWeights);
  k.ausgabezeile("Permutationen von " + base::anzahltext(n, "Element", "Elementen"));
  k.ausgabezeile("Anzahl");
  k.ausgabetabganz(std::reduce(row.begin(), row.end()));
  k.ausgabezeile("mit Zyklen");
  for (int cycles = 1; cycles <= n; ++cycles) k.ausgabezeile("{}\t{}", cycles, row[cycles]);
}

/// The row is symmetric, so each line serves two indices.
void eulerianNumbers(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(0, 20);
  const std::vector<int64_t> row = triangleRow(n, eulerianWeights);
  const int last = std::max(n - 1, 0);
  k.ausgabezeile("Euler-Zahlen A({},k)", n);
  k.ausgabezeile("k\tEuler-Zahl");
  for (int i = 0; i <= last - i; ++i) k.ausgabezeile("{};{}\t{}", i, last - i, row[i]);
}

constexpr int kPins = 10;
constexpr int kFrames = 10;

struct Game {
  int score = 0;
  int nextExtra = 0;       ///< how often the next ball counts for earlier frames
  int afterNextExtra = 0;  ///< and the one after it

  Game afterBall(int pins) const { return {score + pins * (1 + nextExtra), afterNextExtra, 0}; }
  Game withBonus(int balls) const { return {score, nextExtra + 1, afterNextExtra + (balls == 2)}; }
  auto operator<=>(const Game&) const = default;
};

/// In how many ways each state can be reached.
using Games = std::map<Game, int64_t>;

Games playFrame(const Games& before) {
  Games after;
  for (const auto& [game, ways] : before) {
    after[game.afterBall(kPins).withBonus(2)] += ways;
    for (int first = 0; first < kPins; ++first) {
      const Game halfway = game.afterBall(first);
      for (int second = 0; first + second < kPins; ++second) after[halfway.afterBall(second)] += ways;
      after[halfway.afterBall(kPins - first).withBonus(1)] += ways;
    }
  }
  return after;
}

using ScoreCounts = std::array<int64_t, 301>;

/// The balls after the last frame count only for the strikes and spares before them.
void throwBonusBalls(ScoreCounts& counts, Game game, int64_t ways, int standing = kPins) {
  if (game.nextExtra == 0) {
    counts[game.score] += ways;
    return;
  }
  for (int pins = 0; pins <= standing; ++pins) {
    const Game next{game.score + pins * game.nextExtra, game.afterNextExtra, 0};
    throwBonusBalls(counts, next, ways, pins == kPins ? kPins : kPins - pins);
  }
}

void bowlingScores(TRechenkontext& k) {
  const int frames = k.eingabe1begrenzt(1, kFrames);
  Games games{{Game{}, 1}};
  for (int frame = 0; frame < frames; ++frame) games = playFrame(games);
  ScoreCounts counts{};
  for (const auto& [game, ways] : games) throwBonusBalls(counts, frames == kFrames ? game : Game{game.score}, ways);
  k.ausgabezeile("Punkte\tHäufigkeit");
  for (std::size_t score = 0; score < counts.size(); ++score) k.ausgabezeile("{}\t{}", score, counts[score]);
}

const Registration registration{
    {111, binomialExpansion},    {131, stirlingNumbers},
    {199, permutationsByCycles}, {227, eulerianNumbers, {.title = false}},
    {563, bowlingScores},
};

}  // namespace
}  // namespace calculators
