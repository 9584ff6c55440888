// The objects from the Epstein points to the Steiner ellipses, each against a theorem about it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/drawn_triangle.h"
#include "topics/triangle/workbench/epstein_yff.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

/// One paint of a triangle with some objects ticked, on a picture of 800 × 600 whose origin is its centre.
struct Paint : DrawnTriangle {
  using DrawnTriangle::DrawnTriangle;

  /// The first number of the first line with this label.
  double value(std::string_view label) const {
    for (std::string line : paint->lines) {
      if (!line.starts_with(std::string(label) + "\t")) continue;
      std::ranges::replace(line, ',', '.');
      return std::stod(line.substr(label.size() + 1));
    }
    ADD_FAILURE() << "not listed: " << label;
    return 0;
  }
};

double offLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(q - p, r - p)) / ui::distance(p, q); }

/// The length of the chord that the triangle cuts from the line through p in the direction d.
double chord(const Paint& p, Vec2 point, Vec2 d) {
  std::vector<Vec2> ends;
  for (const auto& [i, j] : {std::pair{slot::A, slot::B}, {slot::B, slot::C}, {slot::C, slot::A}}) {
    const auto x = base::geradenschnitt(p.at(i), p.at(j), point, point + d);
    if (x && ui::distance(*x, p.at(i)) + ui::distance(*x, p.at(j)) < ui::distance(p.at(i), p.at(j)) + 1e-6) {
      ends.push_back(*x);
    }
  }
  return ends.size() >= 2 ? ui::distance(ends[0], ends[1]) : 0;
}

TEST(YffCentralTriangle, ItsSidesAreCongruentIsoscelizersPerpendicularToTheBisectors) {
  for (const auto& vertices : {kDefault, std::array{Point{100, 500}, Point{700, 480}, Point{250, 120}}}) {
    const Paint p(vertices, {"Yff-Zentralgeraden", "Yff-Zentralpunkt", "Yff-Randdreieckspunkte",
                             "Yff-Randdreiecke füllen", "Yff-Zentraldreieck"});
    ASSERT_TRUE(p.drawn);
    const Vec2 y = p.at(178), y1 = p.at(179), y2 = p.at(180), y3 = p.at(181), incentre = p.at(slot::I);
    // Each side of the central triangle is perpendicular to the bisector of the angle it cuts off.
    EXPECT_NEAR(ui::dot(y1 - y2, incentre - p.at(slot::C)), 0, 1e-6 * ui::distance(y1, y2) * 300);
    EXPECT_NEAR(ui::dot(y1 - y3, incentre - p.at(slot::B)), 0, 1e-6 * ui::distance(y1, y3) * 300);
    EXPECT_NEAR(ui::dot(y3 - y2, incentre - p.at(slot::A)), 0, 1e-6 * ui::distance(y3, y2) * 300);
    // The parallels through the central point X173 cut three chords of one length from the triangle.
    const double l = chord(p, y, y1 - y2);
    EXPECT_GT(l, 10);
    EXPECT_NEAR(chord(p, y, y3 - y2), l, 1e-6);
    EXPECT_NEAR(chord(p, y, y1 - y3), l, 1e-6);
    // The border points lie on the sides: 226 and 227 on BC.
    EXPECT_LT(offLine(p.at(slot::B), p.at(slot::C), p.at(226)), 1e-6);
    EXPECT_LT(offLine(y1, y2, p.at(227)), 1e-6);
    EXPECT_EQ(p.count("Yff-Randdreieckspunkt"), 6);
    EXPECT_EQ(p.count("Yff-Zentralgerade"), 3);
    EXPECT_EQ(p.count("Yff-Rand-Dreieck"), 3);
    EXPECT_EQ(p.count("Zentraldreieck-Linie"), 3);
  }
}

/// The Gergonne point X7, trilinears 1 / (a·(s − a)) : ...
Vec2 gergonne(const Paint& p) {
  const TriangleMeasures& m = p.paint->measures;
  const double s = (m.a + m.b + m.c) / 2;
  return *p.paint->trilinear(1 / (m.a * (s - m.a)), 1 / (m.b * (s - m.b)), 1 / (m.c * (s - m.c)));
}

