#include "topics/functions/curve_topics/affine_map.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The analysis of the map that takes A(0, 0), B(1, 1), C(1, 2) to the images of the matrix (a b; c d).
std::vector<std::string> analysisOf(double a, double b, double c, double d) {
  const auto image = [&](ui::Vec2 p) { return ui::Vec2{a * p.x + b * p.y, c * p.x + d * p.y}; };
  const std::array<ui::Vec2, 3> from = {ui::Vec2{0, 0}, {1, 1}, {1, 2}};
  const std::optional<AffineMap> map = affineMapOf(from, {image(from[0]), image(from[1]), image(from[2])});
  return map ? analyseAffineMap(*map).lines : std::vector<std::string>{"Keine Lösung"};
}

class AffineMaps : public testing::Test {
 protected:
  support::Override<bool> point{base::dezimalkomma, false};
};

TEST_F(AffineMaps, TheMapOfTwoTrianglesWithItsTranslation) {
  const std::optional<AffineMap> map = affineMapOf({ui::Vec2{1, 0}, {2, 1}, {1, 2}}, {ui::Vec2{3, 1}, {3, 4}, {1, 3}});
  ASSERT_TRUE(map);
  // x' = x − y + 2, y' = 2x + y − 1
  EXPECT_NEAR(map->a11, 1, 1e-12);
  EXPECT_NEAR(map->a12, -1, 1e-12);
  EXPECT_NEAR(map->a21, 2, 1e-12);
  EXPECT_NEAR(map->a22, 1, 1e-12);
  EXPECT_NEAR(map->b1, 2, 1e-12);
  EXPECT_NEAR(map->b2, -1, 1e-12);
  EXPECT_FALSE(affineMapOf({ui::Vec2{0, 0}, {1, 1}, {2, 2}}, {ui::Vec2{0, 0}, {1, 0}, {0, 1}}));
}

TEST_F(AffineMaps, ClassifiesRotationsStretchesShearsAndEulerAffinities) {
  struct Case {
    double a, b, c, d;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0,
       -1,
       1,
       0,
       {"Streckung und Drehung", "Drehwinkel 90°", "Streckfaktor\t1", "Matrix der Streckung", "  1\t0", "  0\t1"}},
      {2, 0, 0, 2, {"Zentrische Streckung", "Streckfaktor\t2"}},
      {1, 1, 0, 1, {"Scherung", "Scherungsachse", "y = 0x", "Scherungswinkel 45°"}},
      {2, 0, 0, 1, {"Euler-Affinität", "Streckfaktoren", "   1 ; 2", "Fixgeraden", "y = 0", "x = 0"}},
      // A shear along the y-axis is no central stretch, and (2 0; 1 1) keeps the line y = x.
      {1, 0, 1, 1, {"Scherung", "Scherungsachse", "x = 0", "Scherungswinkel -45°"}},
      {2, 0, 1, 1, {"Euler-Affinität", "Streckfaktoren", "   1 ; 2", "Fixgeraden", "x = 0", "y = 1x"}},
      {3, 1, 0, 3, {"Streckscherung", "Streckfaktor\t3", "Scherungsachse", "y = 0x", "Scherungswinkel 18.435°"}},
  };
  for (const Case& c : cases) EXPECT_THAT(analysisOf(c.a, c.b, c.c, c.d), ElementsAreArray(c.lines)) << c.a << c.b;
}

TEST_F(AffineMaps, DecimalInputIsClassifiedWithinItsRounding) {
  // x' = x + y from points with decimals: the discriminant is not exactly 0 in binary arithmetic.
  const std::array<ui::Vec2, 3> from = {ui::Vec2{0.1, 0.7}, {0.3, 0.2}, {1.1, 0.3}};
  std::array<ui::Vec2, 3> to;
  for (int i = 0; i < 3; ++i) to[i] = {from[i].x + from[i].y, from[i].y};
  const std::optional<AffineMap> map = affineMapOf(from, to);
  ASSERT_TRUE(map);
  EXPECT_THAT(analyseAffineMap(*map).lines, ElementsAre("Scherung", "Scherungsachse", "y = 0x", "Scherungswinkel 45°"));
}

TEST_F(AffineMaps, ARotationWithAnEulerAffinity) {
  // (0 −2; 1 0): a quarter turn after the stretch (1 0; 0 2).
  const std::vector<std::string> lines = analysisOf(0, -2, 1, 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Euler-Affinität und Drehung");
  EXPECT_THAT(lines, testing::Contains("Drehwinkel 90°"));
  EXPECT_THAT(lines, testing::Contains("   1 ; 2"));
}

}  // namespace
}  // namespace topics::functions
