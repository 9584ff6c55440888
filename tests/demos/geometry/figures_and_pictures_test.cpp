#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "demos/engine/palette.h"
#include "platform/clock.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

bool isBlue(Color color) { return color.blue() > color.red() + 60; }
bool isBlueAt(const Demo& demo, Vec2 pixel) {
  return isBlue(demo.picture().pixel(ui::toPixel(pixel.x), ui::toPixel(pixel.y)));
}

/// Where a figure that was laid out for `size` shows this place.
Color colorInFitted(const Demo& demo, Vec2 size, Vec2 place) {
  const Vec2 box{demo.picture().width(), demo.picture().height()};
  const ui::Point pixel = ui::toPoint(box / 2 + (place - size / 2) * std::min(box.x / size.x, box.y / size.y));
  return demo.picture().pixel(pixel.x, pixel.y);
}

TEST(Zigzag, RunsThroughItsCorners) {
  Demo demo(220);
  demo.drag(1, {0, -1}).drag(2, {2, 1});
  EXPECT_EQ(demo.numberAfter("Periode ="), 4);
  EXPECT_EQ(demo.numberAfter("1. Nullstelle ="), 1);
  EXPECT_TRUE(isBlue(demo.colorAt({5.5, 0.5})));
  EXPECT_TRUE(isBlue(demo.check(4).colorAt({4.5, 0.5})));
  EXPECT_THAT(demo.drag(1, {0, 0.5}).texts(), Contains("keine Nullstelle"));
  EXPECT_THAT(demo.drag(1, {2, -1}).allText(), Not(HasSubstr("Periode")));
}

TEST(BinaryClock, LightsTheBitsOfTheTime) {
  platform::fixClock({.hour = 13, .minute = 5, .second = 9});
  Demo demo(241);
  const auto read = [&](Vec2 lowest, Vec2 pitch, int bits) {
    int value = 0;
    for (int bit = 0; bit < bits; ++bit) {
      const Color color = colorInFitted(demo, {840, 720}, lowest + bit * pitch + Vec2{15, 15});
      if (color.red() > color.blue() + 60) value += 1 << bit;
    }
    return value;
  };
  EXPECT_EQ(read({630, 220}, {-105, 0}, 6), 13);
  EXPECT_EQ(read({630, 480}, {-105, 0}, 6), 9);
  demo.radio(2);
  EXPECT_EQ(read({130, 520}, {0, -110}, 4), 1);
  EXPECT_EQ(read({230, 520}, {0, -110}, 4), 3);
}

TEST(RollingShapes, TraceTheKnownCurves) {
  // A circle's cycloid is 2r high after half a turn; a square's corner reaches the height of the diagonal.
  Demo circle(250);
  circle.slider(1, 60).slider(2, 60).slider(3, 60).button().steps(14, 20);
  const double ground = circle.scene().skalierenreal(260);
  EXPECT_TRUE(isBlueAt(circle, {60 * kPi, ground - 120}));

  // Half the circumference of the ellipse with the semi-axes 100 and 50 is 242.21.
  Demo ellipse(250);
  ellipse.slider(1, 100).slider(2, 50).slider(3, 100).button().steps(14, 20);
  EXPECT_TRUE(isBlueAt(ellipse, {242.21, ground - 200}));

  Demo polygon(193);
  polygon.slider(1, 70).slider(2, 4).slider(3, 169).button().steps(14, 20);
  EXPECT_TRUE(isBlueAt(polygon, {70 + 2 * 140, ground - 140 * std::sqrt(2)}));
  EXPECT_LT(polygon.steps(10, 20).scene().simulationszeit, 5) << "it starts again at the left";
}

TEST(Protractor, ConvertsBetweenTheUnits) {
  Demo demo(249);
  demo.slider(1, 30).slider(2, 90);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"α = 1/6 π", "β = 100 gon", "α−β = -1/3 π", "α−β = -60°"}));
  EXPECT_THAT(demo.slider(1, 0).radio(2).texts(), IsSupersetOf({"α = 0", "11/12 π"}));
  EXPECT_EQ(demo.drag(2, {-20, -7}).scene().regler2, 180);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"β = π", "α−β = -π"}));
}

