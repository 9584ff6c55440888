#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>

#include "support/drawn_triangle.h"
#include "topics/triangle/workbench/triangle_file.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

using testing::DoubleNear;

/// One paint of a triangle with some objects ticked, on a picture of 800 × 600 whose origin is its centre.
struct Paint : DrawnTriangle {
  using DrawnTriangle::DrawnTriangle;

  bool listed(std::string_view label) const {
    return std::ranges::any_of(paint->lines, [&](const std::string& line) { return line.starts_with(label); });
  }
};

/// How far r lies off the line pq, in pixels.
double offLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(q - p, r - p)) / ui::distance(p, q); }

TEST(TriangleCentres, RightTriangleThreeFourFive) {
  // Legs of 300 and 400 pixels at C: hypotenuse 500, circumradius 250, inradius (300 + 400 − 500) / 2 = 100.
  const Paint p({Point{100, 100}, Point{500, 400}, Point{100, 400}}, {"Umkreis", "Inkreis", "Höhenschnittpunkt"});
  ASSERT_TRUE(p.drawn);
  const TrianglePaint& t = *p.paint;
  EXPECT_NEAR(t.measures.circumradius, 250, 1e-9);
  EXPECT_NEAR(t.measures.inradius, 100, 1e-9);
  EXPECT_NEAR(t.measures.gamma, std::numbers::pi / 2, 1e-12);
  // U is the midpoint of the hypotenuse, H the vertex of the right angle, I lies 100 from both legs.
  EXPECT_THAT(t.real(slot::U).x, DoubleNear(300, 1e-9));
  EXPECT_THAT(t.real(slot::U).y, DoubleNear(250, 1e-9));
  EXPECT_THAT(t.real(slot::H).x, DoubleNear(100, 1e-9));
  EXPECT_THAT(t.real(slot::H).y, DoubleNear(400, 1e-9));
  EXPECT_THAT(t.real(slot::I).x, DoubleNear(200, 1e-9));
  EXPECT_THAT(t.real(slot::I).y, DoubleNear(300, 1e-9));
  // A right triangle has no polar circle.
  EXPECT_EQ(t.measures.polarRadius, 0);
  EXPECT_TRUE(p.listed("Umkreis"));
  EXPECT_TRUE(p.listed("Höhenschnittpunkt"));
}

TEST(InversionInTheIncircle, PointsOnTheIncircleStayAndDistancesGoToTheirInverse) {
  // The incircle of the 3-4-5 triangle of 100 pixels: centre (200, 300), radius 100.
  Paint p({Point{100, 100}, Point{500, 400}, Point{100, 400}}, {"Inkreis"});
  const CircleData incircle{{200, 300}, 100};
  const CircleData circles[] = {
      {{400, 300}, 50}, {{250, 150}, std::hypot(50.0, 50.0)}, {{230, 320}, 80}, {{-300, 900}, 5}, {{210, 300}, 150}};
  for (const CircleData& circle : circles) {
    SCOPED_TRACE(testing::Message() << circle.centre.x << ", " << circle.centre.y << " r " << circle.radius);
    const std::optional<CircleData> image = invertCircle(circle, incircle);
    ASSERT_TRUE(image);
    // The nearest and farthest points from I, at d − r and d + r, go to 100² / (d + r) and 100² / |d − r|.
    const double d = ui::distance(circle.centre, incircle.centre), e = ui::distance(image->centre, incircle.centre);
    const double near = 1e4 / (d + circle.radius), far = 1e4 / std::abs(d - circle.radius);
    EXPECT_NEAR(std::min(std::abs(e - image->radius), e + image->radius), near, 1e-9);
    EXPECT_NEAR(std::max(std::abs(e - image->radius), e + image->radius), far, 1e-9);
    // Twice is the identity.
    const std::optional<CircleData> back = invertCircle(*image, incircle);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->centre.x, circle.centre.x, 1e-9);
    EXPECT_NEAR(back->centre.y, circle.centre.y, 1e-9);
    EXPECT_NEAR(back->radius, circle.radius, 1e-9);
    // Through the paint it is the same, with the centre stored as a point.
    const std::optional<double> radius = p.paint->inkreisinversion(slot::Scratch, circle.centre, circle.radius);
    ASSERT_TRUE(radius);
    EXPECT_NEAR(*radius, image->radius, 1e-9);
    EXPECT_NEAR(p.paint->real(slot::Scratch).x, image->centre.x, 1e-9);
  }
  // The circle about (250, 150) passes through the point (200, 200) of the incircle, and so does its image.
  const CircleData image = *invertCircle(circles[1], incircle);
  EXPECT_NEAR(ui::distance(image.centre, {200, 200}), image.radius, 1e-9);
  // A circle that meets the incircle at right angles is its own image.
  const CircleData orthogonal{{400, 300}, std::sqrt(200.0 * 200 - 100 * 100)};
  const CircleData same = *invertCircle(orthogonal, incircle);
  EXPECT_NEAR(same.centre.x, 400, 1e-9);
  EXPECT_NEAR(same.radius, orthogonal.radius, 1e-9);
  // No circle for the image of one about I, one through I, or a point.
  for (const CircleData& circle :
       {CircleData{{200, 300}, 40}, CircleData{{260, 380}, 100}, CircleData{{260, 300}, 0}}) {
    EXPECT_FALSE(invertCircle(circle, incircle));
    EXPECT_FALSE(p.paint->inkreisinversion(slot::Scratch, circle.centre, circle.radius));
    EXPECT_FALSE(p.paint->defined(slot::Scratch));
  }
}

