// The Kenmotu squares, the circles through two vertices and a centre, and the division points, each against a
// theorem about them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <ranges>

#include "support/drawn_triangle.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

struct Paint : DrawnTriangle {
  using DrawnTriangle::DrawnTriangle;

  /// The values listed under this label: the two coordinates of a point in pixels, or one number.
  std::vector<std::vector<double>> listed(std::string_view label) const {
    std::vector<std::vector<double>> found;
    for (std::string line : paint->lines) {
      if (!line.starts_with(std::string(label) + "\t")) continue;
      std::ranges::replace(line, ',', '.');
      const std::string value = line.substr(label.size() + 1);
      double x = 0, y = 0;
      if (std::sscanf(value.c_str(), "( %lf | %lf )", &x, &y) == 2) {
        found.push_back({kOrigin.x + 100 * x, kOrigin.y - 100 * y});
      } else {
        found.push_back({std::stod(value)});
      }
    }
    return found;
  }
  Vec2 point(std::string_view label) const {
    const auto values = listed(label);
    EXPECT_EQ(values.size(), 1u) << label;
    return values.empty() ? Vec2{} : Vec2{values[0][0], values[0][1]};
  }
};

double offLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(q - p, r - p)) / ui::distance(p, q); }

TEST(Kenmotu, SixPointsOnTheSidesLieOnTheCircleAboutKAndPairUpAtRightAngles) {
  for (const auto& vertices : {kDefault, std::array{Point{150, 450}, Point{650, 470}, Point{420, 130}}}) {
    const Paint p(vertices, {"Kenmotu-Punkt", "Kenmotu-Quadrate", "Kenmotu-Kreis"});
    const Vec2 k = p.point("Kenmotu-Punkt");
    const TriangleMeasures& m = p.paint->measures;
    const double s = (m.a + m.b + m.c) / 2, area = std::sqrt(s * (s - m.a) * (s - m.b) * (s - m.c));
    const double side = std::sqrt(2.0) * m.a * m.b * m.c / (m.a2 + m.b2 + m.c2 + 4 * area);
    const auto points = p.listed("Kenmotu-Quadratpunkte");
    ASSERT_EQ(points.size(), 6u);
    std::vector<Vec2> d;
    for (const auto& q : points) {
      d.push_back(Vec2{q[0], q[1]} - k);
      EXPECT_NEAR(ui::distance(k, {q[0], q[1]}), side, 0.5);
    }
    // Listed from Q6 to Q1: Q6 and Q5 on BC, Q2 and Q1 on AB.
    EXPECT_LT(offLine(p.at(slot::B), p.at(slot::C), k + d[0]), 0.5);
    EXPECT_LT(offLine(p.at(slot::A), p.at(slot::B), k + d[5]), 0.5);
    // Each point's way from K is perpendicular to another's: the two sides of one square at K.
    for (const Vec2 u : d) {
      const double best = std::ranges::min(d | std::views::transform([&](Vec2 v) { return std::abs(ui::dot(u, v)); }));
      EXPECT_LT(best, side * 1.5);
    }
    const auto radius = p.listed("… Radius");
    ASSERT_FALSE(radius.empty());
    EXPECT_NEAR(radius[0][0] * 100, side, 0.1);
  }
}

