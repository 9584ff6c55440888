#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "platform/text.h"
#include "puzzles/sudoku/sudoku_list.h"
#include "puzzles/sudoku/sudoku_search.h"
#include "puzzles/sudoku/sudoku_texts.h"

namespace puzzles {
namespace {

/// Nine rows of nine characters, "." for an empty cell.
SudokuGrid gridOf(const std::array<std::string_view, 9>& rows) {
  SudokuGrid grid{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) grid[c][r] = rows[r][c] == '.' ? 0 : static_cast<std::uint8_t>(rows[r][c] - '0');
  return grid;
}

// The example of the encyclopaedia article on sudoku, and a puzzle published as one of the hardest, with their
// published solutions.
const SudokuGrid kExample = gridOf({"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6",
                                    ".6....28.", "...419..5", "....8..79"});
const SudokuGrid kExampleSolved = gridOf({"534678912", "672195348", "198342567", "859761423", "426853791", "713924856",
                                          "961537284", "287419635", "345286179"});
const SudokuGrid kHard = gridOf({"8........", "..36.....", ".7..9.2..", ".5...7...", "....457..", "...1...3.",
                                 "..1....68", "..85...1.", ".9....4.."});
const SudokuGrid kHardSolved = gridOf({"812753649", "943682175", "675491283", "154237896", "369845721", "287169534",
                                       "521974368", "438526917", "796318452"});

TEST(SudokuSearch, FindsThePublishedSolutions) {
  const SudokuSearchResult example = searchSudoku(kExample);
  EXPECT_EQ(example.outcome, SudokuOutcome::Solved);
  EXPECT_EQ(example.grid, kExampleSolved);
  const SudokuSearchResult hard = searchSudoku(kHard);
  EXPECT_EQ(hard.outcome, SudokuOutcome::Solved);
  EXPECT_EQ(hard.grid, kHardSolved);
  EXPECT_GT(hard.passes, example.passes);
  EXPECT_EQ(countSudokuSolutions(kExample), 1);
  EXPECT_EQ(countSudokuSolutions(kHard), 1);
}

TEST(SudokuSearch, ReportsDuplicatesDeadEndsAndStops) {
  SudokuGrid twice{};
  twice[0][0] = twice[1][1] = 5;  // one block
  EXPECT_EQ(searchSudoku(twice).outcome, SudokuOutcome::Duplicate);
  // Row 0 holds 1 to 8, and the 9 stands lower in the last column: the last cell of row 0 has no candidate.
  SudokuGrid stuck{};
  for (int c = 0; c < 8; ++c) stuck[c][0] = static_cast<std::uint8_t>(c + 1);
  stuck[8][4] = 9;
  EXPECT_EQ(searchSudoku(stuck).outcome, SudokuOutcome::NoSolution);
  EXPECT_EQ(countSudokuSolutions(stuck), 0);
  int asked = 0;
  const SudokuSearchResult stopped =
      searchSudoku(kHard, 1, [&](const SudokuGrid&, std::uint32_t) { return ++asked < 3; });
  EXPECT_EQ(stopped.outcome, SudokuOutcome::Stopped);
  EXPECT_EQ(asked, 3);
  // A puzzle with many solutions always gives the first in the order of the digits.
  SudokuGrid one{};
  one[4][4] = 1;
  const SudokuSearchResult first = searchSudoku(one);
  EXPECT_EQ(first.outcome, SudokuOutcome::Solved);
  EXPECT_EQ(searchSudoku(one).grid, first.grid);
  EXPECT_TRUE(isSolvedSudoku(first.grid));
}

TEST(SudokuTexts, ChecksNotesCandidatesAndTypedText) {
  SudokuTexts texts = textsOf(kExampleSolved);
  EXPECT_EQ(checkSudoku(texts), SudokuCheck::Solved);
  texts[0][0] = "37";  // a note: the cell counts as open
  EXPECT_EQ(checkSudoku(texts), SudokuCheck::Open);
  texts[0][0] = "9";  // the row already holds a 9
  EXPECT_EQ(checkSudoku(texts), SudokuCheck::Duplicate);
  EXPECT_EQ(cellText("3a7 3"), "37");
  EXPECT_EQ(cellText("0x"), "");
  // What the player types: one digit is placed, several are notes, nothing clears; other characters are no entry, so
  // "10" places no 1 and "-5" no 5.
  EXPECT_EQ(typedCellText("3, 7 3", "Eingabe"), "37");
  EXPECT_EQ(typedCellText("", "Eingabe"), "");
  for (const char* typed : {"10", "-5", "abc", "1e5", "0", "4.5", "١"}) {
    EXPECT_THROW(typedCellText(typed, "Eingabe"), platform::ConversionError) << typed;
  }
  EXPECT_THAT([] { typedCellText(std::string(10'000, '0'), "Eingabe"); },
              testing::ThrowsMessage<platform::ConversionError>(testing::StartsWith("Eingabe „0000")));

  SudokuTexts fresh = textsOf(kExample);
  fresh[2][0] = std::string(kAllCandidates);
  fillInCandidates(fresh);
  // Row 0 holds 5, 3, 7, column 2 holds 8, and the block 6, 9, 8: 1, 2 and 4 remain.
  EXPECT_EQ(fresh[2][0], "124");
}

TEST(SudokuTexts, ShufflingKeepsASingleSolution) {
  platform::Random random(7);
  SudokuTexts texts = textsOf(kHard);
  shuffleSudoku(texts, random);
  const SudokuGrid shuffled = placedDigits(texts);
  EXPECT_NE(shuffled, kHard);
  EXPECT_EQ(countSudokuSolutions(shuffled), 1);
  int givens = 0;
  for (const auto& column : shuffled)
    givens += static_cast<int>(std::ranges::count_if(column, [](auto d) { return d; }));
  EXPECT_EQ(givens, 21);
}

TEST(SudokuList, RatesAndReadsRows) {
  const struct {
    int rating;
    std::string_view example, random;
  } cases[] = {{0, "leicht", "leicht"},
               {5, "normal", "leicht"},
               {16, "mittelschwer", "normal"},
               {100, "mittelschwer", "mittelschwer"},
               {201, "sehr schwer", "sehr schwer"},
               {-3, "sehr schwer", "sehr schwer"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ratingWord(c.rating, true), c.example) << c.rating;
    EXPECT_EQ(ratingWord(c.rating, false), c.random) << c.rating;
  }
  EXPECT_EQ(readRating("= 57x"), 57);
  EXPECT_EQ(readRating("=x"), 0);
  std::string line = "5,3,,", error;
  EXPECT_EQ(feldabtrennen(line, ','), "5");
  EXPECT_EQ(line, "3,,");

  SudokuTexts texts;
  texts[0][8] = "4";
  ASSERT_TRUE(readSudokuRows({"5, 3,,,7", ";", " ,9"}, 0, texts, error));
  EXPECT_EQ(texts[0][0], "5");
  EXPECT_EQ(texts[4][0], "7");
  EXPECT_EQ(texts[1][1], "9");  // the ";" line counts among the nine but fills no row
  EXPECT_EQ(texts[0][8], "4");  // rows for which no line came keep their texts
  for (const std::string_view bad : {"0", "12x", "1,2,3,4,5,6,7,8,9,1", "99", "-4"}) {
    SudokuTexts kept;
    EXPECT_FALSE(readSudokuRows({std::string(bad)}, 0, kept, error)) << bad;
    EXPECT_EQ(kept, SudokuTexts{});
  }
}

TEST(SudokuList, SudFilesKeepDigitsAndShortNotes) {
  SudokuTexts texts;
  texts[0][0] = "5";
  texts[1][0] = "37";
  texts[2][0] = "123";
  const std::vector<std::string> lines = sudFileLines(texts);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "5,37,,,,,,,");
  std::string error;
  const auto back = readSudFile(lines, error);
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[1][0], "37");
  EXPECT_EQ((*back)[2][0], "");
  EXPECT_FALSE(readSudFile({"1,2", "x"}, error));
  EXPECT_FALSE(error.empty());
}

TEST(SudokuList, ASudFileCutShortIsRefused) {
  SudokuTexts texts;
  for (int c = 0; c < 9; ++c) texts[c][c] = std::to_string(c + 1);
  const std::string saved = platform::joinLines(sudFileLines(texts), "\r\n");
  std::string error;
  ASSERT_TRUE(readSudFile(platform::splitLines(saved), error)) << error;
  // Every cut short of the last field, the first 68 bytes among them, leaves a row or a field out.
  for (std::size_t length = 0; length + 3 < saved.size(); ++length) {
    error.clear();
    EXPECT_FALSE(readSudFile(platform::splitLines(saved.substr(0, length)), error)) << length;
    EXPECT_FALSE(error.empty()) << length;
  }
}

TEST(SudokuList, EveryListedPuzzleHasOneSolutionAndItsRating) {
  const SudokuList list(base::textlisteladen("sudoku"));
  ASSERT_GE(list.count(), 100);
  for (int k = 1; k <= list.count(); ++k) {
    SudokuTexts texts;
    int rating = -1;
    std::string error;
    ASSERT_TRUE(list.load(k, texts, rating, error)) << error;
    const SudokuGrid givens = placedDigits(texts);
    EXPECT_EQ(countSudokuSolutions(givens), 1) << k;
    EXPECT_EQ(static_cast<int>(searchSudoku(givens).passes), rating) << k;
  }
  SudokuTexts texts;
  int rating = 0;
  std::string error;
  EXPECT_FALSE(list.load(list.count() + 1, texts, rating, error));
  EXPECT_EQ(error, "Die Sudoku-Liste enthält keine Aufgabe " + std::to_string(list.count() + 1) + ".");
}

}  // namespace
}  // namespace puzzles
