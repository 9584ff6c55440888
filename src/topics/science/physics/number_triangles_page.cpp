#include "topics/science/physics/number_triangles_page.h"

#include <algorithm>
#include <string>

#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/standard_colors.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/number_triangles.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr int kBinomial = 10;

ui::Color inverted(ui::Color c) { return {255 - c.red(), 255 - c.green(), 255 - c.blue()}; }

}  // namespace

NumberTrianglesPage::NumberTrianglesPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB8));
  E5.setMaxLength(1);
  E6.setMaxLength(1);
  if (!base::selectMenuItem(LB3)) LB3.setIndex(0);
}

void NumberTrianglesPage::s27Click() {
  Rx6.setValue(1);
  Rx7.setValue(1);
  Rx6C();
}

void NumberTrianglesPage::Rx6C() {
  Rx7.setRange(1, std::max(2, Rx6.value()));
  if (Rx7.value() > Rx6.value()) Rx7.setValue(Rx6.value());
  PB8.invalidate();
}

void NumberTrianglesPage::PB8P() {
  const int W = PB8.width(), H = PB8.height(), c = std::max(1, W / 33), h = std::max(1, H / 18);
  const int S = Rx6.value() - 1, D = Rx7.value() - 1, n = Rx1.value(), m = Rx2.value();
  const int t = std::max(0, LB3.index());
  P24.setVisible(t == kBinomial);
  ui::Canvas& canvas = PB8.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  // The weights count only where the binomial triangle shows them.
  const base::FieldReading p = t == kBinomial ? base::readFieldText(E5.text(), E5.fieldRule(), "p")
                                              : base::FieldReading{},
                           q = t == kBinomial ? base::readFieldText(E6.text(), E6.fieldRule(), "q")
                                              : base::FieldReading{};
  if (!p.taken() || !q.taken()) {
    canvas.font.color = ui::kRed;
    base::writeNote(canvas, 10, 10, W - 20, p.taken() ? q.refusal : p.refusal);
    return;
  }
  const auto triangle = numberTriangle(static_cast<NumberTriangle>(t), S + n, m, p.whole, q.whole);
  const bool reduced = CB1.checked() || CB2.checked();

  canvas.pen = ui::Pen{ui::kRed};
  const int textHeight = canvas.textHeight("123");
  for (int r = S + 1; r <= S + n; ++r) {
    const std::vector<TriangleEntry>& entries = triangle[r - 1];
    for (int i = 0; i < r - S; ++i) {
      const int index = D + i;
      if (index >= static_cast<int>(entries.size())) break;
      const TriangleEntry& entry = entries[index];
      const double left = W / 2.0 - c * (r - S) + 2 * c * i, top = (r - S) * h;
      std::string text = "zu groß";
      if (reduced && entry.residue) {
        text = std::to_string(*entry.residue);
      } else if (!reduced && entry.value) {
        text = std::to_string(*entry.value);
      }
      canvas.brush = ui::kWhite;
      canvas.font.color = ui::kBlack;
      if (CB1.checked() && entry.residue) {
        const ui::Color colour = base::standardfarben[*entry.residue + 1];
        canvas.brush = colour;
        canvas.font.color = inverted(colour);
      }
      canvas.rectangle(left, top, left + 2 * c + 1, top + h + 1);
      if (platform::characterCount(text) >= 15) text = "zu groß";
      const double mid = left + c, y = top + (h / 2 - textHeight / 2);
      const auto saved = canvas.save();
      canvas.brush = ui::Brush::clear();
      if (text.size() >= 8 && text != "zu groß") {
        canvas.textOut(mid, y - 7, text.substr(0, text.size() - 7), ui::Anchor::Top);
        canvas.textOut(mid, y + 8, text.substr(text.size() - 7), ui::Anchor::Top);
      } else {
        canvas.textOut(mid, y, text, ui::Anchor::Top);
      }
    }
  }
  canvas.font.color = ui::kBlack;
}

const base::PageRegistration<NumberTrianglesPage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kNumberTriangles, .title = "Zahlendreiecke", .helpContext = 291});

}  // namespace topics::science
