#include "topics/simulations/playful/golden_section.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

using testing::ElementsAre;

TEST(GoldenSection, LinesCutHeightAndWidthInTheRatio) {
  const ui::Rect picture{100, 50, 300, 150};
  const OverlayFigure figure = goldenOverlays(picture, {.top = true, .bottom = true, .left = true, .right = true});
  ASSERT_EQ(figure.sections.size(), 4u);
  EXPECT_THAT(figure.sections[0], ElementsAre(ui::Point{80, 88}, ui::Point{320, 88}));    // 150 - 61.803
  EXPECT_THAT(figure.sections[1], ElementsAre(ui::Point{80, 112}, ui::Point{320, 112}));  // 50 + 61.803
  EXPECT_THAT(figure.sections[2], ElementsAre(ui::Point{176, 30}, ui::Point{176, 170}));  // 300 - 123.606
  EXPECT_THAT(figure.sections[3], ElementsAre(ui::Point{224, 30}, ui::Point{224, 170}));
  EXPECT_TRUE(figure.triangles.empty() && figure.trapezoids.empty());
}

TEST(GoldenSection, ASquareHasItsTrianglesAtTheSidesAndItsTrapezoidsBelowAndAbove) {
  const ui::Rect square{0, 0, 100, 100};
  const OverlayFigure figure = goldenOverlays(square, {.triangles = true, .trapezoids = true});
  ASSERT_EQ(figure.triangles.size(), 6u);
  // The apex of a golden triangle on the left edge: half the base times tan 72°.
  const int apex = static_cast<int>(std::nearbyint(50 * std::tan(2 * std::numbers::pi / 5)));
  EXPECT_THAT(figure.triangles[0],
              ElementsAre(ui::Point{0, 0}, ui::Point{apex, 50}, ui::Point{0, 100}, ui::Point{0, 0}));
  EXPECT_EQ(figure.triangles[3][1], (ui::Point{100 - apex, 50}));
  ASSERT_EQ(figure.trapezoids.size(), 2u);
  EXPECT_EQ(figure.trapezoids[0].front(), (ui::Point{0, 100}));
  EXPECT_EQ(figure.trapezoids[0][1], (ui::Point{19, 2}));  // 100 · cos 78.99°, 100 - 100 · sin 78.99°
  EXPECT_EQ(figure.trapezoids[1][1], (ui::Point{19, 98}));
  // An upright picture gets its triangles on the bottom and top edges.
  EXPECT_EQ(goldenOverlays({0, 0, 100, 300}, {.triangles = true}).triangles[0][1], (ui::Point{50, 300 - apex}));
}

TEST(GoldenSectionWindow, LoadsPicturesByTheirExtensionInAnyCase) {
  const support::Override<int> page(base::seitenwahl, 7);
  ui::Driver driver;
  const TForm10& window = driver.open<TForm10>();
  const std::string first = window.title();
  EXPECT_NE(first.find("Goldenes Rechteck"), std::string::npos) << first;
  platform::TemporaryFolder folder;
  const std::string capitals = folder.path() + "/BILD.JPG";
  ui::saveImage(ui::Bitmap(40, 30, ui::kRed), capitals, ui::ImageFormat::Jpeg);
  const std::string text = folder.path() + "/bild.txt";
  platform::writeFile(text, "kein Bild");
  driver.answerFileDialog(text);
  driver.click("Bild laden");
  EXPECT_EQ(driver.message(), "Bitte wählen Sie ein Bild im Format GIF, JPEG oder BMP.");
  driver.key("Enter");
  EXPECT_EQ(window.title(), first);
  driver.answerFileDialog(capitals);
  driver.click("Bild laden");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(window.title(), "Kunst und Goldener Schnitt");
}

}  // namespace
}  // namespace topics::simulations
