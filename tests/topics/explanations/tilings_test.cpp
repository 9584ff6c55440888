#include "topics/explanations/fourteen_topics/tilings.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::explanations {
namespace {

double length(ui::Vec2 p, ui::Vec2 q) { return std::hypot(q.x - p.x, q.y - p.y); }

TEST(Tilings, TheTilingsByRegularPolygonsHaveOnlyEdgesOfTheGivenLength) {
  constexpr double a = 30;
  for (int item = 0; item <= 15; ++item) {
    SCOPED_TRACE(tilingEntries()[item].configuration);
    const std::vector<Tile> tiles = tiling(item, a, {400, 300});
    ASSERT_FALSE(tiles.empty());
    for (const Tile& tile : tiles) {
      if (tile.line) continue;
      for (std::size_t k = 0; k < tile.corners.size(); ++k) {
        ASSERT_NEAR(length(tile.corners[k], tile.corners[(k + 1) % tile.corners.size()]), a, 1e-9);
      }
    }
  }
}

TEST(Tilings, TheDualsHaveTheirTileShapes) {
  // floret and Cairo pentagons, rhombi, kites, right triangles
  for (const auto& [item, corners] :
       {std::pair{16, 5}, std::pair{17, 4}, std::pair{19, 4}, std::pair{20, 3}, std::pair{22, 5}, std::pair{24, 5}}) {
    SCOPED_TRACE(item);
    const std::vector<Tile> tiles = tiling(item, 20, {300, 200});
    ASSERT_FALSE(tiles.empty());
    for (const Tile& tile : tiles) EXPECT_EQ(tile.corners.size(), static_cast<std::size_t>(corners));
  }
}

TEST(Tilings, SmallTilesStillReachEveryCornerOfThePicture) {
  for (int item = 0; item < 25; ++item) {
    SCOPED_TRACE(item);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Tile& tile : tiling(item, 10, {640, 480})) {
      for (const ui::Vec2 c : tile.corners) {
        left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
      }
    }
    EXPECT_LE(left, 0);
    EXPECT_GE(right, 640);
    EXPECT_LE(top, 0);
    EXPECT_GE(bottom, 480);
  }
}

TEST(Tilings, ThePartnerColourIsTheDifferenceFromLightGrey) {
  // $7FFFFF from $C0C0C0 as numbers with red in the lowest byte: $40C0C1
  EXPECT_EQ(partnerColour({255, 255, 127}), ui::Color(0xC1, 0xC0, 0x40));
  EXPECT_EQ(partnerColour({192, 192, 192}), ui::Color(0, 0, 0));
}

}  // namespace
}  // namespace topics::explanations
