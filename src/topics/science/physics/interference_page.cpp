#include "topics/science/physics/interference_page.h"

#include <cmath>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr int kPhaseMs = 30;
constexpr double kPhaseStep = 0.8;

}  // namespace

InterferencePage::InterferencePage(base::PageWindow& window) : Page(window), Timer1(window, [this] { Timer1Timer(); }) {
  window.setOutput(base::bitmapOutput([this] { return interferenzbild_; }));
  onEnter = [this] { b4C(); };
  stopComputation = [this] { return stopPhases(); };
  T11C();
}

WaveSettings InterferencePage::settings() const {
  const WavePattern pattern = Ra1.checked()     ? WavePattern::TwoSources
                              : G1.index() == 1 ? WavePattern::SingleSlit
                                                : WavePattern::DoubleSlit;
  return {pattern, T11.value(), T12.value(), T13.value(), T14.value() / 10.0, phase1, phase2};
}

void InterferencePage::b4C() {
  neuzeichnen_ = true;
  PB4.repaint();
}

/// A repaint shows the picture as it is; only a request computes it anew.
void InterferencePage::PB4P() {
  if (neuzeichnen_ || interferenzbild_.size() != PB4.size()) {
    interferenzbild_ = ui::Bitmap(PB4.size());
    drawWavePattern(interferenzbild_, settings());
    neuzeichnen_ = false;
  }
  PB4.canvas().draw(0, 0, interferenzbild_);
}

void InterferencePage::T11C() {
  L33.setCaption("Wellenlänge " + base::zahlzutextp0(10000.0 / T11.value()) + " mm");
  L34.setCaption("2.Wellenlänge " + base::zahlzutextp0(10000.0 / T12.value()) + " mm");
}

void InterferencePage::Ra1C() {
  for (ui::Control* control :
       {static_cast<ui::Control*>(&T12), static_cast<ui::Control*>(&L34), static_cast<ui::Control*>(&T14)}) {
    control->setVisible(true);
  }
  G1.setVisible(false);
  T13.setRange(0, 25);
  T13.setValue(10);
  L35.setCaption("Abstand");
  b4C();
}

void InterferencePage::Ra2C() {
  if (!Ra2.checked()) {
    L35.setCaption("Abstand");
    return;
  }
  for (ui::Control* control :
       {static_cast<ui::Control*>(&T12), static_cast<ui::Control*>(&L34), static_cast<ui::Control*>(&T14)}) {
    control->setVisible(false);
  }
  G1.setVisible(true);
  if (L35.caption() != "Breite") {
    T13.setRange(0.3, 22);
    T13.setValue(6);
  }
  L35.setCaption("Breite");
  drawBarrier(PB4.canvas(), settings(), PB4.height());
}

void InterferencePage::B1C() {
  if (stopPhases()) return;
  Timer1.start(kPhaseMs);
  b4.setEnabled(false);
  Ra1.setVisible(false);
  Ra2.setVisible(false);
  D10.setCaption("Abbruch");
}

bool InterferencePage::stopPhases() {
  if (!Timer1.running()) return false;
  Timer1.stop();
  D10.setCaption("Phase ändern");
  b4.setEnabled(true);
  Ra1.setVisible(true);
  Ra2.setVisible(true);
  return true;
}

void InterferencePage::Timer1Timer() {
  b4C();
  phase1 -= kPhaseStep;
  phase2 -= kPhaseStep;
  // The phases only matter modulo a full turn; keep them small so that the sines stay exact.
  phase1 = std::remainder(phase1, 2 * M_PI);
  phase2 = std::remainder(phase2, 2 * M_PI);
}

const base::PageRegistration<InterferencePage> registration({.program = Tphy2::kProgram,
                                                             .page = Tphy2::kInterference,
                                                             .title = "Interferenz- und Beugungsbilder",
                                                             .helpContext = 330});

}  // namespace topics::science
