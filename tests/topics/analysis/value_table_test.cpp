#include "topics/analysis/curve_sketching/value_table.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"

namespace topics::analysis {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> cells(const std::string& row) { return platform::split(row, '\t'); }

TEST(ValueTable, RowsHoldValueDerivativesAntiderivativeSlopeAngleAndPolarCoordinates) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  // x³ - 3x at 2: f = 2, f' = 9, f'' = 12, x⁴/4 - 3x²/2 = -2, atan 9 = 83.66°, |(2; 2)| = √8 at 45°.
  const platform::Lines rows = valueTable({.term = "X^3-3*X", .from = 2, .to = 2});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_THAT(cells(rows[0]), ElementsAre("2", "2", "9", "12", "-2", "83.66°", "2.8284", "45°"));
  // At -1 the angle of a falling tangent is negative, a point left below the origin lies beyond -90°.
  EXPECT_THAT(cells(valueTable({.term = "SIN(X)", .from = -1, .to = -1})[0]),
              ElementsAre("-1", "-0.8415", "0.5403", "0.8415", "-0.5403", "28.38°", "1.3069", "-139.92°"));
}

TEST(ValueTable, ValuesKeepTheirDigitsWhereTheLanguagesArithmeticCancels) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  // (1 - cos x)/x² = 1/2 - x²/24 + …, its slope -x/12 and its curvature -1/12 near 0: at 10^-8 the language's
  // arithmetic leaves 0 of the value, 10^8 of the slope and an overflow of the curvature. The slope, -8,3333·10^-10,
  // lies below the four decimals and is written as its power of ten.
  const platform::Lines rows = valueTable({.term = "(1-COS(X))/X^2", .from = 1e-8, .to = 1e-8});
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<std::string> row = cells(rows[0]);
  ASSERT_GE(row.size(), 4u);
  EXPECT_THAT(std::vector(row.begin() + 1, row.begin() + 4), ElementsAre("0.5", "-8.3333E-10", "-0.0833"));
}

TEST(ValueTable, NumbersThatAreNotZeroButWouldReadZeroAreWrittenAsPowersOfTen) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  // x² + 10^-5 at 0, 10^-5 and 2·10^-5: f' = 2x, f'' = 2, F = x³/3 + 10^-5·x, the slope's angle atan 2x (in degrees
  // 180/π·2x), |(x; f)| = √(x² + f²); the places read 0 alike, as did every value below the decimals. f'(0) is 0 and
  // stays so.
  const platform::Lines rows = valueTable({.term = "X^2+0.00001", .from = 0, .to = 0.00002, .step = 0.00001});
  ASSERT_EQ(rows.size(), 3u);
  const auto first = [](const std::string& row) {
    const std::vector<std::string> all = cells(row);
    return std::vector(all.begin(), all.begin() + std::min<std::size_t>(all.size(), 7));
  };
  EXPECT_THAT(first(rows[0]), ElementsAre("0", "1E-5", "0", "2", "0", "0°", "1E-5"));
  EXPECT_THAT(first(rows[1]), ElementsAre("1E-5", "1E-5", "2E-5", "2", "1E-10", "1.1459E-3°", "1.4142E-5"));
  EXPECT_THAT(first(rows[2]), ElementsAre("2E-5", "1E-5", "4E-5", "2", "2E-10", "2.2918E-3°", "2.2361E-5"));
  // Far out the polar angle of (10^6; 0,001) is atan 10^-9 = 5,7296E-8°.
  EXPECT_EQ(cells(valueTable({.term = "0.001", .from = 1e6, .to = 1e6})[0]).back(), "5.7296E-8°");
}

TEST(ValueTable, ValuesBelowTheDoublesAreWrittenAsThePowersOfTenTheyAre) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  // e^-800·(x - 1), e^-800 = 3.66787·10^-348 (mpmath), below the least double, where the language's arithmetic
  // gives 0: at x its value e^-800·(x - 1), its slope e^-800 with the angle 180/π·e^-800 = 2.10153·10^-346°, f'' = 0;
  // at 0 the polar vector |f| and the angle -90°, at 2 the polar angle 180/π·e^-800/2 = 1.05077·10^-346°. Each read 0.
  const platform::Lines rows = valueTable({.term = "EXP(0-800)*(X-1)", .from = 0, .to = 2, .step = 1});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(cells(rows[0]),
              ElementsAre("0", "-3.6679E-348", "3.6679E-348", "0", "---", "2.1015E-346°", "3.6679E-348", "-90°"));
  EXPECT_THAT(cells(rows[1]), ElementsAre("1", "0", "3.6679E-348", "0", "---", "2.1015E-346°", "1", "0°"));
  EXPECT_THAT(cells(rows[2]),
              ElementsAre("2", "3.6679E-348", "3.6679E-348", "0", "---", "2.1015E-346°", "2", "1.0508E-346°"));
}

TEST(ValueTable, TheDefaultTableHasTwentyOneRowsAndABadStepBecomesAHalf) {
  EXPECT_EQ(valueTable({.term = "X"}).size(), 21u);
  EXPECT_EQ(valueTable({.term = "X", .step = 0}).size(), 21u);
  EXPECT_EQ(valueTable({.term = "X", .step = -2}).size(), 21u);
  EXPECT_TRUE(valueTable({.term = "X", .from = 3, .to = 2}).empty());
  EXPECT_TRUE(valueTable({.term = ""}).empty());
}

