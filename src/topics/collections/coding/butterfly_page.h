#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/collections/coding/butterfly.h"

namespace topics::collections {

/// The butterfly effect: two paths of the Lorenz system whose starts differ by 0.0001 in x, lengthened step by step
/// until they plainly part.
class ButterflyPage : public base::Page {
 public:
  explicit ButterflyPage(base::PageWindow& window);

 private:
  void B5Click();  ///< Starts or stops the animation.
  void B6Click();  ///< Begins again with two groups of steps.
  void Timer4Timer();
  void PB6Paint();
  bool stopAnimation();
  /// a, b and c; throws platform::ConversionError for a field that holds no number.
  LorenzParameters parameters() const;
  /// Draws one path of `groups` times n steps about the centre; returns its last point.
  ui::Vec2 drawPath(ui::Canvas& canvas, const LorenzParameters& parameters, LorenzState start, ui::Vec2 centre,
                    int steps) const;

  int frame_ = 0;

  ui::Panel P1{*this, ui::dockBottom() | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P1};
  ui::SpinEdit Rx5{R1, "Geschwindigkeit", {.min = 1, .max = 10, .value = 4}, {}, ui::width(60)};
  ui::Label L112{R1, "Parameter"};
  ui::Edit E23{R1, "a =", "5", ui::width(60) | ui::name("a") | ui::takesNumber(-1e6, 1e6)};
  ui::Edit E27{R1, "b =", "14", ui::width(60) | ui::name("b") | ui::takesNumber(-1e6, 1e6)};
  ui::Edit E25{R1, "c =", "1,7", ui::width(60) | ui::name("c") | ui::takesNumber(-1e6, 1e6)};
  ui::SpinEdit Rx8{R1, "Größe", {.min = 4, .max = 32, .value = 18}, [this] { PB6.invalidate(); }, ui::width(60)};
  ui::Button B5{R1, "Animation", [this] { B5Click(); }, ui::width(110)};
  ui::Button B6{R1, "Zurücksetzen", [this] { B6Click(); }, ui::width(110)};
  ui::Label L114{P1, "Der rechts gezeichnete Lorenz-Attraktor hat eine um 0,0001 größere Startkoordinate x!"};
  ui::PaintBox PB6{*this, [this] { PB6Paint(); }, ui::dockClient() | ui::name("Schmetterlingseffekt")};
  ui::Timer Timer4{window(), [this] { Timer4Timer(); }};
};

}  // namespace topics::collections
