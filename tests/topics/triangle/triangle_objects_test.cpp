// The objects of the workbench from the Soddy circles to the Steiner ellipse, against theorems of the triangle.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "support/drawn_triangle.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

/// One paint of a triangle with some objects ticked, on a picture of 800 × 600 whose origin is its centre.
struct Paint : DrawnTriangle {
  using DrawnTriangle::DrawnTriangle;

  const TrianglePaint& operator*() const { return *paint; }
  const TrianglePaint* operator->() const { return &*paint; }

  std::vector<std::string> listed(std::string_view label) const {
    std::vector<std::string> found;
    for (const std::string& line : paint->lines) {
      if (line.starts_with(std::string(label) + "\t")) found.push_back(line.substr(label.size() + 1));
    }
    return found;
  }
  /// The points listed under the label, back in pixels.
  std::vector<Vec2> listedPoints(std::string_view label) const {
    std::vector<Vec2> points;
    for (const std::string& text : listed(label)) {
      double x = 0, y = 0;
      EXPECT_EQ(std::sscanf(text.c_str(), "( %lf | %lf )", &x, &y), 2) << text;
      points.push_back({400 + 100 * x, 300 - 100 * y});
    }
    return points;
  }
  double listedValue(std::string_view label) const {
    const auto values = listed(label);
    EXPECT_FALSE(values.empty()) << label;
    return values.empty() ? NAN : std::stod(values[0]);
  }
};

const std::array<Point, 3> kScalene = {Point{290, 190}, Point{220, 420}, Point{560, 420}};

/// How far r lies off the line pq, in pixels.
double offLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(q - p, r - p)) / ui::distance(p, q); }

/// The radii of the circles about the vertices that touch each other.
std::array<double, 3> vertexRadii(const TrianglePaint& t) {
  const double a = t.measures.a, b = t.measures.b, c = t.measures.c;
  return {(b + c - a) / 2, (a + c - b) / 2, (a + b - c) / 2};
}

/// A number of the list, read with either decimal mark.
double numberOf(std::string text) {
  std::ranges::replace(text, ',', '.');
  return std::stod(text);
}

// A flat triangle whose orthocentre lies ten thousand units away, far beyond the pixels that the picture can hold:
// distances and lines are listed from the exact points.
TEST(FarPoints, AreListedFromTheirExactPlaces) {
  // A (50 | 1,5), B (-1,1 | -0,8), C (2,3 | -0,8); BC is level, so H lies on x = 50, on the altitude from B.
  const Vec2 a{50, 1.5}, b{-1.1, -0.8}, c{2.3, -0.8};
  const auto pixel = [](Vec2 v) {
    return Point{static_cast<int>(std::lround(400 + 100 * v.x)), static_cast<int>(std::lround(300 - 100 * v.y))};
  };
  const Paint p({pixel(a), pixel(b), pixel(c)}, {"Höhen", "Höhenschnittpunkt", "Schwerpunkt", "Euler-Gerade"});
  const Vec2 ac = c - a;
  const Vec2 h{50, b.y - (50 - b.x) * ac.x / ac.y};
  ASSERT_NEAR(h.y, -1060.5696, 1e-4);
  EXPECT_NEAR(numberOf(p.listed("Abstand H-B").at(0)), ui::distance(h, b), 1e-3);  // 1061,0
  const Vec2 s = (a + b + c) / 3;
  const double slope = (h.y - s.y) / (h.x - s.x);
  std::string euler = p.listed("Euler-Gerade").at(0);
  std::ranges::replace(euler, ',', '.');
  double listedSlope = 0, listedIntercept = 0;
  ASSERT_EQ(std::sscanf(euler.c_str(), "Y = %lf X %lf", &listedSlope, &listedIntercept), 2) << euler;
  EXPECT_NEAR(listedSlope, slope, 1e-3);
  EXPECT_NEAR(listedIntercept, s.y - slope * s.x, 1e-3);
}

