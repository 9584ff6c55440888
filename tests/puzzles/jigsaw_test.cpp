#include <gtest/gtest.h>

#include <deque>

#include "platform/ui/canvas.h"
#include "puzzles/jigsaw/jigsaw_pieces.h"

namespace puzzles {
namespace {

constexpr ui::Size kBox{1008, 682};
constexpr ui::Color kRed{255, 0, 0};

TEST(JigsawLayout, LevelsAndGrids) {
  struct Case {
    int level;
    JigsawLevel sizes;
  };
  for (const Case c : {Case{4, {7, 105, 28}}, {3, {6, 90, 24}}, {2, {5, 75, 20}}, {1, {4, 60, 16}}, {0, {3, 45, 12}}}) {
    const JigsawLevel level = JigsawLevel::of(c.level);
    EXPECT_EQ(level.unit, c.sizes.unit);
    EXPECT_EQ(level.size, c.sizes.size);
    EXPECT_EQ(level.tab, c.sizes.tab);
  }
  // A square picture leaves room above and below by the first rule: 682 − 24 − 90 − 48 = 520 pixels high, so five
  // whole pieces and the two border rows. The rule for wide pictures (682 − 3 · 114 = 340) would give three.
  const JigsawLayout square = JigsawLayout::of({600, 600}, kBox, 3);
  EXPECT_EQ(square.rows, 7);
  EXPECT_EQ(square.columns, 7);
  EXPECT_EQ(square.width, 7 * 90 - 48);
  EXPECT_EQ(square.count(), 49);
  // A tiny picture still has 3 × 3 pieces.
  const JigsawLayout tiny = JigsawLayout::of({50, 40}, kBox, 0);
  EXPECT_EQ(tiny.columns, 3);
  EXPECT_EQ(tiny.rows, 3);
}

TEST(JigsawLayout, WidePicturesStayInsideTheBox) {
  for (const ui::Size picture : {ui::Size{3000, 1000}, {1008, 300}, {960, 200}, {640, 480}, {4000, 500}}) {
    for (int level = 0; level <= 4; ++level) {
      const JigsawLayout layout = JigsawLayout::of(picture, kBox, level);
      EXPECT_LE(layout.width, kBox.width) << picture.width << " × " << picture.height << " level " << level;
      EXPECT_LE(layout.height, kBox.height) << picture.width << " × " << picture.height << " level " << level;
    }
  }
}

TEST(JigsawCut, NeighboursShareTheirEdgesAndOnlyTheBorderIsStraight) {
  const JigsawLayout layout = JigsawLayout::of({640, 480}, kBox, 2);
  JigsawCut cut(layout);
  platform::Random random(5);
  cut.drawEdges(random);
  int kinds[3] = {};
  for (int r = 0; r < layout.rows; ++r) {
    for (int c = 0; c < layout.columns; ++c) {
      const JigsawCell& cell = cut.cell(r, c);
      EXPECT_EQ(cell.top == kStraight, r == 0);
      EXPECT_EQ(cell.left == kStraight, c == 0);
      EXPECT_EQ(cell.bottom == kStraight, r == layout.rows - 1);
      EXPECT_EQ(cell.right == kStraight, c == layout.columns - 1);
      if (r > 0) {
        EXPECT_EQ(cell.top, cut.cell(r - 1, c).bottom);
      }
      if (c > 0) {
        EXPECT_EQ(cell.left, cut.cell(r, c - 1).right);
      }
      ++kinds[cell.top];
    }
  }
  EXPECT_GT(kinds[kTabOne], 0);
  EXPECT_GT(kinds[kTabTwo], 0);
}

TEST(JigsawCut, PieceRectanglesFollowTheEdgeKinds) {
  JigsawCut cut(JigsawLayout::of({50, 40}, kBox, 3));  // 3 × 3 pieces of 90 with tabs of 24, unit 6
  cut.cell(1, 1) = {.left = kTabOne, .top = kTabTwo, .right = kTabTwo, .bottom = kTabOne};
  // The middle cell's corner is at (90 − 24, 90 − 24).
  EXPECT_EQ(cut.pieceRect(1, 1), (ui::Rect{66 - 2, 66 - 6 - 1, 66 + 90 + 2, 66 + 90 + 6 + 2}));
  cut.cell(0, 0) = {.right = kTabOne, .bottom = kTabTwo};
  EXPECT_EQ(cut.pieceRect(0, 0), (ui::Rect{0, 0, 66 + 24 + 2, 66 + 24 + 2}));
  cut.cell(2, 2) = {.left = kTabTwo, .top = kTabOne};
  const JigsawLayout& layout = cut.layout();
  EXPECT_EQ(cut.pieceRect(2, 2), (ui::Rect{156 - 24 - 2, 156 - 24 - 2, layout.width, layout.height}));
}

/// Every pixel of the picture belongs to exactly one piece, or lies on the outline that two pieces share.
TEST(JigsawCut, PiecesCoverThePictureWithoutGapsOrOverlaps) {
  const ui::Color green{0, 160, 0};
  for (int level : {0, 3, 4}) {
    const JigsawLayout layout = JigsawLayout::of({400, 300}, {700, 600}, level);
    JigsawCut cut(layout);
    platform::Random random(static_cast<std::uint64_t>(level) + 11);
    cut.drawEdges(random);
    const ui::Bitmap picture(layout.width, layout.height, green);
    std::vector<int> inside(static_cast<std::size_t>(layout.width * layout.height));
    std::vector<int> covered(inside.size());
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.columns; ++c) {
        const ui::Bitmap piece = cut.cutPiece(picture, r, c, kRed);
        const ui::Rect rect = cut.pieceRect(r, c);
        for (int y = 0; y < piece.height(); ++y) {
          for (int x = 0; x < piece.width(); ++x) {
            const int px = rect.left + x, py = rect.top + y;
            const ui::Color pixel = piece.pixel(x, y);
            if (px < 0 || py < 0 || px >= layout.width || py >= layout.height) {
              EXPECT_TRUE(pixel == ui::kBlack || pixel == kRed)
                  << "outside the picture at " << px << ", " << py << ": " << pixel.red() << " " << pixel.green() << " "
                  << pixel.blue() << " piece " << r << " " << c;
              continue;
            }
            const auto at = static_cast<std::size_t>(py * layout.width + px);
            if (pixel == green) ++inside[at];
            if (pixel != ui::kBlack) ++covered[at];
          }
        }
      }
    }
    int gaps = 0, overlaps = 0;
    for (std::size_t k = 0; k < inside.size(); ++k) {
      gaps += covered[k] == 0;
      overlaps += inside[k] > 1;
    }
    EXPECT_EQ(gaps, 0) << "level " << level;
    EXPECT_EQ(overlaps, 0) << "level " << level;
  }
}

