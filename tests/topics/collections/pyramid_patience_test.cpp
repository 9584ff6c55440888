#include "topics/collections/coding/pyramid_patience.h"

#include <gmock/gmock.h>

namespace topics::collections {
namespace {

using State = PyramidPatience::State;
using Variant = PyramidPatience::Variant;

// Values: 1 to 13 the spades from the ace to the king, 14 to 26 the clubs, and so on.
constexpr int kSixOfSpades = 6, kSevenOfClubs = 20, kQueenOfSpades = 12, kQueenOfClubs = 25, kAceOfClubs = 14,
              kKingOfSpades = 13, kAceOfSpades = 1;

/// A patience whose deals leave every card on its own record, so that tests can lay out the cards they need.
struct Table {
  explicit Table(Variant variant) {
    game.setVariant(variant);
    game.layOut(900, 700);
  }
  bool click(int record) {
    const ui::Point at = game.card(record).at;
    return game.press({at.x + 10, at.y + 10});
  }
  PyramidPatience game{[](int) { return 0; }};
};

TEST(PyramidPatience, AKingAloneAndPairsOfThirteenLeaveTheTable) {
  Table t(Variant::OnePyramid);
  t.game.setCard(22, kKingOfSpades, State::Open);
  EXPECT_TRUE(t.click(22));
  EXPECT_EQ(t.game.card(22).state, State::Removed);
  EXPECT_EQ(t.game.points(), 2);
  EXPECT_EQ(t.game.bonus(), 4);
  t.game.setCard(23, kSixOfSpades, State::Open);
  t.game.setCard(24, kSevenOfClubs, State::Open);
  t.click(23);
  t.click(24);
  EXPECT_EQ(t.game.card(24).state, State::Removed);
  // Twice the bonus, and cards 16 and 17 uncovered, 10 points each.
  EXPECT_EQ(t.game.points(), 2 + 8 + 20);
  EXPECT_EQ(t.game.card(16).state, State::Open);
  EXPECT_EQ(t.game.card(17).state, State::Open);
  t.game.setCard(25, kQueenOfSpades, State::Open);
  t.game.setCard(26, kQueenOfClubs, State::Open);
  t.click(25);
  t.click(26);
  EXPECT_EQ(t.game.card(26).state, State::Open);  // two queens make 24
  EXPECT_TRUE(t.game.card(25).selected && t.game.card(26).selected);
  EXPECT_FALSE(t.click(27));  // a third card is not taken
  t.click(26);
  EXPECT_FALSE(t.game.card(26).selected);
}

TEST(PyramidPatience, TheLeftPileRunsThroughThreeTimes) {
  Table t(Variant::OnePyramid);
  EXPECT_EQ(t.game.stockPointer(), 51);
  for (int k = 0; k < 23; ++k) t.game.draw();
  EXPECT_EQ(t.game.stockPointer(), 28);
  EXPECT_EQ(t.game.points(), -46);
  t.game.draw();  // recycled
  EXPECT_EQ(t.game.stockPointer(), 52);
  EXPECT_EQ(t.game.passes(), 1);
  EXPECT_EQ(t.game.points(), -96);
  EXPECT_EQ(t.game.scoreLine(), "0 Punkte / Runde 1/2");
  for (int k = 0; k < 24; ++k) t.game.draw();
  t.game.draw();
  for (int k = 0; k < 24; ++k) t.game.draw();
  EXPECT_EQ(t.game.passes(), 2);
  EXPECT_EQ(t.game.stockPointer(), 28);
  // Moves remain, but the pile is spent: the round ends, once, and the next one is dealt.
  const PyramidPatience::RoundEnd end = t.game.checkRoundEnd();
  EXPECT_EQ(end.message, "Runde 2 starten");
  EXPECT_EQ(t.game.round(), 2);
  EXPECT_EQ(t.game.passes(), 0);
  EXPECT_EQ(t.game.checkRoundEnd().message, "");
}

TEST(PyramidPatience, ThreePyramidsPlayOneUpOrDownAndTheKingMeetsTheAce) {
  Table t(Variant::ThreePyramids);
  t.game.setCard(52, kAceOfSpades, State::Open);
  t.game.setCard(19, kKingOfSpades, State::Open);
  t.game.setCard(20, kAceOfClubs, State::Open);
  t.game.setCard(21, 5, State::Open);
  EXPECT_FALSE(t.click(21));
  EXPECT_TRUE(t.click(19));  // a king on an ace
  EXPECT_EQ(t.game.card(52).value, kKingOfSpades);
  EXPECT_TRUE(t.click(20));  // an ace on a king
  EXPECT_EQ(t.game.card(10).state, State::Open);
  EXPECT_EQ(t.game.points(), 30);
  // The stock gives the next waste card.
  const ui::Point top = t.game.card(PyramidPatience::kBack).at;
  EXPECT_TRUE(t.game.press({top.x + 10, top.y + 10}));
  EXPECT_EQ(t.game.card(52).value, 29);
  EXPECT_EQ(t.game.stockPointer(), 22);
}

TEST(PyramidPatience, AnotherVariantKeepsPointsAndRoundAndANewGameDoesNot) {
  Table t(Variant::OnePyramid);
  t.game.tick();
  t.game.setCard(22, kKingOfSpades, State::Open);
  t.click(22);
  EXPECT_EQ(t.game.points(), 0);
  t.game.setCard(23, kKingOfSpades, State::Open);
  t.click(23);
  EXPECT_EQ(t.game.points(), -2 + 2 + 4 + 10);  // a second, two kings, and card 16 uncovered
  t.game.setVariant(Variant::ThreePyramids);
  EXPECT_EQ(t.game.points(), 14);
  EXPECT_EQ(t.game.scoreLine(), "14 Punkte / Runde 1");
  t.game.newGame();
  EXPECT_EQ(t.game.points(), 0);
  EXPECT_EQ(t.game.round(), 1);
}

}  // namespace
}  // namespace topics::collections
