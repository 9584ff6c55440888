#include "topics/recreation/recreations/number_cards.h"

#include <gmock/gmock.h>

namespace topics::recreation {
namespace {

TEST(NumberCards, EveryNumberIsTheSumOfTheValuesOfTheCardsThatShowIt) {
  for (const CardKind kind : {CardKind::Binary, CardKind::Ternary}) {
    const CardGame game = cardGame(kind);
    for (int card = 1; card <= game.cards; ++card) {
      EXPECT_EQ(std::ssize(cardNumbers(kind, card)), game.perRow * game.cellRows) << card;
    }
    for (int n = 1; n <= game.largest; ++n) {
      CardFlags on{};
      for (int card = 1; card <= game.cards; ++card) on[card] = cardHolds(kind, card, n);
      EXPECT_EQ(cardSum(kind, on), n);
    }
  }
  EXPECT_THAT(cardNumbers(CardKind::Ternary, 1),
              testing::ElementsAre(1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64,
                                   67, 70, 73, 76, 79));
}

TEST(NumberCards, ATernaryCardSwitchesItsPartnerOff) {
  CardFlags on{};
  switchCard(CardKind::Ternary, on, 1);
  switchCard(CardKind::Ternary, on, 2);
  EXPECT_FALSE(on[1]);
  EXPECT_EQ(cardSum(CardKind::Ternary, on), 2);
  for (const int card : {4, 6, 8}) switchCard(CardKind::Ternary, on, card);
  EXPECT_EQ(cardSum(CardKind::Ternary, on), 80);

  CardFlags binary{};
  for (const int card : {1, 2, 6}) switchCard(CardKind::Binary, binary, card);
  EXPECT_EQ(cardSum(CardKind::Binary, binary), 35);
}

TEST(NumberCards, OnlyAClickInsideACardFindsIt) {
  // 1000 × 650: cards 300 × 250 wide and high, the second column from x = 350.
  EXPECT_EQ(cardAt(CardKind::Binary, 1000, 650, {30, 60}), 1);
  EXPECT_EQ(cardAt(CardKind::Binary, 1000, 650, {400, 400}), 4);
  EXPECT_EQ(cardAt(CardKind::Binary, 1000, 650, {335, 100}), std::nullopt);   // between two cards
  EXPECT_EQ(cardAt(CardKind::Ternary, 1000, 650, {800, 600}), std::nullopt);  // the empty ninth place
}

}  // namespace
}  // namespace topics::recreation
