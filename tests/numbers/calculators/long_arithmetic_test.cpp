#include "numbers/calculators/long_arithmetic.h"

#include "../mp/judge.h"
#include "base/globals.h"
#include "numbers/calculators/long_calculator_window.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace numbers {
namespace {

using enum LongOperation;

std::string calculate(LongOperation operation, const mp_int& a, const mp_int& b = 0, int base = 10) {
  return calculateLong(operation, a, b, base).text;
}

TEST(LongArithmetic, GivesTheRightValueOrSaysWhyNot) {
  const mp_int huge = power(10, 30);
  const struct {
    LongOperation operation;
    mp_int a, b;
    std::string expected;
  } cases[] = {
      {Difference, 3, 5, "-2"},
      {Quotient, -7, 2, "-3"},
      {Remainder, -7, 2, "1"},
      {Lcm, -4, 6, "12"},
      {Lcm, 0, 0, "0"},  // every number divides 0
      {Lcm, 0, -5, "0"},
      {SquareRoot, 99, 0, "9"},
      {Factorial, 0, 0, "1"},
      {Factorial, 1776, 0, "Überlauf, Berechnung maximal bis 1775!"},
      {Factorial, huge, 0, "Überlauf, Berechnung maximal bis 1775!"},
      {Factorial, -1, 0, "a darf nicht negativ sein!"},
      {Primorial, 12, 0, "2310"},
      {Primorial, 11699, 0, "Überlauf, Berechnung maximal bis 10000#"},
      {Power, 0, 0, "1"},
      {Power, -1, huge + 1, "-1"},
      {Power, 10, 5000, "Überlauf"},
      {Power, 2, huge, "Überlauf"},
      {Power, 2, -1, "b darf nicht negativ sein!"},
      {Binomial, 10002, 10001, "10002"},
      {Binomial, huge, huge - 1, huge.toString()},
      {Binomial, -5, 3, "-35"},
      {Binomial, huge, huge / 2, "Überlauf!"},
      {Variations, 10, 3, "720"},
      {Variations, 5000, 6000, "0"},
      {Variations, huge, huge, "Überlauf!"},
      {Product, power(10, 5001), power(10, 5000), "Überlauf"},
  };
  for (const auto& [operation, a, b, expected] : cases)
    EXPECT_EQ(calculate(operation, a, b), expected) << a << ", " << b;
}

TEST(LongArithmetic, ComputesUpToItsLimits) {
  EXPECT_EQ(calculate(Factorial, 1775), judge::gmp(mpz_fac_ui, 1775).toString());
  EXPECT_EQ(calculate(Primorial, 11689), judge::gmp(mpz_primorial_ui, 11689).toString());
  EXPECT_EQ(calculate(Power, 2, 16609), judge::gmp(mpz_ui_pow_ui, 2, 16609).toString());
  EXPECT_EQ(calculate(Square, power(10, 5000)), "1" + std::string(10'000, '0'));
}

TEST(LongArithmetic, ReadsOperandsInTheBase) {
  EXPECT_EQ(readLongOperand("-FF\n", 16), -255);
  EXPECT_EQ(readLongOperand("", 2), 0);
  for (const char* text : {"C", "a", "1/2", "-", "1-1", "+1"})
    EXPECT_EQ(readLongOperand(text, 12), std::nullopt) << text;
}

TEST(LongCalculatorWindow, CalculatesInABaseAndCarriesOn) {
  ui::Driver driver;
  driver.open<Trechla>();
  driver.set("Basis", 16);
  driver.set("a =", "FF");
  driver.set("b =", "1");
  EXPECT_TRUE(driver.has("1 Ziffer") && driver.has("2 Ziffern"));
  driver.click("automatisch nach a");
  driver.click("a + b");
  EXPECT_EQ(driver.text("a ="), "100");
  driver.key("Q");
  EXPECT_EQ(driver.text("Ergebnis"), "10000");
  driver.click("a und b tauschen");
  driver.click("a - b");
  driver.menu("Kopieren");
  EXPECT_EQ(ui::clipboard::text(), "-FFFF");
}

TEST(LongCalculatorWindow, NamesTheBadOperandAndLeavesNoOldResult) {
  ui::Driver driver;
  driver.open<Trechla>();
  ui::clipboard::setText(" 0012\n");
  driver.menu("Einfügen");
  driver.click("a!");
  driver.click("a / b");
  EXPECT_EQ(driver.message(), "Division durch null: Bitte geben Sie als Teiler b eine Zahl ungleich 0 ein.");
  driver.click("OK");
  driver.set("a =", "-4");
  driver.click("√");
  EXPECT_EQ(driver.message(),
            "Die Quadratwurzel einer negativen Zahl ist keine ganze Zahl. Bitte geben Sie eine Zahl ab 0 ein.");
  driver.click("OK");
  // An empty operand counts as 0, and shows it.
  driver.set("a =", "12");
  driver.click("a!");
  driver.set("b =", "");
  driver.click("a · b");
  EXPECT_EQ(driver.text("b =") + " " + driver.text("Ergebnis"), "0 0");
  EXPECT_EQ(driver.info("b =").control->hint(), "Leer gelassen; verwendet wird 0.");
  // Swapped, or overwritten by a result, each field tells only of the value it shows.
  driver.click("a und b tauschen");
  EXPECT_EQ(driver.text("a =") + " " + driver.text("b ="), "0 12");
  EXPECT_EQ(driver.info("a =").control->hint(), "Leer gelassen; verwendet wird 0.");
  EXPECT_EQ(driver.info("b =").control->hint(), "");
  driver.click("a + b");
  driver.click("Ergebnis nach a");
  EXPECT_EQ(driver.text("a ="), "12");
  EXPECT_EQ(driver.info("a =").control->hint(), "");

  const struct {
    std::string a, b, message;
  } refused[] = {
      {"12", "1x", "„1x“ ist für b keine Zahl zur Basis 10. Basis beachten."},
      {"1/0", "1", "„1/0“ ist für a keine Zahl zur Basis 10. Basis beachten."},
      {std::string(10'000, 'Z'), "1",
       "„" + std::string(40, 'Z') + "…“ ist für a keine Zahl zur Basis 10. Basis beachten."},
  };
  for (const auto& [a, b, message] : refused) {
    driver.set("a =", "12");
    driver.click("a!");
    driver.set("a =", a);
    support::expectRefusal(driver, {"b =", b, message}, [&] { driver.click("a · b"); });
    EXPECT_EQ(driver.text("Ergebnis"), "");
  }
  // Decimal points group thousands as in every field of a whole number.
  const support::Override<bool> comma(base::dezimalkomma, true);
  driver.set("a =", "1.000.000");
  driver.set("b =", "2");
  driver.click("a · b");
  EXPECT_EQ(driver.text("Ergebnis"), "2000000");
  driver.set("a =", "1.000");
  driver.click("a · b");
  EXPECT_EQ(driver.message(), "„1.000“ ist für a nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
  driver.click("OK");
}

}  // namespace
}  // namespace numbers