/// About how far, in pixels, the point lies off the conic: its value over the length of its gradient.
double offConic(const Conic& conic, Vec2 p) {
  const double h = 1e-3;
  const double gx = (conic.value(p + Vec2{h, 0}) - conic.value(p - Vec2{h, 0})) / (2 * h);
  const double gy = (conic.value(p + Vec2{0, h}) - conic.value(p - Vec2{0, h})) / (2 * h);
  return std::abs(conic.value(p)) / std::hypot(gx, gy);
}

TEST(Conics, FivePointsFixAConicAndItsTurningLineMeetsItAgain) {
  const std::array<Vec2, 5> points = {Vec2{290, 190}, Vec2{220, 420}, Vec2{560, 420}, Vec2{400, 100}, Vec2{-50, 700}};
  const std::optional<Conic> conic = conicThrough(points);
  ASSERT_TRUE(conic);
  for (const Vec2 p : points) EXPECT_LT(offConic(*conic, p), 1e-9);
  // The circle x² + y² = 25 through five of its points, and the second crossing of a line through (5, 0).
  const std::optional<Conic> circle = conicThrough({Vec2{5, 0}, Vec2{0, 5}, Vec2{-5, 0}, Vec2{3, 4}, Vec2{-4, -3}});
  ASSERT_TRUE(circle);
  const std::optional<Vec2> q = circle->secondPoint({5, 0}, {-1, 1});
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->x, 0, 1e-9);
  EXPECT_NEAR(q->y, 5, 1e-9);
  // Two points that coincide fix no conic.
  EXPECT_FALSE(conicThrough({Vec2{1, 1}, Vec2{1, 1}, Vec2{2, 5}, Vec2{7, 3}, Vec2{4, 4}}));
}

TEST(Conics, TheHyperbolasOfTheTrianglePassThroughTheirOtherCentres) {
  Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
          {"Hyperbel ABCIU", "Feuerbach-Hyperbel", "Stammler-Hyperbel", "Jerabek-Hyperbel", "Nagel-Punkt",
           "Mittenpunkt", "Lémoine-Punkt", "Ankreise", "Feuerbach-Kreis"});
  ASSERT_TRUE(p.drawn);
  const TrianglePaint& t = *p.paint;
  const auto through = [&](std::array<int, 5> numbers) {
    std::array<Vec2, 5> points;
    for (int i = 0; i < 5; ++i) points[i] = t.real(numbers[i]);
    return *conicThrough(points);
  };
  using namespace slot;
  // The Feuerbach hyperbola through A, B, C, I and H holds the Nagel point and the Mittenpunkt.
  const Conic feuerbach = through({A, B, C, I, H});
  EXPECT_LT(offConic(feuerbach, t.real(23)), 1e-6);
  EXPECT_LT(offConic(feuerbach, t.real(120)), 1e-6);
  // The Jerabek hyperbola through A, B, C, H and U holds the Lémoine point; as a rectangular hyperbola through the
  // vertices it has its centre on the nine-point circle.
  const Conic jerabek = through({A, B, C, H, U});
  EXPECT_LT(offConic(jerabek, t.real(Lemoine)), 1e-6);
  ASSERT_TRUE(t.defined(379));
  EXPECT_NEAR(ui::distance(t.real(379), t.real(N)), t.measures.circumradius / 2, 1e-6);
  EXPECT_NEAR(jerabek.k[0], -jerabek.k[2], 1e-9 * std::abs(jerabek.k[0]));
  EXPECT_TRUE(p.listed("Jerabek-Zentrum"));
  // The Stammler hyperbola through I, U, K, I_a and I_b holds I_c.
  EXPECT_LT(offConic(through({I, U, Lemoine, Excentre1, Excentre2}), t.real(Excentre3)), 1e-6);
}

