#include "topics/explanations/fourteen_topics/pairing_drill.h"

#include <gmock/gmock.h>

#include <set>

namespace topics::explanations {
namespace {

TEST(PairingDrill, CardsShowTheirNumbersAndEquations) {
  struct Case {
    Card card;
    std::string text;
    std::string base;
  };
  const std::vector<Case> cases = {
      {{10, 0, 1, CardKind::Binary}, "1010", "2"},
      {{255, 0, 1, CardKind::Hexadecimal}, "FF", "16"},
      {{1994, 0, 1, CardKind::Roman}, "MCMXCIV", ""},
      {{2, 3, 1, CardKind::NormalForm}, "x²-5x+6=0", ""},
      {{2, -2, 1, CardKind::NormalForm}, "x²-4=0", ""},
      {{2, -2, 1, CardKind::ProductForm}, "(x-2)(x+2)=0", ""},
      {{0, 3, 1, CardKind::ProductForm}, "x(x-3)=0", ""},
      {{0, 0, 1, CardKind::ProductForm}, "x²=0", ""},
      {{1, 0, 1, CardKind::NormalForm}, "x²-x=0", ""},
      {{2, 3, -1, CardKind::GeneralForm}, "-x²+5x-6=0", ""},
      {{2, 3, 2, CardKind::GeneralForm}, "2x²-10x+12=0", ""},
      {{3, 3, 1, CardKind::Roots}, "3", ""},
      {{-1, 4, 1, CardKind::Roots}, "-1 ; 4", ""},
      {{4, 0, -1, CardKind::LinearEquation}, "-x+4=0", ""},
      {{-2, 0, 3, CardKind::LinearEquation}, "3x+6=0", ""},
      {{-2, 0, 1, CardKind::LinearEquation}, "x+2=0", ""},
  };
  for (const Case& c : cases) {
    const CardText text = zellentext(c.card);
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.base, c.base);
  }
}

TEST(PairingDrill, TheGradeFallsOneStepForEveryTwoErrors) {
  for (const auto& [errors, grade] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}, {9, 6}, {30, 6}}) {
    EXPECT_EQ(note(errors), grade) << errors;
  }
  EXPECT_EQ(note(1 + 10 - 7), 3);  // cancelled after 7 pairs with 1 error
}

/// The indices of the lower half's partner of each upper card, by the drill's own rule of values.
int partnerOf(const PairingDrill& drill, int upper) {
  for (int k = kCards / 2; k < kCards; ++k) {
    if (drill.cards()[k].a == drill.cards()[upper].a && drill.cards()[k].b == drill.cards()[upper].b) return k;
  }
  return -1;
}

TEST(PairingDrill, EachExerciseDealsTenPairsAndFourSingleCards) {
  platform::Random random(7);
  for (int type = 0; type < kExerciseTypes; ++type) {
    SCOPED_TRACE(type);
    PairingDrill drill;
    drill.start(type, random);
    int pairs = 0;
    for (int k = 0; k < kCards / 2; ++k) pairs += partnerOf(drill, k) >= 0;
    EXPECT_EQ(pairs, kPairs);
  }
}

TEST(PairingDrill, OnlyAnUpperCardWithItsLowerPartnerIsAPair) {
  platform::Random random(3);
  PairingDrill drill;
  drill.start(10, random);
  int upper = 0;
  while (partnerOf(drill, upper) < 0) ++upper;
  const int lower = partnerOf(drill, upper);
  const int other = (upper + 1) % (kCards / 2);

  EXPECT_EQ(drill.click(upper), PairingDrill::Click::Selected);
  EXPECT_EQ(drill.click(other), PairingDrill::Click::Error);  // two equations
  EXPECT_TRUE(drill.errorShown());
  EXPECT_EQ(drill.click(lower), PairingDrill::Click::Nothing);  // no third card
  EXPECT_EQ(drill.click(other), PairingDrill::Click::Deselected);
  EXPECT_EQ(drill.click(lower), PairingDrill::Click::Pair);
  EXPECT_EQ(drill.found(), 1);
  EXPECT_EQ(drill.errors(), 1);
  EXPECT_EQ(drill.click(lower), PairingDrill::Click::Nothing);  // done

  drill.cancel();
  for (const Card& card : drill.cards()) EXPECT_EQ(card.state, CardState::Done);
}

TEST(PairingDrill, FindingAllPairsFinishesTheTest) {
  platform::Random random(11);
  PairingDrill drill;
  drill.start(6, random);
  for (int k = 0; k < kCards / 2; ++k) {
    if (const int partner = partnerOf(drill, k); partner >= 0) {
      drill.click(k);
      drill.click(partner);
    }
  }
  EXPECT_TRUE(drill.finished());
  EXPECT_FALSE(drill.running());
  EXPECT_EQ(drill.errors(), 0);
}

}  // namespace
}  // namespace topics::explanations
