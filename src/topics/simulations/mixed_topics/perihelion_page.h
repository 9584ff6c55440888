#pragma once

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"

namespace topics::simulations {

/// The perihelion precession: a planet on an ellipse whose perihelion turns slowly, as a picture or as a running
/// simulation with a trail, and the relativistic value in arc seconds per century.
class PerihelionPage : public base::Page {
 public:
  explicit PerihelionPage(base::PageWindow& window);

 private:
  /// Reads a and e; on a text that is no orbit it says so and keeps the last orbit.
  void readOrbit();
  /// One frame: the whole orbit and the labelled planet, or in a run the trail and the planet.
  void drawFrame(bool running);
  void Pa1Px();
  void Bu1C();
  void Bu2C();
  void scaleBy(double factor);

  double a_ = 0.387;
  double e_ = 0.206;
  double bahnwinkel_ = 0;
  double massstab_ = 400;
  double perihelwinkel_ = 0;
  bool spurloeschen_ = true;
  ui::Bitmap spur_;
  ui::Bitmap einzelbild_;
  ui::Bitmap sun_;

  ui::SidePanel Panel2{*this, ui::dockLeft(230)};
  ui::Edit Edit1{Panel2, "Große Halbachse", "0,387", ui::takesNumberAbove(0, 1e6)};  // in astronomical units
  ui::Edit Edit2{Panel2, "Exzentrizität", "0,206", ui::takesNumber(0, 0.99)};        // an ellipse, not a parabola
  ui::SpinEdit ry3{Panel2, "Zeitfaktor", {1, 50, 10}};
  ui::Label L1{Panel2, "Maßstab"};
  ui::Row scale_{Panel2};
  ui::SpeedButton Speed1{scale_, "−", [this] { scaleBy(1 / 1.1); }, ui::hint("Verkleinern") | ui::name("Verkleinern")};
  ui::SpeedButton Speed2{scale_, "+", [this] { scaleBy(1.1); }, ui::hint("Vergrößern") | ui::name("Vergrößern")};
  ui::Button Button1{Panel2, "Simulation", [this] { Bu1C(); }};
  ui::DefaultButton Button2{Panel2, "Berechnung", [this] { Bu2C(); }};
  ui::Label L2{Panel2, "Wert der relativistischen\nPeriheldrehung", ui::textColor(ui::Color{0, 0, 128}) | ui::bold()};
  ui::Label Label1{Panel2, "", ui::name("Ergebnis")};
  ui::Label Label2{Panel2,
                   "Unter der Periheldrehung versteht man die langsame Drehung der Bahnellipse eines Planeten in ihrer "
                   "Ebene: Der sonnennächste Punkt, das Perihel, wandert. Einen Teil davon erklären die anderen "
                   "Planeten, beim Merkur bleiben 43 Bogensekunden im Jahrhundert, die erst die allgemeine "
                   "Relativitätstheorie erklärt. Die Drehung im Bild ist stark übertrieben.",
                   ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox Pab1{*this, [this] { Pa1Px(); }, ui::dockClient() | ui::name("Bahn")};
  base::StoppableRun run_{Button1};
};

}  // namespace topics::simulations
