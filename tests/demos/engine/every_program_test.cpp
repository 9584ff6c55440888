// What must hold for every demonstration. One of them: --gtest_filter='*/148'

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/number_text.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

class EveryProgram : public testing::TestWithParam<int> {
 protected:
  void expectNumbers(const std::string& situation) {
    EXPECT_THAT(demo.allText(),
                testing::Not(testing::ContainsRegex("(^|[^A-Za-z])([nN][aA][nN]|[iI]nf|INF)([^A-Za-z]|$)")))
        << situation;
  }

  void trySliderEnds(const std::string& situation) {
    for (const bool upper : {false, true}) {
      for (const int number : kSliderNumbers) {
        const Slider& slider = demo.scene().slider(number);
        if (!slider.visible) continue;
        demo.slider(number, upper ? slider.max : slider.min);
        expectNumbers(situation + ", slider " + std::to_string(number) + " at " + slider.text);
      }
    }
  }

  void tickAll() { tickAll(demo); }
  static void tickAll(support::Demo& some) {
    for (int check = 1; check <= kCheckCount; ++check) {
      if (some.scene().check(check).visible) some.demonstration().setCheck(check, true);
    }
    some.repaint();
  }

  /// Drags whichever point lies on top at the place of this one.
  void dragTo(int point, Vec2 place) {
    Demonstration& running = demo.demonstration();
    running.press(demo.scene().shifted(demo.scene().punktmenge[point]));
    running.moveTo(demo.scene().shifted(place));
    running.release();
    demo.repaint();
  }

  /// What the picture must show whole: the points, or the circles, arcs, ellipses and closed curves.
  enum class Stray { Points, Shapes };
  static constexpr Stray kStrays[] = {Stray::Points, Stray::Shapes};
  const std::vector<Vec2>& stray(Stray kind) { return stray(demo, kind); }
  static const std::vector<Vec2>& stray(support::Demo& some, Stray kind) {
    return kind == Stray::Points ? some.demonstration().strayDots() : some.demonstration().strayShapes();
  }
  static std::string_view strayName(Stray kind) { return kind == Stray::Points ? "a point" : "a shape's outline"; }

  support::Demo demo{GetParam()};
};

TEST(Demonstrations, AllExist) { EXPECT_EQ(programNumbers().size(), std::size_t{kProgramCount}); }

TEST_P(EveryProgram, HasControlsThatMatchItsRecord) {
  const Program& program = demo.demonstration().program();
  const ControlPanel& controls = demo.demonstration().controls();
  EXPECT_EQ(controls.hasSimulation, program.step != nullptr) << "\"simulation\" and .step belong together";
  EXPECT_TRUE(controls.hasButton || !(program.onButton || program.experiment.advance)) << "\"button\" is missing";
  EXPECT_TRUE(controls.hasResults || demo.results().empty()) << "\"results\" is missing";
  EXPECT_NE(demo.picture(), ui::Bitmap(demo.picture().size())) << "the picture is empty";
  expectNumbers("at the start");
}

/// Programs whose start figure, with every box ticked, draws points outside the picture by its nature.
const std::set<int> kStartLeavesThePictureTicked = {
    49,  // with the exterior angle at B the median from C meets its bisector 8 units below AB, beyond the default
         // picture
};

/// Programs whose start figure draws a circle, arc, ellipse or closed curve that leaves the picture by its nature, as
/// the program opens or with every box ticked.
const std::set<int> kStartShapesLeaveThePicture = {
    186,  // the column of equal circles whose images make the Pappus chain runs up and down its strip without end
};

/// Panels of windows that users size freely: the smallest, 760 × 544, whose picture is 536 × 391 above the value
/// table; a tall narrow one; a wide low one and a wider still; those of 1366 × 768 and 1920 × 1080; and one between.
/// Each has shown a start figure that relied on the width or the height of another.
constexpr ui::Size kPanels[] = {{536, 509},  {536, 700},  {700, 560},  {1100, 509},
                                {1400, 509}, {1142, 733}, {1696, 1045}};

/// Every point that the start figure draws must lie in the picture, and every circle, arc, ellipse and closed curve,
/// as the program opens and with every box ticked, at each of these sizes.
TEST_P(EveryProgram, StartFigureFitsEveryWindowSize) {
  for (const ui::Size panel : kPanels) {
    support::Demo sized{GetParam()};
    sized.resize(panel);
    const std::string size = std::to_string(panel.width) + " x " + std::to_string(panel.height) + ", ";
    for (const bool ticked : {false, true}) {
      if (ticked && kStartLeavesThePictureTicked.contains(GetParam())) continue;
      if (ticked) tickAll(sized);
      const Box picture = sized.scene().bounds();
      for (const Stray kind : kStrays) {
        if (kind == Stray::Shapes && kStartShapesLeaveThePicture.contains(GetParam())) continue;
        for (const Vec2 dot : stray(sized, kind)) {
          ADD_FAILURE() << "panel " << size << (ticked ? "every box ticked" : "boxes as opened") << ": "
                        << strayName(kind) << " at (" << dot.x << ", " << dot.y << ") lies outside the picture from ("
                        << picture.left << ", " << picture.top << ") to (" << picture.right << ", " << picture.bottom
                        << ")";
        }
      }
    }
  }
}

