#include <gmock/gmock.h>

#include <tuple>

#include "demos/geometry/arbelos_figure.h"
#include "demos/geometry/plane_section.h"
#include "demos/geometry/solid_values.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace {

using demos::Circle;
using demos::kPi;
using support::Demo;
using ui::Vec2;

TEST(Solids, VolumesAndSurfaces) {
  struct Case {
    int program, radio, height, radius, slider6, slider7;
    bool check3;
    double volume, surface;
  };
  const double root2 = std::sqrt(2), root3 = std::sqrt(3);
  const Case cases[] = {
      {12, 1, 100, 100, 0, 0, false, kPi, 4 * kPi},
      {12, 2, 120, 90, 0, 0, false, 0.324 * kPi, 2.16 * kPi},
      {12, 3, 160, 60, 0, 0, false, 0.192 * kPi, 1.92 * kPi},
      {12, 4, 200, 100, 0, 0, false, 4 * kPi / 3, 4 * kPi},  // sphere
      {14, 1, 80, 120, 60, 0, false, 0.672 * kPi, 3.6 * kPi},
      {14, 2, 160, 60, 60, 0, false, 0.192 * kPi, 1.92 * kPi},
      {146, 1, 100, 100, 4, 0, false, 2, 4 + 4 * root2},
      {146, 1, 200, 100, 4, 0, true, 8.0 / 3, 2 + 4 * root2 + 2 * root3},
      {197, 1, 100, 100, 4, 0, false, 2.0 / 3, 2 + 2 * root3},  // half an octahedron
      {197, 1, 100, 100, 4, 100, false, 2, 4 + 4 * root2},
      {67, 1, 200, 100, 4, 0, true, 4.0 / 3, 4 * root3},  // octahedron
      {67, 1, 200, 100, 4, 0, false, 4.0 / 3, 4 + 4 * root3},
  };
  for (const Case& c : cases) {
    Demo demo(c.program);
    demo.radio(c.radio)
        .slider(3, c.height)
        .slider(4, c.radius)
        .slider(6, c.slider6)
        .slider(7, c.slider7)
        .check(3, c.check3);
    EXPECT_NEAR(demo.numberAfter("Volumen V ="), c.volume, 6e-4) << &c - cases;
    EXPECT_NEAR(demo.numberAfter("Oberfläche A ="), c.surface, 6e-4) << &c - cases;
  }
}

TEST(Solids, SpheroidSurfaceLiesWithinItsBound) {
  Demo demo(12);
  demo.radio(4).slider(3, 200).slider(4, 50);
  const double exact = kPi / 2 * (1 + 4 * kPi / (3 * std::sqrt(3)));
  EXPECT_NEAR(demo.numberAfter("A ~"), exact, demo.numberAfter("±"));
}

TEST(Solids, OpenWithTheSidesAndTheTopFaceThatTheirCaptionNames) {
  const std::tuple<int, std::string, int, int> cases[] = {
      // program, caption, side count, top face in per cent
      {197, "Zehnseitige Pyramide", 10, 0}, {197, "Sechzehnseitige Pyramide", 16, 0},
      {197, "Dreiseitiger Stumpf", 3, 50},  {197, "N-seitiger Stumpf", 4, 50},
      {146, "Achtseitiges Prisma", 8, -1},  {146, "Quader, räumliche Darstellung", 4, -1},
  };
  for (const auto& [program, caption, sides, top] : cases) {
    Demo demo(program, caption);
    EXPECT_EQ(demo.scene().slider(6).position, sides) << caption;
    if (top >= 0) {
      EXPECT_EQ(demo.scene().slider(7).position, top) << caption;
    }
  }
}

TEST(Solids, LengthsBeyondTheSlidersTakeARoundScaleAtWhichTheyFit) {
  const std::pair<double, double> cases[] = {
      // the largest share of a slider at 1 : 1, the scale
      {0.5, 1},   {1, 1},     {0.1, 1},    {1.01, 0.5},  {2, 0.5},        {2.5, 0.2}, {5, 0.2},    {3, 0.2},
      {12, 0.05}, {0.05, 20}, {0.099, 10}, {1e-3, 1000}, {1e200, 1e-200}, {0, 1},     {1e-320, 1},
  };
  for (const auto& [share, scale] : cases) {
    const double found = demos::solids::scaleForShare(share);
    EXPECT_NEAR(found, scale, 1e-9 * scale) << share;
    if (share > 0) {
      EXPECT_LE(share * found, 1 + 1e-12) << share;
    }
  }
}

