#include <gmock/gmock.h>

#include <cmath>

#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "puzzles/cube/cube_drawing.h"
#include "puzzles/cube/cube_model.h"
#include "puzzles/cube/cube_window.h"

namespace puzzles {
namespace {

constexpr std::array<CubeKind, 4> kKinds = {CubeKind::Rubik, CubeKind::Pocket, CubeKind::Master, CubeKind::Cylinder};

/// Whether two puzzles hold the same cubies in the same slots, turned alike.
bool sameState(const CubePuzzle& a, const CubePuzzle& b) {
  const int n = a.size();
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        const Cubie &x = a.at(i, j, k), &y = b.at(i, j, k);
        if (x.colors != y.colors || x.shape != y.shape) return false;
        for (std::size_t p = 0; p < 8; ++p) {
          if (base::norm(x.corners[p] - y.corners[p]) > 1e-9) return false;
        }
      }
    }
  }
  return true;
}

/// Whether every cubie lies in the slot whose place its corners span.
bool cubiesFitTheirSlots(const CubePuzzle& cube) {
  const int n = cube.size();
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        const base::Vec3 centre = base::centroidOf(cube.at(i, j, k).corners);
        const base::Vec3 slot{2.0 * j - 1 - n, 2.0 * i - 1 - n, 2.0 * k - 1 - n};
        if (base::norm(centre - slot) > 1e-9) return false;
      }
    }
  }
  return true;
}

/// The colour of the face of the cubie in slot (i, j, k) that points in `direction`.
ui::Color colorTowards(const CubePuzzle& cube, int i, int j, int k, const base::Vec3& direction) {
  const Cubie& cubie = cube.at(i, j, k);
  const base::Vec3 centre = base::centroidOf(cubie.corners);
  for (std::size_t f = 0; f < 6; ++f) {
    std::vector<base::Vec3> corners;
    for (const int p : kCubieFaces[f]) corners.push_back(cubie.corners[static_cast<std::size_t>(p)]);
    if (base::norm(base::centroidOf(corners) - centre - direction) < 1e-9) return cubie.colors[f];
  }
  ADD_FAILURE() << "no face points that way";
  return ui::kWhite;
}

/// Whether two puzzles look alike: every slot shows the same colour in every direction. A centre turned about its
/// axis looks as before.
bool lookAlike(const CubePuzzle& a, const CubePuzzle& b) {
  const int n = a.size();
  const std::array<base::Vec3, 6> directions = {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}}};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        for (const base::Vec3& d : directions) {
          if (colorTowards(a, i, j, k, d) != colorTowards(b, i, j, k, d)) return false;
        }
      }
    }
  }
  return true;
}

/// Plays a record from the front, as the solution does.
void replay(CubePuzzle& cube, std::string_view record) {
  for (const char code : record) {
    LayerTurn turn;
    ASSERT_TRUE(decodeMove(cube.size(), code, turn)) << code;
    cube.turn(turn.axis, turn.layer);
  }
}

TEST(CubeModel, TheSolvedPuzzleFillsMinusNToN) {
  const CubePuzzle cube(CubeKind::Rubik);
  EXPECT_EQ(cube.at(1, 1, 1).corners[0], (base::Vec3{-3, -3, -3}));
  EXPECT_EQ(cube.at(3, 3, 3).corners[6], (base::Vec3{3, 3, 3}));
  EXPECT_EQ(cube.at(1, 1, 1).colors[0], (ui::Color{255, 255, 0}));  // the front is yellow
  EXPECT_EQ(cube.at(3, 2, 2).colors[1], (ui::Color{255, 0, 0}));    // the top red
  EXPECT_EQ(cube.at(2, 3, 2).colors[2], (ui::Color{0, 0, 255}));    // the right side blue
  for (const ui::Color color : cube.at(2, 2, 2).colors) EXPECT_EQ(color, ui::kBlack);
  // Every cubie of the pocket cube is a corner: three sides coloured, three black.
  const CubePuzzle pocket(CubeKind::Pocket);
  for (int s = 0; s < 8; ++s) {
    const auto& colors = pocket.at(s / 4 + 1, s / 2 % 2 + 1, s % 2 + 1).colors;
    EXPECT_EQ(std::ranges::count(colors, ui::kBlack), 3) << s;
  }
  const CubePuzzle cylinder(CubeKind::Cylinder);
  EXPECT_EQ(cylinder.at(2, 3, 1).shape, CubieShape::FrontRight);
  EXPECT_EQ(cylinder.at(1, 3, 3).shape, CubieShape::BackRight);
  EXPECT_EQ(cylinder.at(3, 1, 1).shape, CubieShape::FrontLeft);
  EXPECT_EQ(cylinder.at(2, 1, 3).shape, CubieShape::BackLeft);
  EXPECT_EQ(cylinder.at(2, 2, 1).shape, CubieShape::Block);
}

