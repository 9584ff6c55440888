#include "topics/constructions/space/space_listing.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "base/resources.h"
#include "support/override.h"

namespace topics::constructions {
namespace {

using base::Vec3;
using testing::Contains;
using testing::Not;

SpaceObject object(int kind, int number, std::vector<double> values) {
  return {.kind = kind, .number = number, .values = std::move(values)};
}
SpaceObject point(int number, Vec3 p) { return object(0, number, {p.x, p.y, p.z}); }
SpaceObject line(int number, Vec3 a, Vec3 d) { return object(2, number, {a.x, a.y, a.z, d.x, d.y, d.z}); }
/// a·X + b·Y + c·Z + d = 0
SpaceObject plane(int number, double a, double b, double c, double d) { return object(5, number, {a, b, c, d}); }
SpaceObject sphere(int number, Vec3 m, double r) { return object(8, number, {m.x, m.y, m.z, r}); }
SpaceObject fourPoints(int kind, int number, std::array<Vec3, 4> p) {
  std::vector<double> values;
  for (const Vec3& v : p) values.insert(values.end(), {v.x, v.y, v.z});
  return object(kind, number, values);
}

class SpaceListing : public testing::Test {
 protected:
  platform::Lines listing(const std::vector<SpaceObject>& objects) {
    return spaceListing(objects, PyramidLabels{base::textlisteladen("vektor1")});
  }

  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST(SpaceListingTexts, ReductionsAndNames) {
  Vec3 v{2, 4, 6};
  EXPECT_EQ(vektorkuerzen(v), 2);
  EXPECT_EQ(v, (Vec3{1, 2, 3}));
  v = {2, 0, 4};
  EXPECT_EQ(vektorkuerzen(v), 1);
  EXPECT_EQ(v, (Vec3{2, 0, 4}));
  v = {0, 2, 4.000001};
  vektorganzzahlig(v);
  EXPECT_EQ(v, (Vec3{0, 1, 2}));
  v = {1e300, 2, 2};
  EXPECT_EQ(vektorkuerzen(v), 1);
  EXPECT_EQ(pointName(63 + 2), "A");
  EXPECT_EQ(pointName(94 + 3), "a");
  EXPECT_EQ(pointName(64 + 2 * 14), "\\");
  EXPECT_EQ(separatorLine().size(), 24U * std::string("—").size());
}

TEST_F(SpaceListing, PointsTheirAnglesAndTheLineThroughThem) {
  const platform::Lines one = listing({point(1, {1, 2, 2})});
  const platform::Lines expected = {"Punkt 1",
                                    separatorLine(),
                                    "Koordinaten (1|2|2)",
                                    "Abstand zum Ursprung\t3",
                                    "Richtungswinkel von P1 zur x-Achse\t70.53°",
                                    "Richtungswinkel von P1 zur y-Achse\t48.19°",
                                    "Richtungswinkel von P1 zur z-Achse\t48.19°",
                                    separatorLine()};
  EXPECT_EQ(one, expected);
  const platform::Lines two = listing({point(1, {1, 0, 0}), point(2, {0, 1, 0}), point(3, {0, 0, 0})});
  for (const char* line : {"Punkt 1 | Punkt 2", "Abstand Punkt 1 zu Punkt 2\t1.4142", "Winkel P1OP2\t90°",
                           "Mittelpunkt von P1P2\t(0.5|0.5|0)", "Richtungsvektor\t(-1|1|0)",
                           "Abstand Ursprung zur Geraden\t0.7071", "Punkt 1 | Punkt 3", "Punkt 2 | Punkt 3"}) {
    EXPECT_THAT(two, Contains(line));
  }
  EXPECT_THAT(two, Not(Contains(testing::StartsWith("Winkel P1OP3"))));
  EXPECT_THAT(listing({point(1, {0, 0, 0})}), Not(Contains(testing::StartsWith("Richtungswinkel"))));
}

TEST_F(SpaceListing, LinesAndTheirNames) {
  const platform::Lines lines = listing({line(2, {0, 0, 0}, {2, 4, 6}), object(1, 1, {0, 0, 0, 2, 4, 6})});
  EXPECT_THAT(lines, Contains("durch C(0|0|0) mit Richtung (2|4|6)"));
  EXPECT_THAT(lines, Contains("verläuft durch Punkt D(2|4|6)"));
  EXPECT_THAT(lines, Contains("Abstand CD\t7.4833"));
  EXPECT_THAT(lines, Contains("Richtungsvektor \t(1|2|3)"));
  EXPECT_THAT(lines, Contains("Geraden sind identisch"));
}

TEST_F(SpaceListing, TwoLines) {
  struct Case {
    SpaceObject g, h;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {line(1, {0, 0, 0}, {1, 2, 3}), line(2, {1, 0, 0}, {2, 4, 6}), {"Geraden sind parallel"}},
      {line(1, {0, 0, 0}, {1, 0, 0}),
       line(2, {0, 0, 0}, {0, 1, 0}),
       {"Geraden schneiden sich in \tP(0|0|0), Winkel 90°"}},
      // In the plane x = 1: only the y and z equations fix the point.
      {line(1, {1, 0, 0}, {0, 1, 1}),
       line(2, {1, 2, 0}, {0, 0, 1}),
       {"Geraden schneiden sich in \tP(1|2|2), Winkel 45°", "Abstand Punkt C zur Geraden g1\t1.4142"}},
      // Decimal input that meets in (0.8|0.3|0.5) is not skew by rounding.
      {line(1, {0.1, 0.2, 0.3}, {0.7, 0.1, 0.2}),
       line(2, {0.5, -0.3, 0.4}, {0.3, 0.6, 0.1}),
       {"Geraden schneiden sich in \tP(0.8|0.3|0.5), Winkel 54.42°"}},
      {line(1, {0, 0, 0}, {1, 0, 0}),
       line(2, {0, 0, 1}, {0, 1, 0}),
       {"Geraden sind windschief, Abstand\t1", "Richtungswinkel\t90°", "Punkt mit Minimalabstand auf g1\t(0|0|0)",
        "Punkt mit Minimalabstand auf g2\t(0|0|1)"}},
  };
  for (const Case& c : cases) {
    const platform::Lines lines = listing({c.g, c.h});
    for (const std::string& expected : c.expected) EXPECT_THAT(lines, Contains(expected));
  }
}

TEST_F(SpaceListing, PointsLinesAndPlanes) {
  const platform::Lines lines = listing({point(1, {0, 0, 5}), plane(1, 0, 0, 1, 0), object(1, 1, {0, 0, 1, 0, 0, 2}),
                                         object(1, 2, {0, 0, 0, 1, 1, 0}), object(1, 3, {0, 0, 1, 1, 0, 1})});
  for (const char* line :
       {"Normalenvektor der Ebene\t(0|0|1)", "Betrag des Normalenvektors\t1", "Abstand Punkt 1 zur Ebene 1\t5",
        "Lotfußpunkt von P1 auf die Ebene\t(0|0|0)", "Spiegelpunkt von P1 an der Ebene\t(0|0|-5)",
        "Durchstoßpunkt Gerade-Ebene\t(0|0|0)", "Schnittwinkel Gerade-Ebene\t90°", "\tGerade liegt in der Ebene",
        "\tGerade parallel zur Ebene", "Schnittwinkel Gerade-Ebene\t0°", "Abstand Punkt 1 zur Geraden\t5"}) {
    EXPECT_THAT(lines, Contains(line));
  }
  // A line along the normal (1, 1, 0) stands at a right angle, not at 89.919°.
  EXPECT_THAT(listing({object(1, 1, {0, 0, 0, 1, 1, 0}), plane(1, 1, 1, 0, 0)}),
              Contains("Schnittwinkel Gerade-Ebene\t90°"));
  EXPECT_THAT(listing({object(1, 1, {0, 0, 0, 0, 0, 0}), plane(1, 0, 0, 1, 0)}),
              Contains("Schnittwinkel Gerade-Ebene\tunbestimmt"));
}

TEST_F(SpaceListing, TwoPlanes) {
  struct Case {
    SpaceObject e, f;
    std::string intersection, angle;
  };
  const std::vector<Case> cases = {
      {plane(1, 0, 0, 1, 0), plane(2, 1, 0, 0, 0), "g = (0|0|0)+ t·(0|-1|0)", "90°"},
      {plane(1, 0, 0, 1, 0), plane(2, 0, 0, 1, -1), "-", "0°"},
      {object(3, 1, {0, 0, 0, 1, 0, 0, 0, 1, 0}), object(3, 2, {0, 0, 0, 0, 1, 0, 1, 0, 0}), "-", "180°"},
      // 2X − Y = 3: its three points used to lie on one line. The direction is −2/√5 · (1, 2, 0).
      {plane(1, 2, -1, 0, -3), plane(2, 0, 0, 1, 0), "g = (1.5|0|0)+ t·(-0.8944|-1.7889|0)", "90°"},
  };
  for (const Case& c : cases) {
    const platform::Lines lines = listing({c.e, c.f});
    EXPECT_THAT(lines, Contains("Schnittgerade mit Ebene 2\t" + c.intersection));
    EXPECT_THAT(lines, Contains("Schnittwinkel\t" + c.angle));
  }
  EXPECT_THAT(listing({plane(1, 0, 0, 1, 0), plane(2, 1, 0, 0, 0)}),
              Contains("durch die Punkte d(0|0|0), e(0|1|1), f(0|1|-2)"));
}

TEST_F(SpaceListing, PlaneProperties) {
  const platform::Lines expected = {"Ebene 1",
                                    separatorLine(),
                                    "durch die Punkte a(0|0|2), b(1|1|2), c(-1|1|2)",
                                    "Richtungsvektoren\t(1|1|0), (-1|1|0)",
                                    "Normalenvektor\t(0|0|1)",
                                    "Betrag des Normalenvektors\t1",
                                    "Koordinatengleichung\t0·X +Z = 2",
                                    "Durchstoßpunkt z-Achse\t(0|0|2)",
                                    "Abstand vom Ursprung\t2",
                                    separatorLine()};
  EXPECT_EQ(listing({plane(1, 0, 0, 1, -2)}), expected);
  EXPECT_THAT(listing({plane(1, 2, -1, 0, -3)}), Contains("Koordinatengleichung\t2·X -Y = 3"));
  const platform::Lines flat = listing({object(3, 1, {0, 0, 0, 1, 0, 0, 0, 1, 0})});
  EXPECT_THAT(flat, Contains("Koordinatengleichung\t0·X +Z = 0"));
  EXPECT_THAT(flat, Contains("Abstand vom Ursprung\t0"));
  EXPECT_THAT(listing({plane(1, 0, 0, 0, 1)}), Contains(testing::StartsWith("Die Ebene ist nicht festgelegt")));
  // Two planes of one number, as a hand-made file may hold them: each block describes itself.
  const platform::Lines twice = listing({plane(1, 0, 0, 1, -2), plane(1, 1, 0, 0, -3)});
  EXPECT_THAT(twice, Contains("Durchstoßpunkt x-Achse\t(3|0|0)"));
}

TEST_F(SpaceListing, SpheresAndPlanes) {
  struct Case {
    double height;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {0.5, {"Abstand Kugelmittelpunkt zur Ebene \t0.5", "\tEbene 1 schneidet Kugel 1", "Schnittkreisradius\t0.866"}},
      {1, {"\tEbene tangiert Kugel"}},
      {2, {"\tEbene passiert Kugel", "\t(0|0|2)", "\t(0|0|4)"}},
  };
  for (const Case& c : cases) {
    const platform::Lines lines = listing({sphere(1, {0, 0, 0}, 1), plane(1, 0, 0, 1, -c.height)});
    for (const std::string& expected : c.expected) EXPECT_THAT(lines, Contains(expected));
  }
  // 0.1 + 0.2 is not exactly 0.3, and the plane still touches.
  EXPECT_THAT(listing({sphere(1, {0, 0, 0.1}, 0.2), plane(1, 0, 0, 1, -0.3)}), Contains("\tEbene tangiert Kugel"));
  const platform::Lines origin = listing({sphere(1, {3, 4, 0}, 5)});
  EXPECT_THAT(origin, Contains("Ursprung liegt auf der Kugel"));
  EXPECT_THAT(origin, Contains("Kugelvolumen\t523.5988"));
}

TEST_F(SpaceListing, TangentAndPolarPlanes) {
  const platform::Lines on = listing({point(1, {0, 0, 1}), sphere(1, {0, 0, 0}, 1)});
  EXPECT_THAT(on, Contains("Ebene von Punkt (0|0|1) an die Kugel\t0 = +1·Z-1"));
  EXPECT_THAT(on, Contains("\tTangentialebene"));
  const platform::Lines off = listing({sphere(1, {0, 0, 0}, 1), point(1, {0, 0, 2})});
  EXPECT_THAT(off, Contains("Ebene von Punkt (0|0|2) an die Kugel\t0 = +2·Z-1"));
  EXPECT_THAT(off, Contains("\tPolarebene"));
}

TEST_F(SpaceListing, FourPoints) {
  struct Case {
    std::array<Vec3, 4> p;
    std::vector<std::string> expected, absent;
  };
  const double rise = 2 * std::tan(2 * std::numbers::pi / 180);
  const std::vector<Case> cases = {
      {{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
       {"Spatvolumen\t0", "Punkte bilden ebenes Viereck", "Winkel alpha\t90°", "Winkel delta\t90°",
        "Viereck ist Quadrat"},
       {}},
      {{{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}}, {"Viereck ist Parallelogramm"}, {"Viereck ist Quadrat"}},
      {{{{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0}}},
       {"Viereck ist Trapez. P1P2 ist parallel zu P3P4"},
       {"Viereck ist Trapez. P2P3 ist parallel zu P4P1", "Viereck ist Drachenviereck"}},
      // Sides 2° apart are not parallel.
      {{{{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1 + rise, 0}}}, {}, {"Viereck ist Trapez. P1P2 ist parallel zu P3P4"}},
      {{{{0, 0, 0}, {1, -1, 0}, {4, 0, 0}, {1, 1, 0}}}, {"Viereck ist Drachenviereck"}, {}},
      // Square diagonals that bisect neither.
      {{{{0, 0, 0}, {1, -1, 0}, {4, 0, 0}, {1, 2, 0}}}, {}, {"Viereck ist Drachenviereck"}},
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
       {"Entfernung P1P2\t1", "Entfernung P3P4\t1.4142", "Spatvolumen\t1", "Winkel P2P1P4\t90°"},
       {"Punkte bilden ebenes Viereck"}},
  };
  for (const Case& c : cases) {
    const platform::Lines lines = listing({fourPoints(9, 1, c.p)});
    for (const std::string& expected : c.expected) EXPECT_THAT(lines, Contains(expected));
    for (const std::string& absent : c.absent) EXPECT_THAT(lines, Not(Contains(absent)));
  }
  // Four points in one plane have no sphere through them, and nothing of an earlier sphere is shown.
  const platform::Lines flat = listing(
      {sphere(1, {5, 5, 5}, 2), fourPoints(9, 2, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}), point(1, {0, 0, 1})});
  EXPECT_THAT(flat, Contains(testing::StartsWith("Die vier Punkte liegen in einer Ebene")));
  EXPECT_EQ(std::count(flat.begin(), flat.end(), "Mittelpunkt der Kugel\t(5|5|5)"), 1);
}

TEST_F(SpaceListing, Triangle) {
  const platform::Lines lines = listing({object(7, 1, {0, 0, 0, 4, 0, 0, 0, 3, 0})});
  for (const char* line :
       {"Eckpunkt A des Dreiecks \t(0|0|0)", "Länge Strecke AB \t4 LE", "Länge Strecke AC \t3 LE",
        "Länge Strecke BC \t5 LE", "Dreiecksumfang \t12 LE", "Winkel Alpha \t90 °", "Winkel Beta \t36.87 °",
        "Winkel Gamma \t53.13 °", "Inkreisradius \t1 LE", "Umkreisradius \t2.5 LE",
        "Dreiecksschwerpunkt\tS(1.3333|1|0)", "Umkreismittelpunkt \tU(2|1.5|0)", "Höhenschnittpunkt \tH(0|0|0)",
        "Normalenvektor zu ABC\tn = (0|0|12)", "Flächeninhalt des Dreiecks\tA = 6 FE",
        "Volumen der Pyramide OABC\tV = 0 VE", "Mittelpunkt von BC\tMa(2|1.5|0)"}) {
    EXPECT_THAT(lines, Contains(line));
  }
  const platform::Lines pointlike = listing({object(7, 1, {1, 1, 1, 1, 1, 1, 0, 3, 0})});
  EXPECT_EQ(pointlike.size(), 2U + 3 + 4 + 1);
}

TEST_F(SpaceListing, Pyramid) {
  const platform::Lines lines = listing({fourPoints(10, 1, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}})});
  for (const char* line :
       {"Grundflächendreieck  der Pyramide1", "Pyramide 1", "Eckpunkt D der Pyramide \t(0|0|1)", "Kante AB\t1 LE",
        "Kante CD\t1.4142 LE", "Volumen der Pyramide\t0.1667 RE", "Fläche BCD\t0.866 FE", "Höhe auf ABC\t1 LE",
        "Höhe auf BCD\t0.5774 LE", "Lotfußpunkt von A auf BC\t(0.5|0.5|0)", "Abstand A zu BC\t0.7071"}) {
    EXPECT_THAT(lines, Contains(line));
  }
  EXPECT_THAT(listing({fourPoints(10, 1, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}})}),
              Contains("Volumen der Pyramide\t0 RE"));
}

