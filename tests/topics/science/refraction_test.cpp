#include "topics/science/physics/refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(Refraction, SnellsLawAndTheCriticalAngle) {
  // sin 45° / 0.8 = 0.8839: β = 62.1°; the critical angle arcsin 0.8 = 53.13°.
  EXPECT_NEAR(*refractionAngle(45 * kDegree, 0.8) / kDegree, 62.11, 0.01);
  EXPECT_NEAR(*criticalAngle(0.8) / kDegree, 53.13, 0.01);
  EXPECT_FALSE(refractionAngle(60 * kDegree, 0.8));
  // From air into water the ray bends towards the normal: sin 45° / 1.333 gives 32.03°.
  EXPECT_NEAR(*refractionAngle(45 * kDegree, 1.333) / kDegree, 32.03, 0.01);
  EXPECT_DOUBLE_EQ(*refractionAngle(30 * kDegree, 1), 30 * kDegree);
  EXPECT_FALSE(criticalAngle(1));
  EXPECT_FALSE(criticalAngle(1.5));
  // At the critical angle itself the ray grazes the boundary, which counts as reflected.
  EXPECT_FALSE(refractionAngle(std::asin(0.5), 0.5));
}

// The spin field shows the ratio of two chosen media with two places, but the angles come from the full ratio:
// diamond (2.417) to air (1.0003) gives n = 0.41386, sin β = sin 20° / n, β = 55.73° and arcsin n = 24.45°, where the
// shown 0.41 would give 56.5° and 24.2°. A ratio typed into the field is used as it stands.
TEST(RefractionPage, TwoChosenMediaAreComputedWithTheirFullRatio) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, Tphy2::kRefraction);
    driver.open<Tphy2>();
  }
  driver.set("Medium 1", "Diamant");
  driver.set("Medium 2", "Luft");
  driver.set("Einfallswinkel in °", "20");
  EXPECT_EQ(driver.text("Brechungsindex"), "0.41");
  EXPECT_EQ(driver.text("Brechungswinkel"), "Brechungswinkel 55.7°");
  EXPECT_EQ(driver.text("Totalreflexionswinkel"), "Totalreflexionswinkel 24.45°");
  driver.set("Brechungsindex", "0.5");  // sin β = 2 sin 20°
  EXPECT_EQ(driver.text("Brechungswinkel"), "Brechungswinkel 43.2°");
  EXPECT_EQ(driver.text("Totalreflexionswinkel"), "Totalreflexionswinkel 30°");
}

// The page opens on the media it has chosen: their labels and their ratio, from air (1.0003) into water (1.333), and
// the lists write the indices with the window's decimal mark.
TEST(RefractionPage, OpensOnTheChosenMediaWithTheWindowsDecimalMark) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, Tphy2::kRefraction);
    driver.open<Tphy2>();
  }
  EXPECT_EQ(driver.text("n1"), "n1 = 1");
  EXPECT_EQ(driver.text("n2"), "n2 = 1,33");
  const ui::ControlInfo one = driver.info("Medium 1"), two = driver.info("Medium 2");
  EXPECT_EQ(one.items.at(one.index), "Luft\t1,0003");
  EXPECT_EQ(two.items.at(two.index), "Wasser\t1,333");
  EXPECT_EQ(driver.text("Brechungswinkel"), "Brechungswinkel 32°");  // sin 45° / 1.3326 gives 32.04°
  for (const std::string& item : driver.items("Medium 1")) EXPECT_EQ(item.find('.'), std::string::npos) << item;
}

}  // namespace
}  // namespace topics::science
