#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/ui/driver.h"
#include "puzzles/flow/flow_board.h"
#include "puzzles/flow/flow_window.h"

namespace puzzles {
namespace {

using Field = std::pair<int, int>;

std::vector<Field> neighbours(const FlowBoard& board, Field f) {
  std::vector<Field> result;
  for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    if (board.contains(f.first + dc, f.second + dr)) result.push_back({f.first + dc, f.second + dr});
  }
  return result;
}

/// A walk that starts on a dot of `colour` and steps through every other field of that colour in the solution,
/// going back over its own fields where it must; empty when there is none.
std::vector<Field> walk(const FlowBoard& board, int colour) {
  std::vector<Field> dots;
  std::set<Field> pipe;
  for (int c = 1; c <= board.size(); ++c) {
    for (int r = 1; r <= board.size(); ++r) {
      if (board.solution(c, r) != colour) continue;
      if (board.dot(c, r) == colour) dots.push_back({c, r});
      if (board.dot(c, r) == 0) pipe.insert({c, r});
    }
  }
  if (dots.size() != 2) return {};
  std::vector<Field> steps{dots[0]};
  std::set<Field> seen;
  const std::function<void(Field)> visit = [&](Field f) {
    seen.insert(f);
    steps.push_back(f);
    for (const Field& n : neighbours(board, f)) {
      if (pipe.contains(n) && !seen.contains(n)) {
        visit(n);
        steps.push_back(f);
      }
    }
  };
  for (const Field& n : neighbours(board, dots[0])) {
    if (pipe.contains(n)) {
      visit(n);
      break;
    }
  }
  if (seen != pipe) return {};
  return steps;
}

TEST(FlowLevels, EveryLevelFillsItsBoardAndJoinsEachPairOfDots) {
  const int sizes[] = {5, 5, 6, 8, 9, 9, 10};
  for (int level = 1; level <= kFlowLevels; ++level) {
    const FlowBoard board = FlowBoard::level(level);
    ASSERT_EQ(board.size(), sizes[level - 1]) << level;
    std::map<int, int> dots;
    for (int c = 1; c <= board.size(); ++c) {
      for (int r = 1; r <= board.size(); ++r) {
        EXPECT_THAT(board.solution(c, r), testing::AllOf(testing::Ge(1), testing::Le(11))) << level;
        EXPECT_EQ(board.pipe(c, r), board.dot(c, r)) << "only the dots are coloured at the start";
        if (board.dot(c, r) != 0) ++dots[board.dot(c, r)];
      }
    }
    for (const auto& [colour, count] : dots) {
      EXPECT_EQ(count, 2) << level << " colour " << colour;
      const std::vector<Field> steps = walk(board, colour);
      ASSERT_FALSE(steps.empty()) << level << " colour " << colour;
      // The walk must reach the other dot: its last pipe field, or one on the way, lies beside it.
      bool reaches = false;
      for (const Field& f : steps) {
        for (const Field& n : neighbours(board, f)) {
          reaches |= board.dot(n.first, n.second) == colour && n != steps.front();
        }
      }
      EXPECT_TRUE(reaches) << level << " colour " << colour;
    }
  }
}

TEST(FlowLevels, MirrorsAndTurnsKeepEveryGridTogether) {
  FlowBoard board = FlowBoard::level(1);
  EXPECT_EQ(board.dot(1, 1), 1);  // "A" at the start of the first line
  EXPECT_EQ(board.dot(1, 4), 2);
  EXPECT_EQ(board.solution(1, 2), 2);
  board.transpose();
  EXPECT_EQ(board.dot(4, 1), 2);
  EXPECT_EQ(board.pipe(4, 1), 2);
  EXPECT_EQ(board.solution(2, 1), 2);
  board.mirrorRows();
  EXPECT_EQ(board.dot(4, 5), 2);
  board.mirrorColumns();
  EXPECT_EQ(board.dot(2, 5), 2);
  board.mirrorColumns();
  board.mirrorRows();
  board.transpose();
  EXPECT_EQ(board.solution(1, 2), 2);
}

TEST(FlowLevels, ColoursFollowTheTable) {
  EXPECT_EQ(flowColour(1).rgb(), ui::Color(0, 0, 255).rgb());
  EXPECT_EQ(flowColour(3).rgb(), ui::Color(192, 192, 192).rgb());
  EXPECT_EQ(flowColour(11).rgb(), ui::Color(255, 0, 255).rgb());
}

class FlowWindow : public testing::Test {
 protected:
  ui::Point at(Field f) const { return window.fieldCentre(f.first, f.second); }
  void draw(const std::vector<Field>& steps) {
    driver.mouseDown("Spielfeld", at(steps.front()));
    for (std::size_t k = 1; k < steps.size(); ++k) driver.mouseMove("Spielfeld", at(steps[k]));
    driver.mouseUp("Spielfeld", at(steps.back()));
  }
  /// A dot of `colour` and the free field beside it that the solution gives it.
  std::pair<Field, Field> start(int colour) const {
    const FlowBoard& b = window.board();
    for (int c = 1; c <= b.size(); ++c) {
      for (int r = 1; r <= b.size(); ++r) {
        if (b.dot(c, r) != colour) continue;
        for (const Field& n : neighbours(b, {c, r})) {
          if (b.dot(n.first, n.second) == 0 && b.solution(n.first, n.second) == colour) return {{c, r}, n};
        }
      }
    }
    return {};
  }
  void solveShownLevel() {
    std::set<int> colours;
    const FlowBoard& b = window.board();
    for (int c = 1; c <= b.size(); ++c) {
      for (int r = 1; r <= b.size(); ++r) colours.insert(b.dot(c, r));
    }
    colours.erase(0);
    for (const int colour : colours) draw(walk(window.board(), colour));
  }

