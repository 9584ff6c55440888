#include "topics/explanations/charts/charts_window.h"

#include "base/folders.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"
#include "topics/explanations/charts/chart_drawing.h"

namespace topics::explanations {
namespace {

constexpr std::string_view kFilter = "Diagrammdateien (*.dia)|*.dia";

/// Kept for the whole run: a bar chart drawn after a column chart keeps the narrower margins.
ChartMargins margins;

/// The longest line of a table file, and so the longest cell that can be saved.
constexpr std::size_t kLongestLine = 1000;

platform::FileLimits diaLimits() {
  return {.bytes = 64 << 10, .lines = 2 + kTableColumns * kTableRows, .lineLength = kLongestLine, .plainText = true};
}

}  // namespace

TForm30::TForm30() : ToolWindow("Diagramme", kHelpContext) {
  std::vector<std::string> kinds;
  for (const auto& kind : kChartKinds) kinds.emplace_back(kind.caption);
  CB1.setItems(kinds);
  CB1.setIndex(0);
  G1.setRowHeight(20);
  G1.styleOf = [](ui::Cell cell) {
    if (cell.row == 0) return ui::CellStyle{.background = ui::Color{255, 255, 128}, .bold = true};
    return ui::CellStyle{.background = ui::kWhite};
  };
  G1.onEdit = [this](ui::Cell) { PB1.invalidate(); };
  S3.setChecked(true);
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  setEnterAction([this] { PB1.invalidate(); });
  holdsUnsavedWork.add([this] { return diaLines(table()) != storedLines_; });
  S8C();
}

ChartTable TForm30::table() const {
  ChartTable table;
  for (int row = 0; row < kTableRows; ++row)
    for (int column = 0; column < kTableColumns; ++column) table.at(column, row) = G1.cell(column, row);
  return table;
}

void TForm30::setTable(const ChartTable& table) {
  for (int row = 0; row < kTableRows; ++row)
    for (int column = 0; column < kTableColumns; ++column) G1.setCell(column, row, table.at(column, row));
  storedLines_ = diaLines(table);
  PB1.invalidate();
}

void TForm30::draw(ui::Canvas& canvas) {
  drawChart(canvas, table(), kChartKinds.at(static_cast<size_t>(std::max(CB1.index(), 0))), C1.checked(), margins);
}

void TForm30::S8C() {
  ChartTable example;
  const int lastColumn = platform::randomSource().between(2, 6);
  const int lastRow = platform::randomSource().between(3, 8);
  for (int column = 0; column <= lastColumn; ++column) {
    example.at(column, 0) = std::string(1, static_cast<char>('A' + column));
    for (int row = 1; row <= lastRow; ++row)
      example.at(column, row) = base::zahlzutext2(platform::randomSource().between(0, 999) / 10.0);
  }
  setTable(example);
}

void TForm30::S1C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dia",
                                          .folder = base::dokumentenordner()});
  if (choice) setTable(parseDia(platform::readLines(choice->path, diaLimits())));
}

void TForm30::S2C() {
  // A cell too long for the reader would make a file that cannot be opened again.
  for (int row = 0; row < kTableRows; ++row) {
    for (int column = 0; column < kTableColumns; ++column) {
      if (G1.cell(column, row).size() > kLongestLine) {
        throw platform::Error(
            fmt::format("Die Zelle in Spalte {}, Zeile {} ist zu lang für die Datei: höchstens {} "
                        "Zeichen.",
                        column + 1, row + 1, kLongestLine));
      }
    }
  }
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dia",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, diaLines(table()));
  storedLines_ = diaLines(table());
}

void TForm30::M11C() { P5.setVisible(S3.toggle()); }

void TForm30::B2C() { setTable({}); }

}  // namespace topics::explanations
