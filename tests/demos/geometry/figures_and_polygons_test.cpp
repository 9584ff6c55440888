#include <gmock/gmock.h>

#include <cmath>

#include "demos/engine/palette.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

void expectAt(Vec2 point, Vec2 expected) { EXPECT_LT(distance(point, expected), 1e-4) << point.x << " | " << point.y; }

TEST(Pythagoras, TheoremsHoldForTheTriangle345) {
  Demo demo(102);
  demo.place({{-3, 0}, {3, 0}, {-0.84, 0}});  // c = 15 cm, q = 5.4 cm
  EXPECT_EQ(demo.numberAfter("Kathete AC ="), 9);
  EXPECT_EQ(demo.numberAfter("Kathete BC ="), 12);
  EXPECT_EQ(demo.numberAfter("Summe der Kathetenquadrate a²+b² ="), 225);
  EXPECT_EQ(demo.radio(3).numberAfter("Rechteck A ="), 144);
  EXPECT_EQ(demo.radio(4).numberAfter("Rechteck A ="), 81);
  EXPECT_EQ(demo.radio(5).numberAfter("Höhenquadrat A ="), 51.84);
  EXPECT_EQ(demo.numberAfter("Rechteck A ="), 51.84);
}

TEST(Pythagoras, BothSidesShowOneNumberWhereTheRoundingIsClose) {
  Demo demo(102, "Höhensatz");
  demo.place({{-2.2, 0}, {3.66, 0}, {0, 0}});  // p·q = 9.15 cm · 5.5 cm = 50.325 cm²
  EXPECT_EQ(demo.numberAfter("Höhenquadrat A ="), demo.numberAfter("Rechteck A ="));
}

TEST(Pythagoras, ACannotPassB) {
  Demo demo(102, "Höhensatz");
  demo.drag(1, {8, 2});
  EXPECT_EQ(demo.numberAfter("Hypotenuse AB ="), 5);
  EXPECT_EQ(demo.numberAfter("Hypotenusenabschnitt AF = q ="), 0.5);
}

TEST(PythagoreanFigures, SemicirclesLieOutsideTheLegs) {
  Demo demo(159);
  demo.slider(1, 0).place({{-3, 0}, {3, 0}, {0, 0}});
  EXPECT_EQ(demo.scene().punktanzahl, 3);
  for (const Vec2 inside : {Vec2{2.8, 2.8}, {-2.8, 2.8}, {0.5, -2.8}}) EXPECT_NE(demo.colorAt(inside), kWhite);
  for (const Vec2 outside : {Vec2{3.2, 3.2}, {0.6, 0.8}, {0.5, -3.2}}) EXPECT_EQ(demo.colorAt(outside), kWhite);
}

TEST(Varignon, SidesAreHalfTheDiagonals) {
  Demo demo(96);
  demo.place({{-3, -1}, {1, -2}, {3, 7}, {-2, 2}});
  for (const char* side : {"Seite EF", "Seite GH"}) EXPECT_EQ(demo.numberAfter(side), 5);
  for (const char* side : {"Seite FG", "Seite HE"}) EXPECT_EQ(demo.numberAfter(side), 2.5);
  EXPECT_EQ(demo.cell(0, 5), "S");
  EXPECT_EQ(demo.place({{0, 0}, {0, 2}, {3, 0}, {3, 2}}).cell(0, 5), "") << "parallel diagonals";
}

TEST(StarPolygons, SideIsTheChord) {
  Demo demo(83);
  demo.slider(1, 6).slider(3, 100);
  for (const int step : {2, 4, 8}) EXPECT_EQ(demo.slider(2, step).numberAfter("Seite"), 3.46);
}

TEST(FordCircles, FollowTheFareySequence) {
  Demo demo(100);
  demo.slider(1, 5);
  std::string fractions;
  for (int i = 0; i < 12; ++i) fractions += demo.cell(i / 5 * 3, i % 5 + 1) + " ";
  EXPECT_EQ(fractions, "0/1 1/5 1/4 1/3 2/5 1/2 3/5 2/3 3/4 4/5 1/1  ");
  expectAt(demo.tablePoint(0, 5), {0.4, 0.02});
}

