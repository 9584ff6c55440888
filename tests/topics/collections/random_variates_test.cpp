#include "topics/collections/coding/random_variates.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "base/globals.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kDraws = 50000;

struct Moments {
  double mean = 0;
  double variance = 0;
};

Moments momentsOf(const std::function<long double(const zufallsfunktion&)>& draw) {
  platform::Random random(20240621);
  const zufallsfunktion uniform = [&random] { return static_cast<long double>(random.real()); };
  double sum = 0;
  double squares = 0;
  for (int i = 0; i < kDraws; ++i) {
    const auto x = static_cast<double>(draw(uniform));
    sum += x;
    squares += x * x;
  }
  const double mean = sum / kDraws;
  return {mean, squares / kDraws - mean * mean};
}

TEST(RandomVariates, SampleMomentsMatchTheDistributions) {
  struct Case {
    const char* name;
    std::function<long double(const zufallsfunktion&)> draw;
    double mean;
    double variance;
  };
  const Case cases[] = {
      {"normal", [](auto& u) { return zufallnormalg(2, 3, u); }, 2, 9},
      {"exponential", [](auto& u) { return zufallexponentialg(u); }, 1, 1},
      {"gamma 4.5", [](auto& u) { return zufallgammag(4.5L, u); }, 4.5, 4.5},
      {"gamma 0.4", [](auto& u) { return zufallgammag(0.4L, u); }, 0.4, 0.4},
      {"chi² 5", [](auto& u) { return zufallchiquadratg(5, u); }, 5, 10},
      {"beta 2, 5", [](auto& u) { return zufallbetag(2, 5, u); }, 2.0 / 7, 10.0 / (49 * 8)},
      {"beta 0.5, 0.5", [](auto& u) { return zufallbetag(0.5L, 0.5L, u); }, 0.5, 0.125},
      {"t 5", [](auto& u) { return zufalltg(5, u); }, 0, 5.0 / 3},
      {"Weibull 2", [](auto& u) { return zufallweibullg(2, u); }, std::tgamma(1.5),
       1 - std::tgamma(1.5) * std::tgamma(1.5)},
      {"binomial 20, 0.3", [](auto& u) { return static_cast<long double>(zufallbinomialg(20, 0.3L, u)); }, 6, 4.2},
      {"Poisson 4", [](auto& u) { return static_cast<long double>(zufallpoissong(4, u)); }, 4, 4},
      {"Poisson 30", [](auto& u) { return static_cast<long double>(zufallpoissong(30, u)); }, 30, 30},
      // P(0) = (1 - p)^k and each further count with the factor p: mean k p / (1 - p), variance k p / (1 - p)².
      {"negative binomial 3, 0.4", [](auto& u) { return static_cast<long double>(zufallnegbinomialg(3, 0.4L, u)); }, 2,
       10.0 / 3},
      {"negative binomial 3.5, 0.8",
       [](auto& u) { return static_cast<long double>(zufallnegbinomialg(3.5L, 0.8L, u)); }, 14, 70},
  };
  for (const Case& c : cases) {
    const Moments m = momentsOf(c.draw);
    const double tolerance = 5 * std::sqrt(c.variance / kDraws);
    EXPECT_NEAR(m.mean, c.mean, tolerance) << c.name;
    EXPECT_NEAR(m.variance, c.variance, 0.1 * c.variance) << c.name;
  }
}

TEST(RandomVariates, ImpermissibleParametersAndCertainOutcomes) {
  platform::Random random(7);
  const zufallsfunktion uniform = [&random] { return static_cast<long double>(random.real()); };
  EXPECT_EQ(zufallgammag(0, uniform), 0);
  EXPECT_EQ(zufallgammag(-2, uniform), 0);
  EXPECT_EQ(zufallbetag(0, 1, uniform), 0);
  EXPECT_EQ(zufalltg(0, uniform), 0);
  EXPECT_EQ(zufallpoissong(0, uniform), 0);
  EXPECT_EQ(zufallnegbinomialg(2, 1, uniform), 0);
  EXPECT_EQ(zufallbinomialg(12, 0, uniform), 0);
  EXPECT_EQ(zufallbinomialg(12, 1, uniform), 12);
  const long double beta = zufallbetag(1, 1, uniform);
  EXPECT_GE(beta, 0);
  EXPECT_LE(beta, 1);
}

TEST(RandomVariates, LogGammaFollowsTheGammaFunction) {
  for (const double x : {0.5, 1.0, 2.0, 3.7, 10.0, 25.5, 170.0, -0.5, -2.5}) {
    EXPECT_NEAR(static_cast<double>(lngammawert(x)), std::lgamma(x), 1e-9 * std::max(1.0, std::fabs(std::lgamma(x))))
        << x;
  }
  EXPECT_EQ(lngammawert(0), 0);
  EXPECT_EQ(lngammawert(-3), 0);
  EXPECT_NEAR(static_cast<double>(binomialwahrscheinlichkeit(10, 0.5L, 5)), 252.0 / 1024, 1e-12);
}

