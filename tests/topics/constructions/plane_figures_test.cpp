#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "base/field_reading.h"
#include "base/geometry.h"
#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "terms/term_state.h"
#include "topics/constructions/plane_figures/circle_figures.h"
#include "topics/constructions/plane_figures/conics.h"
#include "topics/constructions/plane_figures/figures_window.h"
#include "topics/constructions/plane_figures/lattice_polygon.h"
#include "topics/constructions/plane_figures/quadrilaterals.h"
#include "topics/constructions/plane_figures/regular_polygon.h"
#include "topics/constructions/plane_figures/right_triangle.h"
#include "topics/constructions/plane_figures/sheet.h"
#include "topics/constructions/plane_figures/triangle_solver.h"
#include "topics/constructions/plane_figures/trilinear.h"

namespace topics::constructions {
namespace {

using support::Override;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr double kPi = 3.14159265358979323846;

TEST(PlaneFigures, QuadrilateralsFromTheirSides) {
  const auto rectangle = rechteck(4, 3);
  ASSERT_TRUE(rectangle);
  EXPECT_DOUBLE_EQ(rectangle->area, 12);
  EXPECT_DOUBLE_EQ(rectangle->perimeter, 14);
  EXPECT_DOUBLE_EQ(rectangle->ac, 5);
  EXPECT_NEAR(rectangle->angles.at(0).degrees, 2 * std::atan(0.75) * 180 / kPi, 1e-12);
  EXPECT_FALSE(rechteck(0, 3));

  const auto upright = parallelogramm(4, 3, 3);  // b = h is a rectangle
  ASSERT_TRUE(upright);
  EXPECT_NEAR(upright->angles.at(0).degrees, 90, 1e-9);
  EXPECT_FALSE(parallelogramm(4, 2, 3));

  // a = 4, c = 3, h = 3, α = 45°: the legs are 3√2 and √13, whatever the zoom.
  const auto trapezoid = trapez(4, 3, 3, 45);
  ASSERT_TRUE(trapezoid);
  EXPECT_NEAR(trapezoid->perimeter, 7 + 3 * std::sqrt(2.0) + std::sqrt(13.0), 1e-12);
  EXPECT_NEAR(trapezoid->area, 10.5, 1e-12);
  EXPECT_NEAR(trapez(4, 3, 3, 90)->angles.at(2).degrees, 90, 1e-12);
  EXPECT_FALSE(trapez(4, 3, 3, 0));
  EXPECT_FALSE(trapez(4, 3, 3, 91));

  // The kite's axis AC = a cos γ + √(b² − a² sin² γ), also for an obtuse γ.
  const auto dart = drachenviereck(2, 3, 120);
  ASSERT_TRUE(dart);
  EXPECT_NEAR(dart->ac, -1 + std::sqrt(6.0), 1e-12);
  EXPECT_NEAR(dart->area, dart->ac * dart->bd / 2, 1e-12);
  EXPECT_TRUE(drachenviereck(4, 3, 45));
  EXPECT_FALSE(drachenviereck(4, 2, 45));
  const auto square = drachenviereck(4, 4, 45, true);
  ASSERT_TRUE(square);
  EXPECT_NEAR(square->area, 16, 1e-12);
  EXPECT_NEAR(square->angles.at(0).degrees, 90, 1e-12);
  EXPECT_EQ(square->angles.size(), 2U);
  EXPECT_FALSE(drachenviereck(4, 4, 90, true));
  // No kite has its axis AC at or below 0: a rhombus needs γ below 90°, and a kite with b < a and an obtuse γ would
  // give a negative area (a cos γ + √(b² − a² sin² γ) < 0).
  EXPECT_FALSE(drachenviereck(1, 1, 100, true));
  EXPECT_FALSE(drachenviereck(2, 1, 170));

  // A square typed as a general quadrilateral: Bretschneider gives 4, the diagonals 2√2.
  const auto general = viereck(2, 2, 2, 2, 90);
  ASSERT_TRUE(general);
  EXPECT_NEAR(general->area, 4, 1e-12);
  EXPECT_NEAR(general->ac, 2 * std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(viereck(4, 3, 3, 2, 60));
  EXPECT_TRUE(viereck(4, 3, 95, 94, 60));  // a long side c is no reason to refuse
  EXPECT_FALSE(viereck(4, 3, 3, 20, 60));
}

TEST(PlaneFigures, CircleAndSector) {
  const auto fromArea = kreis(0, 50, 0);
  ASSERT_TRUE(fromArea);
  EXPECT_NEAR(fromArea->r, std::sqrt(50 / kPi), 1e-12);
  EXPECT_FALSE(kreis(0, -1, 0));
  const SectorSizes sector = kreissektor(4, 45);
  EXPECT_NEAR(sector.arc, kPi, 1e-12);
  EXPECT_NEAR(sector.chord, 8 * std::sin(kPi / 8), 1e-12);
  EXPECT_NEAR(sector.segment, 8 * (kPi / 4 - std::sqrt(0.5)), 1e-12);
  EXPECT_NEAR(sector.sector, 2 * kPi, 1e-12);
}

TEST(PlaneFigures, EllipseFromAnyTwoSizes) {
  const EllipseSolution defaults = ellipse({4, 3, 0, 0, 0});
  ASSERT_TRUE(defaults.ellipse);
  const EllipseSizes& s = defaults.ellipse->sizes;
  EXPECT_NEAR(s[2], std::sqrt(7.0), 1e-12);
  EXPECT_NEAR(s[3], std::sqrt(7.0) / 4, 1e-12);
  EXPECT_NEAR(s[4], 12 * kPi, 1e-12);
  EXPECT_NEAR(defaults.ellipse->perimeter, 22.1035, 5e-5);
  EXPECT_NEAR(defaults.ellipse->p, 2.25, 1e-12);
  // Every other pair of the same ellipse gives it back.
  const EllipseSizes all = s;
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      EllipseSizes two{};
      two[i] = all[i];
      two[j] = all[j];
      const EllipseSolution solved = ellipse(two);
      ASSERT_TRUE(solved.ellipse) << i << j;
      EXPECT_NEAR(solved.ellipse->sizes[0], 4, 1e-9) << i << j;
      EXPECT_NEAR(solved.ellipse->sizes[1], 3, 1e-9) << i << j;
    }
  }
  EXPECT_EQ(ellipse({4, 3, 5, 0, 0}).error, kContradictorySizes);
  EXPECT_EQ(ellipse({3, 4, 0, 0, 0}).error, kContradictorySizes);
  EXPECT_EQ(ellipse({0, 3, 0, 0, 0}).error, kTooFewSizes);
}

TEST(PlaneFigures, EllipticArcsIntegrateTheTrueArcElement) {
  // (4 cos t, 3 sin t) from 0° to 30°: the integral of √(16 sin² t + 9 cos² t).
  EXPECT_NEAR(ellipsenbogenlaenge(4, 3, 0, 30), 1.6222, 5e-5);
  EXPECT_NEAR(ellipsenbogenlaenge(4, 4, 0, 90), 2 * kPi, 1e-12);
  EXPECT_EQ(ellipsenbogenlaenge(4, 3, 10, 10), 0);
  const auto sector = ellipsensektor(4, 3, 30, 60);
  ASSERT_TRUE(sector);
  EXPECT_NEAR(sector->sectorArea, kPi, 1e-12);
  EXPECT_NEAR(sector->perimeter, 22.1035, 5e-5);
  const auto turned = ellipsensektor(3, 4, 400, -30);
  ASSERT_TRUE(turned);
  EXPECT_DOUBLE_EQ(turned->w1, 40);
  EXPECT_DOUBLE_EQ(turned->w2, 330);
  EXPECT_DOUBLE_EQ(turned->a, 4);
  EXPECT_FALSE(ellipsensektor(0, 3, 0, 10));
}

TEST(PlaneFigures, TheSheetsStepsStayBoundedAtAnyZoom) {
  EXPECT_EQ(axisStep(50).pixels, 50);
  EXPECT_EQ(axisStep(25).pixels, 50);
  EXPECT_EQ(axisStep(25).count, 2);
  EXPECT_GE(axisStep(0).pixels, 30);
  EXPECT_DOUBLE_EQ(millimeterSpacing(50), 10);
  EXPECT_DOUBLE_EQ(millimeterSpacing(25), 10);
  EXPECT_GE(millimeterSpacing(0), 6);
  EXPECT_DOUBLE_EQ(limitedZoom(1e-30), kSmallestZoom);
  EXPECT_DOUBLE_EQ(limitedZoom(1e30), kLargestZoom);
}

class PlaneFiguresWindow : public testing::Test {
 protected:
  TForm16& open(int page, int figure = base::kNoPreselection) {
    const Override<int> preselection(base::seitenwahl, page);
    const Override<int> item(base::unterwahl, figure);
    return driver.open<TForm16>();
  }

