#include "astro/windows/minorplanets/disc_page.h"

#include "astro/windows/minorplanets/tools_window.h"
namespace astro {

DiscPage::DiscPage(base::PageWindow& window) : ToolPage(window, ObserverCommand::None) {
  window.setOutput(base::outputOf(PB1));
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { held_ = CalculatingDisc::kNothing; };
}

void DiscPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  if (CB4.checked()) canvas.fillRect(canvas.bounds(), wood_);
  disc_.adds = R4.checked();
  disc_.draw(canvas);
  L37.setCaption(disc_.task());
  L38.setCaption(disc_.result());
}

void DiscPage::PB1MD(const ui::MouseEvent& mouse) {
  held_ = disc_.partAt(mouse.position(), PB1.size());
  heldAt_ = angleOf(mouse);
}

void DiscPage::PB1MM(const ui::MouseEvent& mouse) {
  if (held_ == CalculatingDisc::kNothing) {
    const bool movable = disc_.partAt(mouse.position(), PB1.size()) != CalculatingDisc::kNothing;
    return PB1.setCursor(movable ? ui::Cursor::Grab : ui::Cursor::Default);
  }
  disc_.turn(held_, angleOf(mouse) - heldAt_);
  heldAt_ = angleOf(mouse);
  PB1.invalidate();
}

void DiscPage::D5C() {
  disc_.reset();
  PB1.invalidate();
}

double DiscPage::angleOf(const ui::MouseEvent& mouse) const {
  return ui::angleOf({mouse.x - PB1.width() / 2.0, mouse.y - PB1.height() / 2.0});
}

const base::PageRegistration<DiscPage> registration(
    {.program = TastroF37::kProgram, .page = TastroF37::kDisc, .title = "Rechenscheibe", .helpContext = 174});

}  // namespace astro
