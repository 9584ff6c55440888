#include "topics/analysis/workbench/factorisation.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/primes.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using numbers::mp_int;
using support::Override;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const mp_int kM31 = numbers::power(2, 31) - 1;  // Mersenne primes
const mp_int kM61 = numbers::power(2, 61) - 1;
const mp_int kM89 = numbers::power(2, 89) - 1;

TEST(FactorisationInput, ReadsNumbersAndFormulasAndRefusesTheRest) {
  // Points group thousands as in every field of a whole number; "1.000" alone may be a thousand or 1.
  const Override<bool> comma(base::dezimalkomma, true);
  const struct {
    std::string text;
    std::optional<std::string_view> value;
  } cases[] = {
      {"12", "12"},
      {" 1 000 003 ", "1000003"},
      {"1.000.003", "1000003"},
      {"F(10)", "89"},  // 1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89
      {"f(10)", "89"},
      {"F(0)", "1"},
      {"M(11)", "2047"},
      {"M(67)", "147573952589676412927"},
      {"P(3,2)", "13"},
      {"R(3,2)", "11"},
      {"R(1, 5)", "31"},
      {"M(400)", std::nullopt},  // beyond the range, not 1
      {"F(400)", std::nullopt},
      {"P(0,3)", std::nullopt},
      {"P(3,280)", std::nullopt},
      {"M(x)", std::nullopt},
      {"2^64+1", std::nullopt},  // not 2641
      {"0", std::nullopt},
      {"000", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-7", std::nullopt},
      {"1e308", std::nullopt},
      {"1.000", std::nullopt},
      {"1.5", std::nullopt},
      {std::string(101, '9'), std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<mp_int> value = factorisationInput(c.text);
    if (c.value) {
      ASSERT_TRUE(value.has_value()) << c.text;
      EXPECT_EQ(value->toString(), *c.value) << c.text;
    } else {
      EXPECT_FALSE(value.has_value()) << c.text;
    }
  }
  EXPECT_TRUE(factorisationInput(std::string(100, '9')).has_value());
}

struct Protocol {
  std::vector<std::string> lines;
  FactorisationResult result;
};

Protocol factorised(const mp_int& n, FactorisationSettings settings, std::function<bool()> keepGoing = {},
                    std::function<bool()> keepSieving = {}) {
  Protocol protocol;
  protocol.result = factorise(n, settings,
                              {.line = [&](const std::string& line) { protocol.lines.push_back(line); },
                               .keepGoing = std::move(keepGoing),
                               .keepSieving = std::move(keepSieving)});
  return protocol;
}

/// The factors are primes, and with the rest they multiply to n.
void expectNothingLost(const mp_int& n, const FactorisationResult& result) {
  mp_int product = 1;
  for (const mp_int& factor : result.factors) {
    EXPECT_TRUE(numbers::mp_is_pprime(factor)) << factor.toString();
    product *= factor;
  }
  for (const mp_int& part : result.rest) product *= part;
  EXPECT_EQ(product, n);
}

std::vector<std::string> texts(const std::vector<mp_int>& numbers) {
  std::vector<std::string> result;
  for (const mp_int& n : numbers) result.push_back(n.toString());
  std::ranges::sort(result);
  return result;
}

TEST(Factorise, WritesTheTrialDivisionAndTheEnd) {
  const Protocol p = factorised(12, {});
  EXPECT_THAT(p.lines, ElementsAre("Faktorisierung von 12 (2)", "", "Probedivisionen", "gefundener Teiler\t2",
                                   "gefundener Teiler\t2", "gefundener Teiler\t3", "Zahl ist faktorisiert"));
  EXPECT_THAT(
      factorised(12, {.factorsOnly = true}).lines,
      ElementsAre("Faktorisierung von 12 (2)", "gefundener Teiler\t2", "gefundener Teiler\t2", "gefundener Teiler\t3"));
  EXPECT_THAT(factorised(1, {}).lines, Contains("Zahl ist faktorisiert"));
}

TEST(Factorise, FindsTheFactorsByEachWay) {
  const mp_int twoPrimes = kM31 * kM61;
  const struct {
    std::string_view way;
    FactorisationSettings settings;
  } ways[] = {
      {"Pollard-Rho-Verfahren", {.sieveAtOnce = false}},
      {"Faktorisierung mit elliptischen Kurven", {.pollardLimit = 1, .sieveAtOnce = false}},
      {"Faktorisierung mit quadratischem Sieb", {}},
  };
  for (const auto& w : ways) {
    const Protocol p = factorised(twoPrimes * 999983 * 7, w.settings);
    EXPECT_THAT(p.lines, Contains(w.way));
    EXPECT_THAT(texts(p.result.factors), ElementsAre(kM31.toString(), kM61.toString(), "7", "999983")) << w.way;
    EXPECT_TRUE(p.result.rest.empty());
    EXPECT_THAT(p.lines, Contains("gefundener Teiler\t2147483647 (10)"));
  }
}

TEST(Factorise, AgreesWithTheFactorsOfMachineWords) {
  for (const std::uint64_t n : {600851475143ull, 18446744073709551615ull, 9999999967ull * 9999999943ull, 1ull << 62}) {
    std::vector<std::string> expected;
    for (const auto& [prime, exponent] : numbers::factorize64(n)) {
      for (int i = 0; i < exponent; ++i) expected.push_back(std::to_string(prime));
    }
    std::ranges::sort(expected);
    EXPECT_EQ(texts(factorised(mp_int(n), {.sieveAtOnce = false}).result.factors), expected) << n;
  }
}

TEST(Factorise, KeepsWhatAStopLeavesOpen) {
  const mp_int n = kM61 * kM89 * 3;
  // Stopped at once, without the sieve: the rest is listed and nothing is lost.
  Protocol stopped = factorised(n, {.sieveAtOnce = false}, [] { return false; });
  EXPECT_THAT(stopped.lines, Contains("Faktorisierung unvollständig!"));
  EXPECT_THAT(stopped.lines, Contains(HasSubstr("nicht zerlegt\t")));
  EXPECT_THAT(texts(stopped.result.factors), ElementsAre("3"));
  expectNothingLost(n, stopped.result);
  // With the sieve, a stopped search hands the rest over to it.
  const Protocol sieved = factorised(n, {.sieveDigits = 0}, [] { return false; });
  EXPECT_THAT(texts(sieved.result.factors), ElementsAre(kM61.toString(), "3", kM89.toString()));
  EXPECT_THAT(sieved.lines, Contains("Faktorisierung mit quadratischem Sieb"));
  // And a stopped sieve keeps its parts as well.
  int polls = 0;
  const Protocol both = factorised(
      n, {.sieveDigits = 0}, [] { return false; }, [&] { return ++polls < 3; });
  EXPECT_THAT(both.lines, Contains("Faktorisierung unvollständig!"));
  expectNothingLost(n, both.result);
}

TEST(Factorise, ListsTheRestWhereTheCurvesFail) {
  // Two primes of 19 and 27 digits are beyond 1 batch of Pollard's rho and the curves of moderate size.
  const mp_int n = kM61 * kM89;
  const Protocol p = factorised(n, {.pollardLimit = 1, .sieveAtOnce = false});
  expectNothingLost(n, p.result);
  const bool incomplete = std::ranges::find(p.lines, "Faktorisierung unvollständig!") != p.lines.end();
  EXPECT_EQ(incomplete, !p.result.rest.empty());
}

class FactorisationPage : public testing::Test {
 protected:
  FactorisationPage() {
    const Override<int> preselection(base::seitenwahl, 5);
    driver.open<Tfphase>();
  }

  Override<bool> comma{base::dezimalkomma, false};
  Override<int> pollard{base::faktori, 1200};
  Override<int> sieve{base::faktors, 50};
  ui::Driver driver;
};

TEST_F(FactorisationPage, StartsOnAnExampleAndFactorsWhatIsTyped) {
  EXPECT_THAT(driver.text("Protokoll"), HasSubstr("gefundener Teiler\t761838257287 (12)"));
  driver.set("Zahl", "F(10)");
  driver.click("Start");
  EXPECT_THAT(driver.text("Protokoll"), HasSubstr("Faktorisierung von 89 (2)"));
  EXPECT_EQ(driver.text("2 Ziffern"), "2 Ziffern");
  driver.menu("Kopieren");
  driver.click("Löschen");
  EXPECT_EQ(driver.text("Protokoll"), "");
}

TEST_F(FactorisationPage, RefusesBadInputAndKeepsTheLimits) {
  const std::string before = driver.text("Protokoll");
  for (const std::string_view text : {"M(400)", "2^64+1", "0", "", "abc", "1e308"}) {
    driver.set("Zahl", text);
    driver.click("Start");
    EXPECT_EQ(driver.message(), "Bitte eine natürliche Zahl mit höchstens 100 Ziffern eingeben.") << text;
    driver.key("Enter");
    EXPECT_EQ(driver.text("Protokoll"), before);
  }
  driver.set("Pollard-Iterationen", "300");
  EXPECT_EQ(base::faktori, 300);
  driver.set("Pollard-Iterationen", "abc");
  EXPECT_EQ(base::faktori, 300);
  driver.set("Zahl", "12");
  driver.click("Start");
  EXPECT_NE(driver.message(), "");
}

TEST_F(FactorisationPage, EscStopsARunAndASecondEscClosesTheWindow) {
  driver.set("MPQS-Faktorisierung sofort bei weniger als", "0");
  driver.set("Zahl", (kM61 * kM89).toString());
  driver.start("Start");
  ASSERT_TRUE(driver.busy());
  EXPECT_EQ(driver.text("Abbruch"), "Abbruch");
  driver.key("Esc");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Protokoll"), HasSubstr("Faktorisierung unvollständig!"));
  EXPECT_EQ(driver.windowCount(), 1);
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(FactorisationPage, AStopHandsTheRestToTheSieve) {
  driver.set("MPQS-Stellen", "0");
  driver.set("Zahl", (kM61 * kM89).toString());
  driver.start("Start");
  ASSERT_TRUE(driver.busy());
  driver.click("Abbruch");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Protokoll"), HasSubstr("gefundener Teiler\t618970019642690137449562111 (27)"));
}

}  // namespace
}  // namespace topics::analysis
