#include "topics/simulations/mixed_topics/quaternions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

const TQuaternion kQ1{1, -2, -1, 4};
const TQuaternion kQ2{3, 1, -1, 1};

void expectNear(const TQuaternion& p, const TQuaternion& q, double tolerance = 1e-9) {
  EXPECT_NEAR(p.a, q.a, tolerance);
  EXPECT_NEAR(p.b, q.b, tolerance);
  EXPECT_NEAR(p.c, q.c, tolerance);
  EXPECT_NEAR(p.d, q.d, tolerance);
}

std::string pointed(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

TEST(Quaternions, HamiltonsRulesAndTheExampleProducts) {
  const TQuaternion i{0, 1, 0, 0}, j{0, 0, 1, 0}, k{0, 0, 0, 1};
  EXPECT_EQ(quaternionmultiplizieren(i, j), k);
  EXPECT_EQ(quaternionmultiplizieren(j, i), (TQuaternion{0, 0, 0, -1}));
  EXPECT_EQ(quaternionmultiplizieren(quaternionmultiplizieren(i, j), k), (TQuaternion{-1, 0, 0, 0}));
  EXPECT_EQ(quaternionmultiplizieren(kQ1, kQ2), (TQuaternion{0, -2, 2, 16}));
  EXPECT_EQ(quaternionmultiplizieren(kQ2, kQ1), (TQuaternion{0, -8, -10, 10}));
  EXPECT_EQ(quaterniontext(quaternionaddieren(kQ1, kQ2)), "4 -1 ·i -2 ·j +5 ·k");
  EXPECT_EQ(quaterniontext({}), "0");
  EXPECT_EQ(quaterniontext({0, 2, 0, 0}), "+2 ·i");  // a leading vector part keeps its sign
  EXPECT_EQ(pointed(komponententext(std::sqrt(22.0))), "+4.6904");
}

TEST(Quaternions, QuotientUndoesTheProductAndZeroHasNone) {
  expectNear(quaternionmultiplizieren(*quaterniondividieren(kQ1, kQ2), kQ2), kQ1);
  EXPECT_FALSE(quaterniondividieren(kQ1, {}));
}

TEST(Quaternions, AResultWithoutValueSaysSo) {
  const std::vector<std::string> lines = quaternionResults(kQ1, {});
  for (const char* line : {"Quotient Q1/Q2\tnicht definiert", "Potenz Q2^Q1\tnicht definiert"}) {
    EXPECT_THAT(lines, testing::Contains(line));
  }
  // The pole of the tangent of Q2 = π/2, and of the hyperbolic tangent of Q2 = πi/2.
  const double halfPi = std::acos(0.0);
  EXPECT_THAT(quaternionResults(kQ1, {halfPi, 0, 0, 0}), testing::Contains("Tangens\tnicht definiert"));
  EXPECT_THAT(quaternionResults(kQ1, {0, halfPi, 0, 0}), testing::Contains("Tangens hyperbolicus\tnicht definiert"));
}

TEST(Quaternions, FunctionsAgreeWithTheirAlgebraicDefinitions) {
  // The root squares back to the quaternion, and exp undoes ln.
  expectNear(quaternionquadrat(*quaternionwurzel(kQ1)), kQ1);
  expectNear(*quaternionexp(*quaternionln(kQ2)), kQ2);
  // e^(θu) = cos θ + u sin θ for every unit vector u, j and k alike.
  expectNear(*quaternionexp({0, 0, 0, 1}), {std::cos(1.0), 0, 0, std::sin(1.0)});
  expectNear(*quaternionexp({0, 0, 1, 0}), {std::cos(1.0), 0, std::sin(1.0), 0});
  // sin² + cos² = 1 holds, as the functions live in one commutative plane.
  const TQuaternion s = *quaternionsinus(kQ2), c = *quaternionkosinus(kQ2);
  expectNear(quaternionaddieren(quaternionquadrat(s), quaternionquadrat(c)), {1, 0, 0, 0}, 1e-9);
  // A negative real has the root along i and the logarithm ln r + πi.
  expectNear(*quaternionwurzel({-4, 0, 0, 0}), {0, 2, 0, 0});
  expectNear(*quaternionln({-1, 0, 0, 0}), {0, std::acos(-1.0), 0, 0});
  EXPECT_FALSE(quaternionln({}));
  // Q^Q is computed with the whole exponent: i^2 = -1.
  expectNear(*quaternionpotenz({0, 1, 0, 0}, {2, 0, 0, 0}), {-1, 0, 0, 0});
  expectNear(*quaternionpotenz(kQ1, {2, 0, 0, 0}), quaternionquadrat(kQ1));
  EXPECT_FALSE(quaterniontangens({std::acos(0.0), 0, 0, 0}));  // the pole of the tangent
}

TEST(Quaternions, LargeComponentsInScientificNotationWithTheirSigns) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  EXPECT_EQ(komponententext(1.5e8), "+1,5000E+08");
  EXPECT_EQ(komponententext(2e10), "+2,0000E+10");
  EXPECT_EQ(komponententext(-2e10), "-2,0000E+10");
  EXPECT_EQ(quaterniontext({3, 1.5e8, 0, 0}), "3 +1,5000E+08 ·i");
}

