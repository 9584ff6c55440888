#include "base/field_reading.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/field_reads.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "terms/term.h"

namespace base {
namespace {

using ui::FieldRule;
using ui::Takes;

const FieldRule kNumber{.takes = Takes::Number};
const FieldRule kSide{.takes = Takes::Number, .min = 0, .max = 1e6};
const FieldRule kPositiveSide{.takes = Takes::Number, .min = 0, .max = 1e6, .aboveMin = true};
const FieldRule kWhole{.takes = Takes::WholeNumber, .min = -9223372036854775807.0 - 1, .max = 9223372036854775807.0};
const FieldRule kCount{.takes = Takes::WholeNumber, .min = 1, .max = 100};
const FieldRule kTerm{.takes = Takes::Term};

class FieldReadingTest : public testing::Test {
 protected:
  FieldReadingTest() { dezimalkomma = true; }
  ~FieldReadingTest() override { dezimalkomma = false; }
};

TEST_F(FieldReadingTest, TakesNumbersAsTheyAreWritten) {
  const struct {
    const char* text;
    FieldRule rule;
    double value;
  } cases[] = {
      {"3", kNumber, 3},
      {" 2,5 ", kNumber, 2.5},
      {"1.5e-4", kNumber, 1.5e-4},
      {"1,5E3", kNumber, 1500},
      {"-5", kNumber, -5},
      {"+5", kNumber, 5},
      {".5", kNumber, 0.5},
      {"2*pi", kNumber, 2 * std::numbers::pi},
      {"1/3", kNumber, 1.0 / 3},
      {"1e308", kNumber, 1e308},
      {"-1e308", kNumber, -1e308},
      {"0", kSide, 0},
      {"1000000", kSide, 1e6},
      {"1e-9", kPositiveSide, 1e-9},
      {"$1F", kWhole, 31},
      {"0x1F", kWhole, 31},
      {"-7", kWhole, -7},
      {"2^10", kWhole, 1024},
      {"1e3", kWhole, 1000},
      {"100", kCount, 100},
      {"2 * pi", kNumber, 2 * std::numbers::pi},
      {"(1+2)", kNumber, 3},
  };
  for (const auto& [text, rule, value] : cases) {
    const FieldReading reading = readFieldText(text, rule, "x");
    EXPECT_EQ(reading.refusal, "") << text;
    EXPECT_DOUBLE_EQ(reading.value, value) << text;
  }
}

TEST_F(FieldReadingTest, WholeNumbersAreExactToTheEndOfTheirRange) {
  EXPECT_EQ(readFieldText("9223372036854775807", kWhole, "n").whole, INT64_MAX);
  EXPECT_EQ(readFieldText("-9223372036854775808", kWhole, "n").whole, INT64_MIN);
  EXPECT_EQ(readFieldText("9007199254740993", kWhole, "n").whole, 9007199254740993);
}

TEST_F(FieldReadingTest, RefusesWithOneSentenceThatNamesTheField) {
  const std::string nines(10'000, '9');
  const struct {
    std::string text;
    FieldRule rule;
    const char* caption;
    const char* message;
  } cases[] = {
      {"", kNumber, "Seite a", "Bitte geben Sie bei Seite a eine Zahl ein."},
      {"   ", kCount, "Anzahl:", "Bitte geben Sie bei Anzahl eine ganze Zahl ein."},
      {"abc", kNumber, "Seite a:", "„abc“ ist für Seite a keine Zahl."},
      {"abc", kNumber, "", "„abc“ ist keine Zahl."},
      {"1/0", kNumber, "Seite a", "„1/0“ ist für Seite a keine Zahl."},
      {"inf", kNumber, "x0 =", "„inf“ ist für x0 keine Zahl."},
      {"nan", kNumber, "x0", "„nan“ ist für x0 keine Zahl."},
      {"2*x", kNumber, "x0", "„2*x“ ist für x0 keine Zahl."},
      {"1,2,3", kNumber, "x0", "„1,2,3“ ist für x0 keine Zahl."},
      // A term reads "1/" as 1 and "6 75 3" as 6753; a field takes neither.
      {"1/", kNumber, "x0", "„1/“ ist für x0 keine Zahl."},
      {"2*", kNumber, "x0", "„2*“ ist für x0 keine Zahl."},
      {"-", kNumber, "x0", "„-“ ist für x0 keine Zahl."},
      {"6 75 3", kCount, "Jahr", "„6 75 3“ ist für Jahr keine ganze Zahl."},
      {"1 000", kNumber, "x0", "„1 000“ ist für x0 keine Zahl."},
      {"1;2", kNumber, "x0", "„1;2“ ist für x0 keine Zahl."},
      {"3;", kCount, "n", "„3;“ ist für n keine ganze Zahl."},
      {"1e309", kNumber, "Seite a", "„1e309“ ist für Seite a zu groß."},
      {"-1e309", kNumber, "Seite a", "„-1e309“ ist für Seite a zu klein."},
      {"-9223372036854775809", kWhole, "n", "„-9223372036854775809“ ist für n zu klein."},
      {"-1e308", kWhole, "n", "„-1e308“ ist für n zu klein."},
      // Below what the field can hold, in every kind of field: too small, not too large.
      {"-1e308", kCount, "Tag", "„-1e308“ ist für Tag zu klein."},
      {"-1e400", kCount, "Tag", "„-1e400“ ist für Tag zu klein."},
      {"-1e309", kSide, "Seite a", "„-1e309“ ist für Seite a zu klein."},
      {"-9999999999*9999999999", kNumber, "x", "„-9999999999*9999999999“ ist für x zu klein."},
      {"9999999999*9999999999", kNumber, "x", "„9999999999*9999999999“ ist für x zu groß."},
      {nines, kNumber, "Seite a", "„9999999999999999999999999999999999999999…“ ist für Seite a zu groß."},
      {"1e-400", kNumber, "h", "„1e-400“ liegt für h zu nahe an 0."},
      {"-5", kSide, "Seite a", "Seite a: erlaubt sind Werte von 0 bis 10^6."},
      {"1e308", kSide, "Seite a", "Seite a: erlaubt sind Werte von 0 bis 10^6."},
      {"0", kPositiveSide, "Seite a", "Seite a: erlaubt sind Werte über 0 bis 10^6."},
      {"2,5", {.takes = Takes::Number, .max = 2}, "x", "x: erlaubt sind Werte bis 2."},
      {"0", {.takes = Takes::Number, .min = 0.5}, "", "Erlaubt sind Werte ab 0,5."},
      {"1,5", kCount, "n", "„1,5“ ist für n keine ganze Zahl."},
      {"abc", kCount, "n", "„abc“ ist für n keine ganze Zahl."},
      {"0", kCount, "n", "n: erlaubt sind ganze Zahlen von 1 bis 100."},
      {"9223372036854775808", kWhole, "n", "„9223372036854775808“ ist für n zu groß."},
      {"", kTerm, "f(x) =", "Bitte geben Sie bei f(x) einen Term ein."},
      {"SIN((", kTerm, "f(x) =", "„SIN((“ ist für f(x) kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."},
      {"X=1=2", kTerm, "Gleichung",
       "„X=1=2“ ist für Gleichung kein lesbarer Term: das zweite „=“ an Stelle 4 ist eines zu viel."},
      // Where the term breaks, and why.
      {"2X+1", kTerm, "f1",
       "„2X+1“ ist für f1 kein lesbarer Term: vor „X“ an Stelle 2 fehlt das Malzeichen „*“: 2*X, nicht 2X."},
      {"X^2=2X", kTerm, "Gleichung",
       "„X^2=2X“ ist für Gleichung kein lesbarer Term: vor „X“ an Stelle 6 fehlt das Malzeichen „*“: 2*X, nicht 2X."},
      {"X)+5", kTerm, "f1",
       "„X)+5“ ist für f1 kein lesbarer Term: „)“ an Stelle 2 schließt keine Klammer, und was danach steht, bliebe "
       "ungelesen."},
      {"COTH(X-1)", kTerm, "f1", ""},  // no value at 1 alone
      // Every term field reads alike: a slip, a number with two marks, a term that has no value anywhere.
      {"X;2", kTerm, "f1",
       "„X;2“ ist für f1 kein lesbarer Term: „;“ an Stelle 2 setzt nur den Parameter P, den der "
       "Term nirgends liest; ein Dezimalkomma ist „,“."},
      {"0.0.0", kTerm, "f1",
       "„0.0.0“ ist für f1 kein lesbarer Term: „0.0.0“ an Stelle 1 ist keine Zahl, sie hat mehr als ein "
       "Dezimalzeichen."},
      {"31.2.2023", kTerm, "f1",
       "„31.2.2023“ ist für f1 kein lesbarer Term: „31.2.2023“ an Stelle 1 ist keine Zahl, sie hat mehr als ein "
       "Dezimalzeichen."},
      {"1/0", kTerm, "f1", "„1/0“ ist für f1 an keiner Stelle definiert."},
      {"LN(0-1)", kTerm, "f1", "„LN(0-1)“ ist für f1 an keiner Stelle definiert."},
      {"X^2=1/0", kTerm, "Gleichung", "„X^2=1/0“ ist für Gleichung an keiner Stelle definiert."},
      // A caption that begins with a preposition is named as the input it heads.
      {"abc", kCount, "vom Datum", "„abc“ ist für die Eingabe „vom Datum“ keine ganze Zahl."},
      {"", kNumber, "bis x1", "Bitte geben Sie bei der Eingabe „bis x1“ eine Zahl ein."},
      {"0", kCount, "ab n =", "ab n: erlaubt sind ganze Zahlen von 1 bis 100."},
      {"abc", kNumber, "Abstand", "„abc“ ist für Abstand keine Zahl."},
  };
  for (const auto& [text, rule, caption, message] : cases) {
    EXPECT_EQ(readFieldText(text, rule, caption).refusal, message) << text.substr(0, 50);
  }
}

// Where the comma is the decimal mark, a point groups thousands; "1.000" may be either and is refused. With the point
// as the mark, commas take that part.
TEST_F(FieldReadingTest, PointsGroupThousandsWhereNothingElseCanBeMeant) {
  const struct {
    bool comma;
    const char* text;
    FieldRule rule;
    double value;  // NAN: refused
  } cases[] = {
      {true, "1.000.000", kWhole, 1e6},
      {true, "1.000.000", kNumber, 1e6},
      {true, "-1.234.567,5", kNumber, -1234567.5},
      {true, "1.000,5", kNumber, 1000.5},
      {true, "12.345,678", kNumber, 12345.678},
      {true, "2*1.000.000", kNumber, 2e6},
      {true, "1.5", kNumber, 1.5},
      {true, "0.125", kNumber, 0.125},
      {true, "-0.500", kNumber, -0.5},
      {true, "1.2500", kNumber, 1.25},
      {true, "1.000e3", kNumber, 1000},
      {true, "1,000", kNumber, 1},
      {true, "1.2.3", kNumber, NAN},
      {true, "1.5,3", kNumber, NAN},
      {true, "1.000,5,5", kNumber, NAN},
      {true, "1,000.000", kNumber, NAN},
      {true, "10.00.000", kNumber, NAN},
      // Where the point is the decimal mark, comma and point are both decimal marks.
      {false, "1.000", kNumber, 1},
      {false, "1,000", kNumber, 1},
      {false, "1,5", kNumber, 1.5},
      {false, "1.000.000", kNumber, NAN},
      {false, "1,2,3", kNumber, NAN},
  };
  for (const auto& [comma, text, rule, value] : cases) {
    dezimalkomma = comma;
    const FieldReading reading = readFieldText(text, rule, "x");
    if (std::isnan(value)) {
      EXPECT_EQ(reading.refusal,
                fmt::format("„{}“ ist für x keine {}Zahl.", text, rule.takes == Takes::WholeNumber ? "ganze " : ""))
          << text;
    } else {
      EXPECT_EQ(reading.refusal, "") << text;
      EXPECT_DOUBLE_EQ(reading.value, value) << text;
    }
  }
}

TEST_F(FieldReadingTest, AThousandOrADecimalPointIsRefusedInEveryKindOfField) {
  EXPECT_EQ(readFieldText("1.000", kNumber, "Kapital").refusal,
            "„1.000“ ist für Kapital nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
  EXPECT_EQ(readFieldText("-12.500", kCount, "n").refusal,
            "„-12.500“ ist für n nicht eindeutig; das Dezimalzeichen ist das Komma (12500 oder 12,500).");
  EXPECT_EQ(readFieldText("x^2-1.000", kTerm, "f(x)").refusal,
            "„x^2-1.000“ ist für f(x) nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
  EXPECT_EQ(readFieldText("x^2-1.000.000", kTerm, "f(x)").term, "X^2-1000000");
  EXPECT_EQ(readFieldText("x^2-0.001", kTerm, "f(x)").term, "X^2-0.001");
  EXPECT_EQ(readFieldText("1.000", kNumber, "").refusal,
            "„1.000“ ist nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
}

// A field that takes a formula of a whole number as well reads a plain number as every whole number is read, and leaves
// a text that begins with a letter to its window.
TEST_F(FieldReadingTest, AWholeNumberOrAFormulaReadsItsNumbersAsEveryWholeNumber) {
  const FieldRule rule{.takes = Takes::WholeNumber, .anyLength = true, .orFormula = true};
  EXPECT_EQ(readFieldText(" m(67) ", rule, "Zahl").term, "M(67)");
  EXPECT_TRUE(readFieldText("F(7)", rule, "Zahl").taken());
  EXPECT_EQ(readFieldText("1.000.000", rule, "Zahl").digits, "1000000");
  EXPECT_EQ(readFieldText("123456789012345678901234567890", rule, "Zahl").digits, "123456789012345678901234567890");
  EXPECT_EQ(readFieldText("1.000", rule, "Zahl").refusal,
            "„1.000“ ist für Zahl nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
  EXPECT_EQ(readFieldText("2,5", rule, "Zahl").refusal, "„2,5“ ist für Zahl keine ganze Zahl.");
  EXPECT_FALSE(readFieldText("", rule, "Zahl").taken());
}

TEST_F(FieldReadingTest, AnglesAndTimesTakeTheirMarksOrADecimalNumber) {
  using enum Sexagesimal;
  const struct {
    const char* text;
    Sexagesimal unit;
    double value;
  } taken[] = {
      {"52°31'28\"", Degrees, 52 + 31 / 60.0 + 28 / 3600.0},
      {"52:31:28", Degrees, 52 + 31 / 60.0 + 28 / 3600.0},
      {"52° 31′ 28″", Degrees, 52 + 31 / 60.0 + 28 / 3600.0},
      {"52°31", Degrees, 52 + 31 / 60.0},
      {"-0°30'", Degrees, -0.5},
      {"90°", Degrees, 90},
      {"52,5", Degrees, 52.5},
      {"-52.25", Degrees, -52.25},
      {"5h35'17\"", Hours, 5 + 35 / 60.0 + 17 / 3600.0},
      {"5h35m17s", Hours, 5 + 35 / 60.0 + 17 / 3600.0},
      {"5:30", Hours, 5.5},
      {"1h30'0\"", Hours, 1.5},
  };
  for (const auto& [text, unit, value] : taken) {
    const FieldReading reading = readSexagesimalText(text, unit, -90, 90, "Breite");
    EXPECT_EQ(reading.refusal, "") << text;
    EXPECT_DOUBLE_EQ(reading.value, value) << text;
  }
  const struct {
    const char* text;
    Sexagesimal unit;
    const char* message;
  } refused[] = {
      {"1;2", Degrees, "„1;2“ ist für Breite kein Winkel."},
      {"1 2", Degrees, "„1 2“ ist für Breite kein Winkel."},
      {"1\t2", Degrees, "„1\t2“ ist für Breite kein Winkel."},
      {"1,2,3", Degrees, "„1,2,3“ ist für Breite kein Winkel."},
      {"1°60'", Degrees, "„1°60'“ ist für Breite kein Winkel."},
      {"1°2'3\"4", Degrees, "„1°2'3\"4“ ist für Breite kein Winkel."},
      {"5h", Degrees, "„5h“ ist für Breite kein Winkel."},
      {"1e309", Degrees, "„1e309“ ist für Breite zu groß."},
      {"-1e309", Hours, "„-1e309“ ist für Breite zu klein."},
      {"-1e308", Degrees, "Breite: erlaubt sind Werte von -90 bis 90."},
      {"abc", Hours, "„abc“ ist für Breite keine Zeit in Stunden."},
      {"", Degrees, "Bitte geben Sie bei Breite einen Winkel ein."},
      {"", Hours, "Bitte geben Sie bei Breite eine Zeit in Stunden ein."},
      {"91°", Degrees, "Breite: erlaubt sind Werte von -90 bis 90."},
      {"-90,5", Degrees, "Breite: erlaubt sind Werte von -90 bis 90."},
      {"1.000", Degrees, "„1.000“ ist für Breite nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000)."},
  };
  for (const auto& [text, unit, message] : refused) {
    EXPECT_EQ(readSexagesimalText(text, unit, -90, 90, "Breite").refusal, message) << text;
  }
}

// The parameter P belongs to the terms of the windows; reading a number field does not change it.
TEST_F(FieldReadingTest, LeavesTheTermParameterAlone) {
  terms::termspeicher.P = 3;
  EXPECT_FALSE(readFieldText("1;2", kNumber, "x0").taken());
  EXPECT_EQ(readFieldText("P", kNumber, "x0").value, 3);
  EXPECT_EQ(terms::termspeicher.P, 3);
  terms::termspeicher.P = 0;
}

TEST_F(FieldReadingTest, TermsAndTextsPassThrough) {
  EXPECT_EQ(readFieldText(" sin(x) ", kTerm, "f").term, "SIN(X)");
  EXPECT_TRUE(readFieldText("x^2=2", kTerm, "f").taken());
  // Terms defined somewhere, also only for some values of the parameters, and constants are terms.
  for (const char* text : {"1/X", "LN(X-1000)", "1/P", "SQRT(P-1)", "5", "PI", "EXP(2)", "FRAC(1/0)"})
    EXPECT_TRUE(readFieldText(text, kTerm, "f").taken()) << text;
  EXPECT_TRUE(readFieldText("", {.takes = Takes::Text}, "Name").taken());
}

// A message quotes at most 40 characters of what was typed, whole characters only, and never a byte on its own.
TEST(Quoting, CutsTextsBetweenCharactersAndKeepsMessagesValid) {
  const std::string pieces[] = {"a", "°", "ä", "€", "𝄞", " ", "\xB0"};
  std::mt19937 random(31122026);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = std::uniform_int_distribution(0, 60)(random);
    for (int i = 0; i < length; ++i)
      text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    const std::string shown = base::quoted(text);
    ASSERT_TRUE(platform::isValidUtf8(shown)) << text;
    const std::string inside = shown.substr(std::string("„").size(), shown.size() - 2 * std::string("“").size());
    const bool cut = inside.ends_with("…");
    const std::string start = cut ? inside.substr(0, inside.size() - std::string("…").size()) : inside;
    EXPECT_EQ(cut, length > 40) << text;
    EXPECT_EQ(platform::characterCount(start), std::min(length, 40)) << text;
    const std::string expected = platform::toUtf8(platform::toUtf32(platform::characters(text, 0, 40)));
    EXPECT_EQ(start, expected) << text;
  }
}

TEST_F(FieldReadingTest, BoundsAreWrittenAsTheProgramWritesNumbers) {
  EXPECT_EQ(boundText(1e6), "10^6");
  EXPECT_EQ(boundText(-1e9), "-10^9");
  EXPECT_EQ(boundText(1e-6), "10^-6");
  EXPECT_EQ(boundText(2.5), "2,5");
  EXPECT_EQ(boundText(360), "360");
  EXPECT_EQ(boundText(123456), "123456");
}

/// A window whose fields read through the layer, with and without a declaration.
class Fields : public ui::Form {
 public:
  Fields() : ui::Form("Felder") {}

  ui::Edit side{*this, "Seite a:", "", ui::takesNumberAbove(0, 1e6)};
  ui::Edit plain{*this, "Startwert", ""};
  ui::Edit count{*this, "Anzahl", ""};
  ui::Edit named{*this, "bis", "", ui::messageName("Intervallende")};
};

TEST_F(FieldReadingTest, FieldsAreReadByTheirDeclarationAndLearnWhatWasRead) {
  ui::Driver driver;
  Fields& form = driver.open<Fields>();
  form.side.setText("0");
  EXPECT_THROW(
      {
        try {
          readNumber(form.side);
        } catch (const platform::ConversionError& error) {
          EXPECT_STREQ(error.what(), "Seite a: erlaubt sind Werte über 0 bis 10^6.");
          throw;
        }
      },
      platform::ConversionError);
  form.side.setText("2,5");
  EXPECT_EQ(readNumber(form.side), 2.5);

  EXPECT_EQ(driver.info("Startwert").rule.takes, Takes::Unknown);
  form.plain.setText("abc");
  EXPECT_THROW(readNumber(form.plain), platform::ConversionError);
  const FieldRule learned = driver.info("Startwert").rule;
  EXPECT_EQ(learned.takes, Takes::Number);
  EXPECT_TRUE(learned.learned);
  EXPECT_THAT(driver.dump(), testing::HasSubstr("\"Seite a:\" = 2,5 {number >0..1000000}"));
  EXPECT_THAT(driver.dump(), testing::HasSubstr("\"Startwert\" = abc {number (read)}"));

  form.named.setText("abc");
  for (int reading = 0; reading < 2; ++reading) {  // the name outlives the rule the first reading records
    try {
      readNumber(form.named);
      ADD_FAILURE() << "\"abc\" was taken";
    } catch (const platform::ConversionError& error) {
      EXPECT_STREQ(error.what(), "„abc“ ist für Intervallende keine Zahl.");
    }
  }
}

TEST_F(FieldReadingTest, AFieldShowsTheValueUsedInPlaceOfNothingOrOfAValueOutOfRange) {
  ui::Driver driver;
  Fields& form = driver.open<Fields>();
  const ui::Color plain = form.count.background();
  EXPECT_EQ(readWholeNumberOr(form.count, 12), 12);
  EXPECT_EQ(form.count.text(), "12");
  EXPECT_EQ(form.count.hint(), "Leer gelassen; verwendet wird 12.");
  form.count.setText("500");
  EXPECT_EQ(readClampedInteger(form.count, 1, 100), 100);
  EXPECT_EQ(form.count.text(), "100");
  // The field says that it shows another value than was typed, until the user types something else.
  EXPECT_EQ(form.count.hint(), "Verwendet wird 100 statt „500“.");
  EXPECT_NE(form.count.background(), plain);
  EXPECT_EQ(readClampedInteger(form.count, 1, 100), 100);
  EXPECT_EQ(form.count.hint(), "Verwendet wird 100 statt „500“.");
  form.count.setText("zwölf");
  EXPECT_THROW(readClampedInteger(form.count, 1, 100), platform::ConversionError);
  EXPECT_EQ(form.count.text(), "zwölf");
  EXPECT_EQ(form.count.hint(), "");
  EXPECT_EQ(form.count.background(), plain);
  form.plain.setText("");
  EXPECT_EQ(readNumberOr(form.plain, 0.5), 0.5);
  EXPECT_EQ(form.plain.text(), "0,5");
  // The mark goes with the value: a text the window writes, or one that the user types, takes it off at once.
  form.plain.setText("2,7");
  EXPECT_EQ(form.plain.hint(), "");
  EXPECT_EQ(form.plain.background(), plain);
  form.count.setText("");
  EXPECT_EQ(readWholeNumberOr(form.count, 12), 12);
  EXPECT_EQ(form.count.hint(), "Leer gelassen; verwendet wird 12.");
  driver.set("Anzahl", "13");
  EXPECT_EQ(form.count.hint(), "");
  EXPECT_EQ(form.count.background(), plain);
}

TEST_F(FieldReadingTest, SwappedFieldsTakeTheMarkOfTheValueUsedWithTheValue) {
  ui::Driver driver;
  Fields& form = driver.open<Fields>();
  const ui::Color plain = form.count.background();
  form.plain.setHint("Startwert der Folge");
  EXPECT_EQ(readWholeNumberOr(form.count, 0), 0);
  form.plain.setText("3");
  swapTexts(form.count, form.plain);
  EXPECT_EQ(form.count.text(), "3");
  EXPECT_EQ(form.count.hint(), "");
  EXPECT_EQ(form.count.background(), plain);
  EXPECT_EQ(form.plain.text(), "0");
  EXPECT_EQ(form.plain.hint(), "Leer gelassen; verwendet wird 0.");
  EXPECT_NE(form.plain.background(), plain);
  // Back again, each field has its own hint once more; read with the value used, the mark stays.
  swapTexts(form.plain, form.count);
  EXPECT_EQ(form.plain.hint(), "Startwert der Folge");
  EXPECT_EQ(form.plain.background(), plain);
  EXPECT_EQ(readNumber(form.count), 0);
  EXPECT_EQ(form.count.hint(), "Leer gelassen; verwendet wird 0.");
  // A mark beside a text typed since tells of nothing that moves.
  form.count.setText("5");
  swapTexts(form.count, form.plain);
  EXPECT_EQ(form.plain.text(), "5");
  EXPECT_EQ(form.plain.hint(), "Startwert der Folge");
  EXPECT_EQ(form.count.hint(), "");
  EXPECT_EQ(form.count.background(), plain);
}

/// Fields that declare the most characters they take, of a number, of a text and of nothing.
class ShortFields : public ui::Form {
 public:
  ShortFields() : ui::Form("Kurze Felder") {
    ants.setMaxLength(4);
    name.setMaxLength(5);
    digit.setMaxLength(1);
    ants.apply(ui::takesWholeNumber(1, 5000));  // a later declaration keeps the length
  }

  ui::Edit ants{*this, "Ameisenzahl", ""};
  ui::Edit name{*this, "Name", "", ui::takesText()};
  ui::Edit digit{*this, "Ziffer", ""};
  ui::ComboBox choice{*this, "Wahl", {"a", "b"}, 0, {}, ui::editable()};
};

// What is typed stays whole, however long; a text longer than the field takes is refused by name when it is read.
TEST_F(FieldReadingTest, AFieldKeepsWhatIsTypedAndRefusesATextLongerThanItTakes) {
  ui::Driver driver;
  ShortFields& form = driver.open<ShortFields>();
  const std::string longText(40000, '7');
  for (const char* field : {"Ameisenzahl", "Name", "Ziffer", "Wahl"}) {
    for (const std::string& typed : {std::string("1e308"), longText}) {
      driver.set(field, typed);
      EXPECT_EQ(driver.info(field).content, typed) << field;
    }
  }
  const auto refusal = [](const auto& read) {
    try {
      read();
    } catch (const platform::ConversionError& error) {
      return std::string(error.what());
    }
    return std::string("taken");
  };
  form.ants.setText("1e308");
  EXPECT_EQ(refusal([&] { readWholeNumber(form.ants); }),
            "„1e308“ ist für Ameisenzahl zu lang: erlaubt sind bis zu 4 Zeichen.");
  form.ants.setText("5000");
  EXPECT_EQ(readWholeNumber(form.ants), 5000);
  form.name.setText("Gauß, C. F.");
  EXPECT_EQ(refusal([&] { readText(form.name); }),
            "„Gauß, C. F.“ ist für Name zu lang: erlaubt sind bis zu 5 Zeichen.");
  form.name.setText("Gauß");
  EXPECT_EQ(readText(form.name), "Gauß");  // four characters, five bytes
  form.digit.setText("12");
  EXPECT_EQ(refusal([&] { readNumber(form.digit); }), "„12“ ist für Ziffer zu lang: erlaubt ist ein Zeichen.");
  EXPECT_THAT(driver.dump(), testing::HasSubstr("{whole number 1..5000 of at most 4 characters}"));
}

/// A table of points whose columns declare what they take, and a matrix that declares only its name.
class Cells : public ui::Form {
 public:
  Cells() : ui::Form("Zellen") {
    points.setRow(0, {"Nr.", "x", "y:", "n", "x"});
    points.setColumnRule(3, {.takes = Takes::WholeNumber, .min = 1, .max = 100, .messageName = "Anzahl der Würfe"});
    matrix.setRow(0, {"1", "2", "3"});
  }

  ui::Grid points{*this, {5, 5, 1, 1}, ui::editable() | ui::takesNumber(-1e6, 1e6)};
  ui::Grid matrix{*this, {3, 4, 0, 1}, ui::editable() | ui::messageName("Matrix A")};
};

TEST_F(FieldReadingTest, CellsAreReadByTheRuleOfTheirColumnAndNamedByHeaderAndRow) {
  ui::Driver driver;
  Cells& form = driver.open<Cells>();
  const std::string nines(10'000, '9');
  const struct {
    ui::Grid& grid;
    int column, row;
    std::string text;
    double value;
    const char* message;
  } cases[] = {
      {form.points, 1, 2, " 2,5 ", 2.5, ""},
      {form.points, 2, 1, "2*pi", 2 * std::numbers::pi, ""},
      {form.points, 3, 4, "100", 100, ""},
      {form.points, 2, 3, "abc", 0, "„abc“ ist für y in Zeile 3 keine Zahl."},
      {form.points, 1, 3, "abc", 0, "„abc“ ist für x in Zeile 3, Spalte 1 keine Zahl."},
      {form.points, 4, 3, "abc", 0, "„abc“ ist für x in Zeile 3, Spalte 4 keine Zahl."},
      {form.points, 2, 3, "1/0", 0, "„1/0“ ist für y in Zeile 3 keine Zahl."},
      {form.points, 2, 1, "", 0, "Bitte geben Sie bei y in Zeile 1 eine Zahl ein."},
      {form.points, 2, 1, "1e7", 0, "y in Zeile 1: erlaubt sind Werte von -10^6 bis 10^6."},
      {form.points, 2, 1, "1e309", 0, "„1e309“ ist für y in Zeile 1 zu groß."},
      {form.points, 2, 1, "-" + nines, 0, "„-999999999999999999999999999999999999999…“ ist für y in Zeile 1 zu klein."},
      {form.points, 3, 2, "1,5", 0, "„1,5“ ist für Anzahl der Würfe in Zeile 2 keine ganze Zahl."},
      {form.points, 3, 2, "-5", 0, "Anzahl der Würfe in Zeile 2: erlaubt sind ganze Zahlen von 1 bis 100."},
      // Columns headed by numbers are counted, and the grid's name says which grid is meant.
      {form.matrix, 1, 2, "abc", 0, "„abc“ ist für Matrix A, Zeile 2, Spalte 2 keine Zahl."},
      {form.matrix, 0, 3, "1e308", 1e308, ""},
  };
  for (const auto& [grid, column, row, text, value, message] : cases) {
    grid.setCell(column, row, text);
    const bool whole = grid.columnRule(column).takes == Takes::WholeNumber;
    try {
      EXPECT_DOUBLE_EQ(
          whole ? static_cast<double>(readCellWholeNumber(grid, column, row)) : readCellNumber(grid, column, row),
          value)
          << text.substr(0, 50);
      EXPECT_STREQ(message, "") << text.substr(0, 50);
    } catch (const platform::ConversionError& error) {
      EXPECT_STREQ(error.what(), message) << text.substr(0, 50);
    }
  }
}

TEST_F(FieldReadingTest, CellsCountTheirReadingsAndLearnWhatWasRead) {
  ui::Driver driver;
  Cells& form = driver.open<Cells>();
  form.matrix.setCell(1, 1, "3");
  const long before = ui::cellReads(form.matrix, 1, 1);
  (void)form.matrix.text();
  (void)driver.dump();
  EXPECT_EQ(ui::cellReads(form.matrix, 1, 1), before) << "showing a grid reads no cell";
  EXPECT_EQ(readCellNumber(form.matrix, 1, 1), 3);
  EXPECT_EQ(ui::cellReads(form.matrix, 1, 1), before + 1);

  EXPECT_TRUE(form.matrix.columnRule(1).learned);
  EXPECT_EQ(form.matrix.columnRule(1).takes, Takes::Number);
  EXPECT_EQ(form.matrix.columnRule(2).takes, Takes::Unknown);
  EXPECT_THAT(driver.dump(), testing::HasSubstr("[3x4] {1: number (read)}"));
  EXPECT_THAT(driver.dump(),
              testing::HasSubstr("{1: number -1000000..1000000; 2: number -1000000..1000000; 3: whole number 1..100; "
                                 "4: number -1000000..1000000}"));
}

TEST_F(FieldReadingTest, AnEmptyCellIsNotGivenOrShowsTheValueUsed) {
  ui::Driver driver;
  Cells& form = driver.open<Cells>();
  EXPECT_EQ(readOptionalCellNumber(form.points, 1, 4), std::nullopt);
  form.points.setCell(1, 4, "abc");
  EXPECT_THROW(readOptionalCellNumber(form.points, 1, 4), platform::ConversionError);
  EXPECT_EQ(readCellNumberOr(form.points, 2, 4, 0.5), 0.5);
  EXPECT_EQ(form.points.cell(2, 4), "0,5");
}

}  // namespace
}  // namespace base