  Override<bool> comma{base::dezimalkomma, false};
  const platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(PlaneFiguresWindow, OpensOnTheRectangleOrTheFigureOfItsMenuEntry) {
  open(0);
  EXPECT_EQ(driver.info("Figuren").content, "Rechteck");
  EXPECT_THAT(driver.items("Abbildung"), Contains("Flächeninhalt 12"));
  EXPECT_THAT(driver.items("Abbildung"), Contains("Diagonalenschnittwinkel 73.74°"));
  driver.close();
  open(0, 7);
  EXPECT_EQ(driver.info("Figuren").content, "Kreissektor, -segment");
  EXPECT_THAT(driver.items("Abbildung"), Contains("Sehne AB = s = 3.06"));
}

TEST_F(PlaneFiguresWindow, TheCircleKeepsTheAreaThatWasTyped) {
  open(0, 6);
  driver.set("Größe 1", "");
  driver.set("Größe 2", "50");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Größe 1"), "3.99");
  driver.click("Berechnung");
  driver.click("Vergrößern");
  EXPECT_EQ(driver.text("Größe 2"), "50");
  EXPECT_THAT(driver.items("Abbildung"), Contains("Flächeninhalt 50"));
}

TEST_F(PlaneFiguresWindow, ASectorAngleOutsideTheCircleGivesNoSectorSizes) {
  open(0, 7);
  driver.set("Größe 1", "4");
  driver.set("Größe 4", "90");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Abbildung"), Contains("Kreissektor ABM = 12.57"));  // 4² · π/4
  for (const char* angle : {"400", ""}) {
    support::expectRefusal(driver,
                           {"Größe 4", angle, "Der Winkel des Sektors muss größer als 0° und höchstens 360° sein."},
                           [&] { driver.click("Berechnung"); });
    EXPECT_THAT(driver.items("Abbildung"), testing::Not(Contains(HasSubstr("Kreissektor ABM")))) << angle;
    EXPECT_THAT(driver.items("Abbildung"), testing::Not(Contains(HasSubstr("Bogenlänge")))) << angle;
  }
}

TEST_F(PlaneFiguresWindow, AQuadrilateralNeedsEachOfItsSizes) {
  const struct {
    int figure;
    const char* field;
    const char* typed;
    const char* message;
  } cases[] = {
      {0, "Größe 1", "", "Bitte geben Sie bei Seite a eine Zahl ein."},
      {1, "Größe 3", "", "Bitte geben Sie bei Höhe h eine Zahl ein."},           // not a flat parallelogram of area 0
      {4, "Größe 2", "100", "Mit diesen Größen gibt es keinen Rhombus."},        // its angle at A would be 200°
      {5, "Größe 1", "100", "Mit diesen Größen gibt es kein solches Viereck."},  // b + c + d < a
  };
  for (const auto& [figure, field, typed, message] : cases) {
    open(0, figure);
    support::expectRefusal(driver, {field, typed, message}, [&] { driver.click("Berechnung"); });
    EXPECT_THAT(driver.items("Abbildung"), testing::Not(Contains(HasSubstr("Flächeninhalt")))) << message;
    driver.close();
  }
}

TEST_F(PlaneFiguresWindow, AnEllipticSectorShowsTheAnglesItUsed) {
  // a = 4, b = 3: the sector between the parameter angles w1 and w2 has the area 6 · (w2 - w1) · π/180.
  const struct {
    const char *typed, *shown, *area;
  } cases[] = {
      {"", "0", "6.2832"},        // 0° to 60°: 2π
      {"0", "0", "6.2832"},       //
      {"-30", "330", "28.2743"},  // 60° to 330°: 9π/2
      {"400", "40", "2.0944"},    // 40° to 60°: 2π/3
  };
  open(0, 9);
  for (const auto& [typed, shown, area] : cases) {
    driver.set("Größe 3", typed);
    driver.click("Berechnung");
    EXPECT_TRUE(driver.messages().empty()) << typed;
    EXPECT_EQ(driver.text("Größe 3"), shown);
    EXPECT_THAT(driver.items("Abbildung"), Contains(std::string("Sektorflächeninhalt = ") + area)) << typed;
  }
}

TEST_F(PlaneFiguresWindow, AFaultyEllipseIsReportedOnceForEachAction) {
  open(0, 8);
  driver.set("Größe 1", "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("mindestens zwei Größen"));
  driver.click("OK");
  driver.click("Vergrößern");
  driver.click("Millimetergitter");
  EXPECT_TRUE(driver.messages().empty());
  driver.set("Größe 1", "2");  // a < b
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("nicht lösbar"));
  driver.click("OK");
}

TEST_F(PlaneFiguresWindow, AQuadrilateralThatCannotExistSaysSoInThePicture) {
  open(0, 3);
  driver.set("Größe 2", "2");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("kein Drachenviereck"));
  driver.click("OK");
  EXPECT_THAT(driver.items("Abbildung"), Contains("Drachenviereck existiert nicht !"));
  for (const char* bad : {"abc", "1e308", "-1", "0"}) {
    driver.set("Größe 1", bad);
    driver.click("Berechnung");
    if (!driver.messages().empty()) driver.click("OK");
    EXPECT_THAT(driver.items("Abbildung"), Not(Contains(HasSubstr("nan")))) << bad;
    EXPECT_THAT(driver.items("Abbildung"), Not(Contains(HasSubstr("inf")))) << bad;
  }
}

}  // namespace
}  // namespace topics::constructions

