#include <gmock/gmock.h>

#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "platform/ui/paint_box.h"
#include "puzzles/rally/rally_rings.h"
#include "puzzles/rally/rally_window.h"

namespace puzzles {
namespace {

constexpr auto V = RallyRing::Vertical;
constexpr auto H = RallyRing::Horizontal;

/// The four crossings as pairs of places: vertical, horizontal.
constexpr std::pair<int, int> kSamePoints[] = {{6, 18}, {9, 6}, {15, 9}, {18, 15}};

bool crossingsAgree(const RallyRings& rings) {
  for (const auto& [vertical, horizontal] : kSamePoints) {
    if (rings.at(V, vertical) != rings.at(H, horizontal)) return false;
  }
  return true;
}

TEST(RallyRings, StartWithARedSquareAndTwelveBlueBalls) {
  const RallyRings rings;
  int blue = 0;
  for (const RallyRing ring : {V, H}) {
    for (int place = 1; place <= kRallyPlaces; ++place) blue += rings.at(ring, place) == RallyColour::Blue;
    EXPECT_EQ(rings.at(ring, 1), RallyColour::Yellow);
    EXPECT_EQ(rings.at(ring, 7), RallyColour::Red);
  }
  EXPECT_EQ(blue, 12) << "as many as the twelve places of the square";
  EXPECT_TRUE(crossingsAgree(rings));
  EXPECT_FALSE(rings.squareIsBlue());
}

TEST(RallyRings, TurnsUndoAndRepeatAndKeepTheCrossingsTogether) {
  for (const RallyRing ring : {V, H}) {
    for (int k = 1; k <= kRallyPlaces; ++k) {
      RallyRings rings;
      rings.turn(H, true, 5);  // away from the start, so that the crossings differ
      const RallyRings before = rings;
      rings.turn(ring, true, k);
      EXPECT_TRUE(crossingsAgree(rings)) << k;
      rings.turn(ring, false, k);
      EXPECT_EQ(rings, before) << k;
      rings.turn(ring, false, k);
      EXPECT_TRUE(crossingsAgree(rings)) << k;
    }
    RallyRings rings;
    rings.turn(ring, true, 3);
    const RallyRings turned = rings;
    rings.turn(ring, true, kRallyPlaces);
    EXPECT_EQ(rings, turned) << "a whole turn brings every ball back";
  }
}

TEST(RallyRings, TheVerticalTrackCarriesTheCrossingBallsAlong) {
  RallyRings rings;
  rings.turn(V, true, 2);
  // The red balls of vertical 15 and 18 are now at 17 and 2; 16 and 1 hold the yellow of 14 and the red of 17.
  EXPECT_EQ(rings.at(V, 17), RallyColour::Red);
  EXPECT_EQ(rings.at(V, 2), RallyColour::Red);
  EXPECT_EQ(rings.at(V, 16), RallyColour::Yellow);
  EXPECT_EQ(rings.at(V, 15), RallyColour::Blue);
  EXPECT_EQ(rings.at(H, 15), rings.at(V, 18));
  EXPECT_EQ(rings.at(H, 18), rings.at(V, 6));
  EXPECT_EQ(rings.at(H, 9), RallyColour::Blue) << "vertical 15 took the blue of 13";
}

TEST(RallyRings, ThreeMovesMakeTheSquareBlueAndTwoDoNot) {
  // Every move: one of the two tracks, clockwise by 1 to 17 places (anticlockwise k is clockwise 18 − k).
  std::vector<RallyRings> level{RallyRings()};
  int depth = 0;
  bool solved = false;
  while (!solved && depth < 3) {
    std::vector<RallyRings> next;
    for (const RallyRings& rings : level) {
      for (const RallyRing ring : {V, H}) {
        for (int k = 1; k < kRallyPlaces; ++k) {
          RallyRings moved = rings;
          moved.turn(ring, true, k);
          solved |= moved.squareIsBlue();
          next.push_back(moved);
        }
      }
    }
    level = std::move(next);
    ++depth;
  }
  EXPECT_TRUE(solved);
  EXPECT_EQ(depth, 3);
}

TEST(RallyGeometry, PlacesTheCrossingsOfBothTracksOnTheSamePoints) {
  const RallyGeometry g = rallyGeometry(700, 700);
  EXPECT_EQ(g.u, 31);
  EXPECT_EQ(g.r, 26);
  for (const auto& [vertical, horizontal] : kSamePoints) {
    EXPECT_EQ(g.box(V, vertical, 0).center(), g.box(H, horizontal, 0).center()) << vertical;
  }
  // The top of the tall track: place 3 on the circle of radius 3u around (cx, cy − 5u), straight above it.
  EXPECT_EQ(g.box(V, 3, 0).center(), ui::Vec2(350, 350 - 8 * 31));
  // A straight step is cut in thirds: vertical 7 to 8 is 2u = 62 pixels down, 20 and 41 of them.
  EXPECT_EQ(g.box(V, 7, 1).top - g.box(V, 7, 0).top, 20);
  EXPECT_EQ(g.box(V, 7, 2).top - g.box(V, 7, 0).top, 41);
  EXPECT_EQ(circlePoint(10, 10, 4, 0), ui::Point(14, 10));
  EXPECT_EQ(circlePoint(10, 10, 4, -std::numbers::pi / 2), ui::Point(10, 6)) << "y grows downwards";
}

class RallyWindow : public testing::Test {
 protected:
  ui::Color pixel(int x, int y) {
    auto& picture = dynamic_cast<ui::PaintBox&>(*driver.info("Rally").control);
    return picture.bitmap().canvas().pixel(x, y);
  }
  ui::Color ballColour(RallyRing ring, int place) {
    const ui::Vec2 centre = window.geometry().box(ring, place, 0).center();
    return pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
  }

