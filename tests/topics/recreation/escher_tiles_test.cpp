#include "topics/recreation/recreations/escher_tiles.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

#include "platform/error.h"

namespace topics::recreation {
namespace {

const double h = 100 * std::sin(std::numbers::pi / 3);

/// Each free point moved by up to a third of the spacing of the points, differently, and its partners with it; so the
/// outline does not cross itself.
EscherTile deformed(int type, int n) {
  EscherTile tile = startTile(type, n);
  const double reach = 30.0 / tile.step();
  for (const int index : freePoints(tile)) {
    const ui::Vec2 p = tile.points[index];
    dragPoint(tile, index, p + ui::Vec2(reach * std::sin(index * 1.7), reach * std::cos(index * 2.3)));
  }
  return tile;
}

struct Box {
  double left, top, right, bottom;
};

bool inside(const std::vector<ui::Point>& outline, ui::Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const ui::Vec2 a(outline[i].x, outline[i].y), b(outline[j].x, outline[j].y);
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double distanceToOutline(const std::vector<ui::Point>& outline, ui::Vec2 p) {
  double least = INFINITY;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const ui::Vec2 a(outline[i].x, outline[i].y), b(outline[j].x, outline[j].y), d = b - a;
    const double length2 = d.x * d.x + d.y * d.y;
    const double s = length2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.0, 1.0) : 0;
    least = std::min(least, std::hypot(p.x - a.x - s * d.x, p.y - a.y - s * d.y));
  }
  return least;
}

/// How many copies cover each of a grid of sample pixels that lie clear of every outline; the counts found.
std::set<int> coverCounts(const EscherTile& tile, ui::Size size, double scale) {
  const std::vector<TileCopy> copies = tilingCopies(tile, size, scale);
  std::vector<Box> boxes;
  for (const TileCopy& copy : copies) {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const ui::Point p : copy.outline) {
      box = {std::min(box.left, 1.0 * p.x), std::min(box.top, 1.0 * p.y), std::max(box.right, 1.0 * p.x),
             std::max(box.bottom, 1.0 * p.y)};
    }
    boxes.push_back(box);
  }
  std::set<int> counts;
  for (double y = 1.5; y < size.height; y += 7.3) {
    for (double x = 1.5; x < size.width; x += 7.9) {
      const ui::Vec2 p(x, y);
      int count = 0;
      bool clear = true;
      for (std::size_t k = 0; k < copies.size() && clear; ++k) {
        if (p.x < boxes[k].left - 2 || p.x > boxes[k].right + 2 || p.y < boxes[k].top - 2 ||
            p.y > boxes[k].bottom + 2) {
          continue;
        }
        clear = distanceToOutline(copies[k].outline, p) > 1.5;
        count += inside(copies[k].outline, p);
      }
      if (clear) counts.insert(count);
    }
  }
  return counts;
}

// A tiling covers every point of the plane exactly once, also after the tile has been reshaped within its type, at
// the smallest and the largest scale and on wide pictures, where a slanted lattice needs many rows.
TEST(EscherTiles, EveryTypeCoversThePictureExactlyOnce) {
  for (int type = 1; type <= std::ssize(heeschTypes()); ++type) {
    for (const auto& [tile, size, scale] : {std::tuple{startTile(type, 9), ui::Size{500, 400}, 1.0},
                                            std::tuple{deformed(type, 7), ui::Size{1680, 980}, 0.6},
                                            std::tuple{deformed(type, 19), ui::Size{700, 300}, 2.4}}) {
      EXPECT_THAT(coverCounts(tile, size, scale), testing::ElementsAre(1))
          << heeschType(type).entry << " at scale " << scale;
    }
  }
}

TEST(EscherTiles, StartTilesAreTheTypesPolygonsWithEvenlySpacedPoints) {
  const EscherTile square = startTile(1, 9);
  ASSERT_EQ(square.points.size(), 40u);
  EXPECT_EQ(square.points[0], ui::Vec2(-50, 50));
  EXPECT_EQ(square.points[10], ui::Vec2(50, 50));
  EXPECT_DOUBLE_EQ(square.points[1].x, -40);
  const EscherTile hexagon = startTile(4, 19);
  EXPECT_EQ(hexagon.points.size(), 120u);
  EXPECT_NEAR(hexagon.points[60].y, 50 - 2 * h, 1e-9);
  // The sorted list starts with "01: Parallelogramm TTTT", type 3.
  std::vector<std::string_view> entries;
  for (const HeeschType& type : heeschTypes()) entries.push_back(type.entry);
  EXPECT_EQ(entries.size(), 32u);
  EXPECT_EQ(*std::ranges::min_element(entries), "01: Parallelogramm TTTT");
  EXPECT_EQ(entries[2], "01: Parallelogramm TTTT");
}

