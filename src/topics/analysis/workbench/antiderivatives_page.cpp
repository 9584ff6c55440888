#include "topics/analysis/workbench/antiderivatives_page.h"

#include "base/output.h"
#include "base/plot_list.h"
#include "pages/formula.h"
#include "pages/formula_layout.h"
#include "platform/ui/canvas.h"
#include "plot/commands.h"
#include "plot/options.h"
#include "plot/programs.h"

namespace topics::analysis {
namespace {

/// The half width of the plotted interval at zoom 1, and on a wide screen.
constexpr double kHalfWidth = 20.0 / 3, kWideHalfWidth = 25.0 / 3;
constexpr double kStartZoom = 0.6;
constexpr double kIndent = 10, kMoreIndent = 30, kLineGap = 8;

}  // namespace

AntiderivativesPage::AntiderivativesPage(base::PageWindow& window) : WorkbenchPage(window, kStartZoom) {
  LB5.setItems(base::textlisteladen("stammf"));
  LB5.setVisibleFields(1);
  onRepaint = [this] { PB6.invalidate(); };
  // Copying and printing give the derivation; there is nothing to save.
  base::Output output = base::outputOf(I2);
  output.save = {};
  window.setOutput(output);
  LB5.setIndex(0);
  LB5C();
}

void AntiderivativesPage::LB5C() {
  if (LB5.index() < 0) return;
  example_ = workedExample(LB5.currentItem());
  I2.invalidate();
  PB6.invalidate();
}

void AntiderivativesPage::fillPlotList() const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (CB5.checked()) base::zeichenlistefunktion(example_.function);
  if (CB6.checked()) base::zeichenlistefunktion(example_.antiderivative);
}

void AntiderivativesPage::PB6P() {
  ui::Canvas& canvas = PB6.canvas();
  const base::KeptPlotList kept;
  fillPlotList();
  canvas.font.size = 9;
  plot::drawInColour(canvas, kHalfWidth * grafikzoom, kWideHalfWidth * grafikzoom);
}

void AntiderivativesPage::D17C() {
  fillPlotList();
  plot::showPlotWindow();
}

void AntiderivativesPage::herleitungzeichnen() {
  ui::Canvas& canvas = I2.canvas();
  canvas.clear();
  ui::Font font = canvas.font;
  font.size = 11;
  double top = kLineGap;
  for (const DerivationLine& line : derivation(derivations_, example_.derivation)) {
    const pages::Figure figure =
        pages::layOutFormula(pages::parseFormula(line.formula), font, pages::FormulaStyle::Display);
    figure.draw(canvas, {line.indented ? kMoreIndent : kIndent, top + figure.ascent});
    top += figure.height() + kLineGap;
  }
}

const base::PageRegistration<AntiderivativesPage> registration(
    {.program = Tfphase::kProgram, .page = 4, .title = "Bestimmung von Stammfunktionen", .helpContext = 317});

}  // namespace topics::analysis