TEST(TriangleCentres, EulerLineAndNinePointsOfAScaleneTriangle) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}}, {"Euler-Gerade", "Höhenfußpunkte"});
  const TrianglePaint& t = *p.paint;
  // S, H and U are collinear, and SH = 2 · US.
  EXPECT_LT(offLine(t.real(slot::H), t.real(slot::U), t.real(slot::S)), 1e-6);
  EXPECT_NEAR(ui::distance(t.real(slot::S), t.real(slot::H)), 2 * ui::distance(t.real(slot::U), t.real(slot::S)), 1e-6);
  // The feet of the altitudes and the midpoints lie on one circle about the midpoint of UH, of radius R / 2.
  const Vec2 n = (t.real(slot::U) + t.real(slot::H)) / 2;
  for (const int i : {slot::Ha, slot::Hb, slot::Hc}) {
    EXPECT_NEAR(ui::distance(n, t.real(i)), t.measures.circumradius / 2, 1e-6) << i;
  }
  for (const int i : {slot::Ma, slot::Mb, slot::Mc}) {
    // The midpoints come from whole pixels halved towards zero.
    EXPECT_NEAR(ui::distance(n, t.real(i)), t.measures.circumradius / 2, 1) << i;
  }
  EXPECT_TRUE(p.listed("Euler-Gerade"));
}

TEST(TriangleCentres, FeuerbachCircleAndTheCircleThroughBCI) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Feuerbach-Kreis", "Feuerbach-Punkt", "Umkreis Dreieck BCI", "Inkreis Dreieck ABI"});
  const TrianglePaint& t = *p.paint;
  // The centre of the nine-point circle is the midpoint of UH.
  const Vec2 n = (t.real(slot::U) + t.real(slot::H)) / 2;
  EXPECT_NEAR(t.real(slot::N).x, n.x, 1e-6);
  EXPECT_NEAR(t.real(slot::N).y, n.y, 1e-6);
  EXPECT_TRUE(p.listed("Feuerbach-Kreisradius"));
  // The circle through B, C and I has its centre where AI meets the circumcircle again.
  const Vec2 m = t.real(156);
  EXPECT_NEAR(ui::distance(m, t.real(slot::U)), t.measures.circumradius, 1e-6);
  EXPECT_LT(offLine(t.real(slot::A), t.real(slot::I), m), 1e-6);
  EXPECT_TRUE(p.listed("UmkreisradiusBCI"));
  EXPECT_TRUE(p.listed("InkreisradiusABI"));
}

TEST(TriangleCentres, ExcirclesOfTheThreeFourFiveTriangle) {
  // Legs 300 and 400 at C: the exradii are F / (s − a) with F = 60000 and s = 600, so 200, 300 and 600 pixels.
  const Paint p({Point{100, 100}, Point{500, 400}, Point{100, 400}},
                {"Ankreise", "Ankreismittelpunkte", "Ankreis-Tangentenpunkte", "Ankreis-Ankreis-Kreis AB"});
  const TrianglePaint& t = *p.paint;
  // a = |BC| = 400, b = |CA| = 300, c = |AB| = 500.
  EXPECT_NEAR(t.measures.exradii[0], 3, 1e-9);
  EXPECT_NEAR(t.measures.exradii[1], 2, 1e-9);
  EXPECT_NEAR(t.measures.exradii[2], 6, 1e-9);
  // I, A and I_a lie on the bisector at A; each excentre is as far from all three side lines as its radius.
  EXPECT_LT(offLine(t.real(slot::A), t.real(slot::I), t.real(slot::Excentre1)), 1e-6);
  for (int i = 0; i < 3; ++i) {
    const Vec2 e = t.real(slot::Excentre1 + i);
    const double r = 100 * t.measures.exradii[i];
    EXPECT_NEAR(offLine(t.real(slot::B), t.real(slot::C), e), r, 1e-6);
    EXPECT_NEAR(offLine(t.real(slot::C), t.real(slot::A), e), r, 1e-6);
    EXPECT_NEAR(offLine(t.real(slot::A), t.real(slot::B), e), r, 1e-6);
  }
  // The A-excircle touches BC at s − c = 100 from B.
  EXPECT_NEAR(ui::distance(t.real(slot::B), t.real(302)), 600 - 500, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(302), t.real(20)), 0, 1e-6);
  // The circle on I_a I_b passes through A and B.
  const Vec2 m = t.real(102);
  const double r = ui::distance(m, t.real(slot::Excentre1));
  EXPECT_NEAR(ui::distance(m, t.real(slot::A)), r, 1e-6);
  EXPECT_NEAR(ui::distance(m, t.real(slot::B)), r, 1e-6);
  EXPECT_TRUE(p.listed("Ankreisradius r1"));
  EXPECT_TRUE(p.listed("Ankreis-Ankreis AB"));
}