TEST(CubeModel, TurnsMoveCubiesAndColoursTheWayTheyLook) {
  CubePuzzle cube(CubeKind::Rubik);
  // The front layer counter-clockwise as seen from the front: the top of the front goes to the left.
  constexpr base::Vec3 kFront{0, 0, -1}, kLeft{-1, 0, 0};
  const ui::Color kYellow{255, 255, 0}, kRed{255, 0, 0};
  cube.turn(CubeAxis::K, 1);
  EXPECT_EQ(colorTowards(cube, 2, 1, 1, kLeft), kRed);  // red now faces left
  EXPECT_EQ(colorTowards(cube, 2, 1, 1, kFront), kYellow);
  // The top layer: its front goes to the left, so the left side of the top shows yellow.
  cube = CubePuzzle(CubeKind::Rubik);
  cube.turn(CubeAxis::I, 3);
  EXPECT_EQ(colorTowards(cube, 3, 1, 2, kLeft), kYellow);
  // The right layer: its top comes to the front.
  cube = CubePuzzle(CubeKind::Rubik);
  cube.turn(CubeAxis::J, 3);
  EXPECT_EQ(colorTowards(cube, 2, 3, 1, kFront), kRed);
  // The middle layer's centre keeps its slot, but turns.
  cube = CubePuzzle(CubeKind::Rubik);
  cube.turn(CubeAxis::J, 2);
  EXPECT_EQ(cube.at(2, 2, 2).corners[0], (base::Vec3{-1, -1, 1}));  // from bottom front to bottom back
  EXPECT_TRUE(cubiesFitTheirSlots(cube));
}

TEST(CubeModel, AnimationFramesEndWhereTheQuarterTurnDoes) {
  for (const CubeKind kind : kKinds) {
    for (const CubeAxis axis : {CubeAxis::I, CubeAxis::J, CubeAxis::K}) {
      CubePuzzle framed(kind), turned(kind);
      framed.rotateLayer(axis, 1, usersAngle(axis));
      turned.turn(axis, 1);
      // The same corners, only in other slots: compare the layer's corner sets.
      std::vector<base::Vec3> a, b;
      const int n = framed.size();
      for (int u = 1; u <= n; ++u) {
        for (int v = 1; v <= n; ++v) {
          const auto& x = axis == CubeAxis::I   ? turned.at(1, u, v)
                          : axis == CubeAxis::J ? turned.at(u, 1, v)
                                                : turned.at(u, v, 1);
          a.push_back(base::centroidOf(x.corners));
        }
      }
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          for (int k = 1; k <= n; ++k) b.push_back(base::centroidOf(framed.at(i, j, k).corners));
        }
      }
      for (const base::Vec3& centre : a) {
        EXPECT_TRUE(std::ranges::any_of(b, [&](const base::Vec3& c) { return base::norm(c - centre) < 1e-9; }));
      }
    }
  }
}

// The orders of two well-known sequences of the cube of three layers, as it looks: right and top, each clockwise as
// seen from its side, repeat after 105 pairs; right, top, right back, top back after 6 rounds.
TEST(CubeModel, SequencesHaveTheirKnownOrders) {
  // The right layer's user turn brings its top to the front: that is the right side anticlockwise. The top
  // layer's brings its front to the left: clockwise from above.
  const auto order = [](const std::vector<std::pair<LayerTurn, int>>& sequence) {
    const CubePuzzle solved(CubeKind::Rubik);
    CubePuzzle cube(CubeKind::Rubik);
    for (int round = 1; round <= 2000; ++round) {
      for (const auto& [turn, times] : sequence) {
        for (int t = 0; t < times; ++t) cube.turn(turn.axis, turn.layer);
      }
      if (lookAlike(cube, solved)) return round;
    }
    return 0;
  };
  const LayerTurn right{CubeAxis::J, 3}, top{CubeAxis::I, 3};
  EXPECT_EQ(order({{right, 3}, {top, 1}}), 105);
  EXPECT_EQ(order({{right, 3}, {top, 1}, {right, 1}, {top, 3}}), 6);
  EXPECT_EQ(order({{right, 1}}), 4);
}

