#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/error.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// One text a row: "." white, "#" black, "r" red, "?" anything else.
std::vector<std::string> rows(const Bitmap& bitmap) {
  std::vector<std::string> result(bitmap.height());
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Color c = bitmap.pixel(x, y);
      result[y] += c == kWhite ? '.' : c == kBlack ? '#' : c == kRed ? 'r' : '?';
    }
  }
  return result;
}

int count(const Bitmap& bitmap, Color color, Rect area = {0, 0, 1000, 1000}) {
  int found = 0;
  area = area.intersected(bitmap.bounds());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) found += bitmap.pixel(x, y) == color;
  }
  return found;
}

bool blank(const Bitmap& bitmap, Rect area) { return count(bitmap, kWhite, area) == area.width() * area.height(); }

TEST(Canvas, LineLeavesOutItsEndPixelAtEveryScale) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    Bitmap bitmap(6, 4, kWhite, scale);
    bitmap.canvas().moveTo(0, 0);
    bitmap.canvas().lineTo(5, 0);
    bitmap.canvas().line(3, 3, 0, 3);
    bitmap.canvas().line(5, 1, 5, 1);
    EXPECT_THAT(rows(bitmap), ElementsAre("#####.", "......", "......", ".###..")) << scale;
  }
}

TEST(Canvas, BoxesLeaveOutRightAndBottomAndMayHaveSwappedCorners) {
  for (const bool smooth : {false, true}) {
    Bitmap bitmap(7, 5);
    bitmap.canvas().smooth = smooth;
    bitmap.canvas().brush = kRed;
    bitmap.canvas().rectangle(4, 4, 0, 0);
    bitmap.canvas().fillRect({5, 1, 6, 3});
    EXPECT_THAT(rows(bitmap), ElementsAre("####...", "#rr#.r.", "#rr#.r.", "####...", ".......")) << smooth;
  }
}

TEST(Canvas, PolygonsFillThePixelsWhoseCentresAreInsideByTheEvenOddRule) {
  // A triangle with its corners at pixel centres: rows 0 to 9, each from the left edge to just before the slanted one.
  Bitmap triangle(12, 12, kWhite);
  triangle.canvas().pen = kNoPen;
  triangle.canvas().brush = kBlack;
  triangle.canvas().polygon({{0, 0}, {10, 10}, {0, 10}});
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(triangle.pixel(x, y) == kBlack, y >= 1 && y < 10 && x < y) << x << "," << y;
  // A five-pointed star drawn in one line winds twice round its middle, which stays empty.
  Bitmap star(41, 41, kWhite);
  star.canvas().pen = kNoPen;
  star.canvas().brush = kBlack;
  std::vector<Vec2> corners;
  for (int k = 0; k < 5; ++k) {
    const double a = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    corners.push_back({20 + 19 * std::cos(a), 20 + 19 * std::sin(a)});
  }
  star.canvas().polygon(corners);
  EXPECT_EQ(star.pixel(20, 21), kWhite);
  EXPECT_EQ(star.pixel(20, 4), kBlack);
}

/// Whether the point lies inside by the even-odd rule, where an edge holds the points at and right of it and a row
/// the points from its upper end down to just before its lower one: the rule of a polygon's pixels.
bool insideByEvenOdd(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 upper = polygon[i], lower = polygon[(i + 1) % polygon.size()];
    if (upper.y > lower.y) std::swap(upper, lower);
    if (!(upper.y <= point.y && point.y < lower.y)) continue;
    inside ^= upper.x + (point.y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y) <= point.x;
  }
  return inside;
}

