#include "topics/science/science_topics/fractal_pictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace topics::science {
namespace {

TEST(ScienceFractals, OverviewMapsThePlaneOntoThePicture) {
  const ui::Size size{400, 400};
  EXPECT_EQ(overviewPixel({-2.5, 2}, size), (ui::Point{0, 0}));
  EXPECT_EQ(overviewPixel({1.5, -2}, size), (ui::Point{400, 400}));
  EXPECT_EQ(overviewPixel({0, 0}, size), (ui::Point{250, 200}));
  const Complex back = overviewPoint({250, 200}, size);
  EXPECT_DOUBLE_EQ(back.real(), 0);
  EXPECT_DOUBLE_EQ(back.imag(), 0);
}

TEST(ScienceFractals, JuliaSetsKeepBoundedOrbitsBlack) {
  // Ten pixels across a plane ten wide: pixel 4 is the origin, pixel 0 the point -4 + 4i.
  const base::IndexField circle = juliaField({0, 0}, 10, {10, 10});
  EXPECT_EQ(circle.at(4, 4), 0);  // z = 0 stays at 0
  EXPECT_EQ(circle.at(5, 4), 0);  // |z| = 1 stays on the unit circle
  EXPECT_EQ(circle.at(0, 0), 1);  // |z|² = 32: z² is out at once
  EXPECT_EQ(circle.at(6, 4), 1);  // z = 2 becomes 4 in one step
  // For c = i the orbit of 0 runs into the cycle -1 + i, -i and stays bounded.
  EXPECT_EQ(juliaField({0, 1}, 10, {10, 10}).at(4, 4), 0);
  // For c = 1 the orbit of 0 is 1, 2: out after two steps.
  EXPECT_EQ(juliaField({1, 0}, 10, {10, 10}).at(4, 4), 2);
}

TEST(ScienceFractals, SectionFactorAndLimit) {
  struct Case {
    double factor, drawn;
    int limit;
  };
  for (const Case& c :
       {Case{0, 1, 200}, Case{0.05, 1, 200}, Case{-0.05, 1, 200}, Case{10, 10, 200}, Case{100, 100, 200},
        Case{1000, 1000, 2000}, Case{5000, 5000, 10000}, Case{1e9, 1e8, 10000}, Case{NAN, 1, 200}}) {
    EXPECT_DOUBLE_EQ(sectionFactor(c.factor), c.drawn) << c.factor;
    EXPECT_EQ(sectionLimit(c.factor), c.limit) << c.factor;
  }
}

TEST(ScienceFractals, SectionsAreCentredOnTheTarget) {
  const Section section{.target = {-1.41, 0}, .factor = 10};
  const base::View view = sectionView(section, {400, 300});
  EXPECT_DOUBLE_EQ(view.xmin, -1.61);
  EXPECT_DOUBLE_EQ(view.xmax, -1.21);
  EXPECT_DOUBLE_EQ(view.ymax, 0.15);
  const Complex middle = sectionPoint(section, {400, 300}, {200, 150});
  EXPECT_NEAR(middle.real(), -1.41, 1e-12);
  EXPECT_NEAR(middle.imag(), 0, 1e-12);
  // A wide screen shows a quarter more of the plane.
  const base::View wide = sectionView({.target = {0, 0}, .factor = 1, .wide = true}, {500, 500});
  EXPECT_DOUBLE_EQ(wide.xmax - wide.xmin, 5);
}

TEST(ScienceFractals, AnimationPaths) {
  // Straight paths turn back where they leave the overview; a corner turns twice, so the point goes on.
  JuliaAnimation right = animationStep(0, {.c = {1.49, 0}});
  EXPECT_NEAR(right.c.real(), 1.51, 1e-12);
  EXPECT_EQ(right.direction, -1);
  EXPECT_NEAR(animationStep(0, right).c.real(), 1.49, 1e-12);
  EXPECT_EQ(animationStep(2, {.c = {1.49, 1.99}}).direction, 1);
  EXPECT_DOUBLE_EQ(animationStep(5, {.c = {0.3, 0.7}}).c.imag(), 0);
  EXPECT_DOUBLE_EQ(animationStep(6, {.c = {0.3, 0.7}}).c.real(), 0);
  // The circles go on counter-clockwise whatever the direction.
  const JuliaAnimation circle = animationStep(7, {.c = {}, .direction = -1, .angle = 0});
  EXPECT_DOUBLE_EQ(circle.c.real(), std::cos(0.02));
  EXPECT_DOUBLE_EQ(circle.c.imag(), std::sin(0.02));
  EXPECT_DOUBLE_EQ(std::abs(animationStep(8, circle).c), 0.5);
  // At φ = π the factor cos φ + 1 vanishes: the path passes through 0.27.
  EXPECT_NEAR(animationStep(4, {.angle = std::acos(-1.0) - 0.02}).c.real(), 0.27, 1e-12);
}

}  // namespace
}  // namespace topics::science
