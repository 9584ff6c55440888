#include "topics/analysis/curve_sketching/tangent_page.h"

#include <cmath>

#include "platform/format.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/curve_sketching/function_fields.h"

namespace topics::analysis {
namespace {

constexpr int kTabStop = 290;

}  // namespace

TangentPage::TangentPage(base::PageWindow& window)
    : EquationPage(window, DrawingOptions::Points::Hidden, "Berechnung") {
  protocolText = [this] { return disvor2(); };
  stopComputation = [this] { return run_.stop(); };
  LB6.setTabWidth(kTabStop);
  LB6.setWrapsLines(true);  // where tangents may be missing is read whole
  CL1.setTabWidth(kTabStop);
  const std::string& last = terms::termspeicher.terme[1];
  E13.setText(last.empty() ? "X^2" : last);
  firstWork = [this] { B4C(); };
}

TangentMode TangentPage::mode() const {
  if (R2.checked()) return TangentMode::TangentsFromPoint;
  if (R3.checked()) return TangentMode::NormalsFromPoint;
  return TangentMode::AtTwoPoints;
}

void TangentPage::RG2Click() {
  const bool atTwoPoints = mode() == TangentMode::AtTwoPoints;
  E19.setCaption(atTwoPoints ? "Abszisse x1 =" : "Abszisse x =");
  E20.setCaption(atTwoPoints ? "Abszisse x2 =" : "Ordinate y =");
}

void TangentPage::B4C() {
  if (run_.stop()) return;
  // A refused entry leaves no lines of the last one on screen.
  LB6.clear();
  CL1.clear();
  readParameters();
  const Derivatives d = ablbest();
  const auto [from, to] = interval();
  const TangentRequest request{.f = E13.text(),
                               .derivatives = d,
                               .mode = mode(),
                               .u = fieldNumber(E19, E19.caption()),
                               .v = fieldNumber(E20, E20.caption()),
                               .from = from,
                               .to = to,
                               .decimals = decimals(),
                               .keepGoing = [this](double done) { return searching(done); }};
  TangentResult result;
  run_.run([&] { result = tangentsAndNormals(request); });
  LB6.setItems(result.lines);
  CL1.setItems(result.equations);
}

bool TangentPage::searching(double done) {
  LB6.setItems({fmt::format("Die Suche läuft: {} %", std::lround(done * 100))});
  return run_.poll();
}

void TangentPage::addToPlot(DiscussedPlot& plot) const {
  for (int i = 0; i < CL1.count(); ++i) {
    if (!CL1.checked(i)) continue;
    if (const std::optional<double> x = uprightLine(CL1.item(i))) {
      plot.uprights.push_back(*x);
    } else {
      plot.lines.push_back(equationTerm(CL1.item(i)));
    }
  }
  if (CB9.checked()) {
    plot.point = {fieldNumber(E19, E19.caption()), fieldNumber(E20, E20.caption())};
    plot.onCurve = mode() == TangentMode::AtTwoPoints;
  }
}

platform::Lines TangentPage::disvor2() const {
  platform::Lines lines = reportHead();
  lines.push_back(E19.caption() + " " + E19.text());
  lines.push_back(E20.caption() + " " + E20.text());
  lines.push_back(" ");
  lines.push_back("Ergebnisse");
  const platform::Lines items = LB6.items();
  lines.insert(lines.end(), items.begin(), items.end());
  return lines;
}

const base::PageRegistration<TangentPage> registration(
    {.program = TFAnalysis::kProgram, .page = 4, .title = "Tangente und Normale", .helpContext = 785});

}  // namespace topics::analysis