namespace topics::constructions {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

TEST(PlaneTriangles, ThreePartsGiveOneTriangleOrTwo) {
  const TriangleSolution pythagorean = dreieckberechnen({3, 4, 5, 0, 0, 0});
  ASSERT_EQ(pythagorean.triangles.size(), 1U);
  const Triangle& t = pythagorean.triangles[0];
  EXPECT_NEAR(t.alpha, std::atan2(3, 4), 1e-12);
  EXPECT_NEAR(t.gamma, 90 * kDeg, 1e-12);
  EXPECT_THAT(dreieckausgeben(t, t.vertices(), 2),
              testing::IsSupersetOf({"Flächeninhalt\t6 FE", "Inkreisradius\t1", "Umkreisradius\t2.5",
                                     "Umkreismittelpunkt\t(2.5 ; 0)", "Schwerpunkt\t(2.73 ; 0.8)"}));

  // A thin isosceles triangle keeps its thin angle: α = 2·asin(a / 2b), R = b² / √(4b² − a²).
  const TriangleSolution thin = dreieckberechnen({0.001, 1000, 1000, 0, 0, 0});
  ASSERT_EQ(thin.triangles.size(), 1U);
  EXPECT_NEAR(thin.triangles[0].alpha, 2 * std::asin(0.001 / 2000), 1e-20);
  EXPECT_NEAR(thin.triangles[0].a / 2 / std::sin(thin.triangles[0].alpha), 1e6 / std::sqrt(4e6 - 1e-6), 1e-9);

  const TriangleSolution ambiguous = dreieckberechnen({3, 4, 0, 30, 0, 0});
  ASSERT_EQ(ambiguous.triangles.size(), 2U);
  EXPECT_NEAR(ambiguous.triangles[0].beta, std::asin(2.0 / 3), 1e-12);
  EXPECT_NEAR(ambiguous.triangles[1].beta, 180 * kDeg - std::asin(2.0 / 3), 1e-12);
  EXPECT_EQ(dreieckberechnen({4, 3, 0, 30, 0, 0}).triangles.size(), 1U);

  // Side, side and included angle; two angles and a side.
  const TriangleSolution sas = dreieckberechnen({0, 4, 5, 60, 0, 0});
  ASSERT_EQ(sas.triangles.size(), 1U);
  EXPECT_NEAR(sas.triangles[0].a, std::sqrt(21.0), 1e-12);
  const TriangleSolution asa = dreieckberechnen({0, 0, 5, 40, 60, 0});
  ASSERT_EQ(asa.triangles.size(), 1U);
  EXPECT_NEAR(asa.triangles[0].a, 5 * std::sin(40 * kDeg) / std::sin(80 * kDeg), 1e-12);

  struct Bad {
    std::array<double, 6> typed;
  };
  for (const Bad& bad : {Bad{{1, 3, 0, 30, 0, 0}}, Bad{{1, 2, 5, 0, 0, 0}}, Bad{{0, 0, 0, 200, 0, 0}},
                         Bad{{0, 0, 0, 60, 60, 60}}, Bad{{0, 0, 4, 90, 90, 0}}}) {
    EXPECT_EQ(dreieckberechnen(bad.typed).error, kNoTriangle);
  }
  EXPECT_TRUE(dreieckberechnen({3, 4, 0, 0, 0, 0}).triangles.empty());
  EXPECT_EQ(dreieckberechnen({3, 4, 0, 0, 0, 0}).error, 0);
}

TEST(PlaneTriangles, PointsThatSpanNoTriangleGiveNone) {
  EXPECT_FALSE(dreieckauspunkten({1, 1}, {1, 1}, {3, 4}));
  EXPECT_FALSE(dreieckauspunkten({0, 0}, {1, 1}, {2, 2}));
  const auto t = dreieckauspunkten({0, 0}, {4, 0}, {0, 3});
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->a, 5, 1e-12);
  EXPECT_NEAR(t->alpha, kPi / 2, 1e-15);
  // A long flat triangle keeps its thin angles: R = abc / 4K = 10^6 · 10^6 · 2·10^6 / (4 · 1000) = 5·10^14.
  const auto flat = dreieckauspunkten({-1e6, 0}, {1e6, 0}, {0, 0.001});
  ASSERT_TRUE(flat);
  EXPECT_NEAR(flat->a / 2 / std::sin(flat->alpha), 5e14, 1e6);
  EXPECT_NEAR(flat->alpha + flat->beta + flat->gamma, kPi, 1e-15);
}

