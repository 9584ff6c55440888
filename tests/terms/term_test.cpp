#include "terms/term.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/random.h"
#include "platform/text.h"
#include "terms/term_part.h"

namespace terms {
namespace {

struct Case {
  std::string text;
  double value;
  TermStatus status = kValid;
};

class TermTest : public testing::Test {
 protected:
  void SetUp() override { termspeicher = {}; }

  /// Evaluates each case at x = 3.
  static void expectAll(std::initializer_list<Case> cases) {
    for (const auto& [text, value, status] : cases) {
      EXPECT_NEAR(termwert(text, 3), value, 1e-11 * std::abs(value)) << text;
      EXPECT_EQ(termspeicher.termstatus, status) << text;
    }
  }
};

TEST_F(TermTest, ReadsValuesAndBrackets) {
  expectAll({{" 2,5 * X ", 7.5},
             {".5+5.+.", 5.5},
             {"+X", 3},
             {"2·X", 6},
             {"PI", std::numbers::pi},
             {"PHI^2-PHI", 1},
             {"LN(É)", 1},
             {"K3^2", std::numbers::pi},
             {"K9", 0},
             {"K", std::sqrt(2 * std::numbers::pi)},
             {"|1-|X||", 2},
             {"[0-2]", -2},
             {"[-2.5]", -3},
             {"(X]", 3},
             {"2*(X+1", 8},
             {"X)+5", 3},
             {"X+", 3},
             {"S(X)", 9},
             {"ARC(1)", 0}});
}

TEST_F(TermTest, AppliesOperatorsByPrecedence) {
  expectAll({{"1+2*X^2", 19},
             {"2^3^2", 64},
             {"8/2/2-1-1", 0},
             {"-X^2", -9},
             {"(-X^2)", -9},
             {"(-X)^2", 9},
             {"2*-X^2", 18},
             {"1&X", 2},
             {"X#12", 6},
             {"X<2", 2},
             {"X>2", 3},
             {"-7.4%X", -1},
             {"5~2", 10},
             {"5~0", 1},
             {"3~1000000000000", 0},
             {"27\\X", 3},
             {"X;7+P", 10},
             {"P", 7}});
}

TEST_F(TermTest, KnowsTheLimitsOfPowers) {
  expectAll({{"2^0.5", std::numbers::sqrt2},
             {"(0-2)^3", -8},
             {"(0-2)^(0-2)", 0.25},
             {"0^0", 1},
             {"2^30", 1073741824},
             {"1^2000000000", 1},
             {"(0-10)^11", -kTooLarge, kClamped},
             {"(0-10)^11/10^5", -1e6},
             {"(0-10)^13", kTooLarge, kClamped},
             {"2^40", kTooLarge, kClamped},
             {"2^23.5", 0, kOutOfDomain},
             {"(0-8)\\3", 0, kOutOfDomain},
             {"0^(0-1)", 0, kOutOfDomain}});
}

TEST_F(TermTest, ReportsOverflowAndStaysFinite) {
  expectAll({{"1/0", kTooLarge, kOutOfDomain},
             {"5%0.2", kTooLarge, kOutOfDomain},
             {"60~30", kTooLarge, kOutOfDomain},
             {"EXP(30)", kTooLarge, kClamped},
             {"0-EXP(30)", -kTooLarge, kClamped},
             {"EXP(30)/EXP(29)", std::exp(1)},
             {"SINH(1000)/10000000000", 1, kClamped},
             {"SQR(10000000000)/10000000000", 1, kClamped},
             {"0-10^5*10^6", -kTooLarge, kClamped},
             {"SINH(-60)", -kTooLarge, kClamped},
             {"0-EXP(99)^4^4", -kTooLarge, kOutOfDomain},
             {"SIN(EXP(99)^4^4)", 0, kOutOfDomain}});
}

TEST_F(TermTest, AWideTermHoldsValuesUpToTheRangeOfTheArithmetic) {
  const struct {
    const char* text;
    double value;
    TermStatus status;
  } cases[] = {
      {"2^(X-1)", 1267650600228229401496703205376.0, kValid},  // 2^100 at x = 101
      {"X*X*X*X*X*X*X*X*X*X", 1.1046221254112045e20, kValid},  // 101^10
      {"SQR(X^10)", 1.2201900399479668e40, kValid},            // 101^20
      {"0-2^X", -2535301200456458802993406410752.0, kValid},
      {"1/(X-101)", kTooLarge, kOutOfDomain},  // a division by 0 is no overflow
      {"10^X*10^X*10^X", kWideLimit, kClamped},
      {"(10^X)^3", kWideLimit, kClamped},
      {"0-(10^X)^3", -kWideLimit, kClamped},
      // A product too large keeps its sign.
      {"(0-10^X)*10^X*10^X", -kWideLimit, kClamped},
      {"(0-X)*EXP(X^2)", -kWideLimit, kClamped},
  };
  for (const auto& c : cases) {
    const TermValue value = Term(c.text, Term::Range::Wide).evaluate(101);
    EXPECT_NEAR(value.value, c.value, 1e-15 * std::abs(c.value)) << c.text;
    EXPECT_EQ(value.status, c.status) << c.text;
  }
  // The standard range cuts the same value off at 10^10.
  EXPECT_EQ(Term("2^(X-1)").evaluate(101).status, kClamped);
}

TEST_F(TermTest, ReportsMalformedTexts) {
  for (const std::string text : {"", "   ", "x", "G(X)", "QR(X)", "SIN", "1.2.3", "2é", "2X", "()", "2*+3"}) {
    termwert(text, 3);
    EXPECT_EQ(termspeicher.termstatus, kMalformed) << text;
  }
  expectAll({{platform::repeated("(", 100'000) + "X", 0, kMalformed},
             {platform::repeated("1+1*1^(", 200) + "X", 2},
             {"0" + platform::repeated("+X", 100'000), 300'000}});
}

TEST(TermErrorText, NamesTheProductThatLacksItsSign) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"3X", "3*X, nicht 3X"},
      {"X^2+2,5PI", "2,5*PI, nicht 2,5PI"},
      {"2(X+1)", "2*(X+1), nicht 2(X+1)"},
      {"(X+1)(X-1)", "(X+1)*(X-1), nicht (X+1)(X-1)"},
      {"SIN(X)X", "SIN(X)*X, nicht SIN(X)X"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(Term(text).evaluate(1).status, kMalformed) << text;
    EXPECT_THAT(termfehlertext(text), testing::HasSubstr(shown)) << text;
  }
  EXPECT_THAT(termfehlertext("LOG2(X"), testing::StartsWith("„LOG2“ an Stelle 1 ist kein Name"));
}

// Where the language stops reading a term, and why, with the place counted in characters of the typed text.
TEST(TermBreaks, NameThePlaceAndTheReason) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2x+1", "vor „x“ an Stelle 2 fehlt das Malzeichen „*“: 2*X, nicht 2X"},
      {"X(1)", "vor „(“ an Stelle 2 fehlt ein Rechenzeichen"},
      {"X 2", "vor „2“ an Stelle 3 fehlt ein Rechenzeichen"},
      {"2+*3", "vor „*“ an Stelle 3 fehlt eine Zahl oder ein Term"},
      {"()", "vor „)“ an Stelle 2 fehlt eine Zahl oder ein Term"},
      {"Y+1", "„Y“ an Stelle 1 ist kein Name der Termsprache"},
      {"X+FOO(X)", "„FOO“ an Stelle 3 ist kein Name der Termsprache"},
      {"F2*F2", "der Funktion „F2“ an Stelle 1 fehlt ihr Argument in Klammern, etwa F2(X)"},
      {"sin x", "der Funktion „sin“ an Stelle 1 fehlt ihr Argument in Klammern, etwa SIN(X)"},
      {"1,2.3*X", "„1,2.3“ an Stelle 1 ist keine Zahl, sie hat mehr als ein Dezimalzeichen"},
      {"X)+5", "„)“ an Stelle 2 schließt keine Klammer, und was danach steht, bliebe ungelesen"},
      {"É·ä+X", "das Zeichen „ä“ an Stelle 3 kommt in Termen nicht vor"},  // a slip comes first
      {"ÉX", "vor „X“ an Stelle 2 fehlt ein Rechenzeichen"},
  };
  for (const auto& [text, reason] : cases) EXPECT_EQ(unreadableReason(text).value_or("(none)"), reason) << text;
  EXPECT_EQ(unreadableReason(platform::repeated("(", 201) + "X").value_or(""),
            "die Klammern an Stelle 201 sind tiefer als 200fach verschachtelt");
  const TTermspeicher kept = termspeicher;
  termspeicher.terme[1] = "X^2";
  termspeicher.terme[2] = "F2(X)+1";
  termspeicher.terme[3] = "";
  for (const char* term : {"X", "X)", "-X^2", "(X+1", "SIN(X)^2+COS(X]", "|X-1|*[X]", "X+", "2,5*X", "F1(X)"})
    EXPECT_EQ(unreadableReason(term), std::nullopt) << term;
  // A slot that has no value anywhere: empty, or calling itself.
  EXPECT_EQ(unreadableReason("X+F3(X)"), "der Termspeicher „F3“ an Stelle 3 ist leer");
  EXPECT_EQ(unreadableReason("f2 (x)"), "der Term in „F2“ an Stelle 1 ist nicht lesbar oder ruft sich selbst auf");
  termspeicher = kept;
  EXPECT_EQ(unreadableReason("2X", 4), "vor „X“ an Stelle 6 fehlt das Malzeichen „*“: 2*X, nicht 2X");
}

// A term has a break exactly where the language cannot read it, or reads only a part of it: over random texts of the
// language's characters, the malformed status and the break agree.
TEST(TermBreaks, AgreeWithWhatTheLanguageReads) {
  platform::Random random(88120437);
  const std::vector<std::string> pieces = {"X", "2", "0.5",  ",",   ".",  "+", "-",  "*",   "/", "^", "(", ")", "|",
                                           "[", "]", "SIN(", "LN(", "PI", "P", "K3", "SIN", "Y", " ", "E", "3X"};
  int broken = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = random.between(1, 9); n > 0; --n) text += pieces[random.below(static_cast<int>(pieces.size()))];
    const std::optional<TermBreak> fault = termBreak(text);
    // A domain error later in the text may stand in the status for an unreadable part before it.
    const TermStatus status = Term(text).evaluate(0.7).status;
    const bool malformed = status == kMalformed || (fault && status == kOutOfDomain);
    if (fault && fault->kind == TermBreak::Kind::StrayBracket) {
      ASSERT_NE(status, kMalformed) << text;
      ASSERT_NE(std::string_view(")]|").find(text[platform::characters(text, 0, fault->place - 1).size()]),
                std::string_view::npos)
          << text;
    } else {
      ASSERT_EQ(fault.has_value(), malformed) << "„" << text << "“";
    }
    ASSERT_LE(fault ? fault->place : 1, platform::characterCount(text) + 1) << text;
    broken += fault.has_value();
  }
  EXPECT_GT(broken, 5000);
}

