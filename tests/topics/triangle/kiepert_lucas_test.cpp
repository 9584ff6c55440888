// The objects from the Kiepert hyperbola to the Hofstadter trapezoid, each against a theorem about it.
#include "topics/triangle/workbench/kiepert_lucas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/drawn_triangle.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

struct Paint : DrawnTriangle {
  using DrawnTriangle::DrawnTriangle;

  /// The circles listed under this heading, in pixels, read back from their centre and radius lines.
  std::vector<CircleData> circles(std::string_view heading) const {
    std::vector<CircleData> found;
    const std::vector<std::string>& lines = paint->lines;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
      if (lines[i] != heading) continue;
      std::string centre = lines[i + 1], radius = lines[i + 2];
      std::ranges::replace(centre, ',', '.');
      std::ranges::replace(radius, ',', '.');
      double x = 0, y = 0;
      EXPECT_EQ(std::sscanf(centre.substr(centre.find('(')).c_str(), "( %lf | %lf )", &x, &y), 2) << centre;
      found.push_back({{kOrigin.x + 100 * x, kOrigin.y - 100 * y}, 100 * std::stod(radius.substr(radius.find('\t')))});
    }
    return found;
  }
  /// The points listed under this label, in pixels.
  std::vector<Vec2> points(std::string_view label) const {
    std::vector<Vec2> found;
    for (std::string line : paint->lines) {
      if (!line.starts_with(std::string(label) + "\t")) continue;
      std::ranges::replace(line, ',', '.');
      double x = 0, y = 0;
      EXPECT_EQ(std::sscanf(line.substr(line.find('(')).c_str(), "( %lf | %lf )", &x, &y), 2) << line;
      found.push_back({kOrigin.x + 100 * x, kOrigin.y - 100 * y});
    }
    return found;
  }
  double inradius() const { return paint->measures.inradius; }
};

double offLine(Vec2 p, Vec2 q, Vec2 r) { return std::abs(ui::cross(q - p, r - p)) / ui::distance(p, q); }

/// About how far, in pixels, the point lies off the conic.
double offConic(const Conic& conic, Vec2 p) {
  const double h = 1e-3;
  const double gx = (conic.value(p + Vec2{h, 0}) - conic.value(p - Vec2{h, 0})) / (2 * h);
  const double gy = (conic.value(p + Vec2{0, h}) - conic.value(p - Vec2{0, h})) / (2 * h);
  return std::abs(conic.value(p)) / std::hypot(gx, gy);
}

TEST(KiepertHyperbola, PassesThroughTheVerticesCentroidAndOrthocentreWithItsCentreAndAsymptotes) {
  const Paint p(kDefault, {"Kiepert-Hyperbel", "Kiepert-Zentrum", "Kiepert-Asymptotenpunkte",
                           "Kiepert-Hyperbelasymptoten", "Kiepert-Punkt arctan 2", "Kiepert-Punkt arctan -2"});
  const TrianglePaint& t = *p.paint;
  using namespace slot;
  const Conic kiepert = *conicThrough({t.real(A), t.real(B), t.real(C), t.real(S), t.real(H)});
  for (const double phi : {-1.2, -0.4, 0.3, 0.9, 1.4}) {
    const std::optional<Vec2> q = kiepertHyperbolaPoint(t, phi);
    ASSERT_TRUE(q);
    EXPECT_LT(offConic(kiepert, *q), 1e-6) << phi;
  }
  EXPECT_LT(offConic(kiepert, p.at(389)), 1e-6);
  EXPECT_LT(offConic(kiepert, p.at(390)), 1e-6);
  // It is rectangular, and its centre X115 lies on the nine-point circle.
  EXPECT_NEAR(kiepert.k[0], -kiepert.k[2], 1e-9 * std::abs(kiepert.k[0]));
  const Vec2 n = (p.at(U) + p.at(H)) / 2, centre = p.at(298);
  EXPECT_NEAR(ui::distance(centre, n), p.r() / 2, 1e-6);
  // The lines from the centre through 349 and 350 run in the directions of the asymptotes.
  for (const int q : {349, 350}) {
    const Vec2 d = (p.at(q) - centre) / ui::distance(p.at(q), centre);
    EXPECT_NEAR(kiepert.k[0] * d.x * d.x + kiepert.k[1] * d.x * d.y + kiepert.k[2] * d.y * d.y, 0,
                1e-9 * std::abs(kiepert.k[0]))
        << q;
  }
  EXPECT_EQ(p.count("Kiepert-Hyperbelasymptote"), 2);
  EXPECT_EQ(p.count("Kiepert-Punkt arctan 2"), 1);
  EXPECT_EQ(p.count("Kiepert-Punkt arctan -2"), 1);
}

