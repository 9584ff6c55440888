#include "topics/collections/coding/kaleidoscope.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

const ui::Color kRed = ui::Color(255, 0, 0);
const ui::Color kBlue = ui::Color(0, 0, 255);

TEST(Kaleidoscope, TheSquareStaysOnThePictureAndIsGrabbedInside) {
  EXPECT_EQ(clampedSquare({500, -5}), (ui::Point{400, 0}));
  EXPECT_EQ(clampedSquare({-1, 300}), (ui::Point{0, 280}));
  EXPECT_TRUE(insideSquare({10, 10}, {11, 50}));
  EXPECT_FALSE(insideSquare({10, 10}, {10, 50}));  // on the frame
  EXPECT_FALSE(insideSquare({10, 10}, {91, 50}));
}

TEST(Kaleidoscope, MirroringShowsTheTileItsMirrorImagesAndItsHalfTurn) {
  ui::Bitmap tile(kTileSide, kTileSide, ui::kWhite);
  tile.setPixel(0, 0, kRed);
  const ui::Bitmap pattern = kaleidoscope(tile, KaleidoscopeMethod::SquareMirror, 320);
  // Clockwise from the top left of each 160-pixel cell: the tile, left-right mirrored, half turned, upside down.
  for (const int cell : {0, 160}) {
    EXPECT_EQ(pattern.pixel(cell, cell), kRed);
    EXPECT_EQ(pattern.pixel(cell + 159, cell), kRed);
    EXPECT_EQ(pattern.pixel(cell + 159, cell + 159), kRed);
    EXPECT_EQ(pattern.pixel(cell, cell + 159), kRed);
    EXPECT_EQ(pattern.pixel(cell + 79, cell), ui::kWhite);
  }
  // A quarter turn of the tile keeps its pixels.
  const ui::Bitmap turned = kaleidoscope(tile, KaleidoscopeMethod::SquareTurn, 480);
  EXPECT_EQ(turned.pixel(0, 0), kRed);
  EXPECT_EQ(turned.width(), 480);
}

TEST(Kaleidoscope, AFreeTurnHoldsTheWholePicture) {
  const ui::Bitmap square(kTileSide, kTileSide, kBlue);
  const ui::Bitmap turned = turnedFreely(square, 60);
  EXPECT_EQ(turned.width(), 69 + 40);  // 80 sin 60° + 80 cos 60°
  EXPECT_EQ(turned.height(), 69 + 40);
  EXPECT_EQ(turned.pixel(54, 54), kBlue);
  EXPECT_EQ(turnedFreely(square, 0.001).width(), kTileSide);
}

TEST(Kaleidoscope, TheProjectionIsADiscOfHalfTheSizeShiftedByHalfTheShift) {
  ui::Bitmap picture(kSourceWidth, kSourceHeight, kBlue);
  picture.canvas().pen = ui::kNoPen;
  picture.canvas().brush = ui::Brush(kRed);
  picture.canvas().rectangle(0, 0, kSourceWidth / 2, kSourceHeight);
  const ui::Bitmap plain = riemannProjection(picture, 0, 0, 520);  // centred at (260, 260)
  EXPECT_EQ(plain.pixel(260 - 237, 260), kRed);
  EXPECT_EQ(plain.pixel(260 + 237, 260), kBlue);
  EXPECT_EQ(plain.pixel(260 + 243, 260), ui::kWhite);
  EXPECT_EQ(plain.pixel(260, 260 - 243), ui::kWhite);
  // A shift of 100 puts source column 530 of 960 in the middle, which is on the blue side; -100 column 430.
  EXPECT_EQ(riemannProjection(picture, 100, 0, 480).pixel(240, 240), kBlue);
  EXPECT_EQ(riemannProjection(picture, -100, 0, 480).pixel(240, 240), kRed);
}

TEST(Kaleidoscope, APictureFileThatCannotBeReadChangesNothing) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 8);
  driver.open<Tfnform>();
  const ui::Bitmap before = driver.screenshot();
  platform::TemporaryFolder folder;
  platform::writeDataLines(folder.path() + "kaputt.jpg", {"kein Bild"});
  driver.answerFileDialog(folder.path() + "kaputt.jpg");
  driver.click("Abbildung laden");
  EXPECT_FALSE(driver.message().empty());
  driver.click("OK");
  EXPECT_TRUE(driver.screenshot() == before);
}

}  // namespace
}  // namespace topics::collections