TEST(SoddyCircles, TheirRadiiFollowDescartesAndTheyTouchTheVertexCircles) {
  for (const auto& vertices : {kScalene, std::array{Point{100, 300}, Point{700, 300}, Point{380, 260}}}) {
    const Paint p(vertices, {"innerer Soddy-Kreis", "äußerer Soddy-Kreis", "Soddy-Berührungspunkte",
                             "äußere Soddy-Geraden", "Soddy-Dreieck", "Soddy-Kreise"});
    const TrianglePaint& t = *p;
    const auto r = vertexRadii(t);
    // Descartes: the curvatures k4 = k1 + k2 + k3 ± 2 √(k1 k2 + k2 k3 + k3 k1).
    const double k = 1 / r[0] + 1 / r[1] + 1 / r[2];
    const double root = 2 * std::sqrt(1 / (r[0] * r[1]) + 1 / (r[1] * r[2]) + 1 / (r[2] * r[0]));
    const double inner = 1 / (k + root), outer = 1 / (k - root);
    // The list shows units of 100 pixels with three decimals.
    EXPECT_NEAR(p.listedValue("Innerer Soddykreisradius") * 100, inner, 0.05);
    EXPECT_NEAR(p.listedValue("Äußerer Soddykreisradius") * 100, std::abs(outer), 0.05);
    // The inner circle touches all three from outside. A negative curvature of the outer one means that it encloses
    // them; a flat triangle gives a positive one, and the circle touches them from outside.
    for (int v = 0; v < 3; ++v) {
      const Vec2 vertex = t.pixelVec(v + 1);
      EXPECT_NEAR(ui::distance(t.real(54), vertex), r[v] + inner, 1e-6);
      EXPECT_NEAR(ui::distance(t.real(55), vertex), std::abs(outer + r[v]), 1e-6);
      // Each touch point lies on both circles.
      ASSERT_TRUE(t.defined(235 + v));
      EXPECT_NEAR(ui::distance(t.real(235 + v), vertex), r[v], 1e-6);
      EXPECT_NEAR(ui::distance(t.real(235 + v), t.real(55)), std::abs(outer), 1e-6);
    }
    EXPECT_EQ(p.listed("Soddydreieck-Punkt").size(), 3u);
  }
}

TEST(SoddyCircles, TheSoddyLineRunsThroughTheIncentreAndTheGergonnePoint) {
  const Paint p(kScalene, {"Soddy-Gerade", "Gergonne-Punkt", "Longchamp-Punkt", "Fletcher-Punkt", "Evans-Punkt"});
  const TrianglePaint& t = *p;
  EXPECT_LT(offLine(t.real(54), t.real(55), t.real(slot::I)), 1e-6);
  EXPECT_LT(offLine(t.real(54), t.real(55), t.real(30)), 1e-6);
  // The Longchamp point is the mirror image of H in U.
  const Vec2 longchamp = t.real(slot::U) * 2 - t.real(slot::H);
  EXPECT_NEAR(t.real(121).x, longchamp.x, 1e-6);
  EXPECT_NEAR(t.real(121).y, longchamp.y, 1e-6);
  // The Fletcher point lies on the Soddy line, the Evans point on the Euler line.
  EXPECT_LT(offLine(t.real(54), t.real(55), t.real(123)), 1e-6);
  EXPECT_LT(offLine(t.real(slot::S), t.real(slot::H), t.real(122)), 1e-6);
  EXPECT_EQ(p.listed("Soddy-Gerade").size(), 1u);
}

TEST(ContactTriangle, GergonneCeviansNobbsPointsAndTheAdamsCircle) {
  const Paint p(kScalene, {"Inkreispunkte", "Gergonne-Punkt", "Nobbs-Punkte", "Gergonne-Gerade", "Adams-Kreispunkte",
                           "Adams-Kreis"});
  const TrianglePaint& t = *p;
  const TriangleMeasures& m = t.measures;
  const double s = (m.a + m.b + m.c) / 2;
  // The incircle touches a at s − b from B and so on.
  EXPECT_NEAR(ui::distance(t.real(24), t.pixelVec(slot::B)), s - m.b, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(25), t.pixelVec(slot::C)), s - m.c, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(26), t.pixelVec(slot::A)), s - m.a, 1e-6);
  // The cevians to the touch points meet in the Gergonne point.
  for (int v = 0; v < 3; ++v) EXPECT_LT(offLine(t.pixelVec(v + 1), t.real(24 + v), t.real(30)), 1e-6);
  // The three Nobbs points lie on one line, the Gergonne line.
  EXPECT_LT(offLine(t.real(27), t.real(28), t.real(29)), 1e-3);
  // Adams: the six points lie on a circle about I.
  const auto adams = p.listedPoints("Adams-Kreispunkt");
  ASSERT_EQ(adams.size(), 6u);
  const double radius = p.listedValue("Adams-Kreisradius") * 100;
  for (const Vec2 q : adams) EXPECT_NEAR(ui::distance(q, t.real(slot::I)), radius, 1.5);
}

