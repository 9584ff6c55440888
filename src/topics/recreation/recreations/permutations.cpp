#include "topics/recreation/recreations/permutations.h"

#include <algorithm>
#include <cstddef>

namespace topics::recreation {

bool isOdd(const Permutation& p) {
  int inversions = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (std::size_t j = i + 1; j < p.size(); ++j) inversions += p[i] > p[j] ? 1 : 0;
  }
  return inversions % 2 == 1;
}

std::vector<Permutation> groupElements(int degree, bool alternating) {
  Permutation p;
  for (int i = 1; i <= degree; ++i) p += static_cast<char>('0' + i);
  std::vector<Permutation> elements;
  do {
    if (!alternating || !isOdd(p)) elements.push_back(p);
  } while (std::next_permutation(p.begin(), p.end()));
  return elements;
}

Permutation compose(const Permutation& a, const Permutation& b) {
  Permutation product(a.size(), '?');
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto image = static_cast<std::size_t>(a[i] - '1');
    if (image < b.size()) product[i] = b[image];
  }
  return product;
}

}  // namespace topics::recreation
