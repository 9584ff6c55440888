#pragma once

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/phasors.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// Two sine oscillations of one frequency as turning phasors and as curves, with their sum and difference.
class PhasorPage : public WorkbenchPage {
 public:
  explicit PhasorPage(base::PageWindow& window);

 private:
  /// The picture's measures, all in pixels, taken from the paint box whatever canvas is drawn on.
  struct Geometry;

  void PB7Paintx(ui::Canvas& canvas);  ///< Writes the results and draws.
  void D11C();                         ///< Starts or stops the turning.
  void Timer4Timer();                  ///< Turns on by one degree.
  void drawAxes(ui::Canvas& canvas, const Geometry& g) const;
  void drawPhasors(ui::Canvas& canvas, const Geometry& g) const;
  void drawCurves(ui::Canvas& canvas, const Geometry& g) const;
  void drawProjections(ui::Canvas& canvas, const Geometry& g) const;

  ui::PaintBox PB7{*this, [this] { PB7Paintx(PB7.canvas()); }, ui::dockClient() | ui::name("Zeigerdiagramm")};
  ui::SidePanel P29{*this, ui::dockBottom()};
  ui::Row columns_{P29, ui::spacing(24)};
  ui::Column first_{columns_};
  ui::Heading h1_{first_, "Sinusfunktion 1"};
  ui::SpinEdit Rx2b{first_, "Winkel in °", {0, 720, 120}, [this] { PB7.invalidate(); }};
  ui::RealSpinEdit Rx6b{first_, "Amplitude", {0.1, 3, 1, 0.02, 2}, [this] { PB7.invalidate(); }};
  ui::Column second_{columns_};
  ui::Heading h2_{second_, "Sinusfunktion 2"};
  ui::SpinEdit Rx5b{second_, "Phase in °", {0, 360, 45}, [this] { PB7.invalidate(); }};
  ui::RealSpinEdit Rx3b{second_, "Amplitude", {0.1, 3, 1.5, 0.02, 2}, [this] { PB7.invalidate(); }};
  ui::Column sum_{columns_};
  ui::Heading h3_{sum_, "Summenfunktion"};
  ui::Table sumTable_{sum_, 2};
  ui::Label sumAmplitude_{sumTable_, "Amplitude"};
  ui::Label L57{sumTable_, "", ui::name("Amplitude der Summe")};
  ui::Label sumPhase_{sumTable_, "Phasenverschiebung"};
  ui::Label L58{sumTable_, "", ui::name("Phase der Summe")};
  ui::Column difference_{columns_};
  ui::Heading h4_{difference_, "Differenzfunktion"};
  ui::Table differenceTable_{difference_, 2};
  ui::Label differenceAmplitude_{differenceTable_, "Amplitude"};
  ui::Label L71{differenceTable_, "", ui::name("Amplitude der Differenz")};
  ui::Label differencePhase_{differenceTable_, "Phasenverschiebung"};
  ui::Label L72{differenceTable_, "", ui::name("Phase der Differenz")};
  ui::Column options_{columns_};
  ui::SpinEdit Rx4b{options_, "Größe", {40, 100, 70}, [this] { PB7.invalidate(); }, ui::width(70)};
  ui::CheckBox CB1b{options_, "Kurve anzeigen", false, [this] { PB7.invalidate(); }};
  ui::CheckBox CB2b{options_, "Summenfunktion anzeigen", true, [this] { PB7.invalidate(); }};
  ui::CheckBox cb2c{options_, "Differenzfunktion anzeigen", false, [this] { PB7.invalidate(); }};
  ui::CheckBox CB3b{options_, "Hilfslinien zeichnen", true};
  ui::Button D11{columns_, "Simulation", [this] { D11C(); }};
  ui::Timer Timer4;
};

}  // namespace topics::analysis
