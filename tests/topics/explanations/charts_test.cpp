#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/format.h"
#include "topics/explanations/charts/chart_table.h"

namespace topics::explanations {
namespace {

ChartTable tableOf(const std::vector<std::vector<std::string>>& rows) {
  ChartTable table;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) table.at(static_cast<int>(c), static_cast<int>(r)) = rows[r][c];
  return table;
}

TEST(Charts, AxisEndsAreMultiplesOfTheStepAroundAllValues) {
  struct Case {
    double least, greatest, lo, hi, step;
  };
  const Case cases[] = {
      {0.2, 0.9, 0, 1, 1},         // within [-1, 1]
      {-0.5, 0.3, -1, 1, 1},       //
      {-0.5, -0.1, -1, 0, 1},      //
      {15, 87, 0, 90, 10},         // below one step the axis starts at 0
      {25, 87, 10, 90, 10},        // the bars start at 10
      {0.5, 1.4, 0, 10, 10},       // 1.4 lies below the end of the axis
      {20, 20, 0, 20, 10},         // equal values get an axis from 0
      {-20, -20, -20, 0, 10},      //
      {-35, 250, -100, 300, 100},  //
      {0, 100.5, 0, 100, 10},      // 100 % stacks just above 100
  };
  for (const auto& c : cases) {
    const AxisRange axis = axisRange(c.least, c.greatest);
    EXPECT_DOUBLE_EQ(axis.lo, c.lo) << c.least << " " << c.greatest;
    EXPECT_DOUBLE_EQ(axis.hi, c.hi) << c.least << " " << c.greatest;
    EXPECT_DOUBLE_EQ(axis.step, c.step) << c.least << " " << c.greatest;
    EXPECT_LE(axis.lo, c.least);
    EXPECT_GE(axis.hi, std::min(c.greatest, 100.0));
  }
}

TEST(Charts, LargeValuesAreDividedByAPowerOfTen) {
  struct Case {
    double value, limit, divisor;
    const char* label;
  };
  const Case cases[] = {
      {54321, 10000, 10, "x 10"}, {54321, 1000, 100, "x 100"}, {5e6, 1000, 10000, "x 10^4"}, {999, 1000, 1, ""}};
  for (const auto& c : cases) {
    ChartValues values = chartValues(tableOf({{"A", "B"}, {"1", fmt::format("{}", c.value)}}), Arrangement::SideBySide);
    scaleValues(values, c.limit);
    EXPECT_DOUBLE_EQ(values.divisor, c.divisor) << c.value;
    EXPECT_EQ(factorLabel(values.divisor), c.label);
  }
}

TEST(Charts, StacksSumAbsoluteValuesAndShares) {
  const auto table = tableOf({{"A", "B", "C"}, {"1", "-2", "3"}, {"3", "2", "-3"}});
  const auto stacked = chartValues(table, Arrangement::Stacked);
  EXPECT_EQ(stacked.field[2], (std::vector<double>{4, 4, 6}));
  const auto percent = chartValues(table, Arrangement::Percent);
  EXPECT_DOUBLE_EQ(percent.field[1][0], 25);
  EXPECT_DOUBLE_EQ(percent.field[2][0], 100);
  // 3 + (-3) = 0: no shares, an empty stack rather than a division by zero
  EXPECT_DOUBLE_EQ(percent.field[1][2], 0);
  EXPECT_DOUBLE_EQ(percent.field[2][2], 0);
}

TEST(Charts, TablesTooSmallOrTooLargeDrawNothing) {
  EXPECT_TRUE(chartValues(tableOf({{"A"}, {"1"}}), Arrangement::SideBySide).field.empty());
  EXPECT_TRUE(chartValues(tableOf({{"A", "B"}}), Arrangement::SideBySide).field.empty());
  const auto huge = chartValues(tableOf({{"A", "B"}, {"1", "1e308"}}), Arrangement::Stacked);
  EXPECT_TRUE(huge.field.empty());
  EXPECT_EQ(huge.problem, "Spalte 2, Zeile 2: erlaubt sind Werte von -10^15 bis 10^15.");
  const auto text = chartValues(tableOf({{"A", "B"}, {"abc", "1"}}), Arrangement::SideBySide);
  EXPECT_TRUE(text.field.empty());
  EXPECT_EQ(text.problem, "„abc“ ist für Spalte 1, Zeile 2 keine Zahl.");
  // empty and zero are drawn as 0.001; text is no value
  EXPECT_EQ(cellValue(""), 0.001);
  EXPECT_EQ(cellValue("0"), 0.001);
  EXPECT_EQ(cellValue("abc"), std::nullopt);
  EXPECT_EQ(cellValue("1/0"), std::nullopt);
  EXPECT_EQ(cellValue("2,5"), 2.5);
}

TEST(Charts, DiaFilesKeepTheUsedCells) {
  const auto table = tableOf({{"A", "B", "C"}, {"1", "2", "3"}, {"4", "", "6"}, {"7", "8", "9,5"}});
  const auto lines = diaLines(table);
  ASSERT_EQ(lines.size(), 2u + 12u);
  EXPECT_EQ(lines[0], "3");
  EXPECT_EQ(lines[1], "3");
  EXPECT_EQ(lines[9], "");  // row 2, column 1
  EXPECT_EQ(parseDia(lines).cells, table.cells);
}

TEST(Charts, DamagedDiaFilesAreRefused) {
  const std::vector<platform::Lines> damaged = {
      {},
      {"12", "3"},           // more columns than the table has
      {"3", "11"},           // more rows
      {"2", "1", "A", "B"},  // cells missing
      {"x", "1", "A", "B", "1", "2"},
  };
  for (const auto& lines : damaged) EXPECT_THROW(parseDia(lines), platform::Error);
}

}  // namespace
}  // namespace topics::explanations

