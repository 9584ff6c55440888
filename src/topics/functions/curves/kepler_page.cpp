#include "topics/functions/curves/kepler_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/place_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "search/range_search.h"
#include "topics/functions/curves/kepler.h"

namespace topics::functions {

KeplerPage::KeplerPage(base::PageWindow& window) : CurvesPage(window, {.millimetre = true}) {
  zoomfaktor = 1;
  onEnter = [this] { D21C(); };
  onRepaint = [this] { PB5.invalidate(); };
  stopComputation = [this] { return search_.stop(); };
  LB11.setWrapsLines(true);  // where solutions may be missing is read whole
  window.setOutput(base::vectorOutput(PB5, [this](ui::Canvas& canvas) { draw(canvas); }));
  D21C();
}

std::optional<std::pair<double, double>> KeplerPage::coefficients(bool strict) const {
  const auto value = [strict](const ui::Edit& field) -> std::optional<double> {
    if (strict) return base::readNumber(field);
    const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
    return reading.taken() ? std::optional(reading.value) : std::nullopt;
  };
  const std::optional<double> a = value(E42), b = value(E41);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::optional<std::string> KeplerPage::term(bool strict) const {
  const auto ab = coefficients(strict);
  if (!ab) return std::nullopt;
  return keplerTerm(ab->first, ab->second, kKeplerFunctions[std::max(0, RG1.index())]);
}

void KeplerPage::fillPlotList(bool strict) const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  // While a coefficient is being typed the preview shows the axes alone.
  if (const std::optional<std::string> f = term(strict)) base::zeichenlistefunktion(*f);
}

void KeplerPage::draw(ui::Canvas& canvas) const {
  fillPlotList(false);
  canvas.clear();
  drawCurvePreview(canvas, 5);
}

void KeplerPage::D22C() {
  fillPlotList(true);
  plot::showPlotWindow();
}

void KeplerPage::D21C() {
  if (search_.stop()) return;
  LB11.clear();  // a refused entry leaves no solutions of the last equation
  const double r = base::readNumber(E40);
  const auto [a, b] = *coefficients(true);
  const std::string g = exactKeplerTerm(a, b, kKeplerFunctions[std::max(0, RG1.index())]);
  search::FoundRoots found;
  search_.run([&] { found = keplerSolutions(g, r, [this](double done) { return search_.poll(done, "Suche"); }); });
  std::vector<std::string> lines;
  // First, where it is seen however many solutions follow.
  if (const std::string missing = search::mayBeMissing("Lösungen", found); !missing.empty()) lines.push_back(missing);
  const base::PlaceTexts texts(search::listedRoots(found, 7));
  for (const double x : found.roots) {
    // Solutions that no double tells apart are listed once each, with the note that says so.
    const auto together = found.together.find(x);
    const int count = together == found.together.end() ? 1 : together->second;
    for (int k = 0; k < count; ++k)
      lines.push_back("X = " + texts(x) + search::togetherNote("eine", "Lösungen", found, x));
  }
  if (found.roots.empty()) lines.push_back("Keine Lösung gefunden");
  LB11.setItems(std::move(lines));
}

const base::PageRegistration<KeplerPage> registration(
    {.program = TForm20::kProgram, .page = 9, .title = "Kepler-Gleichung", .helpContext = 832});

}  // namespace topics::functions
