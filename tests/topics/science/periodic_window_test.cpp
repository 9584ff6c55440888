#include "topics/science/periodic/periodic_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace topics::science {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PeriodicWindow : public testing::Test {
 protected:
  PeriodicWindow() { driver.resize({1024, 768}); }

  /// The middle of the cell of element z at the narrow cell width.
  static ui::Point middleOf(int z) { return {cellLeft(element(z), 38) + 20, rowMiddle(element(z).row)}; }

  ui::Driver driver;
  TForm28& window = driver.open<TForm28>();
};

TEST_F(PeriodicWindow, OpensOnIronAndShowsAClickedElement) {
  EXPECT_THAT(driver.dump(), HasSubstr("26  Eisen : Fe"));
  EXPECT_THAT(driver.items("Elementdaten"), Contains("Mischelement"));
  driver.mouse("Periodensystem", middleOf(80));
  EXPECT_THAT(driver.dump(), HasSubstr("80  Quecksilber : Hg"));
  const std::vector<std::string> mercury = driver.items("Elementdaten");
  EXPECT_THAT(mercury, Contains("lateinischer Name\tHydrargyrum"));
  EXPECT_THAT(mercury, Contains("Dichte\t13.546 g/cm³"));
  EXPECT_THAT(mercury, Contains("2.Nebengruppe;  Metall"));
  driver.mouse("Periodensystem", middleOf(43));
  EXPECT_THAT(driver.items("Elementdaten"), Contains("Keine stabilen Isotope"));
  driver.mouse("Periodensystem", middleOf(4));
  EXPECT_THAT(driver.items("Elementdaten"), Contains("Reinelement"));
  EXPECT_THAT(driver.items("Elementdaten"), Contains("Dichte\t1.848 g/cm³"));
}

TEST_F(PeriodicWindow, NumbersFollowTheDecimalMarkOfTheSettings) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  driver.mouse("Periodensystem", middleOf(26));
  const std::vector<std::string> iron = driver.items("Elementdaten");
  EXPECT_THAT(iron, Contains("relative Atommasse\t55,845"));
  EXPECT_THAT(iron, Contains("Dichte\t7,874 g/cm³"));
  EXPECT_THAT(iron, Contains("Elektronegativität\t1,83"));
  driver.mouse("Periodensystem", middleOf(8));
  EXPECT_THAT(driver.items("Elementdaten"), Contains("Dichte\t1,4276 g/l"));
}

TEST_F(PeriodicWindow, EveryPropertyHasANameAndCellsWithoutAValueAreLabelledUnknown) {
  driver.set("Eigenschaften", "ohne Färbung");
  EXPECT_EQ(driver.info("Eigenschaften").content, "ohne Färbung");
  driver.set("Eigenschaften", "Bildungsenthalpie");
  EXPECT_THAT(driver.dump(), HasSubstr("unbekannt"));
  EXPECT_THAT(driver.dump(), HasSubstr("über 800 kJ/mol"));
  driver.set("Eigenschaften", "Oxideigenschaft");
  EXPECT_THAT(driver.dump(), Not(HasSubstr("unbekannt")));
}

TEST_F(PeriodicWindow, AClickBesideTheCellsChangesNothing) {
  const std::vector<std::string> before = driver.items("Elementdaten");
  driver.mouse("Periodensystem", {300, 80});
  driver.mouse("Periodensystem", {20, 400});
  EXPECT_EQ(driver.items("Elementdaten"), before);
}

TEST_F(PeriodicWindow, GasesShowTheirDensityInGramsPerLitre) {
  driver.mouse("Periodensystem", middleOf(8));
  EXPECT_THAT(driver.items("Elementdaten"), Contains(HasSubstr("g/l")));
  EXPECT_THAT(driver.items("Elementdaten"), Contains(testing::StartsWith("Entdeckung\t1774")));
  EXPECT_THAT(driver.items("Elementdaten"), Not(Contains(HasSubstr("g/cm³"))));
}

TEST_F(PeriodicWindow, TheTemperatureFieldBelongsToTheStateOfMatter) {
  EXPECT_FALSE(driver.has("Aggregatzustand bei ..."));
  driver.set("Eigenschaften", "Aggregatzustand");
  EXPECT_TRUE(driver.has("Aggregatzustand bei ..."));
  EXPECT_THAT(driver.dump(), HasSubstr("Aggregatzustand bei 20°C"));
  driver.set("Aggregatzustand bei ...", 40);
  EXPECT_THAT(driver.dump(), HasSubstr("Aggregatzustand bei 40°C"));
}

TEST_F(PeriodicWindow, FiltersLeaveOutlinesAndTheStateFollowsTheTemperature) {
  ui::Bitmap picture(788, 410);
  const auto fill = [&](int z) {
    window.paintTable(picture.canvas());
    const ui::Point middle = middleOf(z);
    return picture.canvas().pixel(middle.x + 12, middle.y + 10);
  };
  const ui::Color white = ui::kWhite, yellow{255, 255, 0}, red{255, 0, 0}, blue{0, 0, 255};
  EXPECT_EQ(fill(26), yellow);  // iron: its oxides change with the valence
  driver.set("Klassen", "Geschichte");
  driver.set("Jahr", 1700);
  EXPECT_EQ(fill(26), yellow);  // known since antiquity
  EXPECT_EQ(fill(8), white);    // oxygen, found in 1774
  driver.set("Jahr", 1780);
  EXPECT_NE(fill(8), white);
  driver.set("Klassen", "Geschichte");
  driver.set("Klassen", "Metalle");
  EXPECT_EQ(fill(26), white);
  EXPECT_NE(fill(11), white);  // sodium, a light metal
  driver.set("Eigenschaften", "Aggregatzustand");
  driver.set("Klassen", "Metalle");
  EXPECT_EQ(fill(80), red);   // mercury, liquid at 20 °C
  EXPECT_EQ(fill(31), blue);  // gallium, solid
  driver.set("Aggregatzustand bei ...", 40);
  EXPECT_EQ(fill(31), red);
}

}  // namespace
}  // namespace topics::science
