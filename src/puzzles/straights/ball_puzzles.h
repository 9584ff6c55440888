#pragma once

#include <array>
#include <string>

#include "platform/random.h"

namespace puzzles {

/// Puzzles of 27 fields in three groups of nine: field i (from 0) lies in group i / 9 at position i % 9, in position
/// row (i % 9) / 3 and column (i % 9) % 3. Nine sets of nine fields hold the digits 1 to 9 once each.
/// - Cube (Sudokubus): the groups are the floors of a 3 x 3 x 3 lattice; the fields of one position row form a plane
///   parallel to the front, those of one position column a plane parallel to the side wall.
/// - Snail and Dollar: the groups are three blocks side by side, the three rows run across all blocks, and three
///   spirals join one column of each block: in the snail the outer columns of the left block to the opposite columns
///   of the others, in the dollar sign the left column of the left block to the right columns of the others.
enum class BallKind { Cube, Snail, Dollar };

using BallSets = std::array<std::array<int, 9>, 9>;
/// The nine sets of a kind, each nine field numbers.
BallSets ballSets(BallKind kind);

/// 27 characters: a digit, or a blank for an empty field.
using BallDigits = std::string;

/// Whether every field holds a digit and every set the digits 1 to 9.
bool followsBallRules(BallKind kind, const BallDigits& digits);
/// The fillings of the blank fields that keep the rules, counted up to `limit`.
int countBallSolutions(BallKind kind, const BallDigits& givens, int limit = 2);

/// The solution a task is made from: one of the stored ones, the Sudokubus drawing at random from three.
BallDigits baseSolution(BallKind kind, platform::Random& random);

struct BallTask {
  BallDigits solution;
  BallDigits givens;  ///< the solution's digit on a given field, a blank elsewhere
};

/// The digits of a stored solution relabelled at random, and in each group as many given fields as `counts` asks.
/// The givens are drawn again, a bounded number of times, until they fix the solution.
BallTask makeBallTask(BallKind kind, const std::array<int, 3>& counts, platform::Random& random);

}  // namespace puzzles