TEST(TriangleCentres, NagelPointAndMittenpunkt) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Nagel-Punkt", "Nagel-Gerade", "Mittenpunkt", "Mittenpunkt-Linien", "Außentangenten", "Spieker-Kreis",
                 "Nagelpunkt-Halbdreieck"});
  const TrianglePaint& t = *p.paint;
  // I, S and N lie on the Nagel line with N = 3S − 2I.
  const Vec2 n = t.real(slot::S) * 3 - t.real(slot::I) * 2;
  EXPECT_NEAR(ui::distance(t.real(23), n), 0, 1e-6);
  // The line from each excentre through the Mittenpunkt passes through the midpoint of its side.
  EXPECT_LT(offLine(t.real(slot::Excentre1), t.real(120), (t.real(slot::B) + t.real(slot::C)) / 2), 1e-6);
  EXPECT_LT(offLine(t.real(slot::Excentre2), t.real(120), (t.real(slot::A) + t.real(slot::C)) / 2), 1e-6);
  // The mirror of BC in I_b I_c touches the B-excircle: its distance from I_b is r_b.
  EXPECT_NEAR(offLine(t.real(197), t.real(198), t.real(slot::Excentre2)), 100 * t.measures.exradii[1], 1e-6);
  // The Spieker point is the midpoint of I and N, its circle half the incircle.
  EXPECT_NEAR(ui::distance(t.real(31), (t.real(slot::I) + t.real(23)) / 2), 0, 1);
  EXPECT_TRUE(p.listed("Nagelpunkt N"));
  EXPECT_TRUE(p.listed("Mittenpunkt-Linie Länge"));
  EXPECT_TRUE(p.listed("Spiekerkreis-Radius"));
  EXPECT_TRUE(p.listed("Nagelhalb-Dreieck"));
}

TEST(TriangleCentres, LemoinePointAndTheFirstLemoineCircle) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Lémoine-Punkt", "Symmedian-Linien", "1.Lémoine-Kreis", "1.Lémoine-Kreispunkte"});
  const TrianglePaint& t = *p.paint;
  // The symmedian from A meets BC in the ratio c² : b².
  const TriangleMeasures& m = t.measures;
  const Vec2 foot = t.real(56);
  EXPECT_NEAR(ui::distance(t.real(slot::B), foot) / ui::distance(foot, t.real(slot::C)), m.c2 / m.b2, 1e-9);
  // K lies on all three symmedians.
  EXPECT_LT(offLine(t.real(slot::A), foot, t.real(slot::Lemoine)), 1e-6);
  EXPECT_LT(offLine(t.real(slot::B), t.real(57), t.real(slot::Lemoine)), 1e-6);
  // The six points lie on one circle about the midpoint of UK.
  const Vec2 centre = (t.real(slot::U) + t.real(slot::Lemoine)) / 2;
  const double r = ui::distance(centre, t.real(167));
  for (int i = 168; i <= 172; ++i) EXPECT_NEAR(ui::distance(centre, t.real(i)), r, 1e-6) << i;
  EXPECT_TRUE(p.listed("1.Lémoine-Kreisradius"));
  EXPECT_TRUE(p.listed("Lémoine-Punkt"));
}