TEST(Compass, NeedleShowsTheBearingOnTheRose) {
  // The rose is laid out in a square of 720 pixels; its needle reaches 330 pixels from the centre.
  constexpr Vec2 kSize{720, 720};
  const auto isRed = [](Color color) { return color.red() > 200 && color.green() < 80 && color.blue() < 80; };
  const auto needleAt = [&](const Demo& demo, double bearing) {
    return colorInFitted(demo, kSize,
                         kSize / 2 + 150 * Vec2{std::sin(toRadians(bearing)), -std::cos(toRadians(bearing))});
  };
  Demo demo(246);
  demo.radio(2).slider(1, 90);
  EXPECT_TRUE(isRed(needleAt(demo, 90))) << "the needle turns clockwise, east is on the right";
  EXPECT_FALSE(isRed(needleAt(demo, 270)));
  demo.radio(1);
  EXPECT_TRUE(isRed(needleAt(demo, 0))) << "with the rose turning, the needle points up";
  EXPECT_EQ(demo.slider(1, 357).steps(1, 7).scene().regler1, 0);
}

TEST(FractionPictures, EndWithTheResult) {
  Demo demo(248);
  demo.check(1, false);
  const auto last = [&](int count) {
    const std::vector<std::string> texts = demo.texts();
    return std::vector(texts.end() - count, texts.end());
  };
  EXPECT_THAT(last(5), testing::ElementsAre("6", "12", "=", "1", "2"));
  demo.check(2);
  EXPECT_THAT(last(3), testing::ElementsAre("+", "17", "12"));
  EXPECT_EQ(demo.slider(4, 2).scene().regler3, 2);
}

TEST(TriangleSubdivision, SharesAreThoseOfTheDrawnParts) {
  Demo demo(247);
  demo.slider(2, 2);
  EXPECT_NEAR(demo.number(8, 1), 100.0 / 60, 1e-4);
  demo.slider(2, 5).slider(1, 2).drag(3, {-3, 4});
  const auto area = [&](std::string_view corners) {
    std::vector<Vec2> polygon;
    for (const char name : corners) polygon.push_back(demo.point(name >= 'a' ? name - 'a' + 4 : name - 'A' + 1));
    return std::abs(signedArea(polygon));
  };
  for (int row = 1; row <= 5; ++row) {
    EXPECT_NEAR(100 * area(demo.cell(6, row)) / area("ABC"), demo.number(8, row), 1e-4) << demo.cell(6, row);
  }
  EXPECT_EQ(demo.slider(1, 5).scene().regler2, 6);
}

TEST(DihedralSymmetry, CopiesLieAtTheRotationsOnly) {
  Demo demo(252);
  demo.slider(1, 3).check(1, false).check(2, false);
  const auto isCovered = [&](double degrees) { return demo.colorAt(ui::polar(5.5, toRadians(degrees))) != kWhite; };
  for (const double degrees : {90, 210, 330}) EXPECT_TRUE(isCovered(degrees) && !isCovered(degrees + 60));
}

TEST(Seasons, EarthStandsLeftInJuneWithItsFarSideDark) {
  Demo demo(245);
  EXPECT_EQ(demo.slider(1, 45).scene().slider(1).text, "14.2.");
  EXPECT_EQ(demo.slider(1, 365).scene().slider(1).text, "31.12.");
  demo.slider(3, 100).slider(1, 172).check(3, false);
  const int middle = demo.picture().height() / 2;
  EXPECT_LT(2 * demo.picture().pixel(60 - 12, middle).luminance(), demo.picture().pixel(60 + 12, middle).luminance());
}

TEST(BoxPlot, SumsUpTypedValues) {
  Demo demo(244);
  demo.slider(1, 1);
  int row = 1;
  for (const char* value : {"3", "-1", "1", "0"}) {
    demo.type(1, row, value).type(2, row, "1");
    ++row;
  }
  EXPECT_EQ(demo.numberAfter("Median ="), 0.5);
  EXPECT_EQ(demo.numberAfter("Mittelwert ="), 0.75);
  EXPECT_EQ(demo.type(1, 4, "").numberAfter("Median ="), 1);

  demo.resize({1900, 1400}).type(2, 1, "1");
  EXPECT_EQ(demo.cell(2, 1), "1");
}