TEST(EpsteinPoints, OnlyTheTickedPointIsListedAndACollinearTriangleHasNone) {
  const Paint p(kDefault, {"1.Epstein-Punkt"});
  EXPECT_EQ(p.count("1.Epstein-Punkt"), 1);
  EXPECT_EQ(p.count("2.Epstein-Punkt"), 0);
  EXPECT_TRUE(p.paint->defined(177));
  // Both lie on the line through I and the Gergonne point.
  const Paint both(kDefault, {"1.Epstein-Punkt", "2.Epstein-Punkt"});
  EXPECT_LT(offLine(both.at(slot::I), gergonne(both), both.at(177)), 1e-6);
  EXPECT_LT(offLine(both.at(slot::I), gergonne(both), both.at(281)), 1e-6);
  // An isosceles triangle keeps both on its axis.
  const Paint isosceles({Point{400, 100}, Point{250, 450}, Point{550, 450}}, {"1.Epstein-Punkt", "2.Epstein-Punkt"});
  EXPECT_NEAR(isosceles.at(177).x, 400, 1e-9);
  EXPECT_NEAR(isosceles.at(281).x, 400, 1e-9);
}

TEST(YffTransversals, TheSidePointsAreOneDistanceFromTheVerticesAndTheTransversalsMeet) {
  const Paint p(kDefault, {"Yff-Seitenpunkte", "Yff-Punkt", "Yff-Transversale", "Yff-Dreieck"});
  const TriangleMeasures& m = p.paint->measures;
  const double u = yffDistance(m.a, m.b, m.c);
  EXPECT_NEAR((m.a - u) * (m.b - u) * (m.c - u), u * u * u, 1e-6 * u * u * u);
  EXPECT_GT(u, 0);
  EXPECT_LT(u, std::min({m.a, m.b, m.c}));
  EXPECT_NEAR(ui::distance(p.at(slot::A), p.at(231)), u, 1e-9);
  EXPECT_NEAR(ui::distance(p.at(slot::B), p.at(232)), u, 1e-9);
  EXPECT_NEAR(ui::distance(p.at(slot::C), p.at(233)), u, 1e-9);
  // The third transversal passes through the Yff point too.
  EXPECT_LT(offLine(p.at(slot::B), p.at(233), p.at(234)), 1e-6);
  EXPECT_EQ(p.count("Yff-Seitenpunkt"), 3);
  EXPECT_EQ(p.count("Yff-Transversale"), 3);
  EXPECT_EQ(p.count("Yff-Dreieck"), 1);
  // For the triangle 3, 4, 5 the cubic is 2u³ − 12u² + 47u − 60 = 0.
  const double v = yffDistance(3, 4, 5);
  EXPECT_NEAR(2 * v * v * v - 12 * v * v + 47 * v - 60, 0, 1e-9);
}

TEST(MorleyTriangle, IsEquilateralForEveryTriangleAndEitherOrientation) {
  for (const auto& vertices : {kDefault, std::array{Point{290, 190}, Point{560, 420}, Point{220, 420}},
                               std::array{Point{100, 400}, Point{700, 420}, Point{380, 330}}}) {
    const Paint p(vertices, {"Morley-Dreieck", "Morley-Punkte", "Morley-Zentrum", "Morley-Strecken"});
    const double s1 = ui::distance(p.at(286), p.at(287)), s2 = ui::distance(p.at(287), p.at(288)),
                 s3 = ui::distance(p.at(288), p.at(286));
    EXPECT_GT(s1, 5);
    EXPECT_NEAR(s2, s1, 1e-6);
    EXPECT_NEAR(s3, s1, 1e-6);
    // Its side is 8R·sin(α/3)·sin(β/3)·sin(γ/3).
    const TriangleMeasures& m = p.paint->measures;
    EXPECT_NEAR(s1, 8 * p.r() * std::sin(m.alpha / 3) * std::sin(m.beta / 3) * std::sin(m.gamma / 3), 1e-6);
    // 286 lies inside the triangle, nearer AB than C.
    EXPECT_LT(offLine(p.at(slot::A), p.at(slot::B), p.at(286)), offLine(p.at(slot::A), p.at(slot::B), p.at(288)));
    EXPECT_EQ(p.count("Morley-Strecke"), 6);
    EXPECT_EQ(p.count("Morley-Punkt"), 3);
    EXPECT_EQ(p.count("Morley-Zentrum"), 1);
  }
}