TEST(Canvas, PolygonsOfManyCornersThatCrossThemselvesFillByTheEvenOddRule) {
  platform::Random random(20261230);
  // A pixel-exact picture puts corners on whole pixels, where many rows run through corners and along edges.
  const auto coordinate = [&] { return double(random.between(1, 98)); };
  for (int round = 0; round < 60; ++round) {
    std::vector<Vec2> polygon(static_cast<std::size_t>(9 + random.below(40)));
    for (Vec2& corner : polygon) corner = {coordinate(), coordinate()};
    Bitmap bitmap(100, 100, kWhite);
    bitmap.canvas().pen = kNoPen;
    bitmap.canvas().brush = kBlack;
    bitmap.canvas().polygon(polygon);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        ASSERT_EQ(bitmap.pixel(x, y) == kBlack, insideByEvenOdd(polygon, {double(x), double(y)}))
            << x << ", " << y << " in round " << round;
      }
    }
  }
}

TEST(Canvas, TiledBrushRepeatsItsTileFromTheTopLeftCornerAtEveryScale) {
  Bitmap tile(3, 2);
  const Color colors[] = {kRed, kBlack, kWhite, kBlue, kGreen, Color::fromRgb(0x123456)};
  for (int i = 0; i < 6; ++i) tile.setPixel(i % 3, i / 3, colors[i]);
  for (const double scale : {1.0, 2.0}) {
    Bitmap bitmap(12, 9, kYellow, scale);
    bitmap.canvas().pen = kNoPen;
    bitmap.canvas().brush = Brush::tiled(tile);
    bitmap.canvas().rectangle(1, 2, 11, 8);
    bitmap.canvas().polygon({{0, 8}, {5, 8}, {0, 9}});
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 12; ++x) {
        const bool filled = (x >= 1 && x < 11 && y >= 2 && y < 8) || (y == 8 && x < 5);
        EXPECT_EQ(bitmap.pixel(x, y), filled ? colors[x % 3 + 3 * (y % 2)] : kYellow)
            << x << ", " << y << " at " << scale;
      }
    }
  }
}

TEST(Canvas, DotIsRoundAndFillsItsBox) {
  Bitmap bitmap(8, 8);
  bitmap.canvas().brush = kRed;
  bitmap.canvas().circle({3, 3}, 3);
  EXPECT_THAT(rows(bitmap), ElementsAre("..###...", ".#rrr#..", "#rrrrr#.", "#rrrrr#.", "#rrrrr#.", ".#rrr#..",
                                        "..###...", "........"));
}

TEST(Canvas, ArcsRunCounterClockwiseFromRayToRay) {
  Bitmap arc(41, 41), pie(41, 41), byAngle(41, 41);
  arc.canvas().arc({0, 0, 41, 41}, {100, 20}, {20, -100});
  EXPECT_EQ(arc.pixel(34, 6), kBlack);
  EXPECT_TRUE(blank(arc, {0, 0, 20, 41}) && blank(arc, {0, 21, 41, 41}));

  byAngle.canvas().arc({20, 20}, 20, 0, std::numbers::pi / 2);
  EXPECT_EQ(rows(byAngle), rows(arc));

  pie.canvas().brush = kRed;
  pie.canvas().pie({0, 0, 41, 41}, {20, 0}, {40, 20});
  EXPECT_THAT((std::vector{pie.pixel(28, 12), pie.pixel(12, 12), pie.pixel(12, 28), pie.pixel(28, 28)}),
              ElementsAre(kWhite, kRed, kRed, kRed));
}

TEST(Canvas, FloodFillStaysInsideEveryOutline) {
  for (int height = 5; height < 60; height += 3) {
    const Box box{2, 2, 70, 2 + height};
    Bitmap ellipse(80, 70), rounded(80, 70), chord(80, 70);
    ellipse.canvas().ellipse(box);
    rounded.canvas().roundRect(box, 17, 11);
    chord.canvas().chord(box, {80, 0}, {80, 70});
    for (Bitmap* bitmap : {&ellipse, &rounded, &chord}) {
      bitmap->canvas().brush = kRed;
      bitmap->canvas().floodFill({30, 2 + height / 2}, kBlack, FillMode::Border);
      EXPECT_GT(count(*bitmap, kRed), 0);
      EXPECT_EQ(bitmap->pixel(79, 69), kWhite) << height;
    }
  }
}

