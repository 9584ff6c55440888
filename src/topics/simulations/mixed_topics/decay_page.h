#pragma once

#include <cstdint>
#include <vector>

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "topics/simulations/mixed_topics/decay.h"

namespace topics::simulations {

/// Radioactive decay: a sample whose nuclei decay in real time, with the curve of the remaining share, and a
/// calculator of the decayed share for the half-lives of thirteen nuclides.
class DecayPage : public base::Page {
 public:
  explicit DecayPage(base::PageWindow& window);

 private:
  /// The axes, the sample as a blue disc and the starting point of the curve.
  void drawStart();
  void PB3P();
  /// Runs the simulation until it is stopped; a second press stops it.
  void D3C();
  /// Turns the points of the disc green in the share of the nuclei decayed, and draws on the curve.
  void drawFrame(double seconds);
  /// The blue points of the disc as drawn.
  std::vector<ui::Point> discPoints() const;
  void LB2C();
  void D4C();
  int radius() const;

  ui::Bitmap picture_;
  DecaySample sample_;
  ui::Vec2 curveEnd_{};

  ui::SidePanel P4{*this, ui::dockLeft(240) | ui::background(ui::Color::gray(240))};
  ui::Heading heading1_{P4, "Parameter"};
  ui::SpinEdit rx2{P4, "Halbwertszeit in s", {1, 30, 5}, [this] { PB3.invalidate(); }};
  ui::SpinEdit Rx3{P4, "Kernanzahl", {1000, 100000, 15000, 1000}, [this] { PB3.invalidate(); }};
  ui::Button D3{P4, "Simulation", [this] { D3C(); }};
  ui::Heading heading2_{P4, "Berechnung"};
  ui::ListBox LB2{P4, ui::height(170) | ui::name("Nuklide")};
  ui::Edit E21{P4, "HWZ", "30 a", ui::takesText() | ui::messageName("Halbwertszeit")};
  ui::Edit E22{P4, "Zeit", "60 a", ui::takesText()};
  ui::Label L1{P4, "Einheiten: a, d, h, min, s", ui::textColor(ui::theme::kMutedText)};
  ui::Label L15{P4, "", ui::alignRight() | ui::bold() | ui::name("Zerfall")};
  ui::DefaultButton D4{P4, "Berechnung", [this] { D4C(); }};
  ui::PaintBox PB3{*this, [this] { PB3P(); }, ui::dockClient() | ui::name("Zerfallsbild")};
  base::StoppableRun run_{D3};
};

}  // namespace topics::simulations
