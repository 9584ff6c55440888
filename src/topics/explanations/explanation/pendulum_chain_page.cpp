#include "topics/explanations/explanation/pendulum_chain_page.h"

#include <cmath>
#include <string>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"
#include "topics/explanations/explanation/pendulum_chain.h"

namespace topics::explanations {
namespace {

constexpr int kFrameMs = 20, kBallSpacing = 54, kTooFar = 46;
constexpr double kSwing = 50;
constexpr ui::Color kBar{240, 240, 240}, kString{255, 0, 0}, kSteel{90, 110, 140};

int whole(double x) { return static_cast<int>(std::lround(x)); }
int sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

PendulumChainPage::PendulumChainPage(base::PageWindow& window)
    : Page(window), Timer1(window, [this] { Timer1Timer(); }) {
  window.setOutput(base::outputOf(PB7));
  onEnter = [this] { D8C(); };
  stopComputation = [this] { return stopSimulation(); };
  for (int i = 1; i <= 10; ++i) {
    Ball ball;
    const std::string name = "Kugel " + std::to_string(i);
    ball.caption = std::make_unique<ui::Label>(masses_, name);
    ball.mass = std::make_unique<ui::Edit>(masses_, "", "1",
                                           ui::width(56) | ui::name(name) | ui::takesNumber() | ui::messageName(name));
    ball.amplitude = std::make_unique<ui::Label>(masses_, "0", ui::name("Y(max) " + std::to_string(i)));
    balls_.push_back(std::move(ball));
  }
  if (base::fensterhoehe > 850) t18.setRange(15, whole(base::fensterhoehe * 75 / 750.0));
  // The longest string still lets the balls hang inside the picture.
  t18.setRange(15, std::max(15, std::min(t18.max(), (PB7.height() - 120) / 7)));
  T16C();
}

void PendulumChainPage::T16C() {
  stopSimulation();
  t17.setRange(1, kugelzahl() - 1);
  PB7.invalidate();
}

void PendulumChainPage::T17C() {
  stopSimulation();
  PB7.invalidate();
}

void PendulumChainPage::D8C() {
  if (stopSimulation()) return;
  if (!stossberechnung()) return;
  millis_ = 0;
  rechtsphase_ = false;
  amplituden_ = linksamplituden_;
  letztesVorzeichen_ = 0;
  showAmplitudes();
  D8.setCaption("Stopp");
  Timer1.start(kFrameMs);
}

bool PendulumChainPage::stopSimulation() {
  millis_ = 0;
  rechtsphase_ = false;
  if (!Timer1.running()) return false;
  Timer1.stop();
  D8.setCaption("Simulation");
  PB7.invalidate();
  return true;
}

bool PendulumChainPage::stossberechnung() {
  // Every field is read before any of them shows a mass brought into its range.
  std::vector<double> typed;
  for (const Ball& ball : balls_) typed.push_back(base::readNumber(*ball.mass));
  std::vector<double> masses;
  for (std::size_t i = 0; i < balls_.size(); ++i) {
    masses.push_back(chainMass(typed[i]));
    if (masses[i] != typed[i]) base::showValueUsed(*balls_[i].mass, base::zahlzutext2(masses[i]));
  }
  masses.resize(kugelzahl());
  const std::vector<double> v = collisionSpeeds(masses, t17.value());
  linksamplituden_.fill(0);
  rechtsamplituden_.fill(0);
  for (int i = 0; i < kugelzahl(); ++i) {
    linksamplituden_[i] = i < t17.value() ? kSwing : 0;
    rechtsamplituden_[i] = kSwing * v[i];
  }
  // A swing as wide as the string is long would need the ball above its suspension.
  for (int i = 0; i < kugelzahl(); ++i) {
    if (std::abs(rechtsamplituden_[i]) >= 7 * t18.value()) {
      base::fehlermeldung(kTooFar);
      t18.setValue(50);
      return false;
    }
  }
  return true;
}

void PendulumChainPage::showAmplitudes() {
  for (int i = 0; i < 10; ++i) balls_[i].amplitude->setCaption(base::zahlzutext2(amplituden_[i]));
}

void PendulumChainPage::Timer1Timer() {
  millis_ += kFrameMs;
  const double s = std::sin(std::sqrt(50000.0 / t18.value()) * millis_ / 10000);
  // Ball 1 passing its rest ends the swing of the first balls, the last ball passing its rest that of the struck
  // ones. Both swing out with a positive amplitude, so they pass their rest when the sine changes its sign.
  const int now = sign(s);
  if (now != 0 && letztesVorzeichen_ != 0 && now != letztesVorzeichen_) {
    rechtsphase_ = !rechtsphase_;
    amplituden_ = rechtsphase_ ? rechtsamplituden_ : linksamplituden_;
    showAmplitudes();
  }
  if (now != 0) letztesVorzeichen_ = now;
  PB7.invalidate();
}

void PendulumChainPage::PB7P() {
  ui::Canvas& canvas = PB7.canvas();
  canvas.clear();
  const int L = t18.value(), x0 = (PB7.width() - 560) / 2 - 90;
  const double s = Timer1.running() ? std::sin(std::sqrt(50000.0 / L) * millis_ / 10000) : 0;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kBar;
  canvas.rectangle(x0 + 90, 60, x0 + 650, 80);
  canvas.pen = ui::Pen{.style = ui::PenStyle::Dot};
  for (int i = 1; i <= kugelzahl(); ++i) canvas.line(x0 + 76 + kBallSpacing * i, 80, x0 + 76 + kBallSpacing * i, 550);
  for (int i = 1; i <= kugelzahl(); ++i) {
    const int d = whole(amplituden_[i - 1] * s), e = whole(std::sqrt(49.0 * L * L - double(d) * d));
    const int top = x0 + 76 + kBallSpacing * i, x = top - d, y = 80 + e;
    canvas.pen = ui::Pen{kString, 2};
    canvas.line(top, 80, x, y);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = ui::Brush::radialGradient({x - 9.0, y - 9.0}, 34, ui::kWhite, kSteel);
    canvas.ellipse(x - 27, y - 28, x + 29, y + 27);
  }
  canvas.brush = ui::Brush::clear();
}

const base::PageRegistration<PendulumChainPage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kPendulumChain, .title = "Pendelkette", .helpContext = 326});

}  // namespace topics::explanations