TEST(SteinerChain, ConcentricRingHasConcentricImage) {
  // Six circles of radius 1 at the distance 2 reach from 1 to 3; their images reach from 9 to 3.
  Demo demo(19);
  demo.slider(1, 6).slider(2, 150).slider(3, 150).place({{0, 0}, {0, 0}});
  expectAt(demo.tablePoint(3, 1), {6, 0});
  expectAt(demo.tablePoint(6, 1), {3, 3 * std::sqrt(3)});
}

TEST(SteinerChain, StandsInTheMiddleOfThePicture) {
  Demo demo(19);
  const ui::Bitmap& picture = demo.picture();
  const int row = ui::toPixel(demo.scene().punktmenge[1].y);
  std::vector<int> navy;  // where the row crosses the images of the two circles about A
  for (int x = 0; x < picture.width(); ++x) {
    if (const Color color = picture.pixel(x, row); color.blue() > color.red() + 60 && color.luminance() < 90)
      navy.push_back(x);
  }
  ASSERT_FALSE(navy.empty());
  // The figure reaches from the mirror about B on the left to the concentric ring about A on the right.
  const Scene& scene = demo.scene();
  const double left = scene.shifted(scene.punktmenge[2]).x - scene.regler3;
  const double right = scene.shifted(scene.punktmenge[1]).x + scene.regler2;
  EXPECT_GT(left, 0);
  EXPECT_LT(right, picture.width());
  EXPECT_NEAR((left + right) / 2, picture.width() / 2.0, 25);
  EXPECT_GT(navy.back() - navy.front(), picture.height() / 2) << "and the images are large";
}

/// Each radius stops where the figure still fits with the other as it stands, so that both at their ends fit too.
TEST(SteinerChain, RadiiStopWhereTheImagesStillFit) {
  for (const ui::Size panel : {ui::Size{536, 509}, ui::Size{1400, 1000}}) {
    Demo demo(19);
    demo.resize(panel).check(1);
    for (const int slider : {2, 3, 2}) {
      demo.slider(slider, demo.scene().slider(slider).max);
      EXPECT_THAT(demo.demonstration().strayShapes(), testing::IsEmpty()) << panel.width << ", slider " << slider;
    }
    EXPECT_LT(demo.scene().slider(3).max, 700) << "a mirror 700 pixels across is wider than the picture";
  }
}

TEST(SquareThroughPoints, SidesPassThroughThePoints) {
  Demo demo(164);
  demo.check(3);
  for (const int column : {3, 6}) {
    const Vec2 p = demo.tablePoint(column, 1);
    const Vec2 q = demo.tablePoint(column, 2);
    const Vec2 r = demo.tablePoint(column, 3);
    const Vec2 s = demo.tablePoint(column, 4);
    EXPECT_NEAR(distance(p, q), distance(p, r), 1e-4);
    int point = 0;
    for (const Line& side : {Line{p, r}, Line{r, s}, Line{q, s}, Line{p, q}}) {
      EXPECT_LT(distance(foot(demo.point(point + 1), side), demo.point(point + 1)), 1e-2);
      ++point;
    }
  }
  demo.place({{-2, 0}, {0, 2}, {2, 0}, {0, -2}});
  EXPECT_EQ(demo.cell(3, 1), "") << "every rectangle through these points is a square";
}

TEST(QuadrilateralMeasures, ListsTheSquare) {
  const Demo demo(8);
  EXPECT_EQ(demo.numberAfter("Seite d ="), 6);
  EXPECT_EQ(demo.numberAfter("Diagonale BD = f ="), 8.49);
}

TEST(MidpointPolygon, AllNineMidpointsCanBeTyped) {
  Demo demo(111);
  demo.slider(1, 4).type(1, 9, "2");
  EXPECT_EQ(demo.point(9).x, 2);
  for (int i = 1; i <= 9; ++i) expectAt(midpoint(demo.tablePoint(3, i), demo.tablePoint(3, i % 9 + 1)), demo.point(i));
}

