#pragma once

#include <string_view>

#include "base/glyphs.h"
#include "platform/ui/buttons.h"

namespace base {

/// A speed button with a shared glyph: `base::ToolButton S9{toolBar, Glyph::ZoomIn, [this] { zoom(2); }};`
class ToolButton : public ui::SpeedButton {
 public:
  ToolButton(ui::Container& parent, Glyph glyph, ui::Handler onClick = {}, const ui::Options& options = {});
  ToolButton(ui::Container& parent, Glyph glyph, std::string_view hint, ui::Handler onClick = {},
             const ui::Options& options = {});

  ToolButton(const ToolButton&) = delete;
  ToolButton& operator=(const ToolButton&) = delete;
  ~ToolButton() override;

  using SpeedButton::setGlyph;
  /// Leaves the hint as it is.
  void setGlyph(Glyph glyph);
  Glyph glyph() const { return glyph_; }

  /// Lets the wheel over the window press this button, forward one with `Glyph::ZoomIn`, back one with
  /// `Glyph::ZoomOut`. Only for a button that changes nothing but the view: the wheel is often turned by accident, so
  /// it must never clear, reset, stop or start anew what the user has made or is watching.
  void zoomsWithWheel() { zoomsWithWheel_ = true; }
  bool followsWheel() const { return zoomsWithWheel_; }

 private:
  Glyph glyph_;
  bool zoomsWithWheel_ = false;
};

/// The button with this glyph that the wheel over the form presses now, or null: one that `zoomsWithWheel`, is enabled
/// and is shown.
ToolButton* wheelButton(const ui::Form& form, Glyph glyph);

/// Gives a button the look and hint of a kind: 1 to 13 as numbered in `Glyph`, 20 "Beispieldaten", 21 "Löschen".
/// Any other kind changes nothing.
void knopfeinrichten(ui::SpeedButton& button, int kind);

/// The glyphs of a button whose side panel is shown or hidden.
void panelglyphoffen(ui::SpeedButton& button);
void panelglyphzu(ui::SpeedButton& button);

/// A tool button that shows and hides a side panel, which may be declared after it. The hint may name the panel.
class PanelButton : public ToolButton {
 public:
  PanelButton(ui::Container& parent, ui::Control& panel);
  PanelButton(ui::Container& parent, ui::Control& panel, std::string_view hint);
};

}  // namespace base
