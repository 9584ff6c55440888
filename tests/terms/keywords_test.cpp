#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>

#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace terms {
namespace {

struct Reference {
  const char* keywords;
  std::vector<std::pair<double, double>> points;
};

/// Computed with mpmath, for P = 3, Q = 0.8 and X^2+1 in the slots.
const Reference kReferences[] = {
    {"SQR", {{-7.5, 56.25}, {0.1, 0.01}, {900, 810000}}},
    {"SQRT WURZEL", {{0, 0}, {2, 1.41421356237}, {1000000000, 31622.7766017}}},
    {"EXP EHOCH", {{-30, 9.35762296884e-14}, {1, 2.71828182846}, {20, 485165195.41}}},
    {"LN", {{1e-09, -20.7232658369}, {2, 0.69314718056}, {1e+12, 27.6310211159}}},
    {"ABS", {{-2.5, 2.5}, {0, 0}, {3, 3}}},
    {"SI",
     {{0.01, 0.00999994444461},
      {3.9, 1.77650136045},
      {4.1, 1.73874362649},
      {40, 1.58698511935},
      {49.9, 1.55223801713}}},
    {"CI",
     {{0.01, -4.02797952098},
      {3.9, -0.123499349208},
      {4.1, -0.156165391828},
      {40, 0.0190200078962},
      {49.9, -0.00753078048592}}},
    {"EI", {{0.01, -4.01792946543}, {1, 1.89511781636}, {10, 2492.22897624}, {25, 3005950906.53}}},
    {"SIN", {{-4, 0.756802495308}, {1, 0.841470984808}, {100, -0.50636564111}}},
    {"COS", {{-4, -0.653643620864}, {1, 0.540302305868}, {100, 0.862318872288}}},
    {"TAN", {{-4, -1.15782128235}, {1.5, 14.1014199472}, {100, -0.587213915157}}},
    {"COT", {{-4, -0.863691154451}, {0.01, 99.9966666444}, {100, -1.70295691943}}},
    {"SEC", {{-4, -1.52988565647}, {0, 1}, {1.5, 14.136832903}}},
    {"CSC", {{-4, 1.32134870881}, {0.01, 100.001666686}, {2, 1.09975017029}}},
    {"SINW", {{-30, -0.5}, {45, 0.707106781187}, {400, 0.642787609687}}},
    {"COSW", {{-60, 0.5}, {45, 0.707106781187}, {400, 0.766044443119}}},
    {"TANW", {{-30, -0.57735026919}, {45, 1}, {89, 57.2899616308}}},
    {"COTW", {{-30, -1.73205080757}, {1, 57.2899616308}, {45, 1}}},
    {"ARCSIN", {{-1, -1.57079632679}, {0.3, 0.304692654015}, {1, 1.57079632679}}},
    {"ARCCOS", {{-1, 3.14159265359}, {0.3, 1.26610367278}, {1, 0}}},
    {"ARCTAN", {{-50, -1.55079899282}, {0.3, 0.291456794478}, {1, 0.785398163397}}},
    {"ARCCOT", {{-2, -0.463647609001}, {0, 1.57079632679}, {5, 0.19739555985}}},
    {"ARCSEC", {{-2, 2.09439510239}, {1, 0}, {5, 1.369438406}}},
    {"ARCCSC", {{-2, -0.523598775598}, {1, 1.57079632679}, {5, 0.20135792079}}},
    {"ARCTANW", {{-1, 2.35619449019}, {0, 0}, {2, 1.10714871779}}},
    {"ARCSINW", {{-1, 1.57079632679}, {-0.5, 2.09439510239}, {0.5, 0.523598775598}}},
    {"SINH", {{-20, -242582597.705}, {0.001, 0.00100000016667}, {3, 10.0178749274}}},
    {"COSH", {{-20, 242582597.705}, {0, 1}, {3, 10.0676619958}}},
    {"TANH", {{-60, -1}, {0.5, 0.46211715726}, {60, 1}}},
    {"COTH", {{-60, -1}, {0.5, 2.16395341374}, {60, 1}}},
    {"ARSINH", {{-1000000000, -21.4164130175}, {0.5, 0.48121182506}, {9, 2.89344398589}}},
    {"ARCOSH", {{1, 0}, {1.5, 0.962423650119}, {1000000, 14.5086577385}}},
    {"ARTANH", {{-0.999, -3.80020116725}, {0, 0}, {0.5, 0.549306144334}}},
    {"LG", {{0.001, -3}, {2, 0.301029995664}, {1000000000, 9}}},
    {"LD", {{0.125, -3}, {3, 1.58496250072}, {1024, 10}}},
    {"LOG", {{0.5, -0.630929753571}, {2, 0.630929753571}, {81, 4}}},
    {"WP", {{0.001, 0.1}, {2, 1.25992104989}, {27, 3}}},
    {"EXPP", {{-2, 0.111111111111}, {0.5, 1.73205080757}, {10, 59049}}},
    {"WURZEL3 W3", {{-8, -2}, {0, 0}, {5, 1.70997594668}}},
    {"WURZEL4 W4", {{0, 0}, {5, 1.49534878122}, {81, 3}}},
    {"W5", {{-32, -2}, {0, 0}, {7, 1.47577316159}}},
    {"INT", {{-2.5, -3}, {-2, -2}, {7.9, 7}}},
    {"FRAC", {{-2.25, -0.25}, {3, 0}, {7.5, 0.5}}},
    {"SGN VORZEICHEN", {{-3, -1}, {0, 0}, {0.1, 1}}},
    {"HEAVISIDE", {{-3, 0}, {0, 0.5}, {0.1, 1}}},
    {"SZ", {{-1, 1}, {0, 0}, {4, 2.28318530718}, {20, 1.15044407846}}},
    {"TIME", {{-24, 0}, {-1, 23}, {48, 24}, {49, 1}}},
    {"F1 F2 F3 F4 F5", {{-2, 5}, {0.5, 1.25}}},
    {"GAMMA", {{-7.5, 0.00022384932886}, {-0.5, -3.54490770181}, {0.1, 9.51350769867}, {5, 24}, {13.5, 1710542068.32}}},
    {"GAMMALN", {{-3.5, -1.30900668499}, {0.1, 2.25271265173}, {5, 3.17805383035}, {20.5, 40.8315009745}}},
    {"DIGAMMA",
     {{-2.3, 3.31732315756},
      {1e-06, -1000000.57721},
      {1, -0.577215664902},
      {7.5, 1.94675748425},
      {300, 5.70211488206}}},
    {"BETA", {{-0.5, -5.33333333333}, {0.5, 1.06666666667}, {30, 6.72043010753e-05}}},
    {"BESSJ0", {{-3, -0.260051954902}, {0, 1}, {9, -0.0903336111829}, {200, -0.0154374399306}}},
    {"BESSJ1", {{-3, -0.339058958526}, {0, 0}, {9, 0.245311786573}, {200, -0.0543045381824}}},
    {"GAUSS", {{-3, 0.00443184841194}, {0, 0.398942280401}, {1, 0.241970724519}}},
    {"GAUSSPHI", {{-3, 0.0111089965382}, {0, 1}, {1, 0.606530659713}}},
    {"EULERPHI", {{1, 1}, {10, 4}, {9973, 9972}, {10000, 4000}}},
    {"AI",
     {{-200, 0.148893942484},
      {-5, 0.350761009024},
      {-0.5, 0.475728091611},
      {0, 0.355028053888},
      {1, 0.135292416313},
      {9, 2.47116843087e-09}}},
    {"BI",
     {{-200, 0.0183984063426},
      {-5, -0.138369134902},
      {-0.5, 0.380352659751},
      {0, 0.614926627446},
      {1, 1.20742359495},
      {9, 21472868.8914}}},
    {"SN", {{-9, -0.800448033247}, {0.5, 0.468328835388}, {3, 0.787210778157}}},
    {"CN", {{-9, 0.599402157213}, {0.5, 0.883554243917}, {3, -0.616684028294}}},
    {"DN", {{-9, 0.768076223747}, {0.5, 0.927161035227}, {3, 0.776782776638}}},
};

TEST(Keywords, AgreeWithReferenceValues) {
  termspeicher = {.P = 3, .Q = 0.8};
  termspeicher.terme.fill("X^2+1");
  std::set<std::string> covered{"GSUMME", "MCARLO"};
  for (const Reference& reference : kReferences) {
    for (const std::string& keyword : platform::splitWords(reference.keywords)) {
      covered.insert(keyword);
      for (const auto& [x, expected] : reference.points) {
        const TermValue result = Term(keyword + "(X)").evaluate(x);
        EXPECT_TRUE(result.usable()) << keyword << " at " << x;
        EXPECT_NEAR(result.value, expected, 1e-10 * std::abs(expected) + 1e-15) << keyword << " at " << x;
      }
    }
  }
  EXPECT_EQ(covered.size(), 73u);
}

TEST(Keywords, NormalDistributionIsGoodToFourDecimals) {
  for (double x = -6; x <= 6; x += 0.125) EXPECT_NEAR(termwert("GSUMME(X)", x), std::erfc(-x / std::sqrt(2)) / 2, 4e-5);
}

TEST(Keywords, RandomNumbersCoverTheirRange) {
  std::set<double> faces;
  for (int i = 0; i < 500; ++i) {
    faces.insert(termwert("MCARLO(6.9)", 0));
    const double real = termwert("MCARLO(0)", 0);
    EXPECT_TRUE(real >= 0 && real < 1);
  }
  EXPECT_EQ(faces, (std::set<double>{0, 1, 2, 3, 4, 5}));
}

/// Every keyword at the extremes of its argument and at the edges of its domain: a value cut off at the limit carries a
/// status that says so, also after a later step has divided it into the range. Where a plain formula gives the true
/// value (in long double), a value whose status says it is true must be it, and a true value beyond 10^10 must not
/// pass as one.
TEST(Keywords, SayWhenAValueIsCutOff) {
  termspeicher = {.P = 3, .Q = 0.8};
  termspeicher.terme.fill("X^2+1");
  using Formula = std::function<long double(long double)>;
  const long double degree = std::numbers::pi_v<long double> / 180;
  const std::map<std::string, Formula> formulas{
      {"SQR", [](long double a) { return a * a; }},
      {"EXP", [](long double a) { return std::exp(a); }},
      {"EHOCH", [](long double a) { return std::exp(a); }},
      {"SINH", [](long double a) { return std::sinh(a); }},
      {"COSH", [](long double a) { return std::cosh(a); }},
      {"TANH", [](long double a) { return std::tanh(a); }},
      {"ARSINH", [](long double a) { return std::asinh(a); }},
      {"LN", [](long double a) { return a > 0 ? std::log(a) : NAN; }},
      {"LG", [](long double a) { return a > 0 ? std::log10(a) : NAN; }},
      {"SQRT", [](long double a) { return a >= 0 ? std::sqrt(a) : NAN; }},
      {"W3", [](long double a) { return std::cbrt(a); }},
      {"W5", [](long double a) { return std::copysign(std::pow(std::abs(a), 0.2L), a); }},
      {"EXPP", [](long double a) { return std::pow(3.0L, a); }},
      {"ARCTAN", [](long double a) { return std::atan(a); }},
      {"SEC", [](long double a) { return 1 / std::cos(a); }},
      {"CSC", [](long double a) { return 1 / std::sin(a); }},
      {"TANW", [degree](long double a) { return std::tan(a * degree); }},
      {"GAMMA", [](long double a) { return a > 0 || a != std::floor(a) ? std::tgamma(a) : NAN; }},
  };
  // Of a periodic function at a huge argument, or near a pole, the last digits are rounding.
  const std::set<std::string> periodic{"SEC", "CSC", "TANW"};
  const double huge = std::numeric_limits<double>::max();
  const double arguments[] = {huge, 1e300,     1e20, 1e10, 1e5,   710,    171,    50, 49, 44,  43, 30,
                              23.1, 1 + 1e-15, 1,    0.5,  1e-10, 1e-300, 5e-324, 0,  90, 180, 360};
  std::set<std::string> tried;
  for (const std::string_view keywords :
       {"SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN",
        "F1 F2 F3 F4 COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI",
        "BETA BESSJ0 BESSJ1 WURZEL WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN",
        "FRAC EXPP GAMMALN HEAVISIDE SINW COSW TANW COTW ARCTANW ARCSINW GSUMME SN CN",
        "DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC COTH SZ W5 GAUSSPHI"}) {
    for (const std::string& keyword : platform::splitWords(keywords)) {
      tried.insert(keyword);
      const Term alone(keyword + "(X)"), scaled(keyword + "(X)/10000000000"), negated("0-" + keyword + "(X)");
      for (const double magnitude : arguments) {
        for (const double x : {magnitude, -magnitude}) {
          SCOPED_TRACE(fmt::format("{}({})", keyword, x));
          const TermValue value = alone.evaluate(x), small = scaled.evaluate(x), opposite = negated.evaluate(x);
          ASSERT_TRUE(std::isfinite(value.value));
          EXPECT_LE(std::abs(value.value), kTooLarge);
          EXPECT_EQ(opposite.usable(), value.usable());
          const auto formula = formulas.find(keyword);
          if (formula == formulas.end()) continue;
          const long double truth = formula->second(x);
          const bool exact = !periodic.contains(keyword) || (std::abs(x) < 1e6 && std::abs(truth) <= kTooLarge);
          if (!std::isfinite(truth)) {
            EXPECT_FALSE(value.usable());
            EXPECT_FALSE(small.usable());
          } else if (std::abs(truth) > kTooLarge) {
            EXPECT_FALSE(value.usable()) << "true value " << static_cast<double>(truth);
            if (small.usable() && exact) {
              EXPECT_NEAR(small.value, static_cast<double>(truth / 1e10L), 1e-9 * std::abs(small.value));
            }
          } else if (value.usable() && exact) {
            EXPECT_NEAR(value.value, static_cast<double>(truth), 1e-9 * std::abs(static_cast<double>(truth)) + 1e-12);
          }
        }
      }
    }
  }
  EXPECT_EQ(tried.size(), 73u);
}

TEST(Keywords, ReportTheEdgesOfTheirDomains) {
  termspeicher = {};
  const std::pair<TermStatus, const char*> groups[] = {
      {kMalformed, "EULERPHI(0) EULERPHI(10001) COTH(0) F1(1)"},
      {kOutOfDomain,
       "SQRT(-1) W4(-1) LN(0) LG(0) LD(0) SI(0) SI(50) CI(0) CI(50) EI(0) EI(40) CSC(0) ARCSIN(1.1) ARCCOS(-1.1) "
       "ARCSINW(2) ARCSEC(0.5) ARCCSC(0.5) COSH(50) ARCOSH(0.9) ARTANH(1) LOG(2) WP(2) EXPP(2) FRAC(10000000000)"},
      {kStep, "INT(1) HEAVISIDE(1)"},
      {kClamped, "GAMMA(0) GAMMA(-3) GAMMA(44) GAMMALN(21) GAMMALN(-0.5) DIGAMMA(0) DIGAMMA(-2) BETA(0) GAUSS(51)"},
  };
  for (const auto& [status, texts] : groups) {
    for (const std::string& text : platform::splitWords(texts))
      EXPECT_EQ(Term(text).evaluate(0).status, status) << text;
  }
}

}  // namespace
}  // namespace terms
