#include "numbers/mp/mp_int.h"

#include <limits>

#include "judge.h"
#include "numbers/mp/errors.h"
#include "numbers/mp/kernel.h"
#include "numbers/mp/roots.h"
#include "numbers/mp/routines.h"

namespace numbers {
namespace {

using namespace judge;

/// Small lengths, and those on both sides of each change of method.
std::vector<std::size_t> tellingSizes() {
  std::vector<std::size_t> sizes{0, 1, 2, 3, 5, 6, 7, 8, 9, 24, 25, 3 * kernel::kToomCutoff + 1};
  for (const std::size_t cutoff : {kernel::kKaratsubaCutoff, 2 * kernel::kKaratsubaCutoff, kernel::kToomCutoff,
                                   kernel::kRecursiveDivisionCutoff, 2 * kernel::kRecursiveDivisionCutoff}) {
    sizes.insert(sizes.end(), {cutoff - 1, cutoff, cutoff + 1, cutoff + 2});
  }
  return sizes;
}

TEST(MpInt, AddsSubtractsMultipliesAndComparesLikeGmp) {
  Operands operands;
  for (const std::size_t aSize : tellingSizes()) {
    for (const std::size_t bSize : tellingSizes()) {
      for (int round = 0; round < (aSize == bSize ? 30 : 2); ++round) {
        SCOPED_TRACE(testing::Message() << aSize << " and " << bSize << " limbs");
        const mp_int a = operands.withSign(aSize);
        const mp_int b = operands.withSign(bSize);
        ASSERT_EQ(a + b, gmp(mpz_add, a, b));
        ASSERT_EQ(a - b, gmp(mpz_sub, a, b));
        ASSERT_EQ(a * b, gmp(mpz_mul, a, b));
        ASSERT_EQ(mp_int(a) *= b, a * b);
        ASSERT_EQ(square(a), gmp(mpz_mul, a, a));
        ASSERT_EQ(mp_cmp(a, b), sgn(mpz_class(toGmp(a) - toGmp(b))));
      }
    }
  }
}

TEST(MpInt, DividesLikeGmp) {
  Operands operands;
  for (const std::size_t quotientSize : tellingSizes()) {
    for (const std::size_t divisorSize : tellingSizes()) {
      if (divisorSize == 0) continue;
      SCOPED_TRACE(testing::Message() << quotientSize << " and " << divisorSize << " limbs");
      const mp_int b = operands.withSign(divisorSize);
      const mp_int multiple = b * operands.withSign(quotientSize);
      for (const mp_int& a : {operands.withSign(quotientSize + divisorSize), multiple, multiple - 1, multiple + 1}) {
        ASSERT_EQ(a / b, gmp(mpz_tdiv_q, a, b));
        ASSERT_EQ(a % b, gmp(mpz_tdiv_r, a, b));
        ASSERT_EQ(floorMod(a, b), gmp(mpz_fdiv_r, a, b));
      }
    }
  }
}

TEST(MpInt, AnOperandMayBeTheResult) {
  for (const mp_int& start : {mp_int(-7), -power(7, 200)}) {
    const auto afterwards = [&](void (*routine)(const mp_int&, const mp_int&, mp_int&)) {
      mp_int x = start;
      routine(x, x, x);
      return x;
    };
    EXPECT_EQ(afterwards(mp_add), start * 2);
    EXPECT_EQ(afterwards(mp_sub), 0);
    EXPECT_EQ(afterwards(mp_mul), square(start));
    EXPECT_EQ(afterwards(mp_div), 1);
    EXPECT_EQ(afterwards(mp_mod), 0);
  }
}

TEST(MpInt, ShiftsAndPowersLikeGmp) {
  Operands operands;
  for (int round = 0; round < 2000; ++round) {
    const mp_int a = operands.withSign(operands.below(9));
    const int bits = operands.below(2) == 0 ? operands.below(600) : 64 * operands.below(9);
    ASSERT_EQ(a << bits, gmp(mpz_mul_2exp, a, bits));
    ASSERT_EQ(a >> bits, gmp(mpz_tdiv_q_2exp, a, bits));
    ASSERT_EQ(a.lowBits(bits), gmp(mpz_tdiv_r_2exp, a, bits));
    ASSERT_EQ(power(a, bits % 23), gmp(mpz_pow_ui, a, bits % 23));
    mp_int result;
    mp_mod_2k(a, bits, result);
    ASSERT_EQ(result, gmp(mpz_fdiv_r_2exp, a, bits));
    mp_or(absolute(a), bits, result);
    ASSERT_EQ(result, gmp(mpz_ior, absolute(a), mp_int(bits)));
  }
}

TEST(MpInt, TakesRootsLikeGmp) {
  Operands operands;
  for (int round = 0; round < 600; ++round) {
    const mp_int root = operands.positive(1 + operands.below(round % 50 == 0 ? 100 : 4));
    const int degree = 1 + operands.below(12);
    for (const mp_int& n : {root, square(root), square(root) - 1, power(root, degree), power(root, degree) - 1}) {
      const auto [low, rest] = sqrtRem(n);
      ASSERT_EQ(low, gmp(mpz_sqrt, n));
      ASSERT_EQ(square(low) + rest, n);
      ASSERT_EQ(mp_is_square(n), rest.isZero());
      ASSERT_EQ(iroot(n, degree), gmp(mpz_root, n, degree));
    }
  }
}

TEST(MpInt, ConvertsTextLikeGmp) {
  Operands operands;
  for (const int radix : {2, 3, 10, 16, 36}) {
    for (const std::size_t size : tellingSizes()) {
      const mp_int round = power(radix, static_cast<int>(size) * 19);
      for (const mp_int& value : {operands.withSign(size), round, round - 1, round + 1}) {
        const std::string text = toGmp(value).get_str(radix);
        ASSERT_EQ(value.toString(radix), text);
        ASSERT_EQ(mp_int(text, radix), value);
      }
    }
  }
}

TEST(MpInt, ReadsOnlyWellFormedText) {
  EXPECT_EQ(mp_int(" \t-0042"), -42);
  EXPECT_EQ(mp_int("+7"), 7);
  EXPECT_EQ(mp_int("-0"), 0);
  EXPECT_EQ(mp_int("Ff", 16), 255);
  for (const char* text : {"", "  ", "12 ", "1,000", "--1"}) {
    EXPECT_EQ(faultOf<MPXBadArg>([&] { mp_int{text}; }), "s_mp_read_radix: invalid char in str") << text;
  }
  for (const char* text : {"-", "x1"}) {
    EXPECT_EQ(faultOf<MPXBadArg>([&] { mp_int{text}; }), "s_mp_read_radix: invalid number syntax") << text;
  }
  EXPECT_FALSE(mp_int::parse("12", 2));
}

TEST(MpInt, LimitsShortTexts) {
  EXPECT_EQ(mp_radix_size(-999, 10), 6);
  EXPECT_EQ(mp_decimal(power(10, 252)).size(), 253U);
  EXPECT_EQ(mp_decimal(power(10, 299)), "");
  char buffer[5];
  mp_toradix_n(-123456, buffer, 10);
  EXPECT_STREQ(buffer, "-456");
}

TEST(MpInt, ConvertsToMachineNumbersThatFit) {
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(mp_int(kLowest).toInt64(), kLowest);
  EXPECT_EQ((mp_int(kLowest) - 1).toInt64(), std::nullopt);
  EXPECT_EQ((-mp_int(kLowest)).toInt64(), std::nullopt);
  EXPECT_EQ(mp_int(-1).toUint64(), std::nullopt);
  EXPECT_NEAR(static_cast<double>(power(-10, 101).toReal()), -1e101, 1e86);
}

TEST(MpInt, DigitRoutinesCountThirtyOneBits) {
  mp_int number = 5;
  mp_lshd(number, 2);
  number += (mp_int(7) << 31) + 9;
  EXPECT_EQ(mp_used(number), 3);
  EXPECT_EQ(mp_get_int(-number), -9);
  mp_int window;
  s_mp_window(-number, 1, 99, window);
  EXPECT_EQ(window, (mp_int(5) << 31) + 7);
  s_mp_window(number, 3, 5, window);
  EXPECT_EQ(window, 0);
}

TEST(MpInt, NamedRoutinesKeepTheirSignRules) {
  mp_int q;
  mp_int r;
  mp_divrem(-7, 2, &q, &r);
  EXPECT_EQ(std::pair(q, r), std::pair(mp_int(-3), mp_int(-1)));
  mp_divrem(-7, 2, nullptr, &r);
  EXPECT_EQ(r, 1);
  mp_digit rest = 0;
  s_mp_div_d(-13, 5, &q, rest);
  EXPECT_EQ(std::pair(q, rest), std::pair(mp_int(-2), 3U));
  mp_karatsuba_mul(-3, 4, r);
  EXPECT_EQ(r, 12);
  for (const auto [base, exponent, expected] : {std::array{-2, 3, -8}, {-1, -7, -1}, {0, 0, 1}, {5, -1, 0}}) {
    mp_set_pow(r, base, exponent);
    EXPECT_EQ(r, expected);
  }
}

TEST(MpInt, FaultsNameTheRoutine) {
  mp_int r = 1;
  EXPECT_EQ(faultOf<MPXRange>([&] { mp_div(1, 0, r); }), "mp_divrem: b=0");
  EXPECT_EQ(faultOf<MPXRange>([&] { mp_mod(1, 0, r); }), "s_mp_mod_int: b=0");
  EXPECT_EQ(faultOf<MPXRange>([&] { mp_expt_int(2, -1, r); }), "mp_expt_int: b < 0");
  EXPECT_EQ(faultOf<MPXRange>([&] { mp_sqrt(-1, r); }), "mp_sqrt: a < 0");
  EXPECT_EQ(faultOf<MPXBadArg>([&] { mp_sqrtrem(4, r, r); }), "mp_sqrtrem: @s=@r");
  EXPECT_EQ(faultOf<MPXRange>([&] { mp_shl(1, MP_MAXBIT + 1, r); }), "mp_shl: b>MP_MAXBIT");
  EXPECT_EQ(faultOf<MPXMaxDigits>([&] { mp_lshd(r, 1 << 24); }), "mp_lshd");
  EXPECT_EQ(faultOf<MPXMaxDigits>([&] { power(10, 2'000'000'000); }), "mp_grow");
}

}  // namespace
}  // namespace numbers