// A puzzle looks solved where each side shows one colour, however the whole of it has been turned: the orders of the
// known sequences again, and whole turns, which leave every side whole.
TEST(CubeModel, LooksSolvedOnlyWithEverySideOfOneColour) {
  const auto order = [](const std::vector<std::pair<LayerTurn, int>>& sequence) {
    CubePuzzle cube(CubeKind::Rubik);
    for (int round = 1; round <= 2000; ++round) {
      for (const auto& [turn, times] : sequence) {
        for (int t = 0; t < times; ++t) cube.turn(turn.axis, turn.layer);
      }
      if (cube.looksSolved()) return round;
    }
    return 0;
  };
  const LayerTurn right{CubeAxis::J, 3}, top{CubeAxis::I, 3};
  EXPECT_EQ(order({{right, 3}, {top, 1}}), 105);
  EXPECT_EQ(order({{right, 3}, {top, 1}, {right, 1}, {top, 3}}), 6);

  platform::Random random(29);
  for (const CubeKind kind : kKinds) {
    CubePuzzle cube(kind);
    EXPECT_TRUE(cube.looksSolved());
    for (int t = 0; t < 40; ++t) {
      const auto axis = static_cast<CubeAxis>(random.below(3) + 1);
      for (int layer = 1; layer <= cube.size(); ++layer) cube.turn(axis, layer);
      ASSERT_TRUE(cube.looksSolved()) << static_cast<int>(kind) << " after whole turns";
    }
    for (int t = 0; t < 200; ++t) {
      // One quarter turn of a single layer always mixes the sides it touches; four bring it back.
      const LayerTurn turn{static_cast<CubeAxis>(random.below(3) + 1), random.below(cube.size()) + 1};
      cube.turn(turn.axis, turn.layer);
      ASSERT_FALSE(cube.looksSolved()) << static_cast<int>(kind);
      for (int q = 0; q < 3; ++q) cube.turn(turn.axis, turn.layer);
      ASSERT_TRUE(cube.looksSolved()) << static_cast<int>(kind);
    }
  }
}

TEST(CubeModel, RandomTurnsUndoneByTheirRecordLeaveTheSolvedPuzzle) {
  platform::Random random(17);
  for (const CubeKind kind : kKinds) {
    const CubePuzzle solved(kind);
    for (int game = 0; game < 50; ++game) {
      CubePuzzle cube(kind);
      std::string record;
      for (int t = 0; t < 60; ++t) {
        const LayerTurn turn{static_cast<CubeAxis>(random.below(3) + 1), random.below(cube.size()) + 1};
        cube.turn(turn.axis, turn.layer);
        record.insert(0, undoCodes(cube.size(), turn));
        ASSERT_TRUE(cubiesFitTheirSlots(cube));
      }
      EXPECT_FALSE(sameState(cube, solved));
      replay(cube, dropFullTurns(record, cube.size()));
      EXPECT_TRUE(sameState(cube, solved)) << static_cast<int>(kind) << " " << game;
    }
  }
}

TEST(CubeModel, ScramblesAreUndoneByTheirCodesAlsoAfterUserTurns) {
  platform::Random random(5);
  for (const CubeKind kind : kKinds) {
    const CubePuzzle solved(kind);
    for (int game = 0; game < 200; ++game) {
      CubePuzzle cube(kind);
      std::string record;
      for (int t = 0; t < game % 4; ++t) {
        const LayerTurn turn{CubeAxis::K, 1};
        cube.turn(turn.axis, turn.layer);
        record.insert(0, undoCodes(cube.size(), turn));
      }
      for (const CubeAxis axis : {CubeAxis::I, CubeAxis::J, CubeAxis::K}) {
        const std::string phase = scramblePhase(cube, axis, random);
        for (const char code : phase) {
          LayerTurn turn;
          ASSERT_TRUE(decodeMove(cube.size(), code, turn));
          EXPECT_EQ(turn.axis, axis);  // a phase turns parallel layers only
        }
        record.insert(0, phase);
      }
      replay(cube, dropFullTurns(record, cube.size()));
      ASSERT_TRUE(sameState(cube, solved)) << static_cast<int>(kind) << " " << game;
    }
  }
}

