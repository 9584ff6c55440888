#include <gmock/gmock.h>

#include "base/number_text.h"
#include "support/demo.h"

namespace {

using demos::Line;
using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using ui::Vec2;

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2{x, y}) < 1e-3; }

/// The point that the value table lists under this name.
std::optional<Vec2> find(const Demo& demo, std::string_view name) {
  for (const int column : {0, 3, 6}) {
    for (int row = 1; row <= 5; ++row) {
      if (demo.cell(column, row) == name) return demo.tablePoint(column, row);
    }
  }
  return std::nullopt;
}
Vec2 at(const Demo& demo, std::string_view name) { return find(demo, name).value(); }
double offLine(Vec2 point, Vec2 a, Vec2 b) { return distance(point, demos::foot(point, Line{a, b})); }

TEST(Mappings, MapTheFirstVertex) {
  const auto image = [](Demo& demo) { return at(demo.drag(1, {2, 1}), "A'"); };
  EXPECT_THAT(image(Demo(0).slider(1, 100).slider(2, -50)), IsAt(4, 0));
  EXPECT_THAT(image(Demo(1).type(1, 1, "1")), IsAt(0, -1));
  EXPECT_THAT(image(Demo(2).repaint()), IsAt(-1, -2));
  EXPECT_THAT(image(Demo(4, "Punktdrehung").slider(1, 90)), IsAt(-6, 3));
  EXPECT_THAT(at(Demo(4).slider(2, 100).drag(1, {2, 1}), "A\""), IsAt(7, 4));
  EXPECT_THAT(image(Demo(93).slider(1, 90)), IsAt(0.5, 2.5));
  EXPECT_THAT(image(Demo(94).slider(1, 100)), IsAt(3.5, 2.5));
  EXPECT_THAT(image(Demo(112).repaint()), IsAt(-2, -1));
}

TEST(Mappings, SimulationChangesWhatTheChosenMapUses) {
  EXPECT_EQ(Demo(4).radio(1).slider(1, 355).steps(1, 10).scene().regler1, 5);
  EXPECT_EQ(Demo(4).radio(2).slider(2, 100).steps(1, 10).scene().regler2, 110);
}

TEST(Mappings, DirectionAlongTheAxisGivesNoImage) {
  for (const int number : {94, 112}) {
    Demo demo(number);
    EXPECT_FALSE(find(demo.drag(demos::kPointY, {0, -5}), "A'")) << number;
  }
}

TEST(Mappings, TypingKeepsPointsThatTheTableDoesNotShow) {
  Demo demo(94);
  demo.click({5, 5}).click({6, 5}).click({7, 5}).type(4, 1, "3");
  EXPECT_EQ(demo.scene().punktanzahl, 7);
  EXPECT_EQ(demo.point(1).x, 3);
}

TEST(SpiralSimilarity, FindsCentreAngleAndImage) {
  Demo demo(25);
  demo.place({{2, 1}, {3, 2}, {2, 3}, {1, 3}, {-1, 5}});  // a quarter turn about (1, 1), doubled
  EXPECT_THAT(at(demo, "O"), IsAt(1, 1));
  EXPECT_THAT(at(demo, "F"), IsAt(-3, 3));
  EXPECT_EQ(demo.numberAfter("Drehwinkel"), 90);
  EXPECT_EQ(demo.numberAfter("Streckungsfaktor"), 2);

  demo.place({{1, 1}, {2, 1}, {1, 2}, {3, 3}, {6, 3}});
  EXPECT_THAT(at(demo, "O"), IsAt(0, 0)) << "AB and DE are parallel";
  EXPECT_FALSE(find(demo, "P"));
  EXPECT_FALSE(find(demo.place({{1, 1}, {2, 1}, {1, 2}, {3, 3}, {4, 3}}), "O")) << "a translation";
}

Demo& withCloud(Demo& demo, const std::vector<Vec2>& cloud) {
  demo.scene().punktanzahl = static_cast<int>(cloud.size());
  return demo.place(cloud);
}