TEST(PlaneTriangles, RegularPolygonFromAnyOneSize) {
  const auto pentagon = regelmaessigesVieleck(5, {.R = 4});
  ASSERT_TRUE(pentagon);
  EXPECT_NEAR(pentagon->s, 8 * std::sin(36 * kDeg), 1e-12);
  EXPECT_NEAR(pentagon->A, 40 * std::sin(72 * kDeg), 1e-12);
  EXPECT_DOUBLE_EQ(pentagon->interiorAngle, 108);
  EXPECT_EQ(pentagon->diagonals, 5);
  ASSERT_EQ(pentagon->diagonalLengths.size(), 1U);
  EXPECT_NEAR(pentagon->diagonalLengths[0] / pentagon->s, (1 + std::sqrt(5.0)) / 2, 1e-12);
  const auto square = regelmaessigesVieleck(4, {.A = 16});
  ASSERT_TRUE(square);
  EXPECT_NEAR(square->R, std::sqrt(8.0), 1e-12);
  EXPECT_NEAR(square->s, 4, 1e-12);
  const auto hexagon = regelmaessigesVieleck(6, {.s = 2});
  ASSERT_TRUE(hexagon);
  EXPECT_NEAR(hexagon->r, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(hexagon->diagonalLengths.at(0), 2 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(hexagon->diagonalLengths.at(1), 4, 1e-12);
  EXPECT_TRUE(regelmaessigesVieleck(3, {.R = 1})->diagonalLengths.empty());
  EXPECT_FALSE(regelmaessigesVieleck(5, {}));
}

TEST_F(PlaneFiguresWindow, TheSecondSolutionStaysWhenThePictureIsDrawnAgain) {
  open(1);
  driver.click("Berechnung");
  driver.click("Vergrößern");
  driver.click("In- und Umkreis");
  EXPECT_THAT(driver.items("Dreiecksgrößen"), Contains(" --- 2.Lösung ---"));
  EXPECT_THAT(driver.items("Dreiecksgrößen"), Contains("Winkel beta\t138.19°"));
  driver.click("Löschen");
  driver.set("Seite a", "1");
  driver.set("Seite b", "3");
  driver.set("Winkel α °", "30");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("nicht lösbar"));
  driver.click("OK");
  EXPECT_TRUE(driver.items("Dreiecksgrößen").empty());
}

TEST_F(PlaneFiguresWindow, AFourthPartTypedGivesWayToTheSolvedOneAndSaysSo) {
  open(1);
  driver.click("Löschen");
  driver.set("Seite a", "3");
  driver.set("Seite b", "4");
  driver.set("Seite c", "5");
  driver.set("Winkel γ °", "80");
  driver.click("Berechnung");
  // The first three parts in the order a, b, c, α, β, γ make the triangle: a right angle at C.
  EXPECT_EQ(driver.text("Winkel γ °"), "90");
  EXPECT_EQ(driver.info("Winkel γ °").control->hint(), "Verwendet wird 90 statt „80“.");
  EXPECT_EQ(driver.text("Seite c"), "5");
}

TEST_F(PlaneFiguresWindow, AWrongSizeIsRefusedByNameAndLeavesNoTriangle) {
  const struct {
    std::string a;
    const char* message;
  } cases[] = {
      {"abc", "„abc“ ist für Seite a keine Zahl."},
      {"1/0", "„1/0“ ist für Seite a keine Zahl."},
      {"0", "Seite a: erlaubt sind Werte über 0 bis 10^6."},
      {"-5", "Seite a: erlaubt sind Werte über 0 bis 10^6."},
      {"1e308", "Seite a: erlaubt sind Werte über 0 bis 10^6."},
      {std::string(10'000, '7'), "„7777777777777777777777777777777777777777…“ ist für Seite a zu groß."},
      {"", "Für ein Dreieck sind genau 3 Größen anzugeben, hier sind es 2."},
  };
  open(1);
  for (const auto& [a, message] : cases) {
    driver.click("Berechnung");
    ASSERT_FALSE(driver.items("Dreiecksgrößen").empty());
    driver.click("Löschen");
    driver.set("Seite a", a);
    driver.set("Seite b", "10");
    support::expectRefusal(driver, {"Winkel α °", "30", message}, [&] { driver.click("Berechnung"); });
    EXPECT_TRUE(driver.items("Dreiecksgrößen").empty()) << message;
    driver.set("Seite a", "7");
  }
  driver.set("Winkel α °", "200");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Winkel α °: erlaubt sind Werte über 0 bis 180.");
}

TEST_F(PlaneFiguresWindow, AWrongCoordinateIsRefusedByNameAndLeavesNoTriangle) {
  const struct {
    std::string x;
    const char* message;
  } cases[] = {
      {"abc", "„abc“ ist für x von A keine Zahl."},
      {"1/0", "„1/0“ ist für x von A keine Zahl."},
      {"", "Bitte geben Sie bei x von A eine Zahl ein."},
      {"1e308", "x von A: erlaubt sind Werte von -10^6 bis 10^6."},
      {std::string(10'000, '9'), "„9999999999999999999999999999999999999999…“ ist für x von A zu groß."},
  };
  open(2);
  for (const auto& [x, message] : cases) {
    driver.set("A: x =", "-2");
    driver.click("Berechnung");
    ASSERT_FALSE(driver.items("Dreiecksgrößen").empty());
    support::expectRefusal(driver, {"A: x =", x, message}, [&] { driver.click("Berechnung"); });
    EXPECT_TRUE(driver.items("Dreiecksgrößen").empty()) << message;
  }
}

TEST_F(PlaneFiguresWindow, TrilinearCoordinatesAndConicsRefuseAWrongNumberByName) {
  open(7);
  driver.set("Punkt B  x =", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei x von B eine Zahl ein.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Punkt x ="), "");
  driver.set("Punkt B  x =", "2");
  for (const char* field : {"α", "β", "γ"}) driver.set(field, "");  // an empty formula is 0
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Die Koordinaten 0 : 0 : 0 bestimmen keinen Punkt.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Punkt x ="), "");
  driver.set("α", "1");
  driver.set("γ", "1");  // β alone left empty is named, not taken as 0
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie eine Formel für β ein.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Punkt x ="), "");
  driver.set("β", "1/0");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), testing::StartsWith("„1/0“ ist für β keine Formel in a, b, c, wa, wb und wc"));
  driver.click("OK");
  EXPECT_EQ(driver.text("Punkt x ="), "");
  driver.close();
  open(5);
  driver.set("Ellipse u", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für X²-Nenner der Ellipse keine Zahl.");
  driver.click("OK");
  EXPECT_TRUE(driver.items("Ergebnisse").empty());
}

TEST_F(PlaneFiguresWindow, PolygonFromItsSideOnceTheRadiusIsEmptied) {
  open(8);
  driver.set("Eckenzahl", 6);
  driver.set("Umkreisradius R", "");
  driver.set("Seitenlänge s", "2");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Umkreisradius R"), "2");
  EXPECT_EQ(driver.items("Diagonalenlänge"), (std::vector<std::string>{"3.4641", "4"}));
  driver.set("Seitenlänge s", "3");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Umkreisradius R"), "3");
}

// Every size that a polygon of circumradius 10^-6 to 10^6 writes lies within its own field's rule and reads back as
// s = 2R·sin(π/n), r = R·cos(π/n), u = n·s, A = n/2·R²·sin(2π/n), to the digits shown.
TEST_F(PlaneFiguresWindow, PolygonWritesEverySizeWithinItsFieldAndFromWhatItShows) {
  open(8);
  const char* names[] = {"Seitenlänge s", "Inkreisradius r", "Umkreisradius R", "Umfang u", "Flächeninhalt A"};
  for (const int n : {3, 5, 64}) {
    for (const double R : {1e-6, 1.0, 1e6}) {
      SCOPED_TRACE(fmt::format("n = {}, R = {}", n, R));
      driver.set("Eckenzahl", n);
      driver.set("Umkreisradius R", fmt::format("{}", R));
      driver.click("Berechnung");
      ASSERT_EQ(driver.message(), "");
      const double half = kPi / n;
      const double exact[] = {2 * R * std::sin(half), R * std::cos(half), R, 2 * n * R * std::sin(half),
                              n / 2.0 * R * R * std::sin(2 * half)};
      for (int i = 0; i < 5; ++i) {
        const ui::ControlInfo field = driver.info(names[i]);
        const base::FieldReading reading = base::readFieldText(field.content, field.rule, names[i]);
        ASSERT_TRUE(reading.taken()) << reading.refusal;
        EXPECT_NEAR(reading.value, exact[i], 1e-5 * exact[i]) << names[i];
      }
    }
  }
  // With R emptied, the sizes that the last picture wrote decide, the last of them first.
  driver.set("Umkreisradius R", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("Umkreisradius R"), "1000000");
  // A side from which R would leave its range is refused by name, as is such an R.
  driver.set("Umkreisradius R", "");
  driver.set("Seitenlänge s", "2000000");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), testing::StartsWith("Aus Seitenlänge s = 2000000 folgt der Umkreisradius 2"));
  driver.click("OK");
  driver.set("Umkreisradius R", "1e-7");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Umkreisradius R: erlaubt sind Werte von 10^-6 bis 10^6.");
  driver.click("OK");
}

}  // namespace
}  // namespace topics::constructions

namespace topics::constructions {
namespace {

RightParts rightTyped(std::initializer_list<std::pair<RightPart, double>> given) {
  RightParts typed{};
  for (const auto& [part, value] : given) typed[part] = value;
  return typed;
}

TEST(PlaneRightTriangle, AnyAdmissiblePairGivesTheSameTriangle) {
  // The 3-4-5 triangle: c = 5, h = 12/5, p = 9/5, q = 16/5, area 6, α = atan(3/4).
  const double alpha = std::atan2(3, 4) * 180 / 3.14159265358979323846;
  const RightParts truth{3, 4, 5, 2.4, 1.8, 3.2, alpha, 90 - alpha, 6};
  for (int i = 0; i < 9; ++i) {
    for (int j = i + 1; j < 9; ++j) {
      if (i == kAngleAlpha && j == kAngleBeta) continue;
      RightParts typed{};
      typed[i] = truth[i];
      typed[j] = truth[j];
      const RightTriangleSolution solved = rechtwinkligberechnen(typed);
      ASSERT_TRUE(solved.parts) << i << " " << j;
      EXPECT_NEAR((*solved.parts)[kLegA], 3, 1e-9) << i << " " << j;
      EXPECT_NEAR((*solved.parts)[kLegB], 4, 1e-9) << i << " " << j;
    }
  }
  const RightTriangleSolution fromSegment = rechtwinkligberechnen(rightTyped({{kSegmentP, 1}, {kRightArea, 5}}));
  ASSERT_TRUE(fromSegment.parts);
  EXPECT_NEAR((*fromSegment.parts)[kHeight], 2, 1e-12);
  EXPECT_NEAR((*fromSegment.parts)[kHypotenuse], 5, 1e-12);
  EXPECT_THAT(rechtwinkligausgeben(truth),
              testing::IsSupersetOf({"Inkreisradius\t1", "Umkreisradius\t2.5", "Ankreisradius der Seite c\t6",
                                     "Abstand der Kreismittelpunkte\t1.118"}));
  for (const RightParts& bad :
       {rightTyped({{kAngleAlpha, 30}, {kAngleBeta, 60}}), rightTyped({{kHypotenuse, 5}, {kHeight, 3}}),
        rightTyped({{kLegA, 5}, {kHypotenuse, 5}}), rightTyped({{kAngleAlpha, 90}})}) {
    EXPECT_EQ(rechtwinkligberechnen(bad).error, kNoRightTriangle);
  }
}

TEST(PlaneConics, SizesAndMeetingsOfEllipseHyperbolaAndLine) {
  const ConicReport defaults = kegelschnittberechnen(ConicPair::EllipseAndLine, {4, 9, 1}, {4, 9, 1}, 2, 1);
  EXPECT_THAT(defaults.lines, testing::IsSupersetOf({
                                  "Halbachse a\t2\tHalbachse b\t3",
                                  "Exzentrizität e\t2.2361\tnumerische Exzentrizität e\t0.7454",
                                  "Parameter 2p\t2.6667\tHalbparameter\t1.3333",
                                  "Schnittpunkte mit der Geraden\t(0.86 | 2.71) ; (-1.5 | -1.99)",
                              }));
  EXPECT_EQ(terms::termspeicher.terme[kLineSlot], "2*X+1");
  EXPECT_EQ(defaults.points.size(), 2U);
  const ConicReport tangent = kegelschnittberechnen(ConicPair::EllipseAndLine, {4, 9, 1}, {}, 2, 5);
  EXPECT_THAT(tangent.lines, Contains("Schnittpunkte mit der Geraden\tTangente in (-1.6 | 1.8)"));

  const auto hyperbola = [](double m, double n) {
    return kegelschnittberechnen(ConicPair::HyperbolaAndLine, {}, {4, 9, 1}, m, n).lines;
  };
  EXPECT_THAT(hyperbola(2, 1), Contains("Schnittpunkte mit der Geraden\tkein Schnittpunkt"));
  EXPECT_THAT(hyperbola(2, 1), Contains("Asymptoten\tY= ± 1.5*X"));
  EXPECT_THAT(hyperbola(1.5, 1), Contains("Schnittpunkte mit der Geraden\t(-3.33 | -4), parallel zur Asymptote"));
  EXPECT_THAT(hyperbola(1.5, 0), Contains("Schnittpunkte mit der Geraden\tAsymptote"));
  EXPECT_THAT(hyperbola(0, 0), Contains("Schnittpunkte mit der Geraden\t(2 | 0) ; (-2 | 0)"));

  EXPECT_THAT(kegelschnittberechnen(ConicPair::EllipseAndHyperbola, {4, 9, 1}, {1, 1, 1}, 0, 0).lines,
              Contains("Schnittpunkte\t(±1.75 | ±1.44)"));
  // With the decimal comma every number of the list has it; the terms for the picture keep their points.
  {
    const support::Override<bool> comma(base::dezimalkomma, true);
    const ConicReport report = kegelschnittberechnen(ConicPair::HyperbolaAndLine, {}, {4, 9, 1}, 1.5, 1);
    EXPECT_THAT(report.lines,
                testing::IsSupersetOf({"Asymptoten\tY= ± 1,5*X", "Halbachse a\t2\tHalbachse b\t3",
                                       "Schnittpunkte mit der Geraden\t(-3,33 | -4), parallel zur Asymptote"}));
    for (const std::string& line : report.lines) EXPECT_EQ(line.find('.'), std::string::npos) << line;
    EXPECT_EQ(terms::termspeicher.terme[kAsymptoteSlot], "1.5*X");
    EXPECT_EQ(terms::termspeicher.terme[kLineSlot], "1.5*X+1");
  }
  const ConicReport faulty = kegelschnittberechnen(ConicPair::EllipseAndLine, {0, 9, 1}, {}, 2, 1);
  EXPECT_FALSE(faulty.ellipse);
  EXPECT_THAT(faulty.lines, Contains("Keine eindeutige Lösung!"));
}

}  // namespace
}  // namespace topics::constructions

namespace topics::constructions {
namespace {

TEST(PlaneTrilinear, FormulasInSidesAndAnglesGiveTheCentres) {
  const ui::Vec2 a{-2, -2}, b{2, 1}, c{-1, 2};
  const auto shape = dreiecksform(a, b, c);
  ASSERT_TRUE(shape);
  EXPECT_NEAR(shape->wa + shape->wb + shape->wc, 3.14159265358979323846, 1e-12);
  const auto point = [&](std::string_view u, std::string_view v, std::string_view w) {
    return base::trilinearpunkt(a, b, c, *trilinearwert(u, *shape), *trilinearwert(v, *shape),
                                *trilinearwert(w, *shape));
  };
  const ui::Vec2 centroid = point("1/a", "1/b", "1/c");
  EXPECT_NEAR(centroid.x, -1.0 / 3, 1e-4);
  EXPECT_NEAR(centroid.y, 1.0 / 3, 1e-4);
  // The circumcentre is as far from A as from B and C.
  const ui::Vec2 m = point("COS(wa)", "COS(wb)", "COS(wc)");
  const auto far = [&](ui::Vec2 p) { return std::hypot(p.x - m.x, p.y - m.y); };
  EXPECT_NEAR(far(a), far(b), 1e-4);
  EXPECT_NEAR(far(a), far(c), 1e-4);
  // Lower-case function names meet the side c inside "cos".
  EXPECT_FALSE(trilinearwert("cos(wa)", *shape));
  EXPECT_EQ(trilinearwert("", *shape), 0);
  EXPECT_FALSE(dreiecksform(a, a, c));
  const std::vector<SpecialPoint> points =
      besonderePunkte({"Inkreis", "1", "1", "1", "Schwer", "1/a", "1/b", "1/c", "[Ende", "Danach", "x", "y", "z"});
  ASSERT_EQ(points.size(), 2U);
  EXPECT_EQ(points[1].formulas[2], "1/c");
  EXPECT_EQ(besonderePunkte({"Halb", "1"}).size(), 0U);
}

TEST(PlaneTrilinear, TheListedCentresHaveTheirProperties) {
  const ui::Vec2 a{-2, -2}, b{2, 1}, c{-1, 2};
  const auto shape = dreiecksform(a, b, c);
  ASSERT_TRUE(shape);
  std::map<std::string, ui::Vec2> at;
  for (const SpecialPoint& p : besonderePunkte(base::textlisteladen("trilin"))) {
    at[p.name] = base::trilinearpunkt(a, b, c, trilinearwert(p.formulas[0], *shape).value_or(0),
                                      trilinearwert(p.formulas[1], *shape).value_or(0),
                                      trilinearwert(p.formulas[2], *shape).value_or(0));
  }
  EXPECT_EQ(at.size(), 20u);
  const auto distance = [](ui::Vec2 p, ui::Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const auto angle = [](ui::Vec2 p, ui::Vec2 v, ui::Vec2 q) {
    return std::abs(
        std::remainder(std::atan2(q.y - v.y, q.x - v.x) - std::atan2(p.y - v.y, p.x - v.x), 2 * std::numbers::pi));
  };
  const auto reflected = [](ui::Vec2 p, ui::Vec2 centre) { return ui::Vec2{2 * centre.x - p.x, 2 * centre.y - p.y}; };
  const double tolerance = 1e-3;  // the formulas take the sides and angles to five decimals
  const ui::Vec2 o = at["Umkreismittelpunkt"], h = at["Höhenschnittpunkt"], i = at["Inkreismittelpunkt"];
  // De Longchamps's point mirrors the orthocentre, Bevan's point the incentre in the circumcentre.
  EXPECT_NEAR(distance(at["De-Longchamps-Punkt"], reflected(h, o)), 0, tolerance);
  EXPECT_NEAR(distance(at["Bevan-Punkt"], reflected(i, o)), 0, tolerance);
  // The isodynamic points are as far from each vertex as the inverse of the opposite side.
  for (const char* name : {"Erster isodynamischer Punkt", "Zweiter isodynamischer Punkt"}) {
    const ui::Vec2 p = at[name];
    EXPECT_NEAR(distance(p, a) * shape->a, distance(p, b) * shape->b, tolerance) << name;
    EXPECT_NEAR(distance(p, a) * shape->a, distance(p, c) * shape->c, tolerance) << name;
  }
  // The Brocard points: the angles PAB, PBC, PCA are equal for the first, PAC, PBA, PCB for the second, and both are
  // the Brocard angle ω with cot ω = cot A + cot B + cot C.
  const double omega = std::atan(1 / (1 / std::tan(shape->wa) + 1 / std::tan(shape->wb) + 1 / std::tan(shape->wc)));
  const ui::Vec2 first = at["Erster Brocard-Punkt"], second = at["Zweiter Brocard-Punkt"];
  for (const double w : {angle(first, a, b), angle(first, b, c), angle(first, c, a), angle(second, a, c),
                         angle(second, b, a), angle(second, c, b)})
    EXPECT_NEAR(w, omega, tolerance);
  // From the first Fermat point the sides are seen at 120°, from the second at 60°, 60° and 120°.
  const ui::Vec2 f1 = at["Erster Fermat-Punkt"], f2 = at["Zweiter Fermat-Punkt"];
  for (const double w : {angle(a, f1, b), angle(b, f1, c), angle(c, f1, a)})
    EXPECT_NEAR(w, 2 * std::numbers::pi / 3, tolerance);
  std::vector<double> seen = {angle(a, f2, b), angle(b, f2, c), angle(c, f2, a)};
  std::sort(seen.begin(), seen.end());
  EXPECT_NEAR(seen[0], std::numbers::pi / 3, tolerance);
  EXPECT_NEAR(seen[1], std::numbers::pi / 3, tolerance);
  EXPECT_NEAR(seen[2], 2 * std::numbers::pi / 3, tolerance);
}

TEST(PlaneLattice, PicksTheoremCountsInLatticeCoordinates) {
  const LatticeCount triangle = gitterpolygon({{0, 0}, {4, 0}, {0, 3}});
  EXPECT_EQ(triangle.boundary, 8);
  EXPECT_EQ(triangle.inner, 3);
  EXPECT_DOUBLE_EQ(triangle.area, 6);
  const LatticeCount square = gitterpolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}});
  EXPECT_EQ(square.hull.size(), 4U);
  EXPECT_EQ(square.boundary, 8);
  EXPECT_EQ(square.inner, 1);
  EXPECT_DOUBLE_EQ(square.area, 4);
  // Far larger than any picture: a square of side 2000 has 1999² inner points.
  const LatticeCount large = gitterpolygon({{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}});
  EXPECT_EQ(large.inner, 1999LL * 1999);
  EXPECT_DOUBLE_EQ(large.area, 4e6);
  EXPECT_DOUBLE_EQ(gitterpolygon({}).area, 0);
  EXPECT_DOUBLE_EQ(gitterpolygon({{0, 0}, {1, 1}}).area, 0);
  const LatticeCount line = gitterpolygon({{0, 0}, {2, 2}, {4, 4}});
  EXPECT_FALSE(line.polygon);
  EXPECT_EQ(line.boundary, 5);
}

TEST_F(PlaneFiguresWindow, LatticeVerticesArePlacedDeletedAndTyped) {
  open(9);
  EXPECT_EQ(driver.text("Flächeninhalt"), "38.5");
  EXPECT_EQ(driver.text("Zahl der inneren Gitterpunkte"), "35");
  const ui::Size size = driver.info("Abbildung").size;
  const ui::Point origin{size.width / 2, size.height / 2};
  driver.mouse("Abbildung", {origin.x + 35 * -3, origin.y + 35 * 2}, {.button = ui::MouseButton::Right});  // E
  EXPECT_EQ(driver.text("Zahl der Eckpunkte"), "4");
  driver.cell("Eckpunkttabelle", 1, 1, "0");
  driver.cell("Eckpunkttabelle", 2, 1, "0");
  driver.cell("Eckpunkttabelle", 1, 2, "4");
  driver.cell("Eckpunkttabelle", 2, 2, "0");
  driver.cell("Eckpunkttabelle", 1, 3, "0");
  driver.cell("Eckpunkttabelle", 2, 3, "3");
  driver.cell("Eckpunkttabelle", 1, 4, "abc");
  driver.click("Koordinaten übernehmen");
  EXPECT_EQ(driver.message(), "Die Zeile D enthält keine Koordinaten zwischen -10000 und 10000 und wurde übergangen.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Flächeninhalt"), "6");
  EXPECT_EQ(driver.text("Zahl der Kantengitterpunkte"), "8");
  driver.mouse("Abbildung", {origin.x + 35 * 2, origin.y - 35 * 2});
  EXPECT_EQ(driver.text("Zahl der Eckpunkte"), "4");
}

