#include "topics/recreation/recreations/voronoi.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace topics::recreation {
namespace {

const ui::Box kBox{-1000, -1000, 2000, 2000};

double apart(ui::Vec2 a, ui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Voronoi, TwoCentresAreSplitByTheirBisectorAndCollinearOnesByParallels) {
  const auto two = voronoiDiagram({{0, 0}, {100, 0}}, kBox);
  ASSERT_TRUE(two);
  ASSERT_EQ(two->edges.size(), 1u);
  EXPECT_DOUBLE_EQ(two->edges[0].from.x, 50);
  EXPECT_DOUBLE_EQ(two->edges[0].to.x, 50);

  const auto three = voronoiDiagram({{0, 0}, {100, 0}, {300, 0}}, kBox);
  ASSERT_TRUE(three);
  ASSERT_EQ(three->edges.size(), 2u);
  EXPECT_THAT(delaunayEdges(*three), testing::UnorderedElementsAre(std::pair{0, 1}, std::pair{1, 2}));

  EXPECT_FALSE(voronoiDiagram({{5, 5}, {7, 1}, {5, 5}}, kBox));
  EXPECT_TRUE(voronoiDiagram({}, kBox));
}

// Every point of an edge is as far from its two centres as from each other is at least; the Delaunay triangulation of
// n centres of which h lie on the convex hull has 3n - 3 - h edges.
TEST(Voronoi, EdgesLieBetweenTheirCentresAndTheTriangulationHasEulersCount) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 500);
  std::vector<ui::Vec2> sites;
  for (int i = 0; i < 30; ++i) sites.emplace_back(coordinate(random), coordinate(random));
  // Four corners far out make the hull: h = 4.
  for (const ui::Vec2 corner : {ui::Vec2(-400, -400), ui::Vec2(900, -400), ui::Vec2(900, 900), ui::Vec2(-400, 900)}) {
    sites.push_back(corner);
  }
  const auto diagram = voronoiDiagram(sites, kBox);
  ASSERT_TRUE(diagram);
  for (const VoronoiEdge& edge : diagram->edges) {
    const ui::Vec2 middle = (edge.from + edge.to) * 0.5;
    const double d = apart(middle, sites[edge.site1]);
    EXPECT_NEAR(apart(middle, sites[edge.site2]), d, 1e-6);
    for (const ui::Vec2 site : sites) EXPECT_GE(apart(middle, site), d - 1e-6);
  }
  EXPECT_EQ(delaunayEdges(*diagram).size(), 3u * 34 - 3 - 4);
}

}  // namespace
}  // namespace topics::recreation
