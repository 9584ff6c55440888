#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term_state.h"
#include "topics/analysis/solids/revolution_model.h"
#include "topics/analysis/solids/revolution_profile.h"
#include "topics/analysis/solids/solids_window.h"

namespace topics::analysis {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A cylinder of radius 50 from height 0 to 100 in 16 segments, its centre at the middle of a 200 × 200 picture.
T3DModel cylinder() {
  const double heights[] = {0, 50, 100}, radii[] = {50, 50, 50};
  const int colors[] = {0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000};
  T3DModel model;
  model.buildRevolution(heights, radii, colors, 16);
  model.position = {0, 50, 0};
  model.moveTo({100, 100, 0});
  model.lightPos = {100, 100, -1000};
  return model;
}

TEST(RevolutionModel, RingsOfProfilePointsWithSidesAndTwoCaps) {
  const T3DModel model = cylinder();
  EXPECT_EQ(model.vertices().size(), 16u * 3);
  ASSERT_EQ(model.faces().size(), 16u * 2 + 2);
  // Outward normals: the side faces point away from the axis, the caps down and up.
  for (std::size_t k = 0; k < 32; ++k) {
    const T3DModel::Face& face = model.faces()[k];
    const base::Vec3 out = model.vertices()[face.vertices[0]].position - base::Vec3{100, 100, 0};
    EXPECT_GT(base::dot(face.normal, {out.x, 0, out.z}), 0) << k;
  }
  EXPECT_EQ(model.faces()[32].normal, (base::Vec3{0, -1, 0}));
  EXPECT_EQ(model.faces()[33].vertices.size(), 16u);
}

TEST(RevolutionModel, TurningThereAndBackAndMovingInPlaceChangeNothing) {
  T3DModel model = cylinder();
  const std::vector<T3DModel::Vertex> before = model.vertices();
  for (const int axis : {T3DModel::kAxisX, T3DModel::kAxisY, T3DModel::kAxisZ}) {
    model.rotate(axis, 0.7);
    model.rotate(axis, -0.7);
  }
  model.moveTo(model.position);
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_NEAR(model.vertices()[k].position.x, before[k].position.x, 1e-9);
    EXPECT_NEAR(model.vertices()[k].position.y, before[k].position.y, 1e-9);
    EXPECT_NEAR(model.vertices()[k].position.z, before[k].position.z, 1e-9);
  }
}

TEST(RevolutionModel, ACylinderSeenFromTheSideShowsItsNearHalfLitFromTheFront) {
  T3DModel model = cylinder();
  ui::Bitmap picture(200, 200);
  model.clearRender(picture);
  model.draw(picture);
  EXPECT_EQ(model.visibleFaces().size(), 2u * 8);  // half of each band; the caps are seen edge on
  for (const T3DModel::Face& face : model.visibleFaces()) EXPECT_LT(face.normal.z, 0);
  EXPECT_NE(picture.pixel(100, 75), ui::kBlack);
  EXPECT_EQ(picture.pixel(5, 5), ui::kBlack);
  // The light comes from the viewer: the middle of the front is brightest, the edges lie in shadow.
  EXPECT_EQ(model.lightnessFor({0, 0, -1}), 190);
  EXPECT_EQ(model.lightnessFor({0, 0, 1}), 60);
}

TEST(RevolutionModel, PointsBehindTheEyeHaveNoScreenPointAndCoincidingPointsNoFace) {
  T3DModel model = cylinder();
  EXPECT_FALSE(model.project({0, 0, -700}));
  EXPECT_TRUE(model.project({0, 0, 0}));
  model.moveTo({100, 100, -620});  // the whole solid passes the eye
  ui::Bitmap picture(200, 200);
  model.clearRender(picture);
  model.draw(picture);
  EXPECT_EQ(picture.pixel(100, 100), ui::kBlack);
  // Two equal profile points make faces without area, which are never seen.
  const double heights[] = {0, 0, 100}, radii[] = {50, 50, 50};
  const int colors[] = {255, 255, 255, 255};
  T3DModel flat;
  flat.buildRevolution(heights, radii, colors, 8);
  EXPECT_EQ(flat.faces()[0].normal, (base::Vec3{}));
  ui::Bitmap other(200, 200);
  flat.draw(other);
  for (const T3DModel::Face& face : flat.visibleFaces()) EXPECT_NE(face.normal, (base::Vec3{}));
}

TEST(GouraudTriangle, IsClippedAtTheEdgesAndBlendsItsCornerColours) {
  ui::Bitmap picture(20, 20);
  fillGouraudTriangle(picture, {{-10, -5}, 255, 0, 0}, {{10, -5}, 255, 0, 0}, {{-10, 15}, 255, 0, 0});
  EXPECT_EQ(picture.pixel(0, 0), ui::kRed);
  EXPECT_EQ(picture.pixel(8, 15), ui::kWhite);
  ui::Bitmap below(20, 20);
  fillGouraudTriangle(below, {{0, 30}, 0, 0, 0}, {{10, 30}, 0, 0, 0}, {{5, 40}, 0, 0, 0});
  EXPECT_EQ(below, ui::Bitmap(20, 20));
  ui::Bitmap blend(20, 20);
  fillGouraudTriangle(blend, {{0, 0}, 0, 0, 0}, {{19, 0}, 0, 0, 200}, {{0, 19}, 0, 0, 0});
  EXPECT_NEAR(blend.pixel(10, 0).blue(), 100, 10);
  EXPECT_EQ(blend.pixel(10, 0).red(), 0);
}

