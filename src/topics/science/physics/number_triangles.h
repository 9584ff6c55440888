#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace topics::science {

/// The twelve triangles, in the order of the page's list.
enum class NumberTriangle {
  Pascal,
  Catalan,
  Squares,
  Fibonacci,
  Primes,
  Clark,
  Eulerian,
  Leibniz,
  Powers,
  Stirling,
  Binomial,
  Lozanitsch
};

/// An entry: its value while it fits 64 bits, and its residue modulo m where that can be known.
struct TriangleEntry {
  std::optional<std::int64_t> value;
  std::optional<int> residue;
};

/// Rows 1 to `rows` of a triangle, each built from the row above; row r has r entries. The residues are computed
/// alongside in arithmetic modulo m, so they stay true when the values themselves grow beyond 64 bits (the Leibniz
/// triangle divides by greatest common divisors and has residues only while its values are known).
std::vector<std::vector<TriangleEntry>> numberTriangle(NumberTriangle kind, int rows, int m, std::int64_t p = 1,
                                                       std::int64_t q = 1);

}  // namespace topics::science