TEST(Regression, FitsLineAndParabolaWithoutTheOutlier) {
  Demo demo(133);
  withCloud(demo, {{-2, 0}, {-1, 0.5}, {0, 6}, {1, 1.5}, {2, 2}});
  EXPECT_THAT(demo.allText(), HasSubstr("Regressionsfunktion Y = 0.5·X +2"));
  EXPECT_THAT(demo.allText(), HasSubstr("ohne Ausreißer Y = 0.5·X +1"));
  EXPECT_NEAR(demo.numberAfter("Korrelationskoeffizient"), 1.0 / 3, 1e-6);
  EXPECT_THAT(demo.texts(), Contains("Korrelation unsicher!"));

  withCloud(demo.radio(2), {{-2, 2}, {-1, -1}, {0, -2}, {1, -1}, {2, 2}, {0, 2}});
  EXPECT_THAT(demo.texts(), Contains("Y = 1·X²+0·X-2"));
}

TEST(ConvexHull, CoversTheNotchesOfThePointSet) {
  Demo demo(54);
  withCloud(demo, {{-4, -4}, {4, -4}, {0, -1}, {4, 4}, {-4, 4}});
  EXPECT_NE(demo.colorAt({0.5, -3.5}), ui::kWhite);
  EXPECT_EQ(demo.colorAt({0.5, -4.5}), ui::kWhite);
}

TEST(TriangleMeasures, RightTriangle) {
  Demo demo(7);
  demo.check(1).check(2).place({{0, 0}, {4, 0}, {0, 3}});
  EXPECT_THAT(at(demo, "S"), IsAt(4.0 / 3, 1));
  EXPECT_THAT(at(demo, "I"), IsAt(1, 1));
  EXPECT_THAT(at(demo, "H"), IsAt(0, 0));
  EXPECT_THAT(at(demo, "U"), IsAt(2, 1.5));
  EXPECT_EQ(demo.number(7, 1), 2.5);
  EXPECT_THAT(demo.results(), Contains("Winkel ABC = 36.87°"));
  EXPECT_FALSE(find(demo.place({{0, 0}, {4, 0}, {1, 0}}), "H"));
}

TEST(InnerTriangle, HasRouthsShareOfTheArea) {
  Demo demo(128);
  EXPECT_THAT(demo.allText(), HasSubstr("= 1 : 7"));
  demo.slider(2, 5).slider(1, 2).place({{0, 0}, {7, 0}, {0, 7}});
  EXPECT_THAT(demo.allText(), HasSubstr("= 3 : 13"));
  EXPECT_NEAR(cross(at(demo, "E") - at(demo, "D"), at(demo, "F") - at(demo, "D")), 49.0 * 3 / 13, 1e-3);
  EXPECT_LT(offLine(at(demo, "D"), {0, 7}, {2, 0}), 1e-4);
  // Equal parts make the cevians medians, which meet in the centroid.
  demo.slider(1, 5);
  EXPECT_THAT(demo.allText(), HasSubstr("= 0 : 1"));
  EXPECT_THAT(at(demo, "D"), IsAt(7.0 / 3, 7.0 / 3));
  // The ratio n : m gives the same share as m : n.
  EXPECT_THAT(demo.slider(1, 8).allText(), HasSubstr("= 3 : 43"));
}

TEST(CevaTriangle, ProductsAgreeAndDistancesAddUp) {
  Demo demo(55);
  const auto length = [&](const char* p, const char* q) { return distance(at(demo, p), at(demo, q)); };
  EXPECT_NEAR(demo.numberAfter("DC·EA·FB ="), length("D", "C") * length("E", "A") * length("F", "B"), 0.01);
  demo.check(6).place({{0, 3}, {-std::sqrt(3), 0}, {std::sqrt(3), 0}, {0.3, 1}});
  EXPECT_EQ(demo.numberAfter("Summe der Seitenabstände ="), 3);
  EXPECT_THAT(demo.drag(4, {4, 4}).allText(), Not(HasSubstr("Satz von")));
}

TEST(SimsonLine, FeetAreCollinearAndSteinerLineMeetsTheOrthocentre) {
  Demo demo(142);
  demo.place({{0, 0}, {4, 0}, {1, 3}, {5, 5}}).steps(7, 10);
  EXPECT_LT(offLine(at(demo, "X"), at(demo, "Y"), at(demo, "Z")), 1e-3);
  EXPECT_LT(offLine({1, 1}, at(demo, "U"), at(demo, "V")), 1e-3);
  EXPECT_NEAR(distance(at(demo, "K"), {2, 1}), std::sqrt(5), 1e-3);
}