TEST(Solids, ParallelepipedKeepsTheLengthOfItsSlantedEdge) {
  Demo demo(160);
  demo.slider(3, 100).slider(4, 160).slider(6, 30).slider(7, 150).slider(8, 60);
  EXPECT_EQ(demo.numberAfter("|c| ="), 1.5);
  EXPECT_EQ(demo.numberAfter("Parallelogrammfläche ="), 0.8);
  EXPECT_EQ(demo.numberAfter("Spatvolumen ="), 0.6);
}

TEST(Solids, ParallelepipedStartsBelowItsValues) {
  // Where the seven lines of values stand: the area, the longest, ends at x = 210 and y = 135, the volume below it
  // at x = 160. Only the fourth line, from y = 76 to 94, is coloured.
  const auto inValues = [](int x, int y) { return y < 136 ? x < 212 : y < 158 && x < 160; };
  const auto coloured = [](ui::Color c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
  };
  // The pictures of a window of 800 × 600 pixels and of the smallest one.
  for (const ui::Size panel : {ui::Size{575, 566}, ui::Size{535, 486}}) {
    Demo demo(160);
    demo.resize(panel);
    int figure = 0;
    for (int y = 10; y < 158; ++y) {
      for (int x = 10; x < 212; ++x) {
        const bool redLine = y >= 74 && y < 98;
        figure += inValues(x, y) && !redLine && coloured(demo.picture().pixel(x, y));
      }
    }
    EXPECT_EQ(figure, 0) << panel.width;
  }
}

TEST(ParallelProjection, EverySolidCoversTheCentre) {
  Demo demo(62, "Isometrie");
  EXPECT_EQ(demo.scene().regler1, 30);
  for (int solid = 0; solid < 11; ++solid) EXPECT_NE(demo.choose(solid).colorAt({0, -1.5}), ui::kWhite) << solid;
}

TEST(ParallelProjection, OpensOnTheBuildingAndNamesItsAxes) {
  Demo demo(62);
  EXPECT_EQ(demo.scene().title, "Parallelprojektion Gebäude");
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"Dimetrie", "x-Achse: 7°, Maßstab 1", "z-Achse: 90°, Maßstab 1"}));
  EXPECT_EQ(demo.numberAfter("y-Achse: 42°, Maßstab"), 0.5);
  EXPECT_THAT(demo.radio(3).texts(), testing::Contains("Kavalierperspektive"));
  EXPECT_EQ(demo.numberAfter("y-Achse: 45°, Maßstab"), 0.5);
  EXPECT_THAT(demo.slider(6, 7).texts(), testing::Contains("eigene Achsen"));
  EXPECT_EQ(Demo(62, "Parallelprojektion Würfel").scene().title, "Parallelprojektion Würfel");
}

TEST(ParallelProjection, PointSymmetricSolidsStandInTheMiddle) {
  Demo demo(62);
  for (const int solid : {0, 1, 5}) {  // cube, cuboid, octahedron
    const ui::Bitmap& picture = demo.choose(solid).picture();
    const Vec2 middle = demo.scene().shifted(demo.scene().origin());
    std::vector<int> drawnRows;
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixel(ui::toPoint(middle).x, y) != ui::kWhite) drawnRows.push_back(y);
    }
    ASSERT_FALSE(drawnRows.empty()) << solid;
    EXPECT_NEAR((drawnRows.front() + drawnRows.back()) / 2.0, middle.y, 2) << solid;
  }
}

TEST(PlaneSection, NamesTheConic) {
  using namespace demos::sections;
  const auto name = [](double x, Vec2 through) {
    const auto section = cut(Body::Cone, {x, 320}, through);
    return std::string(section ? section->name : "-");
  };
  EXPECT_EQ(name(230, {60, 150}), "Ellipse");
  EXPECT_EQ(name(190, {60, 150}), "Ellipsenabschnitt");
  EXPECT_EQ(name(180, {160, 270}), "Parabel");
  EXPECT_EQ(name(180, {170, 150}), "Hyperbel");
  EXPECT_EQ(name(230, {210, 270}), "-");
  EXPECT_EQ(name(90, {50, 280}), "-");
  // Planes through the apex (140, 150); one along the right generatrix, to (208, 320), only touches the cone.
  EXPECT_EQ(name(150, {140, 150}), "Dreieck");
  EXPECT_EQ(name(208, {140, 150}), "-");
  EXPECT_EQ(cut(Body::Pyramid, {150, 320}, {140, 150}).value().name, std::string("Dreieck"));

  // The minor semi-axis is the geometric mean of the cone's radii at the ellipse's two ends, 160/7 and 160/3.
  const Section ellipse = cut(Body::Cone, {230, 320}, {60, 150}).value();
  EXPECT_NEAR(ellipse.halfWidth(ellipse.center.value()), 160 / std::sqrt(21), 1e-9);
}