TEST(RandomVariates, ThePageCorrectsItsParametersAndListsOnRequest) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 17);
  driver.open<Tfnform>();
  EXPECT_TRUE(driver.items("Zahlen").empty());
  driver.set("Zufallszahlen", "Gleichverteilung");
  driver.set("von", "5");
  driver.set("bis", "5");
  driver.click("Zahlen anzeigen");
  driver.click("Berechnen");
  EXPECT_EQ(driver.text("bis"), "6");
  std::set<std::string> values;
  for (const std::string& line : driver.items("Zahlen")) {
    for (const std::string& value : platform::split(line, '\t')) {
      if (!value.empty()) values.insert(value);
    }
  }
  EXPECT_THAT(values, testing::ElementsAre("5", "6"));
  driver.set("Zufallszahlen", "Binomialverteilung");
  driver.set("N", "20");
  driver.set("p", "1,2");
  driver.click("Berechnen");
  EXPECT_EQ(platform::replaceAll(driver.text("p"), ",", "."), "0.5");
  EXPECT_FALSE(driver.has("Standardabweichung"));
  // A parameter that is no number, or one beyond what the sampler bears, is named and leaves no sample.
  const struct {
    const char* distribution;
    const char* field;
    const char* text;
    const char* message;
  } refused[] = {
      {"Poisson-Verteilung", "Lambda", "1e300", "Lambda: erlaubt sind Werte von -10^15 bis 10^15."},
      {"Poisson-Verteilung", "Lambda", "abc", "„abc“ ist für Lambda keine Zahl."},
      {"Normalverteilung", "Standardabweichung", "", "Bitte geben Sie bei Standardabweichung eine Zahl ein."},
      {"negative Binomialverteilung", "N", "1e6", "N: erlaubt sind Werte von -1000 bis 1000."},
  };
  for (const auto& [distribution, field, text, message] : refused) {
    driver.set("Zufallszahlen", distribution);
    driver.click("Berechnen");
    ASSERT_FALSE(driver.items("Zahlen").empty()) << distribution;
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Berechnen"); });
    EXPECT_TRUE(driver.items("Zahlen").empty()) << text;
    driver.set(field, "2");
  }
}

// Every distribution of the page, drawn through its fields, against the mean and variance that the literature gives
// for the parameters as the page names them.
TEST(RandomVariates, ThePageDrawsEachDistributionWithItsParametersInTheirPlaces) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    double mean;
    double variance;
  };
  const double gammaOfThreeHalves = std::tgamma(1.5);
  const Case cases[] = {
      {"Normalverteilung", "2", "3", 2, 9},
      {"Gleichverteilung", "3", "8", 5.5, 35.0 / 12},
      {"Gamma-Verteilung", "3", "", 3, 3},
      {"Exponentialverteilung", "", "", 1, 1},
      {"Beta-Verteilung", "2", "5", 2.0 / 7, 10.0 / (49 * 8)},
      {"t-Verteilung", "10", "", 0, 10.0 / 8},
      // h = B = 1/2 and b = A = 2: mean K(3/2, 2) / K(1/2, 2) = 1 + 1/2, second moment 1 + 3/2 + 3/4.
      {"inverse Gaußverteilung", "2", "0,5", 1.5, 1},
      {"Poisson-Verteilung", "4", "", 4, 4},
      {"Binomialverteilung", "20", "0,3", 6, 4.2},
      // Successes of probability p before the N-th failure: mean N p / (1 - p), variance N p / (1 - p)².
      {"negative Binomialverteilung", "3", "0,4", 2, 10.0 / 3},
      {"Weibull-Verteilung", "2", "", gammaOfThreeHalves, 1 - gammaOfThreeHalves * gammaOfThreeHalves},
      {"chi²-Verteilung", "5", "", 5, 10},
  };
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 17);
  driver.open<Tfnform>();
  driver.click("Zahlen anzeigen");
  driver.set("Anzahl", kDraws);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.set("Zufallszahlen", c.name);
    if (*c.first) driver.set("Parameter 1", c.first);
    if (*c.second) driver.set("Parameter 2", c.second);
    platform::seedRandom(20261229);
    driver.click("Berechnen");
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (const std::string& line : driver.items("Zahlen")) {
      for (const std::string& value : platform::split(line, '\t')) {
        if (value.empty()) continue;
        const double x = std::stod(platform::replaceAll(value, ",", "."));
        sum += x;
        squares += x * x;
        ++count;
      }
    }
    ASSERT_EQ(count, kDraws);
    const double mean = sum / count;
    EXPECT_NEAR(mean, c.mean, 5 * std::sqrt(c.variance / count));
    EXPECT_NEAR(squares / count - mean * mean, c.variance, 0.1 * c.variance);
  }
}

}  // namespace
}  // namespace topics::collections
