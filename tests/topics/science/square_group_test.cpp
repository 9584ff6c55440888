#include "topics/science/physics/square_group.h"

#include <gmock/gmock.h>

namespace topics::science {
namespace {

using testing::ElementsAre;

constexpr std::string_view kLetters = "IABCDEFG";

TEST(SquareGroup, TheMotionsFormAGroup) {
  for (const char a : kLetters) {
    EXPECT_EQ(composeMotions('I', a), a);
    EXPECT_EQ(composeMotions(a, 'I'), a);
    // Every motion has an inverse.
    EXPECT_EQ(std::ranges::count_if(kLetters, [a](char b) { return composeMotions(a, b) == 'I'; }), 1);
    for (const char b : kLetters) {
      for (const char c : kLetters) {
        EXPECT_EQ(composeMotions(composeMotions(a, b), c), composeMotions(a, composeMotions(b, c)));
      }
    }
  }
}

TEST(SquareGroup, CompositionsOfTheFixedAxes) {
  EXPECT_EQ(composeMotions('A', 'C'), 'I');
  EXPECT_EQ(composeMotions('D', 'A'), 'E');  // mirrored top to bottom, then turned a quarter
  EXPECT_EQ(composeMotions('A', 'D'), 'G');  // the group is not commutative
  EXPECT_EQ(composeMotions('D', 'F'), 'B');  // two perpendicular mirrors make a half turn
  EXPECT_EQ(composeMotions('E', 'G'), 'B');
}

TEST(SquareGroup, SubgroupsAreClosed) {
  EXPECT_THAT(subgroupMotions("Untergruppe {I,B,D,F}"), ElementsAre('I', 'B', 'D', 'F'));
  EXPECT_EQ(subgroupMotions("Dihedrale Gruppe D4").size(), 8u);
  for (const char* caption : {"Untergruppe {I,B}", "Untergruppe {I,A,B,C}", "Untergruppe {I,B,D,F}",
                              "Untergruppe {I,B,E,G}", "Untergruppe {I,E}", "Einselement Gruppe {I}"}) {
    const std::vector<char> group = subgroupMotions(caption);
    for (const char a : group) {
      for (const char b : group) EXPECT_THAT(group, testing::Contains(composeMotions(a, b))) << caption;
    }
  }
}

TEST(SquareGroup, PointsMoveAsTheMotionsSay) {
  const ui::Vec2 c{100, 100}, a{60, 140};  // corner A, bottom left
  const ui::Vec2 turned = movedPoint(squareMotion('A'), a, c);
  EXPECT_NEAR(turned.x, 140, 1e-9);  // a quarter turn against the clock takes A to B's place
  EXPECT_NEAR(turned.y, 140, 1e-9);
  const ui::Vec2 mirrored = movedPoint(squareMotion('G'), a, c);  // across BD to C's place
  EXPECT_NEAR(mirrored.x, 140, 1e-9);
  EXPECT_NEAR(mirrored.y, 60, 1e-9);
  const ui::Vec2 onAxis = movedPoint(squareMotion('E'), a, c, 0.5);
  EXPECT_NEAR(onAxis.x, 60, 1e-9);
  EXPECT_NEAR(onAxis.y, 140, 1e-9);
}

}  // namespace
}  // namespace topics::science
