#include "topics/analysis/integrals/integration.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term_state.h"
#include "topics/analysis/integrals/antiderivative.h"
#include "topics/analysis/integrals/integrals_window.h"
#include "topics/analysis/integrals/revolution_sketch.h"
#include "topics/analysis/solids/solids_window.h"

namespace topics::analysis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pointwise;
using testing::StartsWith;

constexpr double kPi = std::numbers::pi;

struct IntegralCase {
  const char* f;
  const char* g;
  double a, b;
  double absoluteArea, orientedArea, volumeX, volumeYShells, arcLengthF;
};

/// A proven sum shows the three decimals of `value`, its closed form; the bounds of one not proven hold it.
void expectShown(const IntegrationSums& sums, double IntegrationSums::*sum, double value) {
  if (sums.proven(sum)) {
    EXPECT_EQ(resultText(sums.*sum), resultText(value)) << sums.*sum;
  } else {
    EXPECT_LE(sums.boundsOf(sum).lower, value);
    EXPECT_GE(sums.boundsOf(sum).upper, value);
  }
}

TEST(IntegrationSums, MatchTheClosedFormsOfStandardRegions) {
  const IntegralCase cases[] = {
      // ∫x = 1/2, π∫x² = π/3, 2π∫x·x = 2π/3, arc length √2.
      {"X", "", 0, 1, 0.5, 0.5, 1.0 / 3, 2.0 / 3, std::sqrt(2.0)},
      // A left-point sum would give 49.998 here.
      {"X", "", 0, 10, 50, 50, 1000.0 / 3, 2000.0 / 3, 10 * std::sqrt(2.0)},
      // Between the parabola and the line: ∫(x - x²) = 1/6, ∫(x² - x⁴) = 2/15, 2∫x(x - x²) = 1/6.
      {"X", "X^2", 0, 1, 1.0 / 6, 1.0 / 6, 2.0 / 15, 1.0 / 6, std::sqrt(2.0)},
      // One arch of the sine: area 2, π∫sin² = π²/2.
      {"SIN(X)", "", 0, kPi, 2, 2, kPi / 2, 2 * kPi, 3.8201977890},
      // Half a unit circle: area π/2, the ball 4/3 π, the half circle's length π; about the y axis each half turns
      // into the half ball, 2π/3, and the two are added.
      {"SQRT(1-X^2)", "", -1, 1, kPi / 2, kPi / 2, 4.0 / 3, 4.0 / 3, kPi},
      // Crossing curves: ∫|x² - 1| over [0, 2] is 2/3 + 4/3, 2∫|x(x - 1)| is 2(1/6 + 5/6), never a negative solid.
      {"X", "1", 0, 2, 1, 0, 2, 2, 2 * std::sqrt(2.0)},
  };
  for (const IntegralCase& c : cases) {
    const IntegrationSums sums = integrationSums(c.f, c.g, c.a, c.b);
    SCOPED_TRACE(c.f);
    expectShown(sums, &IntegrationSums::absoluteArea, c.absoluteArea);
    expectShown(sums, &IntegrationSums::orientedArea, c.orientedArea);
    expectShown(sums, &IntegrationSums::volumeX, c.volumeX);
    expectShown(sums, &IntegrationSums::volumeYShells, c.volumeYShells);
    // The half circle's slope grows beyond every bound at its ends: its arc is bounded, not proven.
    expectShown(sums, &IntegrationSums::arcLengthF, c.arcLengthF);
  }
}

TEST(IntegrationSums, SolidsBetweenCrossingCurvesAreNotNegative) {
  // x³ - 3x and 2 sin x cross at 0 and near ±2.0; the solid between them has a positive volume however they lie.
  const IntegrationSums sums = integrationSums("X^3-3*X", "2*SIN(X)", -2.5, 2.5);
  EXPECT_GT(sums.volumeX, 0);
  EXPECT_GT(sums.volumeYShells, 0);
  EXPECT_GT(sums.volumeYDiscs, 0);
  // The discs of y = -x about the y axis over [0, 1]: a cone of radius 1 and height 1, π/3.
  expectShown(integrationSums("-X", "", 0, 1), &IntegrationSums::volumeYDiscs, 1.0 / 3);
  // The static moment keeps its sign: ½∫(1 - 4) dx over [0, 1] with f = 1, g = 2.
  expectShown(integrationSums("1", "2", 0, 1), &IntegrationSums::momentX, -1.5);
}

