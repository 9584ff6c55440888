#include "topics/collections/mixed/fourier_page.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/text_output.h"
#include "platform/ui/canvas.h"
#include "plot/axes.h"
#include "plot/mapping.h"
#include "topics/collections/mixed/fft.h"
#include "topics/collections/mixed/fourier_samples.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

/// Room for the samples of the highest order.
constexpr std::size_t kFieldSize = 2049;

void dot(ui::Canvas& canvas, double x, double y) {
  const double column = std::nearbyint(plot::weltxzubildreal(x)), row = std::nearbyint(plot::weltyzubildreal(y));
  canvas.ellipse(column - 3, row - 3, column + 4, row + 4);
}

}  // namespace

FourierPage::FourierPage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true, .grid = true}), stuetzwerte_(kFieldSize, 0), fourierfeld_(kFieldSize, 0) {
  window.setOutput(
      base::vectorOutput(Pb14, [this](ui::Canvas& canvas) { Pb14Paintwmf(canvas, Pb14.width(), Pb14.height()); }));
  onEnter = [this] { D26C(); };
  onRepaint = [this] { Pb14.invalidate(); };
  LB1.setTabWidth(36);
  LB9.setTabWidth(36);
  LB10.setItems({kFourierExamples.begin(), kFourierExamples.end()});
  LB10.setIndex(0);
  rx4C();
  // The square wave with its coefficients shows at once what the page is for.
  D26C();
}

void FourierPage::rx4C() {
  LB1.clear();
  LB9.clear();
  order_ = rx4.value();
  samples_ = 1 << order_;
  lblAnz.setCaption(std::to_string(samples_));
}

void FourierPage::LB10C() {
  rx4C();
  P37.setVisible(LB10.index() >= kFirstPulse);
}

void FourierPage::E17C() {
  if (LB10.index() < kFirstPulse) return;
  // While the text is no whole number yet, it stays as typed; "Berechnung" names it.
  const base::FieldReading typed = base::readFieldText(E17.text(), E17.fieldRule(), base::fieldName(E17));
  if (!typed.taken()) return;
  const std::int64_t widest = widestPulse(LB10.index());
  if (typed.whole > widest) E17.setText(std::to_string(widest));
  if (typed.whole < 0) E17.setText("0");
}

void FourierPage::D26C() {
  if (LB10.index() >= 0) {
    // A refused width leaves no samples or coefficients of the last example.
    LB1.clear();
    LB9.clear();
    const int percent = LB10.index() >= kFirstPulse ? base::readClampedInteger(E17, 0, widestPulse(LB10.index())) : 0;
    const std::vector<long double> y = fourierSamples(LB10.index(), samples_, percent);
    std::fill(fourierfeld_.begin(), fourierfeld_.end(), 0);
    std::copy(y.begin(), y.end(), fourierfeld_.begin());
  }
  const std::span<const long double> samples(fourierfeld_.data(), samples_);
  LB1.setItems(sampleLines(samples));
  stuetzwerte_ = fourierfeld_;
  fftreal(order_, fourierfeld_, false);
  LB9.setItems(coefficientLines(std::span<const long double>(fourierfeld_.data(), samples_)));
  Pb14.invalidate();
}

void FourierPage::Pb14Paintwmf(ui::Canvas& canvas, int width, int height) const {
  plot::intervallsichern();
  plot::zeichenbereich.interval() = {-zoomfaktor, 8 * zoomfaktor, -1.8, 1.8};
  plot::zeichenbereich.fitTo(width, height);
  canvas.clear();
  canvas.brush = ui::Brush::clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  if (plot::zeichenbereich.usable()) {
    plot::koordinatensystem(canvas);
    const double step = 2 * std::numbers::pi / samples_;
    canvas.pen = ui::Pen(ui::kRed);
    canvas.brush = ui::Brush(ui::kRed);
    // Far out of zoom the dots merge; a bound keeps the loop short there.
    for (int i = 0; i < 100000; ++i) {
      const double x = i * step;
      dot(canvas, x, static_cast<double>(stuetzwerte_[i % samples_]));
      if (plot::weltxzubildreal(x) > width) break;
    }
    if (CB10.checked()) {
      canvas.brush = ui::Brush(ui::kYellow);
      const std::span<const long double> coefficients(fourierfeld_.data(), samples_);
      for (double t = step / 2; t < 2 * std::numbers::pi; t += step) {
        dot(canvas, t, static_cast<double>(interpolationSum(coefficients, t)));
      }
    }
  }
  plot::intervallholen();
}

std::vector<std::string> FourierPage::textLines() const {
  std::vector<std::string> lines = {"Stützstellen"};
  for (const std::string& line : LB1.items()) lines.push_back(line);
  lines.push_back("Fourierkoeffizienten");
  for (const std::string& line : LB9.items()) lines.push_back(line);
  return lines;
}

const base::PageRegistration<FourierPage> registration({.program = Tfsortier::kProgram,
                                                        .page = Tfsortier::kFourier,
                                                        .title = "Schnelle Fourier-Transformation",
                                                        .helpContext = 830});

}  // namespace topics::collections
