#include "pages/drawing.h"

#include <gmock/gmock.h>

#include <cmath>

#include "pages/page_layout.h"
#include "pages/page_store.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace pages {
namespace {

using platform::Lines;
using testing::HasSubstr;

Figure figureOf(const Lines& lines, double room = 440) { return layOutDrawing(parseDrawing(lines), room, {}); }

std::vector<ui::Vec2> pointsOf(const Figure& figure) {
  std::vector<ui::Vec2> points;
  for (const Figure::Stroke& stroke : figure.strokes)
    points.insert(points.end(), stroke.points.begin(), stroke.points.end());
  return points;
}

TEST(Drawing, KeepsOneUnitAsLongOnBothAxesUnlessAHeightIsGiven) {
  const Figure square = figureOf({"figure 0 2 0 1", "line 0,0 2,0 2,1"});
  const std::vector<ui::Vec2> corners = pointsOf(square);
  ASSERT_EQ(corners.size(), 3);
  EXPECT_DOUBLE_EQ(corners[1].x - corners[0].x, 2 * (corners[1].y - corners[2].y));
  EXPECT_LE(square.width, 440);
  EXPECT_DOUBLE_EQ(square.descent, 0);

  const Figure flat = figureOf({"figure 0 2 0 1 | height 50", "line 0,0 2,0 2,1"});
  const std::vector<ui::Vec2> points = pointsOf(flat);
  EXPECT_DOUBLE_EQ(points[1].y - points[2].y, 50);
  EXPECT_DOUBLE_EQ(points[1].x - points[0].x, 440 - 2 * 14);
}

TEST(Drawing, ScalesWithTheFontAndFitsANarrowRoom) {
  const Lines lines{"figure -1 1 -1 1", "circle 0,0 1"};
  EXPECT_DOUBLE_EQ(figureOf(lines).ascent * 2, layOutDrawing(parseDrawing(lines), 2000, {.size = 20}).ascent);
  EXPECT_LE(figureOf({"figure 0 10 0 1", "line 0,0 10,1"}, 200).width, 200);
}

TEST(Drawing, BreaksACurveAtAPoleAndCutsItAtTheEdge) {
  const Figure figure = figureOf({"figure -3 3 -4 4", "graph 1/X"});
  ASSERT_GE(figure.strokes.size(), 2);
  const double top = -figure.ascent + 14, bottom = -14;
  for (const ui::Vec2 point : pointsOf(figure)) {
    EXPECT_GE(point.y, top - 1e-9);
    EXPECT_LE(point.y, bottom + 1e-9);
  }
  // No stroke joins the two branches across the pole.
  for (const Figure::Stroke& stroke : figure.strokes) {
    const bool left = stroke.points.front().x < figure.width / 2;
    for (const ui::Vec2 point : stroke.points) EXPECT_EQ(point.x <= figure.width / 2 + 1e-9, left);
  }
}

TEST(Drawing, CutsShapesThatReachBeyondThePicture) {
  const Figure figure = figureOf({"figure 0 1 0 1", "circle 0,0 5 | fill", "line -3,0.5 4,0.5"});
  ASSERT_FALSE(figure.fills.empty());
  std::vector<ui::Vec2> points = pointsOf(figure);
  for (const Figure::Fill& fill : figure.fills) points.insert(points.end(), fill.points.begin(), fill.points.end());
  for (const ui::Vec2 point : points) {
    EXPECT_GE(point.x, -1e-9);
    EXPECT_LE(point.x, figure.width + 1e-9);
    EXPECT_GE(point.y, -figure.ascent - 1e-9);
    EXPECT_LE(point.y, 1e-9);
  }
}

TEST(Drawing, DrawsParametricAndPolarCurvesThroughTheirPoints) {
  // The cardioid r = 1 + cos φ reaches x = 2 at φ = 0 and the circle x = cos t, y = sin t reaches y = 1.
  const Figure cardioid = figureOf({"figure -1 2 -1.5 1.5", "polar 1+COS(X)"});
  const Figure circle = figureOf({"figure -1 2 -1.5 1.5", "curve COS(X) | SIN(X) | 0 2*π"});
  const double unit = (cardioid.width - 28) / 3;
  const auto rightmost = std::ranges::max(pointsOf(cardioid), {}, &ui::Vec2::x);
  EXPECT_NEAR(rightmost.x, 14 + 3 * unit, 0.01);
  const auto highest = std::ranges::min(pointsOf(circle), {}, &ui::Vec2::y);
  EXPECT_NEAR(highest.y, -14 - 2.5 * unit, 0.01);
}

TEST(Drawing, KeepsItsTextsInside) {
  const Figure figure =
      figureOf({"figure 0 4 0 2 | axes", "point 4,2 | Ein langer Name", "label 0,0 left below | $x^2$"});
  ASSERT_FALSE(figure.texts.empty());
  for (const Figure::Text& text : figure.texts) {
    EXPECT_GE(text.at.x, 0) << text.text;
    EXPECT_LE(text.at.x + ui::textWidth(text.font, text.text), figure.width + 1e-9) << text.text;
    EXPECT_GE(text.at.y - 0.78 * text.font.pixelSize(), -figure.ascent - 1e-9) << text.text;
  }
}

/// With the y axis at the left edge of the range, its numbers get room to the left of it rather than being pushed
/// over it.
TEST(Drawing, WritesTheNumbersOfTheYAxisBesideIt) {
  for (const char* range : {"figure 29 71 0 0.095 | axes | ticks 5 0.02 | height 160", "figure 0 4 0 1000 | axes"}) {
    const Figure figure = figureOf({range});
    const double xAxis = figure.strokes.at(0).points.front().y;
    const double axis = figure.strokes.at(1).points.front().x;
    int numbers = 0;
    for (const Figure::Text& text : figure.texts) {
      if (text.at.y > xAxis - 2 || text.font.italic) continue;  // the x axis's numbers and the names
      EXPECT_LT(text.at.x + ui::textWidth(text.font, text.text), axis) << range << ": " << text.text;
      ++numbers;
    }
    EXPECT_GE(numbers, 4) << range;
  }
}

TEST(Drawing, DrawsTheHiddenEdgesOfASolidDashed) {
  const Drawing cube = parseDrawing(Lines{"solid 0 2 0 2", "cuboid 0,0,0 1,1,1"});
  int dashed = 0, edges = 0;
  for (const Drawing::Shape& shape : cube.shapes) {
    for (const auto& path : shape.paths) {
      const int count = static_cast<int>(path.size()) - (shape.closed ? 0 : 1);
      edges += count;
      if (shape.style.line == ui::PenStyle::Dash) dashed += count;
    }
  }
  EXPECT_EQ(edges, 12);
  EXPECT_EQ(dashed, 3);
  // The outline of a cone runs from the apex to two points of its base.
  const Drawing cone = parseDrawing(Lines{"solid -2 2 -1 3", "cone 0,0,0 1 2"});
  EXPECT_EQ(std::ranges::count_if(cone.shapes, [](const Drawing::Shape& shape) { return shape.paths[0].size() == 2; }),
            2);
}

TEST(Drawing, SaysWhatIsWrongAndWhere) {
  const std::pair<Lines, std::string> cases[] = {
      {{}, "needs its range"},
      {{"bild 0 1 0 1"}, "begins with"},
      {{"figure 0 1 1 0"}, "range is empty"},
      {{"figure 0 1 0"}, "left right bottom top"},
      {{"figure 0 1 0 1 | farbig"}, "unknown option"},
      {{"figure 0 1 0 1", "kreis 0,0 1"}, "kreis 0,0 1: unknown command"},
      {{"figure 0 1 0 1", "line 0,0"}, "line 0,0: expected 2 to 1000 arguments"},
      {{"figure 0 1 0 1", "line 0,0 1,x"}, "\"x\" is no number"},
      {{"figure 0 1 0 1", "line 0,0 1,1,1"}, "is no point"},
      {{"figure 0 1 0 1", "graph SIN(X"}, ""},
      {{"figure 0 1 0 1", "graph )"}, "is no term"},
      {{"figure 0 1 0 1", "curve COS(X)"}, "expected the terms"},
      {{"figure 0 1 0 1", "cuboid 0,0 1,1"}, "belongs in a solid"},
      {{"solid 0 1 0 1", "frustum 0,0,0 1 2 1"}, "smaller than its base"},
  };
  for (const auto& [lines, complaint] : cases) {
    try {
      parseDrawing(lines);
      EXPECT_EQ(complaint, "") << platform::join(lines, " / ");
    } catch (const platform::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(complaint)) << platform::join(lines, " / ");
      EXPECT_NE(complaint, "") << error.what();
    }
  }
}

