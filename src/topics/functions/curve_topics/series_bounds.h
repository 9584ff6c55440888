#pragma once

#include <vector>

namespace topics::functions {

/// The range of a functional series as the fields give it: the end cut to 200, a negative start raised to 1, an end
/// below the start raised to it.
struct SeriesBounds {
  int start = 1;
  int end = 1;
  int shownEnd = 1;  ///< what the end field then shows
};
SeriesBounds seriesBounds(double start, double end);

/// The ends m of the partial sums drawn one after the other: ten in steps of 1, ten in steps of 3, then 5, 7, …,
/// while m < end.
std::vector<int> partialSumEnds(const SeriesBounds& bounds);

}  // namespace topics::functions
