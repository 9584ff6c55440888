#include "topics/collections/coding/random_numbers_page.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/random_variates.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 17;
constexpr int kClasses = 41;
constexpr double kLargestMean = 1e15;
const ui::Color kPoints = ui::Color::fromBgr(0xFF0000);
const ui::Color kBars = ui::Color::fromBgr(0x0000FF);

enum Distribution {
  kNormal,
  kUniform,
  kGamma,
  kExponential,
  kBeta,
  kStudent,
  kInverseGauss,
  kPoisson,
  kBinomial,
  kNegativeBinomial,
  kWeibull,
  kChiSquare
};

struct Captions {
  const char* first;
  const char* second;
};

Captions captionsOf(int distribution) {
  switch (distribution) {
    case kNormal: return {"Erwartungswert", "Standardabweichung"};
    case kUniform: return {"von", "bis"};
    case kGamma:
    case kPoisson: return {"Lambda", ""};
    case kExponential: return {"", ""};
    case kBeta:
    case kInverseGauss: return {"A", "B"};
    case kStudent:
    case kChiSquare: return {"Freiheitsgrad", ""};
    case kBinomial:
    case kNegativeBinomial: return {"N", "p"};
    default: return {"k", ""};
  }
}

/// The largest magnitude of each parameter that the sampler bears: rounded to an int, as a count of trials, or as a
/// loop of the negative binomial sampler run for each of up to 50000 draws.
struct Bounds {
  double first;
  double second;
};

Bounds boundsOf(int distribution) {
  switch (distribution) {
    case kUniform: return {1e9, 1e9};
    case kStudent:
    case kChiSquare:
    case kBinomial: return {1e6, 1e6};
    case kNegativeBinomial: return {1e3, 1e6};
    default: return {kLargestMean, kLargestMean};
  }
}

/// A shown parameter as typed; a hidden one is not used.
double parameter(const ui::Edit& field, double bound) {
  return field.visible() ? base::readNumber(field, -bound, bound) : 0;
}

/// Brings the parameters into the range of the distribution.
void correct(int distribution, double& p1, double& p2) {
  switch (distribution) {
    case kNormal:
      if (p2 <= 0) p2 = 1;
      break;
    case kUniform:
      if (p2 < p1) std::swap(p1, p2);
      if (p1 == p2) p2 = p1 + 1;
      break;
    case kGamma:
    case kWeibull:
      if (p1 <= 0) p1 = 1;
      break;
    case kPoisson:
      // Draws of a larger mean would not fit a 64-bit count.
      if (p1 <= 0) p1 = 1;
      if (p1 > kLargestMean) p1 = kLargestMean;
      break;
    case kBeta:
    case kInverseGauss:
      if (p1 <= 0) p1 = 1;
      if (p2 <= 0) p2 = 1;
      break;
    case kStudent:
      if (p1 < 1) p1 = 1;
      break;
    case kBinomial:
    case kNegativeBinomial:
      if (p1 <= 0) p1 = 1;
      if (p2 <= 0 || p2 >= 1) p2 = 0.5;
      break;
    case kChiSquare:
      if (p1 <= 1) p1 = 1;
      break;
    default: break;
  }
}

long double draw(int distribution, double p1, double p2) {
  const int n1 = platform::roundClamped(p1);
  switch (distribution) {
    case kNormal: return zufallnormal(p1, p2);
    case kUniform: {
      const int low = n1;
      return low + platform::randomSource().below64(std::int64_t{platform::roundClamped(p2)} - low + 1);
    }
    case kGamma: return zufallgamma(p1);
    case kExponential: return zufallexponential();
    case kBeta: return zufallbeta(p1, p2);  // density x^(A-1) (1-x)^(B-1)
    case kStudent: return zufallt(n1);
    case kInverseGauss: return zufallinvgauss(p2, p1);  // density x^(B-1) e^(-A/2 (x + 1/x))
    case kPoisson: return static_cast<long double>(zufallpoisson(p1));
    case kBinomial: return static_cast<long double>(zufallbinomial(n1, p2));
    case kNegativeBinomial: return static_cast<long double>(zufallnegbinomial(p1, p2));
    case kWeibull: return zufallweibull(p1);
    default: return zufallchiquadrat(n1);
  }
}

}  // namespace

RandomNumbersPage::RandomNumbersPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { B8Click(); };
  onRepaint = [this] {
    Pz1.invalidate();
    Pz2.invalidate();
  };
  resultText = [this] { return resultLines(); };
  lz2.setTabWidth(80);
  P99.onResize = [this] { Pz1.setHeight(P99.height() / 2); };
  Lz1.setIndex(0);
  Lz1Click();
  B8Click();  // a first sample, so that both pictures show what they are for
}

void RandomNumbersPage::Lz1Click() {
  const Captions captions = captionsOf(Lz1.index());
  E26.setCaption(captions.first);
  E21.setCaption(captions.second);
  E26.setVisible(*captions.first != 0);
  E21.setVisible(*captions.second != 0);
}

