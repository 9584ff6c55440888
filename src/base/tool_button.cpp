#include "base/tool_button.h"

#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/form.h"

namespace base {
namespace {

std::vector<ToolButton*>& allToolButtons() {
  static std::vector<ToolButton*> buttons;
  return buttons;
}

bool showing(const ui::Control& control) {
  for (const ui::Control* c = &control; c; c = c->parent()) {
    if (!c->visible()) return false;
  }
  return true;
}

}  // namespace

ToolButton::ToolButton(ui::Container& parent, Glyph glyph, ui::Handler onClick, const ui::Options& options)
    : ToolButton(parent, glyph, glyphHint(glyph), std::move(onClick), options) {}

ToolButton::ToolButton(ui::Container& parent, Glyph glyph, std::string_view hint, ui::Handler onClick,
                       const ui::Options& options)
    : SpeedButton(parent, std::move(onClick), ui::hint(hint) | options), glyph_(glyph) {
  setGlyph(glyph);
  allToolButtons().push_back(this);
}

ToolButton::~ToolButton() { std::erase(allToolButtons(), this); }

void ToolButton::setGlyph(Glyph glyph) {
  glyph_ = glyph;
  setGlyph(glyphBitmap(glyph));
}

ToolButton* wheelButton(const ui::Form& form, Glyph glyph) {
  for (ToolButton* button : allToolButtons()) {
    if (button->followsWheel() && button->glyph() == glyph && &button->form() == &form && button->enabled() &&
        showing(*button))
      return button;
  }
  return nullptr;
}

void knopfeinrichten(ui::SpeedButton& button, int kind) {
  const auto glyph = static_cast<Glyph>(kind);
  if (glyph == Glyph::Example) {
    button.setCaption("B");
    button.setFont({.size = 10, .bold = true, .italic = true});
  } else if (glyph == Glyph::Delete || (glyph >= Glyph::Close && glyph <= Glyph::Animation)) {
    button.setGlyph(glyphBitmap(glyph));
  } else {
    return;
  }
  button.setHint(glyphHint(glyph));
}

void panelglyphoffen(ui::SpeedButton& button) { button.setGlyph(glyphBitmap(Glyph::PanelOpen)); }

void panelglyphzu(ui::SpeedButton& button) { button.setGlyph(glyphBitmap(Glyph::PanelClosed)); }

PanelButton::PanelButton(ui::Container& parent, ui::Control& panel)
    : PanelButton(parent, panel, glyphHint(Glyph::PanelOpen)) {}

PanelButton::PanelButton(ui::Container& parent, ui::Control& panel, std::string_view hint)
    : ToolButton(parent, Glyph::PanelOpen, hint) {
  onClick = [this, &panel] {
    panel.setVisible(!panel.visible());
    setGlyph(panel.visible() ? Glyph::PanelOpen : Glyph::PanelClosed);
  };
}

}  // namespace base
