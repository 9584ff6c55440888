#pragma once

#include <string>
#include <vector>

namespace topics::functions {

/// A plane curve: X = f(K), Y = f(K) in parameter form, or R = f(W) in polar coordinates.
struct PlaneCurve {
  bool polar = false;
  std::string x, y;  ///< in K
  std::string r;     ///< in W
};

/// One entry of the curve library "mkurv.c00": three lines, the name, then the X and Y terms or "Polar" and the R term.
struct LibraryCurve {
  std::string name;
  PlaneCurve curve;
};

std::vector<LibraryCurve> curvesOf(const std::vector<std::string>& lines);
std::vector<std::string> linesOf(const std::vector<LibraryCurve>& curves);
/// The first entry of that name, or null.
const LibraryCurve* findCurve(const std::vector<LibraryCurve>& curves, std::string_view name);

/// The most rows a value table holds; a smaller step is refused.
inline constexpr int kLargestTable = 20000;

/// The header and the rows of the value table from `start` while ≤ `end`, the parameter growing by `step` (≤ 0: 0.2).
/// Parameter form: K, X, Y, R = √(X² + Y²) and the polar angle in degrees; polar form: W, W in degrees, R. A point
/// where a term is undefined reads "nicht def.", one that overflows "Überlauf". Throws a `platform::Error` when the
/// table would exceed `kLargestTable` rows or a bound is no finite number.
struct ValueTable {
  std::string header;
  std::vector<std::string> rows;
};
ValueTable curveValueTable(const PlaneCurve& curve, double start, double end, double step);

}  // namespace topics::functions