TEST(MorleyTriangle, HofstadterTrianglesRunFromSixteenToFour) {
  const Paint p(kDefault, {"Hofstadter-Dreiecke"});
  // Each group lists three points under one label.
  EXPECT_EQ(p.count("Hofstadter-Punkt(16)"), 3);
  EXPECT_EQ(p.count("Hofstadter-Punkt(4)"), 3);
  EXPECT_EQ(p.count("Hofstadter 16.-Dreieck"), 1);
  EXPECT_EQ(p.count("Hofstadter-Punkt(3)"), 0);
  EXPECT_EQ(std::ranges::count_if(p.paint->lines, [](const std::string& l) { return l.starts_with("Hofstadter "); }),
            13);
  // "Morley-Dreieck füllen" alone draws nothing.
  const Paint fill(kDefault, {"Morley-Dreieck füllen"});
  EXPECT_EQ(fill.count("Morley-Dreieck"), 0);
}

TEST(LamoenCircle, PassesThroughAllSixCircumcentres) {
  const Paint p(kDefault, {"Schwerpunktdreiecke", "Schwerpunktdreieckkreise", "Lamoen-Kreis"});
  EXPECT_EQ(p.count("Schwerpunktdreieck-Kreis"), 6);
  EXPECT_EQ(p.count("Lamoen-Kreis"), 1);
  const Vec2 centre = p.at(221);
  // The six centres come from small triangles of whole pixels; the circle is fixed by three of them.
  const Vec2 a = p.at(slot::A), b = p.at(slot::B), c = p.at(slot::C), s = p.at(slot::S);
  const std::pair<Vec2, Vec2> sides[] = {{a, (a + b) / 2}, {a, (a + c) / 2}, {b, (b + c) / 2},
                                         {b, (a + b) / 2}, {c, (a + c) / 2}, {c, (b + c) / 2}};
  std::vector<double> radii;
  for (const auto& [v, mid] : sides) radii.push_back(ui::distance(centre, circleThrough(v, s, mid)->centre));
  for (const double radius : radii) EXPECT_NEAR(radius, radii[0], 1.5);
}

TEST(ParryAndKiepert, TheParryPointAndTheKiepertFocusLieOnTheCircumcircle) {
  const Paint p(kDefault, {"Parry-Punkt", "Kiepert-Fokus", "Kiepert-Parabel", "Umkreis"});
  EXPECT_NEAR(ui::distance(p.at(182), p.at(slot::U)), p.r(), 1e-6);
  // The focus is listed from its pixel.
  EXPECT_NEAR(ui::distance(Vec2(p.paint->pixel(216)), p.at(slot::U)), p.r(), 1);
  EXPECT_EQ(p.count("Parry-Punkt"), 1);
  EXPECT_EQ(p.count("Kiepert-Fokus"), 1);
}