TEST(Castillon, RecoversAnInscribedTriangleFromPointsOfItsSides) {
  Demo demo(155);
  demo.slider(1, 150);
  for (int i = 0; i < 40; ++i) {
    const Vec2 x = ui::polar(3, i), y = ui::polar(3, i + 1.7), z = ui::polar(3, i + 3 + 0.05 * i);
    const Vec2 a = lerp(y, z, -0.57 + 0.05 * i), b = lerp(z, x, 1.43 - 0.03 * i), c = lerp(x, y, 0.3 + i % 3);
    demo.place({a, b, c, {0, 0}});
    ASSERT_TRUE(find(demo, "X")) << i;
    EXPECT_NEAR(length(at(demo, "Z")), 3, 1e-3);
    EXPECT_LT(offLine(a, at(demo, "Y"), at(demo, "Z")) + offLine(b, at(demo, "Z"), at(demo, "X")) +
                  offLine(c, at(demo, "X"), at(demo, "Y")),
              0.01);
  }
  EXPECT_THAT(demo.place({{1, 1}, {1, 1}}).texts(), Contains("Keine Konstruktion möglich!"));
}

TEST(Quadrilaterals, OppositeSidesOfTheTangentOneHaveEqualSums) {
  Demo demo(151);
  demo.slider(1, 100).place({{0, 0}, {4, 0.4}, {-3.2, 0.6}});
  EXPECT_NEAR(demo.numberAfter("AB =") + demo.numberAfter("CD ="), demo.numberAfter("BC =") + demo.numberAfter("DA ="),
              0.02);
  EXPECT_FALSE(find(demo.drag(2, {1, 0}), "B"));
}

TEST(Quadrilaterals, CyclicOneObeysPtolemyAndVanAubel) {
  Demo demo(199);
  demo.place({{-3, 0}, {0, 3}, {3, 0}, {0, -3}}).check(3);
  const double radius = demo.scene().regler1 / demos::kUnit;
  EXPECT_NEAR(demo.numberAfter("e·f ="), 4 * radius * radius, 0.01) << "the diagonals of a square are diameters";
  demo.place({{-3, 1}, {-1, 3}, {2, 3}, {3, 0.5}});  // the centre lies outside
  EXPECT_EQ(demo.numberAfter("e·f ="), demo.numberAfter("b·d ="));
  EXPECT_NEAR(dot(at(demo, "E") - at(demo, "F"), at(demo, "G") - at(demo, "F")), 0, 1e-3);
}

/// The rectangles reach more than twice the radius beyond the circle, so ticking them shrinks the circle to fit the
/// picture, from the smallest window to a large one; unticking them gives back the start radius.
TEST(Quadrilaterals, CyclicOneFitsThePictureWithEveryOption) {
  for (const ui::Size panel : {ui::Size{536, 509}, ui::Size{800, 730}, ui::Size{1400, 900}}) {
    Demo demo(199);
    demo.resize(panel).check(2).check(3).check(4);
    EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty()) << panel.width << " × " << panel.height;
    EXPECT_NEAR(demo.numberAfter("e·f ="), demo.numberAfter("b·d ="), 0.01);
    EXPECT_EQ(demo.check(2, false).check(3, false).check(4, false).scene().regler1, 150);
  }
}

/// A radius of 6 units is more than the smallest picture holds: the circle is drawn smaller, but the table, the sides
/// and Ptolemy's products are those of the circle of 6 units, and a typed corner keeps its direction on it.
TEST(Quadrilaterals, CyclicOneKeepsItsTrueMeasuresWhereItIsDrawnSmaller) {
  Demo demo(199);
  demo.resize({536, 509}).slider(1, 300);
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty());
  const Vec2 centre = demo.scene().toUnits(demo.scene().punktmenge[demos::kPointS]);
  for (const char* corner : {"A", "B", "C", "D"}) EXPECT_NEAR(distance(at(demo, corner), centre), 6, 1e-4) << corner;
  EXPECT_NEAR(demo.numberAfter("Seite AB ="), distance(at(demo, "A"), at(demo, "B")), 0.01);
  EXPECT_NEAR(demo.numberAfter("e·f ="),
              distance(at(demo, "A"), at(demo, "C")) * distance(at(demo, "B"), at(demo, "D")), 0.05);
  demo.type(1, 1, base::zahlzutext2(centre.x + 6)).type(2, 1, base::zahlzutext2(centre.y));
  EXPECT_THAT(at(demo, "A"), IsAt(centre.x + 6, centre.y));
}