TEST(KiepertHyperbola, EveryDrawnPixelLiesOnItAndANearlyEquilateralTriangleDrawsNone) {
  Paint p(kDefault, {});
  p.objects.setChecked("Kiepert-Hyperbel", true);
  p.paint.emplace(p.picture.canvas(), p.objects, kDefault, kOrigin, ViewSettings{}, false);
  drawTrianglePicture(*p.paint);
  const TrianglePaint& t = *p.paint;
  using namespace slot;
  const Conic kiepert = *conicThrough({t.real(A), t.real(B), t.real(C), t.real(S), t.real(H)});
  int pixels = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (p.picture.pixel(x, y) != ui::kFuchsia) continue;
      ++pixels;
      // No stroke joins the branches across the picture.
      EXPECT_LT(offConic(kiepert, Vec2{double(x), double(y)}), 2) << x << ", " << y;
    }
  }
  EXPECT_GT(pixels, 500);
  // Angles of about 60.1° and 59.9°: within 2° of equilateral, so no hyperbola.
  const Paint equilateral({Point{400, 100}, Point{227, 400}, Point{573, 400}}, {"Kiepert-Hyperbel"});
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) ASSERT_NE(equilateral.picture.pixel(x, y), ui::kFuchsia) << x << ", " << y;
  }
}

TEST(YffHyperbola, PassesThroughTheCentroidAndTheOrthocentreButNotTheVertices) {
  const Paint p(kDefault, {"Yff-Hyperbel"});
  std::array<Vec2, 5> points;
  const double phis[] = {-2.5, -1.1, 0.2, 1.3, 2.6};
  for (int k = 0; k < 5; ++k) points[k] = *yffHyperbolaPoint(*p.paint, phis[k]);
  const Conic yff = *conicThrough(points);
  EXPECT_LT(offConic(yff, p.at(slot::S)), 1e-6);
  EXPECT_LT(offConic(yff, p.at(slot::H)), 1e-6);
  EXPECT_GT(offConic(yff, p.at(slot::A)), 1);
}

TEST(BrocardAxis, MeetsTheCircumcircleOnTheLineThroughUAndTheLemoinePoint) {
  const Paint p(kDefault, {"Brocardachse-Umkreispunkt", "Lémoine-Punkt", "Triplex-Punkte"});
  // Point 352 goes on to serve the hexyl triangle; the listing keeps both points.
  const std::vector<Vec2> meets = p.points("Brocardachse-Umkreispunkt");
  ASSERT_EQ(meets.size(), 2u);
  for (const Vec2 q : meets) {
    EXPECT_NEAR(ui::distance(q, p.at(slot::U)), p.r(), 0.5);
    EXPECT_LT(offLine(p.at(slot::U), p.at(slot::Lemoine), q), 0.5);
  }
  EXPECT_NEAR(ui::distance(p.at(351), p.at(slot::U)), p.r(), 1e-6);
  EXPECT_EQ(p.count("Triplex-Punkt A"), 1);
}

