#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "support/demo.h"

namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using ui::Box;
using ui::Vec2;

/// How far a colour lies from white, channel by channel.
std::array<double, 3> darkness(ui::Color color) {
  return {255.0 - color.red(), 255.0 - color.green(), 255.0 - color.blue()};
}

/// Whether a stroke of about this colour passes within a pixel of the place. A thin stroke is smoothed, which mixes
/// its colour with the white around it: then the darkness of each channel shrinks by the same share.
bool passes(Demo& demo, ui::Color color, Vec2 at) {
  constexpr double kLeastShare = 0.3;
  constexpr double kLeastLikeness = 0.95;
  const std::array<double, 3> stroke = darkness(color);
  const auto isAbout = [&](ui::Color found) {
    const std::array<double, 3> seen = darkness(found);
    double product = 0, strokeSquare = 0, seenSquare = 0;
    for (int i = 0; i < 3; ++i) {
      product += stroke[i] * seen[i];
      strokeSquare += stroke[i] * stroke[i];
      seenSquare += seen[i] * seen[i];
    }
    return seenSquare >= kLeastShare * kLeastShare * strokeSquare &&
           product >= kLeastLikeness * std::sqrt(strokeSquare * seenSquare);
  };
  for (const double dx : {0.0, -0.02, 0.02}) {
    for (const double dy : {0.0, -0.02, 0.02}) {
      if (isAbout(demo.colorAt(at + Vec2{dx, dy}))) return true;
    }
  }
  return false;
}

TEST(ConicQuantities, FocalRaysAddUpOrDifferByTheMajorAxis) {
  Demo demo(29);
  const auto expectAxis = [&](int sign) {
    EXPECT_NEAR(demo.numberAfter("PF₁ =") + sign * demo.numberAfter("PF₂ ="), 2 * demo.numberAfter("Halbachse a ="),
                0.021);
  };
  expectAxis(1);
  demo.drag(1, {-5, 1}).drag(2, {1, 3});
  EXPECT_EQ(demo.numberAfter("Exzentrizität e ="), 4);
  demo.drag(1, {-2, 0});
  expectAxis(-1);
  demo.drag(2, {0, 6});
  EXPECT_EQ(demo.numberAfter("Halbachse b ="), 2);
  expectAxis(1);
}

TEST(ConicQuantities, DirectrixMovesTheVertex) {
  Demo demo(29);
  demo.drag(3, {-4, 0}).check(1).drag(4, {1, 5});
  EXPECT_EQ(demo.numberAfter("Halbachse a ="), 2);
  EXPECT_THAT(demo.drag(1, {0, 0}).texts(), Contains("numer. Exzentrizität -"));
}

TEST(ConicConstruction, KeepsTheRatioOfDistancesOnEitherSide) {
  Demo demo(187);
  for (const int side : {1, -1}) {
    demo.slider(1, 50).place({{0, 0}, {4.5 * side, 0}, {4.5 * side, 6}});
    EXPECT_EQ(demo.numberAfter("Halbachse a ="), 3);
    EXPECT_EQ(demo.numberAfter("Exzentrizität e ="), 1.5);
    for (const double x : {1.5, -4.5}) EXPECT_TRUE(passes(demo, demos::kRed, {x * side, 0}));

    demo.slider(1, 100);
    EXPECT_EQ(demo.scene().title, "Kegelschnittkonstruktion Parabel");
    EXPECT_TRUE(passes(demo, demos::kRed, {0, -4.5}));

    demo.slider(1, 200).place({{0, 0}, {3 * side, 0}, {3 * side, 7}});
    EXPECT_EQ(demo.numberAfter("Halbachse a ="), 2);
    for (const double x : {2, 6}) EXPECT_TRUE(passes(demo, demos::kRed, {x * side, 0}));
  }
}

TEST(ConfocalConics, AllHaveTheGivenFoci) {
  Demo demo(214);
  demo.place({{-3, 0}, {3, 0}}).slider(1, 50).slider(2, 60);
  // The first ellipse has a = 3.5, so b² = 3.5² − 3²; the first hyperbola a = 2.4 and b = 1.8.
  EXPECT_TRUE(passes(demo, demos::kBlue, {2, std::sqrt(3.25 * (1 - 4 / 12.25))}));
  EXPECT_TRUE(passes(demo, demos::kRed, {3, 1.35}));
  EXPECT_TRUE(passes(demo, demos::kRed, {-3, -1.35}));
  EXPECT_FALSE(passes(demo.drag(2, {0.09, 0}), demos::kRed, {3, 1.35}));
  EXPECT_EQ(demo.point(1), Vec2(-0.09, 0));
}

TEST(ConicComparison, SemiLatusRectumIsEccentricityTimesGap) {
  Demo demo(78);
  EXPECT_TRUE(passes(demo, demos::kRed, {-3, 1.5}));
  EXPECT_TRUE(passes(demo, demos::kBlue, {-3, 3}));
  EXPECT_TRUE(passes(demo, demos::kMagenta, {-3, 6}));
  EXPECT_FALSE(passes(demo.slider(1, 0), demos::kRed, {-3, 1.5}));
}

TEST(GardenersEllipse, NeedsTwiceThePinDistance) {
  Demo demo(125);
  demo.place({{-3, 0}, {3, 0}}).slider(2, 160);
  EXPECT_TRUE(passes(demo, demos::kRed, {0, 4}));
  EXPECT_THAT(demo.slider(2, 120).texts(), Contains("Seil ist zu kurz!"));
}

