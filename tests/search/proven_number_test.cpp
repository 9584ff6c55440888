#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/number_text.h"
#include "search/proven_turn.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

/// sign·e^-n as the power of ten with four decimals at most, from log10 of it at 256 bits: 2,5765E-869 for n = 2000,
/// with the decimal mark set.
std::string powerOfTenOfExp(int n, int sign) {
  mpfr_t l, ten;
  mpfr_inits2(256, l, ten, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_si(l, -n, MPFR_RNDN);
  mpfr_set_ui(ten, 10, MPFR_RNDN);
  mpfr_log(ten, ten, MPFR_RNDN);
  mpfr_div(l, l, ten, MPFR_RNDN);  // log10 e^-n
  long power = mpfr_get_si(l, MPFR_RNDD);
  mpfr_sub_si(l, l, power, MPFR_RNDN);
  mpfr_exp10(l, l, MPFR_RNDN);
  double mantissa = mpfr_get_d(l, MPFR_RNDN);
  mpfr_clears(l, ten, static_cast<mpfr_ptr>(nullptr));
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.4f", mantissa);
  if (std::string(digits).starts_with("10")) {
    ++power;
    std::snprintf(digits, sizeof digits, "%.4f", mantissa / 10);
  }
  std::string text = digits;
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return base::withDecimalMark((sign < 0 ? "-" : "") + text + "E" + std::to_string(power));
}

/// Values below the doubles read as the least double in their bounds; what is written is what they prove, e^-n, and
/// never 4,9407E-324. From a value, a slope and a value that a sum brings below the doubles, for e^-n known exactly.
TEST(ProvenNumber, WritesValuesBelowTheDoublesAsTheirPowerOfTen) {
  for (const int n : {50, 700, 745, 800, 1702, 2000, 3404, 20000}) {
    SCOPED_TRACE(n);
    const std::string e = "EXP(0-" + std::to_string(n) + ")";
    const terms::Enclosure value = terms::TermEnclosure(terms::Term(e), terms::TermEnclosure::Mode::Pure).at(0, 256);
    EXPECT_EQ(provenNumber(value, 4, 4), powerOfTenOfExp(n, 1));
    const terms::Enclosure negative =
        terms::TermEnclosure(terms::Term("0-" + e), terms::TermEnclosure::Mode::Pure).at(0, 256);
    EXPECT_EQ(provenNumber(negative, 4, 4), powerOfTenOfExp(n, -1));
    const terms::Enclosure sum =
        terms::TermEnclosure(terms::Term("X^2+" + e), terms::TermEnclosure::Mode::Pure).at(0, 256);
    EXPECT_EQ(provenNumber(sum, 4, 4), powerOfTenOfExp(n, 1));
    const terms::Enclosure slope =
        terms::TermEnclosure(terms::Term(e + "*SIN(X)"), terms::TermEnclosure::Mode::Pure).derivativeOver(0, 0, 1, 256);
    EXPECT_EQ(provenNumber(slope, 4, 4), powerOfTenOfExp(n, 1));
  }
}

/// Where the bounds tell no more than the least double, as a sign proven while the ball holds 0, nothing is written:
/// neither that double nor 0.
TEST(ProvenNumber, WritesNothingWhereOnlyTheSignIsProven) {
  const double least = std::nextafter(0.0, 1.0);
  const terms::Enclosure signOnly{.lower = least, .upper = 1e-300, .defined = terms::Defined::Everywhere};
  EXPECT_EQ(provenNumber(signOnly, 4, 4), std::nullopt);
  const terms::Enclosure ordinary{.lower = 1.0379e-46, .upper = 1.0381e-46, .defined = terms::Defined::Everywhere};
  EXPECT_EQ(provenNumber(ordinary, 4, 4), base::withDecimalMark("1.038E-46"));
}

}  // namespace
}  // namespace search
