#include "puzzles/pentomino/pentomino.h"

#include <gmock/gmock.h>

#include <set>

#include "base/resources.h"
#include "platform/error.h"

namespace puzzles {
namespace {

PentominoTask rectangle(int width, int height) {
  return {.name = "Rechteck",
          .rows = std::vector<std::string>(static_cast<std::size_t>(height),
                                           std::string(static_cast<std::size_t>(width), '#'))};
}

TEST(Pentomino, ShapesAreTheTwelveFreePentominoes) {
  const auto& shapes = pentominoShapes();
  ASSERT_EQ(shapes.size(), 12u);
  std::set<std::uint32_t> colours;
  for (const PentominoShape& shape : shapes) {
    EXPECT_EQ(shape.cells.size(), 5u);
    colours.insert(shape.color.rgb());
    // Upright in the start slots: at most 3 wide and 5 high.
    int right = 0, bottom = 0;
    for (const ui::Point cell : shape.cells) {
      right = std::max(right, cell.x);
      bottom = std::max(bottom, cell.y);
    }
    EXPECT_LE(right, 2) << shape.letter;
    EXPECT_LE(bottom, 4) << shape.letter;
  }
  EXPECT_EQ(colours.size(), 12u);
}

TEST(Pentomino, OutlinesHaveTheCornersOfTheShape) {
  // Corners of each pentomino's outline, counted by hand: I a rectangle, X a cross, and so on.
  const std::map<char, std::size_t> corners{{'F', 10}, {'I', 4}, {'L', 6},  {'N', 8},  {'P', 6}, {'T', 8},
                                            {'U', 8},  {'V', 6}, {'W', 10}, {'X', 12}, {'Y', 8}, {'Z', 8}};
  for (const PentominoShape& shape : pentominoShapes())
    EXPECT_EQ(outlineOf(shape.cells).size(), corners.at(shape.letter)) << shape.letter;
}

TEST(Pentomino, TurningFourTimesOrMirroringTwiceRestoresThePiece) {
  PentominoPiece piece = startPieces()[0];
  const auto before = piece.vertices;
  piece.turn();
  EXPECT_NE(piece.vertices, before);
  for (int k = 0; k < 3; ++k) piece.turn();
  EXPECT_EQ(piece.vertices, before);
  piece.mirror();
  piece.mirror();
  EXPECT_EQ(piece.vertices, before);
}

TEST(Pentomino, PieceListRoundTripsAndRefusesDamage) {
  const std::vector<PentominoPiece> pieces = startPieces();
  const platform::Lines lines = pieceLines(pieces);
  const std::vector<PentominoPiece> read = readPieces(lines);
  ASSERT_EQ(read.size(), 12u);
  for (std::size_t k = 0; k < read.size(); ++k) {
    EXPECT_EQ(read[k].vertices, pieces[k].vertices);
    EXPECT_EQ(read[k].color, pieces[k].color);
    EXPECT_EQ(read[k].x, pieces[k].x);
  }
  platform::Lines shortened(lines.begin(), lines.end() - 1);
  EXPECT_THROW(readPieces(shortened), platform::Error);
  platform::Lines letters = lines;
  letters[3] = "abc";
  EXPECT_THROW(readPieces(letters), platform::Error);
  platform::Lines tooMany = lines;
  tooMany[0] = "1000000";
  EXPECT_THROW(readPieces(tooMany), platform::Error);
}

TEST(Pentomino, TaskListRoundTripsAndRefusesMissingRegions) {
  const std::vector<PentominoTask> tasks{rectangle(10, 6), {.name = "Loch", .picture = "pz2", .rows = {"##", "#.#"}}};
  const std::vector<PentominoTask> read = readTasks(taskLines(tasks));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].rows, tasks[0].rows);
  EXPECT_EQ(read[1].picture, "pz2");
  EXPECT_EQ(read[1].rows, tasks[1].rows);
  EXPECT_EQ(read[1].width(), 3);
  EXPECT_THROW(readTasks({"A", "B", "[A", "#", "["}), platform::Error);
}

TEST(Pentomino, CountsOfTheClassicRegionsMatchThePublishedOnes) {
  // Distinct coverings, turned and mirrored ones counted once (Haselgrove 1960 and later counts).
  PentominoTask holed{
      .name = "8 x 8",
      .rows = {"########", "########", "########", "###..###", "###..###", "########", "########", "########"}};
  const struct {
    PentominoTask task;
    long long distinct;
  } cases[] = {{rectangle(20, 3), 2}, {rectangle(15, 4), 368}, {rectangle(12, 5), 1010}, {holed, 65}};
  for (const auto& [task, distinct] : cases) {
    const PentominoCount count = countCoverings(task);
    EXPECT_EQ(count.distinct(), distinct) << task.rows.size();
    ASSERT_TRUE(count.first);
  }
}

TEST(Pentomino, EveryShippedTaskCanBeCoveredAndHasItsPicture) {
  const std::vector<PentominoTask> tasks = readTasks(base::textlisteladen("pentx"));
  const platform::Lines counts = base::textlisteladen("pentl");
  ASSERT_EQ(counts.size(), tasks.size());
  // The published counts of the rectangles and of the square with a hole in the middle (Dana Scott's 65).
  EXPECT_THAT(std::vector<std::string>(counts.begin(), counts.begin() + 5),
              testing::ElementsAre("2339", "1010", "368", "2", "65"));
  for (const PentominoTask& task : tasks) {
    const std::optional<PentominoTiling> tiling = solveRegion(task);
    ASSERT_TRUE(tiling) << task.name;
    // Each shape covers exactly five squares.
    std::vector<int> squares(12);
    for (const int shape : *tiling) ++squares[static_cast<std::size_t>(shape)];
    EXPECT_THAT(squares, testing::Each(5)) << task.name;
    EXPECT_FALSE(task.picture.empty()) << task.name;
  }
  EXPECT_EQ(readPieces(base::textlisteladen("pento")).size(), 12u);
}

TEST(Pentomino, RegionsOfOtherSizesHaveNoCovering) {
  EXPECT_EQ(countCoverings(rectangle(5, 5)).coverings, 0);
  EXPECT_FALSE(solveRegion(rectangle(11, 6)));
}

}  // namespace
}  // namespace puzzles
