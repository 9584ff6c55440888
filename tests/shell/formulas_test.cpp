#include "shell/windows/formulas.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "shell/windows/formula_calculator.h"
#include "support/override.h"
#include "support/refusals.h"

namespace shell {
namespace {

using std::numbers::pi;

TEST(Formulas, GiveKnownValues) {
  const std::tuple<std::string, std::array<double, 4>, double> cases[] = {
      {"Binomialverteilung", {5, 10, 0.5}, 252.0 / 1024},
      {"Dreiecksfläche nach Heron", {13, 14, 15}, 84},
      {"Entfernung zweier Punkte", {1, 2, 6, 14}, 13},
      {"Gitterpunkte im Kreis", {10}, 317},
      {"Gitterpunkte im Kreis", {-3}, 29},
      {"Gitterpunkte im Kreis", {1000}, 3141549},
      {"Hypotenuse", {3, 4}, 5},
      {"Julianisches Datum", {1, 1, 2000}, 2451544.5},
      {"Julianisches Datum", {4, 10, 1582}, 2299159.5},
      {"Julianisches Datum", {15, 10, 1582}, 2299160.5},
      {"Kegelvolumen", {3, 4}, 12 * pi},
      {"Kreisfläche", {2}, 4 * pi},
      {"Kreisumfang", {1 / pi}, 2},
      {"Kugeloberfläche", {3}, 36 * pi},
      {"Kugelvolumen", {3}, 36 * pi},
      {"Pyramidenvolumen", {9, 4}, 12},
      {"Quadratische Gleichung, größere Lösung", {-1, -2}, 2},
      {"Summe der geometrischen Reihe", {1, 2, 10}, 1023},
      {"Triangulierungen eines Vielecks", {6}, 14},
      {"Triangulierungen eines Vielecks", {28}, 18367353072152},
      {"Zinseszins", {1000, 10, 2}, 1210},
      {"Zylindervolumen", {2, 5}, 20 * pi},
      {"#y=x^2", {3}, 9},
      {"#y=ABS(X)", {-3}, 3},
  };
  for (const auto& [name, inputs, value] : cases) {
    EXPECT_NEAR(evaluateFormula(findFormula(name).term, inputs).value_or(-1), value, 1e-8) << name;
  }
}

TEST(Formulas, RefuseWhatIsNotDefined) {
  EXPECT_FALSE(evaluateFormula("A1", {1000.5}));
  EXPECT_FALSE(evaluateFormula("A2", {2.5}));
  EXPECT_FALSE(evaluateFormula("WURZEL(X)", {-1}));
  EXPECT_FALSE(evaluateFormula("", {1}));
  EXPECT_THROW(findFormula("Quadratur des Kreises"), platform::Error);
}

// An entry that is no number is named, and the result of the last entry goes.
TEST(FormulaCalculator, NamesAnEntryThatIsNoNumber) {
  const support::Override<bool> point(base::dezimalkomma, false);
  ui::Driver driver;
  driver.open<TFo3>("Kreisfläche", ui::Point{0, 0});
  driver.set("Radius r", "2");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Wert"), "12.56637");
  for (const auto& [typed, message] : {std::pair{"abc", "„ABC“ ist für Radius r keine Zahl."},
                                       {"", "Bitte geben Sie bei Radius r eine Zahl ein."},
                                       {"1/0", "„1/0“ ist für Radius r keine Zahl."}}) {
    support::expectRefusal(driver, {"Radius r", typed, message}, [&] { driver.click("Berechnung"); });
    EXPECT_EQ(driver.text("Wert"), "");
  }
}

// The circle's area is computed from the number typed, also where it has an exponent, which the term language
// does not take.
TEST(FormulaCalculator, UsesTheNumberTyped) {
  const support::Override<bool> point(base::dezimalkomma, false);
  ui::Driver driver;
  driver.open<TFo3>("Kreisfläche", ui::Point{0, 0});
  for (const auto& [typed, area] :
       {std::pair{"1.5E1", "706.85835"}, {"1E-3", "0.00000314"}, {"2*PI", "124.02511"}, {"1E2", "31415.92654"}}) {
    driver.set("Radius r", typed);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), "") << typed;
    EXPECT_EQ(driver.text("Wert"), area) << typed;
  }
}

}  // namespace
}  // namespace shell
