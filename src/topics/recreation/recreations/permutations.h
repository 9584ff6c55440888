#pragma once

#include <string>
#include <vector>

namespace topics::recreation {

/// A permutation in one-line notation: character i is the image of i, digits "1" to "6".
using Permutation = std::string;

/// All elements of the symmetric group S_n, or of the alternating group A_n, for n from 1 to 9, in the lexicographic
/// order of their one-line notation; the identity comes first.
std::vector<Permutation> groupElements(int degree, bool alternating);

/// Whether the permutation has an odd number of inversions.
bool isOdd(const Permutation& p);

/// The product a·b: first a, then b; character i of the result is b[a[i]].
Permutation compose(const Permutation& a, const Permutation& b);

}  // namespace topics::recreation
