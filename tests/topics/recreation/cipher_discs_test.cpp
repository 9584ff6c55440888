#include "topics/recreation/recreations/cipher_discs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>
#include <string>

namespace topics::recreation {
namespace {

constexpr double kStep26 = 2 * std::numbers::pi / 26;

TEST(CipherDiscs, TheCaesarDiscAtRestAndTurnedByOneStep) {
  const CipherDisc caesar = caesarDisc();
  EXPECT_EQ(discSteps(caesar, 0, 0), 0);
  EXPECT_EQ(encipher(caesar, 0, false, "Hallo Welt"), "HALLOWELT");
  EXPECT_EQ(discSteps(caesar, kStep26, 0), 1);
  EXPECT_EQ(encipher(caesar, 1, false, "AB"), "ZA");
  // Caesar's own shift of three: the outer ring three steps behind.
  EXPECT_EQ(discSteps(caesar, 0, 3 * kStep26), 23);
  EXPECT_EQ(encipher(caesar, 23, false, "Veni, vidi, vici"), "YHQLYLGLYLFL");
  EXPECT_EQ(decipher(caesar, 23, false, "YHQL YLGL"), "VENIVIDI");
  // Only the difference counts, over any number of turns.
  EXPECT_EQ(discSteps(caesar, 5 * 2 * std::numbers::pi + kStep26, 2 * std::numbers::pi), 1);
  EXPECT_NEAR(snappedAngle(caesar, 1.4 * kStep26), kStep26, 1e-12);
}

TEST(CipherDiscs, TheAlbertiDiscMergesLettersAndAdvancesAfterEachOne) {
  const CipherDisc alberti = albertiDisc();
  std::string inner(alberti.inner);
  std::ranges::sort(inner);
  EXPECT_EQ(inner, "&abcdefghiklmnopqrstvxyz");
  EXPECT_EQ(encipher(alberti, 5, false, "JUW"), encipher(alberti, 5, false, "IVV"));
  EXPECT_EQ(encipher(alberti, 5, false, "a1 ä.b"), encipher(alberti, 5, false, "ab"));

  const std::string cipher = encipher(alberti, 7, true, "eeee");
  ASSERT_EQ(cipher.size(), 4u);
  for (int i = 1; i < 4; ++i) {
    const int before = static_cast<int>(alberti.outer.find(cipher[i - 1]));
    EXPECT_EQ(static_cast<int>(alberti.outer.find(cipher[i])), (before + 23) % 24);
  }
  EXPECT_EQ(decipher(alberti, 7, true, encipher(alberti, 7, true, "Jung und wild")), "IVNGVNDVILD");
  // What is not on the outer ring is skipped.
  EXPECT_EQ(decipher(alberti, 0, false, "a b\nC"), std::string(1, static_cast<char>(std::toupper(alberti.inner[2]))));
}

}  // namespace
}  // namespace topics::recreation
