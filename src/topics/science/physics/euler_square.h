#pragma once

#include <string>
#include <vector>

namespace topics::science {

/// An Euler (Graeco-Latin) square of odd order n ≤ 27: two orthogonal Latin squares of capital and small letters.
class EulerSquare {
 public:
  static constexpr int kLargest = 27;

  /// Random arrangements of the first n letters give the first row of each square; the rows follow by turning them
  /// left and right; then `exchanges` random pairs of columns are swapped in both.
  EulerSquare(int n, int exchanges);

  int order() const { return n_; }
  /// Positions 1 to 27 of the letters in "ABC…ZÄ" and "abc…zä"; column and row from 0.
  int capital(int column, int row) const { return capitals_[row * n_ + column]; }
  int small(int column, int row) const { return smalls_[row * n_ + column]; }
  /// The capital and the small letter.
  std::string cell(int column, int row) const;

 private:
  int n_;
  std::vector<int> capitals_, smalls_;
};

}  // namespace topics::science