TEST_F(PlaneFiguresWindow, ADraggedVertexMovesThePoint) {
  open(7);
  const std::string before = driver.text("Punkt x =");
  const ui::Size size = driver.info("Abbildung").size;
  const ui::Point a{size.width / 2 - 100, size.height / 2 + 100};
  driver.drag("Abbildung", a, {a.x - 50, a.y});
  EXPECT_EQ(driver.text("Punkt A  x ="), "-3");
  EXPECT_NE(driver.text("Punkt x ="), before);
  const auto points = driver.items("Besondere Punkte");
  driver.select("Besondere Punkte",
                static_cast<int>(std::find(points.begin(), points.end(), "Umkreismittelpunkt") - points.begin()));
  EXPECT_EQ(driver.text("α"), "COS(wa)");
}

}  // namespace
}  // namespace topics::constructions

namespace topics::constructions {
namespace {

TEST_F(PlaneFiguresWindow, GridsSwitchEachOtherOffAndStayForTheNextOpening) {
  const Override<SheetOptions> options(sheetOptions, SheetOptions{});
  TForm16& window = open(0);
  driver.click("Gitter");
  EXPECT_TRUE(sheetOptions.gitteran);
  EXPECT_FALSE(sheetOptions.millimeteran);
  for (int i = 0; i < 80; ++i) driver.click("Verkleinern");  // the zoom stops, and so does every grid loop
  EXPECT_DOUBLE_EQ(window.vergroesserung(), kSmallestZoom);
  driver.click("Grundeinstellung");
  for (int i = 0; i < 3; ++i) driver.click("Vergrößern");
  EXPECT_NEAR(window.vergroesserung(), 1.331, 1e-12);
  driver.close();
  open(9);
  EXPECT_TRUE(driver.info("Gitter").content == "1");
  driver.click("Millimetergitter");
  EXPECT_FALSE(sheetOptions.gitteran);
}

TEST_F(PlaneFiguresWindow, TheSlopeRunsToFiveAndTurns) {
  open(5);
  driver.set("Anstieg m", "4,98");
  driver.click("Anstieg m verändern");
  EXPECT_EQ(driver.info("Stopp").kind, ui::ControlKind::Button);
  driver.tick(2);
  EXPECT_EQ(driver.text("Anstieg m"), "5.02");
  driver.tick(1);
  EXPECT_EQ(driver.text("Anstieg m"), "5");
  driver.click("Stopp");
  EXPECT_TRUE(driver.has("Anstieg m verändern"));
  driver.set("Anstieg m", "0");
  driver.set("Absolutglied n", "0");
  driver.click("Darstellung");
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Schnittpunkte mit der Geraden\t(2 | 0) ; (-2 | 0)"));
  // A slope that is no number neither starts from 0 nor runs on once it is typed over.
  driver.set("Anstieg m", "abc");
  driver.click("Anstieg m verändern");
  EXPECT_EQ(driver.message(), "„abc“ ist für Anstieg m keine Zahl.");
  driver.click("OK");
  EXPECT_TRUE(driver.has("Anstieg m verändern"));
  driver.set("Anstieg m", "1");
  driver.click("Anstieg m verändern");
  driver.set("Anstieg m", "1/0");
  driver.tick(3);
  EXPECT_EQ(driver.text("Anstieg m"), "1/0");
  EXPECT_TRUE(driver.has("Anstieg m verändern"));
  EXPECT_THAT(driver.items("Abbildung"), Contains("„1/0“ ist für Anstieg m keine Zahl."));
}

}  // namespace
}  // namespace topics::constructions