TEST(ThreePointCircles, TheTrilliumPointIsAsFarFromIAsFromAAndCAndLiesOnTheCircumcircle) {
  const Paint p(kDefault, {"Trillium-Punkt", "Kreise Eckpunkte-I", "Kreise Eckpunkte-U", "Kreise Eckpunkte-H"});
  const auto a = p.listed("Länge A-Trilliumpunkt"), c = p.listed("Länge C-Trilliumpunkt"),
             i = p.listed("Länge I-Trilliumpunkt");
  ASSERT_EQ(a.size(), 1u);
  // The lengths are listed between whole pixels.
  EXPECT_NEAR(a[0][0], c[0][0], 0.01);
  EXPECT_NEAR(a[0][0], i[0][0], 0.01);
  // With "Kreise Eckpunkte-I" too, the circle through A, C and I is listed twice.
  EXPECT_EQ(std::ranges::count(p.paint->lines, std::string("Kreis ACI")), 2);
  EXPECT_EQ(std::ranges::count(p.paint->lines, std::string("Kreis BCH")), 1);
  // The centres of the circles through two vertices and H are the mirror images of U in the sides; the last drawn
  // is that of B, C and H.
  const Vec2 mirror = base::spiegelpunkt(p.at(slot::B), p.at(slot::C), p.at(slot::U));
  EXPECT_NEAR(ui::distance(p.at(388), mirror), 0, 1e-6);
  // The trillium point lies on the circumcircle and on the bisector from B.
  const Paint t(kDefault, {"Trillium-Punkt"});
  EXPECT_NEAR(ui::distance(t.at(388), t.at(slot::U)), t.paint->measures.circumradius, 1e-6);
  EXPECT_LT(offLine(t.at(slot::B), t.at(slot::I), t.at(388)), 1e-6);
}

TEST(Rosenbaum, TheTriangleIsATwentyFifthOfABC) {
  for (const auto& vertices : {kDefault, std::array{Point{150, 450}, Point{650, 470}, Point{420, 130}}}) {
    const Paint p(vertices, {"Rosenbaum-Dreieck"});
    const std::array<Vec2, 3> r = {p.at(413), p.at(414), p.at(415)};
    const std::array<Vec2, 3> abc = {p.at(slot::A), p.at(slot::B), p.at(slot::C)};
    EXPECT_NEAR(std::abs(base::signedArea(r)) * 25, std::abs(base::signedArea(abc)), 1e-6);
    const auto area = p.listed("… Dreiecksflächeninhalt");
    ASSERT_EQ(area.size(), 1u);
    EXPECT_NEAR(area[0][0], p.paint->measures.areaUnits / 25, 2e-3);
  }
  // With both divisions ticked the points end at the quarters.
  const Paint both(kDefault, {"Teilungspunkte 1:3", "Teilungspunkte 1:4"});
  const Vec2 quarter = both.at(slot::A) + (both.at(slot::B) - both.at(slot::A)) / 4;
  EXPECT_NEAR(ui::distance(both.at(407), quarter), 0, 1e-9);
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST(EveryObject, DegenerateAndSpecialTrianglesListNoNanAndNoInfinity) {
  const std::array<Point, 3> triangles[] = {
      kDefault,
      {Point{400, 100}, Point{250, 450}, Point{550, 450}},  // isosceles
      {Point{400, 100}, Point{227, 400}, Point{573, 400}},  // nearly equilateral
      {Point{100, 100}, Point{500, 400}, Point{100, 400}},  // right angle at C
      {Point{100, 300}, Point{700, 301}, Point{400, 299}},  // very flat
      {Point{-9000, 9000}, Point{9000, 9000}, Point{0, -9000}},
      {Point{400, 300}, Point{401, 300}, Point{400, 301}},  // one pixel
  };
  ObjectList objects = ObjectList::standard();
  for (int i = 0; i < objects.count(); ++i) objects.setChecked(i, true);
  ui::Bitmap picture(800, 600);
  for (const auto& vertices : triangles) {
    SCOPED_TRACE(testing::Message() << vertices[2].x << ", " << vertices[2].y);
    TrianglePaint paint(picture.canvas(), objects, vertices, kOrigin, ViewSettings{.trilinear = true}, true);
    drawTrianglePicture(paint);
    for (std::string line : paint.lines) {
      std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
  }
}

TEST(Degeneracy, TwoVerticesInOnePlaceAllOnOneLineOrLessThanAPixelHigh) {
  const struct {
    std::array<Point, 3> vertices;
    const char* reason;
  } cases[] = {
      {{Point{10, 10}, Point{10, 10}, Point{50, 20}}, "Zwei Ecken fallen zusammen: kein Dreieck."},
      {{Point{0, 0}, Point{400, 0}, Point{800, 0}}, "Die drei Ecken liegen auf einer Geraden: kein Dreieck."},
      {{Point{0, 0}, Point{800, 0}, Point{400, 0}}, "Die drei Ecken liegen auf einer Geraden: kein Dreieck."},
      {{Point{-30, 7}, Point{90, -23}, Point{10, -3}}, "Die drei Ecken liegen auf einer Geraden: kein Dreieck."},
      // The height on the longest side is 400 / 800 of a pixel.
      {{Point{0, 0}, Point{400, 0}, Point{800, 1}}, "Die drei Ecken liegen fast auf einer Geraden: kein Dreieck."},
  };
  for (const auto& [vertices, reason] : cases) EXPECT_EQ(degeneracy(vertices), reason) << vertices[2].x;
  // A height of one pixel and more is a triangle.
  EXPECT_EQ(degeneracy({Point{0, 0}, Point{400, 0}, Point{800, 3}}), std::nullopt);
  EXPECT_EQ(degeneracy(kDefault), std::nullopt);
}

/// The distance of p from the line through q and r.
double fromLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(r - q, p - q)) / ui::distance(q, r); }