TEST(IntegrationSums, CentroidOnlyWhereTheDifferenceKeepsItsSign) {
  // The triangle under y = x has its centroid at (2/3, 1/3); the half disc at (0, 4/(3π)) = (0, 0,42441…). The
  // report writes them with two decimals.
  const support::Override<bool> comma{base::dezimalkomma, false};
  const platform::Lines labels = base::textlisteladen("integration");
  EXPECT_THAT(integralauswertung("X", "", 0, 1, labels).lines, Contains("Schwerpunktskoordinaten\t0.67 ; 0.33"));
  EXPECT_THAT(integralauswertung("SQRT(1-X^2)", "", -1, 1, labels).lines,
              Contains("Schwerpunktskoordinaten\t0 ; 0.42"));
  // Under c·sin x over [0, 3] the centroid lies at ∫x sin x / ∫sin x = (sin 3 - 3 cos 3)/(1 - cos 3) = 1,5634 and
  // c·∫sin² x/2 / ∫sin x = c·(3/4 - sin 6/8)/(1 - cos 3) = 1,6757·10^-18 for c = e^-40, not on the axis; between x²
  // and 10^-6 at 3/5 of the height. Where the processor time of the sharper bounds ends first, as under the
  // sanitizers, the window names it unproven.
  EXPECT_THAT(integralauswertung("EXP(0-40)*SIN(X)", "", 0, 3, labels).lines,
              Contains(testing::AnyOf("Schwerpunktskoordinaten\t1.56 ; 1.6757E-18",
                                      "Schwerpunktskoordinaten\tnicht gesichert")));
  EXPECT_THAT(
      integralauswertung("X^2", "0.000001", -0.001, 0.001, labels).lines,
      Contains(testing::AnyOf("Schwerpunktskoordinaten\t0 ; 6E-7", "Schwerpunktskoordinaten\tnicht gesichert")));
  EXPECT_TRUE(integrationSums("X", "", 0, 1).centroid());
  EXPECT_FALSE(integrationSums("X", "0", -1, 1).centroid());
  EXPECT_FALSE(integrationSums("X", "", 2, 2).centroid());
}

TEST(IntegrationSums, SurfaceIsPositiveBelowTheAxisAndPolesStayFinite) {
  // The cone from turning y = -x over [0, 1]: lateral surface π·r·s = π·√2, as 2∫|f|√2 dx times π.
  expectShown(integrationSums("-X", "", 0, 1), &IntegrationSums::lateralSurface, std::sqrt(2.0));
  // The sphere: 4π.
  expectShown(integrationSums("SQRT(1-X^2)", "", -1, 1), &IntegrationSums::lateralSurface, 4);
  const IntegrationSums pole = integrationSums("1/X", "", -1, 1);
  EXPECT_TRUE(std::isfinite(pole.absoluteArea));
  EXPECT_TRUE(std::isfinite(pole.volumeX));
  const IntegrationSums empty = integrationSums("X", "", 3, 3);
  EXPECT_EQ(empty.absoluteArea, 0);
  EXPECT_EQ(empty.orientedArea, 0);
}

/// The value of a result line, after its label.
std::string valueOf(const platform::Lines& lines, std::string_view label) {
  for (const std::string& line : lines) {
    if (line.starts_with(std::string(label) + "\t")) return line.substr(label.size() + 1);
  }
  return "(keine Zeile " + std::string(label) + ")";
}

/// The bound of a text "mindestens L FE", or NaN.
double leastOf(const std::string& text) {
  double lower = NAN;
  return std::sscanf(text.c_str(), "mindestens %lf", &lower) == 1 ? lower : NAN;
}

// Integrals that diverge at a pole read no value: 1/x, ψ and tan on [-4, 4], and (1000·x)^4, which passes the
// language's limit, where its integral over [0, 1] is 2·10^11.
TEST(IntegrationReport, AnIntegralBeyondTheLimitReadsNoValue) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  const platform::Lines labels = base::textlisteladen("integration");
  for (const char* term : {"1/X", "DIGAMMA(X)", "TAN(X)"}) {
    const IntegrationReport report = integralauswertung(term, "", -4, 4, labels);
    EXPECT_EQ(report.orientedArea, "nicht gesichert") << term;
    EXPECT_THAT(report.absoluteArea, testing::AnyOf(StartsWith("mindestens"), "Überlauf FE")) << term;
  }
  // Each halving towards 0 adds at least 1/2 on each side, of the ln 2 of |1/x| over [w/2, w].
  EXPECT_GT(leastOf(integralauswertung("1/X", "", -4, 4, labels).absoluteArea), 1000);
  const IntegrationReport steep = integralauswertung("(1000*X)^4", "", 0, 1, labels);
  EXPECT_EQ(steep.absoluteArea, "Überlauf FE");
  EXPECT_EQ(steep.orientedArea, "Überlauf FE");
}

