#include "topics/recreation/recreations/planimeter.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/resources.h"

namespace topics::recreation {
namespace {

/// The instrument guided along the path in 20 steps between its points, measured from its start.
Planimeter traced(const std::vector<ui::Vec2>& path, ui::Vec2 pole = {120, 688}) {
  Planimeter p;
  p.pole = pole;
  p.moveTracerTo(path.front());
  p.reset();
  for (std::size_t i = 1; i < path.size(); ++i) {
    for (int k = 1; k <= 20; ++k) p.moveTracerTo(path[i - 1] + (path[i] - path[i - 1]) * (k / 20.0));
  }
  return p;
}

TEST(Planimeter, MeasuresTheAreaOfClosedFiguresInEitherDirection) {
  const std::vector<ui::Vec2> square = demonstrationPath(1, 1024, 768, {});
  const Planimeter forwards = traced(square);
  EXPECT_NEAR(forwards.areaUnits(), 400, 0.5);  // 200 × 200 pixels; the wheel integrates step by step
  EXPECT_NEAR(forwards.alpha, forwards.alpha0, 1e-9);
  const Planimeter backwards = traced({square.rbegin(), square.rend()});
  EXPECT_NEAR(backwards.areaUnits(), forwards.areaUnits(), 0.5);
  EXPECT_LT(backwards.wheel * forwards.wheel, 0);
  // A circle of radius 100: 100² π / 100 area units; the half circle and the cardioid (6π a²/8 for a = 100) and the
  // astroid (3π a²/8 for a = 145).
  EXPECT_NEAR(traced(demonstrationPath(2, 1024, 768, {})).areaUnits(), 100 * std::numbers::pi, 0.5);
  EXPECT_NEAR(traced(demonstrationPath(3, 1024, 768, {})).areaUnits(), 50 * std::numbers::pi, 0.5);
  EXPECT_NEAR(traced(demonstrationPath(4, 1024, 768, {})).areaUnits(), 1.5 * std::numbers::pi * 100, 0.5);
  EXPECT_NEAR(traced(demonstrationPath(5, 1024, 768, {})).areaUnits(), 3 * std::numbers::pi * 145 * 145 / 8 / 100, 0.5);
}

TEST(Planimeter, TheMapsGiveTheAreasOfLakeGenevaAndRuegen) {
  const platform::Lines coasts = base::textlisteladen("v007");
  const Planimeter lake = traced(demonstrationPath(6, 1024, 768, coasts), {120, 530});
  EXPECT_NEAR(lake.areaUnits() * 3.904, 580, 12);  // km², within 2 %
  const Planimeter ruegen = traced(demonstrationPath(7, 1024, 768, coasts), {120, 530});
  EXPECT_NEAR(ruegen.areaUnits() * 2.36, 926, 19);
}

TEST(Planimeter, AStretchedArmLeavesTheTracerShortOfTheMouse) {
  Planimeter p;
  p.pole = {0, 0};
  p.moveTracerTo({2000, 0});
  EXPECT_NEAR(p.tracer().x, 800, 1e-9);
  EXPECT_FALSE(p.reaches({2000, 0}));
}

}  // namespace
}  // namespace topics::recreation