TEST(LucasCircles, TouchTheCircumcircleAndEachOtherAndTheHigherOrdersTouchTwoOfThem) {
  const Paint p(kDefault, {"Lucas-Kreise", "Lucas-Dreieck", "Inneres Lucas-Dreieck", "Lucas-Berührungspunkte",
                           "Lucas-Kreise 2.Ordnung", "Lucas-Kreise 3.Ordnung", "Innerer Lucas-Kreis",
                           "Lucas-Soddy-Punkte", "Lucas-Soddy-Kreis"});
  std::array<double, 3> radius{};
  for (int k = 0; k < 3; ++k) {
    radius[k] = ui::distance(p.at(319 + k), p.at(slot::A + k));
    // Inside the circumcircle, touching it at the vertex.
    EXPECT_NEAR(ui::distance(p.at(319 + k), p.at(slot::U)), p.r() - radius[k], 1e-6) << k;
  }
  EXPECT_NEAR(ui::distance(p.at(319), p.at(320)), radius[0] + radius[1], 1e-6);
  EXPECT_NEAR(ui::distance(p.at(319), p.at(321)), radius[0] + radius[2], 1e-6);
  EXPECT_NEAR(ui::distance(p.at(320), p.at(321)), radius[1] + radius[2], 1e-6);
  // The contact points lie on both circles.
  EXPECT_NEAR(ui::distance(p.at(322), p.at(319)), radius[0], 1e-6);
  EXPECT_NEAR(ui::distance(p.at(322), p.at(320)), radius[1], 1e-6);
  EXPECT_EQ(p.count("Lucas-Berührungspunkt"), 3);
  EXPECT_EQ(p.circles("Lucas A-Kreis").size(), 1u);
  // Circle k of each higher order touches from outside the two Lucas circles other than that of vertex k.
  for (const std::string_view order : {"Lucas-Kreis 2.Ordnung Kreis", "Lucas-Kreis 3.Ordnung Kreis"}) {
    const std::vector<CircleData> higher = p.circles(order);
    ASSERT_EQ(higher.size(), 3u) << order;
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 3; ++j) {
        if (j == k) continue;
        EXPECT_NEAR(ui::distance(higher[k].centre, p.at(319 + j)), higher[k].radius + radius[j], 0.5)
            << order << " " << k << " " << j;
      }
    }
  }
  EXPECT_EQ(p.count("Innerer Lucas-Kreis"), 1);
  EXPECT_EQ(p.count("Lucas-Soddy-Kreis"), 1);
}

TEST(AnInCircles, EachTouchesTheIncircleAndTwoExcirclesFromOutside) {
  const Paint p(kDefault, {"An-In-Kreise", "An-In-Kreis-Punkte", "Ankreise", "Inkreis"});
  const TrianglePaint& t = *p.paint;
  const std::vector<CircleData> circles = p.circles("An-In-Kreis");
  ASSERT_EQ(circles.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const Vec2 centre = p.at(339 + k);
    const double r = ui::distance(centre, p.at(330 + 3 * k));
    EXPECT_NEAR(ui::distance(centre, p.at(slot::I)), r + p.inradius(), 1e-6) << k;
    for (int e = 0; e < 3; ++e) {
      if (e == k) continue;
      EXPECT_NEAR(ui::distance(centre, p.at(slot::Excentre1 + e)), r + 100 * t.measures.exradii[e], 1e-6) << k << e;
    }
    // Each is listed with its own centre.
    EXPECT_NEAR(ui::distance(circles[k].centre, centre), 0, 0.1) << k;
  }
  EXPECT_EQ(p.count("An-In-Kreis-Berührungspunkt"), 9);
}

