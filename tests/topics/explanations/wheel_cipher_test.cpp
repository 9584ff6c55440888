#include "topics/explanations/explanation/wheel_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/error.h"

namespace topics::explanations {
namespace {

TEST(WheelCipher, TheAlphabetsArePermutationsOfTheLetters) {
  const std::vector<std::string> alphabets = WheelCipher::makeAlphabets();
  ASSERT_EQ(alphabets.size(), 25u);
  EXPECT_EQ(std::set<std::string>(alphabets.begin(), alphabets.end()).size(), 25u);
  for (std::string alphabet : alphabets) {
    std::ranges::sort(alphabet);
    EXPECT_EQ(alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  }
  EXPECT_THROW(WheelCipher({"ABC"}), platform::Error);
}

TEST(WheelCipher, DecodingWithTheOppositeShiftGivesTheMessageBack) {
  WheelCipher sender(WheelCipher::makeAlphabets()), receiver(WheelCipher::makeAlphabets());
  const std::string message = WheelCipher::messageOf("Treffen um 7 Uhr am Brückentor, Tür drei");
  EXPECT_EQ(message, "TREFFENUMUHRAMBRCKENTORTR");  // letters A to Z only, at most 25
  const std::string secret = sender.encode(message, 3);
  EXPECT_EQ(sender.inputRow(), message);
  EXPECT_NE(secret, message);
  EXPECT_EQ(receiver.encode(secret, 26 - 3), message);
}

TEST(WheelCipher, AnInvalidOrderIsReplacedByTheDefaultAndRepeatsAreAllowed) {
  EXPECT_FALSE(WheelCipher::validOrder("QWERTZUIOPSDFGHJKLYXCVBN"));   // 24
  EXPECT_FALSE(WheelCipher::validOrder("AWERTZUIOPSDFGHJKLYXCVBNM"));  // A names no disk
  EXPECT_FALSE(WheelCipher::validOrder("1WERTZUIOPSDFGHJKLYXCVBNM"));
  EXPECT_TRUE(WheelCipher::validOrder("QQERTZUIOPSDFGHJKLYXCVBNM"));
  WheelCipher cipher(WheelCipher::makeAlphabets());
  cipher.setOrder("ABC");
  EXPECT_EQ(cipher.order(), WheelCipher::kDefaultOrder);
  // A turn moves the next letter of the rim onto the input row, a full turn returns.
  const char before = cipher.letter(4, 1);
  cipher.turn(4, 1);
  EXPECT_EQ(cipher.letter(4, 0), before);
  cipher.turn(4, 25);
  EXPECT_EQ(cipher.position(4), 0);
}

}  // namespace
}  // namespace topics::explanations