// 10^6/(1+(10^6·(x-0.3))^2) has the area π - 5·10^-7 on [-4, 4], where one sample on its peak made it 320. Its slope,
// whose text the language refuses at every sample, is read without the language's limit: the arc is longer than the
// 2·10^6 that the curve climbs and falls, and x·f has the antiderivative 0.3·arctan(u) + ln(1 + u²)/(2·10^6) with
// u = 10^6·(x - 0.3).
TEST(IntegrationReport, GivesWhatEnclosuresProveAndNoSampleAsAValue) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  const platform::Lines labels = base::textlisteladen("integration");
  const IntegrationReport peak = integralauswertung("1000000/(1+(1000000*(X-0.3))^2)", "", -4, 4, labels);
  EXPECT_EQ(peak.absoluteArea, "3.142 FE");
  EXPECT_EQ(peak.orientedArea, "3.142 FE");
  const auto antiderivative = [](long double x) {
    const long double u = 1e6L * (x - 0.3L);
    return 0.3L * std::atan(u) + std::log1p(u * u) / 2e6L;
  };
  const double shells = static_cast<double>(2 * (antiderivative(4) - 2 * antiderivative(0) + antiderivative(-4)));
  EXPECT_EQ(valueOf(peak.lines, "Volumen um die y-Achse, 2π·∫|x·(f-g)|dx"), resultText(shells) + " · PI RE");
  EXPECT_EQ(valueOf(peak.lines, "Bogenlänge von f(x)"), "Überlauf LE");
  EXPECT_EQ(valueOf(peak.lines, "Integral x·√(1+f'(x)²)"), "Überlauf");
  // 2∫|f|·√(1+f'²) is at least 2∫|f·f'|, twice the rise and fall of f²/2: 2·10^12.
  EXPECT_EQ(valueOf(peak.lines, "Mantelfläche x-Achse, 2π·∫|f|·√(1+f'²)dx"), "Überlauf · PI FE");
  // The centroid lies at 0.3 ; ∫f²/(2∫f) = 250000 within 10^-6.
  EXPECT_THAT(valueOf(peak.lines, "Schwerpunktskoordinaten"), testing::AnyOf("0.3 ; 250000", "nicht gesichert"));

  // ∫|tan| on [-4, 4] diverges at ±π/2, and so do the integrals of tan, tan², x·tan and the arc: none of them reads as
  // a number. The lower bound of the area passes the part below the language's limit, where |tan| stays within 10^10
  // up to arctan(10^-10) from each pole: four times ln(√(1 + 10^20)) and twice -ln|cos 4|.
  const IntegrationReport poles = integralauswertung("TAN(X)", "", -4, 4, labels);
  EXPECT_GT(leastOf(poles.absoluteArea), 4 * std::log(std::hypot(1.0, 1e10)) - 2 * std::log(std::abs(std::cos(4.0))))
      << poles.absoluteArea;
  EXPECT_EQ(poles.orientedArea, "nicht gesichert");
  for (const std::string_view label : {"Volumen um die x-Achse, π·∫|f²-g²|dx", "Bogenlänge von f(x)",
                                       "Statisches Moment Mx", "Statisches Moment My", "Integral f(x)·√(1+f'(x)²)"}) {
    const std::string value = valueOf(poles.lines, label);
    EXPECT_TRUE(value.starts_with("Überlauf") || value.starts_with("mindestens") || value == "nicht gesichert")
        << label << ": " << value;
  }
  EXPECT_THAT(poles.lines, Not(Contains(HasSubstr("≈"))));
  EXPECT_EQ(poles.lines.back(),
            "nicht gesichert: Einschließungen begrenzen den Wert nicht, und Stichproben allein ergeben keinen");

  // 1/√x has the area 2 on [0, 1]; beside 0, where it grows beyond every bound, no enclosure bounds it from above.
  EXPECT_EQ(integralauswertung("1/SQRT(X)", "", 0, 1, labels).absoluteArea, "mindestens 1.999 FE");
  // Between its jumps X·INT(X) runs as 0, x and 2x, of the lengths 0.5, √2 and √5/2; its slope has the status of a
  // step, and the arc had counted none of it.
  EXPECT_THAT(integralauswertung("X*INT(X)", "", 0.5, 2.5, labels).lines,
              Contains("Bogenlänge von f(x)\t" + resultText(0.5 + std::sqrt(2.0) + std::sqrt(5.0) / 2) + " LE"));
  const IntegrationReport parabola = integralauswertung("4-X^2", "", -4, 4, labels);
  EXPECT_EQ(parabola.absoluteArea, "32 FE");
  EXPECT_THAT(parabola.lines, Not(Contains(HasSubstr("nicht gesichert"))));
}

// Sums below the three decimals read 0; they are written as the powers of ten their bounds prove. Between x² and c²,
// c = 10^-3, over [-c, c]: the area 4c³/3, the volume π·8c⁵/5, the shells π·c⁴ and the moment -4c⁵/5; the odd
// moment ∫x(f - g) is 0 and stays so.
TEST(IntegrationReport, ASumBelowTheDecimalsIsWrittenAsThePowerOfTenItIs) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  const IntegrationReport r = integralauswertung("X^2", "0.000001", -0.001, 0.001, base::textlisteladen("integration"));
  EXPECT_EQ(r.absoluteArea, "1.3333E-9 FE");
  EXPECT_EQ(r.orientedArea, "-1.3333E-9 FE");
  EXPECT_EQ(valueOf(r.lines, "Volumen um die x-Achse, π·∫|f²-g²|dx"), "1.6E-15 · PI RE");
  EXPECT_EQ(valueOf(r.lines, "Volumen um die y-Achse, 2π·∫|x·(f-g)|dx"), "1E-12 · PI RE");
  EXPECT_EQ(valueOf(r.lines, "Statisches Moment Mx"), "-8E-16");
  EXPECT_EQ(valueOf(r.lines, "Statisches Moment My"), "0");
}

/// Whether a sum's text, as "1.2322E-6 FE" or "-1E-5 · PI RE", is `truth` rounded to the digits it shows, and not 0.
testing::AssertionResult roundsTruly(const std::string& text, double truth) {
  const std::string number = text.substr(0, text.find(' '));
  const std::size_t point = number.find('.'), power = number.find('E');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(std::min(power, number.size()) - point - 1);
  const int exponent = power == std::string::npos ? 0 : std::stoi(number.substr(power + 1));
  const double value = std::strtod(number.c_str(), nullptr);
  if (value != 0 && std::abs(value - truth) <= 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-12))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" for " << truth;
}

