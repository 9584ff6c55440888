#pragma once

#include <array>
#include <memory>

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/fourier_sum.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// A trigonometric sum of order 5, its eleven coefficients set by spin edits; one of them can sweep to and fro.
class FourierPage : public WorkbenchPage {
 public:
  explicit FourierPage(base::PageWindow& window);

 private:
  FourierSum sum() const;
  void PB1Pmeta(ui::Canvas& canvas) const;   ///< The axes and the sum's graph.
  void PB2Paint();                           ///< The formula of the sum.
  void D12C();                               ///< Starts or stops the sweep.
  void Timer4Timer();                        ///< One step of the sweep.
  ui::RealSpinEdit& coefficient(int index);  ///< 0 is a0, 1 to 5 are a1 to a5, 6 to 10 are b1 to b5.

  ui::SidePanel P25{*this, ui::dockRight(250)};
  ui::Heading heading_{P25, "Koeffizienten"};
  ui::PaintBox PB2{P25, [this] { PB2Paint(); }, ui::height(64) | ui::smooth() | ui::name("Formel")};
  ui::Row first_{P25};       // a0 alone
  ui::Table pairs_{P25, 2};  // a1 b1, ..., a5 b5
  std::array<std::unique_ptr<ui::RealSpinEdit>, 11> rt_;
  ui::ComboBox CB13{P25, "Änderung von"};
  ui::Button D12{P25, "Simulation", [this] { D12C(); }};
  ui::PaintBox PB1{*this, [this] { PB1Pmeta(PB1.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Graph")};
  ui::Timer Timer4;
};

}  // namespace topics::analysis
