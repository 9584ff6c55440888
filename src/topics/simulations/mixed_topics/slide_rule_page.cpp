#include "topics/simulations/mixed_topics/slide_rule_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kCursorFrame{255, 255, 64};
constexpr ui::Color kTongueBand{255, 255, 192};
constexpr ui::Color kBodyBand{192, 255, 255};
constexpr ui::Color kOutline{128, 128, 128};
constexpr ui::Color kTicks{128, 0, 0};
constexpr ui::Color kHairLine{0, 0, 255};

// The pointer at the result: a red flag on white, which shows through the scales when it is combined with AND.
ui::Bitmap pointerPicture() {
  ui::Bitmap picture(14, 26, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::Pen{ui::Color{220, 0, 0}};
  canvas.brush = ui::Brush(ui::Color{220, 0, 0});
  canvas.polygon({{0, 0}, {10, 7}, {3, 9}, {3, 25}, {0, 25}});
  return picture;
}

// The ticks of one length class at the values from `first` to `last` hundredths, fiftieths or twentieths.
struct TickRun {
  int from, to, denominator;
};
constexpr TickRun kFineTicks[] = {{101, 149, 100}, {76, 149, 50}, {61, 199, 20}};

}  // namespace

SlideRulePage::SlideRulePage(base::PageWindow& window) : Page(window), pointer_(pointerPicture()) {
  window.setOutput(base::outputOf(PB11));
  PB11.onMouseDown = [this](const ui::MouseEvent& event) { PB11MD(event); };
  PB11.onMouseMove = [this](const ui::MouseEvent& event) { PB11MM(event); };
  PB11.onMouseUp = [this](const ui::MouseEvent& event) { PB11MU(event); };
  onEnter = [this] { D14C(); };
  stopComputation = [this] {
    if (D14.enabled()) return false;
    stopRequested_ = true;
    return true;
  };
}

void SlideRulePage::PB11P() {
  ui::Canvas& canvas = PB11.canvas();
  canvas.clear(ui::kWhite);
  const double w = PB11.width();
  const int band = h();
  drawCursor(canvas);
  canvas.brush = ui::Brush(kTongueBand);
  canvas.pen = ui::Pen{kOutline};
  canvas.roundRect({zungenversatz_ + 20.0, band + 22.0, zungenversatz_ + w - 20, band + 22.0 + 2 * band + 2}, 10);
  skalazeichnen(canvas, {1.0 * zungenversatz_, band + 22.0, true, true, "Skale CF"});
  skalazeichnen(canvas, {1.0 * zungenversatz_, 2.0 * band + 22, false, false, "Skale C"});
  canvas.brush = ui::Brush(kBodyBand);
  canvas.pen = ui::Pen{kOutline};
  canvas.roundRect({20.0, 3.0 * band + 24, w - 20, 3.0 * band + 24 + band + 2}, 10);
  skalazeichnen(canvas, {0, 3.0 * band + 24, true, false, "Skale D"});
  canvas.brush = ui::Brush(kBodyBand);
  canvas.pen = ui::Pen{kOutline};
  canvas.roundRect({20.0, 20.0, w - 20, 20.0 + band + 2}, 10);
  skalazeichnen(canvas, {0, 20, false, true, "Skale DF"});
  canvas.pen = ui::Pen{kHairLine};
  canvas.line(laeuferposition_ + 60, 18, laeuferposition_ + 60, 4 * band + 27);
  if (zeigersichtbar_) {
    canvas.copyMode = ui::CopyMode::And;
    const double x = std::nearbyint(rule().length() * std::log10(zeigerwert_)) + 40;
    canvas.draw(x, zeigerunten_ ? 3 * band + 26 : band + 26, pointer_);
    canvas.copyMode = ui::CopyMode::Copy;
  }
}

void SlideRulePage::drawCursor(ui::Canvas& canvas) const {
  const double c = laeuferposition_;
  canvas.brush = ui::Brush(kCursorFrame);
  canvas.pen = ui::Pen{kHairLine};
  canvas.roundRect({c - 5, 6, c + 125, 4.0 * h() + 38}, 10);
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.roundRect({c + 15, 26, c + 105, 4.0 * h() + 18}, 10);
}

void SlideRulePage::skalazeichnen(ui::Canvas& canvas, const Scale& scale) const {
  const double w = PB11.width();
  const double length = rule().length();
  canvas.font = ui::Font{.name = "Verdana", .size = 9};
  canvas.pen = ui::Pen{kTicks};
  canvas.brush = ui::Brush::clear();
  strichzeichnen(canvas, scale, 80, 1);
  if (!scale.folded) strichzeichnen(canvas, scale, 80, 10);
  beschriftungzeichnen(canvas, scale, 115, scale.name, scale.offset + 46);
  if (!scale.folded) beschriftungzeichnen(canvas, scale, 98, "10", scale.offset + w - 50);
  beschriftungzeichnen(canvas, scale, 98, "1", scale.offset + 36);
  for (const TickRun& run : kFineTicks)
    for (int n = run.from; n <= run.to; ++n)
      strichzeichnen(canvas, scale, 10, n / static_cast<double>(run.denominator));
  const auto at = [&](double v, double shift) { return scale.offset + shift + length * std::log10(v); };
  for (int n = 11; n <= 99; ++n) {
    const double v = n / 10.0;
    strichzeichnen(canvas, scale, 20, v);
    if (n < 20 && n != 15) beschriftungzeichnen(canvas, scale, 36, base::zahlzutext(v, 1, 1), at(v, 30));
  }
  for (int n = 2; n <= 9; ++n) {
    strichzeichnen(canvas, scale, 80, n);
    beschriftungzeichnen(canvas, scale, 96, base::zahlzutext(n, 1, 0), at(n, 37));
  }
  for (int n = 15; n <= 95; n += 10) {
    strichzeichnen(canvas, scale, 50, n / 10.0);
    beschriftungzeichnen(canvas, scale, 68, base::zahlzutext(n / 10.0, 1, 1), at(n / 10.0, 30));
  }
}