/// Programs that still draw points outside the smallest window with a slider at one of its ends. Where a number has a
/// note, the figure leaves the picture by its nature; the bare numbers are still to be looked at.
const std::set<int> kLeaveTheSmallestPicture = {
    0,    // the translation carries the image of the figure up to 8 units away, more than the picture is wide
    4,    // a rotation and stretch by a factor up to 4 carries the image beyond the picture
    10,   // zooming in about 0 to 35 pixels a unit carries the start 12 + 7i of the walk beyond the edge
    18,   // the rectangles grow by φ each: the fourth reaches past the edge at the least reduction, the 20th at any
    20,   // the cart rolls through the picture and out of it; its largest front wheel starts beyond the edge
    32,   // B lies one secant width beyond A, which its slider takes to the edge
    39,   // the circle rolls through the picture and out of it; a long arm reaches beyond the edge first
    48,   // the vertex S follows its sliders over 8 units to either side, more than the picture holds
    79,   // the circle about M may be 12 units across, more than the picture is wide
    82,   // the typed graph leaves the top of the picture where its slider puts A and B
    93,   // a shear of up to 85° carries the image far beyond the picture
    94,   // an affinity by a factor up to 4 carries the image beyond the picture
    98,   // the summand e lifts the flat logarithm, so its zero B^(−e)/k − s runs out to 32 units at e = −5
    122,  // at 50 pixels to the unit the quartic's extrema run far out: x⁴/20 − 3x³ has its minimum at x = 45
    123,  // the vertex S follows its sliders over 8 units to either side, more than the picture holds
    127,  // with λ outside 0 to 2/f′ at the zero the iterates leave it and wander up to the bound of 6 units
    132,  // near 360° the tangent at P runs almost upright and meets the y axis, and with it N and Q, ever farther off
    134,  // the shift s carries the graph and its zero 5 units to the side, beyond the picture
    141,  // the factor a stretches the parabola: its vertex lies a(x₂ − x₁)²/4 from the axis, 16 units at a = 4
    144,  // as m3 nears m1 + m2 the strings hang almost straight down and the knot sinks far below the table
    166,  // the shifts b and c carry the graph and its zeros up to 6 units, to b ± |c/a|, beyond the picture
    185,  // near 360° the ray from the origin runs almost along the tangent and meets it, in P and Q, ever farther off
    187,  // the second focus of a hyperbola lies 2ε²/(ε² − 1) focal gaps from the first, 2.25 of them at ε = 3
    242,  // the glide reflection moves the image along its axis up to 10 units
};

/// Programs that still draw a circle, arc, ellipse or closed curve beyond the smallest picture with a slider at one of
/// its ends, beyond those of the list above. Where a number has a note, the shape leaves the picture by its nature;
/// the bare numbers are still to be looked at.
const std::set<int> kShapesLeaveTheSmallestPicture = {
    31,  // at radius 5 the circle reaches past the parallel to the line through the pole, and where a ray from the pole
         // runs parallel to the line, the point of the curve runs off to infinity
    81,  // the slider takes A to the edge of the picture, and the osculating circle there has the radius
         // (1 + f′²)^(3/2) / |f″|, 7.6 units at the right end, and grows without bound near an inflection point
    186,  // the column of equal circles whose images make the Pappus chain runs up and down its strip without end
};

