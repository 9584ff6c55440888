#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>

#include "demos/engine/demo.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::Not;

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2{x, y}) < 1e-9; }

CatalogueBlock withSlider(int min, int max, int position) {
  CatalogueBlock block;
  block.controls.sliders[1] = {
      .caption = "n", .text = "", .visible = true, .position = position, .min = min, .max = max};
  return block;
}

void paintPoints(TZeichenkontext& k) {
  k.punktevieleck();
  k.punktezeichnen();
  k.pointTable();
}

void threePoints(Scene& s) { s.setPoints({s.fromUnits({-2, 0}), s.fromUnits({2, 0}), s.fromUnits({1, 0})}); }

const Program kFixedFigure{.paint = paintPoints, .start = threePoints};
const Program kPolygon{.paint = paintPoints, .start = threePoints, .handles = {kPointS}, .points = {2, 12}};

TEST(Demonstration, ScalesAndShiftsByWholeCells) {
  Demo demo(kFixedFigure, {});
  const Scene& scene = demo.resize({857, 535}).scene();
  EXPECT_EQ(std::tuple(scene.massstab, scene.mitte, scene.versatz, scene.ursprungx), std::tuple(1.3375, 268, 150, 418));
  EXPECT_EQ(scene.skalierenrund(-1e6), -100'000);
  EXPECT_EQ(scene.ywerttext(scene.mitte + 25), "-0.5");
}

TEST(Demonstration, ShrinksAFigureSoThatItsFarthestPlaceStaysInThePicture) {
  Demo demo(kFixedFigure, {});
  const Scene& scene = demo.resize({400, 400}).scene();
  const Vec2 o = scene.origin();
  const double right = scene.bounds().right - kFigureMargin - o.x;
  const double up = o.y - scene.bounds().top - kFigureMargin;
  const std::array fits{o + Vec2{right, 0}, o - Vec2{0, up}};
  const std::array twiceTooHigh{o + Vec2{right, 0}, o - Vec2{0, 2 * up}, Vec2{std::nan(""), 0}};
  EXPECT_EQ(scene.shrinkingFor(o, fits), 1);
  EXPECT_DOUBLE_EQ(scene.shrinkingFor(o, twiceTooHigh), 0.5);
  // About a centre outside the picture no shrinking brings the figure in.
  EXPECT_EQ(scene.shrinkingFor(scene.screen(-10, 0), twiceTooHigh), 1);
}

TEST(Demonstration, AddsAndRemovesPointsOnlyWithinItsLimits) {
  Demo fixed(kFixedFigure, {});
  EXPECT_EQ(fixed.click({0, 3}).rightClick({2, 0}).scene().punktanzahl, 3);

  Demo demo(kPolygon, {});
  for (int i = 0; i < 11; ++i) demo.click({i - 5, 3});
  EXPECT_EQ(demo.scene().punktanzahl, 12);
  demo.rightClick({0, 0}).rightClick({2, 0});
  EXPECT_EQ(demo.scene().punktanzahl, 11) << "a handle is never removed";
  EXPECT_THAT(demo.point(2), IsAt(1, 0));
  EXPECT_THAT(demo.point(11), IsAt(3, 3));
  for (int i = 0; i < 11; ++i) demo.rightClick(demo.point(1));
  EXPECT_EQ(demo.scene().punktanzahl, 2);
}

TEST(Demonstration, CatchesHandlesFirstAndThenTheHighestPoint) {
  Demo demo(kPolygon, {});
  demo.place({{1, 1}, {1, 1.05}, {0, 0}});
  const auto at = [&](Vec2 units) {
    return demo.demonstration().pointAt(demo.scene().shifted(demo.scene().fromUnits(units)));
  };
  EXPECT_EQ(at({1, 1}), 2);
  EXPECT_EQ(at({0, 0}), kPointS);
  EXPECT_EQ(at({1.1, 1}), std::nullopt);
}

TEST(Demonstration, ReadsTypedCells) {
  Demo demo(kPolygon, {});
  demo.type(1, 1, "1,25").type(2, 1, "2000").type(0, 1, "Q");
  EXPECT_THAT(demo.point(1), IsAt(1.25, 2000));
  EXPECT_THROW(demo.type(1, 1, "1e9"), platform::ConversionError);
  EXPECT_THAT(demo.repaint().point(1), IsAt(1.25, 2000));
  EXPECT_EQ(demo.cell(0, 1), "A");
  EXPECT_EQ(demo.type(2, 4, "3").scene().punktanzahl, 4);
  EXPECT_THAT(demo.point(4), IsAt(0, 3));
  EXPECT_EQ(demo.type(1, 4, "").scene().punktanzahl, 3);
  EXPECT_EQ(Demo(kFixedFigure, {}).type(1, 3, "").scene().punktanzahl, 3);

  const platform::Lines copied = platform::splitLines(demo.demonstration().table().toText());
  ASSERT_EQ(copied.size(), 6);
  EXPECT_EQ(copied[2], "B\t2\t0\t\t\t\t\t\t\t");
}

TEST(Demonstration, WritesAndReadsTheTableInTheUnitOfTheAxes) {
  const Program program{.paint = paintPoints,
                        .start =
                            [](Scene& s) {
                              s.zoomfaktor = 20;
                              threePoints(s);
                            },
                        .points = {2, 12}};
  Demo demo(program, {});
  EXPECT_EQ(demo.cell(1, 1), "-2");
  demo.type(1, 2, "1,5").type(2, 2, "-3");
  EXPECT_THAT(demo.scene().punktmenge[2] - demo.scene().origin(), IsAt(30, 60));
  EXPECT_EQ(demo.cell(2, 2), "-3");
}

CatalogueBlock withField(std::string text) {
  CatalogueBlock block;
  block.controls.fields[1] = {.caption = "Radius r =", .text = std::move(text), .visible = true};
  return block;
}

// A program that lists a typed radius and swings it in its simulation.
void paintRadius(TZeichenkontext& k) {
  k.result("vorher");
  k.note("Umfang = " + zahlzutext2(2 * std::numbers::pi * k.fieldValue(1)));
  k.result("r = " + k.field(1).text);
}

const Program kRadius{.paint = paintRadius, .fields = {takesNumberAbove(1, 0, 1000)}, .step = [](Scene& s) {
                        s.field(1).text = zahlzutext2(s.fieldValue(1) + 1);
                      }};

TEST(Demonstration, ShowsARefusedFieldInPlaceOfTheResults) {
  Demo demo(kRadius, withField("1"));
  EXPECT_THAT(demo.texts(), testing::ElementsAre("Umfang = 6.28"));
  const struct {
    std::string text, refusal;
  } cases[] = {{"", "Bitte geben Sie bei Radius r eine Zahl ein."},
               {"abc", "„abc“ ist für Radius r keine Zahl."},
               {"1e308", "Radius r: erlaubt sind Werte über 0 bis 1000."},
               {"0", "Radius r: erlaubt sind Werte über 0 bis 1000."},
               {std::string(10'000, '9'), "„9999999999999999999999999999999999999999…“ ist für Radius r zu groß."}};
  for (const auto& [text, refusal] : cases) {
    demo.field(1, text);
    EXPECT_THAT(demo.texts(), testing::ElementsAre(refusal));
    EXPECT_THAT(demo.results(), testing::IsEmpty()) << "no result of the last radius stays";
  }
  // A narrow picture gets the refusal in lines, broken at blanks and in the quoted text.
  const std::vector<std::string> lines = demo.resize({160, 400}).field(1, std::string(10'000, '9')).texts();
  ASSERT_GT(lines.size(), 2);
  std::string joined;
  for (const std::string& line : lines) joined += line;
  std::erase(joined, ' ');
  EXPECT_EQ(joined, "„9999999999999999999999999999999999999999…“istfürRadiusrzugroß.");
  demo.resize({800, 600});
  // The simulation reads the field too: it stops rather than complain at every step.
  demo.field(1, "abc").steps(3);
  EXPECT_FALSE(demo.scene().simulationlaeuft);
  EXPECT_EQ(demo.field(1, "2").steps(2).scene().field(1).text, "4");
}

TEST(DragRules, HoldPointsOnTheirTracks) {
  const auto dragged = [](DragRule rule, int point, Vec2 to, int observed) {
    const Program program{.paint = paintPoints, .start = threePoints, .drag = std::move(rule)};
    return Demo(program, withSlider(-100, 100, 0)).drag(point, to).point(observed);
  };
  const auto aboutB = [](const Scene& s) { return Circle{s.punktmenge[2], 250}; };
  EXPECT_THAT(dragged(horizontal({1}), 1, {3, 4}, 1), IsAt(3, 0));
  EXPECT_THAT(dragged(horizontal({1}), 2, {3, 4}, 2), IsAt(3, 4));
  EXPECT_THAT(dragged(allOf({horizontal({1}), vertical({1})}), 1, {3, 4}, 1), IsAt(-2, 0));
  EXPECT_THAT(dragged(onCircle({3}, aboutB), 3, {8, 8}, 3), IsAt(5, 4));
  EXPECT_THAT(dragged(onBaseLine(), 1, {5, 1}, 1), IsAt(0, 0));
  EXPECT_THAT(dragged(onBaseLine(), 2, {0.5, 1}, 3), IsAt(0.4, 0));
  EXPECT_THAT(dragged(onlyIf([](const Scene& s) { return s.pixelabstand(1, 2) > 50; }), 1, {2, 0.5}, 1), IsAt(-2, 0));
}

TEST(Simulation, MovesSliders) {
  struct Case {
    Action step;
    int start;
    std::vector<int> positions;
  };
  for (const auto& [step, start, positions] :
       {Case{regler1pendeln, 5, {8, 10, 7, 4, 1, 0, 3}}, Case{cycleSlider(1), 5, {8, 0, 3}},
        Case{turnSlider(1, 10), 5, {8, 1, 4}}}) {
    const Program program{.paint = paintPoints, .labels = {{1, withUnit("°")}}, .step = step};
    Demo demo(program, withSlider(0, 10, start));
    for (const int position : positions)
      EXPECT_EQ(demo.steps(1, 3).scene().slider(1).text, std::to_string(position) + "°");
  }
}

TEST(Simulation, BringsBackAPointThatWasDraggedOutside) {
  const Program program{.paint = paintPoints, .start = threePoints, .step = swingX(1)};
  Demo demo(program, {});
  demo.drag(1, {30, 0}).steps(11, 2);
  EXPECT_EQ(demo.scene().shifted(demo.scene().punktmenge[1]).x, demo.scene().malbreite - 2 - 20);
}

TEST(Sliders, ReportRealChangesOnly) {
  std::vector<int> previous;
  const Program program{.paint = paintPoints, .onSlider = [&](Scene&, int, int old) { previous.push_back(old); }};
  Demo demo(program, withSlider(0, 10, 10));
  demo.slider(1, 11).slider(1, 7).scene().setMax(1, 5);
  demo.scene().setMin(1, 6);
  EXPECT_THAT(previous, testing::ElementsAre(10, 7));
  EXPECT_EQ(demo.scene().regler1, 5);
}

TEST(Experiments, RunAtTheStartCanBeStoppedAndEndWithAChange) {
  const Program program{.paint = paintPoints, .experiment = {.advance = [](Scene& s) { return ++s.state<int>() < 9; }}};
  Demo demo(program, withSlider(0, 10, 0));
  Demonstration& running = demo.demonstration();
  EXPECT_EQ(demo.scene().state<int>(), 9);
  running.pressButton();
  running.advanceExperiment();
  running.pressButton();
  running.advanceExperiment();
  EXPECT_EQ(demo.scene().state<int>(), 1);
  EXPECT_EQ(demo.slider(1, 3).scene().state<int>(), 0);
}

TEST(Drawing, BreaksAGraphAtItsPolesAndJumps) {
  const Program program{.paint = [](TZeichenkontext& k) {
    k.pen(ui::kBlack, 3).graph([](double x) { return x < 3.01 ? 1 / (x - 0.503) : -4; });
  }};
  Demo demo(program, {});
  EXPECT_EQ(demo.colorAt({1.5, 1}), ui::kBlack);
  EXPECT_EQ(demo.colorAt({0.64, 7}), ui::kBlack) << "the branch reaches the edge";
  EXPECT_EQ(demo.colorAt({0.5, 0}), kWhite);
  EXPECT_EQ(demo.colorAt({3, -2}), kWhite);
}

TEST(Drawing, ThinsOutTheNumbersOfZoomedAxes) {
  const Program program{.paint = [](TZeichenkontext& k) { k.achsenkreuzzoom(); }};
  Demo demo(program, {});
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"x", "y", "1", "-3"}));
  EXPECT_THAT(demo.zoom(0.25).texts(), testing::AllOf(Contains("2"), Not(Contains("3"))));
}

TEST(Drawing, FitsAFixedLayoutIntoThePicture) {
  const Program program{.paint =
                            [](TZeichenkontext& k) {
                              k.fit(100, 100);
                              k.noPen().fill(kRed).rectangle({0, 0}, {k.malbreite, k.malhoehe});
                            },
                        .centred = false};
  Demo demo(program, {});
  const ui::Bitmap& picture = demo.resize({400, 200}).repaint().picture();
  EXPECT_EQ(picture.pixel(105, 5), kRed);
  EXPECT_EQ(picture.pixel(295, 195), kRed);
  EXPECT_EQ(picture.pixel(95, 100), kWhite);
}

TEST(Drawing, TheCardOfValuesLaysItsLinesOutInRows) {
  // Four short lines on red: in one column they reach below y = 75, in two they reach right of x = 85.
  for (const int columns : {1, 2}) {
    const Program program{.paint =
                              [columns](TZeichenkontext& k) {
                                k.noPen().fill(kRed).rectangle({0, 0}, {k.malbreite, k.malhoehe});
                                k.noteColumns(columns);
                                for (const char* line : {"Eins", "", "Drei", "Vier"}) k.note(line);
                              },
                          .centred = false};
    Demo demo(program, {});
    const ui::Bitmap& picture = demo.resize({400, 200}).repaint().picture();
    EXPECT_EQ(picture.pixel(30, 75) == kRed, columns == 2);
    EXPECT_EQ(picture.pixel(85, 40) == kRed, columns == 1);
  }
}

/// The dark pixels beside point A, right of it and from `top` pixels below it, where its name might stand.
int inkBesideA(Demo& demo, double top) {
  const Vec2 a = demo.scene().shifted(demo.scene().punktmenge[1]);
  int ink = 0;
  for (int y = ui::toPixel(a.y + top); y < a.y + top + 14; ++y) {
    for (int x = ui::toPixel(a.x + 5); x < a.x + 16; ++x) ink += demo.picture().pixel(x, y).luminance() < 128;
  }
  return ink;
}

TEST(Drawing, KeepsANameClearOfTheNumberOfATick) {
  // A stands on the tick of 1, whose number is written below it, close to where the name would stand below right.
  const Program program{.paint =
                            [](TZeichenkontext& k) {
                              k.axes({.origin = k.punktmenge[1] - Vec2{kUnit, 0}});
                              k.punktezeichnen();
                            },
                        .start = threePoints};
  Demo demo(program, {});
  EXPECT_EQ(inkBesideA(demo, 5), 0);
  EXPECT_GT(inkBesideA(demo, -19), 0) << "above right instead";
}

TEST(Drawing, CrossesALineRatherThanCoverAText) {
  // Lines run through every place beside A but the one above right, where a text stands that is too pale to count as
  // drawn there.
  const Program program{.paint =
                            [](TZeichenkontext& k) {
                              const Vec2 a = k.punktmenge[1];
                              k.pen(kInk, kThick);
                              k.linieintversetzt(a - Vec2{40, 0}, a + Vec2{40, 0});
                              k.linieintversetzt(a - Vec2{0, 40}, a + Vec2{0, 40});
                              k.linieintversetzt(a + Vec2{-40, 12}, a + Vec2{40, 12});
                              k.linieintversetzt(a + Vec2{-40, -12}, a + Vec2{0, -12});
                              k.font({220, 220, 220}).textschreiben(a + Vec2{10, -12}, "1", Anchor::Center);
                              k.punktezeichnen();
                            },
                        .start = threePoints};
  Demo demo(program, {});
  EXPECT_EQ(inkBesideA(demo, -19), 0);
}

TEST(Drawing, NamesPointsBeyondTheAlphabet) { EXPECT_EQ(pointName(26) + pointName(27), "Za"); }

}  // namespace
}  // namespace demos