// A term in the brackets of `asPart` means what it means alone, as a part of a longer term too, whatever sign it
// begins with: -2^X alone is -(2^X), but (-2^X) is (-2)^X.
TEST(TermParts, MeanWhatTheTermMeansAlone) {
  EXPECT_EQ(termwert(asPart("-2^X"), 2), -4);
  EXPECT_EQ(termwert(asPart("-(X-1)^2") + "+1", 3), -3);
  EXPECT_EQ(termwert(asPart(" +X^2") + "*2", 3), 18);
  platform::Random random(91370524);
  const std::vector<std::string> pieces = {"X", "2", "0.5", "+", "-", "*", "/", "^", "(", ")", "SIN(", "ABS(", " "};
  int readable = 0, changedByPlainBrackets = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = random.below(2) == 0 ? "-" : "+";
    for (int n = random.between(1, 8); n > 0; --n) text += pieces[random.below(static_cast<int>(pieces.size()))];
    for (const double x : {-1.5, 0.7, 3.0}) {
      // Only terms that read as typed count: a stray bracket ends one, and a last operator, which the language
      // drops at the end, breaks any bracket.
      const TermValue alone = Term(text).evaluate(x);
      if (termBreak(text) || alone.status != kValid || Term("(" + text + ")").evaluate(x).status != kValid) continue;
      ++readable;
      changedByPlainBrackets += Term("(" + text + ")").evaluate(x).value != alone.value;
      for (const std::string& longer : {asPart(text), "1*" + asPart(text), "ABS" + asPart(text)}) {
        const TermValue part = Term(longer).evaluate(x);
        ASSERT_EQ(part.status, kValid) << longer;
        ASSERT_EQ(part.value, longer.starts_with("ABS") ? std::abs(alone.value) : alone.value) << longer << " at " << x;
      }
    }
  }
  EXPECT_GT(readable, 1000);
  EXPECT_GT(changedByPlainBrackets, 10);
}

