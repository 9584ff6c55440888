// The newer pages of the science topics window, used as the user does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

using testing::HasSubstr;

class SciencePage : public testing::Test {
 protected:
  TpForm10& open(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    TpForm10& window = driver.open<TpForm10>();
    driver.resize({1024, 768});
    return window;
  }
  std::string texts(std::string_view box) const {
    std::string all;
    for (const std::string& text : driver.items(box)) all += text + "\n";
    return all;
  }

  platform::TemporaryFolder folder;
  support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST_F(SciencePage, MayaCalendarRoundOfTheEndOfTheThirteenthBaktun) {
  open(15);
  driver.set("Tag", "21");
  driver.set("Monat", "12");
  driver.set("Jahr", "2012");
  driver.click("Datum übernehmen");
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Tzolkin 4 Ahau"));
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Haab 3 Kankin"));
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin"));
  // A day that does not exist is refused and the last valid one stays, also in the picture.
  driver.set("Tag", "31");
  driver.set("Monat", "2");
  driver.click("Datum übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("gibt es im gregorianischen Kalender nicht"));
  driver.key("Enter");
  EXPECT_EQ(driver.text("Tag"), "21");
  EXPECT_EQ(driver.text("Monat"), "12");
  driver.resize({1000, 700});
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Tzolkin 4 Ahau"));
  EXPECT_EQ(driver.message(), "");
}

TEST_F(SciencePage, MayaDaysCarryIntoTheNextYear) {
  open(15);
  driver.set("Tag", "31");
  driver.set("Monat", "12");
  driver.set("Jahr", "2012");
  driver.click("Datum übernehmen");
  driver.set("v =", 0);
  driver.click("1 Tag weiter");
  EXPECT_EQ(driver.text("Tag"), "1");
  EXPECT_EQ(driver.text("Monat"), "1");
  EXPECT_EQ(driver.text("Jahr"), "2013");
  driver.click("1 Tag zurück");
  EXPECT_EQ(driver.text("Jahr"), "2012");
  // The simulation turns a day in eight ticks.
  driver.click("Simulation");
  driver.tick(16);
  driver.click("Stopp");
  EXPECT_EQ(driver.text("Tag"), "2");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(SciencePage, MonthSheetsStepByMonthAndSwitchTheirCalendar) {
  TpForm10& window = open(11);
  driver.set("Datum", "2024-01-31");
  driver.click("einen Monat weiter");
  EXPECT_EQ(driver.text("Datum"), "2024-02-28");
  EXPECT_THAT(texts("Kalenderblatt"), HasSubstr("Februar 2024"));
  driver.set("Kalendertyp", "Jüdischer Kalender");
  EXPECT_EQ(window.title(), "Jüdischer Kalender");
  EXPECT_THAT(driver.dump(), HasSubstr("25.9. Hanukkah"));
  EXPECT_THAT(texts("Kalenderblatt"), HasSubstr("Adar"));
  driver.set("Kalendertyp", "Mondphasenkalender");
  EXPECT_FALSE(driver.has("Feiertage"));
}

TEST_F(SciencePage, PolyhedronFilesAndEdgesDrawnWithTheMouse) {
  open(8);
  driver.set("Beispiele", "Würfel");
  EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  EXPECT_EQ(driver.items("Kantenliste").size(), 12u);
  // A damaged file changes nothing.
  platform::writeDataLines(folder.path("kaputt.kpo"), {"A\t(0|0|0)", "#", "A-Q", "#"});
  driver.answerFileDialog(folder.path("kaputt.kpo"));
  driver.click("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("verbindet keine zwei Punkte"));
  driver.key("Enter");
  EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  // So does an empty one, which no page writes, and one that is no text.
  for (const std::string_view bytes : {std::string_view(), std::string_view("A\0B", 3)}) {
    platform::writeFile(folder.path("leer.kpo"), bytes);
    driver.answerFileDialog(folder.path("leer.kpo"));
    driver.click("Daten laden");
    EXPECT_THAT(driver.message(), testing::AnyOf(HasSubstr("ist leer"), HasSubstr("keine Textdatei")));
    driver.key("Enter");
    EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  }
  // Saved and loaded again, the solid is the same.
  driver.answerFileDialog(folder.path("wuerfel.kpo"));
  driver.click("Daten speichern");
  driver.click("Alle Punkte und Kanten löschen");
  EXPECT_TRUE(driver.items("Punktliste").empty());
  driver.answerFileDialog(folder.path("wuerfel.kpo"));
  driver.click("Daten laden");
  EXPECT_EQ(driver.items("Kantenliste").size(), 12u);
}

TEST_F(SciencePage, APointDraggedInTheFrontViewOfATurnedSolidFollowsTheMouse) {
  open(8);
  driver.click("Alle Punkte und Kanten löschen");
  driver.set("X =", "1");
  driver.set("Y =", "1");
  driver.set("Z =", "0");
  driver.click("Punkt hinzufügen");
  driver.set("Winkel in °", 90);
  // Turned by 90°, the point (1|1|0) has u = 1 and v = -1. The front view has W/2 + 50 u across and H/4 - 50 z down.
  const ui::Size box = driver.info("Zweitafelprojektion").size;
  const int h2 = box.height / 2;
  const ui::Point front{box.width / 2 + 50, h2 - h2 / 2};
  driver.drag("Zweitafelprojektion", front, {front.x - 50, front.y - 50});
  // Now u = 0 and z = 1 with v kept: x = u cos φ - v sin φ = 1, y = u sin φ + v cos φ = 0.
  EXPECT_EQ(driver.items("Punktliste").at(0), "A\t(1|0|1)");
}

}  // namespace
}  // namespace topics::science
