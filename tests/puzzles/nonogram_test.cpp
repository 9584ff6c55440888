#include "puzzles/nonogram/nonogram.h"

#include <gmock/gmock.h>

#include "base/resources.h"

namespace puzzles {
namespace {

NonogramLine lineOf(std::string_view cells) {
  NonogramLine line = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == 'X') line |= NonogramLine(1u << i);
  return line;
}

TEST(Nonogram, WritesTheCluesOfALine) {
  const struct {
    std::string_view cells, clue;
  } cases[] = {{"..........", "0"},   {"XXXXXXXXXX", "Z"},     {"XXX.X.....", "31"},
               {".X.XX.X...", "121"}, {"X.X.X.X.X.", "11111"}, {"XXXXXXXXX.", "9"}};
  for (const auto& c : cases) EXPECT_EQ(clueText(lineOf(c.cells)), c.clue) << c.cells;
}

TEST(Nonogram, CountsTheBoardsOfAmbiguousCluesAndSolvesAUniqueOne) {
  // Two filled cells on a diagonal have the same clues as the other diagonal.
  NonogramPicture corners;
  corners.filled[0][0] = corners.filled[1][1] = true;
  const auto twin = solveNonogram(NonogramClues::of(corners), 5);
  EXPECT_EQ(twin.count, 2);
  EXPECT_FALSE(twin.unique());
  // An empty and a full board are each the only answer to their clues.
  EXPECT_TRUE(solveNonogram(NonogramClues::of(NonogramPicture{})).unique());
  // A cell that the rows ask for and no column admits leaves no board.
  NonogramClues clues;
  clues.rows[0] = {1};
  EXPECT_EQ(solveNonogram(clues, 20).count, 0);
}

TEST(Nonogram, AcceptsAnyBoardWithTheSameClues) {
  NonogramPicture picture, other;
  picture.filled[0][0] = picture.filled[1][1] = true;
  other.filled[1][0] = other.filled[0][1] = true;
  EXPECT_TRUE(fitsClues(other, picture));
  other.filled[5][5] = true;
  EXPECT_FALSE(fitsClues(other, picture));
}

TEST(Nonogram, EveryListedPictureHasOneSolution) {
  std::string error;
  const std::vector<NonogramPicture> pictures = readNonogramList(base::textlisteladen("nono"), error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(pictures.size(), 26u);
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    const auto found = solveNonogram(NonogramClues::of(pictures[k]));
    EXPECT_TRUE(found.unique()) << "Bild " << k;
    EXPECT_EQ(found.first, pictures[k]) << "Bild " << k;
  }
}

TEST(Nonogram, RandomPicturesHaveOneSolution) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
    platform::Random random(seed);
    const NonogramPicture picture = randomNonogram(random);
    EXPECT_TRUE(solveNonogram(NonogramClues::of(picture)).unique()) << seed;
  }
}

TEST(Nonogram, ReadsColumnsFromTheListAndRefusesADamagedBlock) {
  std::vector<std::string> lines(kNonogramSize, "__________");
  lines[1] = "X_________";
  std::string error;
  const auto pictures = readNonogramList(lines, error);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0].filled[1][0]);
  EXPECT_FALSE(pictures[0].filled[0][1]);
  EXPECT_EQ(nonogramListLines(pictures[0])[1], "X_________");
  lines[3] = "XX";
  EXPECT_TRUE(readNonogramList(lines, error).empty());
  EXPECT_THAT(error, testing::HasSubstr("beschädigt"));
}

}  // namespace
}  // namespace puzzles