TEST(JigsawCut, BlackInThePictureBecomesDarkGrey) {
  ui::Bitmap loaded(10, 10, ui::kBlack);
  loaded.setPixel(3, 3, ui::kWhite);
  const JigsawLayout layout = JigsawLayout::of({10, 10}, kBox, 3);
  const ui::Bitmap picture = preparedPicture(loaded, layout);
  EXPECT_EQ(picture.size(), (ui::Size{layout.width, layout.height}));
  EXPECT_EQ(picture.pixel(layout.width - 1, layout.height - 1), (ui::Color{53, 53, 53}));
}

/// Answers the draws in turn and keeps the bounds asked for.
struct Draws {
  std::deque<int> answers;
  std::vector<std::pair<int, int>> asked;

  std::function<int(int, int)> between() {
    return [this](int a, int b) {
      asked.emplace_back(a, b);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

TEST(JigsawScatter, PiecesLeaveThePicturesZoneAndLieOnTheGrid) {
  // 4 × 3 pieces of 90: a picture of 312 × 222 in the middle at (348, 230), with room on every side.
  const JigsawLayout small = JigsawLayout::of({200, 150}, kBox, 3);
  ASSERT_EQ(small.width, 312);
  ASSERT_EQ(small.height, 222);
  struct Case {
    std::deque<int> draws;
    ui::Point expected;
    std::pair<int, int> lastAsked;
  };
  for (Case c : {
           Case{{37, -10, 0}, {40, 8}, {0, 9}},               // outside the zone: only put on the grid
           Case{{500, 300, 4, 700}, {696, 296}, {660, 894}},  // even: to the right of the picture
           Case{{300, 300, 2, 100}, {104, 296}, {0, 210}},    // even: to its left
           Case{{500, 300, 5, 500}, {504, 504}, {452, 568}},  // odd: below it
           Case{{500, 200, 7, 50}, {504, 56}, {0, 92 - 24}},  // odd: above it
       }) {
    Draws draws{c.draws};
    EXPECT_EQ(scatterPosition(small, kBox, draws.between()), c.expected) << c.draws.front();
    EXPECT_EQ(draws.asked.back(), c.lastAsked);
    EXPECT_TRUE(draws.answers.empty());
  }
  // A picture 582 high at y = 50 leaves no room above: pieces go to the sides, whatever k.
  const JigsawLayout square = JigsawLayout::of({600, 600}, kBox, 3);
  Draws sideways{{400, 300, 3, 37}};
  EXPECT_EQ(scatterPosition(square, kBox, sideways.between()), (ui::Point{40, 296}));
  EXPECT_EQ(sideways.asked.back(), (std::pair{0, 504 - 291 - 138}));
  // No room above nor to the left: to the box's edges.
  const JigsawLayout large = JigsawLayout::of({900, 900}, {700, 700}, 3);
  Draws edges{{300, 200, 1}};
  EXPECT_EQ(scatterPosition(large, {700, 700}, edges.between()), (ui::Point{296, -72}));
}

TEST(JigsawSolution, BorderPiecesComeFirstAndTheSearchWrapsAround) {
  const JigsawLayout layout = JigsawLayout::of({400, 300}, kBox, 2);  // 7 × 6
  ASSERT_EQ(layout.columns, 7);
  ASSERT_EQ(layout.rows, 6);
  int border = 0;
  for (int n = 1; n <= layout.count(); ++n) border += isBorderPiece(layout, n);
  EXPECT_EQ(border, layout.count() - 5 * 4);
  EXPECT_FALSE(isBorderPiece(layout, 9));  // row 2, column 2
  EXPECT_TRUE(isBorderPiece(layout, 14));  // the end of row 2

  std::vector<bool> placed(static_cast<std::size_t>(layout.count()));
  EXPECT_EQ(nextUnplacedPiece(layout, placed, 9, true), 14);
  EXPECT_EQ(nextUnplacedPiece(layout, placed, 9, false), 9);
  EXPECT_EQ(nextUnplacedPiece(layout, placed, 42, true), 42);
  placed[41] = true;
  EXPECT_EQ(nextUnplacedPiece(layout, placed, 42, true), 1);
  placed.assign(placed.size(), true);
  EXPECT_EQ(nextUnplacedPiece(layout, placed, 5, false), 0);
}

TEST(JigsawScore, EighteenThousandLessTenASecondWithoutHelp) {
  EXPECT_EQ(jigsawScore(25 * 60 + 30, false), 2700);
  EXPECT_EQ(jigsawScore(0, false), 18000);
  EXPECT_EQ(jigsawScore(30 * 60, false), 0);
  EXPECT_EQ(jigsawScore(3 * 3600, false), 0);
  EXPECT_EQ(jigsawScore(60, true), 0);
}

}  // namespace
}  // namespace puzzles
