#include <gmock/gmock.h>

#include "base/globals.h"
#include "demos/engine/window/demo_window.h"
#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"

namespace demos {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class Window : public testing::Test {
 protected:
  void open(int number) {
    base::seitenwahl = 0;
    base::unterwahl = number;
    window = &driver.open<TFInter>();
    base::seitenwahl = base::unterwahl = base::kNoPreselection;
  }

  bool ticked(std::string_view caption) {
    const std::vector<ui::MenuInfo> items = driver.menuItems();
    return std::ranges::find(items, caption, &ui::MenuInfo::caption)->checked;
  }

  void TearDown() override { EXPECT_EQ(driver.message(), ""); }

  ui::Driver driver;
  TFInter* window = nullptr;
};

TEST_F(Window, ShowsTheControlsOfTheChosenProgram) {
  open(30);
  EXPECT_EQ(window->title(), "Polygone am Kreis");
  EXPECT_FALSE(driver.has("Simulation"));
  driver.set("Eckenzahl", 4);
  driver.click("Innenpolygon");
  EXPECT_EQ(driver.items("Ergebnisse").back(), "  Abweichung 27.324 %");

  driver.key("F3");
  driver.set("Programmliste", "Scherung eines Rechtecks");
  EXPECT_TRUE(driver.has("Streifen") && driver.has("Simulation"));
  EXPECT_FALSE(driver.has("Innenpolygon") || driver.has("Ergebnisse"));
  EXPECT_THAT(driver.text("Beschreibung"), HasSubstr("Parallelogramm"));
}

TEST_F(Window, RunsTheSimulationAtTheChosenStepSize) {
  open(33);
  driver.set("Streifen", 10);
  driver.menu("Geschwindigkeit erhöhen");
  driver.key("F2");
  driver.tick(5);
  EXPECT_EQ(driver.text("Streifen"), "20");
  EXPECT_TRUE(ticked("Simulation"));
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

// A cell that is no number, or beyond the table's bounds, is refused with a message that names it, and the table
// shows what it showed before.
TEST_F(Window, RefusesATypedCellByItsColumnAndRow) {
  open(124);
  const std::vector<std::string> before = driver.items("Wertetabelle");
  const std::pair<const char*, const char*> refused[] = {
      {"1e9", "x in Zeile 1, Spalte 2: erlaubt sind Werte von -2000 bis 2000."},
      {"abc", "„abc“ ist für x in Zeile 1, Spalte 2 keine Zahl."},
      {"1;2", "„1;2“ ist für x in Zeile 1, Spalte 2 keine Zahl."}};
  for (const auto& [text, message] : refused) {
    driver.cell("Wertetabelle", 1, 1, text);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.items("Wertetabelle"), before) << text;
  }
}

// A cell typed into counts as soon as the user turns to a slider: A at x = 0 moved 100 pixels to the right, which is
// two units of the grid, lands at A' x = 2.
TEST_F(Window, UsesATypedCellWhenTheUserMovesASliderInstead) {
  open(0);
  driver.cell("Wertetabelle", 1, 1, "0");
  driver.set("nach rechts", 100);
  const std::vector<std::string> rows = driver.items("Wertetabelle");
  ASSERT_GE(rows.size(), 5U);
  EXPECT_THAT(rows[1], StartsWith("A\t0\t"));
  EXPECT_THAT(rows[4], HasSubstr("A'\t2\t"));
}

TEST_F(Window, DragsAPointThatWasTypedIntoTheTable) {
  open(148);
  driver.cell("Wertetabelle", 0, 1, "0");
  driver.cell("Wertetabelle", 1, 1, "0");
  driver.key("Enter");
  const ui::Size box = driver.info("Bild").size;
  const int mitte = ui::toPixel(box.height / 2.0);
  const ui::Point origin{mitte + (box.width / 2 - mitte) / 50 * 50, mitte};
  driver.drag("Bild", origin, origin + ui::Point{-100, -25});
  EXPECT_THAT(driver.items("Wertetabelle")[1], StartsWith("-2\t0.5\t"));
  driver.click("Tabelle kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("\r\n-2\t0.5\t"));
  driver.click("Tabelle anzeigen");
  EXPECT_GT(driver.info("Bild").size.height, box.height);
}

TEST_F(Window, StopsAnExperimentWithItsButton) {
  open(41);
  driver.click("Darstellung");
  driver.tick(7);
  driver.click("Abbruch");
  EXPECT_THAT(driver.items("Bild"), Contains("7000"));
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(Window, SavesThePictureThatAnExperimentHasLeft) {
  open(143);
  const std::string path = platform::joinPath(platform::homeFolder(), "walk.png");
  driver.answerFileDialog(path);
  driver.menu("Speichern");
  const ui::Bitmap saved = ui::loadImage(path);
  EXPECT_EQ(saved.size(), driver.info("Bild").size);
  EXPECT_NE(saved.pixel(saved.width() / 2, saved.height() / 2), ui::kWhite) << "the dot at the start";
}

TEST_F(Window, SwitchesGridsAndThePanel) {
  open(33);
  driver.menu("Millimetergitter");
  EXPECT_TRUE(ticked("Millimetergitter") && !ticked("Gitter"));
  const int width = driver.info("Bild").size.width;
  driver.menu("Steuerungsfenster");
  EXPECT_EQ(driver.info("Bild").size.width, width + ControlColumn::kWidth);
}

}  // namespace
}  // namespace demos
