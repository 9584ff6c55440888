#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// The contour lines f(x, y) = P for a range of levels P, as chains of blue pixels. The picture grows row by row, shows
/// itself every half second, can be stopped, and is kept.
class ContourPage : public CurvesPage {
 public:
  explicit ContourPage(base::PageWindow& window);

 private:
  void Button1C();  ///< "Darstellung", or "Abbruch" while the lines are searched.
  void draw();
  void Paintbox1Paint();

  ui::Bitmap picture_;
  bool konturstopp = true;  ///< false while the lines are searched; true asks the search to stop

  ui::SidePanel implizit{*this, ui::dockTop()};
  ui::Edit Edit2{implizit, "Funktionsgleichung  z = f(x,y) =", "",
                 ui::upperCase() | ui::name("f(x,y)") | ui::takesTerm()};
  ui::Row levels_{implizit};
  ui::Edit Edit3{levels_, "Kurven von", "0", ui::width(70) | ui::takesNumber(-1e12, 1e12)};
  ui::Edit Edit4{levels_, "bis", "1", ui::width(70) | ui::takesNumber(-1e12, 1e12) | ui::messageName("Kurven bis")};
  ui::Edit Edit5{levels_, "Δ", "0,5", ui::width(70) | ui::takesNumber(-1e12, 1e12)};
  ui::DefaultButton Button1{levels_, "Darstellung", [this] { Button1C(); }};
  ui::PaintBox Paintbox1{*this, [this] { Paintbox1Paint(); }, ui::dockClient() | ui::name("Konturen")};
};

}  // namespace topics::functions