TEST(Thales, RightAngleAndLunesHoldEverywhere) {
  Demo demo(35);
  demo.check(1).check(4);
  for (const double x : {-20.0, -2.0, 0.0, 3.0}) {
    demo.drag(3, {x, 0});
    const double a = demo.numberAfter("Kathete BC =");
    const double b = demo.numberAfter("Kathete AC =");
    EXPECT_NEAR(demo.numberAfter("Winkel Alpha =") + demo.numberAfter("Winkel Beta ="), 90, 0.11);
    EXPECT_NEAR(demo.numberAfter("Dreieck = Flächeninhalt Möndchen ="), a * b / 200, 0.11);
    EXPECT_NEAR(demo.numberAfter("Inkreisradius ="), (a + b - std::hypot(a, b)) / 2, 0.11);
  }
}

TEST(CopyingLinkages, PenLiesAtTheImageOfA) {
  Demo inversor(206);
  inversor.slider(1, 350).drag(1, {3, 0});
  EXPECT_TRUE(isBlue(inversor.colorAt({-5 + (49.0 - 25) / 8, 0})));
  EXPECT_EQ(inversor.drag(1, {-4.5, 0}).point(1), Vec2(3, 0)) << "too near the pivot";

  Demo pantograph(204);
  EXPECT_TRUE(isBlue(pantograph.drag(1, {-1, -1}).colorAt({1, 1})));
}

TEST(CopyingLinkages, HouseClosesAndTraceIsLimited) {
  Demo demo(204);
  const Vec2 home = demo.point(1);
  EXPECT_LT(distance(demo.steps(409).point(1), home), 1e-9);
  EXPECT_EQ(demo.steps(50).scene().spur.size(), 450u);
  EXPECT_TRUE(demo.check(1, false).scene().spur.empty());
}

TEST(CopyingLinkages, PantographKeepsItsPlaceWhenTheBarsChange) {
  Demo demo(204);
  const Vec2 a = demo.point(1);
  const std::size_t traced = demo.scene().spur.size();
  // A lies 210·√2 pixels from the pivot, out of reach of two bars of 100.
  EXPECT_THAT(demo.slider(1, 100).texts(), Contains("Bei dieser Stablänge erreicht das Gestänge A nicht."));
  EXPECT_EQ(demo.point(1), a);
  EXPECT_EQ(demo.slider(1, 260).slider(2, 60).scene().spur.size(), traced);
  EXPECT_THAT(demo.allText(), Not(HasSubstr("erreicht")));
}

TEST(CopyingLinkages, PantographShrunkIntoTheSmallestWindowStillCopiesAtFiveToThree) {
  Demo demo(204);
  // The pivot lies 120 pixels left of the origin and 120 below it in this picture, and bars of 240 reach beyond it.
  demo.resize({536, 509}).slider(1, 240).slider(2, 160);
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty());
  const Vec2 pivot{-2.4, -2.4};
  const Vec2 a = demo.point(1);
  EXPECT_LT(distance(a, pivot), 126 * std::sqrt(2) / 50) << "drawn smaller";
  EXPECT_TRUE(isBlue(demo.colorAt(pivot + (a - pivot) * 5 / 3)));
}

TEST(CircleArea, SectorsKeepTheirAreaInTheRow) {
  Demo demo(200);
  for (const int pairs : {3, 8, 60}) {
    demo.slider(1, pairs);
    // The circle fills the upper half of the picture, the row of sectors the lower one.
    int yellow[2] = {};
    int blue[2] = {};
    for (int y = 0; y < demo.picture().height(); ++y) {
      const int half = 2 * y / demo.picture().height();
      for (int x = 0; x < demo.picture().width(); ++x) {
        const Color color = demo.picture().pixel(x, y);
        yellow[half] += color.red() > 200 && color.blue() < 170;
        blue[half] += color.blue() > 200 && color.red() < 170;
      }
    }
    EXPECT_NEAR(1.0 * yellow[1] / yellow[0], 1, 0.03) << pairs;
    EXPECT_NEAR(1.0 * blue[1] / blue[0], 1, 0.03) << pairs;
  }
}

TEST(Salinon, IsAsLargeAsTheCircle) {
  Demo demo(207);
  demo.check(1, false).check(2, false).check(3, false);
  for (const double height : {-1.0, 2.0}) {
    demo.drag(3, {0, height});
    int pixels = 0;
    for (int y = 0; y < demo.picture().height(); ++y) {
      for (int x = 0; x < demo.picture().width(); ++x) {
        const Color color = demo.picture().pixel(x, y);
        pixels += color.green() > color.blue() + 40;
      }
    }
    EXPECT_NEAR(pixels / (kPi * 210 * 210), 1, 0.01);
  }
}