TEST(CubeModel, MoveCodesRunPastNineForFourLayers) {
  EXPECT_EQ(moveCode(3, {CubeAxis::K, 1}), '7');
  EXPECT_EQ(moveCode(2, {CubeAxis::J, 2}), '5');
  EXPECT_EQ(moveCode(4, {CubeAxis::K, 2}), ':');
  EXPECT_EQ(moveCode(4, {CubeAxis::K, 4}), '<');
  EXPECT_EQ(wholeTurnCodes(4, CubeAxis::I), "111222333444");
  EXPECT_EQ(wholeTurnCodes(3, CubeAxis::J), "444555666");
  EXPECT_EQ(wholeTurnCodes(2, CubeAxis::J), "444555");
  LayerTurn turn;
  ASSERT_TRUE(decodeMove(4, ';', turn));
  EXPECT_EQ(turn, (LayerTurn{CubeAxis::K, 3}));
  EXPECT_FALSE(decodeMove(2, '3', turn));  // the pocket cube has no third layer
  EXPECT_FALSE(decodeMove(3, ':', turn));
  EXPECT_FALSE(decodeMove(3, '0', turn));
}

TEST(CubeModel, RecordsLoseFullTurnsAndPhasesTheirRepeats) {
  struct Case {
    std::string in;
    int size;
    std::string shortened, dropped;
  };
  const std::vector<Case> cases = {
      {"7277", 3, "7772", "7277"},     {"777777777777", 3, "", ""},  // four front turns: three runs of four sevens
      {"777777", 3, "77", "77"},       {"1111111", 3, "111", "111"}, {"<<<<9", 4, "9", "9"},
      {"12121212", 3, "", "12121212"},  // no run of four: the record keeps what shortening a phase would drop
      {"12222111", 3, "", "1111"},      // a run that forms only after its code's pass stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortenPhase(c.in, c.size), c.shortened) << c.in;
    EXPECT_EQ(dropFullTurns(c.in, c.size), c.dropped) << c.in;
  }
}

