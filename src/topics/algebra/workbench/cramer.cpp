#include "topics/algebra/workbench/cramer.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/error.h"

namespace topics::algebra {

CramerDeterminants cramerDeterminants(const TwoEquations& s) {
  const CramerDeterminants det{
      .d = s.a1 * s.b2 - s.b1 * s.a2, .dx = s.c1 * s.b2 - s.b1 * s.c2, .dy = s.a1 * s.c2 - s.c1 * s.a2};
  if (!std::isfinite(det.d) || !std::isfinite(det.dx) || !std::isfinite(det.dy)) {
    throw platform::Error("Die Zahlen sind für die Determinanten zu groß.");
  }
  return det;
}

std::string cramerSolution(const CramerDeterminants& det) {
  if (det.d != 0) {
    const double x = det.dx / det.d, y = det.dy / det.d;
    if (!std::isfinite(x) || !std::isfinite(y)) throw platform::Error("Die Lösung ist zu groß für eine Zahl.");
    return "eindeutige Lösung ( " + base::zahlzutext(x, 1, 4) + " | " + base::zahlzutext(y, 1, 4) + " )";
  }
  return det.dx == 0 && det.dy == 0 ? "unendlich viele Lösungspaare" : "keine Lösung";
}

LineOfEquation lineOf(double a, double b, double c, bool shortened) {
  if (b == 0) return {.vertical = true, .x = a == 0 ? 100 : c / a};
  const double slope = -a / b, offset = c / b;
  if (!std::isfinite(slope) || !std::isfinite(offset)) return {.vertical = true, .x = 100};
  if (!shortened) {
    return {.term = base::zahlzutextp(slope, 1, 4) + "*X" + (offset >= 0 ? "+" : "") + base::zahlzutextp(offset, 1, 4)};
  }
  const std::string factor = base::faktortextp(slope, 1, 4);
  return {.term = (factor.empty() ? "X" : factor + "*X") + base::summandtextp(offset, 1, 4)};
}

}  // namespace topics::algebra