TEST(ValueTable, TheStepsReachTheEndAsTyped) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  // (x1 - x0)/h + 1 rows, the last at x1, where the decimals are whole multiples of the step: the doubles of 0.1 and
  // 0.3 put 0.1 + 0.1 + 0.1 above that of 0.3, and a sum of steps loses the last row.
  struct Case {
    double from, to, step;
    std::size_t rows;
    const char* last;
  };
  for (const Case& c :
       {Case{0.1, 0.3, 0.1, 3, "0.3"}, Case{0, 1, 0.1, 11, "1"}, Case{1e-8, 3e-8, 1e-8, 3, "3E-8"},
        Case{999999.99999, 1e6, 0.00001, 2, "1000000"}, Case{-0.7, 0.7, 0.1, 15, "0.7"}, Case{0, 1, 0.3, 4, "0.9"}}) {
    const platform::Lines rows = valueTable({.term = "X", .from = c.from, .to = c.to, .step = c.step});
    ASSERT_EQ(rows.size(), c.rows) << c.from << " " << c.to << " " << c.step;
    EXPECT_EQ(cells(rows.back())[0], c.last) << c.from << " " << c.to << " " << c.step;
  }
}

TEST(ValueTable, UndefinedPointsEndTheirRowAndMissingTermsShowDashes) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  EXPECT_THAT(cells(valueTable({.term = "LN(X)", .from = -1, .to = -1})[0]), ElementsAre("-1", "nicht def."));
  // e^(x²) has no antiderivative among the elementary functions.
  const std::vector<std::string> row = cells(valueTable({.term = "EXP(X^2)", .from = 0, .to = 0})[0]);
  ASSERT_EQ(row.size(), 8u);
  EXPECT_EQ(row[4], "---");
  EXPECT_EQ(row[1], "1");
}

TEST(ValueTable, EndlessTablesAndSelfReferencesAreRefused) {
  for (const ValueTableRequest& request :
       {ValueTableRequest{.term = "X", .from = 0, .to = 10, .step = 1e-6},
        ValueTableRequest{.term = "X", .from = -1e308, .to = 1e308},
        ValueTableRequest{.term = "X", .from = 1e300, .to = 1e300}, ValueTableRequest{.term = "F1+X"}}) {
    EXPECT_THROW(valueTable(request), platform::Error) << request.from << " " << request.step;
  }
}

class ValueTablePage : public testing::Test {
 protected:
  ValueTablePage() { driver.open<TFAnalysis>(); }

  support::Override<int> page{base::seitenwahl, 1};
  support::Override<std::string> slot{terms::termspeicher.terme[1], ""};
  support::Override<double> parameter{terms::termspeicher.P, 0};
  ui::Driver driver;
};

TEST_F(ValueTablePage, StartsWithACubicAndTabulatesWhatIsTypedWithItsParameter) {
  EXPECT_EQ(driver.items("Wertetabelle").size(), 21u);
  driver.set("Funktion 1: y =", "p*x^2");
  driver.set("Parameter P =", "3");
  driver.set("x0 =", "1");
  driver.set("x1 =", "1");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Wertetabelle"), ElementsAre(HasSubstr("\t3\t6\t6\t1")));
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("P*X^2\n"));
}

TEST_F(ValueTablePage, BadInputGivesAMessageAndLeavesNoTableOfTheLastInput) {
  // A term would read "X" as 1 and "2*" as 2.
  for (const auto& [field, text, message] :
       {std::tuple{"x1 =", "abc", "„abc“ ist für x1 keine Zahl."},
        std::tuple{"x0 =", "X", "„X“ ist für x0 keine Zahl."}, std::tuple{"x0 =", "2*", "„2*“ ist für x0 keine Zahl."},
        std::tuple{"Schrittweite", "0,00001", "Die Tabelle hätte mehr als 20000 Zeilen"}}) {
    driver.set("x0 =", "-5");
    driver.set("x1 =", "5");
    driver.set("Schrittweite", "0,5");
    driver.click("Berechnung");
    ASSERT_EQ(driver.items("Wertetabelle").size(), 21u);
    driver.set(field, text);
    driver.click("Berechnung");
    EXPECT_THAT(driver.message(), HasSubstr(message));
    driver.click("OK");
    EXPECT_THAT(driver.items("Wertetabelle"), IsEmpty()) << text;
  }
}

TEST_F(ValueTablePage, AStepOfZeroOrBelowIsAHalfAndTheFieldSaysSo) {
  for (const char* step : {"0", "-1"}) {
    driver.set("Schrittweite", step);
    driver.click("Berechnung");
    EXPECT_THAT(driver.text("Schrittweite"), AnyOf("0,5", "0.5"));  // by the setting of the decimal comma
    EXPECT_EQ(driver.items("Wertetabelle").size(), 21u) << step;    // -5, -4.5, ..., 5
    EXPECT_EQ(driver.info("Schrittweite").control->hint(),
              fmt::format("Verwendet wird {} statt „{}“.", driver.text("Schrittweite"), step));
  }
}

}  // namespace
}  // namespace topics::analysis
