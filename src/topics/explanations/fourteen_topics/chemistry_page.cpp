#include "topics/explanations/fourteen_topics/chemistry_page.h"

#include <array>
#include <cmath>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/fourteen_topics/element_chart.h"

namespace topics::explanations {
namespace {

/// The symbols below the bars of the atomic numbers 1, 11, 21, … 91.
constexpr std::array<const char*, 10> kAxisSymbols = {"H", "Na", "Sc", "Ga", "Nb", "Sb", "Pm", "Lu", "Tl", "Pa"};
constexpr ui::Color kGridGrey{128, 128, 128};
constexpr int kElectronegativity = 2;

/// "1", "10", "10²" … "10⁹": the powers of ten on a logarithmic axis.
std::string powerOfTenText(int exponent) {
  static constexpr std::array<std::string_view, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  if (exponent == 0) return "1";
  if (exponent == 1) return "10";
  return "10" + std::string(kSuperscripts[static_cast<std::size_t>(exponent % 10)]);
}

/// The axis of a chart whose bars stand for logarithms: the values that they stand for at each power of ten, and
/// what the axis counts.
void drawDecades(ui::Canvas& canvas, const ElementChart& chart) {
  const int h = canvas.height();
  for (int decade = static_cast<int>(std::ceil(chart.low)); decade <= chart.high && decade <= 9; ++decade) {
    const double y = h - 40 - std::round((decade - chart.low) * (h - 100) / (chart.high - chart.low));
    canvas.line(41, y, 46, y);
    canvas.textOut(38, y, powerOfTenText(decade), ui::Anchor::Right);
  }
  canvas.textOut(60, 42, "in mg/kg, logarithmische Skala");
}

}  // namespace

ChemistryPage::ChemistryPage(base::PageWindow& window)
    : TopicPage(window),
      mchem_(base::textlisteladen("mchem")),
      titles_(base::textlisteladen("mchem2")),
      names_(base::textlisteladen("element")) {
  std::vector<std::string> quantities;
  for (int q = 0; q < kChartQuantities; ++q) quantities.emplace_back(quantityName(q));
  LB9.setItems(quantities);
  LB9.onClick = [this] { LB9C(); };
  LB10.setTabWidth(60);
  window.setOutput(base::vectorOutput(PB10, [this](ui::Canvas& canvas) { PaintBox1Paintwmf(canvas); }));
  onRepaint = [this] { PB10.invalidate(); };
  LB9.setIndex(0);
  LB9C();
}

void ChemistryPage::LB9C() {
  LB10.setItems(elementTable(std::max(LB9.index(), 0), mchem_, names_));
  PB10.invalidate();
}

void ChemistryPage::PaintBox1Paintwmf(ui::Canvas& canvas) {
  const int q = std::max(LB9.index(), 0);
  const int w = canvas.width(), h = canvas.height();
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.size = 10};
  canvas.pen = {kGridGrey, 1, ui::PenStyle::Dot};
  for (int x = 50; x == 50 || x <= w - 40; x += 40) canvas.line(x, h - 40, x, 60);
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, 45, h - 30, 45, 60);
  base::pfeilzeichnen(canvas, 35, h - 40, w - 30, h - 40);

  const ElementChart chart = elementChart(q, mchem_);
  canvas.brush = ui::Brush::clear();
  if (chart.scalable()) {
    const int d = std::max((w - 60) / 94, 1);
    for (int z = 1; z <= static_cast<int>(chart.values.size()); ++z) {
      const double v = chart.values[static_cast<std::size_t>(z - 1)];
      if (v == 0) continue;
      const double height = std::round((v - chart.low) * (h - 100) / (chart.high - chart.low));
      canvas.brush = ui::Brush(ui::Color(255 - 2 * z, 255 - 2 * z, 2 * z));
      canvas.rectangle(d * z + 42, h - 40, d * (z + 1) + 43, h - 40 - height);
      if ((z - 1) % 10 == 0) {
        canvas.brush = ui::Brush::clear();
        canvas.textOut(d * z + 41, h - 38, kAxisSymbols[static_cast<std::size_t>(z / 10)]);
      }
    }
    canvas.brush = ui::Brush::clear();
    if (chart.logarithmic) {
      drawDecades(canvas, chart);
    } else {
      canvas.textOut(10, h - 45, base::zahlzutext(chart.low, 2, 2));
      canvas.textOut(10, 40, base::zahlzutext(q == kElectronegativity ? chart.high / 10 : chart.high, 2, 2));
    }
  } else {
    canvas.textOut(60, 70, "Für diese Größe enthalten die Daten keine Werte.");
  }
  canvas.font = ui::Font{.size = 14, .bold = true, .italic = true};
  const std::size_t title = static_cast<std::size_t>(q);
  canvas.textOut(60, 20, title < titles_.size() ? titles_[title] : std::string(quantityName(q)));
}

const base::PageRegistration<ChemistryPage> registration(
    {.program = Tphyf2::kProgram, .page = 6, .title = "Diagramme zur Chemie", .helpContext = 711});

}  // namespace topics::explanations
