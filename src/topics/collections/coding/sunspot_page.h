#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "topics/collections/coding/sunspots.h"

namespace topics::collections {

/// The monthly sunspot numbers since 1749, one pixel a month with the newest at the right; scrolled back by years
/// or by dragging.
class SunspotPage : public base::Page {
 public:
  explicit SunspotPage(base::PageWindow& window);

 private:
  void pb5Paint();
  void drawScale(ui::Canvas& canvas, int w, int h) const;
  void drawYears(ui::Canvas& canvas, int w, int h, int m) const;
  void drawCurve(ui::Canvas& canvas, int w, int h, int m, bool mean) const;

  std::vector<SunspotMonth> months_;  ///< newest first
  bool dragging_ = false;
  int grab_ = 0;

  ui::Panel P75{*this, ui::dockBottom() | ui::padding(6) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P75};
  ui::Label L87{R1, "Diagramme", ui::bold()};
  ui::CheckBox Ch1{R1, "mittlere Sonnenfleckenzahl", true, [this] { pb5.invalidate(); }};
  ui::CheckBox Ch2{R1, "absolute Sonnenfleckenzahl", true, [this] { pb5.invalidate(); }};
  ui::SpinEdit Rz2{R1, "Jahre zurück", {.min = 0, .max = 500, .value = 0}, [this] { pb5.invalidate(); }, ui::width(80)};
  ui::Button B3{R1, "Darstellung", [this] { pb5.invalidate(); }};
  ui::PaintBox pb5{*this, [this] { pb5Paint(); }, ui::dockClient() | ui::name("Sonnenfleckendiagramm")};
};

}  // namespace topics::collections