/// The figure scales to what the sliders allow: at the smallest window every point, circle, arc, ellipse and closed
/// curve stays in the picture with each slider at either end, for each radio button, both with the boxes as the
/// program opens and with every box ticked.
TEST_P(EveryProgram, FigureFitsTheSmallestWindowAtTheEndsOfItsSliders) {
  constexpr ui::Size kSmallestPanel{536, 509};
  if (kLeaveTheSmallestPicture.contains(GetParam())) GTEST_SKIP() << "known to leave the picture";
  demo.resize(kSmallestPanel);
  for (const bool ticked : {false, true}) {
    if (ticked) tickAll();
    const std::string boxes = ticked ? "every box ticked" : "boxes as opened";
    for (int radio = 1; radio <= kRadioCount; ++radio) {
      if (radio > 1 && !demo.scene().radio(radio).visible) continue;
      demo.radio(radio);
      for (const int number : kSliderNumbers) {
        const Slider& slider = demo.scene().slider(number);
        if (!slider.visible) continue;
        const int start = slider.position;
        for (const int end : {slider.min, slider.max}) {
          demo.slider(number, end);
          const Box picture = demo.scene().bounds();
          for (const Stray kind : kStrays) {
            if (kind == Stray::Shapes && kShapesLeaveTheSmallestPicture.contains(GetParam())) continue;
            for (const Vec2 dot : stray(kind)) {
              ADD_FAILURE() << boxes << ", radio button " << radio << ", slider " << number << " at " << slider.text
                            << ": " << strayName(kind) << " at (" << dot.x << ", " << dot.y
                            << ") lies outside the picture from (" << picture.left << ", " << picture.top << ") to ("
                            << picture.right << ", " << picture.bottom << ")";
            }
          }
        }
        demo.slider(number, start);
      }
    }
  }
}

/// Programs that still carry points outside the smallest window while their simulation runs. Where a number has a
/// note, the figure leaves the picture by its nature; the bare numbers are still to be looked at.
const std::set<int> kLeaveTheSmallestPictureWhileRunning = {
    0,   // the run swings the shift from end to end, and it carries the image up to 8 units away
    1,   // S swings across the picture, and the image 2S − P of a corner lies as far beyond S as P lies before it
    2,   // S swings across the picture and turns the axis ST, and the mirror images of the corners sweep beyond it
    4,   // turned about S, B passes below the picture even at the default size; dilated, its image swings farther
    20,  // the cart rolls through the picture and out of it before it starts again
    31,  // D or A swings across the whole picture, and the points on the circle and on the curve lie beyond it
    32,  // the run swings A across the whole picture and the width to its end; B lies one secant width beyond A
    39,  // the circle rolls through the picture and out of it before it starts again
    48,  // the run swings the vertex S over its sliders, 8 units to either side
    61,  // the tip of the first vector swings across the picture, and the sum lies the other vectors beyond it
    66,  // the turning lines pass through parallel, and their intersection runs off to infinity
    72,  // where two opposite sides of the hexagon turn parallel as A swings, their Pascal point runs off to infinity
    76,  // B swings to 10 pixels from the edges, and the touching points on its circle lie up to its radius beyond
    77,  // for c outside the set the orbit escapes, and its last point, the first beyond |z| = 2, lies far outside
    78,  // F or the directrix swings, and the second focus of an ellipse lies 2ε²/(1 − ε²) times their gap away
    81,  // near an inflection point the curvature tends to 0, and the centre M of the osculating circle runs off
    82,  // the run swings A and B across the whole picture, where the typed graph leaves its top
    84,  // AB meets the curve again at x = m² − x_A − x_B, which runs off as AB turns steep, and the sum S with it
    91,  // for numbers of different signs the harmonic mean 2ab/(a + b) lies outside them, far off as a + b nears 0
    93,  // the run swings the shear up to 85°, which carries the image far beyond the picture
    94,  // the run swings the factor of the affinity up to 4 and down to −4
    98,  // the run swings k through 0 and e down to −5, and the zero B^(−e)/k − s runs out without bound
    109,  // the powers of a number beyond the unit circle spiral outwards, up to 20 units before they end
    111,  // a swinging midpoint carries every corner as far, along or against it, and the far corners leave the picture
    112,  // S swings across the picture and turns the axis ST, and the oblique images of the corners sweep beyond it
    122,  // the run swings the leading coefficient through 0, and the extrema of the quartic run out without bound
    123,  // the run swings the vertex S over its sliders, 8 units to either side
    130,  // the circle that hangs from the parallel has radius R²/4r, hundreds of pixels as the one on A shrinks
    131,  // the string unwinds until its end lies w/√2 from the centre, beyond the picture, and then starts again
    132,  // the run turns P round the whole circle, through the poses where the tangent at P runs almost upright
    134,  // the run swings the base through 1 and k through 0, where the zero log_B(−e)/k − s runs out without bound
    135,  // Z1 and Z2 swing across the whole picture, and their sums lie the other number farther, beyond its edge
    137,  // near 90° and 270° the tangent, and with it T, runs off to infinity
    141,  // the run swings the factor a up to 4, or the zero x₁ across the picture: the vertex lies a(x₂ − x₁)²/4 off
    148,  // a given centre swings across the whole picture, and the centres of the touching circles lie beyond it
    149,  // M swings across the whole picture, and the points of contact on its circle lie up to a radius beyond
    150,  // a point swings across the whole picture, and images run off to infinity as a point or the line nears A
    153,  // O, M or P swings across the whole picture, and the image circle grows without bound as the circle nears O
    154,  // C or A swings across the whole picture, and the curve points C + S − U lie about |AB| beyond it
    161,  // the wheels roll out of the picture, and then the run starts again
    164,  // a given point swings across the whole picture, and the corners of the squares lie beyond it
    166,  // the run swings the shifts b and c to their ends and a through 0, where the zeros b ± |c/a| run out
    183,  // A swings across the whole height of the picture, and Q lies |AO| beyond A
    185,  // the run turns the ray round the whole circle, through the poses where it runs almost along the tangent
    188,  // C swings along the whole base line, and P and Q lie the distance d from it, beyond the picture's edge
    189,  // near 90° the two rays run almost parallel, and their intersection P runs off along the asymptote
    193,  // the polygon rolls out of the picture, and then the run starts again
    205,  // A swings across the whole height of the picture, and its circle and points of contact reach beyond it
    223,  // Z0 and Z1 swing across the whole picture, and the later terms of the sequence lie beyond its edge
    226,  // B swings across the whole width of the picture, and Q lies |BO| beyond B
    242,  // the run swings S across the whole picture, and the glide reflection in the axis ST carries the image beyond
    250,  // the ellipse rolls out of the picture, and then the run starts again
};