// Where f and g cancel, the balls over a piece hold values of both signs however near f - g keeps to its tiny value;
// the sums are those of that value, to the digits their bounds prove. The truths by mpmath at 40 digits, with the
// constants the doubles typed: with c = 10^-7 and ∫|sin x| = 7 + cos 10 over [0, 10], the area c·10, the volume
// π·c·∫|2 sin x + c| (its roots at kπ + 5·10^-8) and the shells 2π·c·50; c = 10^-17 lies below the 64 bits of the
// balls, and its centroid is (50c/10c ; (1 - cos 10)/10 + c/2). Its moments are Mx = ∫(f² - g²)/2 = -c(1 - cos 10) -
// 5c² and My = ∫x(f - g) = -50c; for c = 10^-20 the rest of the Taylor forms of order 6 hides Mx, and they read 0.
TEST(IntegrationReport, SumsOfTermsThatCancelAreThoseOfWhatIsLeft) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  struct Case {
    const char *f, *g;
    double a, b;
    double area, oriented, volume, shells;  // the volumes over π
    const char* centroid = nullptr;
    double c = 0;  ///< where the moments are checked, the c of SIN(X)+c
  };
  const Case cases[] = {
      {"SIN(X)", "SIN(X)+0.0000001", 0, 10, 1e-6, -1e-6, 1.23218571982e-6, 1e-5},
      {"SIN(X)", "SIN(X)+0.00000000000000001", 0, 10, 1e-16, -1e-16, 1.23218571982e-16, 1e-15, "5 ; 0.18", 1e-17},
      {"SIN(X)", "SIN(X)+0.00000000000000000001", 0, 10, 1e-19, -1e-19, 1.23218571982e-19, 1e-18, "5 ; 0.18", 1e-20},
      {"COS(X)^2", "1-SIN(X)^2+0.0000001", 0, 10, 1e-6, -1e-6, 1.04564736254e-6, 1e-5},
      {"SIN(X)", "SIN(X)*(1+0.000001)", 0, 10, 6.16092847078e-6, -1.83907152908e-6, 9.5435321464e-6, 5.97048353234e-5},
      {"X^3", "X*X*X*(1+0.00000001)", -1, 2, 4.25e-8, -3.75e-8, 3.68571430414e-7, 1.32e-7},
      {"(X-1)*(X+1)", "X^2-1.00000001", -2, 3, 4.99999996961e-8, 4.99999996961e-8, 1.86666665428e-7, 1.29999999207e-7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.f) + " against " + c.g);
    const IntegrationReport r = integralauswertung(c.f, c.g, c.a, c.b, base::textlisteladen("integration"));
    EXPECT_TRUE(roundsTruly(r.absoluteArea, c.area));
    EXPECT_TRUE(roundsTruly(r.orientedArea, c.oriented));
    EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Volumen um die x-Achse, π·∫|f²-g²|dx"), c.volume));
    EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Volumen um die y-Achse, 2π·∫|x·(f-g)|dx"), c.shells));
    // The centroid's bounds are sharpened within the processor time an integral is given: where that ends first, as
    // under the sanitizers, the window names it unproven, never another place.
    if (c.centroid) {
      EXPECT_THAT(valueOf(r.lines, "Schwerpunktskoordinaten"), testing::AnyOf(c.centroid, "nicht gesichert"));
    }
    if (c.c != 0) {
      EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Statisches Moment Mx"), -c.c * (1 - std::cos(10.0)) - 5 * c.c * c.c));
      EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Statisches Moment My"), -50 * c.c));
    }
  }
}

// A sum whose bounds keep 0 out but share no digit is written between two powers of ten that hold it: the volume of
// |x - 1/3| - |x - 1/3 - ε| about the x axis over [0, 1], ε = e^-40, is π·ε² less a share of ε: 5,67E-35, its value
// line (the first "Zahlenwert").
TEST(IntegrationReport, BoundsOfATinySumThatShareNoDigitAreWrittenAsPowersOfTen) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  const IntegrationReport r =
      integralauswertung("ABS(X-1/3)-ABS(X-1/3-EXP(0-40))", "", 0, 1, base::textlisteladen("integration"));
  const std::string shown = valueOf(r.lines, "   Zahlenwert");
  const double truth = std::numbers::pi * std::exp(-80.0);
  if (shown.starts_with("zwischen ")) {
    const std::size_t und = shown.find(" und ");
    const double low = std::strtod(shown.c_str() + 9, nullptr), high = std::strtod(shown.c_str() + und + 5, nullptr);
    EXPECT_TRUE(low > 0 && low <= truth && high >= truth) << shown;
  } else {
    EXPECT_TRUE(roundsTruly(shown, truth));
  }
}

