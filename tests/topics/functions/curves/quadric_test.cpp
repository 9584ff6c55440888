#include "topics/functions/curves/quadric.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/text.h"
#include "support/override.h"

namespace topics::functions {
namespace {

TEST(Quadric, NamesTheSeventeenTypes) {
  const struct {
    Quadric q;
    std::optional<int> type;
  } cases[] = {
      {{1, 1, 1, 0, -4}, 1},
      {{1, 1, 1, 0, 4}, 2},
      {{1, 1, 1, 0, 0}, 3},
      {{1, 1, -1, 0, -1}, 4},
      {{1, 1, -1, 0, 1}, 5},
      {{1, 1, -1, 0, 0}, 6},
      {{1, 1, 0, 0, -1}, 7},
      {{1, 1, 0, 0, 1}, 8},
      {{1, 1, 0, 0, 0}, 9},
      {{1, -1, 0, 0, 0}, 10},
      {{1, -1, 0, 0, -1}, 11},
      {{1, 0, 0, 0, -1}, 12},
      {{1, 0, 0, 0, 1}, 13},
      {{1, 0, 0, 0, 0}, 14},
      {{1, -1, 0, -1, 0}, 15},
      {{1, 1, 0, -1, 0}, 16},
      {{1, 0, 0, -1, 0}, 17},
      {{-1, -1, -1, 0, 4}, 1},
      {{1, -1, 1, 1, 0}, std::nullopt},
      {{0, 1, 1, 0, -1}, std::nullopt},
  };
  for (const auto& [q, type] : cases) {
    EXPECT_EQ(quadricType(q), type) << q.a << " " << q.b << " " << q.c << " " << q.d << " " << q.e;
  }
}

TEST(Quadric, LiesAlongTheAxisItsEquationGives) {
  using O = QuadricOrientation;
  const struct {
    Quadric q;
    O orientation;
  } cases[] = {
      {{1, 0, 1, 0, 0}, {{0, 2, 1}}},              // X² + Z² = 0: the y axis
      {{1, 1, 0, 0, 0}, {{0, 1, 2}}},              // X² + Y² = 0: the z axis
      {{0, -1, -1, 0, 0}, {{1, 2, 0}}},            // -Y² - Z² = 0: the x axis
      {{1, 0, 1, 0, -1}, {{0, 2, 1}}},             // a cylinder around the y axis
      {{1, -1, 1, 0, -1}, {{0, 2, 1}}},            // a hyperboloid of one sheet around the y axis
      {{-1, 1, 1, 0, -1}, {{1, 2, 0}}},            // ... around the x axis
      {{1, 1, -1, 0, 1}, {{0, 1, 2}}},             // two sheets along the z axis
      {{1, 0, -1, 0, 0}, {{0, 2, 1}}},             // X² = Z²: two planes through the y axis
      {{1, -1, 0, 0, 1}, {{1, 0, 2}}},             // Y² - X² = 1 opens along y
      {{1, 0, -1, 0, -1}, {{0, 2, 1}}},            // X² - Z² = 1 opens along x, runs along y
      {{1, 1, 0, 1, 0}, {{0, 1, 2}, {1, 1, -1}}},  // Z = -X² - Y² opens downwards
      {{1, 1, 1, 0, -4}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quadricOrientation(c.q), c.orientation) << c.q.a << " " << c.q.b << " " << c.q.c << " " << c.q.e;
  }
  EXPECT_EQ(quadricTypeText("eine Gerade ({Achse})", quadricOrientation({1, 0, 1, 0, 0})), "eine Gerade (die y-Achse)");
  EXPECT_EQ(quadricTypeText("Ellipsoid", {}), "Ellipsoid");
}

TEST(Quadric, TabulatesBothHeightsOrTheOne) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  const std::vector<std::string> sphere = quadricHeights({1, 1, 1, 0, -4}, {0, 2, 3, 0, 0}, 0, 0, 1);
  const std::vector<std::string> cells = platform::split(sphere.at(0), '\t');
  EXPECT_EQ(cells.at(1), "2; -2");
  EXPECT_EQ(cells.at(2), "0; 0");
  EXPECT_EQ(cells.at(3), "-");  // no point of the sphere above x = 3
  const std::vector<std::string> paraboloid = quadricHeights({1, 1, 0, -1, 0}, {1, 0, 0, 0, 0}, 1, 1, 1);
  EXPECT_EQ(platform::split(paraboloid.at(0), '\t').at(1), "2");
}

}  // namespace
}  // namespace topics::functions