TEST(InterceptTheorem, DraggingKeepsTheParallels) {
  Demo demo(87);
  demo.drag(2, {4, 2}).drag(demos::kPointS, {-4, 2}).drag(1, {-2, 2}).drag(4, {2, 0}).check(1);
  EXPECT_EQ(demo.numberAfter("SE : SF ="), 0.25);
  EXPECT_THAT(demo.point(1), IsAt(-6, 2));
  EXPECT_NEAR(cross(demo.point(3) - demo.point(1), demo.point(6) - demo.point(2)), 0, 1e-9);
}

TEST(Angles, AtCircleAndTriangle) {
  Demo circle(74);
  circle.slider(2, 220).slider(6, 300).slider(3, 350);
  EXPECT_EQ(circle.scene().regler3, 216) << "B stays before A";
  EXPECT_EQ(circle.numberAfter("ABD ="), 40);
  EXPECT_EQ(circle.numberAfter("ACD ="), 140);

  Demo triangle(75);
  triangle.place({{0, 3}, {-3, 0}, {0, 0}});
  EXPECT_EQ(triangle.numberAfter("■ β ="), 45);
  EXPECT_EQ(triangle.numberAfter("■ γ ="), 90);
}

TEST(CommonTangents, TouchBothCircles) {
  Demo demo(76);
  demo.place({{0, 0}, {5, 0}}).slider(1, 200).slider(2, 50);
  EXPECT_EQ(demo.number(1, 3), 4);
  EXPECT_THAT(at(demo, "T"), IsAt(5.6, 0.8));
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"y = -0.75 x +5", "x = 4"}));
  EXPECT_FALSE(find(demo.drag(2, {1, 0}), "S"));
}

TEST(CommonTangents, KeepTheirTrueMeasuresWhereTheyAreDrawnSmaller) {
  Demo demo(76);
  demo.resize({536, 509}).slider(1, 200).slider(2, 50);
  for (const auto& [row, x] : {std::pair{1, "0"}, {2, "5"}}) demo.type(1, row, x).type(2, row, "0");
  EXPECT_THAT(demo.demonstration().strayShapes(), testing::IsEmpty());
  EXPECT_LT(distance(demo.scene().punktmenge[1], demo.scene().punktmenge[2]), 5 * 50) << "drawn smaller";
  EXPECT_EQ(demo.number(1, 3), 4);
  EXPECT_THAT(at(demo, "T"), IsAt(5.6, 0.8));
  EXPECT_THAT(demo.texts(),
              testing::IsSupersetOf({"Abstand AB = 5", "Radius 1 = 4", "Radius 2 = 1", "y = -0.75 x +5", "x = 4"}));
}

TEST(TriangleLoci, EveryPairCrossesWhereItShould) {
  const Vec2 expected[] = {
      {10.0 / 7, 6.0 / 7},   {2, 0}, {0, 1.5}, {1, 1.5}, {0, 1.5}, {0, 4.0 / 3}, {0.75, 1.5}, {1.5, 0},
      {12.0 / 13, 15.0 / 13}};
  Demo demo(49);
  demo.place({{0, 0}, {4, 0}, {0, 3}});
  for (int pair = 0; pair < 9; ++pair)
    EXPECT_THAT(at(demo.choose(pair), "D"), IsAt(expected[pair].x, expected[pair].y)) << pair;
}

TEST(FivePointConic, FindsTheCircleThroughFiveOfItsPoints) {
  Demo demo(72);
  demo.place({{-5, 0}, {-3, 4}, {4, 3}, {4, -3}, {-3, -4}});
  EXPECT_THAT(at(demo, "I"), IsAt(3, -4));
  EXPECT_LT(offLine(at(demo, "F"), at(demo, "G"), at(demo, "H")), 1e-3);
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"-0.4 X²", "-0.4 Y²", "+ 10 = 0"}));
  EXPECT_THAT(demo.place({{0, 0}}).texts(), Not(Contains("+ 10 = 0")));
}

}  // namespace