void SlideRulePage::strichzeichnen(ui::Canvas& canvas, const Scale& scale, int k, double v) const {
  const double x = std::nearbyint(rule().position(v, scale.offset, scale.folded));
  const double band = h();
  const double tick = band * k / 120;
  if (scale.hanging)
    canvas.line(x, scale.top, x, std::nearbyint(scale.top + tick));
  else
    canvas.line(x, scale.top + band, x, std::nearbyint(scale.top + band - tick));
}

// A label at the end of a tick of class k; x is its unfolded place, which a folded scale shifts and wraps.
void SlideRulePage::beschriftungzeichnen(ui::Canvas& canvas, const Scale& scale, int k, const std::string& text,
                                         double x) const {
  const double length = rule().length();
  if (scale.folded) {
    x += length * std::log10(std::numbers::pi);
    if (x > scale.offset + PB11.width() - 40) x -= length;
  }
  const double band = h();
  const double tick = band * k / 120;
  const double y = scale.hanging ? std::nearbyint(scale.top + tick - 12) : std::nearbyint(scale.top + band - tick);
  canvas.textOut(std::nearbyint(x), y, text);
}

void SlideRulePage::PB11MD(const ui::MouseEvent& event) {
  if (!D14.enabled()) return;
  if (PB11.canvas().pixel(event.x, event.y) == kCursorFrame) {
    laeuferziehen_ = true;
    greifpunkt_ = event.x - laeuferposition_;
  } else if (event.y > h() + 20 && event.y < 3 * h() + 22) {
    zungeziehen_ = true;
    greifpunkt_ = event.x - zungenversatz_;
  }
}

void SlideRulePage::PB11MM(const ui::MouseEvent& event) {
  if (zungeziehen_) {
    zungenversatz_ = std::clamp(event.x - greifpunkt_, -100000, 100000);
    PB11.invalidate();
  } else if (laeuferziehen_) {
    laeuferposition_ = std::clamp(event.x - greifpunkt_, -20, std::max(-20, PB11.width() - 100));
    PB11.invalidate();
  }
}

void SlideRulePage::PB11MU(const ui::MouseEvent& event) {
  PB11MM(event);
  zungeziehen_ = false;
  laeuferziehen_ = false;
}

void SlideRulePage::D13C() {
  zungeziehen_ = false;
  laeuferziehen_ = false;
  zungenversatz_ = 0;
  laeuferposition_ = 150;
  L2.setCaption("");
  PB11.invalidate();
}

bool SlideRulePage::moveTo(int& part, double target) {
  const int steps = static_cast<int>(std::clamp(std::nearbyint(target - part), -100000.0, 100000.0));
  const int start = part;
  const int direction = steps < 0 ? -1 : 1;
  for (int k = 0; k <= std::abs(steps) && !stopRequested_; ++k) {
    part = start + direction * k;
    PB11.repaint();
    if (!base::warten(2)) return false;
  }
  part = static_cast<int>(std::nearbyint(target));
  PB11.repaint();
  return true;
}

void SlideRulePage::D14C() {
  if (!D14.enabled()) return;
  L2.setCaption("");  // a refused factor leaves no reading of the last product
  const double a = base::readNumber(E12), b = base::readNumber(E11);
  const std::optional<SlideRuleReading> reading = slideRuleProduct(a, b, rule().length());
  if (!reading) {
    L2.setCaption("a und b müssen Zahlen ungleich 0 sein.");
    return;
  }
  D14.setEnabled(false);
  stopRequested_ = false;
  zeigersichtbar_ = true;
  zeigerunten_ = true;
  zeigerwert_ = std::abs(a);
  while (zeigerwert_ < 1) zeigerwert_ *= 10;
  while (zeigerwert_ > 10) zeigerwert_ /= 10;
  if (!moveTo(zungenversatz_, reading->tongue)) return;
  zeigerwert_ = reading->pointerValue;
  zeigerunten_ = reading->onD;
  if (!moveTo(laeuferposition_, reading->cursor)) return;
  L2.setCaption("Ziffern des Produkts " + base::zahlzutext(reading->digits, 1, 3) + ", abgelesen auf " +
                (reading->onD ? "D" : "DF"));
  zeigersichtbar_ = false;
  D14.setEnabled(true);
}

void SlideRulePage::D15C() {
  E12.setText(base::fixedDecimals(platform::randomReal() * 10, 2));
  E11.setText(base::fixedDecimals(platform::randomReal() * 6, 2));
  D14C();
}

const base::PageRegistration<SlideRulePage> registration({.program = Tpformx11::kProgram,
                                                          .page = Tpformx11::kSlideRule,
                                                          .title = "Rechenstab mit CF/DF-Skalen",
                                                          .helpContext = 851});

}  // namespace topics::simulations