// Every printable character outside the language is named with its place, and a term of the language is left alone.
TEST(TermSlips, NameEveryCharacterThatTheLanguageDoesNotKnow) {
  constexpr std::string_view kLanguage =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789., +-*/%^\\~#&<>;()[]|";
  std::vector<std::string> foreign = {"\t", "π", "²", "ä", "ß", "€", "°", "√", "–"};
  for (char c = 0x21; c < 0x7f; ++c) {
    if (kLanguage.find(c) == std::string_view::npos) foreign.emplace_back(1, c);
  }
  EXPECT_EQ(foreign.size(), 9U + 12U);  // and ! " $ ' : = ? @ _ ` { }
  for (const std::string& character : foreign) {
    const std::string text = "X+" + character + "2";
    const std::optional<TermSlip> slip = termSlip(text);
    ASSERT_TRUE(slip.has_value()) << text;
    EXPECT_EQ(slip->place, 3U) << text;
    EXPECT_EQ(slip->character, character) << text;
    EXPECT_THAT(termfehlertext(text), testing::HasSubstr("an Stelle 3 kommt in Termen nicht vor")) << text;
  }
  for (const std::string_view term : {"2*SIN(X)-[X]+|X|", "x^2·3", "(X~2)#3&1<2>0%4\\2", "1,5*X", "É^X+2é"}) {
    EXPECT_FALSE(termSlip(term).has_value()) << term;
  }
}

