#include "topics/simulations/mixed_topics/decay_page.h"

#include <cmath>
#include <string>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/decay.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

enum class Times { AboveZero, FromZero };

/// The time in a field, or a refusal that names the field: for text that is no time, and for a time outside the
/// field's range, as a half-life of 0 or a negative time.
Duration timeIn(const ui::Edit& field, Times range) {
  const std::optional<Duration> time = readDuration(field.text());
  if (!time) {
    throw platform::ConversionError(base::quoted(field.text()) + " ist für " + base::fieldName(field) +
                                    " keine Zeit mit einer der Einheiten a, d, h, min oder s.");
  }
  if (!std::isfinite(time->number)) {
    throw platform::ConversionError(base::quoted(field.text()) + " ist für " + base::fieldName(field) + " zu groß.");
  }
  if (range == Times::AboveZero ? time->number <= 0 : time->number < 0) {
    throw platform::ConversionError(
        fmt::format("{}: erlaubt sind Zeiten {} 0, mit einer der Einheiten a, d, h, min "
                    "oder s.",
                    base::fieldName(field), range == Times::AboveZero ? "über" : "ab"));
  }
  return *time;
}

constexpr ui::Color kDecayed{128, 255, 0};
constexpr ui::Color kNuclei{0, 0, 255};
constexpr int kFrameMilliseconds = 20;

}  // namespace

DecayPage::DecayPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB3));
  LB2.setTabStops({118});
  std::vector<std::string> items;
  for (const Nuclide& nuclide : kNuclides) items.push_back(std::string(nuclide.name) + "\t" + halfLifeText(nuclide));
  LB2.setItems(std::move(items));
  LB2.onClick = [this] { LB2C(); };
  onEnter = [this] { D4C(); };
  stopComputation = [this] { return run_.stop(); };
  D4C();
}

int DecayPage::radius() const { return static_cast<int>(std::nearbyint(std::sqrt(Rx3.value() / 100000.0) * 80)); }

void DecayPage::drawStart() {
  const int w = std::max(PB3.width(), 300), h = std::max(PB3.height(), 300);
  picture_ = ui::Bitmap(w, h, ui::kWhite);
  ui::Canvas& canvas = picture_.canvas();
  canvas.font = ui::Font{.name = "Verdana", .size = 9, .bold = true};
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 50, h - 60, 50, 50);
  base::pfeilzeichnen(canvas, 50, h - 60, w - 50, h - 60);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(w - 70, h - 50, "t/s");
  canvas.textOut(66, 40, "Anteil in %");
  const int ys = (h - 100) / 11, xs = (w - 100) / 6;
  for (int i = 0; i <= 10; ++i) {
    const double y = h - 60 - i * ys;
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.line(45, y, 55, y);
    canvas.textOut(40, y, std::to_string(10 * i), ui::Anchor::Right);
    if (i > 0) {
      canvas.pen = ui::Pen{ui::Color::gray(128), 1, ui::PenStyle::Dot};
      canvas.line(50, y, w - 50, y);
    }
  }
  canvas.pen = ui::Pen{ui::kBlack};
  for (int j = 0; j <= 5; ++j) {
    const double x = 50 + j * xs;
    canvas.line(x, h - 65, x, h - 55);
    canvas.textOut(x, h - 54, std::to_string(5 * j));
  }
  canvas.brush = ui::Brush(kDecayed);
  canvas.fillRect({w - 220.0, 40, w - 40.0, 220});
  const int r = radius();
  canvas.brush = ui::Brush(kNuclei);
  canvas.pen = ui::Pen{kNuclei};
  canvas.circle({w - 130.0, 130}, r);
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.font = ui::Font{.name = "Verdana", .size = 9};
  sample_ = DecaySample(discPoints(), platform::randomSource());
  curveEnd_ = {50, h - 60.0 - 10 * ys};
}

std::vector<ui::Point> DecayPage::discPoints() const {
  const ui::Canvas& canvas = picture_.canvas();
  const int r = radius(), left = picture_.width() - 130 - r, top = 130 - r;
  std::vector<ui::Point> points;
  for (int y = top; y <= top + 2 * r; ++y) {  // a disc is 2r + 1 pixels across
    for (int x = left; x <= left + 2 * r; ++x) {
      if (canvas.pixel(x, y) == kNuclei) points.push_back({x, y});
    }
  }
  return points;
}

void DecayPage::PB3P() {
  if (run_.running()) return;
  drawStart();
  PB3.canvas().draw(0, 0, picture_);
}

void DecayPage::D3C() {
  if (run_.stop()) return;
  drawStart();
  std::int64_t start = platform::ticks();
  int halfLife = rx2.value(), nuclei = Rx3.value();
  run_.run([&] {
    do {
      // A new half-life or sample size starts the drawing afresh at time 0.
      if (halfLife != rx2.value() || nuclei != Rx3.value()) {
        halfLife = rx2.value();
        nuclei = Rx3.value();
        drawStart();
        start = platform::ticks();
      }
      drawFrame((platform::ticks() - start) / 1000.0);
      PB3.canvas().draw(0, 0, picture_);
    } while (base::warten(kFrameMilliseconds) && run_.poll());
  });
}

void DecayPage::drawFrame(double seconds) {
  ui::Canvas& canvas = picture_.canvas();
  const int w = picture_.width(), h = picture_.height();
  const int ys = (h - 100) / 11, xs = (w - 100) / 6;
  const int r = radius();
  const double square = 4.0 * r * r;
  // The nuclei left after t seconds, counted as points of the square around the disc.
  const double remaining = square / std::pow(2.0, seconds / rx2.value());
  const double decayed = square - remaining;
  for (const ui::Point& p : sample_.turnTo(decayed / square)) canvas.setPixel(p, kDecayed);
  const ui::Vec2 next{std::nearbyint(seconds * 1000 * xs / 5000 + 50),
                      std::nearbyint(h - 60 - 10 * ys + ys * 2.5 * decayed / (r * r))};
  canvas.pen = ui::Pen{kNuclei};
  canvas.line(curveEnd_, next);
  curveEnd_ = next;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.font = ui::Font{.name = "Verdana", .size = 9};
  canvas.fillRect({w - 215.0, 18, w - 40.0, 38});
  canvas.textOut(w - 210, 20, "Zerfallene Kerne " + base::fixedDecimals(25 * decayed / (r * r), 1) + " %");
}

void DecayPage::LB2C() {
  const std::string item = LB2.text();
  const std::size_t tab = item.find('\t');
  if (tab != std::string::npos) E21.setText(item.substr(tab + 1));
}

void DecayPage::D4C() {
  L15.setCaption("");  // a refused time leaves no share of the last one
  const Duration halfLife = timeIn(E21, Times::AboveZero), time = timeIn(E22, Times::FromZero);
  const std::optional<double> percent = decayedPercent(halfLife, time);
  L15.setCaption(percent ? base::fixedDecimals(*percent, 5) + " % Zerfall" : "Fehler");
}

const base::PageRegistration<DecayPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kDecay, .title = "Radioaktiver Zerfall", .helpContext = 823});

}  // namespace topics::simulations
