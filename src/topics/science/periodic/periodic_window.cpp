#include "topics/science/periodic/periodic_window.h"

#include <array>
#include <cmath>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/standard_colors.h"
#include "platform/ui/canvas.h"

namespace topics::science {
namespace {

/// The last class is navy rather than a second blue, so that no two classes of a legend look alike.
constexpr std::array<ui::Color, 10> kClassColours = {{{0, 255, 0},
                                                      {0, 0, 255},
                                                      {255, 0, 0},
                                                      {255, 0, 255},
                                                      {255, 255, 0},
                                                      {0, 255, 255},
                                                      {128, 255, 0},
                                                      {204, 204, 204},
                                                      {128, 128, 128},
                                                      {0, 0, 128}}};
constexpr ui::Color kShadow{128, 128, 128};
/// From this window width on the cells are wide.
constexpr int kWideWindow = 1280;
/// The element shown when the window opens: iron, with four isotopes.
constexpr int kFirstElement = 26;
/// Room for the narrow table, the side panel and the isotope chart below.
constexpr ui::Size kSmallest{1020, 620};

/// A group label and the point it is written 30 pixels left of and 110 pixels above; the x of the point is
/// `cells` cell widths plus `offset`, less the narrow-cell correction where `narrowShift` is set.
struct GroupLabel {
  const char* text;
  int cells;
  int offset;
  int y;
  bool narrowShift;
};

constexpr std::array<GroupLabel, 16> kGroupLabels = {{
    {"Ia", 0, 116, 123, false},
    {"IIa", 1, 115, 163, true},
    {"IIIb", 2, 113, 243, true},
    {"IVb", 3, 114, 243, true},
    {"Vb", 4, 114, 243, true},
    {"VIb", 5, 114, 243, true},
    {"VIIb", 6, 113, 243, true},
    {"VIIIb", 7, 108, 243, true},
    {"Ib", 10, 113, 243, true},
    {"IIb", 11, 113, 243, true},
    {"IIIa", 12, 113, 163, true},
    {"IVa", 13, 113, 163, true},
    {"Va", 14, 113, 163, true},
    {"VIa", 15, 113, 163, true},
    {"VIIa", 16, 112, 163, true},
    {"VIIIa", 17, 106, 163, true},
}};

}  // namespace

TForm28::TForm28() : ToolWindow({.title = "Periodensystem der Elemente", .helpContext = 244}) {
  setOutput(base::outputOf(PB1));
  // The cells stand where the table's geometry puts them; smaller, the window would cut off the noble gases.
  setMinimumSize(kSmallest);
  mchem = ChemistryData(base::textlisteladen("mchem"));
  chemie2.lines = base::textlisteladen("chemie2");
  chemie1 = base::textlisteladen("chemie1");
  stabil = base::textlisteladen("stabil");
  zellbreite = base::breitbild ? 52 : 38;
  for (int k = 0; k < 9; ++k) CL1.setChecked(k, true);
  CL1.setColumns(2);
  tb1.setValue(1700);
  tb2.setValue(20);
  tb2.setSuffix(" °C");
  LB2.setTabStops({215});
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    PB1.setCursor(elementAt(event.x, event.y, zellbreite) ? ui::Cursor::Hand : ui::Cursor::Default);
  };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1M(event); };
  PB2.onPaint = [this] { paintIsotopes(); };
  RG1C();
  showElement(kFirstElement);
}

void TForm28::RG1C() {
  tb2.setVisible(RG1.index() == kStateOfMatter);
  PB1.invalidate();
}

void TForm28::CL1C() { PB1.invalidate(); }

void TForm28::PB1M(const ui::MouseEvent& event) {
  if (const std::optional<int> z = elementAt(event.x, event.y, zellbreite)) showElement(*z);
}

void TForm28::showElement(int z) {
  gewaehlt = z;
  P12.setCaption(elementHeading(z, chemie2));
  std::vector<std::string> lines = elementDataLines(z, mchem, chemie2);
  for (std::string& line : isotopeLines(isotopesOf(element(z).symbol, stabil))) lines.push_back(std::move(line));
  LB2.setItems(std::move(lines));
  PB2.invalidate();
}

void TForm28::paintIsotopes() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear(ui::kWhite);
  if (gewaehlt == 0) return;
  const std::vector<Isotope> isotopes = isotopesOf(element(gewaehlt).symbol, stabil);
  const ui::Box box{5, 5, 81, 81};
  canvas.pen = {ui::kBlack, 1};
  if (isotopes.size() == 1) {
    canvas.brush = ui::Brush(base::standardfarben[3]);
    canvas.ellipse(box);
  } else if (isotopes.size() > 1) {
    const std::vector<double> ends = sectorEnds(isotopes);
    const auto pointAt = [](double degrees) {
      const double a = degrees * M_PI / 180;
      return ui::Vec2{43 - std::round(100 * std::sin(a)), 43 - std::round(100 * std::cos(a))};
    };
    double start = 0;
    for (std::size_t j = 0; j < ends.size(); ++j) {
      canvas.brush = ui::Brush(base::standardfarben[(j + 2) % base::standardfarben.size()]);
      if (ends[j] - start >= 0.5) canvas.pie(box, pointAt(start), pointAt(ends[j]));
      start = ends[j];
    }
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.size = 8};
  canvas.textOut(5, canvas.height() - 40, "Stabile Isotope");
}