TEST(Congruence, SecondTriangleNeedsTheAngleOppositeTheShorterSide) {
  Demo demo(145);
  demo.radio(4).place({{0, 0}, {4, 3}, {5, 0}, {-5, 1}});
  EXPECT_THAT(demo.texts(), Contains("2. Dreieck existiert!"));
  expectAt(demo.tablePoint(3, 4), {-2, 1});
  EXPECT_EQ(demo.place({{0, 0}, {4, 3}, {9, 0}}).cell(3, 4), "");
}

TEST(Similarity, CongruentCopyHasNoCentre) {
  Demo demo(230);
  demo.slider(1, 100).place({{0, 0}, {1, 0}, {0, 1}, {2, 1}});
  expectAt(demo.tablePoint(3, 2), {4, 1});
  EXPECT_EQ(demo.numberAfter("β = β' ="), 45);
  EXPECT_EQ(demo.colorAt({-2, -1}), kYellow);
  EXPECT_THAT(demo.slider(1, 50).texts(), Not(Contains("Z")));
}

/// Stretched by 4 the copy does not fit the smallest picture: both triangles are drawn smaller, and the table gives
/// their true corners, also of a corner typed there.
TEST(Similarity, DrawsBothTrianglesSmallerWithTheTrueCornersInTheTable) {
  Demo demo(230);
  demo.resize({536, 509}).slider(1, 200);
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty());
  const auto expectCopy = [&demo] {
    for (const int row : {2, 3}) {
      const Vec2 stretched = demo.tablePoint(3, 1) + 4 * (demo.tablePoint(0, row) - demo.tablePoint(0, 1));
      EXPECT_LT(distance(demo.tablePoint(3, row), stretched), 1e-4) << row;
    }
  };
  expectCopy();
  demo.type(1, 2, "1").type(2, 2, "1");
  expectAt(demo.tablePoint(0, 2), {1, 1});
  expectCopy();
}

TEST(SimilitudeCentres, DivideTheCentreLineByTheRadii) {
  Demo demo(229);
  demo.place({{0, 0}, {0, 2}, {3, 0}, {3, 1}});
  expectAt(demo.tablePoint(6, 1), {6, 0});
  expectAt(demo.tablePoint(6, 2), {2, 0});
  EXPECT_EQ(demo.place({{0, 0}, {0, 1}}).cell(6, 1), "");
}

TEST(GearTrain, TurnsAreInverseToTheTeeth) {
  Demo demo(231);
  EXPECT_THAT(demo.slider(1, 12).slider(2, 18).slider(3, 24).texts(), Contains("Umdrehungszahl 6 : 4 : 3"));
  EXPECT_THAT(demo.check(3).texts(), Contains("Umdrehungszahl 3 : 2"));
}

class PoincareDisc : public testing::Test {
 protected:
  Demo demo{140};
  const double radius = (demo.scene().mitte - 20) / kUnit;
};

TEST_F(PoincareDisc, MeasuresHyperbolically) {
  demo.check(1).place({{radius / 2, 0}});
  EXPECT_NEAR(demo.number(4, 1), 1.973, 1e-3);
  EXPECT_NEAR(demo.number(6, 2), 38.21, 1e-2);
  EXPECT_NEAR(demo.number(8, 1), 1.141, 1e-3);
  EXPECT_EQ(demo.place({{radius + 1, 0}}).cell(4, 1), "");
}

TEST_F(PoincareDisc, ConcaveQuadrilateralIsTwoTriangles) {
  const double half = demo.place({{-3, -2}, {0, 0}, {0, 4}}).number(8, 1);
  demo.slider(1, 4).place({{-3, -2}, {0, 0}, {3, -2}, {0, 4}});
  EXPECT_GT(demo.number(6, 2), 180);
  EXPECT_NEAR(demo.number(8, 1), 2 * half, 1e-3);
}