TEST(ParryAndKiepert, EqualPerimetersEqualDetoursAndEqualParallelians) {
  // A triangle with no wide angle has both points inside.
  const Paint p({Point{400, 120}, Point{200, 450}, Point{610, 440}},
                {"Gleicher-Umfang-Punkt", "Gleicher-Umweg-Punkt", "UmfP ... Strecken zu A,B,C",
                 "Gleiche-Parallelen-Punkt", "PP ... Parallelen", "PP ... Parallelenpunkte"});
  const Vec2 a = p.at(slot::A), b = p.at(slot::B), c = p.at(slot::C);
  const auto d = [](Vec2 x, Vec2 y) { return ui::distance(x, y); };
  const Vec2 q = p.at(183);
  EXPECT_NEAR(d(q, b) + d(q, c) + d(b, c), d(q, c) + d(q, a) + d(c, a), 1e-6);
  EXPECT_NEAR(d(q, a) + d(q, b) + d(a, b), d(q, c) + d(q, a) + d(c, a), 1e-6);
  const Vec2 e = p.at(184);
  EXPECT_NEAR(d(e, b) + d(e, c) - d(b, c), d(e, c) + d(e, a) - d(c, a), 1e-6);
  EXPECT_NEAR(d(e, a) + d(e, b) - d(a, b), d(e, c) + d(e, a) - d(c, a), 1e-6);
  // The three parallels through X192 are of one length, and each runs parallel to its side.
  const double l = d(p.at(187), p.at(188));
  EXPECT_NEAR(d(p.at(189), p.at(190)), l, 1e-6);
  EXPECT_NEAR(d(p.at(191), p.at(192)), l, 1e-6);
  EXPECT_NEAR(ui::cross(p.at(188) - p.at(187), b - a), 0, 1e-6 * l * d(a, b));
  EXPECT_EQ(p.count("… Parallelen-Punkt"), 6);
  EXPECT_EQ(p.count("… Strecke nach A"), 1);
}

/// The blue pixels of a parabola drawn alone, each as far from the focus as from the directrix.
TEST(Parabolas, EveryPixelIsAsFarFromTheFocusAsFromTheDirectrix) {
  Paint p(kDefault, {});
  p.picture.canvas().clear(ui::kWhite);
  const Vec2 f{290, 190}, j{220, 420}, k{560, 420};
  focusDirectrixParabola(*p.paint, f, j, k);
  int blue = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (p.picture.pixel(x, y) != ui::kBlue) continue;
      ++blue;
      const Vec2 q{double(x), double(y)};
      EXPECT_NEAR(ui::distance(q, f), offLine(j, k, q), 1.5) << x << ", " << y;
    }
  }
  EXPECT_GT(blue, 300);
  // Its vertex is the midpoint of A and the foot of the altitude from A, (290, 305).
  EXPECT_EQ(p.picture.pixel(290, 305), ui::kBlue);
}

TEST(Parabolas, AnIsoscelesTriangleLosesTheKiepertParabolaButKeepsTheSideParabolas) {
  // |CA| = |AB| exactly.
  const std::array<Point, 3> isosceles = {Point{290, 190}, Point{220, 420}, Point{520, 260}};
  const Paint kiepert(isosceles, {"Kiepert-Fokus", "Kiepert-Parabel"});
  EXPECT_EQ(kiepert.count("Kiepert-Fokus"), 0);
  EXPECT_FALSE(kiepert.paint->defined(216));
  Paint side(isosceles, {});
  side.picture.canvas().clear(ui::kWhite);
  side.objects.setChecked("Parabel A-BC", true);
  side.paint.emplace(side.picture.canvas(), side.objects, isosceles, Point{400, 300}, ViewSettings{}, true);
  drawTrianglePicture(*side.paint);
  int blue = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) blue += side.picture.pixel(x, y) == ui::kBlue;
  }
  EXPECT_GT(blue, 300);
}

TEST(ParryAndKiepert, TheKiepertParabolaTouchesTheSidesWhereTheSteinerLinesMeetThem) {
  const Paint p(kDefault, {"Kiepert-Fokus", "Kiepert-Parabel", "Steiner-Linien", "Kiepertparabel-Berührungspunkte",
                           "Steiner-Dreieck"});
  ASSERT_TRUE(p.paint->defined(151));
  // Each touch point lies on its side and on the parabola with the focus X110 and the Euler line as directrix.
  const Vec2 f = p.at(216), u = p.at(slot::U), h = p.at(slot::H);
  const std::pair<int, int> sides[] = {{slot::B, slot::C}, {slot::A, slot::C}, {slot::A, slot::B}};
  for (int k = 0; k < 3; ++k) {
    const Vec2 t = p.at(217 + k);
    EXPECT_LT(offLine(p.at(sides[k].first), p.at(sides[k].second), t), 1e-6) << k;
    EXPECT_NEAR(ui::distance(t, f), offLine(u, h, t), 1e-6) << k;
  }
  EXPECT_EQ(p.count("Steiner-Linie"), 3);
  EXPECT_EQ(p.count("Kiepertparabel-Berührungspunkt"), 3);
  EXPECT_EQ(p.count("Steiner-Dreieck"), 1);
}