TEST(Quaternions, ComponentsThatRoundToZeroAreLeftOut) {
  struct Case {
    TQuaternion q;
    const char* text;
  };
  const Case cases[] = {
      {{-1, 0, 0, 1e-17}, "-1"},
      {{-1, 0, 0, -4e-5}, "-1"},
      {{2e-16, 1, 0, 0}, "+1 ·i"},
      {{1e-9, -1e-12, 3e-6, 0}, "0"},
      {{0, 0, 0, 5e-5}, "+0.0001 ·k"},
      // i·j = k, with the 6e-17 that cos(π/2) leaves as real part of i: no "+0 ·j".
      {quaternionmultiplizieren({std::cos(std::acos(-1.0) / 2), 1, 0, 0}, {0, 0, 1, 0}), "+1 ·k"},
  };
  const support::Override<bool> point(base::dezimalkomma, false);
  for (const Case& c : cases) EXPECT_EQ(quaterniontext(c.q), c.text) << c.text;
  // A typed quaternion is echoed as typed: Q2 = 10^-100 is no 0, whose quotient would not be defined.
  EXPECT_EQ(quaterniontext({1e-100, 0, 0, -4e-5}, TinyParts::Kept), "1.0000E-100 -4.0000E-05 ·k");
  EXPECT_EQ(quaternionResults({1, 0, 0, 0}, {1e-100, 0, 0, 0})[2], "Quaternion 2\t1.0000E-100");
}

TEST(QuaternionPage, ListsTheExampleAtOnceAndRefusesLetters) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kQuaternions);
  ui::Driver driver;
  driver.open<Tpformx11>();
  const std::vector<std::string> lines = driver.items("Ergebnisse");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Produkt Q1·Q2\t-2 ·i +2 ·j +16 ·k"), lines.end());
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return pointed(line) == "Betrag\t4.6904"; }),
            lines.end());
  // A part that is no number is named, and no results of the last quaternions stay.
  for (const std::string& text : std::vector<std::string>{"abc", "", "1/0", std::string(10'000, '9')}) {
    driver.set("Q2 c", text);
    driver.key("Enter");
    EXPECT_THAT(driver.message(), testing::AnyOf(testing::EndsWith("für c von Q2 keine Zahl."),
                                                 testing::EndsWith("bei c von Q2 eine Zahl ein."),
                                                 testing::EndsWith("für c von Q2 zu groß.")))
        << text.substr(0, 12);
    EXPECT_LT(driver.message().size(), 120u);
    driver.click("OK");
    EXPECT_THAT(driver.items("Ergebnisse"), testing::IsEmpty());
  }
  // A part beyond 10^100 is refused; the largest one allowed gives results that are numbers or say there is none.
  driver.set("Q2 c", "1e308");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "c von Q2: erlaubt sind Werte von -10^100 bis 10^100.");
  driver.click("OK");
  driver.set("Q2 c", "1e100");
  driver.key("Enter");
  EXPECT_FALSE(driver.items("Ergebnisse").empty());
  for (const std::string& line : driver.items("Ergebnisse")) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace topics::simulations
