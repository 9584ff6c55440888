#include "numbers/bignum/complex_term.h"

#include <gtest/gtest.h>

#include <numbers>

namespace numbers {
namespace {

using std::numbers::pi;

struct Case {
  const char* term;
  KomplexWert z;
  KomplexWert expected;
  int status = kKomplexGueltig;
};

void expectValue(const Case& c, double tolerance = 1e-9) {
  const KomplexWert w = komplextermwert(c.term, c.z);
  EXPECT_NEAR(w.real(), c.expected.real(), tolerance) << c.term;
  EXPECT_NEAR(w.imag(), c.expected.imag(), tolerance) << c.term;
  EXPECT_EQ(komplexfehler, c.status) << c.term;
}

TEST(Komplextermwert, EvaluatesTheOperatorsAndTheirOrder) {
  const KomplexWert z{3, 4};
  const Case cases[] = {
      {"Z", z, z},
      {"-Z", z, -z},
      {"(-Z)", z, -z},
      {"Z*Z", z, {-7, 24}},
      {"Z\xC2\xB7Z", z, {-7, 24}},
      {"1/Z", z, {0.12, -0.16}},
      {"Z^0", z, 1},
      {"0^0", z, 1},
      {"2^3^2", z, 64},        // equal ranks group from the left
      {"-Z^2", {0, 1}, -1},    // the sign binds tighter than the power
      {"(0-Z^2)", {0, 1}, 1},  // a subtraction does not
      {"2+3*4", z, 14},
      {"2*(3+4)", z, 14},
      {"|Z|", z, 5},
      {"|Z|+1", z, 6},
      {"Z+", z, z},    // a last character is never an operator
      {"Z)+1", z, z},  // a stray bracket ends the term
      {"I*I", z, -1},
      {"PI", z, pi},
      {"\xC3\x89", z, std::numbers::e},
      {"2,5*Z", z, {7.5, 10}},
      {"1/(Z-Z)", z, 1e10, kKomplexAusserhalb},
      {"", z, 0, kKomplexFehlerhaft},
      {"X", z, 0, kKomplexFehlerhaft},
      {"Z$2", z, z, kKomplexFehlerhaft},
  };
  for (const Case& c : cases) expectValue(c);
}

TEST(Komplextermwert, ReadsTheParameters) {
  komplexp = {2, 0};
  komplexq = {0, 1};
  expectValue({"P*Z", {1, 1}, {2, 2}});
  expectValue({"Q", 0, {0, 1}});
  komplexp = komplexq = 0;
}

TEST(Komplextermwert, FindsFunctionsByTheStartOfTheirName) {
  const KomplexWert z{1, 2};
  const Case cases[] = {
      {"SQR(Z)", z, {-3, 4}},
      {"S(Z)", z, {-3, 4}},  // the first name that begins so
      {"SQRT(Z*Z)", z, z},
      {"CO(0)", z, 1},
      {"ABS(3+4*I)", z, 5},
      {"TRE(Z)", z, 1},
      {"TIM(Z)", z, {0, 2}},
      {"CONJ(Z)", z, {1, -2}},
      {"EXP(I*PI)", z, -1},
      {"LN(-1)", z, {0, pi}},
      {"LN(0)", z, 0, kKomplexAusserhalb},
      {"QR(Z)", z, 0, kKomplexFehlerhaft},  // QR begins no name
      {"FOO(Z)", z, 0, kKomplexFehlerhaft},
      {"SIN(120+Z)", z, 0},  // beyond the range of the sine
      {"SIN(Z)", z, {std::sin(1) * std::cosh(2), std::cos(1) * std::sinh(2)}},
      {"GAMMA(5)", z, 24},
      {"COSH(I*PI)", z, -1},
  };
  for (const Case& c : cases) expectValue(c, 1e-9);
}

TEST(Komplextermwert, ReportsHugeValuesAndStaysFinite) {
  expectValue({"10^20", 0, 1e30, kKomplexZuGross});
  expectValue({"EXP(1000)", 0, 100000, kKomplexZuGross});
  for (const char* term : {"GAMMA(200)", "EXP(1000)*0", "TAN(PI/2)", "1E308*1E308", "SQR(10^200)"}) {
    const KomplexWert w = komplextermwert(term, 0);
    EXPECT_TRUE(std::isfinite(w.real()) && std::isfinite(w.imag())) << term;
  }
}

TEST(Komplextermwert, RiemannSumApproachesZeta) {
  // 48 terms of the series for ζ(4) = π⁴/90 leave a remainder of about 1/(3·48³).
  const KomplexWert w = komplextermwert("RIEMANN(Z)", 4);
  EXPECT_NEAR(w.real(), std::pow(pi, 4) / 90, 4e-6);
}

TEST(SpecialFunctions, ExponentialIntegralMatchesPublishedValues) {
  const struct {
    KomplexWert z, expected;
  } cases[] = {
      {1, 0.21938393439552027},
      {10, 4.156968929685324e-06},
      {20, 9.8355252906498817e-11},
      {{0, 1}, {-0.33740392290096813, -0.62471325642771360}},  // -Ci(1) + i(Si(1) - π/2)
      {-1, {-1.8951178163559368, -pi}},                        // -Ei(1) - iπ
  };
  for (const auto& [z, expected] : cases) {
    const KomplexWert w = exponentialIntegral(z);
    EXPECT_NEAR(w.real(), expected.real(), 1e-12 + 1e-10 * std::abs(expected)) << z;
    EXPECT_NEAR(w.imag(), expected.imag(), 1e-12 + 1e-10 * std::abs(expected)) << z;
  }
  EXPECT_EQ(exponentialIntegral(0), KomplexWert(1e10));
}

TEST(SpecialFunctions, DigammaMatchesPublishedValues) {
  constexpr double kEulerGamma = 0.57721566490153286;
  EXPECT_NEAR(digamma(1).real(), -kEulerGamma, 1e-12);
  EXPECT_NEAR(digamma(0.5).real(), -kEulerGamma - 2 * std::log(2.0), 1e-12);
  EXPECT_NEAR(digamma(-0.5).real(), -kEulerGamma - 2 * std::log(2.0) + 2, 1e-11);
  // Im ψ(iy) = 1/(2y) + (π/2) coth(πy)
  EXPECT_NEAR(digamma({0, 1}).imag(), 0.5 + pi / 2 / std::tanh(pi), 1e-11);
  for (const double pole : {0.0, -1.0, -2.0}) {
    expectValue({"DIGAMMA(Z)", pole, 1e10, kKomplexAusserhalb});
  }
}

TEST(Komplextermwert, APoleHasNoValue) {
  const struct {
    const char* term;
    KomplexWert z;
  } poles[] = {
      {"GAMMA(Z)", 0}, {"GAMMA(Z)", -1},  {"GAMMA(Z)", -7},   {"DIGAMMA(Z)", 0},  {"DIGAMMA(Z)", -3},
      {"EI(Z)", 0},    {"CSC(Z)", 0},     {"COT(Z)", 0},      {"COTH(Z)", 0},     {"1/Z", 0},
      {"LN(Z)", 0},    {"RIEMANN(Z)", 1}, {"TAN(Z)", pi / 2}, {"SEC(Z)", pi / 2}, {"TANH(Z)", {0, pi / 2}},
      {"CSC(Z)", pi},  {"COT(Z)", -pi},
  };
  for (const auto& [term, z] : poles) {
    komplextermwert(term, z);
    EXPECT_NE(komplexfehler, kKomplexGueltig) << term << " at " << z;
  }
  // Beside a pole the functions have their values.
  expectValue({"DIGAMMA(Z)", 1, -0.57721566490153286});
  expectValue({"GAMMA(Z)", -0.5, -2 * std::sqrt(pi)}, 1e-9);
  expectValue({"COT(Z)", pi / 4, 1}, 1e-12);
}

TEST(SpecialFunctions, JacobiFunctionsKeepTheirIdentities) {
  // k = 0 gives the circular functions, k = 1 the hyperbolic ones, and sn(K) = 1 with K(0.5) = 1.6857503548125961.
  const KomplexWert z{0.7, 0.3};
  EXPECT_NEAR(std::abs(jacobiElliptic(z, 0).sn - std::sin(z)), 0, 1e-12);
  EXPECT_NEAR(std::abs(jacobiElliptic(0.7, 1).sn - std::tanh(0.7)), 0, 1e-12);
  EXPECT_NEAR(jacobiElliptic(1.6857503548125961, 0.5).sn.real(), 1, 1e-9);
  for (const KomplexWert w : {KomplexWert(0.4, 0), KomplexWert(0, 0.6), z}) {
    const JacobiWerte j = jacobiElliptic(w, 0.6);
    EXPECT_NEAR(std::abs(j.sn * j.sn + j.cn * j.cn - 1.0), 0, 1e-12) << w;
    EXPECT_NEAR(std::abs(j.dn * j.dn + 0.36 * j.sn * j.sn - 1.0), 0, 1e-12) << w;
  }
  jacobimodul = 3;  // used as 1
  expectValue({"SN(Z)", 0.7, std::tanh(0.7)});
  jacobimodul = 0.2;
}

TEST(Komplextermvorbereiten, TrimsAndLeadsSignsWithZero) {
  const struct {
    const char* typed;
    const char* prepared;
  } cases[] = {{"  -Z ^ 2 ", "0-Z^2"}, {"+Z", "0+Z"}, {"1,5*Z", "1.5*Z"}, {"", ""}, {"\t Z\n", "Z"}};
  for (const auto& [typed, prepared] : cases) {
    std::string term = typed;
    komplextermvorbereiten(term);
    EXPECT_EQ(term, prepared) << typed;
  }
}

// A field of terms in Z says what every term field says: a character the language lacks, a number with two marks, a
// term with a value nowhere, a number that no double holds; a term with poles is taken.
TEST(Komplextermfehler, RefusesAsEveryTermFieldDoes) {
  const struct {
    std::string typed;
    std::string refusal;
  } cases[] = {
      {"", "Bitte geben Sie bei F(Z) einen Term ein."},
      {"Z;2", "„Z;2“ ist für F(Z) kein lesbarer Term."},
      {"0.0.0", "„0.0.0“ ist für F(Z) kein lesbarer Term."},
      {"31.2.2023", "„31.2.2023“ ist für F(Z) kein lesbarer Term."},
      {"SIN((", "„SIN((“ ist für F(Z) kein lesbarer Term."},
      {"1/0", "„1/0“ ist für F(Z) an keiner Stelle definiert."},
      {"Z+" + std::string(400, '7'),
       "„Z+77777777777777777777777777777777777777…“ ist für F(Z) kein lesbarer Term: die Zahl „777777777777…“ an "
       "Stelle 3 ist zu groß für die Rechnung."},
      {"1/Z", ""},
      {"SIN(Z)/10", ""},
  };
  for (const auto& [typed, refusal] : cases) {
    EXPECT_EQ(komplextermfehler(typed, "F(Z)"), refusal) << typed;
    EXPECT_EQ(komplexfehler, kKomplexGueltig) << typed;
  }
}

}  // namespace
}  // namespace numbers
