#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "puzzles/escher/escher_task.h"
#include "puzzles/escher/escher_window.h"

namespace puzzles {
namespace {

TEST(EscherTask, ReadsShapeTextsWithPrefixAndSigns) {
  const Shape block = parseShape("+0+0-1-3x2+4+1");  // "x" is no minus; the last two characters are ignored
  EXPECT_EQ(block.faces, Faces::Block);
  EXPECT_THAT(block.elements, testing::ElementsAre(Element{0, 0}, Element{-1, -3}, Element{2, 4}));
  EXPECT_EQ(parseShape("NBA+1+1").faces, Faces::Top);
  EXPECT_EQ(parseShape("NB+1+1").faces, Faces::Left);
  EXPECT_EQ(parseShape("B+1+1").faces, Faces::Right);
  EXPECT_EQ(parseShape("AN+1+1").faces, Faces::Top);  // "N" after "A" is no prefix but the start of a group
  EXPECT_EQ(shapeText({{0, 0}, {-1, -3}, {2, 4}}), "+0+0-1-3+2+4");
}

TEST(EscherTask, SnapsAPieceOntoTheLatticeAfterADrag) {
  // Board 600 pixels high with 20 rows: rows of 30 pixels, columns of round(26.0) = 26 pixels.
  struct Case {
    int x, y, column;
    int dc, dr;
  };
  const Case cases[] = {
      {0, 0, 4, 0, 0},    {12, 14, 4, 0, 0},     {14, 16, 4, 1, 0},  // 14/26 rounds to 1; (16 − 15) / 30 rounds to 0
      {26, 0, 3, 1, 0},   {26, 0, 4, 1, 0},      {52, 45, 4, 2, 2},  // an even move: 45/30 = 1.5 rounds to 2
      {-26, 0, 4, -1, 0}, {-26, -20, 5, -1, -0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snapMove(c.x, c.y, 600, 20, c.column), (std::array<int, 2>{c.dc, c.dr})) << c.x << "," << c.y;
  }
  EXPECT_EQ(snapMove(5, 5, 0, 20, 1), (std::array<int, 2>{0, 0}));
}

TEST(EscherTask, EveryShippedTaskIsCoveredExactlyByItsPieces) {
  const std::vector<std::string> lines = base::textlisteladen("escher");
  const std::vector<std::string> names = escherTaskNames(lines);
  ASSERT_GE(names.size(), 8u);
  for (int k = 0; k < static_cast<int>(names.size()); ++k) {
    const EscherTask task = readEscherTask(lines, k);
    EXPECT_LE(task.pieces.size(), 10u) << names[k];
    EXPECT_LE(task.figure.size(), 30u) << names[k];
    EXPECT_TRUE(piecesCoverFigure(task)) << names[k];
  }
  EXPECT_EQ(lines, makeEscherList());
  // A piece taken away leaves the figure uncovered.
  EscherTask short_ = readEscherTask(lines, 0);
  short_.pieces.pop_back();
  EXPECT_FALSE(piecesCoverFigure(short_));
  EXPECT_THROW(readEscherTask(lines, 99), platform::Error);
  EXPECT_THROW(readEscherTask({"A", "[0", "2", "1", "x"}, 0), platform::Error);
}

TEST(EscherWindow, PicksAPieceByItsColourAndSnapsItWhereItIsLetGo) {
  ui::Driver driver;
  Tfescher& window = driver.open<Tfescher>();
  const Placed first = window.task().pieces[0];
  // The middle of the left face of the last block of piece 1, which is drawn last.
  const ui::Vec2 anchor = window.anchorPoint(first.column, first.row);
  const Element e = parseShape(first.shape).elements.back();
  const double row = window.rowHeight(), column = window.columnWidth();
  const ui::Point top{static_cast<int>(anchor.x + e.dx * column + column / 2),
                      static_cast<int>(anchor.y + e.dy * row / 2 + 3 * row / 4)};
  const int columnWidth = static_cast<int>(std::nearbyint(column));
  driver.drag("Brett", top, {top.x + 2 * columnWidth, top.y});
  EXPECT_EQ(window.task().pieces[0].column, first.column + 2);
  EXPECT_EQ(window.task().pieces[0].row, first.row);
  // The figure and the background pick nothing.
  const Placed part = window.task().figure[0];
  const ui::Vec2 figure = window.anchorPoint(part.column, part.row);
  driver.drag("Brett", {static_cast<int>(figure.x + column), static_cast<int>(figure.y)},
              {static_cast<int>(figure.x + column) - 100, static_cast<int>(figure.y)});
  driver.drag("Brett", {5, 5}, {200, 200});
  EXPECT_EQ(window.task().figure[0].column, part.column);
  driver.click("Zurücksetzen");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.task().pieces[0].column, first.column);
}

}  // namespace
}  // namespace puzzles
