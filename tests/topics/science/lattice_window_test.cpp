#include "topics/science/lattices/lattice_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace topics::science {
namespace {

using testing::HasSubstr;

TEST(LatticeWindow, ShowsLatticesAndMoleculesAndTurnsThem) {
  ui::Driver driver;
  TcForm11& window = driver.open<TcForm11>();
  EXPECT_EQ(window.title(), "Hexagonales Gitter");
  driver.set("Struktur", "Kubisch-primitiv");
  EXPECT_EQ(window.title(), "Kubisch-primitives Gitter");
  EXPECT_EQ(window.points().size(), 40u);  // the cell and four neighbours
  const base::Vec3 before = window.points()[0];
  driver.click("Rotation");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick(3);
  EXPECT_NE(window.points()[0], before);
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Vergrößern");
  EXPECT_DOUBLE_EQ(window.scale(), 75 * 1.1);

  driver.click("Chemische Moleküle");
  driver.set("Struktur", "Ethanol");
  EXPECT_EQ(window.title(), "Ethanol");
  EXPECT_EQ(window.points().size(), 9u);
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_THAT(driver.dump(), HasSubstr("Elementsymbole"));
}

TEST(LatticeWindow, TheMoleculeCaptionOpensTheMolecules) {
  const support::Override<int> page(base::seitenwahl, 1);
  ui::Driver driver;
  const TcForm11& window = driver.open<TcForm11>();
  EXPECT_EQ(window.title(), "Ammoniak");
}

}  // namespace
}  // namespace topics::science