TEST(PolygonOverlap, MeasuresTheCommonPart) {
  Demo demo(217);
  EXPECT_EQ(demo.numberAfter("Fläche von Polygon 1 ="), 32);
  EXPECT_EQ(demo.numberAfter("Punkte der Überlappungsfläche"), 4);
  EXPECT_EQ(demo.numberAfter("Schnittfläche"), 8);
  EXPECT_EQ(demo.place({{1, 0}, {2, 0}, {2, 1}, {1, 1}}).numberAfter("Schnittfläche"), 1);
  EXPECT_EQ(demo.place({{-2, 0}, {-4, 1}, {-5, 0}, {-4, -1}}).numberAfter("Punkte der Überlappungsfläche"), 1);
  EXPECT_THAT(demo.place({{1, 0}, {2, 1}, {2, 0}, {1, 1}}).texts(), Contains("Polygon 1 ist nicht konvex"));
}

TEST(PolygonOverlap, TwoDodecagonsGive24Corners) {
  Demo demo(217);
  demo.slider(1, 12).slider(2, 12).place(regularPolygon({{2, 0}, 4}, 12, kPi / 12));
  EXPECT_EQ(demo.cell(6, 24), "S24");
  EXPECT_EQ(demo.place(regularPolygon({{2, 0}, 4}, 12)).numberAfter("Punkte der Überlappungsfläche"), 12);
  EXPECT_EQ(demo.numberAfter("Schnittfläche"), 48);
}

TEST(PolygonCentroid, WeighsTheArea) {
  Demo demo(118);
  demo.place({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 5}, {0, 5}, {0, 2}});  // two bars of the area 4
  EXPECT_EQ(demo.numberAfter("Flächeninhalt"), 8);
  EXPECT_EQ(demo.numberAfter("Schwerpunkt S("), 1.25);
  EXPECT_THAT(demo.place({{4, 0}, {0, 0}}).texts(), Contains("selbstschneidendes Polygon"));
  EXPECT_THAT(demo.allText(), Not(HasSubstr("Schwerpunkt")));
}

TEST(AngleTrisection, TriplesTheAngleAndKeepsABeyondD) {
  Demo demo(202);
  const Vec2 b = demo.scene().toUnits(demo.scene().design(50, 300));
  demo.drag(1, b + Vec2{8, 8});
  EXPECT_EQ(demo.numberAfter("■ Winkel ADE ="), 135);
  expectAt(demo.drag(1, b + Vec2{2, 1}).point(1), b + Vec2{8, 8});
}

TEST(EllipticBilliard, BallFromOneFocusPassesTheOther) {
  Demo demo(253);
  demo.check(1).slider(1, 90).slider(2, 2).place({{-5, 0}, {0, 4}, {-3, 0}});
  EXPECT_EQ(demo.colorAt({-3, 3.2}), kYellow);
  EXPECT_EQ(demo.colorAt({63.0 / 13, -64.0 / 65}), kYellow);  // on the line from there through (3 | 0)
}

TEST(GaussianPrimes, WalkTurnsRightAtEveryPrime) {
  Demo demo(10);
  demo.slider(1, 11);  // two lattice units to the unit
  const auto& lines = demo.click({0.5, 0.5}).results();
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
              ElementsAre("Zyklus", "1+1*i", "2+1*i", "2-1*i", "1-1*i", "1+1*i"));
  EXPECT_EQ(demo.click({1.5, 0}).results().back(), "3+0*i");
  EXPECT_THAT(demo.click({2.5, 0}).results(), ElementsAre("Zyklus"));
}

TEST(GaussianPrimes, LongWalkIsCutShort) {
  Demo demo(10);
  demo.slider(1, 31).click({-29.9, -29.4});
  EXPECT_THAT(demo.texts(), Contains("Zyklus nach 10000 Strecken abgebrochen"));
}

TEST(EllipticCurve, FitsAndAdds) {
  Demo demo(84);
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"y² = x³ +2 x +4", "S (-1 | -1)"}));
  EXPECT_THAT(demo.slider(1, 4).place({{0, 1}, {1, 2}, {-1, 0}, {2, 3}}).texts(), Contains("y² = x² +2 x +1"));
  EXPECT_THAT(demo.slider(1, 2).place({{1, 1}, {1, -1}}).allText(), Not(HasSubstr("y²")));
}

}  // namespace
}  // namespace demos
