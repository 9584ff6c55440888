#include "numbers/calculators/math_parser.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace numbers {
namespace {

using TextPair = std::pair<std::string, std::string>;

std::string answer(TMathParser& parser, std::string_view text) {
  const auto [value, error] = parser.evaluate(text);
  return error.empty() ? platform::replaceAll(toText(value), ",", ".") : error;
}

TEST(MathParser, Evaluates) {
  const TextPair cases[] = {
      {"2^3^2", "512"},
      {"-2^2", "-4"},
      {"2^-2", "0.25"},
      {"0^0+0^2", "1"},
      {"8-2-3*4/8", "4.5"},
      {"-7%3", "-1"},
      {"3!+1", "7"},
      {"25!", "1.5511210043331E25"},
      {"$FF", "255"},
      {"1e5 +\t2", "100002"},
      {" sqrt (9) * - 2 !", "-6"},
      {"1.5e-6", "1.5E-6"},
      {".00001", "0.00001"},
      {"PI", "3.14159265358979"},
      {"|1-|3||", "2"},
      {"x=4; sqrt(x)", "2"},
      {"y=x=x+1\nx*y", "25"},
      {"sqrt(9", "3"},
      {"sqr(3)+lg(100)+lb(8)+ln(e)", "15"},
      {"round(2.5)+ceil(0.1)+floor(-0.1)+int(-1.9)+frac(1.25)", "1.25"},
      {"arcsin(1)+arccos(0)-4*arctan(1)", "0"},
      {"arccosh(cosh(2))*arcsinh(sinh(3))*arctanh(tanh(0.5))", "3"},
      {"tan(1)*cot(1)*sgn(-3)", "-1"},
      {"rndint(1)+int(rnd)", "0"},
  };
  TMathParser parser;
  for (const auto& [text, expected] : cases) EXPECT_EQ(answer(parser, text), expected) << text;
}

TEST(MathParser, NamesItsErrors) {
  const TextPair cases[] = {
      {"1/0", "Division durch 0"},
      {"7%0", "Division durch 0"},
      {"0^-1", "Division durch 0"},
      {"1.5%2", "Modulo nur für Ganzzahlwerte"},
      {"sqrt(-4)", "Wurzel -4 nicht definiert"},
      {"1/0+ln(0)", "ln(x) nur für x>0 definiert"},
      {"cot(0)", "cot(0) nicht definiert"},
      {"(-8)^0.5", "Potenz x^y für x<0 nur für ganzzahlige y definiert"},
      {"(-1)!", "Fakultät x! nur für x>=0 definiert"},
      {"2#3", "Falsches Zeichen (#)"},
      {"2+§", "Falsches Zeichen (§)"},
      {"1.2.3", "„1.2.3“ ist keine gültige Zahl"},
      {"1/foo(2)", "Funktion \"foo\" ist nicht definiert"},
      {"z", "unbekannte Konstante \"z\""},
      {"(2+3", ") erwartet"},
      {"ln(1,5)", ") erwartet"},
      {"2*", "Zahl oder Bezeichner erwartet"},
      {"1,5+1", "Dezimalpunkt statt Komma erwartet"},
      {"2pi", "Rechenzeichen erwartet"},
      // A blank inside a number does not join its pieces into another number.
      {"2 3", "Rechenzeichen erwartet"},
      {"1 000,5", "Rechenzeichen erwartet"},
      {"1.5 e3", "Rechenzeichen erwartet"},
      {"1e 5", "„1e“ ist keine gültige Zahl"},
      {"$f f", "Rechenzeichen erwartet"},
      {std::string(100'000, '('), "Ausdruck zu tief verschachtelt"},
      // A long line is quoted by its first 40 characters.
      {std::string(10'000, 'z'), "unbekannte Konstante \"" + std::string(40, 'z') + "…\""},
      {std::string(10'000, 'f') + "(1)", "Funktion \"" + std::string(40, 'f') + "…\" ist nicht definiert"},
      {"1." + std::string(10'000, '1') + ".", "„1." + std::string(38, '1') + "…“ ist keine gültige Zahl"},
  };
  TMathParser parser;
  for (const auto& [text, expected] : cases) EXPECT_EQ(answer(parser, text), "Fehler: " + expected);

  answer(parser, "x=4");
  for (const char* failing : {"x=sqrt(-1)", "x=", "x=1/0", "x=2*(3", "1/0; x=(5"}) answer(parser, failing);
  EXPECT_EQ(answer(parser, "x"), "4");
  for (const char* text : {"1e9!", "exp(1e6)", "1e4000*1e4000"})
    EXPECT_THROW(parser.evaluate(text), platform::MathError);
}

TEST(MathParser, PropagatesUncertainties) {
  TMathParser parser;
  parser.define("a", {4, 0.3L});
  parser.define("b", {4, 0.4L});
  const TextPair cases[] = {{"a-b", "(0 +/-0.5)"},  {"a*b", "(16 +/-2)"},      {"a/b", "(1 +/-0.125)"},
                            {"a^2", "(16 +/-2.4)"}, {"sqrt(b)", "(2 +/-0.1)"}, {"error(ln(b))", "0.1"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(answer(parser, text), expected) << text;
}

}  // namespace
}  // namespace numbers
