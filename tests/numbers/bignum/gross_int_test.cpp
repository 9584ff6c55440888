#include "numbers/bignum/gross_int.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "platform/error.h"

namespace numbers {
namespace {

TGrossInt read(std::string_view text) {
  TGrossInt number;
  Base10StringToGrossInt(text, number);
  return number;
}

TEST(GrossInt, ConvertsTexts) {
  EXPECT_EQ(read("x-0042"), -42);
  EXPECT_EQ(read("-0").toString(), "0");
  for (const char* text : {"", "x", "-", "12a", "1 2"}) EXPECT_THROW(read(text), platform::ConversionError) << text;
  TGrossInt number;
  std::string bits;
  Base2TextToGrossInt("01x11", number);
  GrossIntToBase2Text(-number, bits);
  EXPECT_EQ(bits, "1011");
}

TEST(GrossInt, DividesLikeEuclidAsJudgedByGmp) {
  gmp_randclass random(gmp_randinit_default);
  for (int i = 0; i < 400; ++i) {
    const mpz_class a = random.get_z_bits(7 * i) * (i % 2 == 0 ? 1 : -1);
    const mpz_class b = (random.get_z_bits(i * i % 900) + 1) * (i % 4 < 2 ? 1 : -1);
    mpz_class remainder;
    mpz_mod(remainder.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    TGrossInt q, r;
    GrossIntDivMod(read(a.get_str()), read(b.get_str()), q, r);
    ASSERT_EQ(r.toString(), remainder.get_str());
    ASSERT_EQ(q.toString(), mpz_class((a - remainder) / b).get_str());
  }
  EXPECT_THROW(TGrossInt(1) / 0, platform::MathError);
}

TEST(GrossInt, SmallDivisors) {
  TGrossInt a = -7;
  std::uint32_t rest = 0;
  GrossIntModByInt(a, 5, rest);
  EXPECT_EQ(rest, 3u);
  GrossIntDivByIntBis(a, 5, rest);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(rest, 2u);
}

TEST(GrossInt, ModularArithmetic) {
  TGrossInt r;
  GrossIntGCD(12, -18, r);
  EXPECT_EQ(r, 6);
  GrossIntInverseMod(3, 7, r);
  GrossIntInverseMod(3, 9, r);
  EXPECT_EQ(r, 5);
  GrossIntPowerMod(4, 13, 497, r);
  EXPECT_EQ(r, 445);
  GrossIntPowerMod(14, 0, 7, r);
  EXPECT_EQ(r, 0);
}

TEST(GrossInt, RabinMillerNeverRejectsAPrime) {
  for (const auto& [n, prime] :
       {std::pair{2, true}, {5, true}, {9973, true}, {1'000'000'007, true}, {1, false}, {561, false}}) {
    bool ok = !prime;
    GrossIntRabinMiller(n, 2000, ok);
    EXPECT_EQ(ok, prime) << n;
  }
}

}  // namespace
}  // namespace numbers
