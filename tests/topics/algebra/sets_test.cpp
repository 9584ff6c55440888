#include "topics/algebra/workbench/sets.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/ui/bitmap.h"

namespace topics::algebra {
namespace {

/// The regions as indices 4a + 2b + c.
std::vector<int> indices(const Regions& regions) {
  std::vector<int> result;
  for (int k = 0; k < 8; ++k) {
    if (regions[k]) result.push_back(k);
  }
  return result;
}

TEST(Sets, RegionsOfExpressions) {
  using testing::ElementsAre;
  EXPECT_THAT(indices(setRegions("A", true)), ElementsAre(4, 5, 6, 7));
  EXPECT_THAT(indices(setRegions("~A*(B#C)", true)), ElementsAre(1, 2));
  EXPECT_THAT(indices(setRegions("(A*B)+(A*C)", true)), ElementsAre(5, 6, 7));
  EXPECT_THAT(indices(setRegions("A\\B", true)), ElementsAre(4, 5));
  // The complement of a complement: A without the outside of B is A ∩ B.
  EXPECT_THAT(indices(setRegions("A\\~B", true)), ElementsAre(6, 7));
  EXPECT_THAT(indices(setRegions("~~~C", true)), ElementsAre(0, 2, 4, 6));
  EXPECT_THAT(indices(setRegions("A+B", false)), ElementsAre(2, 4, 6));
  EXPECT_THAT(indices(setRegions("", true)), ElementsAre());
  EXPECT_EQ(setToLogic("A\\~B+C"), "A+--B*C");
  EXPECT_EQ(setSigns("~A*(B#C)+A"), "¬A∩(B∆C)∪A");
}

TEST(Sets, EveryLawOfTheListHoldsInEveryRegion) {
  const std::vector<std::string> laws = base::textlisteladen("mengen");
  ASSERT_EQ(laws.size(), 28u);
  for (const std::string& line : laws) {
    const std::string law = line.substr(line.find('\t') + 1);
    const std::size_t equals = law.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    EXPECT_EQ(setRegions(law.substr(0, equals), true), setRegions(law.substr(equals + 1), true)) << line;
  }
}

TEST(Sets, TheDiagramShadesOnlyTheRegionsOfTheSet) {
  ui::Bitmap picture(540, 540);
  drawVennDiagram(picture, 0, picture.size(), "A*B*C", {.threeSets = true, .multicoloured = true});
  // Two pixels per unit, 50 pixels down: the middle of all three circles at (250, 230) in the layout.
  EXPECT_EQ(picture.pixel(2 * (250 - 120), 2 * (230 - 120) + 50), (ui::Color{192, 192, 0}));
  EXPECT_EQ(picture.pixel(2 * (170 - 120), 2 * (195 - 120) + 50), ui::kWhite);  // A alone
  drawVennDiagram(picture, 0, picture.size(), "~(A+B+C)", {.threeSets = true, .multicoloured = false});
  EXPECT_EQ(picture.pixel(2 * (130 - 120), 2 * (130 - 120) + 50), (ui::Color{128, 128, 255}));
  EXPECT_EQ(picture.pixel(2 * (250 - 120), 2 * (230 - 120) + 50), ui::kWhite);
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST(Sets, MalformedExpressionsAreNamedAndShadeNothing) {
  for (const char* good : {"", "A", "~~A", "(A+B)\\~C", "((A#B))*C"})
    EXPECT_EQ(setSyntaxError(good), std::nullopt) << good;
  for (const char* bad : {"A+", "D", "A B", "(A+B", "A+B)", "+A", "A~B", "a"}) {
    EXPECT_NE(setSyntaxError(bad), std::nullopt) << bad;
    EXPECT_EQ(setRegions(bad, true), Regions{}) << bad;
  }
  EXPECT_EQ(setSyntaxError("A+D"),
            "Der Mengenausdruck ist beim 3. Zeichen „D“ fehlerhaft: erwartet wird eine Menge A, B "
            "oder C, „~“ oder „(“.");
}

}  // namespace
}  // namespace topics::algebra
