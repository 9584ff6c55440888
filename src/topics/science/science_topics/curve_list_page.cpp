#include "topics/science/science_topics/curve_list_page.h"

#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/text.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

constexpr int kFirstFunction = 4, kSecondFunction = 5;

}  // namespace

CurveListPage::Definition::Definition(ui::Container& parent, int number)
    : box(parent, "Kurve " + std::to_string(number)),
      form(box),
      parametric(form, "Parameterform", true),
      polar(form, "Polarform"),
      from(form, "Der Parameter K;W läuft von ", "-PI",
           ui::width(58) | ui::takesNumber(-1e6, 1e6) |
               ui::messageName("Parameteranfang der Kurve " + std::to_string(number))),
      to(form, "bis", "PI",
         ui::width(58) | ui::takesNumber(-1e6, 1e6) |
             ui::messageName("Parameterende der Kurve " + std::to_string(number))),
      step(form, "mit Schrittweite", "0,01",
           ui::width(50) | ui::takesNumberAbove(0, 1e6) |
               ui::messageName("Schrittweite der Kurve " + std::to_string(number))),
      coordinates(box),
      x(coordinates, "X = f(K) =", "",
        ui::upperCase() | ui::grow() | ui::name("X Kurve " + std::to_string(number)) |
            ui::messageName("X = f(K) der Kurve " + std::to_string(number))),
      y(coordinates, "Y = f(K) =", "",
        ui::upperCase() | ui::grow() | ui::name("Y Kurve " + std::to_string(number)) |
            ui::messageName("Y = f(K) der Kurve " + std::to_string(number))),
      r(box, "Polarkoordinaten R = f(P;W) =", "",
        ui::upperCase() | ui::name("R Kurve " + std::to_string(number)) |
            ui::messageName("R = f(P;W) der Kurve " + std::to_string(number))) {}

PlaneCurve CurveListPage::Definition::curve() const {
  if (polar.checked()) return {.polar = true, .r = r.text()};
  return {.x = x.text(), .y = y.text()};
}

void CurveListPage::Definition::checkTerms() const {
  const auto check = [](const ui::Edit& field, std::string_view parameter) {
    if (const auto refusal = curveTermRefusal(field.text(), parameter, base::fieldName(field)))
      throw platform::ConversionError(*refusal);
  };
  if (polar.checked()) {
    check(r, "W");
  } else {
    check(x, "K");
    check(y, "K");
  }
}

ParameterRun CurveListPage::Definition::run() {
  // A step of 0 or less would never reach the end.
  const ParameterRun typed{.from = base::readNumberOr(from, -std::numbers::pi),
                           .to = base::readNumberOr(to, std::numbers::pi),
                           .step = base::readNumberOr(step, 0.01)};
  checkRun(typed);
  return typed;
}

void CurveListPage::Definition::show(const PlaneCurve& curve) {
  x.setText(curve.polar ? "" : curve.x);
  y.setText(curve.polar ? "" : curve.y);
  r.setText(curve.polar ? curve.r : "");
  (curve.polar ? polar : parametric).setChecked(true);
}

CurveListPage::CurveListPage(base::PageWindow& window) : Page(window) {
  RG2.setColumns(2);
  CL1.setAllChecked(true);
  onEnter = [this] { D3p(); };
  kurvenlisteladen();
  // The first curves of the library stand ready to be drawn, beside a function.
  for (int i = 0; i < 4 && i < LB1.count(); ++i) {
    LB1.setIndex(i);
    RG2.setIndex(i);
    LB1Click();
  }
  LB1.setIndex(0);
  RG2.setIndex(0);
  E41.setText("SIN(X)");
}

void CurveListPage::kurvenlisteladen() {
  library_ = curveLibrary();
  LB1.clear();
  for (const NamedCurve& entry : library_) LB1.add(entry.name);
  if (LB1.count() > 0) LB1.setIndex(0);
}

void CurveListPage::LB1Click() {
  if (LB1.index() < 0 || RG2.index() < 0) return;
  if (const NamedCurve* entry = lastCurveNamed(library_, LB1.currentItem())) {
    definitions_[RG2.index()]->show(entry->curve);
  }
}

void CurveListPage::D3p() {
  // Every field is read before the list changes, so that a refused one leaves the plot as it was.
  const double p = base::readNumber(E8), q = base::readNumber(E9);
  std::vector<std::pair<PlaneCurve, ParameterRun>> curves;
  for (int i = 0; i < 4; ++i) {
    Definition& definition = *definitions_[i];
    const PlaneCurve curve = definition.curve();
    if (!CL1.checked(i) || !hasTerms(curve)) continue;
    definition.checkTerms();  // a term the plot cannot read would draw nothing without a word
    curves.emplace_back(curve, definition.run());
  }
  // An empty function field draws no function; one that holds a term must be readable.
  const auto function = [this](const ui::Edit& field, int item) -> std::string {
    return CL1.checked(item) && !platform::trim(field.text()).empty() ? base::readTerm(field) : "";
  };
  const std::string f = function(E41, kFirstFunction), g = function(E33, kSecondFunction);
  terms::termspeicher.P = p;
  terms::termspeicher.Q = q;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#u");
  base::zeichenlistetext(" ");
  for (const auto& [curve, run] : curves) appendCurve(curve, run);
  base::zeichenlistetext("...");
  if (!f.empty()) base::zeichenlistefunktion(E41.text());
  if (!g.empty()) base::zeichenlistefunktion(E33.text());
  plot::showPlotWindow();
}

const base::PageRegistration<CurveListPage> registration(
    {.program = TpForm10::kProgram, .page = 6, .title = "Kurvenliste", .helpContext = 279});

}  // namespace topics::science
