#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "topics/simulations/landscapes/landscape_model.h"

namespace topics::simulations {

/// "Fraktale Landschaften": a landscape made by random midpoint displacement on a triangle, seen in perspective as a
/// grid, in flat colours or shaded, with sea and earth walls.
class TFLand : public base::ToolWindow {
 public:
  static constexpr int kProgram = 123;
  static constexpr int kHelpContext = 703;

  TFLand();

 private:
  void d1c();  ///< A new landscape at the chosen sea level.
  void paint();

  FractalLandscape landscape_;

  ui::SidePanel P1{*this, ui::dockRight(180)};
  ui::Heading L1{P1, "Landschaft"};
  ui::Button D1{P1, "Neu erzeugen", [this] { d1c(); }};
  ui::SpinEdit rx1{
      P1, "Iterationstiefe", {1, 8, 8}, [this] { Im.invalidate(); }, ui::readOnly() | ui::name("Iterationstiefe")};
  ui::SpinEdit rx2{P1, "Seehöhe", {0, 500, 100}, [this] { d1c(); }, ui::name("Seehöhe")};
  ui::RadioGroup RG1{P1, "Zeichenmodus", {"Gitter", "Flächen", "Rendering"}, 0, [this] { Im.invalidate(); }};
  ui::PaintBox Im{*this, [this] { paint(); }, ui::dockClient() | ui::name("Landschaft")};
};

}  // namespace topics::simulations