// ";" sets P, which only P, LOG, WP, EXPP, BETA and the slots read: elsewhere it is a slip of the comma.
TEST(TermSlips, ASemicolonCountsOnlyWhereTheTermReadsP) {
  EXPECT_EQ(Term("X;2").evaluate(3).value, 3);  // the language itself keeps it
  const std::pair<std::string_view, std::optional<std::size_t>> cases[] = {
      {"X;2", 2},
      {"1;2", 2},
      {"X-1;", 4},
      {"SIN(X;2)", 6},
      {"π;2", 1},
      {"LOG(X;2)", std::nullopt},
      {"P*X;3", std::nullopt},
      {"x;2+wp(x)", std::nullopt},
      {"F1(X);2", std::nullopt},
  };
  for (const auto& [text, place] : cases) {
    const std::optional<TermSlip> slip = termSlip(text);
    EXPECT_EQ(slip ? std::optional(slip->place) : std::nullopt, place) << text;
  }
  EXPECT_EQ(termfehlertext("1;2"),
            "„;“ an Stelle 2 setzt nur den Parameter P, den der Term nirgends liest; ein Dezimalkomma ist „,“.");
}

// A number that no double holds is named as a slip, so that every term field refuses it with its reason; up to the
// largest double a number is a value, however long it is.
TEST(TermSlips, NameANumberThatNoDoubleHolds) {
  const std::string huge(400, '7'), tiny = "0," + std::string(400, '0') + "1";
  const std::string largest = std::string(308, '9');  // 10^308 - 1 lies below 1.79·10^308
  EXPECT_EQ(Term(huge).evaluate(1).status, kMalformed);
  const struct {
    std::string text;
    std::optional<std::size_t> place;
    TermSlip::Kind kind;
  } cases[] = {
      {huge, 1, TermSlip::Kind::NumberTooLarge},
      {"2*x+" + huge, 5, TermSlip::Kind::NumberTooLarge},
      {"π²+" + tiny, 1, TermSlip::Kind::Character},
      {"X+" + tiny, 3, TermSlip::Kind::NumberTooSmall},
      {"SIN(" + tiny + ")", 5, TermSlip::Kind::NumberTooSmall},
      {largest + "*X", std::nullopt, {}},
      {"K1+F2(X)+1,5", std::nullopt, {}},
  };
  for (const auto& [text, place, kind] : cases) {
    const std::optional<TermSlip> slip = termSlip(text);
    EXPECT_EQ(slip ? std::optional(slip->place) : std::nullopt, place) << text;
    if (slip) {
      EXPECT_EQ(slip->kind, kind) << text;
    }
  }
  EXPECT_EQ(termfehlertext("1+" + huge), "Die Zahl „777777777777…“ an Stelle 3 ist zu groß für die Rechnung.");
  EXPECT_EQ(termfehlertext(tiny), "Die Zahl „0,0000000000…“ an Stelle 1 liegt zu nahe an 0 für die Rechnung.");
}

