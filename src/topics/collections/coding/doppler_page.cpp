#include "topics/collections/coding/doppler_page.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 13;
constexpr int kStepMs = 15;
constexpr int kHeadStart = 400;  // steps
constexpr int kAxisStart = 60;
constexpr int kLargestRadius = 512;
const ui::Color kSource = ui::Color::fromBgr(0x00FF00);
const ui::Color kReceiver = ui::Color::fromBgr(0xFF0000);

std::string hertz(double frequency) {
  return platform::replaceAll(base::fixedDecimals(frequency, 2), ".", ",") + " Hz";
}

}  // namespace

DopplerPage::DopplerPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB4));
  onRepaint = [this] { PB4.invalidate(); };
  onEnter = [this] { B4C(); };
  stopComputation = [this] { return stopSimulation(); };
  B4C();
  // The source has been under way for a few seconds when the page opens, so the fronts crowd ahead of it at once.
  const std::int64_t now = platform::ticks();
  waves_.start(now - kHeadStart * kStepMs, Rx7.value());
  for (int step = kHeadStart; step > 0; --step) waves_.step(Rx4.value(), PB4.width(), now - step * kStepMs);
}

void DopplerPage::B4C() {
  if (stopSimulation()) return;
  waves_.start(platform::ticks(), Rx7.value());
  B4.setCaption("Anhalten");
  Timer3.start(kStepMs);
}

bool DopplerPage::stopSimulation() {
  if (!Timer3.running()) return false;
  Timer3.setInterval(0);
  B4.setCaption("Simulation starten");
  return true;
}

void DopplerPage::Timer3Timer() {
  waves_.step(Rx4.value(), PB4.width(), platform::ticks());
  PB4.invalidate();
}

void DopplerPage::PB4Paint() {
  ui::Canvas& canvas = PB4.canvas();
  const int width = PB4.width();
  const int height = PB4.height();
  const double axis = height / 2;
  canvas.brush = ui::Brush::clear();
  for (const DopplerWaves::Front& front : waves_.fronts()) {
    if (front.radius <= 0 || front.radius >= kLargestRadius) continue;
    const int grey = front.radius / 2;
    canvas.pen = {ui::Color(grey, grey, grey)};
    const double x = kAxisStart + front.centre;
    canvas.ellipse(x - front.radius, axis - front.radius, x + front.radius + 1, axis + front.radius + 1);
  }
  const double source = kAxisStart + waves_.source();
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(kSource);
  canvas.ellipse(platform::roundClamped(source - 2), axis - 2, platform::roundClamped(source + 3), axis + 3);
  canvas.pen = {kReceiver};
  canvas.brush = ui::Brush(kReceiver);
  canvas.ellipse(width / 2 - 2, height - 42, width / 2 + 3, height - 37);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 12;
  if (const auto heard = perceivedFrequency(source, Rx4.value(), width / 2, axis)) {
    canvas.textOut(width / 2, height - 30, hertz(*heard), ui::Anchor::Top);
  }
  canvas.textOut(16, height - 30, "500 Hz");
  canvas.font.size = 7;
  canvas.textOut(width / 2 + 9, height - 46, "Empfänger");
  canvas.textOut(16, height - 46, "Sender");
}

const base::PageRegistration<DopplerPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 871});

}  // namespace topics::collections