TEST(PlaneSection, StartFigureStandsInTheMiddle) {
  Demo demo(51);
  const ui::Bitmap& picture = demo.picture();
  const auto coloured = [&](int x) {
    for (int y = 0; y < picture.height(); ++y) {
      const ui::Color c = picture.pixel(x, y);
      if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80) return true;
    }
    return false;
  };
  int left = 0, right = picture.width() - 1;
  while (left < right && !coloured(left)) ++left;
  while (right > left && !coloured(right)) --right;
  EXPECT_NEAR((left + right) / 2.0, picture.width() / 2.0, 0.05 * picture.width());
}

TEST(Paraboloid, SumsEncloseHalfTheCylinder) {
  Demo demo(36);
  const double cylinder = demo.slider(1, 1).numberAfter("Obersumme der Zylindervolumina =");
  EXPECT_NEAR(demo.numberAfter("Rotationskörpervolumen ="), cylinder / 2, 0.01);
  EXPECT_NEAR(demo.slider(1, 4).numberAfter("Untersumme der Zylindervolumina ="), cylinder * 3 / 8, 0.01);
}

void expectTouching(const Circle& circle, std::initializer_list<Circle> others) {
  for (const Circle& other : others) {
    EXPECT_NEAR(std::abs(distance(circle.center, other.center) - other.radius), circle.radius, 1e-9);
  }
}

TEST(Arbelos, PappusCirclesTouchTheirNeighbours) {
  using namespace demos::arbelos;
  const Arbelos figure{{0, 0}, {600, 0}, {230, 0}};
  for (const bool towardsB : {false, true}) {
    const Circle side = circleOver(towardsB ? figure.b : figure.a, figure.f);
    const auto circle = [&](Family family, int n) { return pappusCircle(figure, family, n, towardsB); };
    for (int n = 1; n <= 5; ++n) {
      const Circle before = circle(Family::Chain, n - 1), after = circle(Family::Chain, n),
                   gap = circle(Family::Second, n);
      expectTouching(after, {before, side, circleOver(figure.a, figure.b)});
      expectTouching(gap, {before, after, side});
      expectTouching(circle(Family::ThirdBefore, n), {before, gap, side});
      expectTouching(circle(Family::ThirdAfter, n), {after, gap, side});
      expectTouching(circle(Family::ThirdBetween, n), {before, after, gap});
    }
  }
}

TEST(Arbelos, MeasuresFollowArchimedes) {
  Demo demo(107);
  demo.place({{-5, 0}, {5, 0}, {-3, 0}});
  EXPECT_EQ(demo.numberAfter("Strecke FC ="), 100);
  EXPECT_NEAR(demo.numberAfter("Flächeninhalt ="), kPi / 8 * (250 * 250 - 50 * 50 - 200 * 200), 0.05);
  EXPECT_EQ(demo.radio(2).numberAfter("K1 = K2 ="), 40);
}

TEST(Arbelos, InversionGivesThePappusChain) {
  Demo demo(186);
  demo.slider(2, 3).type(1, 1, "0").type(1, 2, "2").type(1, 3, "4");
  // In the arbelos over 0, 1 and 2 the incircle has the radius 1/3, and its centre is one diameter high.
  EXPECT_EQ(demo.number(1, 5), 1.5);
  EXPECT_NEAR(demo.number(4, 1), 1, 1e-5);
  EXPECT_NEAR(demo.number(5, 1), 2.0 / 3, 1e-5);
}

TEST(Sangaku, RadiiAndSides) {
  Demo demo(130);
  EXPECT_EQ(demo.place({{-6, 0}, {6, 0}, {0, 0}}).numberAfter("Sangaku-Kreises ="), 50);
  EXPECT_EQ(demo.radio(2).place({{0, 0}, {4, 0}, {0, 4}}).numberAfter("Radius 3 ="), 25);
  EXPECT_EQ(demo.radio(3).place({{0, 0}, {4, 0}, {0, 2}}).numberAfter("Radius 3 ="), 200);

  demo.radio(4).place({{-6, 0}, {6, 0}, {0, 0}});
  EXPECT_EQ(demo.numberAfter("a1 ="), 200);
  EXPECT_NEAR(demo.numberAfter("a2 ="), 200 * std::sqrt(2) / 3, 1e-3);
  EXPECT_NEAR(demo.numberAfter("r1 ="), 200 - 100 * std::sqrt(2), 1e-3);
}

}  // namespace
