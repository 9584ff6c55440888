#include "topics/simulations/playful/magic_square.h"

#include <utility>

namespace topics::simulations {
namespace {

/// The staircase: each number one column to the left and one row down, wrapping round; after every n-th number one
/// column to the right instead.
Square oddSquare(int n) {
  Square s(n, std::vector<int>(n, 0));
  int u = 0, v = (n + 1) / 2 - 1;
  for (int x = 1; x <= n * n; ++x) {
    s[u][v] = x;
    if (x % n != 0) {
      u = u == 0 ? n - 1 : u - 1;
      v = v == n - 1 ? 0 : v + 1;
    } else {
      ++u;
    }
  }
  return s;
}

/// Cells of a sign pattern hold x or its complement n² + 1 - x.
Square doublyEvenSquare(int n) {
  Square s(n, std::vector<int>(n, 0));
  const int half = n / 2;
  for (int u = 1; u <= half; ++u) {
    for (int j = 1; j <= half; ++j) {
      const int sign = (u - 1 + j - 1) % 2 == 0 ? 1 : -1;
      s[u - 1][half - j] = sign;
      s[u - 1][half + j - 1] = sign;
    }
  }
  const auto at = [&](int p) -> int& { return s[p / n][p % n]; };
  for (int x = 1; x <= n * n / 2; ++x) {
    const int p = at(x - 1) < 0 ? n * n + 1 - x : x;
    at(p - 1) = x;
    at(n * n - p) = n * n + 1 - x;
  }
  return s;
}

/// Four odd squares of order h = n / 2, laid by the staircase in steps of two, then cells exchanged in the left
/// columns so that rows and diagonals come out right.
Square singlyEvenSquare(int n) {
  const int h = n / 2;
  Square z(n, std::vector<int>(n, 0));
  for (int g = 0; g < 4; ++g) {
    int row = n - 4 + g % 2;
    int column = g == 0 || g == 3 ? h - 3 : h - 2;
    int x = g * h * h;
    for (int i = 1; i <= h; ++i) {
      for (int j = 1; j <= h; ++j) {
        row = ((row + 2) % n + n) % n;
        column = ((column + 2) % n + n) % n;
        z[row][column] = ++x;
      }
      row -= 4;
      column -= 2;
    }
  }
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j <= h - 3; ++j) {
      if (i == h / 2 && j == h - 3) {
        std::swap(z[h - 1][h - 1], z[h][h - 1]);
      } else {
        std::swap(z[2 * i][j], z[2 * i + 1][j]);
      }
    }
  }
  return z;
}

}  // namespace

long long magicQuotient(long long m) { return (m - 30) / 4; }

Square4x4 magicSquare4(long long m, long long b, long long c) {
  const long long q = magicQuotient(m), r = (m - 30) % 4;
  return {{{q + 7 + b, q + 10 - c, q + 13 + r + c, q - b},
           {q + 12 + r + c, q + 1 - b, q + 6 + b, q + 11 - c},
           {q + 2 - b, q + 15 + r + c, q + 8 - c, q + 5 + b},
           {q + 9 - c, q + 4 + b, q + 3 - b, q + 14 + r + c}}};
}

Square magicSquare(int n) {
  if (n < 3 || n > 20) return {};
  if (n % 2 == 1) return oddSquare(n);
  if (n % 4 == 0) return doublyEvenSquare(n);
  return singlyEvenSquare(n);
}

void mixSquare(Square& s, platform::Random& random) {
  const int n = static_cast<int>(s.size());
  if (n == 0) return;
  if (random.real() < 0.5) {
    for (int u = 0; u < n; ++u) {
      for (int v = u + 1; v < n; ++v) std::swap(s[u][v], s[v][u]);
    }
  }
  for (int time = 0; time < 10; ++time) {
    const int first = random.below(n), second = random.below(n);
    for (auto& column : s) std::swap(column[first], column[second]);
    std::swap(s[random.below(n)], s[random.below(n)]);
  }
}

std::vector<long long> lineSums(const Square& s) {
  const int n = static_cast<int>(s.size());
  std::vector<long long> sums(2 * n + 2, 0);
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      sums[u] += s[u][v];
      sums[n + v] += s[u][v];
    }
    sums[2 * n] += s[u][u];
    sums[2 * n + 1] += s[u][n - 1 - u];
  }
  return sums;
}

}  // namespace topics::simulations
