#include "topics/science/science_topics/curve_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <regex>

#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/error.h"
#include "terms/term.h"

namespace topics::science {
namespace {

using testing::ElementsAre;

TEST(CurveList, ReadsEntriesOfThreeLinesAndTheLastOfANameWins) {
  const std::vector<NamedCurve> curves =
      namedCurves({"Kreis", "COS(K)", "SIN(K)", "Spirale", "Polar", "W/2", "Kreis", "2*COS(K)", "2*SIN(K)", "Rest"});
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_TRUE(curves[1].curve.polar);
  EXPECT_EQ(curves[1].curve.r, "W/2");
  EXPECT_EQ(lastCurveNamed(curves, "Kreis")->curve.x, "2*COS(K)");
  EXPECT_EQ(lastCurveNamed(curves, "Gerade"), nullptr);
}

TEST(CurveList, EveryCurveOfTheLibraryIsDrawnOverTheDefaultRun) {
  const std::vector<NamedCurve> curves = namedCurves(base::loadTextResource("plavine", "mkurv"));
  EXPECT_GE(curves.size(), 30u);
  // The terms are in K or W; the term language reads X.
  const auto inX = [](const std::string& text) { return std::regex_replace(text, std::regex("\\b[KW]\\b"), "X"); };
  for (const NamedCurve& named : curves) {
    const PlaneCurve& c = named.curve;
    std::vector<terms::Term> parts;
    for (const std::string& text : c.polar ? std::vector{c.r} : std::vector{c.x, c.y}) parts.emplace_back(inX(text));
    int usable = 0;
    for (int k = 0; k <= 100; ++k) {
      const double t = -std::numbers::pi + k * std::numbers::pi / 50;
      bool all = true;
      for (const terms::Term& part : parts) all = all && part.evaluate(t).usable();
      usable += all;
    }
    EXPECT_GE(usable, 90) << named.name;
  }
}

TEST(CurveList, ARunOfTooManyPointsIsRefused) {
  EXPECT_NO_THROW(checkRun({.from = -std::numbers::pi, .to = std::numbers::pi, .step = 0.01}));
  EXPECT_THROW(checkRun({.from = -1e308, .to = 1e308, .step = 1}), platform::Error);
  EXPECT_THROW(checkRun({.from = 0, .to = 1, .step = 1e-9}), platform::Error);
}

TEST(CurveList, ATermThePlotCannotReadIsRefusedWithItsField) {
  const struct {
    const char *term, *parameter, *refusal;
  } cases[] = {
      {"3*COS(K)^3", "K", nullptr},
      {"WURZEL(COS(2*W)+1)", "W", nullptr},
      {"P*W", "W", nullptr},
      {"SIN((", "K", "„SIN((“ ist für X Kurve 1 kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."},
      {"ABC", "W", "„ABC“ ist für X Kurve 1 kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache."},
      {"  ", "K", "Bitte geben Sie bei X Kurve 1 einen Term ein."},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> refusal = curveTermRefusal(c.term, c.parameter, "X Kurve 1");
    if (c.refusal) {
      EXPECT_EQ(refusal, std::string(c.refusal)) << c.term;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << c.term;
    }
  }
}

TEST(CurveList, ACurveWithoutTermsIsSkippedAndOthersBecomePlotBlocks) {
  EXPECT_FALSE(hasTerms({}));
  EXPECT_FALSE(hasTerms({.polar = true, .x = "K", .y = "K"}));
  EXPECT_TRUE(hasTerms({.x = "", .y = "SIN(K)"}));
  base::zeichenlisteleeren();
  appendCurve({.polar = true, .r = "W"}, {.from = 0, .to = 1, .step = 0.5});
  appendCurve({.x = "K", .y = "K^2"}, {.from = -1, .to = 1, .step = 0.1});
  base::zeichenlisteanfang();
  std::vector<std::string> texts;
  for (int i = 0; i < 2; ++i) texts.push_back(base::zeichenlistetextlesen());
  EXPECT_THAT(texts, ElementsAre("#P", "W"));
  EXPECT_DOUBLE_EQ(base::zeichenlistezahllesen(), 0);
  EXPECT_DOUBLE_EQ(base::zeichenlistezahllesen(), 1);
  EXPECT_DOUBLE_EQ(base::zeichenlistezahllesen(), 0.5);
  EXPECT_EQ(base::zeichenlisteganzzahllesen(), 0);
  EXPECT_EQ(base::zeichenlisteganzzahllesen(), 0);
  EXPECT_EQ(base::zeichenlistetextlesen(), "#K");
  EXPECT_EQ(base::zeichenlistetextlesen(), "K");
  EXPECT_EQ(base::zeichenlistetextlesen(), "K^2");
}

}  // namespace
}  // namespace topics::science