/// Programs that still carry a circle, arc, ellipse or closed curve beyond the smallest picture while their
/// simulation runs, beyond those of the list above. Where a number has a note, the shape leaves the picture by its
/// nature; the bare numbers are still to be looked at.
const std::set<int> kShapesLeaveTheSmallestPictureWhileRunning = {
    80,   // M or M' swings across the whole picture at the scale of the start, and its circle reaches past the edge
    186,  // the column of equal circles whose images make the Pappus chain runs up and down its strip without end
};

/// At the smallest window every point, circle, arc, ellipse and closed curve stays in the picture while the simulation
/// runs, for each radio button.
TEST_P(EveryProgram, FigureStaysInTheSmallestWindowWhileItsSimulationRuns) {
  constexpr ui::Size kSmallestPanel{536, 509};
  constexpr int kChecks = 40;
  if (kLeaveTheSmallestPictureWhileRunning.contains(GetParam())) GTEST_SKIP() << "known to leave the picture";
  demo.resize(kSmallestPanel);
  for (int radio = 1; radio <= kRadioCount; ++radio) {
    if (radio > 1 && !demo.scene().radio(radio).visible) continue;
    demo.radio(radio);
    for (int check = 0; check < kChecks; ++check) {
      demo.steps(5, 7);
      const bool shapesToo = !kShapesLeaveTheSmallestPictureWhileRunning.contains(GetParam());
      const Stray kind = stray(Stray::Points).empty() && shapesToo ? Stray::Shapes : Stray::Points;
      if (stray(kind).empty()) continue;
      ADD_FAILURE() << "radio button " << radio << ", after " << 5 * (check + 1) << " steps of 7: " << strayName(kind)
                    << " at (" << stray(kind).front().x << ", " << stray(kind).front().y
                    << ") lies outside the picture";
      break;
    }
  }
}

TEST_P(EveryProgram, PaintsAtTheEndsOfItsSliders) {
  tickAll();
  for (int radio = 1; radio <= kRadioCount; ++radio) {
    if (radio > 1 && !demo.scene().radio(radio).visible) continue;
    demo.radio(radio).steps(3, 20);
    trySliderEnds("radio button " + std::to_string(radio));
  }
}

TEST_P(EveryProgram, PaintsDegenerateFigures) {
  constexpr int kMostPoints = 6;
  tickAll();
  const int count = std::min(demo.scene().punktanzahl, kMostPoints);
  for (int point = 1; point <= count; ++point) dragTo(point, demo.scene().origin(40 * point, 0));
  expectNumbers("points in a line");
  for (int point = 1; point <= count; ++point) {
    dragTo(point, demo.scene().origin());
    expectNumbers(std::to_string(point) + " points at the origin");
  }
}

TEST_P(EveryProgram, ReadsEveryColouredCell) {
  tickAll();
  const ValueTable& table = demo.demonstration().table();
  for (int row = 1; row < table.rows(); ++row) {
    for (int column = 0; column < ValueTable::kColumns; ++column) {
      const ValueTable::Cell& cell = table.at(column, row);
      if (!cell.read || cell.text.empty()) continue;
      const TPunktmenge before = demo.scene().punktmenge;
      demo.type(column, row, base::zahlzutext2(base::textzuzahl(cell.text) + 1));
      EXPECT_FALSE(demo.scene().punktmenge == before) << "column " << column << ", row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Demonstrations, EveryProgram, testing::ValuesIn(programNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace demos