void RandomNumbersPage::B8Click() {
  // A refused entry leaves no sample of the last one.
  sample_.clear();
  lz2.clear();
  Pz1.invalidate();
  Pz2.invalidate();
  const int distribution = std::max(Lz1.index(), 0);
  const int n = std::clamp(Rz1.value(), 100, 50000);
  const Bounds bounds = boundsOf(distribution);
  const double typed1 = parameter(E26, bounds.first), typed2 = parameter(E21, bounds.second);
  double p1 = typed1, p2 = typed2;
  correct(distribution, p1, p2);
  // A parameter taken as typed stays as typed; one that had to be corrected shows the value used.
  if (p1 != typed1) base::showValueUsed(E26, base::zahlzutext2(p1));
  if (p2 != typed2) base::showValueUsed(E21, base::zahlzutext2(p2));
  std::vector<long double> drawn;
  drawn.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) drawn.push_back(draw(distribution, p1, p2));
  const auto [low, high] = std::minmax_element(drawn.begin(), drawn.end());
  // The pictures divide by the range, so it must be finite as well as every number.
  const bool finite = std::all_of(drawn.begin(), drawn.end(), [](long double x) { return std::isfinite(x); });
  if (!finite || !std::isfinite(static_cast<double>(*high - *low))) {
    ui::showMessage("Mit diesen Parametern überschreiten die Zufallszahlen den Zahlenbereich des Programms.");
    return;
  }
  sample_ = std::move(drawn);
  smallest_ = std::min(*std::min_element(sample_.begin(), sample_.end()), 1e12L);
  largest_ = std::max(*std::max_element(sample_.begin(), sample_.end()), -1e12L);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 1; i <= sample_.size() && CB3.checked(); ++i) {
    line += base::zahlzutext(static_cast<double>(sample_[i - 1]), 1, 10) + "\t";
    if (i % 2 == 0) {
      lines.push_back(line);
      line.clear();
    }
  }
  lz2.setItems(lines);
  Pz1.invalidate();
  Pz2.invalidate();
}

void RandomNumbersPage::Pz1Paint() {
  ui::Canvas& canvas = Pz1.canvas();
  const double w = Pz1.width();
  const double h = Pz1.height();
  canvas.font.size = 8;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(40, 10, w - 10, h - 30);
  if (sample_.empty()) return;
  canvas.textOut(38, h - 40, base::zahlzutext2(static_cast<double>(smallest_)), ui::Anchor::TopRight);
  canvas.textOut(38, 5, base::zahlzutext2(static_cast<double>(largest_)), ui::Anchor::TopRight);
  canvas.textOut(40, h - 28, "0");
  canvas.textOut(w - 10, h - 28, std::to_string(sample_.size()), ui::Anchor::TopRight);
  // A sample of one value only is drawn on the middle line.
  const long double range = largest_ > smallest_ ? largest_ - smallest_ : 0;
  const double n = static_cast<double>(sample_.size());
  canvas.pen = {kPoints};
  canvas.brush = ui::Brush(kPoints);
  // Large samples put many dots on one spot; each spot is drawn once, which gives the same picture.
  const int columns = std::max(Pz1.width(), 1);
  std::vector<bool> drawn(static_cast<std::size_t>(columns) * static_cast<std::size_t>(std::max(Pz1.height(), 1)));
  for (std::size_t i = 0; i < sample_.size(); ++i) {
    const int x = platform::roundClamped((w - 50) * static_cast<double>(i + 1) / n + 40);
    const double part = range > 0 ? static_cast<double>((sample_[i] - smallest_) / range) : 0.5;
    const int y = platform::roundClamped((h - 30) - (h - 50) * part);
    if (x >= 0 && y >= 0 && x < columns && y < Pz1.height()) {
      const std::size_t spot =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x);
      if (drawn[spot]) continue;
      drawn[spot] = true;
    }
    canvas.ellipse(x - 2, y - 2, x + 3, y + 3);
  }
}

void RandomNumbersPage::Pz2Paint() {
  ui::Canvas& canvas = Pz2.canvas();
  const double w = Pz2.width();
  const double h = Pz2.height();
  canvas.font.size = 8;
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, 40, h - 30, w - 10, h - 30);
  base::pfeilzeichnen(canvas, 40, h - 30, 40, 10);
  if (sample_.empty()) return;
  canvas.brush = ui::Brush::clear();
  canvas.textOut(40, h - 28, base::zahlzutext2(static_cast<double>(smallest_)));
  canvas.textOut(w - 10, h - 28, base::zahlzutext2(static_cast<double>(largest_)), ui::Anchor::TopRight);
  canvas.textOut(38, h - 40, "0", ui::Anchor::TopRight);
  const int bar = platform::roundClamped((w - 50) / kClasses);
  const long double width = (largest_ - smallest_) / (kClasses - 1);
  std::vector<int> counts(kClasses + 1, 0);
  for (const long double value : sample_) {
    const int index =
        width > 0 ? platform::roundClamped(static_cast<double>((value - smallest_) / width + 1), 1, kClasses) : 1;
    ++counts[static_cast<std::size_t>(index)];
  }
  const int most = *std::max_element(counts.begin(), counts.end());
  canvas.textOut(38, 5, std::to_string(most), ui::Anchor::TopRight);
  canvas.pen = {kBars};
  canvas.brush = ui::Brush(kBars);
  for (int j = 1; j <= kClasses; ++j) {
    const int top = platform::roundClamped((h - 30) - (h - 40) * counts[static_cast<std::size_t>(j)] / most);
    canvas.rectangle((j - 1) * bar + 40, h - 30, j * bar + 41, top);
  }
}

platform::Lines RandomNumbersPage::resultLines() const {
  if (sample_.empty()) return {};
  platform::Lines lines{"Zufallszahlen: " + Lz1.currentItem()};
  const std::vector<std::string> numbers = lz2.items();
  lines.insert(lines.end(), numbers.begin(), numbers.end());
  return lines;
}

const base::PageRegistration<RandomNumbersPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 887});

}  // namespace topics::collections