TEST(OuterExcircleTriangle, ItsCornersLieOnTheAltitudesAnExradiusBeyondTheVertices) {
  const Paint p(kDefault, {"Äußeres Ankreisdreieck", "Äuß.Ankreisdreieckzentrum", "Ankreise", "Höhengeraden"});
  const TrianglePaint& t = *p.paint;
  using namespace slot;
  for (int k = 0; k < 3; ++k) {
    const Vec2 v = p.at(A + k), corner = p.at(345 + k);
    EXPECT_NEAR(ui::distance(v, corner), 100 * t.measures.exradii[k], 1e-6) << k;
    EXPECT_LT(offLine(v, p.at(H), corner), 1e-6) << k;
  }
  // The corner U lies on the far side of A from BC.
  EXPECT_LT(p.at(345).y, p.at(A).y);
  // The lines from the points where the incircle touches the sides to the opposite corners meet in ÄAZ.
  const TriangleMeasures& m = t.measures;
  const double s = (m.a + m.b + m.c) / 2;
  const Vec2 touchBC = p.at(B) + (p.at(C) - p.at(B)) * ((s - m.b) / m.a);
  const Vec2 touchCA = p.at(C) + (p.at(A) - p.at(C)) * ((s - m.c) / m.b);
  EXPECT_LT(offLine(touchBC, p.at(345), p.at(348)), 1e-6);
  EXPECT_LT(offLine(touchCA, p.at(346), p.at(348)), 1e-6);
  EXPECT_EQ(p.count("Äußeres Ankreis-Dreieck"), 1);
  EXPECT_EQ(p.count("Äußerer Ankreisdreieckpunkt"), 0);
}

TEST(HexylTriangle, ItsCircumcircleLiesAboutIWithTwiceTheCircumradius) {
  const Paint p(kDefault, {"Hexyl-Dreieck", "Hexyl-Kreis", "Hexyl-Inkreis", "Hexyl-Sechseck", "Ankreise"});
  EXPECT_NEAR(ui::distance(p.at(355), p.at(slot::I)), 0, 1e-6);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(ui::distance(p.at(352 + k), p.at(slot::I)), 2 * p.r(), 1e-6) << k;
  EXPECT_EQ(p.count("Hexyl-Dreieck"), 1);
  EXPECT_EQ(p.count("Hexyl-Sechseckseite"), 6);
  EXPECT_EQ(p.count("Hexyl-Kreis"), 1);
}

TEST(ConwayCircle, HoldsTheSixPointsAboutI) {
  const Paint p(kDefault, {"Conway-Kreis", "Conway-Punkte"});
  const TriangleMeasures& m = p.paint->measures;
  const double s = (m.a + m.b + m.c) / 2, rho = std::sqrt(p.inradius() * p.inradius() + s * s);
  for (int i = 357; i <= 362; ++i) EXPECT_NEAR(ui::distance(p.at(i), p.at(slot::I)), rho, 1e-6) << i;
  // 357 lies on CA beyond A, at distance a from A.
  EXPECT_NEAR(ui::distance(p.at(357), p.at(slot::A)), m.a, 1e-9);
  EXPECT_NEAR(ui::distance(p.at(357), p.at(slot::C)), m.a + m.b, 1e-9);
  EXPECT_EQ(p.count("Conway-Punkt"), 6);
  ASSERT_EQ(p.circles("Conway-Kreis").size(), 1u);
  EXPECT_NEAR(p.circles("Conway-Kreis")[0].radius, rho, 0.1);
}

TEST(InversionInTheIncircle, TheCircumcircleGoesToTheNinePointCircleOfTheContactTriangle) {
  const Paint p(kDefault, {"Umkreis-Inkreis-Inversion", "Inkreis"});
  // Its radius is r / 2, and its centre lies on IU.
  const std::vector<CircleData> image = p.circles("Umkreis-In-Inversion");
  ASSERT_EQ(image.size(), 1u);
  EXPECT_NEAR(image[0].radius, p.inradius() / 2, 0.1);
  EXPECT_LT(offLine(p.at(slot::I), p.at(slot::U), p.at(363)), 1e-6);
  // Its centre is the centre of the nine-point circle of the contact triangle.
  const TriangleMeasures& m = p.paint->measures;
  const double s = (m.a + m.b + m.c) / 2;
  using namespace slot;
  const Vec2 d = p.at(B) + (p.at(C) - p.at(B)) * ((s - m.b) / m.a),
             e = p.at(C) + (p.at(A) - p.at(C)) * ((s - m.c) / m.b),
             f = p.at(A) + (p.at(B) - p.at(A)) * ((s - m.a) / m.c);
  const CircleData nine = *circleThrough((d + e) / 2, (e + f) / 2, (f + d) / 2);
  EXPECT_NEAR(ui::distance(nine.centre, p.at(363)), 0, 1e-6);
}