// Over the removable gap of SIN(X)/X at 0 the series of the quotient bound the values, which no ball that holds 0
// does: the areas 2·Si(1), the volume π·∫(sin x/x)², the shells 2π·∫|sin x| = 4π(1 - cos 1), the moment and the
// centroid (0 ; ∫(sin x/x)²/2 / 2·Si(1)). The truths by mpmath at 30 digits.
TEST(IntegrationReport, ARemovableGapCountsForNothing) {
  const support::Override<bool> comma{base::dezimalkomma, false};
  const IntegrationReport r = integralauswertung("SIN(X)/X", "", -1, 1, base::textlisteladen("integration"));
  EXPECT_TRUE(roundsTruly(r.absoluteArea, 1.89216614073436602988));
  EXPECT_TRUE(roundsTruly(r.orientedArea, 1.89216614073436602988));
  EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Volumen um die x-Achse, π·∫|f²-g²|dx"), 1.79467911705824731016));
  EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Volumen um die y-Achse, 2π·∫|x·(f-g)|dx"), 4 * (1 - std::cos(1.0))));
  EXPECT_TRUE(roundsTruly(valueOf(r.lines, "Statisches Moment Mx"), 0.897339558529123655078));
  EXPECT_THAT(valueOf(r.lines, "Schwerpunktskoordinaten"), testing::AnyOf("0 ; 0.47", "nicht gesichert"));
}

TEST(IntegrationReport, ListsTheResultsWithUnitsAndPiMultiples) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  const IntegrationReport report = integralauswertung("X", "", 0, 1, base::textlisteladen("integration"));
  EXPECT_EQ(report.absoluteArea, "0,5 FE");
  EXPECT_EQ(report.orientedArea, "0,5 FE");
  const platform::Lines& lines = report.lines;
  EXPECT_THAT(lines, Contains(HasSubstr("\t0,333 · PI RE")));
  EXPECT_THAT(lines, Contains(HasSubstr("\t1,047 RE")));  // π/3
  EXPECT_THAT(lines, Contains(StartsWith("Mantelfläche")));
  EXPECT_THAT(lines, Contains("Schwerpunktskoordinaten\t0,67 ; 0,33"));
  EXPECT_THAT(lines, Not(Contains(StartsWith("Bogenlänge von g"))));
  const IntegrationReport between = integralauswertung("X", "X^2", 0, 1, base::textlisteladen("integration"));
  EXPECT_THAT(between.lines, Contains(StartsWith("Bogenlänge von g")));
  EXPECT_THAT(between.lines, Not(Contains(StartsWith("Mantelfläche"))));
  EXPECT_THAT(integralauswertung("200000", "", 0, 1, base::textlisteladen("integration")).absoluteArea, "Überlauf FE");
  EXPECT_THROW(integralauswertung("X", "", 0, 1, {"zu kurz"}), platform::Error);
}

TEST(Intersections, RefineEverySignChangeAndSkipPoles) {
  struct Case {
    const char* f;
    const char* g;
    double from, to;
    std::vector<support::ExactPlace> points;  ///< by construction, 1.2345 the double; 10000^(1/5) from mpmath
  };
  const Case cases[] = {
      {"X^2", "X", -5, 5, {0.0, 1.0}},
      {"1/X", "", -5, 5, {}},
      {"TAN(X)", "", -5, 5, {support::piTimes(-1), 0.0, support::piTimes(1)}},
      // Steep: the samples on both sides are far from 0.
      {"X^5-10000", "", 0, 10, {"6.30957344480193249434360136622343864672945257"}},
      // Zeros on a sample.
      {"X*(X-2)", "", -5, 5, {0.0, 2.0}},
      {"1/(X-0.5)", "", -5, 5, {}},
      {"LN(X)", "", -5, 5, {1.0}},
      {"1/(X-1.2345)+100", "", -5, 5, {"1.22449999999999993072208326339023187756538391"}},  // beside a pole
      {"(X-1.2345)^2+0.000000000000001", "", -5, 5, {}},
      // cos(10πx) = 1/2 at ±1/30 + k/5.
      {"COS(10*PI*X)", "0.5", -0.3, 0.3, {"-7/30", "-5/30", "-1/30", "1/30", "5/30", "7/30"}},
  };
  for (const Case& c : cases) {
    const Intersections found = intersectionPoints(c.f, c.g, c.from, c.to);
    EXPECT_THAT(found.x, support::atPlaces(c.points)) << c.f;
    EXPECT_EQ(found.remark, "") << c.f;
  }
  EXPECT_TRUE(terms::termspeicher.terme[5].empty());
  EXPECT_THROW(intersectionPoints("X", "", 3, 3), platform::Error);
  EXPECT_EQ(intersectionPoints("SIN(2*X)", "2*SIN(X)*COS(X)", -5, 5).remark, "f(x) = g(x) für alle x des Bereichs");
  // The meeting points of f and g are the roots of f - g: here of a random product and 0.
  for (const support::FactorTerm& t : support::factorTerms(11, 8)) {
    EXPECT_EQ(support::wrongRoots(t, intersectionPoints(t.text, "", t.from, t.to).x), "");
    EXPECT_EQ(support::wrongRoots(t, intersectionPoints(t.text, "0", t.from, t.to).x), "");
  }
  // 6367 crossings are found; millions are more than the search may decide, and it says that points may be missing.
  const Intersections many = intersectionPoints("SIN(100*X)", "0", -100, 100);
  EXPECT_EQ(many.x.size(), 6367u);
  EXPECT_EQ(many.remark, "");
  EXPECT_THAT(intersectionPoints("SIN(10000000*X)", "0", -1, 1).remark, testing::StartsWith("Möglicherweise fehlen"));
}

