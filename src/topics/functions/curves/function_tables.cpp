#include "topics/functions/curves/function_tables.h"

#include <cmath>
#include <functional>

#include "base/number_text.h"
#include "numbers/bignum/complex_term.h"
#include "platform/error.h"
#include "plot/kinds/context.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/functions/curves/curve_table.h"

namespace topics::functions {
namespace {

constexpr char kUndefined[] = "unbestimmt";

}  // namespace

std::vector<std::string> valueTableRows(double from, double to, double step,
                                        const std::function<std::string(double y)>& cellsAt) {
  if (!std::isfinite(from) || !std::isfinite(to)) throw platform::Error("Die Grenzen müssen Zahlen sein.");
  if (!(step > 0)) step = 0.01;
  if ((to - from) / step >= kLargestTable) {
    throw platform::Error("Mit dieser Schrittweite hätte die Tabelle mehr als " + std::to_string(kLargestTable) +
                          " Zeilen. Bitte wählen Sie eine größere Schrittweite oder ein kleineres Intervall.");
  }
  std::vector<std::string> rows;
  // y grows by repeated addition, so the last row follows the rounding.
  for (double y = from; y <= to; y += step) rows.push_back(base::zahlzutext(y, 2, 4) + "\t" + cellsAt(y));
  return rows;
}

std::string withYAsP(const std::string& term) { return plot::replaceName(term, "Y", "(P)"); }

std::vector<std::string> realFunctionTable(const std::string& term, const Columns& xs, double from, double to,
                                           double step) {
  const terms::Term f(withYAsP(term));
  return valueTableRows(from, to, step, [&](double y) {
    terms::termspeicher.P = y;
    std::string cells;
    for (const double x : xs) {
      const terms::TermValue v = f.evaluate(x);
      cells += (v.status == terms::kValid && base::showable(v.value) ? base::zahlzutext(v.value, 1, 4) : kUndefined);
      cells += "\t";
    }
    return cells;
  });
}

std::vector<std::string> complexFunctionTable(const std::string& term, const Columns& xs, double from, double to,
                                              double step) {
  std::string prepared = term;
  numbers::komplextermvorbereiten(prepared);
  return valueTableRows(from, to, step, [&](double y) {
    terms::termspeicher.P = y;
    std::string cells;
    for (const double x : xs) {
      const numbers::KomplexWert w = numbers::komplextermwert(prepared, {x, y});
      if (numbers::komplexfehler != numbers::kKomplexGueltig) {
        cells += kUndefined;
      } else {
        const std::string imaginary = base::zahlzutext(w.imag(), 1, 4);
        cells += base::zahlzutext(w.real(), 1, 4) + (imaginary.starts_with('-') ? "" : "+") + imaginary + "i";
      }
      cells += "\t";
    }
    return cells;
  });
}

}  // namespace topics::functions