  ui::Driver driver;
  Tfrally& window = driver.open<Tfrally>();
};

TEST_F(RallyWindow, ButtonsTurnTheTracksAndEveryBallShowsItsColour) {
  driver.set("Zuglänge", 2);
  driver.click("vertikal in Uhrzeigerrichtung");
  EXPECT_EQ(window.moves(), 1);
  EXPECT_EQ(driver.text("Zahl der Züge"), "1");
  EXPECT_EQ(window.rings().at(V, 2), RallyColour::Red);
  const ui::Color expected[] = {{255, 255, 0}, {0, 0, 255}, {255, 0, 0}};
  for (const RallyRing ring : {V, H}) {
    for (int place = 1; place <= kRallyPlaces; ++place) {
      EXPECT_EQ(ballColour(ring, place).rgb(), expected[static_cast<int>(window.rings().at(ring, place))].rgb())
          << static_cast<int>(ring) << " " << place;
    }
  }
  driver.click("vertikal gegen die Uhrzeigerrichtung");
  EXPECT_EQ(window.rings(), RallyRings());
  EXPECT_EQ(driver.text("Zahl der Züge"), "2");
  driver.set("Zuglänge", 18);
  driver.click("horizontal in Uhrzeigerrichtung");
  driver.click("horizontal gegen die Uhrzeigerrichtung");
  EXPECT_EQ(window.rings(), RallyRings());
  EXPECT_EQ(driver.text("Zahl der Züge"), "4");
  driver.click("vertikal in Uhrzeigerrichtung");
  driver.click("Zurücksetzen");
  EXPECT_EQ(window.moves(), 0);
  EXPECT_EQ(driver.text("Zahl der Züge"), "0");
  EXPECT_EQ(ballColour(V, 7).rgb(), ui::Color(255, 0, 0).rgb());
}

TEST_F(RallyWindow, DrawsTheTracksOliveAroundABlackMiddle) {
  const RallyGeometry& g = window.geometry();
  EXPECT_EQ(pixel(g.cx, g.cy).rgb(), ui::kBlack.rgb());
  // Between two balls of a straight stretch lies the track.
  EXPECT_EQ(pixel(g.cx + 3 * g.u, g.cy).rgb(), ui::Color(128, 128, 0).rgb());
  EXPECT_EQ(pixel(g.cx, g.cy - 9 * g.u - 2).rgb(), ui::kBlack.rgb()) << "the outer edge";
  EXPECT_EQ(pixel(2, 2).rgb(), ui::kWhite.rgb());
  EXPECT_EQ(pixel(g.cx, g.cy - 5 * g.u + 4).rgb(), ui::kBlack.rgb()) << "inside the curve";
}

TEST_F(RallyWindow, AMoveRunsToItsEndBeforeTheNextIsTaken) {
  driver.set("Zuglänge", 5);
  driver.setPatience({.pumps = 2});
  driver.start("vertikal in Uhrzeigerrichtung");
  ASSERT_TRUE(driver.busy());
  driver.click("horizontal in Uhrzeigerrichtung");
  driver.click("Zurücksetzen");
  ASSERT_TRUE(driver.busy());
  driver.setPatience({});
  driver.finish();
  EXPECT_EQ(window.moves(), 1);
  RallyRings expected;
  expected.turn(V, true, 5);
  EXPECT_EQ(window.rings(), expected);
}

}  // namespace
}  // namespace puzzles