TEST_F(SpaceListing, ManyObjectsCanBeStoppedAndAreBounded) {
  std::vector<SpaceObject> points;
  for (int k = 1; k <= 700; ++k) points.push_back(point(k, {0.1 * k, 1, 2}));
  int polls = 0;
  const platform::Lines stopped = spaceListing(points, PyramidLabels{{}}, [&](std::size_t) { return ++polls < 3; });
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(stopped.back(), "Die Berechnung wurde abgebrochen.");
  const platform::Lines bounded = spaceListing(points, PyramidLabels{{}});
  EXPECT_GE(bounded.size(), kMostListingLines);
  EXPECT_LE(bounded.size(), kMostListingLines + 40);  // the last pair is listed whole
  EXPECT_THAT(bounded.back(), testing::StartsWith("Die Liste endet nach 200000 Zeilen"));
}

TEST_F(SpaceListing, HugeAndEmptyInputStaysFinite) {
  EXPECT_TRUE(listing({}).empty());
  const platform::Lines lines = listing({point(1, {1e300, 1e300, 1e300}), line(1, {1e300, 0, 0}, {1e300, 1e300, 0}),
                                         plane(1, 1e300, 1e300, 0, 1), sphere(1, {0, 0, 0}, 1e300)});
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("Nan"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace topics::constructions
