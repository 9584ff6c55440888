#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TrianglePageTest : ::testing::Test {
  TrianglePageTest() { driver.open<Tfnform>(); }

  std::vector<std::string> measures() const {
    std::vector<std::string> texts;
    for (const ui::ControlInfo& control : driver.controls()) {
      if (control.kind == ui::ControlKind::Label && control.number >= 19 && control.number <= 41 &&
          !control.caption.empty() && control.caption.find_first_of("0123456789") != std::string::npos) {
        texts.push_back(control.caption);
      }
    }
    return texts;
  }

  support::Override<int> preselection{base::seitenwahl, 9};
  ui::Driver driver;
};

TEST_F(TrianglePageTest, OpensOnTheRightTriangleWithItsWholeConstruction) {
  EXPECT_THAT(measures(), ElementsAre("a = 3", "b = 4", "c = 5", "α = 36.87°", "β = 53.13°", "γ = 90°", "ha = 4",
                                      "hb = 3", "hc = 2.4", "u = 12", "A = 6", "2.5", "1"));
  EXPECT_THAT(driver.info("Dreieckskonstruktion").items, ElementsAre("A", "B", "C"));
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(TrianglePageTest, TheConstructionGrowsByOneElementEachSecond) {
  driver.click("Berechnung");
  EXPECT_FALSE(driver.info("Berechnung").enabled);
  driver.tick();
  EXPECT_THAT(driver.info("Dreieckskonstruktion").items, IsEmpty());
  driver.tick(2);  // the base line, then A
  EXPECT_THAT(driver.info("Dreieckskonstruktion").items, ElementsAre("A"));
  driver.tick(6);  // B, two arcs, C and the two sides
  EXPECT_EQ(driver.info(ui::ControlKind::Memo).content.find("Verbinde B mit C"),
            driver.info(ui::ControlKind::Memo).content.rfind("Verbinde"));
  EXPECT_FALSE(driver.info("Berechnung").enabled);
  driver.tick();
  EXPECT_TRUE(driver.info("Berechnung").enabled);
  EXPECT_FALSE(driver.hasRunningTimer());
}

// The 3-4-5 triangle scaled by 10^40: the measures scale with it, and are written as powers of ten.
TEST_F(TrianglePageTest, HugeTrianglesAreMeasuredInPowersOfTen) {
  driver.set("Seite a", "3e40");
  driver.set("Seite b", "4e40");
  driver.set("Seite c", "5e40");
  driver.click("Berechnung");
  driver.key("Esc");
  EXPECT_THAT(measures(),
              ElementsAre("a = 3E40", "b = 4E40", "c = 5E40", "α = 36.87°", "β = 53.13°", "γ = 90°", "ha = 4E40",
                          "hb = 3E40", "hc = 2.4E40", "u = 1.2E41", "A = 6E80", "2.5E40", "1E40"));
}

TEST_F(TrianglePageTest, PiecesOfNoTriangleClearEveryMeasure) {
  driver.set("Seite a", "1");
  driver.set("Seite b", "2");
  driver.set("Seite c", "3");
  driver.takeMessageLog();
  driver.click("Berechnung");
  const std::vector<ui::MessageInfo> shown = driver.takeMessageLog();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "Die drei Seiten erfüllen die Dreiecksungleichung nicht.");
  driver.click("OK");
  EXPECT_THAT(measures(), IsEmpty());
  EXPECT_FALSE(driver.hasRunningTimer());
  // c, α, a with a shorter than c: no message, nothing shown, and the choice stays.
  driver.select("gegebene Stücke", 3);
  driver.key("Esc");  // stops the construction of the example
  driver.set("Seite a ≥ c", "3");
  driver.click("Berechnung");
  EXPECT_THAT(driver.takeMessageLog(), IsEmpty());
  EXPECT_THAT(measures(), IsEmpty());
  EXPECT_EQ(driver.info("gegebene Stücke").index, 3);
}

// A piece that is no number is named by the caption of its field, and leaves no measure of the last triangle.
TEST_F(TrianglePageTest, APieceThatIsNoNumberIsNamedAndClearsTheMeasures) {
  driver.select("gegebene Stücke", 4);  // c, α, R
  driver.key("Esc");
  const struct {
    const char* field;
    std::string text;
    const char* message;
  } cases[] = {
      {"Umkreis R", "", "Bitte geben Sie bei Umkreis R eine Zahl ein."},
      {"Winkel α", "abc", "„abc“ ist für Winkel α keine Zahl."},
      {"Seite c", "1/0", "„1/0“ ist für Seite c keine Zahl."},
      {"Seite c", "1e308", "Seite c: erlaubt sind Werte über 0 bis 10^150."},
      {"Seite c", "0", "Seite c: erlaubt sind Werte über 0 bis 10^150."},
      {"Umkreis R", std::string(10000, '9'), "„9999999999999999999999999999999999999999…“ ist für Umkreis R zu groß."},
  };
  for (const auto& [field, text, message] : cases) {
    driver.click("Berechnung");
    driver.key("Esc");
    ASSERT_THAT(measures(), testing::Not(IsEmpty())) << text;
    const std::string before = driver.text(field);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.key("Enter"); });
    EXPECT_THAT(measures(), IsEmpty()) << text;
    EXPECT_THAT(driver.info("Dreieckskonstruktion").items, IsEmpty()) << text;
    driver.set(field, before);
  }
}

TEST_F(TrianglePageTest, EachChoiceOfPiecesBringsAnExampleThatCanBeConstructed) {
  for (const int choice : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    SCOPED_TRACE(choice);
    driver.select("gegebene Stücke", choice);
    EXPECT_THAT(driver.takeMessageLog(), IsEmpty());
    EXPECT_EQ(measures().size(), 13U);
    EXPECT_TRUE(driver.hasRunningTimer());
  }
}

}  // namespace
}  // namespace topics::collections