TEST(Canvas, SurfaceFillTakesOneColorAndEndsWithAHatch) {
  Bitmap bitmap(5, 1);
  bitmap.setPixel(3, 0, kBlue);
  bitmap.canvas().brush = {kWhite, BrushStyle::Cross};
  bitmap.canvas().floodFill({0, 0}, kWhite, FillMode::Surface);
  bitmap.canvas().brush = kRed;
  bitmap.canvas().floodFill({0, 0}, kWhite, FillMode::Surface);
  EXPECT_THAT(rows(bitmap), ElementsAre("rrr?."));
}

TEST(Canvas, InvertingTwiceRestoresThePicture) {
  for (const double width : {1, 4}) {
    Bitmap bitmap(40, 40, kTeal);
    const Bitmap before = bitmap;
    Canvas& canvas = bitmap.canvas();
    canvas.smooth = true;
    canvas.pen = {kSilver, width, PenStyle::Solid, PenMode::Invert};
    canvas.brush = Brush::clear();
    for (int pass = 0; pass < 2; ++pass) {
      canvas.rectangle(3, 3, 30, 20);
      canvas.line(0, 39, 39, 25);
      EXPECT_EQ(bitmap.pixel(3, 3), pass == 0 ? kTeal.inverted() : kTeal);
    }
    EXPECT_EQ(bitmap, before);
  }
}

TEST(Canvas, CopyModesAndColorKey) {
  const Color source = Color::fromRgb(0xF0F00F), target = Color::fromRgb(0xFF0033);
  for (const auto& [mode, expected] : {std::pair{CopyMode::Copy, 0xF0F00Fu},
                                       {CopyMode::And, 0xF00003},
                                       {CopyMode::Or, 0xFFF03F},
                                       {CopyMode::Xor, 0x0FF03C},
                                       {CopyMode::Inverted, 0x0F0FF0}}) {
    Bitmap sprite(2, 1, source), bitmap(3, 1, target);
    sprite.setPixel(1, 0, kFuchsia);
    sprite.makeTransparent(kFuchsia);
    bitmap.canvas().copyMode = mode;
    bitmap.canvas().draw(1, 0, sprite);
    EXPECT_THAT(bitmap.row(0), ElementsAre(target, Color::fromRgb(expected), target));
  }
}

TEST(Canvas, StretchesMirrorsAndScrollsPictures) {
  Bitmap source(2, 1), bitmap(6, 2);
  source.setPixel(0, 0, kRed);
  source.setPixel(1, 0, kBlack);
  bitmap.canvas().stretchDraw({0, 0, 4, 1}, source);
  bitmap.canvas().stretchDraw({4, 1, 0, 2}, source);
  bitmap.canvas().copyRect({1, 0, 6, 2}, bitmap.canvas(), {0, 0, 5, 2});
  EXPECT_THAT(rows(bitmap), ElementsAre("rrr##.", "###rr."));
  EXPECT_THAT(rows(source.rotated(1)), ElementsAre("#", "r"));
}

TEST(Canvas, SettingTheColorMakesAClearBrushSolid) {
  Bitmap bitmap(60, 40, kRed);
  Canvas& canvas = bitmap.canvas();
  canvas.brush.setStyle(BrushStyle::Clear);
  canvas.textOut(0, 0, "Maß");
  EXPECT_EQ(bitmap.pixel(0, 0), kRed);
  EXPECT_LT(count(bitmap, kRed), 60 * 40);
  canvas.brush.setColor(kYellow);
  canvas.textOut(0, 20, "  ");
  EXPECT_EQ(count(bitmap, kYellow), 2 * canvas.textWidth(" ") * canvas.textHeight());
}

TEST(Canvas, TextTurnsCounterClockwiseAboutItsCorner) {
  Bitmap bitmap(100, 100);
  bitmap.canvas().font.angle = 90;
  bitmap.canvas().textOut(50, 50, "WWW");
  EXPECT_FALSE(blank(bitmap, {50, 0, 70, 50}));
  EXPECT_TRUE(blank(bitmap, {0, 0, 49, 100}) && blank(bitmap, {0, 51, 100, 100}));
  EXPECT_EQ(symbolToUnicode("a+p³W"), "α+π≥Ω");
  EXPECT_EQ(wingdingsToUnicode("^iû"), "♈♓✗");
}

