#include "topics/collections/mixed/polar_curve.h"

#include <cmath>

#include "base/globals.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/checked.h"
#include "plot/kinds/context.h"

namespace topics::collections {

std::vector<LibraryRecord> libraryRecords(const std::vector<std::string>& lines) {
  std::vector<LibraryRecord> records;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) records.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return records;
}

std::vector<LibraryRecord> curveLibrary() {
  return libraryRecords(base::userListOrDelivered(
      "mkurv", base::kTermLibraryLimits, "Es gilt die mitgelieferte Kurvenbibliothek.", {}, base::curveLibraryFlaw));
}

std::vector<std::string> polarCurveNames(const std::vector<LibraryRecord>& records) {
  std::vector<std::string> names;
  for (const LibraryRecord& record : records) {
    if (record.kind == "Polar") names.push_back(record.name);
  }
  return names;
}

std::optional<std::string> lastTermNamed(const std::vector<LibraryRecord>& records, std::string_view name) {
  std::optional<std::string> term;
  for (const LibraryRecord& record : records) {
    if (record.name == name) term = record.term;
  }
  return term;
}

std::string polarTermInX(std::string_view term) { return plot::replaceName(term, "W", "X"); }

std::optional<DegreeRange> degreeRange(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  if (b < a) b = a + 180;
  if (b - a > kWidestPolarRange || std::abs(a) > 1e9) return std::nullopt;
  return DegreeRange{platform::roundToInt(a), platform::roundToInt(b)};
}

double nextPolarParameter(double p, double step, bool& upward) {
  p += upward ? step : -step;
  if (p > 10) {
    p = 10;
    upward = !upward;
  } else if (p < -10) {
    p = -10;
    upward = !upward;
  }
  return p;
}

}  // namespace topics::collections