TEST(TriangleCentres, KosnitaLinesMeetInOnePoint) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Kosnita-Strecken", "Umkreispunkt-Kreis ABU", "Schwerpunktkreise", "SWK ... Mittelpunkte"});
  const TrianglePaint& t = *p.paint;
  const auto x = base::geradenschnitt(t.real(278), t.real(slot::C), t.real(279), t.real(slot::B));
  ASSERT_TRUE(x);
  EXPECT_LT(offLine(t.real(280), t.real(slot::A), *x), 1e-6);
  // The Kosnita point is the isogonal conjugate of the nine-point centre: its trilinears are
  // 1 / cos(β − γ) : 1 / cos(γ − α) : 1 / cos(α − β).
  const TriangleMeasures& m = t.measures;
  const auto kosnita =
      t.trilinear(1 / std::cos(m.beta - m.gamma), 1 / std::cos(m.gamma - m.alpha), 1 / std::cos(m.alpha - m.beta));
  ASSERT_TRUE(kosnita);
  EXPECT_NEAR(ui::distance(*kosnita, *x), 0, 1e-6);
  EXPECT_TRUE(p.listed("1.Umkreis-Kreis"));
  EXPECT_TRUE(p.listed("1.Schwerpunktkreis-Mittelpunkt"));
}

TEST(TriangleCentres, TheApolloniusCircleEnclosesTheExcircles) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Ankreis-Apollonius-Kreis", "Apollonius-Punkt", "Apollonius-Linien"});
  const TrianglePaint& t = *p.paint;
  const TriangleMeasures& m = t.measures;
  // Its radius is (r² + s²) / (4r), with r the inradius and s half the perimeter.
  const double s = (m.a + m.b + m.c) / 2, r = m.inradius;
  const Vec2 centre = t.real(97);
  const double radius = ui::distance(centre, t.real(98));
  EXPECT_NEAR(radius, (r * r + s * s) / (4 * r), 1e-6);
  for (int i = 0; i < 3; ++i) {
    // Touching from inside: the distance of the centres is the difference of the radii.
    EXPECT_NEAR(ui::distance(centre, t.real(slot::Excentre1 + i)), radius - 100 * m.exradii[i], 1e-6);
  }
  // The third line goes through the Apollonius point too.
  EXPECT_LT(offLine(t.real(slot::C), t.real(100), t.real(101)), 1e-6);
  EXPECT_TRUE(p.listed("Radius des Ankreis-Apollonius-Kreises"));
  EXPECT_TRUE(p.listed("Apollonius-Punkt"));
}

TEST(TriangleCentres, ReflectionsSchifflerThebaultAndCarnot) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}},
                {"Musselman-Kreise", "Musselman-Punkt", "Schiffler-Punkt", "Thébault-Punkt", "Carnot-Dreieck",
                 "Carnot-Dreieck-Höhenpunkt", "1.Villiers-Punkt", "Spiegelpunkte"});
  const TrianglePaint& t = *p.paint;
  // A* is A mirrored in BC.
  EXPECT_NEAR(ui::distance(t.real(294), base::spiegelpunkt(t.real(slot::B), t.real(slot::C), t.real(slot::A))), 0,
              1e-6);
  // The Schiffler point lies on the Euler line; the Thébault point, where the Euler lines of the corner triangles
  // meet, lies on the nine-point circle.
  EXPECT_LT(offLine(t.real(slot::U), t.real(slot::H), t.real(158)), 1e-6);
  EXPECT_NEAR(ui::distance(t.real(416), t.real(slot::N)), t.measures.circumradius / 2, 1e-6);
  // The Carnot triangle is ABC reflected in N, so its orthocentre 2N − H is U.
  EXPECT_NEAR(ui::distance(t.real(400), t.real(slot::U)), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(254), t.real(slot::N) * 2 - t.real(slot::C)), 0, 1e-6);
  EXPECT_TRUE(p.listed("Musselman-A-Kreis"));
  EXPECT_TRUE(p.listed("Musselman-Punkt"));
  EXPECT_TRUE(p.listed("Thébault-Punkt"));
  EXPECT_TRUE(p.listed("Carnot-Dreieck"));
  EXPECT_TRUE(p.listed("1.Villierspunkt"));
}

