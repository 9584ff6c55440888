#include "topics/algebra/workbench/sets_page.h"

#include "base/output.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"
#include "topics/algebra/workbench/algebra_window.h"
#include "topics/algebra/workbench/sets.h"

namespace topics::algebra {

SetsPage::SetsPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  LB11.setTabStops({270});
  LB11.setItems(base::textlisteladen("mengen"));
  menge.onResize = [this] { mengeResize(); };
  onEnter = [this] { D4xChecked(); };
  onRepaint = [this] { D4xC(); };
  window.setOutput(base::bitmapOutput([this] { return bothDiagrams(); }));
}

void SetsPage::D4xC() {
  PB10.invalidate();
  PB14.invalidate();
}

void SetsPage::D4xChecked() {
  D4xC();
  for (const ui::Edit* side : {&E11x, &E10x}) {
    if (const auto error = setSyntaxError(side->text())) throw platform::Error(*error);
  }
}

void SetsPage::draw(ui::PaintBox& box, const ui::Edit& expression) {
  // Both diagrams have the size of the left one, so that they compare.
  box.canvas().clear();
  drawVennDiagram(box.bitmap(), 0, PB10.size(), expression.text(),
                  {.threeSets = CB3.checked(), .multicoloured = CB1.checked()});
}

ui::Bitmap SetsPage::bothDiagrams() {
  const int width = PB10.width(), height = PB10.height();
  ui::Bitmap picture(2 * width, height);
  const VennStyle style{.threeSets = CB3.checked(), .multicoloured = CB1.checked()};
  drawVennDiagram(picture, 0, {width, height}, E11x.text(), style);
  drawVennDiagram(picture, width, {width, height}, E10x.text(), style);
  return picture;
}

void SetsPage::LB11Click() {
  if (LB11.index() < 0) return;
  std::string law = LB11.currentItem();
  law.erase(0, law.find('\t') + 1);
  const std::size_t equals = law.find('=');
  E11x.setText(equals == std::string::npos ? "" : law.substr(0, equals));
  E10x.setText(equals == std::string::npos ? law : law.substr(equals + 1, 200));
  D4xC();
}

void SetsPage::mengeResize() { P41.setWidth(menge.width() / 2); }

const base::PageRegistration<SetsPage> registration(
    {.program = TFalgebra::kProgram, .page = 15, .title = "Mengen", .helpContext = 364});

}  // namespace topics::algebra