TEST(SteinerEllipses, TheFociOfTheCircumellipseAndItsAxes) {
  const Paint p(kDefault,
                {"Bickart-Punkte", "Steiner-Ellipsenachsen", "Steiner-Scheitelpunkte", "Steiner-Innenellipse"});
  const Vec2 f1 = p.at(274), f2 = p.at(275);
  const double major = p.value("Steiner-Ellipse große Halbachse") * 100,
               minor = p.value("Steiner-Ellipse kleine Halbachse") * 100;
  // Every vertex has the focal distance sum 2p, and the semi-axes satisfy p² − q² = e².
  for (const int v : {slot::A, slot::B, slot::C}) {
    EXPECT_NEAR(ui::distance(p.at(v), f1) + ui::distance(p.at(v), f2), 2 * major, 1) << v;
  }
  const double e = ui::distance(p.at(slot::S), f1);
  EXPECT_NEAR(major * major - minor * minor, e * e, 2 * major);
  // The area is π·p·q, 4π / (3√3) times the triangle's.
  EXPECT_NEAR(p.value("Steiner-Ellipse Flächeninhalt"),
              4 * std::numbers::pi / (3 * std::sqrt(3.0)) * p.paint->measures.areaUnits, 2e-3);
  EXPECT_NEAR(std::numbers::pi * major * minor / 1e4, p.value("Steiner-Ellipse Flächeninhalt"), 2e-3);
  EXPECT_NEAR(p.value("Steiner-Innenellipse Flächeninhalt"),
              std::numbers::pi / (3 * std::sqrt(3.0)) * p.paint->measures.areaUnits, 2e-3);
  // The vertices on the second axis lie q from S, on the perpendicular to the focal axis.
  EXPECT_NEAR(ui::distance(p.at(292), p.at(slot::S)), minor, 0.1);
  EXPECT_NEAR(ui::dot(p.at(292) - p.at(slot::S), f1 - f2), 0, 1e-6 * minor * e);
  EXPECT_EQ(p.count("Steiner-Scheitelpunkt"), 4);
  EXPECT_EQ(p.count("Steiner-Innenellipse Brennpunkt"), 2);
}

TEST(FurtherCentres, FeuerbachFarOutAndGriffithsPoints) {
  const Paint p(kDefault, {"Feuerbach-Inkreis-Punkt", "X12-Kimberling-Punkt", "X37-Kimberling-Punkt", "Far-Out-Punkt",
                           "1.Griffiths-Punkt"});
  const Vec2 u = p.at(slot::U), i = p.at(slot::I), n = (u + p.at(slot::H)) / 2;
  // X11 touches the incircle and the nine-point circle.
  EXPECT_NEAR(ui::distance(p.at(283), i), p.paint->measures.inradius, 1e-6);
  EXPECT_NEAR(ui::distance(p.at(283), n), p.r() / 2, 1e-6);
  // X12 lies on the line through I and the nine-point centre, X1373 on the line through I and the Gergonne point.
  EXPECT_LT(offLine(i, n, p.at(284)), 1e-6);
  EXPECT_LT(offLine(i, gergonne(p), p.at(393)), 1e-6);
  // X23 is the inverse of the centroid in the circumcircle.
  EXPECT_NEAR(ui::distance(u, p.at(285)) * ui::distance(u, p.at(slot::S)), p.r() * p.r(), 1e-6 * p.r() * p.r());
  EXPECT_LT(offLine(u, p.at(slot::S), p.at(285)), 1e-6);
  EXPECT_EQ(p.count("Kimberling-Punkt X37"), 1);
  EXPECT_EQ(p.count("Far-Out-Punkt X23"), 1);
  EXPECT_EQ(p.count("1.Griffiths-Punkt X1373"), 1);
}

}  // namespace
}  // namespace topics::triangle