TEST(CircleMeets, TheSecondPointsLieOnTheirCircleAndTheirLine) {
  const Paint p(kDefault, {"Schnitt Umkreis-Euler-Gerade", "Schnitt Umkreis-IU-Gerade", "Schnitt Inkreis-IU-Gerade"});
  using namespace slot;
  for (const int q : {367, 368}) {
    EXPECT_NEAR(ui::distance(p.at(q), p.at(U)), p.r(), 1e-6) << q;
    EXPECT_LT(offLine(p.at(U), p.at(H), p.at(q)), 1e-6) << q;
  }
  for (const int q : {389, 390}) {
    EXPECT_NEAR(ui::distance(p.at(q), p.at(U)), p.r(), 1e-6) << q;
    EXPECT_LT(offLine(p.at(U), p.at(I), p.at(q)), 1e-6) << q;
  }
  for (const int q : {391, 392}) {
    EXPECT_NEAR(ui::distance(p.at(q), p.at(I)), p.inradius(), 1e-6) << q;
    EXPECT_LT(offLine(p.at(U), p.at(I), p.at(q)), 1e-6) << q;
  }
}

TEST(LesterAndMosesCircles, TheLesterCircleHoldsBothFermatPointsAndTheMosesCircleLiesAboutTheBrocardMidpoint) {
  const Paint p(kDefault, {"Lester-Kreis", "Moses-Kreis", "Fermat-Punkt", "Fermat-Punkt, äußerer"});
  ASSERT_TRUE(p.paint->defined(119));
  ASSERT_TRUE(p.paint->defined(289));
  const Vec2 centre = p.at(369);
  const double radius = ui::distance(centre, p.at(slot::U));
  EXPECT_NEAR(ui::distance(centre, p.at(slot::N)), radius, 1e-6);
  EXPECT_NEAR(ui::distance(centre, p.at(119)), radius, 1e-6);
  EXPECT_NEAR(ui::distance(centre, p.at(289)), radius, 1e-6);
  // The Moses circle has the radius 2R·sin²ω.
  const std::vector<CircleData> moses = p.circles("Moses-Kreis");
  ASSERT_EQ(moses.size(), 1u);
  const double w = p.paint->measures.brocardAngle;
  EXPECT_NEAR(moses[0].radius, 2 * p.r() * std::sin(w) * std::sin(w), 0.1);
}

TEST(WeillPointAndHofstadterTrapezoid, TheCentroidOfTheContactTriangleAndIUParallelToHalfOfHN) {
  const Paint p(kDefault, {"Weill-Punkt", "Hofstadter-Trapez", "Hofstadter-Trapezpunkt", "Nagel-Punkt"});
  const TriangleMeasures& m = p.paint->measures;
  const double s = (m.a + m.b + m.c) / 2;
  using namespace slot;
  const Vec2 d = p.at(B) + (p.at(C) - p.at(B)) * ((s - m.b) / m.a),
             e = p.at(C) + (p.at(A) - p.at(C)) * ((s - m.c) / m.b),
             f = p.at(A) + (p.at(B) - p.at(A)) * ((s - m.a) / m.c);
  EXPECT_NEAR(ui::distance(p.at(377), (d + e + f) / 3), 0, 1e-6);
  // The Nagel point N makes HN = 2 · IU, parallel to it.
  const Vec2 iu = p.at(U) - p.at(I), hn = p.at(23) - p.at(H);
  EXPECT_NEAR(hn.x, 2 * iu.x, 1e-6);
  EXPECT_NEAR(hn.y, 2 * iu.y, 1e-6);
  EXPECT_EQ(p.count("Hofstadter-Trapezseite"), 8);
  EXPECT_EQ(p.count("Hofstadter-Trapezpunkt"), 1);
}

}  // namespace
}  // namespace topics::triangle
