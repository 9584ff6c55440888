#include "topics/science/science_topics/curve_list.h"

#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "base/term_field.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "plot/kinds/context.h"

namespace topics::science {

std::vector<NamedCurve> namedCurves(const platform::Lines& lines) {
  std::vector<NamedCurve> curves;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    NamedCurve entry{.name = lines[i]};
    if (lines[i + 1] == "Polar") {
      entry.curve = {.polar = true, .r = lines[i + 2]};
    } else {
      entry.curve = {.x = lines[i + 1], .y = lines[i + 2]};
    }
    curves.push_back(std::move(entry));
  }
  return curves;
}

const NamedCurve* lastCurveNamed(const std::vector<NamedCurve>& curves, std::string_view name) {
  const NamedCurve* found = nullptr;
  for (const NamedCurve& entry : curves) {
    if (entry.name == name) found = &entry;
  }
  return found;
}

std::vector<NamedCurve> curveLibrary() {
  return namedCurves(base::userListOrDelivered(
      "mkurv", base::kTermLibraryLimits, "Es gilt die mitgelieferte Kurvenbibliothek.", {}, base::curveLibraryFlaw));
}

void checkRun(const ParameterRun& run) {
  if (!(std::abs(run.to - run.from) / run.step <= kMostCurvePoints)) {
    throw platform::Error("Der Parameterbereich ist für diese Schrittweite zu groß: höchstens " +
                          base::zahlzutext(kMostCurvePoints, 1, 0) + " Kurvenpunkte.");
  }
}

bool hasTerms(const PlaneCurve& curve) {
  return curve.polar ? !platform::trim(curve.r).empty()
                     : !platform::trim(curve.x).empty() || !platform::trim(curve.y).empty();
}

std::optional<std::string> curveTermRefusal(std::string_view term, std::string_view parameter,
                                            const std::string& name) {
  // The plot reads the parameter as X.
  const base::FieldReading reading =
      base::readFieldText(plot::replaceName(term, parameter, "X"), {.takes = ui::Takes::Term}, name);
  if (reading.taken()) return {};
  const std::string typed = platform::trim(term);
  if (typed.empty()) return reading.refusal;
  return base::unreadableTerm(typed, name, plot::replaceName(typed, parameter, "X"));
}

void appendCurve(const PlaneCurve& curve, const ParameterRun& run) {
  if (curve.polar) {
    base::zeichenlistetext("#P");
    base::zeichenlistetext(curve.r);
  } else {
    base::zeichenlistetext("#K");
    base::zeichenlistetext(curve.x);
    base::zeichenlistetext(curve.y);
  }
  for (const double value : {run.from, run.to, run.step}) base::zeichenlistezahl(value);
  base::zeichenlisteganzzahl(0);
  base::zeichenlisteganzzahl(0);
}

}  // namespace topics::science