#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/damaged_files.h"
#include "topics/explanations/charts/charts_window.h"

namespace topics::explanations {
namespace {

using support::Damage;

TEST(Charts, ATableIsSavedAndLoadedAndADamagedOneChangesNothing) {
  platform::TemporaryFolder folder;
  const std::string path = platform::joinPath(folder.path(), "tabelle.dia");
  ui::Driver driver;
  driver.open<TForm30>();
  driver.click("Löschen");
  driver.cell("Tabelle", 0, 0, "Nord");
  driver.cell("Tabelle", 1, 0, "Süd");
  driver.cell("Tabelle", 1, 2, "2,5");
  driver.answerFileDialog(path);
  driver.click("Daten speichern");
  EXPECT_EQ(platform::readLines(path), (platform::Lines{"2", "2", "Nord", "Süd", "", "", "", "2,5"}));
  const std::string saved = driver.text("Tabelle");
  driver.click("Löschen");
  driver.answerFileDialog(path);
  driver.click("Daten laden");
  EXPECT_EQ(driver.text("Tabelle"), saved);
  // A cell longer than the reader takes is refused before the file is written, not found when it is opened again.
  driver.cell("Tabelle", 0, 0, std::string(1001, 'N'));
  driver.answerFileDialog(path);
  driver.click("Daten speichern");
  EXPECT_EQ(driver.message(), "Die Zelle in Spalte 1, Zeile 1 ist zu lang für die Datei: höchstens 1000 Zeichen.");
  driver.click("OK");
  EXPECT_EQ(platform::readLines(path).at(2), "Nord");
  driver.cell("Tabelle", 0, 0, "Nord");

  const support::DamagedFile file{.path = path,
                                  .sound = platform::readFile(path),
                                  .huge = "11\n10\n" + std::string(1 << 20, 'x'),
                                  .state = [&] { return driver.text("Tabelle"); },
                                  .read =
                                      [&](ui::Driver& d) {
                                        d.answerFileDialog(path);
                                        d.click("Daten laden");
                                      }};
  for (const support::DamageOutcome& outcome :
       std::vector<support::DamageOutcome>{{Damage::Empty, "Diagrammtabelle"},
                                           {Damage::Truncated, "Diagrammtabelle"},
                                           {Damage::Random, "keine Textdatei"},
                                           {Damage::Huge, "zu"},
                                           {Damage::Folder, "ist ein Ordner"},
                                           {Damage::Unreadable, "kann nicht gelesen werden"}})
    support::expectDamageHandled(driver, file, outcome);
}

}  // namespace
}  // namespace topics::explanations