TEST(Canvas, HugeShapesAreClippedAndNonFiniteOnesVanish) {
  for (const bool smooth : {false, true}) {
    Bitmap bitmap(20, 20);
    Canvas& canvas = bitmap.canvas();
    canvas.smooth = smooth;
    canvas.brush = kRed;
    for (const double bad : {kNaN, kInfinity, -kInfinity}) {
      canvas.line(0, 0, bad, 5);
      canvas.circle({5, 5}, bad);
      canvas.rectangle(0, 0, 9, bad);
      canvas.roundRect({0, 0, 9, bad}, 3);
      canvas.polygon({{0, 0}, {9, 9}, {bad, 0}});
      canvas.pie({0, 0, 9, 9}, {bad, 0}, {1, 1});
      canvas.bezier({0, 0}, {bad, 1}, {5, 5}, {9, 9});
      canvas.textOut(bad, 0, "x");
      canvas.stretchDraw({0, 0, bad, 9}, Bitmap(1, 1, kRed));
    }
    EXPECT_TRUE(blank(bitmap, bitmap.bounds()));

    canvas.pen.style = PenStyle::Dot;
    canvas.circle({10, 1e9 + 10}, 1e9);
    EXPECT_TRUE(blank(bitmap, {0, 0, 20, 9}));
    EXPECT_EQ(count(bitmap, kRed, {0, 12, 20, 20}), 8 * 20);
    canvas.pen = {};
    canvas.line(-1e300, 3, 1e300, 3);
    EXPECT_EQ(rows(bitmap)[3], std::string(20, '#'));
  }
}

TEST(Canvas, SmoothLinesKeepFractionsOfAPixel) {
  Bitmap bitmap(20, 4);
  bitmap.canvas().smooth = true;
  bitmap.canvas().polyline({{0, 1.25}, {9, 1.25}, {19, 1.25}});
  EXPECT_NEAR(bitmap.pixel(5, 1).red(), 255 * 0.25, 6);
  EXPECT_NEAR(bitmap.pixel(5, 2).red(), 255 * 0.75, 6);
}

TEST(Canvas, SmoothOutlineThatCrossesItselfLooksLikeItsSides) {
  const std::vector<Vec2> bowTie{{20, 20}, {180, 180}, {180, 20}, {20, 180}};
  const auto draw = [&](Color color, bool sideBySide) {
    Bitmap bitmap(200, 200);
    Canvas& canvas = bitmap.canvas();
    canvas.smooth = true;
    canvas.pen = {.color = color, .width = 3};
    canvas.brush = Brush::clear();
    if (!sideBySide) canvas.polygon(bowTie);
    for (std::size_t i = 0; sideBySide && i < bowTie.size(); ++i) canvas.line(bowTie[i], bowTie[(i + 1) % 4]);
    return bitmap;
  };
  EXPECT_TRUE(draw(kBlack, false) == draw(kBlack, true));
  // Where a translucent outline crosses itself, it is laid on once, as everywhere else.
  const Bitmap translucent = draw(kBlack.withAlpha(128), false);
  EXPECT_NEAR(translucent.pixel(100, 100).red(), 127, 1);
  EXPECT_NEAR(translucent.pixel(180, 100).red(), 127, 1);
}

TEST(Canvas, BlendsTranslucentColorsAndGradients) {
  for (const bool smooth : {false, true}) {
    Bitmap bitmap(101, 2);
    bitmap.canvas().smooth = smooth;
    bitmap.canvas().fillRect({0, 0, 101, 1}, kBlack.withAlpha(51));
    bitmap.canvas().fillRect({0, 1, 101, 2}, Brush::linearGradient({0, 0}, kBlack, {100, 0}, kRed));
    EXPECT_NEAR(bitmap.pixel(7, 0).green(), 204, 1);
    EXPECT_NEAR(bitmap.pixel(20, 1).red(), 51, 1);
  }
}