TEST(RevolutionProfile, RoundTripsThroughTheFileLayoutAndRefusesWhatDoesNotFit) {
  RevolutionProfile profile = emptyProfile(5, 0x00FF00);
  EXPECT_EQ(profile.height[1], 64);
  EXPECT_EQ(profile.height[5], 320);
  profile.radius[2] = 77;
  EXPECT_EQ(parseProfile(profileLines(profile)), profile);
  const platform::Lines good = profileLines(profile);
  for (const platform::Lines& bad :
       {platform::Lines{"40"}, platform::Lines{"0", "1", "1", "0"}, platform::Lines(good.begin(), good.end() - 1),
        platform::Lines{"abc"}, platform::Lines{"1", "-3", "4", "0", "10", "255"},
        platform::Lines{"1", "3", "4", "0", "10", "99999999"}}) {
    EXPECT_THROW(parseProfile(bad), platform::Error) << platform::join(bad, "|");
  }
}

TEST(RevolutionProfile, EveryExampleParsesAndTheSphereIsRound) {
  const platform::Lines list = base::textlisteladen("wrota");
  const std::vector<std::string> names = exampleNames(list);
  ASSERT_GE(names.size(), 10u);
  for (const std::string& name : names) EXPECT_NO_THROW(exampleProfile(list, name)) << name;
  const RevolutionProfile sphere = exampleProfile(list, "Kugel");
  for (int i = 0; i <= 32; ++i) {
    EXPECT_NEAR(std::hypot(sphere.radius[i], sphere.height[i] - 160), 160, 1) << i;
  }
  EXPECT_THROW(exampleProfile(list, "Würfel"), platform::Error);
}

TEST(RevolutionProfile, ColourStepsAndTheSolidOfTheIntegralsWindow) {
  EXPECT_EQ(colorSteps(0x0000FF, 32).red, 7);
  EXPECT_EQ(colorSteps(0x0000FF, 32).green, 0);
  EXPECT_EQ(bandColors({7, 0, 0}, 2), (std::vector<int>{7, 14}));
  const IntegralProfile line = integralProfile("X", "", 0, 1, 0);
  EXPECT_EQ(line.profile.radius[32], 160);
  EXPECT_EQ(line.profile.radius[16], 80);
  EXPECT_EQ(line.profile.height[32], 320);
  const IntegralProfile zero = integralProfile("0", "", 0, 1, 0);
  EXPECT_EQ(zero.profile.radius[10], 0);
  EXPECT_DOUBLE_EQ(zero.exact[10], 0.1);
}

class SolidsWindow : public testing::Test {
 protected:
  SolidsWindow() { driver.open<Troform>(); }

  ui::Driver driver;
};

TEST_F(SolidsWindow, StartsWithAnExampleAndRebuildsWhenAPointIsDragged) {
  EXPECT_EQ(driver.text("Beispiele"), "Vase");
  driver.set("Beispiele", "Zylinder");
  const ui::Bitmap before = driver.screenshot();
  // Point 16 of the cylinder of radius 100 sits at (105, 340 - 165) in the editor.
  driver.drag("Rotationskurve", {105, 175}, {20, 175});
  EXPECT_NE(driver.screenshot(), before);
  driver.set("Punktzahl", "5");
  driver.click("Drehung");
  EXPECT_TRUE(driver.has("Stopp"));
  driver.tick(3);
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(SolidsWindow, ADamagedFileGivesAMessageAndKeepsTheSolid) {
  const std::string path = testing::TempDir() + "damaged.ren";
  platform::writeDataLines(path, {"99", "1", "2"});
  const ui::Bitmap before = driver.screenshot();
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 1"));
  driver.click("OK");
  EXPECT_EQ(driver.screenshot(), before);
  const std::string saved = testing::TempDir() + "vase.ren";
  driver.answerFileDialog(saved);
  driver.menu("Daten speichern");
  EXPECT_EQ(parseProfile(platform::readLines(saved)), exampleProfile(base::textlisteladen("wrota"), "Vase"));
}

TEST(SolidsFromIntegrals, HideTheCurveControlsAndShowTheSolidOfF) {
  const support::Override<std::string> f{terms::termspeicher.terme[1], "X"};
  const support::Override<std::string> g{terms::termspeicher.terme[2], ""};
  const support::Override<bool> flag{rotaausintegral, true};
  ui::Driver driver;
  driver.open<Troform>();
  EXPECT_FALSE(driver.has("Beispiele"));
  EXPECT_FALSE(driver.has("Neu"));
  EXPECT_FALSE(driver.has("Punktzahl"));
  EXPECT_TRUE(driver.has("Genauigkeit"));
}

}  // namespace
}  // namespace topics::analysis