TEST(ContactTriangle, AnIsoscelesTriangleHasTwoNobbsPointsAndStillItsGergonneLine) {
  // With b = c the side a is parallel to the contact chord opposite it.
  const Paint p({Point{400, 100}, Point{250, 450}, Point{550, 450}},
                {"Nobbs-Punkte", "Gergonne-Gerade", "Evans-Punkt", "Adams-Dreieckspunkte"});
  const TrianglePaint& t = *p;
  EXPECT_FALSE(t.defined(27));
  EXPECT_TRUE(t.defined(28));
  EXPECT_TRUE(t.defined(29));
  EXPECT_EQ(p.listed("1.Nobbs-Punkt").size(), 0u);
  EXPECT_EQ(p.listed("Gergonne-Gerade").size(), 1u);
  // The Gergonne line of an isosceles triangle is parallel to its base, and so is its Euler line not: they meet.
  EXPECT_NEAR(t.real(28).y, t.real(29).y, 1e-6);
  for (const std::string& line : t.lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(RecursiveSoddyCircles, TheFirstIsTheInnerSoddyCircleAndEveryOneTouchesItsGap) {
  const Paint p(kScalene, {"Rekursive Soddy-Kreise", "innerer Soddy-Kreis"});
  const auto circles = p.listed("Rekursiver Soddy-Kreis");
  ASSERT_GT(circles.size(), 3u);
  EXPECT_LE(circles.size(), 3280u);
  double x = 0, y = 0, r = 0;
  ASSERT_EQ(std::sscanf(circles[0].c_str(), "M (%lf|%lf), r = %lf", &x, &y, &r), 3);
  EXPECT_NEAR(r, p.listedValue("Innerer Soddykreisradius"), 1e-3);
  EXPECT_NEAR(r, 0.222, 1e-3);
  EXPECT_NEAR(400 + 100 * x, p->real(54).x, 0.1);
}

TEST(VectenAndGrebe, TheVectenLinesMeetWhereThePublishedTrilinearsSay) {
  const Paint p(kScalene, {"Vecten-Linien", "Vecten-Punkt", "Seitenquadrate", "Seitenquadrat-Schwerpunkt"});
  const TrianglePaint& t = *p;
  const TriangleMeasures& m = t.measures;
  // The outer Vecten point has the trilinears sec(A − π/4) : sec(B − π/4) : sec(C − π/4).
  const auto sec = [](double angle) { return 1 / std::cos(angle - std::numbers::pi / 4); };
  const auto vecten = t.trilinear(sec(m.alpha), sec(m.beta), sec(m.gamma));
  ASSERT_TRUE(vecten);
  EXPECT_NEAR(t.real(273).x, vecten->x, 1e-6);
  EXPECT_NEAR(t.real(273).y, vecten->y, 1e-6);
  EXPECT_LT(offLine(t.pixelVec(slot::A), t.real(272), t.real(273)), 1e-6);
  // The distances are those to the Vecten point.
  EXPECT_NEAR(p.listedValue("Abstand C-Vecten-Punkt"), ui::distance(t.real(slot::C), *vecten) / 100, 1e-3);
  // Each square stands outside, with its centre at half the side's length from it.
  EXPECT_NEAR(ui::distance(t.real(270), (t.real(slot::A) + t.real(slot::B)) / 2), m.c / 2, 1e-9);
  EXPECT_TRUE(base::verschiedeneseiten(t.real(slot::A), t.real(slot::B), t.real(slot::C), t.real(270)));
}

TEST(VectenAndGrebe, TheGrebeTriangleIsTheImageOfABCFromTheLemoinePoint) {
  for (const auto& vertices : {kScalene, std::array{Point{300, 400}, Point{500, 100}, Point{200, 150}}}) {
    const Paint p(vertices, {"Grebe-Dreieckspunkte", "Grebe-Linien", "Lémoine-Punkt", "Grebe-Kreise"});
    const TrianglePaint& t = *p;
    for (int v = 0; v < 3; ++v) ASSERT_TRUE(t.defined(250 + v));
    // 250 belongs to A, 251 to B, 252 to C; each lies on the line from K through its vertex.
    for (const auto& [grebe, vertex] : {std::pair{250, slot::A}, {251, slot::B}, {252, slot::C}}) {
      EXPECT_LT(offLine(t.real(slot::Lemoine), t.pixelVec(vertex), t.real(grebe)), 1e-6) << grebe;
    }
    // Its side opposite 252 lies at the distance c from AB.
    EXPECT_NEAR(offLine(t.pixelVec(slot::A), t.pixelVec(slot::B), t.real(250)), t.measures.c, 1e-6);
    EXPECT_EQ(p.listed("Grebe-Linien").size(), 3u);
    EXPECT_EQ(p.listed("Grebe-Umkreis").size(), 0u);  // a circle lists a heading line, then its parts
    EXPECT_EQ(std::ranges::count(t.lines, std::string("Grebe-Umkreis")), 3);
  }
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST(TaylorCircle, TheSixFeetLieOnOneCircle) {
  const Paint p(kScalene, {"Taylorfußpunkte", "Taylor-Kreis", "Taylor-Linien", "1.Tucker-Kreise", "1.Tucker-Punkte"});
  const TrianglePaint& t = *p;
  const auto circle = circleThrough(t.real(38), t.real(43), t.real(41));
  ASSERT_TRUE(circle);
  for (int i = 38; i <= 43; ++i) EXPECT_NEAR(ui::distance(circle->centre, t.real(i)), circle->radius, 1e-6) << i;
  // The drawn circle runs through the rounded feet.
  EXPECT_NEAR(p.listedValue("Taylorkreis-Radius") * 100, circle->radius, 1.0);
  EXPECT_EQ(p.listed("Taylor-Linie").size(), 6u);
  EXPECT_EQ(p.listed("1.Tucker-Kreisradius (2)").size(), 1u);
  EXPECT_EQ(p.listed("1.Tucker-Kreismittelpunkt (3)").size(), 1u);
}

TEST(TaylorCircle, ARightAngleLeavesNoFeetFromAnEarlierTriangle) {
  // At the right angle C the feet from A and B are C itself; the circles through them still exist or are skipped.
  const Paint p({Point{100, 100}, Point{500, 400}, Point{100, 400}}, {"Taylorfußpunkte", "Taylor-Kreis"});
  for (const std::string& line : p->lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(AnticomplementaryTriangle, ItsCircumcircleIsAboutHWithTwiceTheRadiusAndItsIncircleAboutTheNagelPoint) {
  const Paint p(kScalene, {"Antikomplementär-Dreieck", "Antikomplementär-Punkte", "Antikomplementärumkreis",
                           "Antikomplementärinkreis", "Nagel-Punkt"});
  const TrianglePaint& t = *p;
  EXPECT_EQ(t.pixel(60), (Point{630, 190}));
  EXPECT_EQ(t.pixel(61), (Point{-50, 190}));
  EXPECT_EQ(t.pixel(62), (Point{490, 650}));
  const auto centres = p.listedPoints("… Mittelpunkt");
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_NEAR(centres[0].x, t.real(slot::H).x, 0.1);
  EXPECT_NEAR(centres[0].y, t.real(slot::H).y, 0.1);
  EXPECT_NEAR(centres[1].x, t.real(23).x, 0.1);
  EXPECT_NEAR(centres[1].y, t.real(23).y, 0.1);
  const auto radii = p.listed("… Radius");
  ASSERT_EQ(radii.size(), 2u);
  EXPECT_NEAR(std::stod(radii[0]) * 100, 2 * t.measures.circumradius, 0.05);
  // The inradius is twice that of ABC too.
  EXPECT_NEAR(std::stod(radii[1]) * 100, 2 * t.measures.inradius, 0.05);
}

TEST(TangentialCircles, EachPassesThroughTwoVerticesAndTouchesASide) {
  const Paint p(kScalene, {"TKA ... Mittelpunkte", "TKB ... Mittelpunkte", "TKC ... Mittelpunkte",
                           "Tangentialkreise in A", "Senkrechte in B"});
  const TrianglePaint& t = *p;
  struct Circle {
    int centre, vertex, through, touching;
  };
  for (const Circle& c : {Circle{75, slot::A, slot::C, slot::B},
                          {76, slot::A, slot::B, slot::C},
                          {80, slot::B, slot::A, slot::C},
                          {81, slot::B, slot::C, slot::A},
                          {84, slot::C, slot::A, slot::B},
                          {85, slot::C, slot::B, slot::A}}) {
    const Vec2 m = t.real(c.centre), v = t.pixelVec(c.vertex);
    EXPECT_NEAR(ui::distance(m, v), ui::distance(m, t.pixelVec(c.through)), 1e-6) << c.centre;
    // The radius to the vertex stands at right angles to the side it touches there.
    EXPECT_NEAR(ui::dot(m - v, t.pixelVec(c.touching) - v), 0, 1e-6) << c.centre;
  }
  EXPECT_NEAR(t.real(75).x, 475.00, 0.01);
  EXPECT_NEAR(t.real(76).y, 289.78, 0.01);
  EXPECT_EQ(p.listed("… Mittelpunkt").size(), 6u);
  // The perpendicular at B to the horizontal side a is vertical.
  ASSERT_EQ(p.listed("Senkrechte in B zur Seite a").size(), 1u);
  EXPECT_TRUE(p.listed("Senkrechte in B zur Seite a")[0].starts_with("X = -1.8"));
}

TEST(BrocardPoints, PublishedTrilinearsTheBrocardCircleAndTheNeubergCircles) {
  const Paint p(kScalene, {"1.Brocard-Punkt", "2.Brocard-Punkt", "Brocard-Kreis", "Brocard-Kreismittelpunkt",
                           "Brocard-Mittelpunkt", "Inneres Brocard-Dreieck", "Neuberg-Kreis A",
                           "Inverser Neuberg-Kreis A", "Neuberg-Dreieck", "Lémoine-Punkt"});
  const TrianglePaint& t = *p;
  const TriangleMeasures& m = t.measures;
  // The first Brocard point is c/b : a/c : b/a, the second b/c : c/a : a/b.
  const auto first = t.trilinear(m.c / m.b, m.a / m.c, m.b / m.a);
  const auto second = t.trilinear(m.b / m.c, m.c / m.a, m.a / m.b);
  EXPECT_NEAR(ui::distance(t.real(86), *first), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(87), *second), 0, 1e-6);
  // The angle ΩAB is the Brocard angle.
  const Vec2 a = t.pixelVec(slot::A), b = t.pixelVec(slot::B);
  const double angle = std::acos(ui::dot(t.real(86) - a, b - a) / ui::distance(t.real(86), a) / m.c);
  EXPECT_NEAR(angle, m.brocardAngle, 1e-9);
  // The Brocard circle has the diameter UK.
  const Vec2 centre = (t.real(slot::U) + t.real(slot::Lemoine)) / 2;
  EXPECT_NEAR(ui::distance(t.real(88), centre), 0, 1e-6);
  // The Neuberg circle of A and its inverse are mirror images in a, of radius (a/2) √(cot² ω − 3).
  const Vec2 mirror = base::spiegelpunkt(t.pixelVec(slot::B), t.pixelVec(slot::C), t.real(161));
  EXPECT_NEAR(ui::distance(mirror, t.real(164)), 0, 1e-6);
  const double cot = 1 / std::tan(m.brocardAngle);
  const auto radii = p.listed("… Radius");
  ASSERT_GE(radii.size(), 3u);
  EXPECT_NEAR(std::stod(radii[1]) * 100, m.a / 2 * std::sqrt(cot * cot - 3), 0.05);
  EXPECT_EQ(std::ranges::count(t.lines, std::string("Neuberg-Dreieck")), 1);
}

TEST(BrocardPoints, AnEquilateralTriangleHasThemAtItsCentreAndNoBrocardCircle) {
  // 0, 0 / 300, 0 / 150, 260 is equilateral to a fraction of a pixel.
  const Paint p({Point{250, 450}, Point{550, 450}, Point{400, 190}},
                {"1.Brocard-Punkt", "Brocard-Kreis", "Neuberg-Kreis A"});
  for (const std::string& line : p->lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  EXPECT_NEAR(p->real(86).x, 400, 1);
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST(NapoleonTriangles, NapoleonsTheoremAndThePublishedFermatAndNapoleonPoints) {
  const Paint p(kScalene,
                {"Napoleon-Dreiecke", "Napoleon-Dreieck, äußeres", "Napoleon-Dreieck, inneres", "Napoleon-Punkt",
                 "Fermat-Punkt", "Fermat-Linien", "Napoleon-Inkreise", "Napoleon-Dreieckumkreise"});
  const TrianglePaint& t = *p;
  const TriangleMeasures& m = t.measures;
  // The centres of the outer and of the inner equilateral triangles form equilateral triangles.
  for (const auto& [x, y, z] : {std::array{109, 110, 111}, std::array{261, 263, 265}}) {
    const double side = ui::distance(t.real(x), t.real(y));
    EXPECT_NEAR(ui::distance(t.real(y), t.real(z)), side, 0.5);
    EXPECT_NEAR(ui::distance(t.real(x), t.real(z)), side, 0.5);
  }
  // The first Fermat point has the trilinears csc(A + π/3) : …, the first Napoleon point csc(A + π/6) : ….
  const auto csc = [](double angle) { return 1 / std::sin(angle); };
  const double third = std::numbers::pi / 3, sixth = std::numbers::pi / 6;
  const auto fermat = t.trilinear(csc(m.alpha + third), csc(m.beta + third), csc(m.gamma + third));
  const auto napoleon = t.trilinear(csc(m.alpha + sixth), csc(m.beta + sixth), csc(m.gamma + sixth));
  EXPECT_LT(ui::distance(t.real(119), *fermat), 0.5);
  EXPECT_LT(ui::distance(t.real(394), *napoleon), 0.5);
  // Every side is seen from the Fermat point under 120°.
  const Vec2 f = t.real(119);
  const Vec2 a = t.pixelVec(slot::A) - f, b = t.pixelVec(slot::B) - f;
  EXPECT_NEAR(std::acos(ui::dot(a, b) / std::hypot(a.x, a.y) / std::hypot(b.x, b.y)), 2 * third, 2e-3);
  // Each side triangle lists its incircle and its circumcircle about one centre, the second of twice the radius.
  const auto radii = p.listed("… Radius");
  ASSERT_EQ(radii.size(), 6u);
  EXPECT_NEAR(std::stod(radii[1]), 2 * std::stod(radii[0]), 2e-3);
  EXPECT_EQ(std::ranges::count(t.lines, std::string("Napoleon-Inkreis")), 3);
  EXPECT_EQ(p.listed("Fermat-Punkt-Linie").size(), 3u);
}

TEST(FuhrmannCircle, ItRunsThroughHAndTheNagelPointAlsoForObtuseAndNearlyEquilateralTriangles) {
  for (const auto& vertices : {kScalene, std::array{Point{100, 400}, Point{700, 400}, Point{250, 330}},
                               std::array{Point{250, 450}, Point{550, 450}, Point{400, 190}}}) {
    const Paint p(vertices, {"Fuhrmann-Kreis", "Fuhrmann-Kreismittelpunkt", "Fuhrmann-Punkte",
                             "Umkreisbogen-Mittelpunkte", "Nagel-Punkt", "Höhenschnittpunkt"});
    const TrianglePaint& t = *p;
    ASSERT_TRUE(t.defined(130));
    const double r = ui::distance(t.real(130), t.real(127));
    EXPECT_NEAR(ui::distance(t.real(130), t.real(slot::H)), r, 1e-6);
    EXPECT_NEAR(ui::distance(t.real(130), t.real(23)), r, 1e-6);
    // Each arc point lies on the circumcircle, away from the third vertex.
    EXPECT_NEAR(ui::distance(t.real(124), t.real(slot::U)), t.measures.circumradius, 1e-6);
    EXPECT_TRUE(base::verschiedeneseiten(t.pixelVec(slot::A), t.pixelVec(slot::B), t.pixelVec(slot::C), t.real(124)));
    EXPECT_EQ(std::ranges::count(t.lines, std::string("Fuhrmann-Kreis")), 1);
  }
}

TEST(TangentialTriangle, ItsSidesTouchTheCircumcircleAndTheExeterPointIsOnTheEulerLine) {
  const Paint p(kScalene, {"Tangentialdreieck-Punkte", "Umkreistangente in A", "Exeter-Punkt"});
  const TrianglePaint& t = *p;
  // The side T1T2 touches at A: it passes through A at right angles to UA.
  EXPECT_LT(offLine(t.real(115), t.real(116), t.pixelVec(slot::A)), 1e-6);
  EXPECT_NEAR(ui::dot(t.real(115) - t.pixelVec(slot::A), t.real(slot::U) - t.pixelVec(slot::A)), 0, 1e-6);
  EXPECT_LT(offLine(t.real(slot::U), t.real(slot::S), t.real(118)), 1e-3);
  EXPECT_EQ(p.listed("Tangentialdreieck-Punkt T3").size(), 1u);
}

TEST(TangentialTriangle, ARightAngleLeavesOneCornerUndefinedAndUnlisted) {
  const Paint p({Point{100, 100}, Point{500, 400}, Point{100, 400}},
                {"Tangentialdreieck-Punkte", "Tangentialdreieck MP", "Umkreistangente in A", "Tangentialdreieck SH"});
  const TrianglePaint& t = *p;
  // The tangents at A and B of a right angle at C are parallel.
  EXPECT_FALSE(t.defined(115));
  EXPECT_EQ(p.listed("Tangentialdreieck-Punkt T1").size(), 0u);
  EXPECT_EQ(p.listed("Tangentialdreieck-Punkt T2").size(), 1u);
  // Of the side midpoints only that of T2T3 exists.
  EXPECT_EQ(p.listed("Tangentialdreieckseitenmittelpunkt").size(), 1u);
  for (const std::string& line : t.lines) EXPECT_EQ(line.find("-1.000 | "), std::string::npos) << line;
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST(MalfattiCircles, EachTouchesTwoSidesAndTheOtherTwoCircles) {
  const Paint p(kScalene, {"Malfatti-Kreise", "Malfatti-Kreismittelpunkte", "Ajima-Punkt", "Malfatti-Kreise-Punkte",
                           "1.Ajima-Malfatti-Punkt", "2.Ajima-Malfatti-Punkt", "2.Aiima-Malfatti-Linien"});
  const TrianglePaint& t = *p;
  const Vec2 a = t.pixelVec(slot::A), b = t.pixelVec(slot::B), c = t.pixelVec(slot::C);
  const double ra = offLine(a, b, t.real(137)), rb = offLine(a, b, t.real(138)), rc = offLine(a, c, t.real(139));
  EXPECT_NEAR(offLine(a, c, t.real(137)), ra, 1e-6);
  EXPECT_NEAR(offLine(b, c, t.real(138)), rb, 1e-6);
  EXPECT_NEAR(offLine(b, c, t.real(139)), rc, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(137), t.real(138)), ra + rb, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(137), t.real(139)), ra + rc, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(138), t.real(139)), rb + rc, 1e-6);
  // The centres lie on the angle bisectors, so the Ajima point is the incentre.
  EXPECT_NEAR(ui::distance(t.real(140), t.real(slot::I)), 0, 1e-6);
  // The lines from the vertices to the opposite touch points meet in one point.
  EXPECT_LT(offLine(a, t.real(143), t.real(144)), 1e-6);
  EXPECT_EQ(p.listed("2.Ajima-Malfatti-Linie").size(), 3u);
  EXPECT_EQ(std::ranges::count(t.lines, std::string("Malfatti-Kreis")), 3);
}

TEST(MalfattiCircles, AnEquilateralTriangleHasThreeEqualCirclesOfThePublishedRadius) {
  // 0, 0 / 400, 0 / 200, 346.41: the rounded apex keeps the sides within 0.3 pixels of 400.
  const Paint p({Point{200, 500}, Point{600, 500}, Point{400, 154}}, {"Malfatti-Kreismittelpunkte"});
  const TrianglePaint& t = *p;
  const double expected = (std::sqrt(3.0) - 1) / 4 * 400;
  EXPECT_NEAR(offLine(t.pixelVec(slot::A), t.pixelVec(slot::B), t.real(137)), expected, 0.3);
  EXPECT_NEAR(offLine(t.pixelVec(slot::A), t.pixelVec(slot::B), t.real(138)), expected, 0.3);
  EXPECT_NEAR(offLine(t.pixelVec(slot::A), t.pixelVec(slot::C), t.real(139)), expected, 0.3);
}

TEST(SteinerEllipse, ItRunsThroughTheVerticesAndTheSteinerPointLiesOnTheCircumcircle) {
  const Paint p(kScalene, {"Steiner-Ellipse", "Steiner-Punkt"});
  const TrianglePaint& t = *p;
  EXPECT_NEAR(ui::distance(t.real(151), t.real(slot::U)), t.measures.circumradius, 1e-6);
  EXPECT_EQ(p.listed("Steiner-Punkt").size(), 1u);
  // Navy pixels near A, B, C and near the mirror images of A and C in S.
  const auto navyNear = [&](Vec2 q) {
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        if (p.picture.pixel(int(std::round(q.x)) + dx, int(std::round(q.y)) + dy) == ui::kNavy) return true;
      }
    }
    return false;
  };
  const Vec2 s = t.real(slot::S);
  for (const Vec2 q : {t.pixelVec(slot::A), t.pixelVec(slot::B), t.pixelVec(slot::C), s * 2 - t.pixelVec(slot::A),
                       s * 2 - t.pixelVec(slot::C)}) {
    EXPECT_TRUE(navyNear(q)) << q.x << ", " << q.y;
  }
}

TEST(SteinerEllipse, AnIsoscelesTriangleHasNoSteinerPoint) {
  const Paint p({Point{300, 100}, Point{200, 300}, Point{400, 300}}, {"Steiner-Ellipse", "Steiner-Punkt"});
  EXPECT_FALSE(p->defined(151));
  EXPECT_EQ(p.listed("Steiner-Punkt").size(), 0u);
}

TEST(IsodynamicPoints, TheyAreInverseInTheCircumcircleAndCarryTheApolloniusAndParryCircles) {
  const Paint p(kScalene, {"1.isodynamischer Punkt", "2.isodynamischer Punkt", "Parry-Kreis", "Apollonius-Kreis A",
                           "Isodynamischer Kreis", "Lémoine-Punkt", "Lémoine-Gerade"});
  const TrianglePaint& t = *p;
  const Vec2 u = t.real(slot::U);
  const double r = t.measures.circumradius;
  // On the Brocard axis UK, inverse to each other.
  EXPECT_LT(offLine(u, t.real(slot::Lemoine), t.real(148)), 1e-6);
  EXPECT_LT(offLine(u, t.real(slot::Lemoine), t.real(149)), 1e-6);
  EXPECT_NEAR(ui::distance(u, t.real(148)) * ui::distance(u, t.real(149)), r * r, 1e-6);
  // The Apollonius circle of A, the points whose distances from B and C are as c : b, has its centre on BC.
  EXPECT_LT(offLine(t.pixelVec(slot::B), t.pixelVec(slot::C), t.real(217)), 1e-6);
  // The Parry circle meets the circumcircle at right angles.
  const double rho = ui::distance(t.real(282), t.real(slot::S));
  EXPECT_NEAR(std::pow(ui::distance(t.real(282), u), 2), r * r + rho * rho, 1e-6);
  EXPECT_EQ(p.listed("Lémoine-Gerade").size(), 1u);
}

TEST(AngleCentres, BevanTarryAndTheExcentralCircumcircle) {
  const Paint p(kScalene, {"Bevan-Punkt", "Tarry-Punkt", "Steiner-Punkt", "Ankreisdreieck-Umkreis", "Tarry-Linien",
                           "Steiner-Tarry-Linie", "Kosnita-Punkt", "Clawson-Punkt"});
  const TrianglePaint& t = *p;
  const Vec2 u = t.real(slot::U);
  // The Bevan point is I mirrored in U and the centre of the excentral circle, of radius 2R.
  EXPECT_NEAR(ui::distance(t.real(159), u * 2 - t.real(slot::I)), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(380), t.real(159)), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(380), t.real(slot::Excentre1)), 2 * t.measures.circumradius, 1e-6);
  // The Tarry point is the antipode of the Steiner point.
  EXPECT_NEAR(ui::distance(t.real(253), u * 2 - t.real(151)), 0, 1e-6);
  EXPECT_EQ(p.listed("Steiner-Tarry-Linie").size(), 1u);
  EXPECT_EQ(p.listed("Kosnita-Punkt").size(), 1u);
}