TEST(GardenersEllipse, ShrinksTheLongestRopeIntoTheSmallestWindow) {
  Demo demo(125);
  demo.resize({536, 509}).place({{-2.4, 0}, {2.4, 0}}).slider(2, 220);
  for (int angle = 0; angle <= 360; angle += 15) {
    EXPECT_THAT(demo.slider(1, angle).demonstration().strayDots(), testing::IsEmpty()) << angle << "°";
  }
  // A rope of 1100 pixels about pins 240 apart: the semi-axes are 550 - 120 = 430 pixels and √(430² - 120²), whatever
  // the scale.
  const double c = demo.point(2).x;
  EXPECT_LT(c, 2.4);
  demo.slider(1, 270);
  for (const Vec2 vertex : {Vec2{430, 0}, {0, std::sqrt(430.0 * 430 - 120 * 120)}, {-430, 0}}) {
    EXPECT_TRUE(passes(demo, demos::kRed, vertex * c / 120)) << vertex.x << ", " << vertex.y;
  }
}

TEST(ParallelogramMethod, RaysMeetOnTheCurve) {
  Demo demo(103);
  demo.slider(1, 1).slider(2, 200).slider(3, 100);
  const demos::Scene& scene = demo.scene();
  const Box picture{scene.toUnits(scene.bounds().topLeft()), scene.toUnits(scene.bounds().bottomRight())};
  const Vec2 center = picture.center();
  const auto firstRed = [&](Vec2 from, Vec2 step) {
    while (!passes(demo, demos::kRed, from)) from += step;
    return from;
  };
  // The frame is twice as high as the ellipse.
  const double a = firstRed({picture.right, center.y}, {-0.02, 0}).x - center.x;
  const double b = (firstRed({center.x + a / 3, picture.top}, {0, -0.02}).y - center.y) / 2;
  EXPECT_NEAR(a / b, 2, 0.05);
  for (const Vec2 corner : {Vec2{1, 0}, {0, 1}, {0.6, 0.8}, {-0.6, -0.8}}) {
    EXPECT_TRUE(passes(demo, demos::kYellow, center + Vec2{a * corner.x, b * corner.y})) << corner.x;
  }

  demo.radio(2).slider(1, 2);
  const Vec2 vertex = scene.toUnits({scene.malbreite / 2, scene.malhoehe - 60});
  const Vec2 reach = demo.point(1) - vertex;
  for (const int side : {1, -1}) {
    EXPECT_TRUE(passes(demo, demos::kYellow, vertex + Vec2{side * reach.x / 2, reach.y / 4})) << side;
  }
}

TEST(TwoCircles, SolvesKeplersEquation) {
  Demo demo(69);
  demo.place({{-4, 0}, {5, 0}}).slider(1, 90);
  EXPECT_NEAR(demo.numberAfter("mittlere Anomalie M"), 90 - demos::toDegrees(0.6), 0.01);
  EXPECT_NEAR(demo.numberAfter("wahre Anomalie T"), 126.87, 0.01);
  EXPECT_EQ(demo.radio(2).numberAfter("mittlere Anomalie M"), 90);
  EXPECT_EQ(demo.drag(1, {2, 0}).slider(1, 1).numberAfter("mittlere Anomalie M"), 1);
}

TEST(KeplersLaws, SlimOrbitNearThePerihelion) {
  EXPECT_EQ(Demo(211).slider(1, 90).slider(2, 1).numberAfter("exzentr. Anomalie ="), 9.6);
}

TEST(Brianchon, TangentsOfACircleAndNoneForADent) {
  Demo demo(236);
  demo.drag(1, {-5, 0}).drag(2, {0, 5}).drag(3, {4, 3});
  EXPECT_EQ(Vec2(demo.number(4, 2), demo.number(5, 2)), Vec2(-5, 5));
  EXPECT_EQ(Vec2(demo.number(4, 3), demo.number(5, 3)), Vec2(2.5, 5));
  EXPECT_THAT(demo.type(2, 2, "1").texts(), Contains("Es entsteht keine Ellipse"));
  EXPECT_EQ(demo.point(5), Vec2(0, -1));
  EXPECT_EQ(demo.cell(4, 2), "");
}

TEST(ConicPencil, ContainsTheCircleThroughTheFourPoints) {
  Demo demo(120);
  demo.check(1, false).place({{0, 4}, {4, 0}, {0, -4}, {-4, 0}}).slider(1, -32);
  for (int degrees = 15; degrees < 360; degrees += 30) {
    EXPECT_TRUE(passes(demo, demos::kBlue, ui::polar(4, demos::toRadians(degrees)))) << degrees;
  }
}

TEST(LineVectorForm, FactorPlacesThePoint) {
  Demo demo(42);
  demo.slider(3, 25).slider(4, 50).slider(7, -15);
  EXPECT_EQ(demo.scene().regler6, -50);
  EXPECT_THAT(demo.allText(), HasSubstr("-1.5"));
  EXPECT_THAT(demo.check(1).allText(), HasSubstr("+1"));
}

TEST(SixCircleFunctions, ValuesAndPoles) {
  Demo demo(126);
  EXPECT_EQ(demo.slider(1, 60).numberAfter("Sekans ="), 2);
  EXPECT_EQ(demo.slider(1, -45).numberAfter("Kotangens ="), -1);
  EXPECT_THAT(demo.slider(1, 270).allText(), Not(HasSubstr("PG =")));
  EXPECT_THAT(demo.slider(1, 180).allText(), Not(HasSubstr("OH =")));
}

}  // namespace
