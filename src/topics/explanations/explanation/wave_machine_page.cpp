#include "topics/explanations/explanation/wave_machine_page.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr int kStepMs = 10, kMostParticles = 200;
constexpr ui::Color kBaseGrey{192, 192, 192}, kBlue{0, 0, 255}, kRed{255, 0, 0};

int whole(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

WaveMachinePage::WaveMachinePage(base::PageWindow& window) : Page(window), Timer2(window, [this] { Timer2Timer(); }) {
  window.setOutput(base::outputOf(PB2));
  onEnter = [this] { B1C(); };
  stopComputation = [this] { return stopSimulation(); };
  PB2.onMouseDown = [this](const ui::MouseEvent& event) { PB2D(event); };
  PB2.onResize = [this] { wellenResize(); };
  // The page opens with the waves halfway in, so that both are seen coming.
  if (WaveMachine::front == 0) WaveMachine::front = PB2.width() / 2.0;
  wellenResize();
}

WaveParameters WaveMachinePage::parameters() const {
  return {.amplitude1 = double(T4.value()),
          .amplitude2 = double(T3.value()),
          .frequency1 = T6.value() / 100.0,
          .frequency2 = T5.value() / 100.0,
          .speed = T7.value(),
          .phaseShift = T8.value(),
          .opposite = C1.checked(),
          .form = R4.checked()   ? Waveform::Triangle
                  : R5.checked() ? Waveform::Square
                                 : Waveform::Sine};
}

void WaveMachinePage::wellenResize() {
  machine_ = WaveMachine(std::max(base::fensterbreite, PB2.width()) / WaveMachine::kSampleStep);
}

void WaveMachinePage::B1C() {
  if (stopSimulation()) return;
  b1.setCaption("Stopp");
  Timer2.start(kStepMs);
}

bool WaveMachinePage::stopSimulation() {
  if (!Timer2.running()) return false;
  Timer2.stop();
  b1.setCaption("Simulation");
  return true;
}

void WaveMachinePage::Timer2Timer() {
  machine_.step(T7.value());
  PB2.invalidate();
}

void WaveMachinePage::PB2D(const ui::MouseEvent& event) {
  if (event.y < 0 || event.y >= PB2.height() || int(teilchen_.size()) >= kMostParticles) return;
  teilchen_.push_back(event.x);
  PB2.invalidate();
}

void WaveMachinePage::S1C() {
  teilchen_.clear();
  if (CB1.checked()) {
    const int W = PB2.width();
    teilchen_.resize(kMostParticles);
    for (int i = 0; i < kMostParticles / 2; ++i) {
      teilchen_[i] = W / 2 - 5 * i;
      teilchen_[kMostParticles - 1 - i] = W / 2 + 5 * i;
    }
  }
  PB2.invalidate();
}

void WaveMachinePage::PB2P() {
  machine_.update(parameters());
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  const int W = PB2.width(), Q = PB2.height() / 4;
  canvas.pen = ui::Pen{kBaseGrey};
  for (const int y : {Q, 2 * Q, 3 * Q}) canvas.line(10, y, W - 10, y);
  drawWave(canvas, Q, kBlue, [this](int k) { return machine_.wave1(k); });
  drawWave(canvas, 3 * Q, kRed, [this](int k) { return machine_.wave2(k); });
  drawWave(canvas, 2 * Q, ui::kBlack, [this](int k) { return machine_.wave1(k) + machine_.wave2(k); });
  canvas.brush = ui::Brush::clear();
  canvas.font.color = kBlue;
  canvas.textOut(30, Q - 45, "Welle 1");
  canvas.font.color = kRed;
  canvas.textOut(30, 3 * Q + 30, "Welle 2");
  canvas.font.color = ui::kBlack;
  canvas.textOut(30, 2 * Q - 25, "Resultierende");
}

void WaveMachinePage::drawWave(ui::Canvas& canvas, int base, ui::Color color, auto displacement) const {
  canvas.pen = ui::Pen{color};
  canvas.brush = color;
  for (int k = 0; k < machine_.samples(); ++k) {
    const int x = WaveMachine::kSampleStep * k, y = base + whole(displacement(k));
    if (std::any_of(teilchen_.begin(), teilchen_.end(), [x](int t) { return std::abs(t - x) < 3; })) {
      canvas.line(x, base, x, y);
      canvas.circle({double(x), double(y)}, 3);
    }
    canvas.circle({double(x), double(y)}, 1);
  }
}

const base::PageRegistration<WaveMachinePage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kWaveMachine, .title = "Wellenmaschine", .helpContext = 325});

}  // namespace topics::explanations
