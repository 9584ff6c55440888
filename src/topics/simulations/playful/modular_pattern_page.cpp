#include "topics/simulations/playful/modular_pattern_page.h"

#include "base/output.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {

ModularPatternPage::ModularPatternPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB2));
  onEnter = [this] { PB2.invalidate(); };
  onRepaint = [this] { PB2.invalidate(); };
}

void ModularPatternPage::PB2Paint(ui::Canvas& canvas) {
  const int hx = canvas.width() / 2, hy = canvas.height() / 2;
  canvas.clear(D22.color());
  canvas.pen = {D21.color(), static_cast<double>(rx5.value())};
  const int radius = (std::max(canvas.width(), canvas.height()) / 20 + 2) / 2;
  const ModularPattern pattern = modularPattern(platform::toUpper(E56.text()), rx4.value(), radius);
  L92.setCaption(pattern.error);
  for (std::size_t j = 0; j < pattern.tiles.size(); ++j) {
    for (std::size_t i = 0; i < pattern.tiles[j].size(); ++i) {
      const int kind = pattern.tiles[j][i];
      const int x = 20 * (static_cast<int>(i) - radius) + hx, y = 20 * (static_cast<int>(j) - radius) + hy;
      if (kind == 1) {
        canvas.line(x + 10, y, x, y + 10);
        canvas.line(x + 20, y + 10, x + 10, y + 20);
      } else if (kind == 0) {
        canvas.line(x + 10, y, x + 20, y + 10);
        canvas.line(x, y + 10, x + 10, y + 20);
      }
    }
  }
}

const base::PageRegistration<ModularPatternPage> registration(
    {.program = TForm10::kProgram, .page = 11, .title = "Modulare Muster", .helpContext = 698});

}  // namespace topics::simulations
