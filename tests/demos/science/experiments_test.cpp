#include <gmock/gmock.h>

#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace {

using demos::kPi;
using support::Demo;
using testing::Contains;

TEST(PiByChance, CountsOnUnlessItStartsAfresh) {
  Demo demo(41);
  EXPECT_EQ(demo.numberAfter("Versuche"), 100'000);
  EXPECT_EQ(demo.check(1, false).slider(1, 9).button().numberAfter("Versuche"), 1'000'000);
  EXPECT_NEAR(demo.numberAfter("Näherung"), kPi, 0.007);  // four standard deviations
  EXPECT_EQ(demo.radio(2).button().numberAfter("Versuche"), 9000);
}

TEST(PiByChance, TheSliderCountsTheTrialsOfARunOfEitherMethod) {
  Demo demo(41);
  for (const int radio : {2, 1}) {
    demo.radio(radio);
    EXPECT_EQ(demo.numberAfter("Versuche"), radio == 1 ? 100'000 : 1000) << "a run without the button";
    EXPECT_EQ(std::stod(demo.scene().slider(1).text), demo.numberAfter("Versuche"));
  }
}

TEST(PiByChance, NeedlesEstimatePi) {
  Demo demo(41, "Buffonsches Nadelexperiment");
  EXPECT_THAT(demo.texts(), Contains("Buffonsches Nadelexperiment zur Bestimmung von PI"));
  EXPECT_NEAR(demo.slider(1, 50).button().numberAfter("Näherung"), kPi, 0.08);
}

TEST(LawOfLargeNumbers, LabelsTheTrialsThatAreMade) {
  Demo demo(40);
  demo.slider(1, 4).slider(2, 25).button();
  EXPECT_EQ(demo.numberAfter("Wahrscheinlichkeit für Ergebnis"), 25);
  EXPECT_THAT(demo.texts(), Contains("10000")) << "100 columns of 4 · 25 trials";
}

TEST(DiceDiagram, SevenIsASixthOfAllSums) {
  Demo demo(38);
  demo.slider(1, 1000).radio(2).steps(199);
  EXPECT_THAT(demo.texts(), Contains("200000 Würfe")) << "the single die's throws are gone";
  const std::vector<std::string> texts = demo.texts();
  EXPECT_NEAR(std::stod(*std::next(std::ranges::find(texts, "7"))), 100.0 / 6, 0.4);
}

TEST(DiceDiagram, StartsAfreshBeforeEachRoundWhileTicked) {
  Demo demo(38);
  EXPECT_THAT(demo.slider(1, 50).button().texts(), Contains("150 Würfe"));
  EXPECT_THAT(demo.check(1).texts(), Contains("0 Würfe"));
  EXPECT_THAT(demo.button().button().texts(), Contains("50 Würfe"));
  EXPECT_THAT(demo.slider(1, 1).button().texts(), Contains("1 Wurf"));
}

TEST(GaltonBoard, IsBinomial) {
  Demo demo(50);
  EXPECT_THAT(demo.texts(), Contains("0.3125").Times(2));
  demo.slider(1, 0).steps(25);
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"Anzahl: 25", "25", "1", "1"})) << "all fall into the last bin";
}

TEST(GaltonBoard, StartsAfreshBeforeEachBallWhileTicked) {
  Demo demo(50);
  EXPECT_THAT(demo.button().texts(), Contains("Anzahl: 41"));
  EXPECT_THAT(demo.check(1).texts(), Contains("Anzahl: 0"));
  EXPECT_THAT(demo.button().button().texts(), Contains("Anzahl: 1"));
}

TEST(ChargeInField, MeterFollowsTheVoltage) {
  Demo demo(213);
  EXPECT_EQ(demo.slider(1, 0).numberAfter("Spannung"), 0);
  EXPECT_EQ(demo.slider(1, -40).numberAfter("Spannung"), -40);
}

TEST(ElectricField, OfOneChargeIsRadial) {
  Demo demo(108);
  demo.slider(2, 0).slider(3, 0).drag(1, {0, 0}).button();
  EXPECT_THAT(demo.texts(), testing::ElementsAre("1"));
  EXPECT_NE(demo.colorAt({2, 0.02}), ui::kWhite);
  EXPECT_EQ(demo.colorAt({2, 0.2}), ui::kWhite);
}

TEST(ElectricField, EndsAtNeutralPointsAndCoincidentCharges) {
  Demo demo(108);
  demo.slider(2, 5).slider(3, 0).place({{-2, -0.02}, {2, 0.02}}).button();
  demo.slider(2, -5).place({{0, 0}, {0, 0}}).button();
  EXPECT_FALSE(demo.demonstration().experimentRuns());
}

TEST(BrownianMotion, TakesANewPathEachTime) {
  Demo demo(143);
  const ui::Bitmap first = demo.picture();
  EXPECT_EQ(demo.repaint().picture(), first) << "what is saved is what was shown";
  EXPECT_NE(demo.button().picture(), first);
  EXPECT_EQ(demo.scene().slider(1).text, "60000");
}

TEST(PolygonWheels, RollAndComeBack) {
  Demo demo(20);
  const double start = demo.scene().simulationszeit;
  EXPECT_EQ(demo.steps(10, 3).scene().simulationszeit, start + 60);
  EXPECT_LT(demo.steps(15, 20).scene().simulationszeit, 0);
  EXPECT_FALSE(demo.slider(2, 3).scene().check(1).enabled);
}

}  // namespace