namespace topics::constructions {
namespace {

TEST(TriangleFromPoints, PointsOnALineUpToTheirRoundingAreNoneAndAFlatTriangleKeepsItsCircumcentre) {
  std::mt19937 random(11);
  std::uniform_int_distribution digits(-9999, 9999);
  const auto decimal = [&] { return digits(random) / 100.0; };  // as typed, with two decimals
  for (int trial = 0; trial < 500; ++trial) {
    const ui::Vec2 a{decimal(), decimal()}, d{decimal(), decimal()};
    const double k1 = digits(random) / 1000.0, k2 = digits(random) / 1000.0;
    const ui::Vec2 b = a + d * k1, c = a + d * k2;
    if (ui::distance(a, b) * ui::distance(b, c) * ui::distance(a, c) == 0) continue;
    ASSERT_FALSE(dreieckauspunkten(a, b, c)) << a.x << " " << a.y << " " << b.x << " " << b.y << " " << c.x;
    const ui::Vec2 off = c + ui::Vec2{-d.y, d.x} * 1e-6;
    ASSERT_TRUE(dreieckauspunkten(a, b, off));
    const auto u = umkreismittelpunkt({a, b, off});
    ASSERT_TRUE(u);
    const double r = ui::distance(*u, a);
    EXPECT_NEAR(ui::distance(*u, b), r, 1e-6 * r);
    EXPECT_NEAR(ui::distance(*u, off), r, 1e-6 * r);
  }
}

}  // namespace
}  // namespace topics::constructions
