#include "topics/collections/mixed/quipu_page.h"

#include <algorithm>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/quipu.h"

namespace topics::collections {

QuipuPage::QuipuPage(base::PageWindow& window) : CollectionPage(window, {}) {
  window.setOutput(base::outputOf(PB1));
  fillRandomly();
}

void QuipuPage::fillRandomly() {
  E25.setText(std::to_string(platform::randomBelow(1999)));
  E24.setText(std::to_string(platform::randomBelow(9999)));
  E23.setText(std::to_string(platform::randomBelow(999)));
  E22.setText(std::to_string(platform::randomBelow(99)));
  E21.setText(std::to_string(10 * platform::randomBelow(20)));
  E20.setText(std::to_string(platform::randomBelow(999)));
  E19.setText("0");
}

std::array<std::int64_t, 7> QuipuPage::summands() const {
  std::array<std::int64_t, 7> values{};
  const std::array fields{&E25, &E24, &E23, &E22, &E21, &E20, &E19};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (platform::trim(fields[k]->text()).empty()) continue;
    values[k] = base::readWholeNumber(*fields[k]);
  }
  return values;
}

void QuipuPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear();
  std::array<std::int64_t, 7> values{};
  try {
    values = summands();
  } catch (const platform::ConversionError& refusal) {
    // No cords for a summand nobody typed, and no sum.
    L13.setCaption("-");
    L15.setCaption("-");
    canvas.font.color = ui::kRed;
    base::writeNote(canvas, 10, 10, PB1.width() - 20, refusal.what());
    return;
  }
  const QuipuSum sum = quipuSum(values);
  L13.setCaption(std::to_string(sum.shown));
  L15.setCaption(std::to_string(sum.overflow));

  // A box smaller than the cords shows them reduced, so that the knots of every place stay in sight.
  const double width = std::max(PB1.width(), kQuipuWidth), height = std::max(PB1.height(), kQuipuHeight);
  const double factor = std::min(PB1.width() / width, PB1.height() / height);
  const ui::Canvas::Saved saved = canvas.save();
  canvas.scale(factor);
  drawQuipu(canvas, PB1.width() / factor, PB1.height() / factor, values);
}

const base::PageRegistration<QuipuPage> registration({.program = Tfsortier::kProgram,
                                                      .page = Tfsortier::kQuipu,
                                                      .title = "Zahldarstellung der Inka",
                                                      .helpContext = 245});

}  // namespace topics::collections