TEST(TriangleCentres, PolarCircleOnlyForAnObtuseTriangle) {
  const Paint acute({Point{290, 190}, Point{220, 420}, Point{560, 420}}, {"Polarkreis"});
  EXPECT_EQ(acute.paint->measures.polarRadius, 0);
  EXPECT_FALSE(acute.listed("Polarkreisradius"));
  // Obtuse at A: the polar circle's radius² is −4R² cos α cos β cos γ.
  const Paint obtuse({Point{300, 380}, Point{100, 420}, Point{700, 420}}, {"Polarkreis"});
  const TriangleMeasures& m = obtuse.paint->measures;
  ASSERT_GT(m.polarRadius, 0);
  EXPECT_NEAR(m.polarRadius * m.polarRadius, -4 * m.circumradius * m.circumradius * m.cosAlpha * m.cosBeta * m.cosGamma,
              1e-6);
  EXPECT_TRUE(obtuse.listed("Polarkreisradius"));
}

TEST(TriangleCentres, AngleBisectorFeetDivideTheSidesInTheRatioOfTheOthers) {
  const Paint p({Point{290, 190}, Point{220, 420}, Point{560, 420}}, {"Winkelhalbierende-Punkte"});
  const TrianglePaint& t = *p.paint;
  const double b = t.measures.b, c = t.measures.c;
  const Vec2 foot = t.real(213);  // on BC: BD : DC = c : b
  EXPECT_NEAR(ui::distance(t.real(slot::B), foot) / ui::distance(foot, t.real(slot::C)), c / b, 1e-9);
}

TEST(TriangleCentres, CoincidentVerticesDrawOnlyTheTriangle) {
  const Paint p({Point{300, 300}, Point{300, 300}, Point{500, 400}}, {"Umkreis", "Höhenschnittpunkt"});
  EXPECT_FALSE(p.drawn);
  EXPECT_TRUE(p.paint->lines.empty());
  EXPECT_FALSE(p.paint->defined(slot::U));
}

TEST(TriangleCentres, CollinearVerticesKeepEveryNumberFinite) {
  // Three points on a line: no area, so neither circle nor orthocentre, and no "nan" in any line.
  const Paint p({Point{100, 300}, Point{300, 300}, Point{500, 300}},
                {"Umkreis", "Inkreis", "Höhenschnittpunkt", "Höhen", "Euler-Gerade", "Winkelhalbierende"});
  EXPECT_FALSE(p.paint->defined(slot::U));
  EXPECT_FALSE(p.paint->defined(slot::H));
  for (const std::string& line : p.paint->lines) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
  }
}

TEST(TriangleListing, TrilinearCoordinatesKeepTheirSigns) {
  const Vec2 a{0, 0}, b{4, 0}, c{0, 3};
  // The excentre opposite A of the 3-4-5 triangle: trilinears −1 : 1 : 1.
  const double s = (3 + 4 + 5) / 2.0, r = 6 / (s - 5);  // the exradius on the side of length 5
  const auto t = signedTrilinears(a, b, c, Vec2{r, r});
  ASSERT_TRUE(t);
  EXPECT_NEAR((*t)[0], -1, 1e-12);
  EXPECT_NEAR((*t)[1], 1, 1e-12);
  EXPECT_NEAR((*t)[2], 1, 1e-12);
  EXPECT_FALSE(signedTrilinears(a, a, a, a));
}

TEST(TriangleListing, LineEquations) {
  const auto plain = [](std::string text) {
    std::ranges::replace(text, ',', '.');
    return text;
  };
  EXPECT_EQ(plain(lineEquationText({0, 1}, {2, 2})), "Y = 0.5 X +1 ; Anstiegswinkel 26.57°");
  EXPECT_EQ(plain(lineEquationText({1, 1}, {1, 3})), "X = 1 ; Anstiegswinkel 90°");
  EXPECT_EQ(plain(lineEquationText({0, -2}, {5, -2})), "Y = -2 ; Anstiegswinkel 0°");
}

TEST(TriangleListing, WholeLinesThroughACornerKeepTwoEnds) {
  // The diagonal of the box meets the left and the top border in one corner.
  const auto diagonal = clippedLine({10, 10}, {20, 20}, 100, 100);
  ASSERT_TRUE(diagonal);
  EXPECT_EQ((*diagonal)[0], (Vec2{0, 0}));
  EXPECT_EQ((*diagonal)[1], (Vec2{100, 100}));
  EXPECT_FALSE(clippedLine({-10, 0}, {0, -10}, 100, 100));  // misses the box
  const auto level = clippedLine({-50, 30}, {-40, 30}, 100, 80);
  ASSERT_TRUE(level);
  EXPECT_EQ((*level)[1], (Vec2{100, 30}));
}

