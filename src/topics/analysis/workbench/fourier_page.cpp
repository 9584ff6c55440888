#include "topics/analysis/workbench/fourier_page.h"

#include "base/output.h"
#include "base/plot_list.h"
#include "pages/formula.h"
#include "pages/formula_layout.h"
#include "platform/format.h"
#include "plot/commands.h"
#include "plot/options.h"

namespace topics::analysis {
namespace {

constexpr int kCoefficients = 1 + 2 * FourierSum::kTerms;
constexpr int kSweepMs = 20;
/// The half width of the plotted interval at zoom 1, and on a screen at least `kWideScreen` pixels wide.
constexpr double kHalfWidth = 7, kWideHalfWidth = 9;

constexpr std::string_view kFormula = "f(x)=\\f{a_{0}}{2}+∑_{k=1}^{5}(a_{k}\\n{cos} kx+b_{k}\\n{sin} kx)";
constexpr int kSmallestFormulaSize = 6;

/// The direction of the sweep, kept from one sweep and one window to the next.
bool sweepUpwards = true;

/// The square wave 4/π (sin x + sin 3x / 3 + sin 5x / 5), to one decimal: a start that shows what the sums are for.
constexpr double kStartB1 = 1.3, kStartB3 = 0.4, kStartB5 = 0.3;

std::string coefficientName(int index) {
  if (index <= FourierSum::kTerms) return fmt::format("a{}", index);
  return fmt::format("b{}", index - FourierSum::kTerms);
}

}  // namespace

FourierPage::FourierPage(base::PageWindow& window)
    : WorkbenchPage(window, 1.0), Timer4(window, [this] { Timer4Timer(); }) {
  for (int i = 0; i < kCoefficients; ++i) {
    // a0 stands alone; then each row holds a_k and b_k.
    const int k = i == 0 ? 0 : (i + 1) / 2;
    const int index = i == 0 ? 0 : i % 2 == 1 ? k : k + FourierSum::kTerms;
    ui::Container& parent = i == 0 ? static_cast<ui::Container&>(first_) : pairs_;
    rt_[index] = std::make_unique<ui::RealSpinEdit>(
        parent, coefficientName(index) + " =", ui::RealRange{-5, 5, 0, 0.1, 1}, [this] { PB1.invalidate(); },
        ui::readOnly() | ui::width(62));
  }
  for (int index = 0; index < kCoefficients; ++index) CB13.add(coefficientName(index));
  CB13.setIndex(0);
  coefficient(1 + FourierSum::kTerms).setValue(kStartB1);
  coefficient(3 + FourierSum::kTerms).setValue(kStartB3);
  coefficient(5 + FourierSum::kTerms).setValue(kStartB5);
  onEnter = [this] { D12C(); };
  onRepaint = [this] { PB1.invalidate(); };
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { PB1Pmeta(canvas); }));
}

ui::RealSpinEdit& FourierPage::coefficient(int index) { return *rt_.at(index); }

FourierSum FourierPage::sum() const {
  FourierSum sum{.a0 = rt_[0]->value()};
  for (int k = 1; k <= FourierSum::kTerms; ++k) {
    sum.a[k - 1] = rt_[k]->value();
    sum.b[k - 1] = rt_[k + FourierSum::kTerms]->value();
  }
  return sum;
}

void FourierPage::PB1Pmeta(ui::Canvas& canvas) const {
  const base::KeptPlotList kept;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(fourierTerm(sum()));
  canvas.font.size = 9;
  plot::drawInColour(canvas, kHalfWidth * grafikzoom, kWideHalfWidth * grafikzoom);
}

void FourierPage::PB2Paint() {
  ui::Canvas& canvas = PB2.canvas();
  const pages::Formula formula = pages::parseFormula(kFormula);
  // The largest size at which the formula fits the narrow panel.
  ui::Font font = canvas.font;
  pages::Figure figure;
  for (font.size = 10; font.size > kSmallestFormulaSize; --font.size) {
    figure = pages::layOutFormula(formula, font, pages::FormulaStyle::Display);
    if (figure.width <= canvas.width()) break;
  }
  figure.draw(canvas, {std::max(0.0, (canvas.width() - figure.width) / 2),
                       (canvas.height() + figure.ascent - figure.descent) / 2});
}

void FourierPage::D12C() {
  if (Timer4.running()) {
    Timer4.stop();
    D12.setCaption("Simulation");
  } else {
    Timer4.start(kSweepMs);
    D12.setCaption("Stopp");
  }
}

void FourierPage::Timer4Timer() {
  ui::RealSpinEdit& swept = coefficient(std::max(0, CB13.index()));
  const SweepStep step = sweepStep(swept.value(), sweepUpwards);
  sweepUpwards = step.upwards;
  swept.setValue(step.value);
}

const base::PageRegistration<FourierPage> registration(
    {.program = Tfphase::kProgram, .page = 2, .title = "Fourier-Summen", .helpContext = 316});

}  // namespace topics::analysis
