#include "topics/collections/mixed/arrow_diagram.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/mixed/arrow_diagram_page.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

TEST(ArrowDiagram, TellsOneToOneMappingsFromMappingsAndRelations) {
  struct Case {
    std::vector<std::pair<double, double>> pairs;
    int distinctX, distinctY;
    std::string verdict;
  };
  const std::vector<Case> cases = {
      {{{1, 1}, {2, 4}, {3, 9}}, 3, 3, "eineindeutige Abbildung"},
      {{{-1, 1}, {1, 1}}, 2, 1, "eindeutige Abbildung"},
      {{{1, 2}, {1, 3}}, 1, 2, "nicht eindeutige Abbildung"},
      {{{1, 2}, {1, 2}}, 1, 1, "eineindeutige Abbildung"},  // a pair typed twice is one arrow
      {{{1, 2}, {1, 2}, {3, 2}}, 2, 1, "eindeutige Abbildung"},
      {{}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const Relation relation = relationOf(c.pairs);
    EXPECT_EQ(relation.distinctX, c.distinctX);
    EXPECT_EQ(relation.distinctY, c.distinctY);
    EXPECT_EQ(verdictOf(relation), c.verdict);
  }
}

TEST(ArrowDiagram, NodesNumberTheValuesInAscendingOrder) {
  const Relation relation = relationOf({{3, -1}, {1, 5}, {2, -1}});
  ASSERT_EQ(relation.pairs.size(), 3u);
  EXPECT_EQ(relation.pairs[0].x, 1);
  EXPECT_EQ(relation.pairs[0].left, 1);
  EXPECT_EQ(relation.pairs[0].right, 2);  // 5 is the second y value
  EXPECT_EQ(relation.pairs[2].left, 3);
  EXPECT_EQ(relation.pairs[2].right, 1);
}

TEST(ArrowDiagram, TheNodesLieOnThreeRings) {
  const NodeLayouts layouts = nodeLayouts(1004, 600);
  EXPECT_EQ(layouts.ringRadius, 61);
  const auto radius = [](ui::Point p) { return std::hypot(p.x, p.y); };
  EXPECT_EQ(layouts.left[1], ui::Point{});
  for (int k = 2; k <= 20; ++k) {
    const int ring = radius(layouts.right[k]) < 90 ? 61 : radius(layouts.right[k]) < 180 ? 122 : 244;
    EXPECT_NEAR(radius(layouts.right[k]), ring, 1) << k;
    EXPECT_EQ(layouts.left[k].x, -layouts.right[k].x);
    EXPECT_EQ(layouts.left[k].y, layouts.right[k].y);
  }
  // Node 2 and node 19 have changed places: node 19 is the first of the inner ring.
  EXPECT_NEAR(radius(layouts.right[19]), 61, 1);
  EXPECT_NEAR(radius(layouts.right[2]), 244, 1);
  EXPECT_LE(radius(nodeLayouts(1004, 600, 200).right[2]), 200);
}

TEST(ArrowDiagramPage, ReadsTheGridAndComputesYValues) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kArrowDiagram);
  ui::Driver driver;
  Tfsortier& window = driver.open<Tfsortier>();
  const auto& diagram = static_cast<const ArrowDiagramPage&>(window.page());
  EXPECT_EQ(verdictOf(diagram.relation()), "eindeutige Abbildung");
  driver.click("Löschen");
  driver.cell("Wertepaare", 0, 1, "1,5");
  driver.cell("Wertepaare", 0, 2, "2");
  driver.cell("Wertepaare", 0, 4, "7");
  driver.click("Y-Werte berechnen");
  EXPECT_EQ(driver.items("Wertepaare")[0], "x\ty");
  driver.click("Darstellung");
  ASSERT_EQ(diagram.relation().pairs.size(), 3u);
  EXPECT_DOUBLE_EQ(diagram.relation().pairs[0].y, 2.25);
  EXPECT_DOUBLE_EQ(diagram.relation().pairs[1].y, 4);
  EXPECT_DOUBLE_EQ(diagram.relation().pairs[2].y, 0);  // row 4 lies behind the empty row 3
  driver.cell("Wertepaare", 1, 2, "zwei");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„zwei“ ist für y in Zeile 2 keine Zahl.");
  EXPECT_TRUE(diagram.relation().pairs.empty());  // no arrows of the last pairs under the refused one
  driver.key("Enter");
  // A y without its x is named, not dropped; a term with x is no value.
  driver.cell("Wertepaare", 1, 2, "4");
  driver.cell("Wertepaare", 1, 3, "5");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei x in Zeile 3 eine Zahl ein.");
  driver.key("Enter");
  driver.cell("Wertepaare", 0, 3, "X+1");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„X+1“ ist für x in Zeile 3 keine Zahl.");
  driver.key("Enter");
  driver.cell("Wertepaare", 0, 3, "1e308");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "x in Zeile 3: erlaubt sind Werte von -10^12 bis 10^12.");
  driver.key("Enter");
  driver.cell("Wertepaare", 0, 3, "1e7");
  driver.click("Y-Werte berechnen");  // (10^7)² = 10^14
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert")) << "the y values typed into rows 2 and 3";
  driver.click("Ja");
  EXPECT_EQ(driver.message(), "Zeile 3: f(10000000) ist zu groß.");
}

}  // namespace
}  // namespace topics::collections