TEST(EscherTiles, HalfTurnSegmentsKeepTheirMiddleAndFreeTheirFirstHalf) {
  for (const auto& [n, middle] : {std::pair{7, 4}, {19, 10}}) {
    const EscherTile tile = startTile(9, n);
    const std::vector<int> free = freePoints(tile);
    EXPECT_EQ(std::ranges::count_if(free, [&](int i) { return i / tile.step() == 0; }), n / 2);
    EXPECT_FALSE(std::ranges::binary_search(free, middle));
    EXPECT_EQ(tile.points[middle], ui::Vec2(0, 50));
  }
  EscherTile tile = startTile(9, 9);
  dragPoint(tile, 2, {-20, 80});
  EXPECT_EQ(tile.points[8], ui::Vec2(20, 20));  // its half turn about (0, 50)
}

TEST(EscherTiles, AGlideReflectionMovesOnlyItsPartner) {
  // Type 24: the last point of segment 1 has its partner, mirrored in y = 50 - h/2 and shifted by -150, at the end of
  // segment 5.
  EscherTile tile = startTile(24, 9);
  const EscherTile before = tile;
  const int r = tile.step();
  dragPoint(tile, 2 * r - 1, {90, 0});
  EXPECT_EQ(tile.points[2 * r - 1], ui::Vec2(90, 0));
  EXPECT_NEAR(tile.points[6 * r - 1].x, -60, 1e-9);
  EXPECT_NEAR(tile.points[6 * r - 1].y, 100 - h, 1e-9);
  for (int i = 0; i < std::ssize(tile.points); ++i) {
    if (i != 2 * r - 1 && i != 6 * r - 1) {
      EXPECT_EQ(tile.points[i], before.points[i]) << i;
    }
  }
  const std::vector<int> free = freePoints(tile);
  EXPECT_EQ(std::ranges::count_if(free, [&](int i) { return i > 2 * r && i < 3 * r; }), 9);
}

TEST(EscherTiles, TurnsAreClockwiseOnTheScreen) {
  const ui::Vec2 p = PlaneMap::rotation(90, {0, 0})({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);  // y points down, so (0, 1) lies below: clockwise
  EXPECT_EQ(PlaneMap::mirrorInX(75, -h)({80, 10}), ui::Vec2(70, 10 - h));
  EXPECT_EQ(PlaneMap::mirrorInY(0, -100)({50, 20}), ui::Vec2(-50, -20));
}

TEST(EscherTiles, FilesKeepTheTileToFourDecimals) {
  const platform::Lines lines = tileLines(startTile(1, 9));
  ASSERT_EQ(lines.size(), 83u);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 7),
              testing::ElementsAre("1", "9", "39", "-50", "50", "-40", "50"));
  EXPECT_EQ(tileLines(startTile(15, 9))[3 + 2 * 10], "36.6025");

  const EscherTile shaped = deformed(27, 11);
  const EscherTile read = readTile(tileLines(shaped));
  EXPECT_EQ(read.type, 27);
  EXPECT_EQ(read.n, 11);
  ASSERT_EQ(read.points.size(), shaped.points.size());
  for (std::size_t i = 0; i < read.points.size(); ++i) {
    EXPECT_NEAR(read.points[i].x, shaped.points[i].x, 5e-5);
    EXPECT_NEAR(read.points[i].y, shaped.points[i].y, 5e-5);
  }
}

TEST(EscherTiles, DamagedFilesAreRefusedWithAGermanMessage) {
  const platform::Lines good = tileLines(startTile(1, 9));
  const auto with = [&](std::size_t line, std::string text) {
    platform::Lines lines = good;
    lines[line] = std::move(text);
    return lines;
  };
  const platform::Lines kBad[] = {with(0, "0"),
                                  with(0, "33"),
                                  with(0, "x"),
                                  with(1, "8"),
                                  with(1, "21"),
                                  with(1, "-1"),
                                  with(2, "251"),
                                  with(2, "-1"),
                                  with(2, "1e308"),
                                  with(5, "nan"),
                                  with(6, "inf"),
                                  with(4, "1e308"),
                                  with(7, ""),
                                  {good.begin(), good.end() - 1},
                                  {}};
  for (const platform::Lines& lines : kBad) {
    EXPECT_THROW(readTile(lines), platform::Error) << platform::joinLines(lines, "|").substr(0, 40);
  }
  // A last index that does not fit the type is taken with the points the file holds.
  platform::Lines shorter(good.begin(), good.begin() + 3 + 2 * 12);
  shorter[2] = "11";
  EXPECT_EQ(readTile(shorter).points.size(), 12u);
}

TEST(EscherTiles, ExamplesFollowTheirHeadings) {
  platform::Lines examples = {"[1"};
  for (const std::string& line : tileLines(startTile(5, 9))) examples.push_back(line);
  examples.push_back("[12");
  for (const std::string& line : tileLines(startTile(32, 7))) examples.push_back(line);
  EXPECT_EQ(exampleTile(examples, 12).type, 32);
  EXPECT_EQ(exampleTile(examples, 1).type, 5);
  EXPECT_THROW(exampleTile(examples, 3), platform::Error);
}

}  // namespace
}  // namespace topics::recreation
