#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "puzzles/tangram/tangram_figures.h"
#include "puzzles/tangram/tangram_pieces.h"

namespace puzzles {
namespace {

tpiece pieceOf(std::vector<ui::Point> vertices, ui::Point pivot = {0, 0}) {
  tpiece piece;
  piece.vertices = std::move(vertices);
  piece.pivot = pivot;
  piece.teilbildpunkte();
  return piece;
}

TEST(TangramSegments, CrossingTouchingAndCollinearEdges) {
  struct Case {
    Segment a, b;
    bool intersect, touch, sameSlope, overlap;
  };
  const std::vector<Case> cases{
      {{{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, true, false, false, false},   // an X
      {{{0, 0}, {4, 0}}, {{2, 0}, {2, 3}}, true, true, false, false},    // a T
      {{{0, 0}, {4, 0}}, {{4, 0}, {6, 2}}, true, true, false, false},    // a common end
      {{{0, 0}, {4, 0}}, {{2, 0}, {6, 0}}, true, true, true, true},      // collinear, overlapping
      {{{0, 0}, {4, 0}}, {{4, 0}, {6, 0}}, true, true, true, false},     // collinear, meeting in a point
      {{{0, 0}, {4, 0}}, {{5, 0}, {6, 0}}, true, true, true, false},     // collinear, apart
      {{{0, 0}, {0, 4}}, {{0, 1}, {0, 3}}, true, true, true, true},      // vertical, one inside the other
      {{{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, false, false, false, false},  // parallel
      {{{0, 0}, {4, 4}}, {{5, 0}, {9, 1}}, false, false, false, false},  // apart
  };
  for (const Case& c : cases) {
    bool touch = false, sameSlope = false;
    EXPECT_EQ(kantenschnitt(c.a, c.b, touch, sameSlope), c.intersect) << c.b.s1.x << "," << c.b.s1.y;
    EXPECT_EQ(touch, c.touch) << c.b.s1.x << "," << c.b.s1.y;
    EXPECT_EQ(sameSlope, c.sameSlope) << c.b.s1.x << "," << c.b.s1.y;
    if (c.sameSlope) {
      EXPECT_EQ(streckenueberlappung(c.a, c.b), c.overlap) << c.b.s1.x << "," << c.b.s1.y;
    }
  }
  bool touch = true;
  EXPECT_EQ(seitenprodukt({{1, 1}, {1, 1}}, {0, 0}, {3, 5}, touch), 0);
  EXPECT_FALSE(touch) << "a single point touches nothing";
}

TEST(TangramSegments, SlopesAreTenfoldAndRoundedHalfToEven) {
  EXPECT_EQ(steigungswert({{0, 0}, {0, 5}}), 10'000'000'000);
  EXPECT_EQ(steigungswert({{0, 0}, {3, 3}}), 10);
  EXPECT_EQ(steigungswert({{0, 0}, {4, -4}}), -10);
  EXPECT_EQ(steigungswert({{0, 0}, {4, 1}}), 2);    // 2.5
  EXPECT_EQ(steigungswert({{0, 0}, {4, -3}}), -8);  // -7.5
  EXPECT_EQ(steigungswert({{2, 2}, {8, 2}}), 0);
}

TEST(TangramSegments, PointsOnTheLeftEdgeAreOutsideOnTheRightInside) {
  const tpiece square = pieceOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  bool onVertex = false;
  EXPECT_TRUE(punktinteil(square, 5, 5, onVertex));
  EXPECT_FALSE(onVertex);
  EXPECT_FALSE(punktinteil(square, 15, 5, onVertex));
  EXPECT_FALSE(punktinteil(square, 0, 5, onVertex));
  EXPECT_TRUE(punktinteil(square, 10, 5, onVertex));
  punktinteil(square, 10, 10, onVertex);
  EXPECT_TRUE(onVertex);
}

TEST(TangramSegments, SharedAreaOfTouchingAndOverlappingPieces) {
  const std::vector<ui::Point> square{{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  EXPECT_DOUBLE_EQ(polygonArea(square), 64);
  EXPECT_DOUBLE_EQ(sharedArea(square, {{8, 0}, {16, 0}, {16, 8}}), 0);
  EXPECT_DOUBLE_EQ(sharedArea(square, {{4, 4}, {12, 4}, {12, 12}, {4, 12}}), 16);
  EXPECT_DOUBLE_EQ(sharedArea(square, {{2, 2}, {4, 2}, {2, 4}}), 2);
  // A dart, whose reflex vertex is cut off first.
  EXPECT_DOUBLE_EQ(polygonArea({{0, 0}, {4, 2}, {8, 0}, {4, 8}}), 24);
}

TEST(TangramPieces, TurningRoundsEachStepAndMirroringKeepsThePivotColumn) {
  tpiece piece = pieceOf({{3, 1}, {4, 1}}, {1, 1});
  piece.teildrehen();  // (2, 0) turned: (1.41, 1.41), rounded
  EXPECT_THAT(piece.vertices, testing::ElementsAre(ui::Point{2, 2}, ui::Point{3, 3}));
  piece.teildrehen();  // (1, 1) turned: (0, 1.41); so two steps give (0, 1), not the exact (0, 2)
  EXPECT_THAT(piece.vertices, testing::ElementsAre(ui::Point{1, 2}, ui::Point{1, 4}));
  piece.teilspiegeln();
  EXPECT_THAT(piece.vertices, testing::ElementsAre(ui::Point{1, 2}, ui::Point{1, 4}));
  tpiece other = pieceOf({{5, 0}}, {2, 0});
  other.teilspiegeln();
  EXPECT_EQ(other.vertices.front(), (ui::Point{-1, 0}));
  // A turn count of 0 turns eight steps, 1 seven, -1 nine.
  for (const auto& [turns, steps] : std::vector<std::pair<int, int>>{{0, 8}, {1, 7}, {-1, 9}, {9, 7}}) {
    tpiece oriented = pieceOf({{7, 2}, {-3, 5}});
    tpiece stepped = oriented;
    oriented.orient(turns, 0);
    for (int k = 0; k < steps; ++k) stepped.teildrehen();
    EXPECT_EQ(oriented.vertices, stepped.vertices) << turns;
  }
}

TEST(TangramPieces, TheSevenPiecesKeepTheirShapeThroughEveryTurn) {
  // Areas of the classic square of side 16: large triangles a quarter, the others an eighth, the small ones a
  // sixteenth; together the square.
  const std::map<int, double> areas{{0, 64}, {1, 32}, {2, 16}, {3, 32}, {4, 32}};
  double total = 0;
  for (const TangramShape& shape : tangramShapes()) {
    tpiece piece = pieceOf(shape.vertices);
    EXPECT_DOUBLE_EQ(polygonArea(piece.vertices), areas.at(shape.kind)) << shape.name;
    total += polygonArea(piece.vertices);
    for (int mirror = 0; mirror < 2; ++mirror) {
      const std::vector<ui::Point> before = piece.vertices;
      for (int step = 0; step < 8; ++step) {
        // An odd step stands the piece at 45 degrees, scaled by 3/4·√2 on every side: the area by 9/8.
        EXPECT_DOUBLE_EQ(polygonArea(piece.vertices), areas.at(shape.kind) * (step % 2 ? 9.0 / 8 : 1)) << shape.name;
        piece.teildrehen();
      }
      EXPECT_EQ(piece.vertices, before) << shape.name << ": eight steps";
      piece.teilspiegeln();
      if (mirror == 0) {
        tpiece turnedThenMirrored = pieceOf(shape.vertices);
        turnedThenMirrored.teildrehen();
        turnedThenMirrored.teilspiegeln();
        tpiece mirroredThenTurned = pieceOf(shape.vertices);
        mirroredThenTurned.teilspiegeln();
        for (int k = 0; k < 7; ++k) mirroredThenTurned.teildrehen();
        EXPECT_EQ(turnedThenMirrored.vertices, mirroredThenTurned.vertices) << shape.name;
      }
    }
  }
  EXPECT_DOUBLE_EQ(total, 16.0 * 16);
}

const std::vector<TangramFigure>& convexTangrams() {
  static const std::vector<TangramFigure> figures = convexFigures();
  return figures;
}

TEST(TangramFigures, ThereAreThirteenConvexFigures) {
  // Wang and Hsiung (1942): one triangle, six quadrilaterals, two pentagons and four hexagons.
  std::map<std::size_t, int> byCorners;
  for (const TangramFigure& figure : convexTangrams()) ++byCorners[figure.outline.front().size()];
  EXPECT_THAT(byCorners,
              testing::ElementsAre(testing::Pair(3, 1), testing::Pair(4, 6), testing::Pair(5, 2), testing::Pair(6, 4)));
}

TEST(TangramFigures, LaysTheSquareAndRefusesWhatCannotBeLaid) {
  const auto square = layFigure({{{0, 0}, {16, 0}, {16, 16}, {0, 16}}});
  ASSERT_TRUE(square);
  EXPECT_EQ(square->size(), 7u);
  EXPECT_FALSE(layFigure({{{0, 0}, {16, 0}, {16, 20}, {0, 20}}})) << "too large";
  // The right area, but a strip 4 wide: no triangle fits in it.
  EXPECT_FALSE(layFigure({{{0, 0}, {64, 0}, {64, 4}, {0, 4}}}));
  // Five pieces alone lay a square of half the area, turned by 45 degrees.
  EXPECT_TRUE(layFigure({{{8, 0}, {16, 8}, {8, 16}, {0, 8}}}, {2, 3, 4, 5, 6}));
}

TEST(TangramFigures, EveryPlacementIsReachedByTurnsAndAMirror) {
  for (const TangramFigure& figure : convexTangrams()) {
    for (const TangramPlacement& placement : turnedFigure(figure).placements)
      EXPECT_TRUE(orientationOf(placement.piece, placement.vertices)) << figure.name;
  }
}

}  // namespace
}  // namespace puzzles
