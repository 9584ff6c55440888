#include "puzzles/picture/picture_puzzle.h"

#include <gmock/gmock.h>

#include "platform/format.h"

namespace puzzles {
namespace {

TEST(PicturePuzzle, CutsFillThePicture) {
  for (int index = 0; index < 3; ++index) {
    const TileCut cut = TileCut::of(index);
    EXPECT_EQ(cut.columns * cut.size, 640);
    EXPECT_EQ(cut.rows * cut.size, 480);
  }
  EXPECT_EQ(TileCut::of(2).tiles(), 192);
  const PicturePuzzle fresh(1, true);
  EXPECT_TRUE(fresh.complete());
  EXPECT_EQ(fresh.slotOf(8, 6), 48);
  EXPECT_EQ(fresh.slotOf(2, 1), 2);
}

TEST(PicturePuzzle, FollowingTheHintsRestoresEverySlidingMix) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random random(seed);
    PicturePuzzle puzzle(0, false);
    puzzle.mixBySlides(random);
    int hints = 0;
    while (puzzle.hint()) ASSERT_LT(++hints, 100) << seed;
    EXPECT_TRUE(puzzle.complete()) << seed;
    EXPECT_EQ(puzzle.moves(), hints);
  }
}

TEST(PicturePuzzle, ShiftsAreCyclicAndKeepTheHintsRight) {
  PicturePuzzle puzzle(0, false);
  // Three shifts of a column restore it; each puts "00" in front, as no hint begins with 0.
  puzzle.shiftColumn(1);
  EXPECT_EQ(puzzle.hints(), "00");
  EXPECT_EQ(puzzle.tileAt(1), std::pair(1, 2));  // the column moved up
  puzzle.shiftColumn(1);
  EXPECT_EQ(puzzle.hints(), "0");
  puzzle.shiftColumn(1);
  EXPECT_EQ(puzzle.hints(), "");
  EXPECT_TRUE(puzzle.complete());
  puzzle.shiftRow(2);
  EXPECT_EQ(puzzle.tileAt(5), std::pair(2, 2));  // the row moved left
  EXPECT_EQ(puzzle.hints(), "555");
  while (puzzle.hint()) {
  }
  EXPECT_TRUE(puzzle.complete());
  EXPECT_EQ(puzzle.moves(), 7);
}

TEST(PicturePuzzle, RepeatsThatUndoThemselvesAreDropped) {
  EXPECT_EQ(PicturePuzzle::withoutRepeats("1000234444"), "123");
  EXPECT_EQ(PicturePuzzle::withoutRepeats("00000"), "00");
  EXPECT_EQ(PicturePuzzle::withoutRepeats("4455554"), "444");
}

TEST(PicturePuzzle, SwapsAndTurnsCountAsMoves) {
  PicturePuzzle plain(0, false);
  plain.swapSlots(3, 3);  // onto its own slot
  plain.turnSlot(3);      // without turning the tile stays upright
  EXPECT_EQ(plain.moves(), 2);
  EXPECT_TRUE(plain.complete());
  PicturePuzzle turning(0, true);
  turning.swapSlots(1, 12);
  EXPECT_EQ(turning.correct(), 10);
  turning.turnSlot(1);
  EXPECT_EQ(turning.rotationOf(4, 3), 1);
  EXPECT_EQ(turning.tileAt(1), std::pair(4, 3));
}

TEST(PicturePuzzle, GameFilesRoundTripAndDamagedOnesAreRefused) {
  platform::Random random(7);
  PicturePuzzle puzzle(1, true);
  puzzle.mixBySwaps(random);
  puzzle.setMoves(17);
  const platform::Lines lines = puzzle.fileLines(93500);
  ASSERT_EQ(lines.size(), 4u + 2 * 48);
  long long elapsed = 0;
  std::string error;
  const auto read = PicturePuzzle::read(lines, elapsed, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(elapsed, 93500);
  EXPECT_EQ(read->moves(), 17);
  EXPECT_EQ(read->fileLines(93500), lines);

  const auto damaged = [&](std::size_t line, std::string text) {
    platform::Lines copy = lines;
    copy[line] = std::move(text);
    return PicturePuzzle::read(copy, elapsed, error).has_value();
  };
  EXPECT_FALSE(damaged(0, "3"));
  EXPECT_FALSE(damaged(1, "2"));
  EXPECT_FALSE(damaged(2, "-1"));
  EXPECT_FALSE(damaged(3, "abc"));
  EXPECT_FALSE(damaged(4, "49"));      // no such slot
  EXPECT_FALSE(damaged(4, lines[6]));  // a slot twice
  EXPECT_FALSE(damaged(5, "4"));       // no such rotation
  EXPECT_FALSE(PicturePuzzle::read({lines.begin(), lines.end() - 1}, elapsed, error));
  EXPECT_THAT(error, testing::StartsWith("Die Teile des Puzzlespiels sind beschädigt: Zeile"));
  // A line after the last part is no part of the game.
  platform::Lines longer = lines;
  longer.push_back("0");
  EXPECT_FALSE(PicturePuzzle::read(longer, elapsed, error));
  EXPECT_THAT(error, testing::HasSubstr(fmt::format("Zeile {} folgt auf die", longer.size())));
}

TEST(PicturePuzzle, ScoreLosesTwoPointsForEachMoveAndSecond) {
  EXPECT_EQ(picturePuzzleScore(0, 20, 90), 7780);
  EXPECT_EQ(picturePuzzleScore(1, 0, 0), 16000);
  EXPECT_EQ(picturePuzzleScore(2, 100, 1000), 47800);
}

}  // namespace
}  // namespace puzzles
