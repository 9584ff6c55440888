#pragma once

#include <array>
#include <vector>

#include "platform/random.h"

namespace topics::simulations {

/// A 4 x 4 square whose rows, columns and diagonals add up to the magic sum m, by rows. With q = (m - 30) / 4 and
/// r = (m - 30) % 4, both truncated, it is a square of 0 to 15 shifted by q, with r added to one cell of each line; the
/// shifts b and c exchange values between cells so that the sums stay.
using Square4x4 = std::array<std::array<long long, 4>, 4>;
Square4x4 magicSquare4(long long m, long long b, long long c);
/// q of the square with sum m: the shifts b and c may run from 0 to q - 1.
long long magicQuotient(long long m);

/// A square of order n as the grid shows it: s[u][v] stands in column u and row v, both from 0.
using Square = std::vector<std::vector<int>>;

/// The magic square of 1 to n² for n from 3 to 20: the staircase for odd n, the pattern of complements for n
/// divisible by 4, and four odd squares with exchanged cells for the others. Empty for any other n.
Square magicSquare(int n);
/// Transposes the square with probability one half, then exchanges random pairs of columns and of rows ten times.
/// Row and column sums stay; the diagonals generally lose theirs.
void mixSquare(Square& s, platform::Random& random);

/// The sums of the columns u, of the rows v, and of the two diagonals, in that order.
std::vector<long long> lineSums(const Square& s);

}  // namespace topics::simulations