TEST(Intersections, TermsOfEveryShapeMeetACurveAddedToThemWhereTheyVanish) {
  // f = t + h and g = h meet where t vanishes; the difference that the window forms cancels h exactly.
  for (const unsigned seed : support::testSeeds({1101})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      const auto [from, to] = searchInterval(t.from, t.to);
      if (from != t.from || to != t.to) continue;  // beyond ±100 the window searches elsewhere
      for (const std::string_view h : {"SIN(X)", "X^2/7"}) {
        const std::string f = "(" + t.text + ")+" + std::string(h);
        const Intersections found = intersectionPoints(f, h, t.from, t.to);
        // Points that share their doubles are told apart by the brackets the search proved about them.
        support::Listing listing{.places = found.x, .missing = found.missing};
        for (const base::ListedPlace& p : found.listed) listing.brackets.push_back(p.bracket);
        EXPECT_EQ(support::wrongListing(support::meetingOf(t, std::string(h)), support::Searched::Roots, listing), "")
            << seed << ", " << h;
      }
    }
  }
}

TEST(Intersections, CurvesThatLieOnEachOtherOnAStretchGetItNamedAndNoPointInIt) {
  for (const unsigned seed : support::testSeeds({1103})) {
    for (const support::FactorTerm& t : support::stretchTerms(seed, 2)) {
      const auto [from, to] = searchInterval(t.from, t.to);
      if (from != t.from || to != t.to) continue;  // beyond ±100 the window searches elsewhere
      const Intersections found = intersectionPoints("(" + t.text + ")+SIN(X)", "SIN(X)", t.from, t.to);
      EXPECT_EQ(support::wrongRoots(t, found.x), "") << seed;
      EXPECT_EQ(support::wrongStretchLines(t, {found.remark}), "") << seed;
    }
  }
}

TEST(Intersections, SearchIntervalReplacesFarAndZeroBounds) {
  EXPECT_EQ(searchInterval(-5, 5), std::pair(-5.0, 5.0));
  EXPECT_EQ(searchInterval(0, 150), std::pair(-0.1, 5.0));
  EXPECT_EQ(searchInterval(-150, 0), std::pair(-5.0, 0.1));
  EXPECT_EQ(searchInterval(4, 1), std::pair(1.0, 4.0));
  // 10 to 200 would become 10 to 5, no interval: the part within ±100 is searched; 100 to 1000 leaves none.
  EXPECT_EQ(searchInterval(10, 200), std::pair(10.0, 100.0));
  EXPECT_EQ(searchInterval(-200, -10), std::pair(-100.0, -10.0));
  const auto [from, to] = searchInterval(100, 1000);
  EXPECT_FALSE(from < to);
}

TEST(RevolutionSketch, DrawsACylinderFromFifteenToSeventyFivePercentOfTheWidth) {
  ui::Bitmap picture(400, 310);
  drawRevolutionSketch(picture.canvas(), {.radii = radiusTerms(SketchSolid::Complete, "2", ""), .a = 0, .b = 4});
  const int axis = (310 - 10) / 2;
  // x₀ = 60, twenty steps of 12 pixels; the radius 2 fills (310 - 60)/2 = 125 pixels, its ellipses 25 across.
  EXPECT_EQ(picture.pixel(180, axis + 60), ui::kYellow);
  EXPECT_EQ(picture.pixel(180, axis - 60), ui::kYellow);
  EXPECT_EQ(picture.pixel(20, axis + 60), ui::kWhite);
  EXPECT_EQ(picture.pixel(180, axis + 135), ui::kWhite);
  EXPECT_EQ(picture.pixel(330, axis + 60), ui::kWhite);
  // Radius 0 everywhere leaves only the axes.
  ui::Bitmap flat(400, 310);
  drawRevolutionSketch(flat.canvas(),
                       {.radii = radiusTerms(SketchSolid::Complete, "2", ""), .a = 0, .b = 4, .stretch = 0});
  EXPECT_EQ(flat.pixel(180, axis + 20), ui::kWhite);
}

TEST(RevolutionSketch, RadiusTermsOfTheSixSolids) {
  EXPECT_EQ(radiusTerms(SketchSolid::OuterHull, "X", "2").r1, "ABS(X)>ABS(2)");
  EXPECT_EQ(radiusTerms(SketchSolid::Difference, "2", "1").r1, "(2)-(1)");
  EXPECT_EQ(radiusTerms(SketchSolid::OfG, "2", "1").r1, "0");
  EXPECT_EQ(sketchSolidCaptions().size(), 6u);
}

class IntegralsWindow : public testing::Test {
 protected:
  IntegralsWindow() { driver.open<TFintegra>(); }

  support::Override<std::string> f{terms::termspeicher.terme[1], ""};
  support::Override<std::string> g{terms::termspeicher.terme[2], ""};
  support::Override<bool> comma{base::dezimalkomma, false};
  ui::Driver driver;
};

TEST_F(IntegralsWindow, StartsWithTheRegionUnderAParabolaBetweenItsZeros) {
  EXPECT_EQ(driver.text("Fläche absolut"), "10.667 FE");  // 32/3
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Schwerpunktskoordinaten\t0 ; 1.6"));
}

TEST_F(IntegralsWindow, ChosenIntersectionPointsBecomeTheBounds) {
  driver.set("f(x)", "X^2");
  driver.set("g(x)", "X");
  driver.click("Stammfunktionen");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a =", "x= 0", "x= 1"));
  driver.set("Grenze a", "x= 0");
  driver.set("Grenze b", "x= 1");
  driver.click("Flächenberechnung");
  EXPECT_EQ(driver.text("Fläche absolut"), "0.167 FE");
  EXPECT_EQ(driver.text("Fläche orientiert"), "-0.167 FE");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Intervall von 0 bis 1\n"));
}

