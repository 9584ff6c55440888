#include <numbers>

#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/kinds/context.h"
#include "plot_test.h"

namespace plot {
namespace {

using std::numbers::pi;
using terms::termspeicher;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using ui::kBlack;
using ui::kBlue;
using ui::kRed;
using ui::kYellow;
using Points = std::vector<ui::Vec2>;

/// A pixel-exact picture of x from -6 to 6 and y from -4 to 4, with 50 pixels to the unit.
class Drawing : public PlotTest {
 protected:
  Drawing() { zeichenbereichsetzen(600, 400, 6, -6, 6, -6); }

  void draw(std::string_view lines) {
    write(lines);
    picture_.canvas().clear();
    zeichnen(picture_.canvas());
  }

  std::vector<std::string> axesTexts() {
    picture_.canvas().clear();
    koordinatensystem(picture_.canvas());
    return picture_.drawnTexts();
  }

  /// Whether the colour occurs within two pixels of a point of the world.
  bool has(ui::Color color, ui::Vec2 world) const {
    const ui::Point center = ui::toPoint(toScreen(world));
    for (int i = 0; i < 25; ++i) {
      if (picture_.pixel(center.x + i % 5 - 2, center.y + i / 5 - 2) == color) return true;
    }
    return false;
  }

  void expectDrawn(ui::Color color, const Points& on, const Points& off = {}) const {
    for (const ui::Vec2 p : on) EXPECT_TRUE(has(color, p)) << "nothing at " << p.x << ", " << p.y;
    for (const ui::Vec2 p : off) EXPECT_FALSE(has(color, p)) << "something at " << p.x << ", " << p.y;
  }

  bool blank() const { return picture_ == ui::Bitmap(picture_.size()); }

  static void writeValues(std::initializer_list<double> values) {
    base::wertelisteleeren();
    for (const double value : values) base::wertelistezahl(value);
  }

