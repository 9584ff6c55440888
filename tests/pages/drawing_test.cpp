#include "pages/drawing.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "base/globals.h"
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

/// Where a text of a figure stands, from its base line.
ui::Box boxOf(const Figure::Text& text) {
  const double size = text.font.pixelSize();
  return {text.at.x, text.at.y - 0.75 * size, text.at.x + ui::textWidth(text.font, text.text), text.at.y + 0.2 * size};
}

ui::Box united(const ui::Box& a, const ui::Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

struct Placed {
  std::string text;
  ui::Box box;
};

bool samePlace(const Figure::Text& a, const Figure::Text& b) {
  return a.text == b.text && std::abs(a.at.x - b.at.x) < 1e-6 && std::abs(a.at.y - b.at.y) < 1e-6;
}

/// The numbers and names of the axes that the picture shows, one by one, and each label as a whole: a label with a
/// formula is made of many texts, so each is laid out alone to find them.
std::vector<Placed> textsOf(const Drawing& drawing, double room, const ui::Font& font) {
  Drawing bare = drawing;
  bare.shapes.clear();
  bare.angles.clear();
  bare.labels.clear();
  const Figure axes = layOutDrawing(bare, room, font);
  const auto ofAxes = [&axes](const Figure::Text& text) {
    return std::ranges::any_of(axes.texts, [&text](const Figure::Text& other) { return samePlace(text, other); });
  };
  std::vector<Placed> placed;
  for (const Figure::Text& text : layOutDrawing(drawing, room, font).texts) {
    if (ofAxes(text)) placed.push_back({text.text, boxOf(text)});
  }
  for (const Drawing::Label& label : drawing.labels) {
    bare.labels = {label};
    std::optional<ui::Box> box;
    for (const Figure::Text& text : layOutDrawing(bare, room, font).texts) {
      if (!ofAxes(text)) box = box ? united(*box, boxOf(text)) : boxOf(text);
    }
    if (box) placed.push_back({label.text, *box});
  }
  return placed;
}

/// A calculator's page leaves its text a narrow column beside the panel in the smallest window; other pages are wide
/// enough for the largest picture.
TEST(Drawing, NoTwoTextsOfALexiconPictureOverlap) {
  constexpr double kNarrowestColumn = 233;
  constexpr double kOverlap = 1.5;
  const ui::Font font{base::bildschirmschrift, 1.0 * base::lexikonschrift};
  PageStore store;
  std::vector<std::string> overlaps;
  for (int index = 0; index < store.size(); ++index) {
    const Page& page = store.page(index);
    for (const Line& line : page.lines) {
      if (line.kind != Line::Kind::Drawing) continue;
      const Drawing drawing = parseDrawing(line.drawing);
      for (const double room : std::set{page.calculation ? kNarrowestColumn : 440.0, 440.0}) {
        const std::vector<Placed> texts = textsOf(drawing, room, font);
        for (std::size_t i = 0; i < texts.size(); ++i) {
          for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ui::Box& a = texts[i].box;
            const ui::Box& b = texts[j].box;
            if (std::min(a.right, b.right) - std::max(a.left, b.left) < kOverlap ||
                std::min(a.bottom, b.bottom) - std::max(a.top, b.top) < kOverlap)
              continue;
            overlaps.push_back(fmt::format("{} at {}: \"{}\" and \"{}\"", store.keywords()[index], room, texts[i].text,
                                           texts[j].text));
          }
        }
      }
    }
  }
  EXPECT_THAT(overlaps, testing::IsEmpty()) << platform::join(overlaps, "\n");
}

}  // namespace
}  // namespace pages
