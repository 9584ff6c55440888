#include "topics/explanations/fourteen_topics/roots_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/convex_hull.h"
#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "plot/programs.h"

namespace topics::explanations {
namespace {

/// The labels beside the fields, from x^10 down to the constant.
constexpr std::array<std::string_view, 11> kPowers = {"= 0",   "x +",   "x² +",  "x³ +",  "x^4 +", "x^5 +",
                                                      "x^6 +", "x^7 +", "x^8 +", "x^9 +", "x^10 +"};
/// x^10 + x^8 - 5x^7 + x^6 + x^4 + 2x^3 - x^2 - x - 3 = 0: ten roots that spread over the plane.
constexpr std::array<std::string_view, 11> kExample = {"-3", "-1", "-1", "2", "1", "0", "1", "-5", "1", "0", "1"};
constexpr double kPixelsPerUnit = 100;
/// The fields take coefficients up to this size.
constexpr double kLargestCoefficient = 1e6;
constexpr ui::Color kFineGrid{192, 255, 255}, kCoarseGrid{128, 255, 255};

/// Simulation: a hundredth a step, between about -10 and 10.
inline bool simulationaufwaerts = true;

void komplexgitter(ui::Canvas& canvas, int cx, int cy) {
  for (const auto& [spacing, color] : {std::pair{10, kFineGrid}, std::pair{50, kCoarseGrid}}) {
    canvas.pen = {color};
    for (int x = cx % spacing; x <= 2 * cx; x += spacing) canvas.line(x, 0, x, 2 * cy + 1);
    for (int y = cy % spacing; y <= 2 * cy + 1; y += spacing) canvas.line(0, y, 2 * cx + 1, y);
  }
  canvas.pen = {ui::kBlack};
  for (int k = -6; k <= 6; ++k) {
    if (k == 0) continue;
    canvas.textOut(cx + kPixelsPerUnit * k, cy + 4, std::to_string(k), ui::Anchor::Top);
    if (std::abs(k) <= 3) {
      const std::string text = std::to_string(k);
      canvas.textOut(cx - 16 - canvas.textWidth(text) / 2.0, cy - kPixelsPerUnit * k - 8, text + "i");
    }
  }
}

void nullstellenzeichnen(ui::Canvas& canvas, const PolynomialRoots& roots, int cx, int cy, ui::Color fill) {
  canvas.pen = {ui::kBlack};
  canvas.brush = fill;
  for (const ShownRoot& root : roots.roots) {
    const double x = cx + kPixelsPerUnit * root.z.real(), y = cy - kPixelsPerUnit * root.z.imag();
    canvas.ellipse(std::round(x - 4), std::round(y - 4), std::round(x + 5), std::round(y + 5));
  }
}

/// "+1*X^10+1*X^8-5*X^7...": the polynomial for the plot window.
std::string termText(const Coefficients& c) {
  std::string term;
  for (int k = 10; k >= 2; --k) {
    if (c[k] != 0) term += base::zahlmitvorzeichenp(c[k], 1, 4) + "*X^" + std::to_string(k);
  }
  return term + base::zahlmitvorzeichenp(c[1], 1, 4) + "*X" + base::zahlmitvorzeichenp(c[0], 1, 4);
}

/// Each root once, with its decimals and, where it counts more than once, how often.
std::vector<std::string> rootLines(const PolynomialRoots& roots) {
  std::vector<std::string> lines;
  for (const ShownRoot& root : roots.roots) {
    std::string line = root.re + (root.im.empty() ? "" : "\t" + root.im + "·i");
    if (root.multiplicity > 1) line += " (" + base::vielfachheittext(root.multiplicity) + ")";
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

RootsPage::RootsPage(base::PageWindow& window) : TopicPage(window), Timer1(window, [this] { simulationStep(); }) {
  Timer1.stop();
  for (int k = 10; k >= 0; --k) {
    E[k].reset(new CoefficientField{
        ui::Edit(fields_, "", kExample[k], {},
                 ui::width(58) | ui::upperCase() | ui::name(fmt::format("Koeffizient von x^{}", k)) |
                     ui::takesNumber(-kLargestCoefficient, kLargestCoefficient) | ui::mayBeEmpty() |
                     ui::messageName(fmt::format("Koeffizient von x^{}", k))),
        ui::Label(fields_, kPowers[k])});
  }
  Rx1.setValue(10);
  LB1.setTabWidth(50);
  onEnter = [this] { calculate(); };
  resultText = [this] { return LB1.items(); };
  onRepaint = [this] { PB1.invalidate(); };
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { PB1Paintx(canvas); }));
}

std::optional<std::string> RootsPage::coefficientRefusal() const {
  for (int k = 10; k >= 0; --k) {
    const ui::Edit& field = E[k]->edit;
    const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
    if (!reading.taken()) return reading.refusal;
  }
  return std::nullopt;
}

Coefficients RootsPage::coefficients() const {
  Coefficients a{};
  for (int k = 0; k <= 10; ++k) {
    const ui::Edit& field = E[k]->edit;
    a[k] = base::readFieldText(field.text(), field.fieldRule(), {}).value;  // 0 for an empty field
  }
  return a;
}

void RootsPage::calculate() {
  PB1.invalidate();
  if (const std::optional<std::string> refusal = coefficientRefusal()) ui::showMessage(*refusal);
}

void RootsPage::D7Click() {
  if (const std::optional<std::string> refusal = coefficientRefusal()) {
    roots_ = derivativeRoots_ = {};
    LB1.clear();
    L1.setCaption(*refusal);
    return;
  }
  const Coefficients a = coefficients();
  roots_ = komplexnullstellen(a);
  derivativeRoots_ = CB11.checked() ? komplexnullstellen(derivative(a)) : PolynomialRoots{};
  LB1.setItems(rootLines(roots_));
  L1.setCaption(roots_.complete && derivativeRoots_.complete ? "" : "Nicht alle Nullstellen gefunden.");
}

void RootsPage::D8C() {
  if (const std::optional<std::string> refusal = coefficientRefusal()) throw platform::ConversionError(*refusal);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(termText(coefficients()));
  plot::showPlotWindow();
}

void RootsPage::D9C() {
  if (Timer1.running()) {
    Timer1.stop();
    D9.setCaption("Simulation");
  } else {
    Timer1.start(50);
    D9.setCaption("Stopp");
  }
}

void RootsPage::simulationStep() {
  if (coefficientRefusal()) {
    D9C();
    PB1.invalidate();
    return;
  }
  ui::Edit& field = E[Rx1.value()]->edit;
  double v = coefficients()[Rx1.value()] + (simulationaufwaerts ? 0.01 : -0.01);
  if (v < -10 || v > 10) simulationaufwaerts = !simulationaufwaerts;
  field.setText(base::zahlzutext(v, 1, 2));
  PB1.invalidate();
}

void RootsPage::PB1Paintx(ui::Canvas& canvas) {
  D7Click();
  const int cx = canvas.width() / 2, cy = canvas.height() / 2;
  canvas.clear(ui::kWhite);
  canvas.font = {"Verdana", 10};
  canvas.brush = ui::Brush::clear();
  komplexgitter(canvas, cx, cy);
  base::pfeilzeichnen(canvas, 10, cy, 2 * cx - 10, cy);
  base::pfeilzeichnen(canvas, cx, 2 * cy - 10, cx, 10);
  if (CB12.checked()) {
    base::TPointArray points;
    for (const ShownRoot& root : roots_.roots) {
      points.push_back({static_cast<int>(std::lround(cx + kPixelsPerUnit * root.z.real())),
                        static_cast<int>(std::lround(cy - kPixelsPerUnit * root.z.imag()))});
    }
    if (base::konvexehuelle(points)) {
      canvas.pen = {ui::kBlue};
      canvas.brush = ui::Brush::clear();
      canvas.polygon(points);
    }
  }
  nullstellenzeichnen(canvas, roots_, cx, cy, ui::kYellow);
  nullstellenzeichnen(canvas, derivativeRoots_, cx, cy, ui::kRed);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(2 * cx - 80, cy - 24, "Realteil");
  canvas.textOut(cx - 90, 16, "Imaginärteil");
}

const base::PageRegistration<RootsPage> registration({.program = Tphyf2::kProgram,
                                                      .page = 1,
                                                      .title = "Nullstellen einer ganzrationalen Gleichung",
                                                      .helpContext = 559});

}  // namespace topics::explanations