TEST(Canvas, ClipAndTransformationEndWithTheSavedState) {
  Bitmap bitmap(6, 2);
  Canvas& canvas = bitmap.canvas();
  canvas.setPixel(0, 1, kBlack);
  {
    const auto saved = canvas.save();
    canvas.translate({1, 0});
    canvas.scale(2);
    canvas.clipTo({0, 0, 2, 0.5});
    canvas.fillRect({-5, -5, 5, 5}, kRed);
    canvas.setPixel(1, 0, kBlack);
  }
  canvas.setPixel(5, 1, kRed);
  canvas.setPixel(6, 0, kRed);
  EXPECT_THAT(rows(bitmap), ElementsAre(".rr##.", "#....r"));
}

TEST(Bitmap, IsAValueAndKeepsItsPictureWhenResized) {
  Bitmap bitmap(2, 1, kRed);
  bitmap.setPixel(0, 0, kBlack);
  const Bitmap copy = bitmap;
  bitmap.resize(3, 2);
  bitmap.setPixel(1, 1, kBlack);
  EXPECT_THAT(rows(copy), ElementsAre("#r"));
  EXPECT_THAT(rows(bitmap), ElementsAre("#r.", ".#."));
  EXPECT_THROW(Bitmap(100'000, 100'000), platform::Error);
}

TEST(Bitmap, AnnouncesOnlyTheFirstChange) {
  Bitmap bitmap(4, 4);
  int calls = 0;
  bitmap.setOnChange([&calls] { ++calls; });
  for (int round = 1; round <= 2; ++round) {
    bitmap.setPixel(0, 0, kRed);
    bitmap.canvas().line(0, 0, 3, 3);
    EXPECT_EQ(calls, round);
    bitmap.acknowledgeChanges();
  }
}

TEST(Bitmap, RemembersTextsUntilTheyAreCovered) {
  Bitmap::logTexts(true);
  Bitmap buffer(100, 60), screen(100, 60);
  buffer.canvas().textOut(0, 0, "alt");
  buffer.canvas().textOut(0, 30, "bleibt");
  buffer.canvas().textOut(0, 0, "neu");
  screen.canvas().textOut(60, 0, "weg");
  screen.canvas().draw(0, 0, buffer);
  EXPECT_THAT(screen.drawnTexts(), ElementsAre("bleibt", "neu"));
  screen.canvas().rectangle(screen.bounds());
  EXPECT_THAT(screen.drawnTexts(), IsEmpty());
}

TEST(Color, ConvertsBetweenItsForms) {
  EXPECT_EQ(Color::fromBgr(0x0080FF), Color(255, 128, 0));
  EXPECT_EQ(kNavy.bgr(), 0x800000);
  EXPECT_EQ(Color::fromHsv(-240, 1, 1), kLime);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(WrapText, BreaksAtBlanksAndCutsWordsThatAreTooLong) {
  const Font font;
  const int width = textWidth(font, "Ein mathematischer");
  EXPECT_EQ(wrapText(font, "Ein mathematischer Satz ist kurz.", width),
            (std::vector<std::string>{"Ein mathematischer", "Satz ist kurz."}));
  const std::vector<std::string> cut = wrapText(font, "Donaudampfschifffahrt", textWidth(font, "Donau"));
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut[0], "Donau");
  std::string joined;
  for (const std::string& line : cut) {
    EXPECT_LE(textWidth(font, line), textWidth(font, "Donau"));
    joined += line;
  }
  EXPECT_EQ(joined, "Donaudampfschifffahrt");
  EXPECT_EQ(wrapText(font, "ä\n\nö", 1), (std::vector<std::string>{"ä", "", "ö"})) << "one character at least";
  EXPECT_TRUE(wrapText(font, "", 100).empty());
}

}  // namespace
}  // namespace ui
