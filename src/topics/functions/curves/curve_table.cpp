#include "topics/functions/curves/curve_table.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/error.h"
#include "plot/kinds/context.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

constexpr std::string_view kPolar = "Polar";
constexpr std::string_view kUndefined = "    nicht def.";
constexpr std::string_view kOverflow = "       Überlauf";
constexpr double kDefaultStep = 0.2;

/// The value as the table shows it: the number, or why there is none.
std::string cell(const terms::TermValue& value, int width, int decimals) {
  if (value.status == terms::kClamped) return std::string(kOverflow);
  if (!value.usable() || !std::isfinite(value.value)) return std::string(kUndefined);
  return base::zahlzutext(value.value, width, decimals);
}

}  // namespace

std::vector<LibraryCurve> curvesOf(const std::vector<std::string>& lines) {
  std::vector<LibraryCurve> curves;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    LibraryCurve entry{lines[i], {}};
    if (lines[i + 1] == kPolar) {
      entry.curve = {.polar = true, .r = lines[i + 2]};
    } else {
      entry.curve = {.polar = false, .x = lines[i + 1], .y = lines[i + 2]};
    }
    curves.push_back(std::move(entry));
  }
  return curves;
}

std::vector<std::string> linesOf(const std::vector<LibraryCurve>& curves) {
  std::vector<std::string> lines;
  for (const LibraryCurve& entry : curves) {
    lines.push_back(entry.name);
    lines.push_back(entry.curve.polar ? std::string(kPolar) : entry.curve.x);
    lines.push_back(entry.curve.polar ? entry.curve.r : entry.curve.y);
  }
  return lines;
}

const LibraryCurve* findCurve(const std::vector<LibraryCurve>& curves, std::string_view name) {
  for (const LibraryCurve& entry : curves) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

ValueTable curveValueTable(const PlaneCurve& curve, double start, double end, double step) {
  if (!(step > 0)) step = kDefaultStep;
  if (!std::isfinite(start) || !std::isfinite(end)) throw platform::Error("Start- und Endwert müssen Zahlen sein.");
  if ((end - start) / step >= kLargestTable) {
    throw platform::Error("Mit dieser Schrittweite hätte die Tabelle mehr als " + std::to_string(kLargestTable) +
                          " Zeilen. Bitte wählen Sie eine größere Schrittweite oder ein kleineres Intervall.");
  }
  ValueTable table;
  // The parameter grows by repeated addition, as a user counting steps would, so the last row follows the rounding.
  if (curve.polar) {
    table.header = "W\tW (°)\tR";
    const terms::Term r(plot::replaceName(curve.r, "W", "X"));
    for (double w = start; w <= end; w += step) {
      table.rows.push_back(base::zahlzutext(w, 7, 3) + "\t" + base::zahlzutext(w * 180 / std::numbers::pi, 12, 4) +
                           "\t" + cell(r.evaluate(w), 18, 4));
    }
    return table;
  }
  table.header = "K\tX\tY\tR\trw (°)";
  const terms::Term x(plot::replaceName(curve.x, "K", "X")), y(plot::replaceName(curve.y, "K", "X"));
  for (double k = start; k <= end; k += step) {
    const terms::TermValue xk = x.evaluate(k), yk = y.evaluate(k);
    std::string row = base::zahlzutext(k, 7, 3) + "\t" + cell(xk, 12, 4) + "\t" + cell(yk, 12, 4) + "\t";
    const bool bothUsable = xk.usable() && yk.usable() && std::isfinite(xk.value) && std::isfinite(yk.value);
    if (xk.status == terms::kClamped) {
      row += kOverflow;
    } else if (!bothUsable) {
      row += kUndefined;
    } else {
      row += base::zahlzutext(std::hypot(xk.value, yk.value), 12, 4) + "\t" +
             base::zahlzutext(std::atan2(yk.value, xk.value) * 180 / std::numbers::pi, 11, 2);
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace topics::functions
