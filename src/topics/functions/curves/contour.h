#pragma once

#include <memory>
#include <string>
#include <vector>

namespace terms {
class Term;
}

namespace topics::functions {

/// The rectangle of a contour picture and its size in pixels.
struct ContourArea {
  double xmin = -6, xmax = 6, ymin = -6, ymax = 6;
  int width = 0, height = 0;
};

/// Finds the pixels of a contour line f(x, y) = level row by row, from the top: a pixel belongs to it where the sign of
/// f - level differs from that of its left or upper neighbour, so lines of any direction are found. Points where f is
/// undefined separate nothing.
class ContourScan {
 public:
  ContourScan(const std::string& term, double level, const ContourArea& area);
  ~ContourScan();

  bool done() const { return row_ >= area_.height; }
  /// The columns of the contour pixels of the next row.
  std::vector<int> nextRow();
  int row() const { return row_; }

 private:
  /// -1 below the level, 1 at or above it, 0 undefined.
  std::vector<signed char> signsOf(double y) const;

  std::unique_ptr<terms::Term> f_;
  double level_;
  ContourArea area_;
  int row_ = 0;
  std::vector<signed char> above_;
};

}  // namespace topics::functions
