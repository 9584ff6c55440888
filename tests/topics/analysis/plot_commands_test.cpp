#include "topics/analysis/curve_sketching/plot_commands.h"

#include <gmock/gmock.h>

#include "base/plot_list.h"
#include "platform/text.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

platform::Lines plotList() {
  platform::Lines lines;
  base::zeichenlisteanfang();
  while (!base::zeichenlisteende()) lines.push_back(base::zeichenlistetextlesen());
  return lines;
}

class PlotCommands : public testing::Test {
 protected:
  support::Override<std::array<std::string, terms::kSlotCount + 1>> slots{terms::termspeicher.terme, {}};
};

TEST_F(PlotCommands, FunctionsComeAfterABlankOneWithTheAreaBetweenTheFirstTwo) {
  PlotChoices choices;
  choices.areaBetween = true;
  choices.lineXP = true;
  plotFunctions({"X^2", "X", "", "", "", ""}, choices, {.P = 1, .Q = 3});
  EXPECT_THAT(plotList(), ElementsAre("#F", " ", "#F", "X^2", "#V", "X^2", "X", "1", "3", "#F", "X", "#G", "1"));
  EXPECT_EQ(terms::termspeicher.terme[1], "X^2");
  EXPECT_EQ(terms::termspeicher.terme[2], "X");
}

TEST_F(PlotCommands, WithoutFunctionOneTheSlotKeepsItsTerm) {
  terms::termspeicher.terme[1] = "SIN(X)";
  plotFunctions({"", "X", "", "", "", ""}, {}, {});
  EXPECT_THAT(plotList(), ElementsAre("#F", " ", "#F", "X"));
  EXPECT_EQ(terms::termspeicher.terme[1], "SIN(X)");
}

TEST_F(PlotCommands, PointsSkipPolesTangentsAndWithAllTheYIntercept) {
  const platform::Lines zeros = {"Möglicherweise fehlen Nullstellen zwischen 1,5 und 2,25.",
                                 "-1 | y'=2",
                                 "  Pol 0,5",
                                 "  Lücke 1",
                                 "  Schnittpunkt (0; 3 | y'=1)",
                                 "Kein Eintrag"};
  EXPECT_THAT(pointsOf(zeros, true), ElementsAre("-1"));
  // A stretch where f, f' or f'' is 0 throughout is no point, nor is its beginning.
  EXPECT_THAT(pointsOf({"f(x) = 0 für alle x zwischen 0 und 1", "  Schnittpunkt (0; 0)"}, false), ElementsAre("0"));
  EXPECT_THAT(pointsOf({"f''(x) = 0 für alle x des Bereichs, an denen f zweimal differenzierbar ist"}, true),
              testing::IsEmpty());
  EXPECT_THAT(pointsOf({"  Schnittpunkt (0; 3 | y'=1)"}, false), ElementsAre("0"));
  EXPECT_THAT(pointsOf({"  ( 0,5 ; 1 | y'=2 )", "   Tangente Y = 2 X +0", "   Anstiegswinkel 63,4°"}, true),
              ElementsAre("0.5"));
}

TEST_F(PlotCommands, TheDiscussedFunctionDotsItsPointsInThreeColours) {
  PlotChoices choices;
  choices.allPoints = true;
  DiscussedPlot plot{.f = "X^3-X", .first = "3*X^2-1", .second = "6*X"};
  plot.results.lines = {platform::Lines{"   -1 | y'=2", "    1 | y'=2"},
                        platform::Lines{"Maximum ( -0,5774 ; 0,3849 )"}, platform::Lines{"Kein Eintrag"}};
  plotDiscussed(plot, choices, {});
  EXPECT_THAT(plotList(),
              ElementsAreArray({"#F", " ",   "#F", "X^3-X", "#F",  "3*X^2-1", "#F",  "6*X", "#@",   "gelb", "...", "-1",
                                "1",  "...", "#@", "rot",   "...", "-0.5774", "...", "#@",  "blau", "...",  "..."}));
  EXPECT_EQ(terms::termspeicher.terme[3], "6*X");
}

TEST_F(PlotCommands, TangentLinesAreCurvesAndAnUprightOneIsALineAtItsX) {
  PlotChoices choices;
  choices.function2 = choices.functions3to6 = false;
  const DiscussedPlot plot{.f = "X^2", .lines = {"0.7071*X +1"}, .uprights = {0}};
  plotDiscussed(plot, choices, {});
  EXPECT_THAT(plotList(), ElementsAre("#F", " ", "#F", "X^2", "#F", "0.7071*X +1", "#G", "0"));
}

TEST_F(PlotCommands, TheEvoluteIsACurveInKThatSparesTheXOfExp) {
  terms::termspeicher.terme[1] = "EXP(X)";
  base::zeichenlisteleeren();
  appendEvolute();
  EXPECT_THAT(terms::termspeicher.terme[6], HasSubstr("EXP(K)"));
  EXPECT_EQ(platform::replaceAll(terms::termspeicher.terme[6], "EXP", "").find('X'), std::string::npos);
  EXPECT_EQ(plotList().front(), "#K");
  // A line has no second derivative and so no evolute.
  terms::termspeicher.terme[1] = "2*X";
  base::zeichenlisteleeren();
  appendEvolute();
  EXPECT_TRUE(plotList().empty());
}

TEST_F(PlotCommands, SlotsMayReferOnlyToEarlierSlots) {
  terms::termspeicher.terme[1] = "X";
  terms::termspeicher.terme[2] = "F1+1";
  EXPECT_FALSE(slotReferenceFault());
  terms::termspeicher.terme[2] = "F2+1";
  EXPECT_TRUE(slotReferenceFault());
  terms::termspeicher.terme[2] = "F3";
  EXPECT_TRUE(slotReferenceFault());
}

}  // namespace
}  // namespace topics::analysis
