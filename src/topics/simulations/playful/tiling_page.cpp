#include "topics/simulations/playful/tiling_page.h"

#include "base/globals.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

/// Lines of the Indian patterns begin with this mark.
constexpr char kIndian = '#';

}  // namespace

TilingPage::TilingPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB6));
  onRepaint = [this] { PB6.invalidate(); };
  LB2.setVisibleFields(1);
  LB8_ = base::textlisteladen("ykupark");
  // Without a kind named by the menu the page opens on the various patterns.
  RG1.setIndex(base::unterwahl == 1 ? 1 : 0);
  RG1C();
}

void TilingPage::RG1C() {
  std::vector<std::string> lines;
  for (const std::string& line : LB8_) {
    const bool indian = !line.empty() && line[0] == kIndian;
    if (RG1.index() == 0 && !indian) lines.push_back(line);
    if (RG1.index() == 1 && indian) lines.push_back(line.substr(1));
  }
  LB2.setItems(std::move(lines));
  if (LB2.count() > 0) LB2.setIndex(0);
  kupark();
}

void TilingPage::kupark() {
  if (LB2.index() >= 0) {
    std::string name = LB2.currentItem();
    base::textbistabloeschen(name);
    try {
      tile_ = base::bildergifladen(name);
    } catch (const platform::Error& error) {
      ui::showError(error.what());
    }
  }
  PB6.invalidate();
}

void TilingPage::PB6P(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  if (tile_.width() <= 0 || tile_.height() <= 0) return;
  for (int y = 0; y <= canvas.height(); y += tile_.height()) {
    for (int x = 0; x <= canvas.width(); x += tile_.width()) canvas.draw(x, y, tile_);
  }
}

const base::PageRegistration<TilingPage> registration(
    {.program = TForm10::kProgram, .page = 9, .title = "Künstlerische Parkettierung", .helpContext = 525});

}  // namespace topics::simulations