TEST(Drawing, StandsOnRowsOfItsOwnAndSaysWhenItCannotBeRead) {
  const Page page = parsePage(Lines{"Titel", "§Stichwort", "Vorher", "%%figure 0 1 0 1", "%circle 0.5,0.5 0.5",
                                    "%%figure 0 1 0 1", "%kreis", "Nachher"});
  ASSERT_EQ(page.lines.size(), 4);
  EXPECT_EQ(page.lines[1].drawing, (Lines{"figure 0 1 0 1", "circle 0.5,0.5 0.5"}));
  const PageLayout layout = layOutPage(page, {.width = 600});
  ASSERT_EQ(layout.rows.size(), 4);
  EXPECT_GT(layout.rows[1].bottom - layout.rows[1].top, 200);
  EXPECT_THAT(layout.rows[2].figure.texts.at(0).text, HasSubstr("Das Bild ist fehlerhaft"));
}

TEST(Drawing, EveryPictureOfTheLexiconCanBeDrawn) {
  PageStore store;
  int pictures = 0;
  for (int index = 0; index < store.size(); ++index) {
    for (const Line& line : store.page(index).lines) {
      if (line.kind != Line::Kind::Drawing) continue;
      ++pictures;
      try {
        const Figure figure = layOutDrawing(parseDrawing(line.drawing), 440, {});
        EXPECT_FALSE(figure.strokes.empty() && figure.fills.empty()) << store.keywords()[index];
      } catch (const platform::Error& error) {
        ADD_FAILURE() << store.keywords()[index] << ": " << error.what();
      }
    }
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace pages