TEST(TriangleFiles, ReadBackWhatWasWritten) {
  TriangleSetup setup;
  setup.fields = {"1", "2", "-1", "0", "2*pi", "0.5"};
  setup.ticked[0] = {"Punkt A", "Umkreis"};
  setup.ticked[3] = {"Tangentialdreieck SH"};
  const TriangleSetup back = readTriangleFile(writeTriangleFile(setup));
  EXPECT_EQ(back.fields, setup.fields);
  EXPECT_EQ(back.ticked, setup.ticked);
  // Too short for its six fields, or a fifth group: refused.
  EXPECT_THROW(readTriangleFile({"1", "2", "3"}), platform::Error);
  EXPECT_THROW(readTriangleFile({"1", "2", "3", "4", "5", "6", "#", "#", "#", "#", "Umkreis"}), platform::Error);
}

TEST(TriangleFiles, EveryTopicOfTheMenuHasABlockOfKnownObjects) {
  const ObjectList& objects = ObjectList::standard();
  EXPECT_EQ(objects.count(), 519);
  EXPECT_EQ(objects.pages()[0].names.size(), 68U);
  const std::vector<TriangleSetup>& topics = standardTopics();
  EXPECT_EQ(topics.size(), 68U);
  for (const TriangleSetup& topic : topics) {
    for (const auto& group : topic.ticked) {
      for (const std::string& name : group) EXPECT_TRUE(objects.contains(name)) << topic.caption << ": " << name;
    }
  }
}

/// The point of the listed line that starts with the label: "( x | y )" in units.
std::optional<Vec2> listedPoint(const TrianglePaint& paint, std::string_view label) {
  for (const std::string& line : paint.lines) {
    Vec2 p;
    if (line.starts_with(label) && std::sscanf(line.c_str() + label.size(), "\t( %lf | %lf )", &p.x, &p.y) == 2)
      return p;
  }
  return std::nullopt;
}

TEST(TriangleFiles, TopicsChooseTrianglesThatShowTheirTheorem) {
  const std::vector<TriangleSetup>& topics = standardTopics();
  const auto topic = [&](std::string_view caption) {
    const auto found = std::ranges::find(topics, caption, &TriangleSetup::caption);
    EXPECT_NE(found, topics.end()) << caption;
    // The fields in units, 100 pixels each, about the middle of the picture.
    std::array<Point, 3> vertices;
    for (int k = 0; k < 3; ++k) {
      vertices[k] = Point{400 + int(std::lround(std::stod(found->fields[2 * k]) * 100)),
                          300 - int(std::lround(std::stod(found->fields[2 * k + 1]) * 100))};
    }
    return std::pair{vertices, *found};
  };
  // The Gergonne line: its three Nobbs points lie within the picture of a window of 1024 × 768, which reaches
  // about 2.9 units to either side and 3.6 up and down.
  const auto [gergonne, gergonneSetup] = topic("Gergonne-Gerade");
  const Paint g(gergonne, {"Nobbs-Punkte", "Gergonne-Gerade"});
  for (const char* label : {"1.Nobbs-Punkt", "2.Nobbs-Punkt", "3.Nobbs-Punkt"}) {
    const auto p = listedPoint(*g.paint, label);
    ASSERT_TRUE(p) << label;
    EXPECT_LT(std::abs(p->x), 2.8) << label;
    EXPECT_LT(std::abs(p->y), 3.5) << label;
  }
  // X12 and X37 lie far enough apart for their labels.
  const auto [kimberling, kimberlingSetup] = topic("Kimberling-Punkte");
  const Paint k(kimberling, {"X12-Kimberling-Punkt", "X37-Kimberling-Punkt"});
  const auto x12 = listedPoint(*k.paint, "Kimberling-Punkt X12"), x37 = listedPoint(*k.paint, "Kimberling-Punkt X37");
  ASSERT_TRUE(x12 && x37);
  EXPECT_GT(ui::distance(*x12, *x37), 0.3);
  // Morley's triangle comes with the trisectors that make it.
  const auto& morley = topic("Morley-Dreieck").second.ticked;
  EXPECT_TRUE(std::ranges::any_of(
      morley, [](const auto& group) { return std::ranges::find(group, "Morley-Strecken") != group.end(); }));
}

}  // namespace
}  // namespace topics::triangle
