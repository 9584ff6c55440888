#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/polyhedron_nets.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// The net of a polyhedron folded into the solid and unfolded again, hinge by hinge or all at once.
class PolyhedronNetPage : public WorkbenchPage {
 public:
  explicit PolyhedronNetPage(base::PageWindow& window);

 private:
  void LB7C();                               ///< Loads the chosen net and folds it into the solid.
  void PB4Paintx(ui::Canvas& canvas) const;  ///< The solid or the net, its faces in painter's order.
  void S11Click(double factor);              ///< Zoom.
  void D6Click();                            ///< Starts or stops the animation.
  void Timer1timer();                        ///< One step of the animation.
  void Timer3Timer();                        ///< The complete fold or unfold.
  ui::Color faceColor(int face) const;

  ui::SidePanel P33{*this, ui::dockLeft(217)};
  ui::ListBox LB7{P33, "Polyeder", {}, [this] { LB7C(); }, ui::height(124)};
  ui::Row zoom_{P33};
  ui::SpeedButton S11{zoom_, "Vergrößern", [this] { S11Click(1.1); }};
  ui::SpeedButton S12{zoom_, "Verkleinern", [this] { S11Click(1 / 1.1); }};
  ui::CheckBox C1{P33, "gleichfarbige Flächen", false, [this] { PB4.invalidate(); }};
  ui::CheckBox c2{P33, "zufällige Reihenfolge"};
  ui::CheckBox c5{P33, "Stopp nach Falten"};
  ui::Button D6{P33, "Netz erzeugen", [this] { D6Click(); }};
  ui::Button d8{P33, "vollständig falten", [this] { Timer3Timer(); }};
  ui::RealSpinEdit rx5{
      P33, "Faltwinkel", {0.2, 20, 4, 0.1, 1}, [this] { step_ = rx5.value() * kDegree; }, ui::width(70)};
  ui::SpinEdit rx4{P33, "Pause", {0, 100, 20}, [this] { PB4.invalidate(); }, ui::width(70)};
  ui::SpinEdit Rx1{P33, "x-Richtung", {0, 360, 240}, [this] { PB4.invalidate(); }, ui::width(70)};
  ui::SpinEdit rx3{P33, "y-Richtung", {0, 360, 0}, [this] { PB4.invalidate(); }, ui::width(70)};
  ui::SpinEdit rx2{P33, "z-Richtung", {0, 360, 60}, [this] { PB4.invalidate(); }, ui::width(70)};
  ui::PaintBox PB4{*this, [this] { PB4Paintx(PB4.canvas()); }, ui::dockClient() | ui::name("Polyedernetz")};
  ui::Timer Timer1;

  static constexpr double kDegree = 0.017453292519943295;
  std::vector<std::string> list_;  ///< The list of nets as loaded.
  PolyhedronNet net_;
  FoldState state_;
  double step_ = 4 * kDegree;
  bool busy_ = false;
};

}  // namespace topics::analysis