TEST(Monge, CentresOfSimilitudeAreCollinear) {
  Demo demo(205);
  demo.check(2).drag(1, {-3, 2});
  const auto expectCollinear = [](Vec2 p, Vec2 q, Vec2 r) { EXPECT_NEAR(cross(q - p, r - p), 0, 1e-3); };
  expectCollinear(demo.tablePoint(3, 1), demo.tablePoint(3, 2), demo.tablePoint(3, 3));
  expectCollinear(demo.tablePoint(3, 1), demo.tablePoint(6, 2), demo.tablePoint(6, 3));
  EXPECT_EQ(demo.slider(1, 50).slider(2, 50).cell(3, 1), "");
}

/// A circle of 4 units does not fit the smallest picture, nor does X, 1.5 gaps AB beyond A: the figure is drawn
/// smaller, and the table gives the true places, also of a centre typed there.
TEST(Monge, DrawsTheFigureSmallerWithTheTruePlacesInTheTable) {
  Demo demo(205);
  demo.resize({536, 509}).slider(1, 120).slider(2, 200);
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty());
  const auto expectX = [&demo] {
    const Vec2 a = demo.tablePoint(0, 1);
    const Vec2 b = demo.tablePoint(0, 2);
    EXPECT_LT(distance(demo.tablePoint(3, 1), a + 120.0 / (200 - 120) * (a - b)), 1e-4);
  };
  expectX();
  demo.type(1, 1, "-3").type(2, 1, "0,5").type(1, 2, "1");
  EXPECT_EQ(demo.tablePoint(0, 1), Vec2(-3, 0.5));
  expectX();
}

TEST(UlamSpiral, MarksThePrimes) {
  Demo demo(243);
  demo.slider(1, 10);
  const Vec2 center{demo.picture().width() / 2, demo.picture().height() / 2};
  const Vec2 cells[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  const auto marks = [&] {
    std::string text;
    for (const Vec2 cell : cells) text += isBlueAt(demo, center + 20 * cell) ? 'p' : '.';
    return text;
  };
  EXPECT_EQ(marks(), ".pp.p.p..");
  demo.check(1);
  EXPECT_EQ(marks(), "ppp.pp.pp") << "3, 5, 7 … 19";
}

TEST(GlideReflection, MirrorsAndMovesAlongTheAxis) {
  Demo demo(242);
  demo.drag(kPointS, {-4, 0}).drag(kPointT, {4, 0}).drag(1, {-2, 3}).slider(1, 25);
  EXPECT_EQ(demo.tablePoint(6, 1), Vec2(0.5, -3));
  EXPECT_EQ(demo.drag(kPointS, {4, 0}).cell(7, 1), "");
}

TEST(Shadows, RaysOfAPointLampAreTangents) {
  Demo demo(235);
  demo.radio(1).slider(1, 100).slider(2, 150);
  // The lamp stands 110 before the ball's centre and 590 before the wall.
  const double height = 590 * std::tan(std::asin(50.0 / 110));
  const auto isDark = [&](double y) { return colorInFitted(demo, {850, 720}, {684, 360 - y}).luminance() < 30; };
  EXPECT_TRUE(isDark(height - 3));
  EXPECT_FALSE(isDark(height + 3));
}

TEST(WaterWaves, EqualOpposedWavesCancel) {
  Demo flat(254);
  Demo opposed(254);
  EXPECT_EQ(opposed.radio(6).slider(2, 80).slider(3, 80).steps(5).picture(), flat.slider(2, 0).picture());
}

TEST(Spirolateral, ClosesAfterFourRoundsAndFitsAStraightPath) {
  Demo demo(255);
  demo.slider(1, 1).slider(2, 90).slider(3, 4);
  const Vec2 center = Vec2{demo.picture().width(), demo.picture().height()} / 2;
  for (const Vec2 side : regularPolygon({center, center.y - 20}, 4)) EXPECT_TRUE(isBlueAt(demo, side));
  EXPECT_TRUE(isBlueAt(demo.slider(2, 0), center));
}

}  // namespace
}  // namespace demos