TEST(CubeDrawing, ScaleFollowsTheHeightAndDrawingShowsThreeSides) {
  EXPECT_EQ(cubeScale(CubeKind::Rubik, {900, 696}), 62);
  EXPECT_EQ(cubeScale(CubeKind::Rubik, {900, 680}), 62);  // 61 is odd
  EXPECT_EQ(cubeScale(CubeKind::Pocket, {900, 696}), 80);
  EXPECT_EQ(cubeScale(CubeKind::Master, {900, 696}), 45);
  EXPECT_EQ(cubeScale(CubeKind::Cylinder, {900, 696}), 60);
  EXPECT_LT(cubeScale(CubeKind::Pocket, {300, 696}), 80);  // a narrow box takes a smaller picture
  for (const CubeKind kind : kKinds) {
    ui::Bitmap bitmap(500, 500);
    const CubePuzzle cube(kind);
    const base::View3D view = cubeView(bitmap.size(), cubeScale(kind, bitmap.size()));
    drawCube(bitmap.canvas(), cube, view, CubeDrawOrder::Whole);
    // The middle of a face on the front, on the top and on the right shows that side's colour.
    const int n = cube.size(), m = n == 2 ? 1 : 2;
    const auto middleOf = [&](int i, int j, int k, int face) {
      std::vector<base::Vec3> corners;
      for (const int p : kCubieFaces[static_cast<std::size_t>(face)]) {
        corners.push_back(cubeSpace(cube.at(i, j, k).corners[static_cast<std::size_t>(p)]));
      }
      const ui::Vec2 at = view.project(base::centroidOf(corners));
      return bitmap.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_EQ(middleOf(1, m, 1, 0), (ui::Color{255, 255, 0})) << static_cast<int>(kind);
    EXPECT_EQ(middleOf(n, m, 1, 1), (ui::Color{255, 0, 0})) << static_cast<int>(kind);
    EXPECT_EQ(middleOf(1, n, m, 2), (ui::Color{0, 0, 255})) << static_cast<int>(kind);
    EXPECT_EQ(bitmap.pixel(2, 2), ui::kWhite);
  }
}

class CubeWindow : public testing::Test {
 protected:
  CubeWindow() { platform::seedRandom(3); }

  // A small window draws its frames faster.
  Trubik& open() {
    auto& window = driver.open<Trubik>();
    driver.resize({640, 480});
    return window;
  }

  ui::Driver driver;
};

TEST_F(CubeWindow, TurnsAreCountedAndRecordedAndTheSolutionPlaysThemBack) {
  auto& window = open();
  EXPECT_EQ(window.title(), "Rubik-Würfel");
  EXPECT_EQ(driver.text("Zähler"), "0");
  driver.click("vorn");
  driver.click("oben");
  EXPECT_EQ(window.moveRecord(), "333777");
  EXPECT_EQ(driver.text("Zähler"), "2");
  driver.click("senkrecht");
  EXPECT_EQ(window.moveRecord(), "444555666333777");
  EXPECT_EQ(driver.text("Zähler"), "2");
  driver.click("Lösung");
  EXPECT_TRUE(sameState(window.cube(), CubePuzzle(CubeKind::Rubik)));
  EXPECT_EQ(window.moveRecord(), "");
  EXPECT_EQ(driver.text("Zähler"), "15");
  EXPECT_EQ(driver.text("Lösung"), "Lösung");
  // Four front turns cancel out: the solution ends at once and the counter keeps its number.
  driver.click("Zurücksetzen");
  for (int t = 0; t < 4; ++t) driver.click("vorn");
  driver.click("Lösung");
  EXPECT_EQ(window.moveRecord(), "");
  EXPECT_EQ(driver.text("Zähler"), "4");
  driver.click("vorn");
  EXPECT_EQ(driver.text("Zähler"), "1");
  // Two front turns leave six sevens: one run of four goes, two turns are played.
  driver.click("Zurücksetzen");
  driver.click("Ja");  // a turned cube goes only on "Ja"
  driver.click("vorn");
  driver.click("vorn");
  driver.click("Lösung");
  EXPECT_EQ(driver.text("Zähler"), "2");
  EXPECT_TRUE(sameState(window.cube(), CubePuzzle(CubeKind::Rubik)));
  driver.click("vorn");
  driver.click("Zurücksetzen");
  driver.click("Ja");
  EXPECT_EQ(window.moveRecord(), "");
  EXPECT_EQ(driver.text("Zähler"), "0");
  EXPECT_TRUE(sameState(window.cube(), CubePuzzle(CubeKind::Rubik)));
}

TEST_F(CubeWindow, EveryKindScramblesAndTheSolutionTurnsItBack) {
  auto& window = open();
  for (const char* kind : {"Master-Cube", "Rubik-Würfel", "Pocket-Cube", "Walzenwürfel"}) {
    driver.click(kind);
    if (!driver.message().empty()) driver.click("Ja");  // a cube that looks scrambled goes only on "Ja"
    const CubePuzzle solved(window.kind());
    driver.click("hinten");  // a turn before the scramble is undone too
    driver.click(window.kind() == CubeKind::Cylinder ? "Walze verdrehen" : "Würfel verdrehen");
    EXPECT_EQ(driver.text("Zähler"), "0");
    EXPECT_FALSE(sameState(window.cube(), solved)) << kind;
    // The model's tests turn back many scrambles; here two kinds go through the window.
    if (window.kind() == CubeKind::Pocket || window.kind() == CubeKind::Cylinder) {
      driver.click("Lösung");
      EXPECT_TRUE(sameState(window.cube(), solved)) << kind;
    }
  }
  driver.click("Master-Cube");
  EXPECT_TRUE(driver.has("3.E"));
  EXPECT_TRUE(window.moveRecord().empty());  // a change of kind starts afresh
  driver.click("waagerecht");
  EXPECT_EQ(window.moveRecord(), "111222333444");
  EXPECT_EQ(driver.text("Zähler"), "0");
}

TEST_F(CubeWindow, ClicksDuringATurnOrTheSolutionAreIgnoredAndEscStopsIt) {
  auto& window = open();
  const std::vector<const char*> others = {"Lösung", "Würfel verdrehen", "Zurücksetzen",
                                           "oben",   "waagerecht",       "Master-Cube"};
  for (const char* other : others) {
    driver.start("vorn");
    ASSERT_TRUE(driver.busy());
    driver.click(other);
    ASSERT_TRUE(driver.finish());
  }
  EXPECT_EQ(window.kind(), CubeKind::Rubik);
  EXPECT_EQ(window.moveRecord(), std::string(3 * others.size(), '7'));
  EXPECT_EQ(driver.text("Zähler"), std::to_string(others.size()));

  driver.click("Würfel verdrehen");
  const std::string scrambled = window.moveRecord();
  driver.start("Lösung");
  EXPECT_EQ(driver.text("Lösung"), "Stopp");
  EXPECT_FALSE(driver.info("Würfel verdrehen").enabled);
  EXPECT_FALSE(driver.info("vorn").enabled);
  driver.key("Esc");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 1);  // Esc stopped the solution and left the window open
  EXPECT_EQ(driver.text("Lösung"), "Lösung");
  EXPECT_TRUE(driver.info("vorn").enabled);
  EXPECT_FALSE(window.moveRecord().empty());
  EXPECT_LT(window.moveRecord().size(), scrambled.size());
  driver.click("Lösung");  // goes on where it stopped
  EXPECT_TRUE(sameState(window.cube(), CubePuzzle(CubeKind::Rubik)));
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

}  // namespace
}  // namespace puzzles
