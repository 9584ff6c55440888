#include "topics/simulations/playful/magic_square_page.h"

#include <algorithm>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

constexpr ui::Color kShaded{240, 240, 240};

/// The font of the order-4 squares: Verdana 35 pixels, bold and italic.
ui::Font largeFont() {
  ui::Font font;
  font.setPixelSize(35);
  font.bold = true;
  font.italic = true;
  font.color = ui::kNavy;
  return font;
}

/// The lines of a grid as the topic's text: each of the first `cells` cells followed by a tab.
platform::Lines gridLines(const ui::Grid& grid, int first, int cells) {
  platform::Lines lines;
  for (int y = first; y < first + cells; ++y) {
    std::string line;
    for (int x = first; x < first + cells; ++x) line += grid.cell(x, y) + '\t';
    lines.push_back(line);
  }
  return lines;
}

/// Three short grey lines across the direction in which a row or column can be dragged.
void drawGrip(ui::Canvas& canvas, ui::Rect area, bool forRow) {
  const ui::Point c = area.center();
  canvas.pen = ui::Pen{ui::kSilver};
  for (const int d : {-4, 0, 4}) {
    if (forRow) {
      canvas.line(c.x - 6, c.y + d, c.x + 6, c.y + d);
    } else {
      canvas.line(c.x + d, c.y - 6, c.x + d, c.y + 6);
    }
  }
}

}  // namespace

MagicSquarePage::MagicSquarePage(base::PageWindow& window) : Page(window) {
  resultText = [this] { return topicText(); };
  onEnter = [this] { D3C(); };
  for (ui::Grid* grid : {&SG1, &sg3}) {
    grid->setFont(largeFont());
    grid->setRowHeight(48);
    grid->onDrawCell = [grid](ui::Canvas& canvas, ui::Cell cell, ui::Rect area) {
      SG1C(canvas, *grid, cell, area, false);
    };
  }
  sg2.setRowHeight(28);
  sg2.setFontSize(11);
  sg2.setMovable(true, true);
  sg2.onDrawCell = [this](ui::Canvas& canvas, ui::Cell cell, ui::Rect area) {
    SG1C(canvas, sg2, cell, area, CB2.checked() || cell.column == 0 || cell.row == 0);
  };
  sg2.onMoved = [this] { showSums(); };
  magic.onResize = [this] { SG1.visible() ? maRes() : placeOrderN(); };
  D3C();
}

void MagicSquarePage::D3C() {
  maRes();
  // A refused sum leaves no squares of the last one.
  L62.setCaption("");
  for (ui::Grid* grid : {&SG1, &sg3}) {
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) grid->setCell(column, row, "");
    }
  }
  const long long sum = base::readWholeNumber(E3);
  const long long q = magicQuotient(sum);
  platform::Random& random = platform::randomSource();
  const long long b = q > 1 ? random.below64(q) : 0;
  const long long c = q > 1 ? random.below64(q) : 0;
  for (const auto& [grid, square] : {std::pair{&SG1, magicSquare4(sum, 0, 0)}, {&sg3, magicSquare4(sum, b, c)}}) {
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) grid->setCell(column, row, std::to_string(square[row][column]));
    }
  }
  L62.setCaption("Jede Zeile, jede Spalte und beide Diagonalen haben die Summe " + std::to_string(sum) + ".");
}

void MagicSquarePage::maRes() {
  SG1.setVisible(true);
  sg3.setVisible(true);
  sg2.setVisible(false);
  const int height = 4 * 48 + 2;
  const int columnWidth = std::max((magic.width() - 62) / 4, 28);
  const int width = 4 * columnWidth + 2;
  for (ui::Grid* grid : {&SG1, &sg3}) grid->setDefaultColumnWidth(columnWidth);
  const int spare = std::max(magic.height() - height, 0);
  SG1.setBounds(20, spare / 6, width, height);
  sg3.setBounds(20, std::max(4 * spare / 6, spare / 6 + height + 8), width, height);
}

void MagicSquarePage::placeOrderN() {
  const int n = rx2.value();
  const int w = n == 17 || n == 18 ? 45 : n >= 19 ? 40 : 50;
  sg2.setDefaultColumnWidth(w);
  const int width = std::min((n + 1) * w + 2, magic.width()), height = std::min(28 * (n + 1) + 2, magic.height());
  sg2.setBounds(std::max((magic.width() - width) / 2, 0), std::max((magic.height() - height) / 3, 0), width, height);
}

void MagicSquarePage::D9C() {
  SG1.setVisible(false);
  sg3.setVisible(false);
  sg2.setVisible(true);
  const int n = rx2.value();
  sg2.clear();
  sg2.setColumnCount(n + 1);
  sg2.setRowCount(n + 1);
  placeOrderN();
  Square s = magicSquare(n);
  mixSquare(s, platform::randomSource());
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) sg2.setCell(u + 1, v + 1, std::to_string(s[u][v]));
  }
  showSums();
}

void MagicSquarePage::showSums() {
  const int n = sg2.columnCount() - 1;
  Square s(n, std::vector<int>(n));
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) s[u][v] = base::textzuganz(sg2.cell(u + 1, v + 1));
  }
  const std::vector<long long> sums = lineSums(s);
  L62.setCaption("Zeilen und Spalten: " + std::to_string(n * (n * n + 1) / 2) +
                 "\nDiagonalen: " + std::to_string(sums[2 * n]) + " und " + std::to_string(sums[2 * n + 1]));
}

void MagicSquarePage::SG1C(ui::Canvas& canvas, const ui::Grid& grid, ui::Cell cell, ui::Rect area, bool plain) {
  const bool odd = !plain && (cell.column + cell.row) % 2 == 1;
  const ui::Color background = plain || odd ? ui::kWhite : kShaded;
  canvas.fillRect(ui::Box(area), background);
  canvas.font = grid.font();
  canvas.font.color = odd ? ui::kBlue : ui::kBlack;
  canvas.brush = ui::Brush::clear();
  canvas.textOut(area.left + 2, area.top + 2, grid.cell(cell.column, cell.row));
  canvas.pen = ui::Pen{background};
  canvas.rectangle(area.left, area.top, area.right, area.bottom);
  if (grid.rowCount() > 4 && (cell.column == 0) != (cell.row == 0)) drawGrip(canvas, area, cell.column == 0);
}

platform::Lines MagicSquarePage::topicText() const {
  platform::Lines lines;
  if (SG1.visible()) {
    lines.push_back("Magisches Quadrat mit Summe " + E3.text());
    for (const std::string& line : gridLines(SG1, 0, 5)) lines.push_back(line);
    lines.emplace_back();
    for (const std::string& line : gridLines(sg3, 0, 5)) lines.push_back(line);
  } else {
    lines.push_back("Magisches Quadrat der Ordnung " + base::zahlzutextp(rx2.value(), 1, 0));
    for (const std::string& line : gridLines(sg2, 1, sg2.columnCount() - 1)) lines.push_back(line);
  }
  return lines;
}

const base::PageRegistration<MagicSquarePage> registration(
    {.program = TForm10::kProgram, .page = 3, .title = "Magisches Quadrat", .helpContext = 224});

}  // namespace topics::simulations
