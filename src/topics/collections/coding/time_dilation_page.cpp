#include "topics/collections/coding/time_dilation_page.h"

#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/time_dilation.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 1;
constexpr int kTickMs = 20;
const ui::Color kTrace = ui::Color::fromBgr(0xFF0000);
const ui::Color kMirror = ui::Color::fromBgr(0xFFFF00);
const ui::Color kArrows = ui::Color::fromBgr(0x808080);
const ui::Color kDial = ui::Color::fromBgr(0x008000);
const ui::Color kHub = ui::Color::fromBgr(0x00FF00);

/// The light pulse: a yellow spot with an orange rim, 16 pixels across, drawn from its top-left corner.
void drawPulse(ui::Canvas& canvas, double x, double y) {
  canvas.pen = {ui::Color::fromRgb(0xFF9900)};
  canvas.brush = ui::Brush(ui::Color::fromRgb(0xFFEE00));
  canvas.ellipse(x, y, x + 16, y + 16);
  canvas.pen = {ui::kWhite};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.ellipse(x + 5, y + 5, x + 11, y + 11);
}

}  // namespace

TimeDilationPage::TimeDilationPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB10));
  onRepaint = [this] { PB10.invalidate(); };
  onEnter = [this] { B10Click(); };
  stopComputation = [this] { return stopClocks(); };
  B10Click();  // the clocks run from the start
}

void TimeDilationPage::B10Click() {
  start_ = platform::ticks();
  if (stopClocks()) return;
  B10.setCaption("Uhren anhalten");
  Timer6.start(kTickMs);
}

bool TimeDilationPage::stopClocks() {
  if (!Timer6.running()) return false;
  Timer6.setInterval(0);
  B10.setCaption("Uhren starten");
  return true;
}

void TimeDilationPage::Rx14Change() {
  start_ = platform::ticks();
  PB10.invalidate();
}

void TimeDilationPage::PB10Paint() {
  ui::Canvas& canvas = PB10.canvas();
  const double width = PB10.width();
  h_ = (PB10.height() - 150) / 2;
  const double h = h_;
  const double length = h - 52;
  double t = static_cast<double>(platform::ticks() - start_) / 1000;
  const double v = Rx14.value();
  ClockReadings readings = clockReadings(v, t);
  const double k = readings.factor;
  const double d = v * length * k * t;
  if (width < d) start_ = platform::ticks();  // the moving clock has left the picture: the next drawing begins anew
  const auto traverse = [](double time) { return static_cast<long long>(std::trunc(time)); };
  lichtuhr(canvas, 50, h + 100, traverse(t), t - std::trunc(t));
  const long long n = traverse(t * k);
  const double f = t * k - std::trunc(t * k);
  if (v > 0.0005) {
    canvas.pen = {kTrace};
    canvas.moveTo(90, h + 30);
    for (long long i = 1; i <= n; ++i) canvas.lineTo(platform::roundClamped(v * length * i + 90), i % 2 ? 70 : h + 30);
    const double y = n % 2 ? (h - 55) * f + 70 : (h + 15) - (h - 55) * f;
    canvas.lineTo(platform::roundClamped(d + 90), platform::roundClamped(y + 8));
  }
  lichtuhr(canvas, platform::roundClamped(50 + d), 50, n, f);
  canvas.pen = {kArrows};
  const double arrowX = platform::roundClamped(105 + d);
  base::pfeilzeichnen(canvas, arrowX, 70, arrowX, h + 30);
  base::pfeilzeichnen(canvas, arrowX, h + 30, arrowX, 70);
  base::pfeilzeichnen(canvas, h + 120, 105, 2 * h + 80, 105);
  base::pfeilzeichnen(canvas, 2 * h + 80, 105, h + 120, 105);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 14;
  canvas.textOut(50, 20, "Bewegte Uhr");
  canvas.textOut(50, h + 70, "Ruhende Uhr");
  canvas.textOut(width / 2, h + 70, "Beobachtete Zeit", ui::Anchor::Top);
  zifferblatt(canvas, width / 2 - h - 40, h + 110, readings.resting / 10);
  zifferblatt(canvas, width / 2 + 40, h + 110, readings.moving / 10);
  canvas.brush = ui::Brush::clear();
  // The names stand under the dials, and the two factors to the right of them, so that nothing overlaps in a small
  // window either.
  canvas.textOut(width / 2 - h / 2 - 40, 2 * h + 114, "ruhend", ui::Anchor::Top);
  canvas.textOut(width / 2 + h / 2 + 40, 2 * h + 114, "bewegt", ui::Anchor::Top);
  const double right = width / 2 + h + 150;
  canvas.textOut(right, platform::roundClamped(1.5 * h + 40), "Dilatation", ui::Anchor::Top);
  canvas.textOut(right, platform::roundClamped(1.5 * h + 65), base::zahlzutext(readings.dilation, 1, 3),
                 ui::Anchor::Top);
  canvas.textOut(right, platform::roundClamped(1.5 * h + 100), "Zeitdifferenz", ui::Anchor::Top);
  canvas.textOut(right, platform::roundClamped(1.5 * h + 125), base::zahlzutext(readings.difference, 1, 6),
                 ui::Anchor::Top);
  L18.setCaption("Zeit: " + base::zahlzutext2(t) + " s");
}

void TimeDilationPage::lichtuhr(ui::Canvas& canvas, double x, double y, long long n, double f) const {
  const double length = h_ - 52;
  const double pulse = n % 2 ? length * f + y + 21 : (h_ + y - 36) - length * f;
  drawPulse(canvas, x + 32, platform::roundClamped(pulse));
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(kMirror);
  canvas.rectangle(x, y, x + 80, y + 20);
  canvas.rectangle(x, y + h_ - 20, x + 80, y + h_);
  canvas.line(x + 10, y + 20, x + 10, y + h_ - 20);
  canvas.line(x + 70, y + 20, x + 70, y + h_ - 20);
}

void TimeDilationPage::zifferblatt(ui::Canvas& canvas, double x, double y, double s) const {
  const double radius = h_ / 2.0;
  const ui::Vec2 centre{x + radius, y + radius};
  canvas.pen = {kDial};
  canvas.brush = ui::Brush::clear();
  canvas.ellipse(x, y, x + h_ + 1, y + h_ + 1);
  const auto at = [&](double degrees, double r) {
    const double angle = degrees * std::numbers::pi / 180;
    return ui::Vec2{centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)};
  };
  for (int tick = 1; tick <= 36; ++tick) canvas.line(at(tick * 10, radius), at(tick * 10, radius - 20));
  canvas.pen = {ui::kBlack};
  canvas.line(centre, at(10 * s, radius));
  canvas.pen = {kHub};
  canvas.brush = ui::Brush(kHub);
  canvas.circle(centre, 5);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(centre.x, y + h_ / 5.0, base::zahlzutext(10 * s, 1, 0), ui::Anchor::Top);
}

const base::PageRegistration<TimeDilationPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 215});

}  // namespace topics::collections
