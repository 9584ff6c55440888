#include "topics/collections/mixed/taylor_page.h"

#include <algorithm>

#include "base/output.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {

TaylorPage::TaylorPage(base::PageWindow& window) : CollectionPage(window, {.zoom = true, .grid = true}) {
  window.setOutput(base::outputOf(PB3));
  onRepaint = [this] { PB3.invalidate(); };
  sections_ = taylorSections(base::textlisteladen("taylor"));
  std::vector<std::string> names;
  for (const TaylorSection& section : sections_) names.push_back(section.function);
  LB3.setItems(std::move(names));
  cb3.setChecked(plot::options.showTerms);
  LB3.setIndex(std::max(0, LB3.indexOf("SIN(X)")));
  LB3C();
  // The sine with its polynomial of order 5 shows at once where the approximation leaves the curve.
  if (LB5.count() > 2) {
    LB5.setIndex(2);
    LB5C();
  }
}

const TaylorSection* TaylorPage::chosen() const {
  if (LB3.index() < 0) return nullptr;
  const std::string& name = LB3.currentItem();
  const auto found = std::ranges::find(sections_, name, &TaylorSection::function);
  return found == sections_.end() ? nullptr : &*found;
}

void TaylorPage::LB3C() {
  const TaylorSection* section = chosen();
  LB5.setItems(section ? section->polynomials : std::vector<std::string>{});
  Rx1.setValue(0);
  Rx1.setRange(0, LB5.count());
  if (LB5.count() > 0) LB5.setIndex(0);
  PB3.invalidate();
}

void TaylorPage::LB5C() { Rx1.setValue(LB5.index() + 1); }

void TaylorPage::CB4C() { P20.setVisible(CB4.checked()); }

void TaylorPage::cb3C() {
  plot::options.showTerms = cb3.checked();
  PB3.invalidate();
}

void TaylorPage::fillPlotList() const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const TaylorSection* section = chosen();
  if (!section) return;
  base::zeichenlistefunktion(section->function);
  const int count = static_cast<int>(section->polynomials.size());
  if (CB5.checked()) {
    for (int k = 0; k < std::min(Rx1.max(), count); ++k) base::zeichenlistefunktion(section->polynomials[k]);
  } else if (Rx1.value() > 0 && Rx1.value() <= count) {
    base::zeichenlistefunktion(section->polynomials[Rx1.value() - 1]);
  }
}

void TaylorPage::PB3Paintwmf(ui::Canvas& canvas, int width, int height) const {
  fillPlotList();
  const double half = 6 * zoomfaktor;
  canvas.clear();
  canvas.brush = ui::Brush::clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  plot::zeichenbereichsetzen(width, height, half, -half, half, -half);
  plot::koordinatensystem(canvas);
  plot::zeichnen(canvas);
  plot::zeichenbereichzurueck();
}

const base::PageRegistration<TaylorPage> registration(
    {.program = Tfsortier::kProgram, .page = Tfsortier::kTaylor, .title = "Taylorentwicklungen", .helpContext = 599});

}  // namespace topics::collections
