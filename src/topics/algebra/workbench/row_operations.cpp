#include "topics/algebra/workbench/row_operations.h"

#include <cmath>
#include <utility>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace topics::algebra {
namespace {

int rowIndex(int row) {
  if (row < 1 || row > 4) throw platform::Error(fmt::format("Die Zeile {} gibt es nicht: erlaubt sind 1 bis 4.", row));
  return row - 1;
}

/// Beyond this the coefficients would lose their last digits, and soon overflow.
constexpr double kLargest = 1e15;

FourSystem bounded(const FourSystem& system) {
  for (int i = 0; i < 4; ++i) {
    for (const double v : system.a[i]) {
      if (!(std::abs(v) <= kLargest)) throw platform::Error("Die Umformung ergäbe Zahlen über 10^15.");
    }
    if (!(std::abs(system.c[i]) <= kLargest)) throw platform::Error("Die Umformung ergäbe Zahlen über 10^15.");
  }
  return system;
}

void nonZero(int factor, std::string_view what) {
  if (factor == 0) throw platform::Error(fmt::format("{} darf nicht 0 sein.", what));
}

}  // namespace

FourSystem swapRows(FourSystem system, int first, int second) {
  const int i = rowIndex(first), j = rowIndex(second);
  if (i == j) throw platform::Error("Eine Zeile kann nicht mit sich selbst vertauscht werden.");
  std::swap(system.a[i], system.a[j]);
  std::swap(system.c[i], system.c[j]);
  return system;
}

FourSystem multiplyRow(FourSystem system, int row, int factor) {
  const int i = rowIndex(row);
  nonZero(factor, "Der Faktor");
  for (double& v : system.a[i]) v *= factor;
  system.c[i] *= factor;
  return bounded(system);
}

FourSystem divideRow(FourSystem system, int row, int divisor) {
  const int i = rowIndex(row);
  nonZero(divisor, "Die Zahl, durch die geteilt wird,");
  for (double& v : system.a[i]) v /= divisor;
  system.c[i] /= divisor;
  return system;
}

FourSystem addRow(FourSystem system, int factor, int source, int targetFactor, int target) {
  const int s = rowIndex(source), t = rowIndex(target);
  nonZero(factor, "Der Faktor der addierten Zeile");
  nonZero(targetFactor, "Der Faktor der Zielzeile");
  const FourSystem before = system;
  for (int j = 0; j < 4; ++j) system.a[t][j] = targetFactor * before.a[t][j] + factor * before.a[s][j];
  system.c[t] = targetFactor * before.c[t] + factor * before.c[s];
  return bounded(system);
}

FourSystem randomSystem() {
  FourSystem system;
  for (auto& row : system.a) {
    for (double& v : row) v = platform::randomBelow(41) - 20;
  }
  for (double& v : system.c) v = platform::randomBelow(41) - 20;
  return system;
}

std::string coefficientText(double v) { return base::zahlzutext(v, 0, 5); }

std::optional<std::string> solvedValue(const FourSystem& system, int row) {
  for (int j = 0; j < 4; ++j) {
    if (coefficientText(system.a[row][j]) != (j == row ? "1" : "0")) return std::nullopt;
  }
  return coefficientText(system.c[row]);
}

}  // namespace topics::algebra