  ui::Driver driver;
  Tfflow& window = driver.open<Tfflow>();
};

TEST_F(FlowWindow, SolvingALevelCongratulatesAndLoadsTheNext) {
  EXPECT_EQ(window.board().size(), 5);
  EXPECT_EQ(window.pipeWidth(), 22);
  solveShownLevel();
  EXPECT_TRUE(window.board().solved());
  driver.tick();
  EXPECT_EQ(driver.message(), "Gratulation! Die Spielstufe wurde gelöst.");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Spielnummer"), "2");
  EXPECT_FALSE(window.board().solved());
}

TEST_F(FlowWindow, AfterTheLastLevelNoNewLevelIsLoaded) {
  driver.set("Spielnummer", 7);
  EXPECT_EQ(window.pipeWidth(), 17);
  solveShownLevel();
  driver.tick();
  EXPECT_EQ(driver.message(), "Gratulation! Die Spielstufe wurde gelöst.");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Spielnummer"), "7");
  EXPECT_TRUE(window.board().solved());
  driver.tick(3);
  EXPECT_THAT(driver.takeMessageLog(), testing::SizeIs(1));
}

TEST_F(FlowWindow, PipesStepToNeighboursOnlyAndNeverEnterADot) {
  const auto [dot, next] = start(1);
  const FlowBoard& b = window.board();
  driver.mouseDown("Spielfeld", at(dot));
  driver.mouseMove("Spielfeld", at(next));
  EXPECT_EQ(b.pipe(next.first, next.second), 1);
  // A diagonal step or a jump over a field extends nothing.
  for (const Field& far : {Field{next.first + 1, next.second + 1}, Field{next.first + 2, next.second},
                           Field{next.first, next.second - 2}}) {
    if (!b.contains(far.first, far.second) || b.dot(far.first, far.second) != 0) continue;
    driver.mouseMove("Spielfeld", at(far));
    EXPECT_EQ(b.pipe(far.first, far.second), 0);
  }
  // Back onto the dot it started from: dots are never taken, so the pipe stays one field long.
  driver.mouseMove("Spielfeld", at(dot));
  driver.mouseUp("Spielfeld", at(dot));
  EXPECT_EQ(b.pipe(next.first, next.second), 1);
  EXPECT_EQ(b.pipe(dot.first, dot.second), 1);
}

TEST_F(FlowWindow, CrossingAPipeRemovesItWholeAndTheRightButtonDeletes) {
  driver.set("Spielnummer", 3);
  draw(walk(window.board(), 1));  // colour 1 fills a whole line of level 3
  const FlowBoard& b = window.board();
  int blue = 0;
  for (int c = 1; c <= b.size(); ++c) {
    for (int r = 1; r <= b.size(); ++r) blue += b.pipe(c, r) == 1 && b.dot(c, r) == 0;
  }
  EXPECT_GT(blue, 3);
  // Another colour drawn from its dot into a blue field takes the whole blue pipe away.
  const int size = b.size();
  Field from{}, into{};
  for (int c = 1; c <= size && into.first == 0; ++c) {
    for (int r = 1; r <= size && into.first == 0; ++r) {
      if (b.dot(c, r) <= 1) continue;
      for (const Field& n : neighbours(b, {c, r})) {
        if (b.pipe(n.first, n.second) == 1 && b.dot(n.first, n.second) == 0) {
          from = {c, r};
          into = n;
        }
      }
    }
  }
  ASSERT_NE(into.first, 0);
  const int other = b.dot(from.first, from.second);
  draw({from, into});
  int left = 0;
  for (int c = 1; c <= size; ++c) {
    for (int r = 1; r <= size; ++r) left += b.pipe(c, r) == 1 && b.dot(c, r) == 0;
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(b.pipe(into.first, into.second), other);
  // A right click beside the board deletes nothing; on the pipe it deletes all of it but the dots.
  const ui::Point beside = at({size, size});
  driver.mouse("Spielfeld", {beside.x + window.cellSize(), beside.y}, {.button = ui::MouseButton::Right});
  EXPECT_EQ(b.pipe(into.first, into.second), other);
  driver.mouse("Spielfeld", at(into), {.button = ui::MouseButton::Right});
  EXPECT_EQ(b.pipe(into.first, into.second), 0);
  EXPECT_EQ(b.pipe(from.first, from.second), other);
}

TEST_F(FlowWindow, APointJustBeforeTheBoardCountsAsItsFirstField) {
  const FlowBoard& b = window.board();
  const int n = b.size(), z = window.cellSize();
  // Every image of level 1 has a dot on the left or upper edge with a free field beside it.
  for (int k = 1; k <= n; ++k) {
    for (const bool left : {true, false}) {
      const Field edge = left ? Field{1, k} : Field{k, 1}, next = left ? Field{2, k} : Field{k, 2};
      if (b.dot(edge.first, edge.second) == 0 || b.dot(next.first, next.second) != 0) continue;
      const ui::Point centre = at(edge);
      const ui::Point before =
          left ? ui::Point{centre.x - z / 2 - 3, centre.y} : ui::Point{centre.x, centre.y - z / 2 - 3};
      driver.mouseDown("Spielfeld", before);
      driver.mouseMove("Spielfeld", at(next));
      driver.mouseUp("Spielfeld", at(next));
      EXPECT_EQ(b.pipe(next.first, next.second), b.dot(edge.first, edge.second));
      return;
    }
  }
  FAIL() << "no dot on the left or upper edge";
}

}  // namespace
}  // namespace puzzles
