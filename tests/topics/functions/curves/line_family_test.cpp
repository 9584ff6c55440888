#include "topics/functions/curves/line_family.h"

#include <gtest/gtest.h>

namespace topics::functions {
namespace {

int hiddenPieces(const LineFamilyPicture& picture) {
  int count = 0;
  for (const auto& piece : picture.pieces) count += piece.color != ui::kBlue;
  return count;
}

TEST(LineFamily, DrawsOneLineForEachParameter) {
  const LineFamilyPicture picture = lineFamilyPicture({}, {600, 600});
  EXPECT_EQ(picture.lines, 11);  // P = 0, 0.2, …, 2
  EXPECT_EQ(picture.planes.size(), 3u);
  EXPECT_GT(hiddenPieces(picture), 0);
}

TEST(LineFamily, SkipsAZeroDirection) {
  LineFamily family;
  family.direction = {"P-1", "P-1", "0"};
  family.from = 0;
  family.to = 2;
  family.step = 1;
  EXPECT_EQ(lineFamilyPicture(family, {600, 600}).lines, 2);  // P = 1 gives no direction
}

TEST(LineFamily, HidesNothingWithoutPlanesOrBehindTheFloorAlone) {
  LineFamily family;
  family.planes = Planes::None;
  EXPECT_EQ(hiddenPieces(lineFamilyPicture(family, {600, 600})), 0);
  family.planes = Planes::XY;  // the eye lies at height 0
  EXPECT_EQ(hiddenPieces(lineFamilyPicture(family, {600, 600})), 0);
}

}  // namespace
}  // namespace topics::functions