TEST(KiepertTriangles, ZeroDegreesGiveTheMedialTriangleAndThirtyTheNapoleonTriangle) {
  const Paint p(kScalene, {"Kiepert-Dreiecke", "Kiepert-Dreieckszentren", "Kiepert-Dreieck 30°", "Kiepert-Linien 30°",
                           "Napoleon-Dreieckpunkte"});
  const TrianglePaint& t = *p;
  const auto zero = p.listedPoints("Kieper-Dreieckspunkt 0°");
  ASSERT_EQ(zero.size(), 3u);
  EXPECT_NEAR(ui::distance(zero[0], (t.pixelVec(slot::B) + t.pixelVec(slot::C)) / 2), 0, 0.1);
  const auto centre = p.listedPoints("Kieper-Dreieckszentrum 0°");
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_NEAR(ui::distance(centre[0], t.real(slot::S)), 0, 0.1);
  // At 30° the apexes are the centres of the equilateral triangles on the sides, the perspector the Napoleon point.
  EXPECT_NEAR(ui::distance(t.real(400), t.real(111)), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(401), t.real(110)), 0, 1e-6);
  EXPECT_NEAR(ui::distance(t.real(403), t.real(394)), 0, 1e-6);
  EXPECT_EQ(p.listed("Kieper-Dreieckspunkt -85°").size(), 3u);
  EXPECT_EQ(std::ranges::count(t.lines, std::string("Kiepert-Dreieck 85°-Dreieck")), 1);
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST(SpecialTriangles, EveryObjectTickedListsOnlyFiniteNumbers) {
  // Isosceles, right-angled, nearly equilateral, flat, tiny and collinear triangles, each with every object ticked.
  const std::array<Point, 3> triangles[] = {
      {Point{400, 100}, Point{250, 450}, Point{550, 450}}, {Point{100, 100}, Point{500, 400}, Point{100, 400}},
      {Point{250, 450}, Point{550, 450}, Point{400, 190}}, {Point{100, 300}, Point{700, 300}, Point{380, 296}},
      {Point{400, 300}, Point{401, 300}, Point{400, 302}}, {Point{100, 300}, Point{300, 300}, Point{500, 300}},
  };
  for (const auto& vertices : triangles) {
    SCOPED_TRACE(testing::Message() << vertices[2].x << ", " << vertices[2].y);
    ObjectList objects = ObjectList::standard();
    for (int i = 0; i < objects.count(); ++i) objects.setChecked(i, true);
    ui::Bitmap picture(800, 600);
    TrianglePaint paint(picture.canvas(), objects, vertices, Point{400, 300}, ViewSettings{}, true);
    drawTrianglePicture(paint);
    for (const std::string& line : paint.lines) {
      ASSERT_EQ(line.find("nan"), std::string::npos) << line;
      ASSERT_EQ(line.find("inf"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace topics::triangle
