#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/arithmetic.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "terms/term.h"
#include "topics/analysis/chaos/ant_pictures.h"
#include "topics/analysis/chaos/catalogue.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/ifs.h"
#include "topics/analysis/chaos/iterated_systems.h"
#include "topics/analysis/chaos/number_pictures.h"
#include "topics/analysis/chaos/orbit_pictures.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/random_pictures.h"
#include "topics/analysis/chaos/term_pictures.h"
#include "topics/analysis/chaos/view_navigation.h"

namespace topics::analysis {
namespace {

const RowProgress kNoStop = [](const RowsDone&) { return true; };

TEST(Fractals, MandelbrotStepsKnowTheSet) {
  // 0, −1 (period 2), i (pre-periodic) and −0.1 + 0.1i lie in the set; 1, 0.5 and −2.1 do not.
  for (const std::complex<double> c : {std::complex<double>(0, 0), {-1, 0}, {0, 1}, {-0.1, 0.1}}) {
    EXPECT_EQ(mandelbrotSteps(c, 500), 500) << c;
  }
  EXPECT_EQ(mandelbrotSteps({1, 0}, 500), 1);  // 1 → 2 leaves at once
  EXPECT_LT(mandelbrotSteps({0.5, 0}, 500), 10);
  EXPECT_EQ(mandelbrotSteps({-2.1, 0}, 500), 1);
}

TEST(Fractals, ClassicPicturesColourByTheStepOfEscape) {
  IndexField field(40, 40);
  EscapeSettings settings{.limit = 50, .paletteStep = 3};
  ASSERT_TRUE(mandelbrotIndices(View{}, settings, field, kNoStop));
  EXPECT_EQ(field.at(0, 0), 3);    // near −2.5 + 2i: out after one step
  EXPECT_EQ(field.at(20, 19), 0);  // near −0.4 + 0.1i, in the main cardioid
  settings.colorInside = true;
  ASSERT_TRUE(mandelbrotIndices(View{}, settings, field, kNoStop));
  // x = −2.5 + 21·0.1 = −0.4, y = 2 − 20·0.1 = 0: round(3·100·0.16) = 48.
  EXPECT_EQ(field.at(20, 19), 48);

  // The Julia set of c = 0 is the unit disc.
  IndexField julia(40, 40);
  ASSERT_TRUE(juliaIndices(View{-2, 2, -2, 2}, {.limit = 50, .paletteStep = 1}, julia, kNoStop));
  EXPECT_EQ(julia.at(20, 19), 0);  // z = 0.1 + 0.1i
  EXPECT_NE(julia.at(35, 19), 0);  // z = 1.6
}

TEST(Fractals, AllThreadsGiveThePictureOfOne) {
  for (const int variant : {3, 15, 16, 25, 27, 34}) {
    IndexField one(64, 48), all(64, 48);
    const EscapeSettings settings{.limit = 40, .paletteStep = 5, .colorInside = true};
    escapeTimeIndices(variant, View{-2, 2, -1.5, 1.5}, settings, one, kNoStop, 1);
    escapeTimeIndices(variant, View{-2, 2, -1.5, 1.5}, settings, all, kNoStop, 4);
    EXPECT_EQ(one, all) << variant;
  }
}

TEST(Fractals, AStopLeavesTheRestUndone) {
  // Every pixel lies in the main cardioid and runs to the limit, which takes far longer than the half second.
  IndexField field(64, 5000);
  int calls = 0;
  const bool complete = mandelbrotIndices(View{-0.3, -0.2, -0.1, 0.1}, {.limit = 30000}, field, [&](const RowsDone&) {
    ++calls;
    return false;
  });
  EXPECT_FALSE(complete);
  EXPECT_EQ(calls, 1);
}

TEST(Fractals, FormulaVariantsFollowTheirSteps) {
  // Variant 1 (z³ + c) at c = 0 in a Julia picture: |z| < 1 stays, |z| > 1 leaves.
  IndexField field(20, 1);
  const EscapeSettings julia{.limit = 30, .paletteStep = 1, .c = 0, .julia = true};
  escapeTimeIndices(1, View{-2, 2, 0, 1}, julia, field, kNoStop);
  EXPECT_EQ(field.at(10, 0), 0);  // z = 0
  EXPECT_NE(field.at(1, 0), 0);   // z = −1.8
  // Variant 27 divides by |c|²; the pixel at c = 0 stays inside instead.
  IndexField origin(2, 2);
  EXPECT_TRUE(escapeTimeIndices(27, View{0, 2, -2, 0}, {.limit = 10}, origin, kNoStop));
  EXPECT_EQ(origin.at(0, 0), 0);
}

TEST(Fractals, BiomorphsColourByTheLastValue) {
  // One step from z = 0: z = 0.5, so (x² + y²)·s = 0.25·8 = 2.
  IndexField field(1, 1);
  biomorphIndices(20, View{0, 1, 0, 1}, {.limit = 1, .paletteStep = 8}, field, kNoStop);
  EXPECT_EQ(field.at(0, 0), 2);
  // A limit below 1 still ends after one step.
  biomorphIndices(20, View{0, 1, 0, 1}, {.limit = -5, .paletteStep = 8}, field, kNoStop);
  EXPECT_EQ(field.at(0, 0), 2);
}

TEST(Fractals, NewtonBasinsFindTheRootsOfUnity) {
  // With the roots as colours, a pixel near e^(2πi k/3) shows k.
  IndexField field(1, 1);
  const EscapeSettings settings{.limit = 50, .colorInside = true, .newtonDegree = 3};
  newtonIndices(View{0.5, 1, -1, 0}, settings, field, kNoStop);
  EXPECT_EQ(field.at(0, 0), 0);  // 0.5 goes along the real axis to 1
  IndexField turned(1, 1);
  const std::complex<double> root = std::polar(1.0, 2 * std::numbers::pi / 3);
  newtonIndices(View{root.real(), root.real() + 0.01, root.imag() - 0.01, root.imag()}, settings, turned, kNoStop);
  EXPECT_EQ(turned.at(0, 0), 1);
}

TEST(Fractals, ViewNavigation) {
  EXPECT_EQ(magnificationText(View{}), "1:1");
  View view;
  for (int i = 0; i < 10; ++i) view = *zoomedIn(view);
  EXPECT_EQ(magnificationText(view), "1:12");  // 5 / (4 · 0.8¹⁰) = 11.64
  EXPECT_EQ(magnificationText(View{0, 2.5e-9, 0, 1}), "1:2 Milliarden");
  const View fitted = fittedHeight(View{}, {800, 400});
  EXPECT_DOUBLE_EQ(fitted.ymin, -1);
  EXPECT_DOUBLE_EQ(fitted.ymax, 1);
  const std::optional<View> dragged = draggedView(View{}, {300, 200}, {100, 100}, {400, 400});
  ASSERT_TRUE(dragged);
  EXPECT_DOUBLE_EQ(dragged->xmin, -1.5);
  EXPECT_DOUBLE_EQ(dragged->xmax, 0.5);
  EXPECT_DOUBLE_EQ(dragged->ymin, 0);
  EXPECT_DOUBLE_EQ(dragged->ymax, 1);
  EXPECT_FALSE(draggedView(View{}, {100, 100}, {108, 300}, {400, 400}));
  EXPECT_FALSE(zoomedIn(View{1, 1 + 1e-16, 0, 1}));
  const View moved = panned(View{}, 1, -1);
  EXPECT_DOUBLE_EQ(moved.xmin, -1.7);
  EXPECT_DOUBLE_EQ(moved.ymax, 1.2);
}

TEST(Fractals, PalettesAreDecodedAsStored) {
  std::string bytes(768, '\0');
  bytes[0] = 10, bytes[1] = 70, bytes[2] = 3;
  const Palette plain = decodePalette("grey", bytes);
  EXPECT_EQ(plain[0], ui::Color(10, 70, 3));
  EXPECT_EQ(decodePalette("vorku", bytes)[0], ui::Color(40, 24, 12));  // 280 mod 256 = 24
  EXPECT_EQ(decodePalette("argon", bytes)[0], ui::Color(3, 70, 10));
  const Palette shortOne = decodePalette("grey", bytes.substr(0, 4));
  EXPECT_EQ(shortOne[1], ui::Color(0, 1, 1));  // one stored byte, two left at 1
  EXPECT_EQ(shortOne[2], ui::Color(1, 1, 1));
  EXPECT_EQ(paletteNames().size(), 43U);
}

platform::Lines catalogueLines() {
  return {"CHAOS0",       "Mandelbrot", "Erstes", "Zweites", "[0",  "11", "#3",  "64",     "[",
          "Text 1",       "",           "[1",     "101",     "#Rx", "#4", "0,5", "#Ry",    "[",
          "Zweiter Text", "CHAOS2",     "IFS",    "Farn",    "[0",  "1",  "[",   "[Farn]", "2x",
          "50",           "100",        "0,5",    "0,5",     "0",   "0",  "0",   "0",      "0,5",
          "0,5",          "0",          "1",      "0",       "0",   "-1", "1",   "0",      "1",
          "chaos5",       "Kreise",     "X*X",    "[0",      "1",   "#2", "100", "L1",     "10",
          "L2",           "256",        "L4",     "-1",      "L5",  "1",  "L9",  "2",      "[",
          "Kreis"};
}

TEST(Fractals, CatalogueSectionsAndDirectives) {
  const ChaosCatalogue catalogue(catalogueLines());
  EXPECT_EQ(catalogue.names(PictureKind::Mandelbrot), (std::vector<std::string>{"Erstes", "Zweites"}));
  EXPECT_EQ(catalogue.position(PictureKind::Mandelbrot, "Zweites"), 1);
  EXPECT_EQ(catalogue.position(PictureKind::Mandelbrot, "Drittes"), -1);

  const ChaosSection first = catalogue.section(PictureKind::Mandelbrot, 0);
  EXPECT_TRUE(first.flag(1));
  EXPECT_FALSE(first.flag(3));  // past the end of the line
  // "#3" takes the "[" as its caption, and the "[" then still ends the directives.
  EXPECT_EQ(first.directives, (std::vector<Directive>{{"#3", {"64", "["}}}));
  EXPECT_EQ(first.description, (std::vector<std::string>{"Text 1", " "}));

  // "#4" takes "0,5" and "#Ry" as its two texts; "#Ry" is then still tested as a keyword, which comes before "#4".
  const ChaosSection second = catalogue.section(PictureKind::Mandelbrot, 1);
  EXPECT_EQ(second.directives, (std::vector<Directive>{{"#Rx", {}}, {"#4", {"0,5", "#Ry"}}}));

  // A circle fractal's "#2" has no line for the third field.
  const ChaosSection circle = catalogue.section(PictureKind::CircleFractal, 3);
  ASSERT_EQ(circle.directives.size(), 1U);
  EXPECT_EQ(circle.directives[0].arguments.size(), 10U);
  EXPECT_EQ(circle.description, (std::vector<std::string>{"Kreis"}));

  const IfsBlock fern = catalogue.ifs("Farn");
  EXPECT_EQ(fern.maps, 2);
  EXPECT_EQ(fern.columns[0], (std::vector<std::string>{"50", "100"}));
  EXPECT_EQ(fern.columns[5], (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(fern.view, (std::vector<std::string>{"-1", "1", "0", "1"}));

  EXPECT_THROW(catalogue.names(PictureKind::Feigenbaum), platform::Error);
  EXPECT_THROW(catalogue.section(PictureKind::Mandelbrot, 7), platform::Error);
  EXPECT_THROW(catalogue.ifs("Baum"), platform::Error);
}

}  // namespace
}  // namespace topics::analysis

namespace topics::analysis {
namespace {

TEST(Fractals, CircleFractalsTakeTheTermModuloTheModulus) {
  // On an 8 × 8 field of the square [−4, 4]² the pixels lie one unit apart: x = j − 4, y = row − 4.
  IndexField field(8, 8);
  const CircleFractal rings{.term = "x*x+y*y", .factor = 1, .modulus = 256, .radius = 4, .paletteStep = 1};
  ASSERT_TRUE(circleFractalIndices(rings, field, kNoStop));
  EXPECT_EQ(field.at(0, 0), 32);
  EXPECT_EQ(field.at(7, 5), 10);
  CircleFractal small = rings;
  small.modulus = 7;
  circleFractalIndices(small, field, kNoStop);
  EXPECT_EQ(field.at(0, 0), 32 % 7);
  EXPECT_DOUBLE_EQ(foldedValue(32767), 32767);
  EXPECT_NEAR(foldedValue(32768), 1, 1e-9);
}

TEST(Fractals, TickStepsLieThirtyPixelsApart) {
  EXPECT_EQ(tickStep(20), 2);  // a view 20 wide on 400 pixels
  EXPECT_EQ(tickStep(30), 1);
  EXPECT_EQ(tickStep(29.9), 2);
  EXPECT_EQ(tickStep(0), 0);
}

TEST(Fractals, ANarrowViewFarFromZeroMapsEveryColumnIntoIt) {
  // 3.83 to 3.830001 on 1000 columns: the origin lies about 3.8·10^9 pixels to the left.
  const View view{.xmin = 3.83, .xmax = 3.830001, .ymin = 0, .ymax = 1};
  const PlotMapping map(view, {1000, 400});
  // Within half a column: the origin is a whole pixel.
  for (const int column : {0, 1, 500, 999, 1000}) {
    EXPECT_NEAR(map.u(column), 3.83 + column * 1e-9, 0.5e-9) << column;
  }
  // The window of period three: at X = 3.83 the logistic map cycles through 0.15615, 0.50467 and 0.95742.
  ui::Bitmap picture(1000, 400);
  Palette palette;
  palette.fill(ui::kBlack);
  const Bifurcation diagram{.term = "X*P*(1-P)", .start = 0.5, .plotted = 60, .transient = 2000};
  ASSERT_TRUE(drawBifurcation(
      picture, view, diagram, [] { return true; }, palette));
  std::vector<int> rows;
  for (int y = 0; y < 400; ++y) {
    if (picture.pixel(500, y) != ui::kWhite) rows.push_back(y);
  }
  ASSERT_EQ(rows.size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    const double value = std::array{0.95742, 0.50467, 0.15615}[i];
    EXPECT_EQ(rows[i], static_cast<int>((1 - value) * 400)) << value;
  }
}

TEST(Fractals, TheLogisticMapDoublesItsPeriodAtThree) {
  const terms::Term logistic("X*P*(1-P)");
  const Bifurcation diagram{.start = 0.5, .plotted = 10, .transient = 2000};
  // Below 3 one fixed point 1 − 1/X, above it a cycle of two: for X = 3.2 the values 0.5130 and 0.7995.
  for (const double p : bifurcationValues(logistic, 2.8, diagram)) EXPECT_NEAR(p, 1 - 1 / 2.8, 1e-9);
  const std::vector<double> cycle = bifurcationValues(logistic, 3.2, diagram);
  ASSERT_EQ(cycle.size(), 10U);
  EXPECT_NEAR(std::min(cycle[0], cycle[1]), 0.513045, 1e-6);
  EXPECT_NEAR(std::max(cycle[0], cycle[1]), 0.799455, 1e-6);
  // A start at 100 or more plots nothing; P is left at the start value.
  EXPECT_TRUE(bifurcationValues(logistic, 3.2, {.start = 150, .plotted = 10}).empty());
  EXPECT_EQ(terms::termspeicher.P, 150);
  // Where the term has no value, the column ends instead of going on from a stand-in: 1/(P-0.5) at the start 0.5.
  EXPECT_TRUE(bifurcationValues(terms::Term("1/(P-0.5)"), 3.2, diagram).empty());
}

}  // namespace
}  // namespace topics::analysis

namespace topics::analysis {
namespace {

TEST(IteratedSystems, MapsAndFlowsFollowTheirEquations) {
  // Hénon's map with a = 1.4, b = 0.3: (1, 1) → (1 + 1 − 1.4, 0.3).
  SystemState henon{.x = 1, .y = 1, .a = 1.4, .b = 0.3};
  mapStep(11, henon);
  EXPECT_DOUBLE_EQ(henon.x, 0.6);
  EXPECT_DOUBLE_EQ(henon.y, 0.3);
  // The Lozi map replaces x² by |x|: (−1, 0) → (1 − 1.7, −0.5).
  SystemState lozi{.x = -1, .y = 0, .a = 1.7, .b = 0.5};
  mapStep(29, lozi);
  EXPECT_DOUBLE_EQ(lozi.x, 1 - 1.7);
  EXPECT_DOUBLE_EQ(lozi.y, -0.5);
  // The fixed points (±√(c(b − 1)), ±√(c(b − 1)), b − 1) of the Lorenz system do not move.
  const double r = std::sqrt(8.0 / 3 * 27);
  SystemState lorenz{.x = r, .y = r, .z = 27, .a = 10, .b = 28, .c = 8.0 / 3};
  flowStep(4, lorenz);
  EXPECT_NEAR(lorenz.x, r, 1e-12);
  EXPECT_NEAR(lorenz.y, r, 1e-12);
  EXPECT_NEAR(lorenz.z, 27, 1e-12);
  // Hénon's quadratic map with angle c keeps areas: its Jacobian has determinant 1.
  const auto image = [](double x, double y) {
    SystemState s{.x = x, .y = y, .c = 1.3284};
    mapStep(15, s);
    return std::pair{s.x, s.y};
  };
  const double h = 1e-6;
  const auto [x0, y0] = image(0.3, -0.2);
  const auto [xx, yx] = image(0.3 + h, -0.2);
  const auto [xy, yy] = image(0.3, -0.2 + h);
  EXPECT_NEAR(((xx - x0) * (yy - y0) - (xy - x0) * (yx - y0)) / (h * h), 1, 1e-4);
}

TEST(IteratedSystems, LetterCodesAndLyapunovExponents) {
  const std::array<double, 25> k = codeCoefficients("AMY");
  EXPECT_NEAR(k[0], -1.2, 1e-12);
  EXPECT_NEAR(k[1], 0, 1e-12);
  EXPECT_NEAR(k[2], 1.2, 1e-12);
  EXPECT_EQ(k[3], 0);
  // The largest Lyapunov exponent of Hénon's attractor is 0.419 (a = 1.4, b = 0.3).
  const std::optional<double> henon = lyapunovExponent(11, {.x = 0.1, .y = 0.1, .a = 1.4, .b = 0.3}, 200000);
  ASSERT_TRUE(henon);
  EXPECT_NEAR(*henon, 0.419, 0.01);
  // A code whose map only shrinks (x' = 0.5x, y' = 0.5y: letters R and R) settles on a point.
  EXPECT_FALSE(codeLyapunovExponent(37, "MRMMMMMMMMRM"));
}

TEST(Ifs, TheCumulativeShareChoosesTheMap) {
  const IfsTable fern = IfsTable::fromRows({{"1", "0", "0", "0", "0,16", "0", "0"},
                                            {"86", "0,85", "0,04", "-0,04", "0,85", "0", "1,6"},
                                            {"93", "0,2", "-0,26", "0,23", "0,22", "0", "1,6"},
                                            {"100", "-0,15", "0,28", "0,26", "0,24", "0", "0,44"},
                                            {"", "", "", "", "", "", ""}});
  EXPECT_EQ(fern.count, 4);
  for (const auto& [draw, map] : {std::pair{1, 0}, {50, 1}, {90, 2}, {100, 3}}) EXPECT_EQ(fern.chosen(draw), map);
  // Shares that stop short of 100 leave the rest to the last map.
  const IfsTable short_ = IfsTable::fromRows({{"40", "0,5"}, {"70", "0,5"}});
  EXPECT_EQ(short_.chosen(90), 1);
  double x = 1, y = 1;
  EXPECT_EQ(ifsStep(fern, 50, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 0.85 + 0.04);
  EXPECT_DOUBLE_EQ(y, -0.04 + 0.85 + 1.6);
  // A cell that holds no number is named by its column and row, never counted as 0.
  const struct {
    const char* cell;
    const char* message;
  } refused[] = {{"abc", "„abc“ ist für B in Zeile 2 keine Zahl."},
                 {"1/0", "„1/0“ ist für B in Zeile 2 keine Zahl."},
                 {"1e308", "B in Zeile 2: erlaubt sind Werte von -10^6 bis 10^6."}};
  for (const auto& [cell, message] : refused) {
    try {
      IfsTable::fromRows({{"50", "0,5"}, {"100", "0,5", cell}});
      ADD_FAILURE() << cell;
    } catch (const platform::ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

TEST(Ifs, TheChaosGameNeverEntersTheHoleOfTheSierpinskiTriangle) {
  const IfsTable triangle = IfsTable::fromRows({{"33", "0,5", "0", "0", "0,5", "0", "0"},
                                                {"66", "0,5", "0", "0", "0,5", "0,5", "0"},
                                                {"100", "0,5", "0", "0", "0,5", "0,25", "0,5"}});
  // The corners (0, 0), (1, 0), (0.5, 1); the middle triangle (0.25, 0.5), (0.75, 0.5), (0.5, 0) is left out.
  double x = 0.3, y = 0.2;
  platform::Random random(5);
  for (int i = 0; i < 20000; ++i) {
    ifsStep(triangle, random.below(100) + 1, x, y);
    if (i < 30) continue;
    const bool inHole = y < 0.5 - 1e-6 && y > 2 * std::abs(x - 0.5) + 1e-6;
    ASSERT_FALSE(inHole) << x << ", " << y;
  }
}

}  // namespace
}  // namespace topics::analysis

namespace topics::analysis {
namespace {

long long binomial(int n, int k) {
  long long c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

TEST(Simulations, ElementaryRule90IsPascalsTriangleModuloTwo) {
  const CellularAutomaton rule90{.rule = 90, .neighbours = 3};
  const auto rows = automatonRows(rule90, 200, 30);
  const int middle = 100;
  for (int r = 0; r <= 30; ++r) {
    for (int i = -r; i <= r; ++i) {
      const bool live = (r + i) % 2 == 0 && binomial(r, (r + i) / 2) % 2 == 1;
      ASSERT_EQ(rows[r][middle + i], live) << "row " << r << ", cell " << i;
    }
  }
  // A totalistic rule with bit 1 only: a cell lives when exactly one of its five neighbours lived.
  const auto five = automatonRows({.rule = 2, .neighbours = 5}, 200, 1);
  for (int i = -4; i <= 4; ++i) EXPECT_EQ(five[1][middle + i], std::abs(i) <= 2) << i;
  // Inputs out of range fall back to rule 126 and three neighbours.
  const CellularAutomaton odd = CellularAutomaton{.rule = 300, .neighbours = 4}.repaired();
  EXPECT_EQ(odd.rule, 126);
  EXPECT_EQ(odd.neighbours, 3);
}

TEST(Simulations, PascalsTriangleModuloTwoColoursTheOddCoefficients) {
  ui::Bitmap picture(120, 40);
  drawBinomialTriangle(picture, {.modulus = 2, .black = true}, Palette{}, {});
  const int w = picture.width() + 1;
  // Row r holds the coefficients of (1 + x)^(r − 1), cell k at x = W/2 − r + 2k.
  for (int r = 2; r < 30; ++r) {
    for (int k = 1; k <= r; ++k) {
      const bool odd = binomial(r - 1, k - 1) % 2 == 1;
      ASSERT_EQ(picture.pixel(w / 2 - r + 2 * k, r) == ui::kBlack, odd) << r << ", " << k;
    }
  }
}

TEST(Simulations, AntRulesAndTheirNumbers) {
  EXPECT_EQ(regelnummer("RL"), 6);
  EXPECT_EQ(regelnummer("LLRR"), 19);
  EXPECT_EQ(regeltext(19), "LLRR");
  EXPECT_EQ(regeltext(6), "RL");
  EXPECT_EQ(regeltext(regelnummer("RRLLLRLLLRRR")), "RRLLLRLLLRRR");
}

TEST(Simulations, SphereAndBasins) {
  // The south pole of the unturned sphere projects onto 0, which lies in the Mandelbrot set.
  EXPECT_EQ(spherePoint({}, 0, 0, 199), std::complex<float>(0, 0));
  EXPECT_EQ(mandelbrotCount({0, 0}), 251);
  EXPECT_EQ((8 * mandelbrotCount({0, 0})) % 256, 216);
  EXPECT_EQ(mandelbrotCount({1, 0}), 2);  // 1, 2, 5: out when |z|² exceeds 4
  // Newton's method for z³ = 1 finds the root nearest to a start close to it, and 1 from 2.
  EXPECT_EQ(newtonBasin({1, 0}, 0), 2);
  EXPECT_EQ(newtonBasin({2, 0}, 0), 2);
  EXPECT_EQ(newtonBasin({-0.6f, 0.9f}, 0), 11);
  EXPECT_EQ(newtonBasin({-0.6f, -0.9f}, 0), 6);
}

TEST(Simulations, InputsAreRepairedAsTheGamesNeedThem) {
  const ChaosGame fast = ChaosGame{.corners = 40, .ratio = 1.5, .steps = 0}.repaired();
  EXPECT_EQ(fast.corners, 32);
  EXPECT_EQ(fast.ratio, 0.5);
  EXPECT_EQ(fast.steps, 1000);
  EXPECT_EQ((ChaosGame{.corners = 3, .ratio = 0}.jump()), 0.5);
  EXPECT_EQ((ChaosGame{.corners = 5, .ratio = 0}.jump()), 5.0 / 8);
  EXPECT_EQ(CarpetGame{.maps = 1}.repaired().maps, 8);
  EXPECT_EQ(primeWalkModulus(8), 11);
  EXPECT_EQ(primeWalkModulus(-3), 5);
}

/// The prime walk as it went before it had a sieve: every odd number tested on its own, with the headings it shows
/// when every progress step is due.
struct WalkByTrial {
  ui::Bitmap picture;
  std::vector<std::string> headings;
  int primes = 1;  // 2, which the walk leaves out
};

WalkByTrial walkTestingEachNumber(ui::Size size, int modulus, std::uint32_t last) {
  WalkByTrial walk{ui::Bitmap(size.width, size.height, ui::kWhite)};
  int x = platform::roundClamped(0.75 * size.width), y = platform::roundClamped(0.25 * size.height);
  for (std::uint32_t p = 3; p <= last; p += 2) {
    if (!base::istprim(p)) continue;
    ++walk.primes;
    const std::uint32_t r = p % static_cast<std::uint32_t>(modulus);
    x += r == 1 ? 1 : r == 3 ? -1 : 0;
    y += r == 2 ? 1 : r == 4 ? -1 : 0;
    if (x >= 1 && x < size.width - 1 && y >= 1 && y < size.height - 1) {
      const std::uint32_t rgb = walk.picture.pixel(x, y).rgb();
      if (rgb >= 0x0202FF) walk.picture.setPixel(x, y, ui::Color::fromRgb(rgb - 0x020200));
    }
    if ((p + 1) % 20000 == 0) walk.headings.push_back("Primzahlfraktal " + std::to_string(p + 2));
  }
  return walk;
}

TEST(Simulations, ThePrimeWalkSievesTheSamePrimesAsATestOfEachNumber) {
  struct Case {
    ui::Size size;
    int modulus;
    std::uint32_t last;
    int primeCount;  // π(last), as published
  };
  const Case cases[] = {{{200, 150}, 5, 1'000'000, 78'498},
                        {{64, 48}, 7, 1'000'000, 78'498},
                        {{30, 20}, 101, 1'000'000, 78'498},  // leaves the picture and comes back
                        {{400, 300}, 11, 10'000'000, 664'579}};
  for (const auto& [size, modulus, last, primeCount] : cases) {
    const WalkByTrial expected = walkTestingEachNumber(size, modulus, last);
    ASSERT_EQ(expected.primes, primeCount);
    ui::Bitmap picture(size.width, size.height, ui::kBlack);
    std::vector<std::string> headings;
    const PictureProgress progress{.due = [] { return true; },
                                   .heading = [&](const std::string& text) { headings.push_back(text); }};
    ASSERT_TRUE(drawPrimeWalk(picture, modulus, progress, last));
    EXPECT_TRUE(picture == expected.picture) << modulus << " up to " << last;
    EXPECT_EQ(headings, expected.headings) << modulus << " up to " << last;
    EXPECT_FALSE(headings.empty());
  }
}

TEST(Simulations, ThePrimeWalkStopsAtTheFirstStepThatIsRefused) {
  ui::Bitmap picture(100, 100);
  std::vector<std::string> headings;
  const PictureProgress progress{.due = [] { return true; },
                                 .show = [&] { return headings.size() < 3; },
                                 .heading = [&](const std::string& text) { headings.push_back(text); }};
  EXPECT_FALSE(drawPrimeWalk(picture, 5, progress));
  EXPECT_EQ(headings.size(), 3U);
}

TEST(Simulations, IndexPatterns) {
  IndexField nor(16, 16);
  bitPatternIndices(nor, 3, BitMode::Nor);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(nor.at(x, y), 255 - ((x | y) % 3));
  }
  // Without roughness every height is a mean of heights around it, so none leaves the range of the corners.
  IndexField plasma(65, 33);
  plasmaHeights(plasma, 0);
  const int corners[] = {plasma.at(0, 0), plasma.at(64, 0), plasma.at(0, 32), plasma.at(64, 32)};
  const auto [low, high] = std::minmax_element(std::begin(corners), std::end(corners));
  for (int y = 0; y < 33; ++y) {
    for (int x = 0; x < 65; ++x) {
      ASSERT_GE(plasma.at(x, y), *low - 1);
      ASSERT_LE(plasma.at(x, y), *high);
    }
  }
}

TEST(Simulations, WalksEndWhereTheyShould) {
  // A curlicue whose angle does not turn walks straight to the right.
  ui::Bitmap straight(200, 100);
  drawCurlicue(straight, {.turn = 0, .step = 2, .steps = 40}, Palette{}, {});
  EXPECT_NE(straight.pixel(150, 50), ui::kWhite);
  EXPECT_EQ(straight.pixel(50, 50), ui::kWhite);
  EXPECT_EQ(straight.pixel(150, 60), ui::kWhite);
  // A huge angle is reduced at once, not turn by turn.
  ui::Bitmap huge(60, 60);
  EXPECT_TRUE(drawCurlicue(huge, {.turn = 1e300, .steps = 10}, Palette{}, {}));
  // The deposit on a base line stops at the top of a low picture.
  ui::Bitmap low(120, 60);
  EXPECT_TRUE(drawAggregation(low, {.line = true}, Palette{}, {}));
}

}  // namespace
}  // namespace topics::analysis
