#include "puzzles/straights/ball_puzzles.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>

namespace puzzles {
namespace {

constexpr int kGivenDraws = 300;
constexpr std::uint16_t kAll = 0x3FE;

/// The three spirals as (block, column) pairs.
using Spirals = std::array<std::array<std::pair<int, int>, 3>, 3>;
constexpr Spirals kSnailSpirals{{{{{0, 0}, {2, 2}, {1, 0}}}, {{{0, 1}, {2, 1}, {1, 1}}}, {{{0, 2}, {2, 0}, {1, 2}}}}};
constexpr Spirals kDollarSpirals{{{{{0, 0}, {1, 2}, {2, 0}}}, {{{0, 1}, {1, 1}, {2, 1}}}, {{{0, 2}, {1, 0}, {2, 2}}}}};

constexpr std::array<std::string_view, 5> kBaseSolutions{"158729463297634815346581972", "164829573298735416357641982",
                                                         "724835691589162473316947258", "893526174612487359547139862",
                                                         "217845963856931274394726581"};

int field(int group, int row, int column) { return group * 9 + row * 3 + column; }

}  // namespace

BallSets ballSets(BallKind kind) {
  BallSets sets{};
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      for (int c = 0; c < 3; ++c) {
        const int i = 3 * b + c;
        sets[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)] = field(a, b, c);  // the group a
        // The cube: position row a across the floors b; the snail: row a across the blocks b.
        sets[static_cast<std::size_t>(3 + a)][static_cast<std::size_t>(i)] = field(b, a, c);
        if (kind == BallKind::Cube) {
          sets[static_cast<std::size_t>(6 + a)][static_cast<std::size_t>(i)] = field(b, c, a);
        } else {
          const auto [block, column] = (kind == BallKind::Snail ? kSnailSpirals : kDollarSpirals)[a][b];
          sets[static_cast<std::size_t>(6 + a)][static_cast<std::size_t>(i)] = field(block, c, column);
        }
      }
    }
  }
  return sets;
}

bool followsBallRules(BallKind kind, const BallDigits& digits) {
  if (digits.size() != 27) return false;
  for (const auto& set : ballSets(kind)) {
    std::uint16_t seen = 0;
    for (const int f : set) {
      const char d = digits[static_cast<std::size_t>(f)];
      if (d < '1' || d > '9') return false;
      seen |= std::uint16_t(1u << (d - '0'));
    }
    if (seen != kAll) return false;
  }
  return true;
}

int countBallSolutions(BallKind kind, const BallDigits& givens, int limit) {
  const BallSets sets = ballSets(kind);
  std::array<std::array<std::size_t, 3>, 27> setsOf{};
  std::array<std::size_t, 27> seen{};
  for (std::size_t s = 0; s < 9; ++s)
    for (const int f : sets[s]) setsOf[static_cast<std::size_t>(f)][seen[static_cast<std::size_t>(f)]++] = s;
  std::array<std::uint16_t, 9> used{};
  std::array<int, 27> digits{};
  for (int f = 0; f < 27; ++f) {
    const char d = givens[static_cast<std::size_t>(f)];
    if (d < '1' || d > '9') continue;
    const std::uint16_t bit = std::uint16_t(1u << (d - '0'));
    for (const std::size_t s : setsOf[static_cast<std::size_t>(f)]) {
      if (used[s] & bit) return 0;
      used[s] |= bit;
    }
    digits[static_cast<std::size_t>(f)] = d - '0';
  }
  int found = 0;
  const std::function<void()> fill = [&] {
    // The empty field with the fewest digits left.
    int best = -1, fewest = 10;
    std::uint16_t bestDigits = 0;
    for (int f = 0; f < 27; ++f) {
      if (digits[static_cast<std::size_t>(f)] != 0) continue;
      const auto& in = setsOf[static_cast<std::size_t>(f)];
      const std::uint16_t free = std::uint16_t(kAll & ~(used[in[0]] | used[in[1]] | used[in[2]]));
      if (std::popcount(free) < fewest) best = f, fewest = std::popcount(free), bestDigits = free;
    }
    if (best < 0) {
      ++found;
      return;
    }
    const auto& in = setsOf[static_cast<std::size_t>(best)];
    for (std::uint16_t rest = bestDigits; rest != 0 && found < limit; rest &= std::uint16_t(rest - 1)) {
      const std::uint16_t bit = std::uint16_t(rest & -rest);
      for (const std::size_t s : in) used[s] |= bit;
      digits[static_cast<std::size_t>(best)] = std::countr_zero(bit);
      fill();
      digits[static_cast<std::size_t>(best)] = 0;
      for (const std::size_t s : in) used[s] &= std::uint16_t(~bit);
    }
  };
  fill();
  return found;
}

BallDigits baseSolution(BallKind kind, platform::Random& random) {
  const std::size_t number = kind == BallKind::Cube    ? static_cast<std::size_t>(random.below(3))
                             : kind == BallKind::Snail ? 3
                                                       : 4;
  return BallDigits(kBaseSolutions[number]);
}

BallTask makeBallTask(BallKind kind, const std::array<int, 3>& counts, platform::Random& random) {
  // Swapping pairs a hundred times gives any permutation of the digits.
  std::array<char, 10> permutation{};
  std::iota(permutation.begin(), permutation.end(), '0');
  for (int swap = 0; swap < 100; ++swap)
    std::swap(permutation[static_cast<std::size_t>(random.between(1, 9))],
              permutation[static_cast<std::size_t>(random.between(1, 9))]);
  BallTask task{baseSolution(kind, random), std::string(27, ' ')};
  for (char& d : task.solution) d = permutation[static_cast<std::size_t>(d - '0')];
  for (int draw = 0; draw < kGivenDraws; ++draw) {
    task.givens.assign(27, ' ');
    for (int group = 0; group < 3; ++group) {
      std::array<int, 9> positions{};
      std::iota(positions.begin(), positions.end(), 0);
      random.shuffle(positions);
      for (int i = 0; i < counts[static_cast<std::size_t>(group)]; ++i) {
        const int f = group * 9 + positions[static_cast<std::size_t>(i)];
        task.givens[static_cast<std::size_t>(f)] = task.solution[static_cast<std::size_t>(f)];
      }
    }
    if (countBallSolutions(kind, task.givens) == 1) break;
  }
  return task;
}

}  // namespace puzzles