// x² and 2x - 1 + e^-280 meet at 1 ± e^-140, between the doubles beside 1: both points are offered as bounds, each
// with the mark that the remark below the lists explains.
TEST_F(IntegralsWindow, MeetingPointsThatNoDoubleTellsApartAreEachOfferedWithAMark) {
  EXPECT_THAT(intersectionPoints("(X-1)^3-EXP(0-300)*(X-1)", "", 0, 2).x, ElementsAre(1.0, 1.0, 1.0));
  driver.set("f(x)", "X^2");
  driver.set("g(x)", "2*X-1+EXP(0-280)");
  driver.set("von a =", "0");
  driver.set("bis b =", "2");
  driver.click("Stammfunktionen");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a =", "x= 1 *", "x= 1 *"));
  EXPECT_THAT(driver.items("Grenze b"), ElementsAre("bis b =", "x= 1 *", "x= 1 *"));
  EXPECT_THAT(driver.text("Schnittpunkte unvollständig"),
              HasSubstr("x= 1 *: 2 Schnittpunkte zwischen 0.9999999999999999 und 1.0000000000000002"));
  // Where they touch at 1 alone, the mark and its remark go.
  driver.set("g(x)", "2*X-1");
  driver.click("Stammfunktionen");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a =", "x= 1"));
  EXPECT_THAT(driver.text("Schnittpunkte unvollständig"), Not(HasSubstr("*")));
}

// Bounds of 10 and 200 search the meeting points from 10 to 100, where the rule for bounds beyond ±100 would leave
// 10 to 5; 100 to 1000 leaves nothing to search, and says so rather than that the bounds were the same.
TEST_F(IntegralsWindow, BoundsBeyondAHundredOnOneSideSearchWhatIsLeftOfTheRange) {
  driver.set("f(x)", "X-50");
  driver.set("von a =", "10");
  driver.set("bis b =", "200");
  driver.click("Stammfunktionen");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a =", "x= 50"));
  EXPECT_EQ(driver.text("Schnittpunkte unvollständig"), "Schnittpunkte gesucht zwischen 10 und 100.");
  driver.set("von a =", "100");
  driver.set("bis b =", "1000");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.message(), "");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a ="));
  EXPECT_EQ(driver.text("Schnittpunkte unvollständig"), "Schnittpunkte werden nur zwischen -100 und 100 gesucht.");
}

// A bound or a function that gives no area is named, and the areas of the last calculation go.
TEST_F(IntegralsWindow, BadBoundsAndFunctionsGiveAMessageAndClearTheResults) {
  const struct {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"bis b =", "abc", "„abc“ ist für Grenze b keine Zahl."},
      {"bis b =", "", "Bitte geben Sie bei Grenze b eine Zahl ein."},
      {"bis b =", "1e308", "Grenze b: erlaubt sind Werte von -1000 bis 1000."},
      {"bis b =", "2000", "Grenze b: erlaubt sind Werte von -1000 bis 1000."},
      {"bis b =", "1/0", "„1/0“ ist für Grenze b keine Zahl."},
      {"p =", "abc", "„abc“ ist für p keine Zahl."},
      {"Funktion f(x) =", "1/0", "f(x) = „1/0“ hat zwischen -5 und 5 keinen Wert."},
      {"Funktion f(x) =", "abc",
       "„ABC“ ist für Funktion f(x) kein gültiger Term. „ABC“ an Stelle 1 ist kein Name der Termsprache."},
      {"Funktion f(x) =", "SQRT(-1-X^2)", "f(x) = „SQRT(-1-X^2)“ hat zwischen -5 und 5 keinen Wert."},
  };
  for (const auto& [field, text, message] : cases) {
    driver.set("Funktion f(x) =", "4-X^2");
    driver.set("Grenze b", "bis b =");
    driver.set("bis b =", "5");
    driver.set("p =", "1");
    driver.click("Flächenberechnung");
    ASSERT_THAT(driver.items("Ergebnisse"), Not(IsEmpty())) << message;
    driver.set("Grenze a", "von a =");
    driver.set(field, text);
    driver.click("Flächenberechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Ergebnisse"), IsEmpty()) << message;
    EXPECT_FALSE(driver.has("Fläche absolut")) << message;  // an empty label is not shown
  }
}

TEST_F(IntegralsWindow, AnAntiderivativeFormedForAnotherTermGoesWhenTheTermChanges) {
  driver.set("f(x)", "SIN(X)");
  driver.set("g(x)", "X");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.text("F(x)"), "-COS(X)");
  EXPECT_EQ(driver.text("G(x)"), "X^2/2");
  driver.set("f(x)", "COS(X)");
  EXPECT_EQ(driver.text("F(x)"), "");
  EXPECT_EQ(driver.text("G(x)"), "X^2/2");  // g has not changed
  // One that the user typed is theirs, and stays.
  driver.set("G(x)", "X*X/2");
  driver.set("g(x)", "X+1");
  EXPECT_EQ(driver.text("G(x)"), "X*X/2");
}

