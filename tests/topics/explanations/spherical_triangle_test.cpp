#include "topics/explanations/explanation/spherical_triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

SphericalParts degrees(std::array<double, 6> values) {
  SphericalParts parts;
  for (int i = 0; i < 6; ++i) {
    if (values[i] > 0) parts[i] = values[i] * kDegree;
  }
  return parts;
}

SphericalTriangle solved(std::array<double, 6> values) {
  const auto result = solveSphericalTriangle(degrees(values));
  EXPECT_TRUE(std::holds_alternative<SphericalTriangle>(result));
  return std::holds_alternative<SphericalTriangle>(result) ? std::get<SphericalTriangle>(result) : SphericalTriangle{};
}

void expectCosineLaws(const SphericalTriangle& t) {
  const auto& p = t.parts;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    EXPECT_NEAR(std::cos(p[i]), std::cos(p[j]) * std::cos(p[k]) + std::sin(p[j]) * std::sin(p[k]) * std::cos(p[3 + i]),
                1e-9);
  }
}

TEST(SphericalTriangle, TheOctantTriangleHasRightAnglesAndKnownCircles) {
  const SphericalTriangle t = solved({90, 90, 90, 0, 0, 0});
  for (const double part : t.parts) EXPECT_NEAR(part / kDegree, 90, 1e-9);
  EXPECT_NEAR(t.excess / kDegree, 90, 1e-9);
  ASSERT_TRUE(t.circumradius);
  EXPECT_NEAR(*t.circumradius / kDegree, 54.7356, 1e-4);  // arctan √2
  EXPECT_NEAR(t.inradius / kDegree, 35.2644, 1e-4);       // arctan(1/√2)
}

TEST(SphericalTriangle, AnyThreePartsGiveTheSameTriangle) {
  // The equilateral triangle of side 60°: cos α = (cos 60° − cos² 60°) / sin² 60° = 1/3.
  const double alpha = std::acos(1.0 / 3) / kDegree;
  for (const auto& given : {std::array<double, 6>{60, 60, 60, 0, 0, 0},
                            {0, 0, 0, alpha, alpha, alpha},
                            {60, 60, 0, 0, 0, alpha},
                            {0, 0, 60, alpha, alpha, 0},
                            {60, 60, 0, alpha, 0, 0},
                            {60, 0, 0, alpha, alpha, 0}}) {
    const SphericalTriangle t = solved(given);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(t.parts[i] / kDegree, 60, 1e-7);
      EXPECT_NEAR(t.parts[3 + i] / kDegree, alpha, 1e-7);
    }
  }
}

TEST(SphericalTriangle, AGivenObtuseAngleIsKept) {
  const SphericalTriangle t = solved({0, 40, 0, 0, 50, 110});
  EXPECT_NEAR(t.parts[4] / kDegree, 50, 1e-9);
  EXPECT_NEAR(t.parts[5] / kDegree, 110, 1e-9);
  EXPECT_NEAR(t.parts[1] / kDegree, 40, 1e-9);
  expectCosineLaws(t);
}

TEST(SphericalTriangle, ImpossibleOrMiscountedPartsAreRefused) {
  EXPECT_EQ(std::get<SphericalError>(solveSphericalTriangle(degrees({10, 20, 40, 0, 0, 0}))),
            SphericalError::NoTriangle);
  EXPECT_EQ(std::get<SphericalError>(solveSphericalTriangle(degrees({0, 0, 0, 50, 60, 70}))),
            SphericalError::NoTriangle);
  EXPECT_EQ(std::get<SphericalError>(solveSphericalTriangle(degrees({10, 20, 0, 0, 0, 0}))),
            SphericalError::NotThreeParts);
  EXPECT_EQ(std::get<SphericalError>(solveSphericalTriangle(degrees({60, 60, 60, 70.5, 0, 0}))),
            SphericalError::NotThreeParts);
  EXPECT_EQ(std::get<SphericalError>(solveSphericalTriangle(degrees({200, 60, 70, 0, 0, 0}))),
            SphericalError::NoTriangle);
}

}  // namespace
}  // namespace topics::explanations