  ui::Bitmap picture_{600, 400};
};

TEST_F(PlotTest, ForeignAreaHasEqualScalesAndGivesTheIntervalBack) {
  base::breitbild = true;
  base::achsenmodus = 2;
  zeichenbereichsetzen(800, 600, 7, -7, 9, -9);
  EXPECT_EQ(zeichenbereich.interval(), (Interval{-9, 9, -6.75, 6.75}));
  EXPECT_DOUBLE_EQ(zeichenbereich.sy, 800.0 / 18);
  EXPECT_EQ(toScreen({0, 0}), ui::Vec2(400, 300));
  EXPECT_EQ(weltxzubild(bildxzuweltreal(-0.7)), 0);
  EXPECT_EQ(weltxzubild(bildxzuweltreal(-1.2)), -1);
  EXPECT_DOUBLE_EQ(bildyzuwelt(0), -6.75);
  zeichenbereichzurueck();
  EXPECT_EQ(zeichenbereich.interval(), Interval{});
  EXPECT_EQ(base::achsenmodus, 0);
}

TEST_F(Drawing, ScalesHaveRoundStepsAndAngleUnits) {
  EXPECT_EQ(ScaleStep(12, 850, 80).value(), 1);
  EXPECT_EQ(ScaleStep(2, 850, 80).value(), 0.1);
  EXPECT_EQ(ScaleStep(400, 850, 80).value(), 21);
  EXPECT_THAT(axesTexts(), IsSupersetOf({"x", "y", "0", "-5", "5", "-3"}));
  options.degrees = true;
  EXPECT_THAT(axesTexts(), IsSupersetOf({"90°", "-180°"}));
  options.radians = true;
  EXPECT_THAT(axesTexts(), IsSupersetOf({"0.5π", "1π"}));
  base::achsenmodus = 2;
  EXPECT_THAT(axesTexts(), IsSupersetOf({"x", "ln y"}));
  zeichenbereich.interval() = {1, 5, -4, 4};
  zeichenbereich.fitTo(600, 400);
  EXPECT_THAT(axesTexts(), Not(Contains("ln y")));
}

TEST_F(Drawing, AbsurdIntervalsAndUnitsEndQuickly) {
  options.millimeterGrid = true;
  options.automatischeeinheiten = false;
  options.einheitx = 0;
  options.einheity = 0.1;
  for (const Interval interval :
       {Interval{0, 0, 0, 0}, {5, -5, 0, 1}, {-1e9, 1e9, -1e9, 1e9}, {1e6, 1e6 + 0.01, 0, 1e-9}}) {
    zeichenbereich.interval() = interval;
    zeichenbereich.fitTo(600, 400);
    write("#F|X|#A|7|X|#C|1/K|1|0|0|0|0|0|#V|X|1|-1E9|1E9");
    komplett(picture_.canvas());
  }
}

TEST_F(Drawing, CommandsTakeColorsAndCaptionsInTurn) {
  std::vector<ui::Color> colors;
  for (int k = 1; k <= 9; ++k) colors.push_back(curveColor(k));
  EXPECT_THAT(colors, ElementsAre(kBlack, kBlue, kRed, ui::kNavy, ui::kLime, kYellow, ui::kGreen, ui::kPurple, kRed));

  options.numbered = true;
  draw("#F| |#F|X^2|#?|unbekannt|#A|1|X^2");
  EXPECT_THAT(picture_.drawnTexts(), ElementsAre("[1] Y = X^2", "[2] 1. Ableitung"));
  EXPECT_EQ(captions.hit({10, 10}), 2);

  draw("#F|1|#F|2|#G|2.5|#F|-1");
  expectDrawn(kBlack, {{2.5, -3}});
  expectDrawn(kBlue, {{0, -1}});
}

TEST_F(Drawing, CaptionsKeepClearOfTheNumbersOfAnAxisNearTheirPlace) {
  // The y axis 15 pixels from the left edge, with its numbers and name where the captions begin.
  zeichenbereichsetzen(600, 400, 11.7, -0.3, 4, -4);
  draw("#F| |#F|2*SIN(P*X)");
  const std::vector<ui::Rect> bands = axisLabelBands(picture_.canvas());
  ASSERT_FALSE(bands.empty());
  EXPECT_EQ(captions.hit({12, 12}), std::nullopt);
  EXPECT_EQ(captions.hit({bands.front().right + 12, 12}), 2);
  // Where the x axis runs through their place too, they go below its numbers.
  zeichenbereich.interval() = {-0.3, 11.7, -7.8, 0.2};
  zeichenbereich.fitTo(600, 400);
  draw("#F| |#F|2*SIN(P*X)");
  const std::vector<ui::Rect> both = axisLabelBands(picture_.canvas());
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(captions.hit({both[0].right + 12, both[1].bottom + 8}), 2);
}

TEST_F(Drawing, ACaptionTooWideForEitherSideOfTheYAxisGoesBelowItsNumbers) {
  // The y axis 15 pixels from the right edge, its name in the caption's row, and a caption that reaches across it.
  zeichenbereich.interval() = {-11.7, 0.3, -4, 4};
  zeichenbereich.fitTo(600, 400);
  draw("#F| |#F|SIN(X)*X^2-COS(X)*X+EXP(0-X^2)*LN(ABS(X)+1)+ARCTAN(X)*X^3-SQRT(X^2+1)*X+TANH(X)*COS(X)^2-SIN(X/2)");
  const std::vector<ui::Rect> texts = yAxisTexts(picture_.canvas());
  ASSERT_GT(texts.size(), 2u);
  const int axis = texts.front().right;
  std::optional<int> line;
  for (int y = 0; y < 400 && !line; ++y) {
    if (captions.hit({axis, y}) == 2) line = y;
  }
  ASSERT_TRUE(line) << "the caption reaches across the axis";
  for (const ui::Rect& text : texts) {
    for (int x = text.left; x < text.right; ++x) EXPECT_NE(captions.hit({x, (text.top + text.bottom) / 2}), 2);
  }
}

TEST_F(Drawing, ACaptionWhosePlaceIsTakenMovesDown) {
  draw("#F| |#F|X|#G|1|#F|X^2");
  EXPECT_THAT(picture_.drawnTexts(), ElementsAre("Y = X", "Y = X^2"));
  EXPECT_EQ(captions.hit({10, 30}), 3);

  termspeicher.terme[6] = "COS(K)";
  termspeicher.terme[7] = "SIN(K)";
  draw("#F| |#K|...|0|6.3|0.1|0|1|#F|X");
  EXPECT_THAT(picture_.drawnTexts(), ElementsAre("X = COS(K)", "Y = SIN(K)", "Y = X"));
}

TEST_F(Drawing, TracePointHasTheShownCoordinatesOnLogarithmicAxes) {
  termspeicher.terme[1] = "X^2";
  options.trace = true;
  options.verlaufx = std::numbers::e;
  base::achsenmodus = 3;
  draw("#F| ");
  expectDrawn(kYellow, {{1, 2}});
}

TEST_F(Drawing, GraphsPassThroughTheirPoints) {
  const struct {
    const char* lines;
    ui::Color color;
    Points on, off;
  } cases[] = {
      {"#F|1/X", kBlue, {{1, 1}, {0.26, 3.85}, {-0.26, -3.85}}, {{0, 0}, {0, 2}}},
      {"#F|1000*X", kBlue, {{0, -3.9}, {0, 3.9}}, {}},
      {"#F|SQRT(3.1-X^2)", kBlue, {{-1.7607, 0.05}, {1.7607, 0.05}}, {{3, 0}}},
      {"#F|INT(X)", kBlue, {{1.5, 1}, {-1.5, -2}}, {{1, 0.5}}},
      {"#ä|X", kBlack, {{2, 2}}, {}},
      {"#A|1|SIN(X)", kBlue, {{0, 1}, {pi, -1}}, {}},
      {"#A|2|X^3/6", kBlue, {{3, 3}, {-2, -2}}, {}},
      {"#A|3|X+1", kBlue, {{2, -1}}, {}},
      {"#A|4|X+1", kBlue, {{2, -3}}, {}},
      {"#A|5|X+1", kBlue, {{2, 1}}, {}},
      {"#A|6|X+1", kBlue, {{1, 3}}, {}},
      {"#A|7|X", kRed, {{0, 0}, {2, 2}, {-2, 2}}, {}},
      {"#A|8|X^2", ui::kNavy, {{4, 2}, {4, -2}}, {}},
      {"#R|X^P/P|1|3", kRed, {{1, 11.0 / 6}}, {}},
      {"#ß|X|1|2", kBlue, {{1, 1}, {2, 2}}, {{0.8, 0.8}, {2.2, 2.2}}},
      {"#I|1|0|0|2", kBlue, {{0, 4}, {2, 2}}, {{0, 1}}},
      {"#V|X|0|1|3", kYellow, {{2, 1}}, {{0.5, 0.25}, {2, 2.3}}},
      {"#í|X|2|0|4", kYellow, {{1, 0.6}, {3, 1.7}}, {{1, 1.5}, {3, 2.5}}},
      {"#á||X|3|1", ui::Color::gray(160), {{3, 1}, {2, 2}}, {{3.3, 1}}},
      {"#v|X|1|3", ui::kLime, {{1, 3}, {0.5, 1}}, {{2, 1}}},
      {"#m|...|1|2|3|-1", ui::kAqua, {{1, 2}, {3, -1}}, {}},
      {"#x| |10|2|...|4|30|...", ui::kAqua, {{2, 3}}, {}},
      {"#g| |11102|3|0|0|3|0|0|3", kRed, {{1, 1}}, {}},
      {"#g| |1001|3|1|1|3|1|1|3", kBlue, {{2, 2}, {3, 0.5}}, {}},
      {"#C|K1-K1+4/K|1|0|0|0|0|0", kYellow, {{2, 2}, {4, 1}}, {{1.5, 8.0 / 3}}},
      {"#c|A(K-1)+A(K-2)|1|2|1|1|0|0", kYellow, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}, {}},
  };
  for (const auto& [lines, color, on, off] : cases) {
    SCOPED_TRACE(lines);
    draw(std::string("#F| |") + lines);
    expectDrawn(color, on, off);
  }
}

TEST_F(Drawing, PiecesOfACurveShareItsColourAndTheNextCurveTakesTheNext) {
  draw("#F| |#ß|X|0|1|#ß|X|1|2|#F| |#ß|X-1|0|1|#ß|X-1|1|2");
  expectDrawn(kBlue, {{0.5, 0.5}, {1.5, 1.5}}, {{0.5, -0.5}});
  expectDrawn(kRed, {{0.5, -0.5}, {1.5, 0.5}}, {{0.5, 0.5}});
}

TEST_F(Drawing, DomainFamilyAndLogarithmicAxes) {
  termspeicher.P = 1;
  termspeicher.Q = 2;
  options.restricted = true;
  options.lowerBound = "1";
  options.upperBound = "2*2";
  draw("#S|P");
  expectDrawn(kBlue, {{1, 1}, {2, 1.5}, {4, 2}}, {{0.8, 1}, {4.2, 1}, {2, 2.5}});
  EXPECT_EQ(termspeicher.P, 1);

  base::achsenmodus = 3;
  draw("#F|X^2|#m| |1|7.389|...");
  expectDrawn(kBlack, {{1.5, 3}});
  expectDrawn(ui::kAqua, {{0, 2}});
  draw("#U|X|0");
  EXPECT_TRUE(blank());
}

TEST_F(Drawing, MarksSitOnTheGraphOfTheFirstSlot) {
  termspeicher.terme[1] = "(X^2-1)/(X-1)";
  draw("#F| |#N|...|-1|100|...|#@|blau|...|2|...|#w| |1");
  expectDrawn(kYellow, {{-1, 0}});
  expectDrawn(kBlue, {{2, 3}});
  expectDrawn(ui::kAqua, {{1, 2}});
  EXPECT_THAT(picture_.drawnTexts(), ElementsAre("Hebbare Unstetigkeitsstelle", "Nullstellen", "-1"));
}

TEST_F(Drawing, AxesDrawnOverAnAreaDoNotHideIt) {
  options.coloredQuadrants = true;
  draw("#V|X|0|1|3");
  expectDrawn(kYellow, {{2, 1}});
}

TEST_F(Drawing, ParametricAndPolarCurves) {
  EXPECT_EQ(replaceName("WURZEL(W)+SINW(2*W)", "W", "X"), "WURZEL(X)+SINW(2*X)");
  termspeicher.terme[6] = "2*COS(K)";
  termspeicher.terme[7] = "SIN(K)";
  termspeicher.terme[8] = "1+COS(W)";
  draw("#F| |#K| |0|6.3|0.01|6|0");
  expectDrawn(kBlue, {{-1.2, -0.8}});
  expectDrawn(kYellow, {{-2, 0}, {1, 0.866}});
  expectDrawn(kRed, {{1.6, -2.0 / 3}});
  EXPECT_THAT(picture_.drawnTexts(), IsSupersetOf({"X = 2*COS(K)", "Y = SIN(K)", "3π/2"}));

  draw("#F| |#p| |0|6.3|0.01|0|0|0|6.3|0|0|1.5");
  expectDrawn(kBlue, {{2, 0}, {0, 1}});
  expectDrawn(kRed, {{1.125, 0}, {0, 2.25}});
  EXPECT_THAT(picture_.drawnTexts(), ElementsAre("F(P,W) = 1+COS(W)"));

  draw("#F| |#k| |0|6.3|0.01|0|0|1|1.5707963|Ellipse");
  expectDrawn(kBlue, {{0, 2}, {1, 0}}, {{2, 0}});

  draw("#F| |#u| |#K|K|3|0|1|0.1|0|0|#P|3|0|1|0.1|8|2|...");
  expectDrawn(kBlue, {{0.5, 3}});
  expectDrawn(kRed, {ui::polar(3, 0.25)});
  expectDrawn(kYellow, {ui::polar(3, 0.5), ui::polar(3, 1)});

  termspeicher.terme[6] = "SQRT(K)";
  termspeicher.terme[7] = "K";
  draw("#K| |-3|3|0.1|0|0");
  expectDrawn(kBlack, {{1, 1}}, {{0, -2}});
}

TEST_F(Drawing, PlotsOfTheValueList) {
  writeValues({0, 0.5, 0, 1, 0.25, 1, 0.2, 0.7, 2.5});
  draw("#z| ");
  expectDrawn(kYellow, {{0.5, 1.8}, {2.5, 0.8}}, {{0.5, 2.2}, {1.5, 0.5}, {2.5, 1.2}});
  draw("#y| ");
  expectDrawn(kYellow, {{1.5, 0.4}, {2.5, 2.2}}, {{0.5, 0.5}});

  writeValues({7, 0, 1, 2, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0});
  draw("#d| ");
  expectDrawn(kRed, {{0.5, 1.5}});
  expectDrawn(ui::kFuchsia, {{0.5, 2.5}});
  EXPECT_THAT(picture_.drawnTexts(), Contains("Differenzialgleichung 7"));
}

TEST_F(Drawing, FaultyListsEndAndDrawNothing) {
  options.showTerms = false;
  termspeicher.terme[6] = termspeicher.terme[7] = termspeicher.terme[8] = "1";
  termspeicher.Q = 5;
  writeValues({0, 0, 0, 0, 1, 0, 3});
  for (const char* lines :
       {"#K| |0|1|0|9|0", "#P| |0|1|-1|1|0", "#u| |x", "#M| ", "#z| ", "#g| |2|2000000000", "#F|SIN(("}) {
    draw(lines);
    EXPECT_TRUE(blank()) << lines;
    EXPECT_THAT(picture_.drawnTexts(), IsEmpty());
  }
}

}  // namespace
}  // namespace plot