TEST_F(IntegralsWindow, TheSketchPageIsLeftWithEsc) {
  driver.click("Rotationskörper");
  EXPECT_TRUE(driver.has("Skizze"));
  EXPECT_FALSE(driver.has("Ergebnisse"));
  driver.key("Escape");
  EXPECT_TRUE(driver.has("Ergebnisse"));
  EXPECT_EQ(driver.windowCount(), 1);
}

// Meeting points are not searched beyond ±100, nor from a bound of 0; where the search went elsewhere than the bounds
// typed, the window says where it searched.
TEST_F(IntegralsWindow, BoundsNotSearchedAsTypedSayWhereTheMeetingPointsWereSearched) {
  driver.set("f(x)", "X^2-400");
  driver.set("von a =", "-500");
  driver.set("bis b =", "500");
  driver.click("Stammfunktionen");
  EXPECT_THAT(driver.items("Grenze a"), ElementsAre("von a ="));  // ±20 lie beyond -5..5
  EXPECT_EQ(driver.text("Schnittpunkte unvollständig"), "Schnittpunkte gesucht zwischen -5 und 5.");
  driver.set("f(x)", "X+0.05");
  driver.set("von a =", "0");
  driver.set("bis b =", "2");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.text("Schnittpunkte unvollständig"), "Schnittpunkte gesucht zwischen -0.1 und 2.");
  driver.set("von a =", "-1");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.text("Schnittpunkte unvollständig"), "");
}

// A long search for meeting points shows its share below the bounds while its button says "Abbruch"; that button or
// Esc stops it with the points found so far, leaving the window open.
TEST_F(IntegralsWindow, ALongSearchForMeetingPointsShowsItsProgressAndStopsWithItsButtonOrEscape) {
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "Abbruch" : "Esc");
    driver.set("f(x)", "SIN(EXP(X^2))");
    driver.setPatience({.pumps = 1});
    driver.start("Stammfunktionen");
    ASSERT_TRUE(driver.busy());
    EXPECT_THAT(driver.text("Schnittpunkte unvollständig"), StartsWith("Suche der Schnittpunkte "));
    if (byButton) {
      driver.click("Abbruch");
    } else {
      driver.key("Esc");
    }
    driver.setPatience({});
    ASSERT_TRUE(driver.finish());
    EXPECT_EQ(driver.windowCount(), 1);
    EXPECT_EQ(driver.text("Schnittpunkte unvollständig"),
              "Möglicherweise fehlen Schnittpunkte, die Suche wurde abgebrochen.");
    EXPECT_TRUE(driver.has("Stammfunktionen"));
  }
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

// Opened on a slow function that another window left in slot 1, the window shows before it searches, and a search
// stopped there computes no areas of a region it did not find.
TEST(IntegralsWindowOnASlowFunction, ShowsBeforeItSearchesAndAStopLeavesTheAreasUncomputed) {
  const support::Override<std::string> f{terms::termspeicher.terme[1], "SIN(EXP(X^2))"};
  const support::Override<std::string> g{terms::termspeicher.terme[2], ""};
  ui::Driver driver;
  driver.setPatience({.pumps = 1});
  driver.open<TFintegra>();
  ASSERT_TRUE(driver.busy());
  EXPECT_EQ(driver.text("f(x)"), "SIN(EXP(X^2))");
  EXPECT_THAT(driver.text("Schnittpunkte unvollständig"), StartsWith("Suche der Schnittpunkte "));
  driver.click("Abbruch");
  driver.setPatience({});
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_FALSE(driver.has("Fläche absolut"));
  EXPECT_THAT(driver.items("Ergebnisse"), IsEmpty());
}

TEST_F(IntegralsWindow, RenderingOpensTheShadedSolidOfFAndNeedsAFunction) {
  driver.click("Rotationskörper");
  driver.click("Körper rendern");
  EXPECT_EQ(driver.windowCount(), 2);
  EXPECT_TRUE(driver.has("Genauigkeit"));
  EXPECT_FALSE(driver.has("Beispiele"));
  driver.key("Escape");
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_FALSE(rotaausintegral);
  driver.key("Escape");
  driver.set("f(x)", "");
  driver.click("Rotationskörper");
  driver.click("Körper rendern");
  EXPECT_EQ(driver.message(), base::errorText(76));
}

TEST(IntegralsLibrary, APairOfTheUsersOwnIsFoundByTheNextSearch) {
  const platform::TemporaryFolder folder;
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<std::string> slot{terms::termspeicher.terme[1], ""};
  ui::Driver driver;
  driver.open<TFintegra>();
  driver.set("f(x)", "LN(X)^2");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.text("F(x)"), "");
  driver.click("Bibliothek");
  EXPECT_THAT(driver.message(), HasSubstr("Bitte zuerst eine Stammfunktion eintragen"));
  driver.click("OK");
  driver.set("F(x)", "X*LN(X)^2-2*X*LN(X)+2*X");
  driver.click("Bibliothek");
  driver.click("OK");
  driver.set("F(x)", "");
  driver.click("Stammfunktionen");
  EXPECT_EQ(driver.text("F(x)"), "X*LN(X)^2-2*X*LN(X)+2*X");
  EXPECT_EQ(ownAntiderivatives().size(), 1u);
}

}  // namespace
}  // namespace topics::analysis
