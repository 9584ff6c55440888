#include "topics/science/physics/euler_square.h"

#include <algorithm>
#include <stdexcept>

#include "platform/random.h"

namespace topics::science {
namespace {

constexpr const char* kCapitals[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                     "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Ä"};
constexpr const char* kSmalls[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                                   "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "ä"};

std::vector<int> randomArrangement(int n) {
  std::vector<int> letters;
  std::vector<bool> taken(n + 1, false);
  while (static_cast<int>(letters.size()) < n) {
    const int k = platform::randomBelow(n) + 1;
    if (!taken[k]) {
      taken[k] = true;
      letters.push_back(k);
    }
  }
  return letters;
}

}  // namespace

EulerSquare::EulerSquare(int n, int exchanges) : n_(n), capitals_(n * n), smalls_(n * n) {
  if (n < 1 || n > kLargest || n % 2 == 0) throw std::invalid_argument("an Euler square of odd order up to 27");
  const std::vector<int> p1 = randomArrangement(n), p2 = randomArrangement(n);
  // The capitals turn left by one place a row, the small letters right: for odd n every pair occurs once.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      capitals_[r * n + c] = p1[(c + r) % n];
      smalls_[r * n + c] = p2[((r - c) % n + n) % n];
    }
  }
  for (int i = 0; i < exchanges; ++i) {
    const int a = platform::randomBelow(n), b = platform::randomBelow(n);
    for (int r = 0; r < n; ++r) {
      std::swap(capitals_[r * n + a], capitals_[r * n + b]);
      std::swap(smalls_[r * n + a], smalls_[r * n + b]);
    }
  }
}

std::string EulerSquare::cell(int column, int row) const {
  return std::string(kCapitals[capital(column, row) - 1]) + kSmalls[small(column, row) - 1];
}

}  // namespace topics::science
