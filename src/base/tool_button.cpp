#include "base/tool_button.h"

#include "platform/ui/bitmap.h"

namespace base {

ToolButton::ToolButton(ui::Container& parent, Glyph glyph, ui::Handler onClick, const ui::Options& options)
    : ToolButton(parent, glyph, glyphHint(glyph), std::move(onClick), options) {}

ToolButton::ToolButton(ui::Container& parent, Glyph glyph, std::string_view hint, ui::Handler onClick,
                       const ui::Options& options)
    : SpeedButton(parent, std::move(onClick), ui::hint(hint) | options) {
  setGlyph(glyph);
}

void ToolButton::setGlyph(Glyph glyph) { setGlyph(glyphBitmap(glyph)); }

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