TEST(EveryObject, ADegenerateTriangleListsNothingAndAFlatOneKeepsItsCentres) {
  ObjectList objects = ObjectList::standard();
  for (int i = 0; i < objects.count(); ++i) objects.setChecked(i, true);
  ui::Bitmap picture(800, 600);
  std::mt19937 random(5);
  std::uniform_int_distribution place(-2000, 2000), step(-40, 40), offset(-3, 3);
  for (int trial = 0; trial < 150; ++trial) {
    // B and C on the line through A in the direction d, and C moved off it by a few pixels in two of three trials.
    const Point a{place(random), place(random)}, d{step(random), step(random)};
    const int k1 = step(random), k2 = step(random);
    Point c{a.x + k2 * d.x, a.y + k2 * d.y};
    if (trial % 3 != 0) c += Point{offset(random), offset(random)};
    const std::array<Point, 3> vertices = {a, Point{a.x + k1 * d.x, a.y + k1 * d.y}, c};
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " " << vertices[1].x << "," << vertices[1].y << " " << c.x
                                    << "," << c.y);
    TrianglePaint paint(picture.canvas(), objects, vertices, kOrigin, ViewSettings{}, true);
    const bool triangle = drawTrianglePicture(paint);
    ASSERT_EQ(triangle, !degeneracy(vertices));
    if (trial % 3 == 0) {
      EXPECT_FALSE(triangle);
    }
    if (!triangle) {
      EXPECT_THAT(paint.lines, testing::IsEmpty());
      continue;
    }
    for (std::string line : paint.lines) {
      std::ranges::transform(line, line.begin(), [](unsigned char ch) { return std::tolower(ch); });
      ASSERT_EQ(line.find("nan"), std::string::npos) << line;
      ASSERT_EQ(line.find("inf"), std::string::npos) << line;
    }
    // The circumcentre lies as far from each vertex, the incentre as far from each side, and the orthocentre on
    // each altitude.
    const Vec2 pa = paint.real(slot::A), pb = paint.real(slot::B), pc = paint.real(slot::C);
    ASSERT_TRUE(paint.allDefined({slot::U, slot::I, slot::H}));
    const Vec2 u = paint.real(slot::U), i = paint.real(slot::I), h = paint.real(slot::H);
    const double r = ui::distance(u, pa);
    EXPECT_NEAR(ui::distance(u, pb), r, 1e-6 * r);
    EXPECT_NEAR(ui::distance(u, pc), r, 1e-6 * r);
    const double rho = fromLine(i, pa, pb);
    EXPECT_NEAR(fromLine(i, pb, pc), rho, 1e-6 * rho);
    EXPECT_NEAR(fromLine(i, pc, pa), rho, 1e-6 * rho);
    const double size = ui::distance(pa, pb) + ui::distance(pb, pc) + ui::distance(pc, pa) + ui::distance(h, pa);
    EXPECT_NEAR(ui::dot(h - pa, pc - pb), 0, 1e-6 * size * size);
  }
}

}  // namespace
}  // namespace topics::triangle
