#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "topics/simulations/mixed_topics/grid.h"
#include "topics/simulations/mixed_topics/oblique_throw.h"

namespace topics::simulations {

/// The oblique throw: its path over a grid of one pixel per metre, its range, height and rise time, and a table.
class ObliqueThrowPage : public base::Page {
 public:
  explicit ObliqueThrowPage(base::PageWindow& window);

  const TWurf& throwResult() const { return wurf_; }

 private:
  /// Reads the fields, computes and shows the labels, the table and the picture.
  void bw1c();
  /// Computes the throw for the width of the picture and fills labels and table; false where there is no throw.
  bool compute();
  void PBw1P();

  TGrid grid_;
  TWurf wurf_;
  bool computed_ = false;

  ui::SidePanel P39{*this, ui::dockRight(250)};
  ui::SpinEdit wx1{P39, "v0 in m/s", {0, 500, 50}, [this] { bw1c(); }};
  ui::SpinEdit wx2{P39, "h0 in m", {-200, 500, 0}, [this] { bw1c(); }};
  ui::SpinEdit wx3{P39, "Winkel in °", {0, 89, 45}, [this] { bw1c(); }};
  ui::RealSpinEdit wx4{P39, "g in m/s²", {0.01, 20, 9.81, 0.01, 2}, [this] { bw1c(); }};
  ui::DefaultButton Bw1{P39, "Zeichnen", [this] { bw1c(); }};
  ui::Label lw1{P39, "maximale Wurfweite", ui::bold()};
  ui::Label lw2{P39, "", ui::name("Wurfweite")};
  ui::Label lw3{P39, "maximale Wurfhöhe", ui::bold()};
  ui::Label lw4{P39, "", ui::name("Wurfhöhe")};
  ui::Label lw8{P39, "Steigzeit ", ui::name("Steigzeit")};
  ui::Label lw5{P39, "höchster Punkt", ui::bold()};
  ui::Label lw6{P39, "", ui::name("höchster Punkt")};
  ui::Label lw9{P39, "", ui::textColor(ui::Color{192, 0, 0}) | ui::name("Hinweis")};
  ui::Label lw7{P39, "Wertetabelle\n  s in m\th in m", ui::bold()};
  ui::ListBox LBw1{P39, ui::grow() | ui::name("Wertetabelle")};
  ui::PaintBox PBw1{*this, [this] { PBw1P(); }, ui::dockClient() | ui::name("Wurfbahn")};
};

}  // namespace topics::simulations
