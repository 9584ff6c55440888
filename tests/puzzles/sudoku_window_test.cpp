#include "puzzles/sudoku/sudoku_window.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/driver.h"

namespace puzzles {
namespace {

class SudokuWindow : public testing::Test {
 protected:
  /// Clicks a cell of the working field, column and row from 0.
  void press(int column, int row) {
    const ui::Box box = window.workingLayout().cellBox(column, row);
    driver.mouse("Arbeitsfeld", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
  }
  /// The first cell that is not a given.
  std::pair<int, int> openCell() const {
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (window.givens()[c][r] == 0) return {c, r};
    return {-1, -1};
  }

  ui::Driver driver;
  Tfsudoku& window = driver.open<Tfsudoku>();
};

TEST_F(SudokuWindow, StartsWithAnExampleAndSolvesIt) {
  EXPECT_THAT(driver.text("Status"), testing::StartsWith("Das Problem wird als "));
  EXPECT_NE(window.givens(), SudokuGrid{});
  driver.click("Problem lösen");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Status"), testing::MatchesRegex(" Lösung gefunden \\([0-9]+ Schritte\\)"));
  const SudokuGrid solved = placedDigits(window.solutionField());
  EXPECT_TRUE(isSolvedSudoku(solved));
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) EXPECT_TRUE(window.givens()[c][r] == 0 || solved[c][r] == window.givens()[c][r]);
  // "Feld ausfüllen" reveals one cell of the working field.
  const SudokuTexts before = window.workingField();
  driver.click("Feld ausfüllen");
  ASSERT_TRUE(driver.finish());
  int changed = 0;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) changed += before[c][r] != window.workingField()[c][r];
  EXPECT_EQ(changed, 1);
}

TEST_F(SudokuWindow, EditsTakeDigitsAndGivensAreLocked) {
  const auto [c, r] = openCell();
  press(c, r);
  ASSERT_TRUE(driver.has("Eingabe"));
  // "10" would be a 1 and "-5" a 5 if the other characters were dropped; they stay in the edit with a message.
  const std::string before = window.workingField()[c][r];
  for (const char* typed : {"10", "-5", "3a7"}) {
    driver.set("Eingabe", typed);
    driver.click("OK");
    EXPECT_THAT(driver.message(), testing::HasSubstr("erlaubt sind die Ziffern 1 bis 9")) << typed;
    driver.key("Enter");
    EXPECT_EQ(window.workingField()[c][r], before);
    EXPECT_EQ(driver.text("Eingabe"), typed);
  }
  driver.set("Eingabe", "3 7");
  driver.click("OK");
  EXPECT_EQ(window.workingField()[c][r], "37");
  EXPECT_EQ(driver.text("Status"), "");
  // Esc with the edit panel open closes only the panel.
  press(c, r);
  driver.key("Escape");
  EXPECT_FALSE(driver.has("Eingabe"));
  EXPECT_EQ(driver.windowCount(), 1);
  // A given opens no edit panel.
  for (int gc = 0; gc < 9; ++gc) {
    if (window.givens()[gc][0] == 0) continue;
    press(gc, 0);
    EXPECT_FALSE(driver.has("Eingabe"));
    break;
  }
}

TEST_F(SudokuWindow, KeysAfterAnEntryCopyNoFieldAndClosingAsks) {
  const auto [c, r] = openCell();
  press(c, r);
  driver.set("Eingabe", "4");
  driver.key("Enter");
  const SudokuTexts working = window.workingField(), solution = window.solutionField();
  ASSERT_EQ(working[c][r], "4");
  // The focus is not left on an arrow button, which Space, Enter or an arrow would press.
  for (const char* keys : {"Right", "Space", "Enter", "Left", "Space", "Down", "Up", "Enter"}) {
    driver.key(keys);
  }
  EXPECT_EQ(window.workingField(), working);
  EXPECT_EQ(window.solutionField(), solution);

  driver.key("Esc");
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
  driver.click("Nein");
  ASSERT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(window.workingField(), working);
}

TEST_F(SudokuWindow, ReportsADuplicateWhileTheCheckIsOn) {
  const auto [c, r] = openCell();
  // A digit that the column already holds.
  int digit = 0;
  for (int i = 0; i < 9 && digit == 0; ++i) digit = window.givens()[c][i];
  press(c, r);
  driver.set("Eingabe", std::to_string(digit));
  driver.click("OK");
  EXPECT_EQ(driver.text("Status"), "Fehlerhafte Zahl im Arbeitsfeld!");
  driver.set("Eingabekontrolle", 0);
  press(c, r);
  driver.set("Eingabe", std::to_string(digit));
  driver.click("OK");
  EXPECT_EQ(driver.text("Status"), "Fehlerhafte Zahl im Arbeitsfeld!");  // unchanged: no check ran
}

TEST_F(SudokuWindow, TypedPuzzleBecomesTheGivensAndCancelRestores) {
  const SudokuTexts before = window.workingField();
  driver.click("Neues Problem");
  // A cell takes one digit from 1 to 9: "5x" is no 5 and "10" no 1; the cell keeps the text with a message.
  for (const char* typed : {"5x", "10", "0"}) {
    driver.cell("Eingabe-Raster", 0, 0, typed);
    EXPECT_THAT(driver.message(), testing::HasSubstr("Sudoku-Eingabe, Zeile 1, Spalte 1")) << typed;
    driver.key("Enter");
    EXPECT_EQ(platform::split(driver.items("Eingabe-Raster").at(0), '\t').at(0), typed);
  }
  driver.click("Eingabe abbrechen");
  EXPECT_EQ(window.workingField(), before);
  driver.click("Neues Problem");
  driver.cell("Eingabe-Raster", 4, 4, "7");
  driver.click("Übernehmen");
  EXPECT_EQ(window.workingField()[4][4], "7");
  EXPECT_EQ(window.givens()[4][4], 7);
  EXPECT_EQ(window.givens()[0][0], 0);
  EXPECT_EQ(window.workingField()[0][0], "123456789");
}

TEST_F(SudokuWindow, SavesAndLoadsSudFilesAndRefusesDamagedOnes) {
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("a.sud");
  const auto [c, r] = openCell();
  press(c, r);
  driver.set("Eingabe", "37");
  driver.click("OK");
  driver.answerFileDialog(path);
  driver.click("Aufgabe speichern");
  const SudokuGrid givens = window.givens();
  driver.click("Problem generieren");
  driver.answerFileDialog(path);
  driver.click("Aufgabe laden");
  EXPECT_EQ(window.givens(), givens);
  EXPECT_EQ(window.workingField()[c][r], "37");

  const std::string bad = folder.path("b.sud");
  platform::writeDataLines(bad, {"1,2,0", "x"});
  driver.answerFileDialog(bad);
  driver.click("Aufgabe laden");
  EXPECT_THAT(driver.message(), testing::StartsWith("Die Datei ist keine Sudoku-Aufgabe."));
  driver.key("Enter");
  EXPECT_EQ(window.givens(), givens);
}

TEST_F(SudokuWindow, EmptySolutionFieldIsNoPuzzle) {
  driver.click("Neues Problem");
  driver.click("Übernehmen");
  driver.click("Problem lösen");
  EXPECT_EQ(driver.message(), "Kein Sudoku-Rätsel im rechten Lösungsfeld!");
}

}  // namespace
}  // namespace puzzles
