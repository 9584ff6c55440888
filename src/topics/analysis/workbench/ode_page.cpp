#include "topics/analysis/workbench/ode_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term.h"

namespace topics::analysis {
namespace {

constexpr int kTabWidth = 40;

/// The lines of one table: a heading, one line for each accepted point, and "Keine Lösung" where it ended early.
platform::Lines loesungauflisten(const OdeSolution& solution) {
  platform::Lines lines{"  Nr.\tX\tY"};
  for (std::size_t i = 0; i < solution.x.size(); ++i) {
    lines.push_back(
        fmt::format("  {}\t{}\t{}", i, base::zahlzutext(solution.x[i], 1, 7), base::zahlzutext(solution.y[i], 1, 7)));
  }
  if (!solution.complete) lines.push_back("Keine Lösung");
  return lines;
}

/// Lets the term see x as X and y as R while the solutions are computed, and puts R back afterwards.
class SlopeTerm {
 public:
  explicit SlopeTerm(std::string_view text) : saved_(terms::termspeicher.R) {
    const base::SlotTerm term = base::termInSlots(text, "XY");
    if (!term.error.empty()) throw platform::Error("F(X,Y): " + term.error);
    term_ = terms::Term(term.text);
  }
  ~SlopeTerm() { terms::termspeicher.R = saved_; }
  SlopeTerm(const SlopeTerm&) = delete;
  SlopeTerm& operator=(const SlopeTerm&) = delete;

  std::optional<double> operator()(double x, double y) const {
    terms::termspeicher.R = y;
    const terms::TermValue value = term_.evaluate(x);
    if (!value.usable()) return std::nullopt;
    return value.value;
  }

 private:
  terms::Term term_;
  double saved_;
};

}  // namespace

OdePage::Column::Column(ui::Container& parent, std::string_view heading, int index)
    : panel(parent, ui::grow()),
      title(panel, heading),
      method(panel, {}, {}, 0, {}, ui::name(heading)),
      table(panel, ui::name(std::string(heading) + ": Tabelle")) {
  for (const OdeMethod& entry : kOdeMethods) method.add(entry.name);
  method.setIndex(index);
  table.setTabWidth(0);
}

OdePage::OdePage(base::PageWindow& window) : WorkbenchPage(window) {
  onEnter = [this] { D3C(); };
  resultText = [this] { return odeText(); };
  for (Column& column : columns_) {
    column.table.setTabStops({kTabWidth, 4 * kTabWidth});
    column.method.onChange = [this] { D3C(); };
  }
  // A caption that names a method, "Heun-Verfahren", puts it first.
  base::selectMenuItem(columns_[0].method);
  D3C();
}

OdeProblem OdePage::dgleingabenlesen() {
  // A refused entry leaves no tables of the last one on screen.
  for (Column& column : columns_) column.table.clear();
  if (platform::trim(E33.text()).empty()) throw platform::ConversionError("Bitte geben Sie bei F(X,Y) einen Term ein.");
  OdeProblem problem{.a = base::readNumber(E34), .b = base::readNumber(E35), .y0 = base::readNumber(E1)};
  const std::int64_t n = base::readWholeNumber(E38);
  if (n > kMostOdeSteps) base::showValueUsed(E38, std::to_string(kMostOdeSteps));
  problem.n = static_cast<int>(std::min<std::int64_t>(n, kMostOdeSteps));
  if (!std::isfinite((problem.b - problem.a) / problem.n)) {
    throw platform::MathError("Das Intervall ist zu groß.");
  }
  return problem;
}

void OdePage::D3C() {
  OdeProblem problem = dgleingabenlesen();
  const SlopeTerm slope(E33.text());
  problem.slope = [&slope](double x, double y) { return slope(x, y); };
  for (Column& column : columns_) {
    column.table.setItems(loesungauflisten(kOdeMethods.at(column.method.index()).solve(problem)));
    column.table.setItemColor(0, ui::theme::kHeading);
  }
}

void OdePage::D4C() {
  OdeProblem problem = dgleingabenlesen();
  const SlopeTerm slope(E33.text());
  problem.slope = [&slope](double x, double y) { return slope(x, y); };
  const OdeSolution solution = kOdeMethods.at(columns_[2].method.index()).solve(problem);
  base::wertelisteleeren();
  base::wertelistezahl(1);
  for (std::size_t i = 0; i < solution.x.size(); ++i) {
    base::wertelistezahl(solution.x[i]);
    base::wertelistezahl(solution.y[i]);
  }
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#d");
  base::zeichenlistetext(" ");
  plot::showPlotWindow();
}

platform::Lines OdePage::odeText() const {
  platform::Lines lines{"Iterative Lösung einer Differenzialgleichung"};
  lines.insert(lines.end(), {"Y' = " + E33.text(), "A = " + E34.text(), "Y(A) = " + E1.text(), "B = " + E35.text()});
  for (const Column& column : columns_) {
    lines.push_back(column.method.text());
    for (const std::string& line : column.table.items()) lines.push_back(line);
  }
  return lines;
}

const base::PageRegistration<OdePage> registration({.program = Tfphase::kProgram,
                                                    .page = 1,
                                                    .title = "Iterative Lösung einer Differenzialgleichung",
                                                    .helpContext = 155});

}  // namespace topics::analysis