TEST_F(TermTest, AnErrorIsNeverMadeValidAgain) {
  termspeicher.terme[1] = "X^2";
  for (const std::string later : {"SGN(X)", "GAUSSPHI(X)", "BESSJ0(X)", "F1(X)", "INT(X)"}) {
    EXPECT_EQ(Term("LN(0-1)+" + later).evaluate(3).status, kOutOfDomain) << later;
  }
}

TEST_F(TermTest, AStepValueIsAnOrdinaryOperand) { expectAll({{"INT(X)^2", 9, kStep}, {"INT(X)+5~2", 13, kStep}}); }

TEST_F(TermTest, SlotsAreReadAfreshAndMayNotCallThemselves) {
  termspeicher.terme[1] = "X+1";
  termspeicher.terme[2] = "2*F1(X)";
  expectAll({{"F2(F2(X))", 18}});
  termspeicher.terme[1] = "F2(X)";
  expectAll({{"F2(F2(X))", 0, kMalformed}});
}

TEST_F(TermTest, ManyTextsPassThroughTheCache) {
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(termwert("X+" + std::to_string(i % 700), 1), i % 700 + 1);
}

/// A sum splits into its summands free of X, each with its sign, and the others; their values add up to the term's.
TEST_F(TermTest, SplitsOffTheSummandsFreeOfX) {
  const struct {
    const char* text;
    double constant, rest;
    std::size_t summands;
  } cases[] = {
      {"2+X-3*EXP(1)", 2 - 3 * std::numbers::e, 3, 2},
      {"1/X-(5-X)", -5, 1.0 / 3 + 3, 1},
      {"-(4-SIN(X))", -4, std::sin(3.0), 2},  // read as 0 − (4 − sin x)
      {"X^2*(1+2)+7", 7, 27, 1},
  };
  for (const auto& c : cases) {
    const std::optional<Term::ConstantSplit> split = Term(c.text).constantSummands();
    ASSERT_TRUE(split.has_value()) << c.text;
    EXPECT_NEAR(split->constant.evaluate(3).value, c.constant, 1e-12) << c.text;
    EXPECT_NEAR(split->constant.evaluate(-1).value, c.constant, 1e-12) << c.text;
    EXPECT_NEAR(split->rest.evaluate(3).value, c.rest, 1e-12) << c.text;
    ASSERT_EQ(split->constants.size(), c.summands) << c.text;
    double sum = 0;
    for (const Term& t : split->constants) sum += t.evaluate(0).value;
    EXPECT_NEAR(sum, c.constant, 1e-12) << c.text;
  }
  for (const char* whole : {"X+SIN(X)", "2+3", "(2+X)*3", "P;X+1"})
    EXPECT_FALSE(Term(whole).constantSummands()) << whole;
}

/// ln |±e^u| is u, with the sign, for terms too large for any arithmetic.
TEST_F(TermTest, TakesTheExponentOfAnExponential) {
  const std::optional<Term::Logarithm> negative = Term("0-EXP(2*3)").logarithmOfMagnitude();
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(negative->sign, -1);
  EXPECT_EQ(negative->magnitude.evaluate(0).value, 6);
  const std::optional<Term::Logarithm> positive = Term("-(-EXP(1+1))").logarithmOfMagnitude();
  ASSERT_TRUE(positive.has_value());
  EXPECT_EQ(positive->sign, 1);
  EXPECT_EQ(positive->magnitude.evaluate(0).value, 2);
  EXPECT_FALSE(Term("2*EXP(3)").logarithmOfMagnitude());
  EXPECT_FALSE(Term("1-EXP(3)").logarithmOfMagnitude());
}

TEST_F(TermTest, LogarithmicAxes) {
  EXPECT_DOUBLE_EQ(termwertachse("X^2", 0, 3), 9);
  EXPECT_DOUBLE_EQ(termwertachse("X^2", 1, 3), std::exp(6));
  EXPECT_DOUBLE_EQ(termwertachse("X^2", 2, 3), std::log(9));
  EXPECT_DOUBLE_EQ(termwertachse("X^2", 3, 3), 6);
  EXPECT_EQ(termwertachse("-X", 2, 3), 0);
  EXPECT_EQ(termspeicher.termstatus, kOutOfDomain);
}

}  // namespace
}  // namespace terms
