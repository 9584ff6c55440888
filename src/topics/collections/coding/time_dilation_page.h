#pragma once

#include <cstdint>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"

namespace topics::collections {

/// Two light clocks, one at rest and one moving at a chosen fraction of the speed of light: the light of the moving
/// one runs a longer zigzag, so its dial falls behind.
class TimeDilationPage : public base::Page {
 public:
  explicit TimeDilationPage(base::PageWindow& window);

 private:
  void B10Click();  ///< Starts or stops the clocks.
  void Rx14Change();
  void PB10Paint();
  bool stopClocks();
  /// A clock at (x, y) whose pulse is in traverse `n`, the part `f` of the way.
  void lichtuhr(ui::Canvas& canvas, double x, double y, long long n, double f) const;
  /// A dial at (x, y) with the reading `s`.
  void zifferblatt(ui::Canvas& canvas, double x, double y, double s) const;

  std::int64_t start_ = 0;
  int h_ = 0;

  ui::Panel P1{*this, ui::dockBottom() | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P1};
  ui::RealSpinEdit Rx14{R1,
                        "Geschwindigkeit der oberen Uhr in c",
                        {.min = 0, .max = 0.9, .value = 0.3, .step = 0.05},
                        [this] { Rx14Change(); },
                        ui::width(80)};
  ui::Button B10{R1, "Uhren starten", [this] { B10Click(); }, ui::width(140)};
  ui::Label L18{R1, "Zeit: 0,00 s", ui::width(120)};
  ui::Label L17{
      P1,
      "Von zwei \"Lichtuhren\" ist eine in Ruhe, eine bewegt. Die vom Beobachter gemessene Zeit der bewegten Uhr "
      "ist kürzer."};
  ui::PaintBox PB10{*this, [this] { PB10Paint(); }, ui::dockClient() | ui::name("Lichtuhren")};
  ui::Timer Timer6{window(), [this] { PB10.invalidate(); }};
};

}  // namespace topics::collections