void TForm28::paintTable(ui::Canvas& canvas) {
  zellbreite = width() < kWideWindow ? 38 : 52;
  const int c = zellbreite;
  const int p = RG1.index();
  const bool history = CL1.checked(9);
  ClassFilter filter{};
  for (int k = 0; k < 9; ++k) filter[static_cast<std::size_t>(k)] = CL1.checked(k);
  std::array<std::optional<int>, kElementCount> classes;
  std::array<bool, kElementCount> shown{};
  bool unknownShown = false;
  for (int z = 1; z <= kElementCount; ++z) {
    const std::size_t at = static_cast<std::size_t>(z - 1);
    const bool discovered = !history || discoveryYear(z, mchem) <= tb1.value();
    shown[at] = discovered && passesFilter(element(z), filter);
    if (shown[at]) classes[at] = colourClass(p, z, mchem, tb2.value());
    unknownShown = unknownShown || (shown[at] && !classes[at] && !sectionOf(p).empty());
  }
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.size = 10};
  paintLegend(canvas, c < 51 ? 0 : 50, unknownShown);
  paintGroupLabels(canvas);
  for (int z = 1; z <= kElementCount; ++z) {
    const std::size_t at = static_cast<std::size_t>(z - 1);
    paintCell(canvas, z, classes[at], shown[at]);
  }
}

void TForm28::paintLegend(ui::Canvas& canvas, int offset, bool unknownShown) {
  const int o = offset;
  const int p = RG1.index();
  canvas.pen.style = ui::PenStyle::Clear;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(o + 190, 32, o + 420, unknownShown ? 120 : 110);
  canvas.pen.style = ui::PenStyle::Solid;
  canvas.font.size = 8;
  std::string title = RG1.item(p);
  if (p == kStateOfMatter) title += " bei " + base::zahlzutextp0(tb2.value()) + "°C";
  canvas.brush = ui::Brush::clear();
  canvas.textOut(o + 194, 36, title);
  for (int k = 0; k < 10; ++k) {
    const std::size_t line = static_cast<std::size_t>(10 * p + k);
    const std::string& text = line < chemie1.size() ? chemie1[line] : std::string();
    const int x = o + (k < 5 ? 194 : 314);
    const int y = 52 + 10 * (k % 5);
    if (!text.empty()) {
      canvas.brush = ui::Brush(kClassColours[static_cast<std::size_t>(k)]);
      canvas.rectangle(x, y, x + 20, y + 9);
    }
    canvas.brush = ui::Brush::clear();
    canvas.textOut(x + 26, y - 3, text);
  }
  // Elements without a value in the tables keep a white cell.
  if (unknownShown) {
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.rectangle(o + 194, 102, o + 214, 111);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(o + 220, 99, "unbekannt");
  }
  canvas.font.size = 10;
}

void TForm28::paintGroupLabels(ui::Canvas& canvas) {
  const int c = zellbreite;
  const int e = c <= 50 ? 7 : 0;
  canvas.brush = ui::Brush::clear();
  for (const GroupLabel& label : kGroupLabels) {
    const int x = label.cells * c + label.offset - (label.narrowShift ? e : 0);
    canvas.textOut(x - 30, label.y - 110, label.text);
  }
}

void TForm28::paintCell(ui::Canvas& canvas, int z, std::optional<int> colour, bool shown) {
  const ElementCell& cell = element(z);
  const int c = zellbreite;
  const int x0 = cellLeft(cell, c);
  const int y = rowMiddle(cell.row);
  canvas.pen = {ui::kBlack, 1};
  if (!shown) {
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(x0, y - 20, x0 + c + 1, y + 21);
    return;
  }
  const ui::Color fill = colour ? kClassColours[static_cast<std::size_t>(*colour)] : ui::kWhite;
  canvas.brush = ui::Brush(fill);
  canvas.rectangle(x0, y - 20, x0 + c, y + 20);
  canvas.pen.color = ui::kWhite;
  canvas.polyline({ui::Vec2(x0, y + 18), ui::Vec2(x0, y - 20), ui::Vec2(x0 + c - 1, y - 20)});
  canvas.pen.color = kShadow;
  canvas.polyline({ui::Vec2(x0 + c - 2, y - 19), ui::Vec2(x0 + c - 2, y + 18), ui::Vec2(x0 + 1, y + 18)});
  canvas.brush = ui::Brush::clear();
  // Black on the dark blue of some classes would hardly be read.
  canvas.font.color = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue() < 110 ? ui::kWhite : ui::kBlack;
  const bool narrow = c == 38;
  canvas.textOut(x0 + (narrow ? 4 : 6), y - 18, std::to_string(z));
  canvas.textOut(x0 + (narrow ? 9 : 17), y - 2, cell.symbol);
  canvas.font.color = ui::kBlack;
}

}  // namespace topics::science
