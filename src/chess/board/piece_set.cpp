#include "chess/board/piece_set.h"

#include <algorithm>
#include <span>

#include "platform/text.h"

namespace chess {
namespace {

using ui::Color;
using ui::Vec2;

// The pieces are drawn on a square of 100 units, with x = 0 on their axis and y growing downwards.
constexpr double kDesignSize = 100;
constexpr double kOutlineWidth = 2.1;
constexpr int kKinds = 6;

enum class Form {
  Turned,  ///< The path is the right half of a part made on a lathe.
  Carved,  ///< The path is the whole outline.
  Ball,    ///< Triples of x, y and radius.
  Groove,  ///< A line on the parts drawn before.
  Spot,    ///< Triples like those of balls, in the colour of grooves.
};

struct Part {
  Form form;
  std::string_view path;  ///< A start point, then "L" before a corner and "C" before the three points of a curve.
};

constexpr Part kWideFoot{Form::Turned, "0 80 L 23 80 C 27 80 29 83 29 86 L 29 89 L 0 89"};
constexpr Part kFoot{Form::Turned, "0 80 L 20 80 C 24 80 26 83 26 86 L 26 89 L 0 89"};
constexpr Part kSkirt{Form::Turned, "0 72 L 18 72 C 18 76 20 79 23 81 L 0 81"};
constexpr Part kCrownBand{Form::Turned, "0 67 L 19 67 C 23.5 67 23.5 73.5 19 73.5 L 0 73.5"};

constexpr Part kPawnParts[] = {
    {Form::Turned, "0 49 L 6.5 49 C 6.5 63 10 73 18 81 L 0 81"},
    {Form::Ball, "0 34 11.5"},
    {Form::Turned, "0 44 L 10.5 44 C 15.5 44 15.5 51 10.5 51 L 0 51"},
    {Form::Turned, "0 80 L 17 80 C 21 80 23 83 23 86 L 23 89 L 0 89"},
};
constexpr Part kKnightParts[] = {
    {Form::Carved, "-2 16 C 20 13 31 33 30 56 C 29.5 66 27 74 25 81 L 5 81"},
    {Form::Groove, "9 21 L 12 17.5"},
    {Form::Groove, "16 28 L 20.5 24.5"},
    {Form::Groove, "20 37 L 26 34.5"},
    {Form::Groove, "22 47 L 29 45.5"},
    {Form::Groove, "22 57 L 29.5 57"},
    {Form::Groove, "21 67 L 28 68"},
    {Form::Carved, "-7 20 C -6 15 -4 12 -2 9.5 C 1 13 3 17 3 23"},
    {Form::Carved,
     "-19 81 C -20 69 -13 63 -7 56 C -4 52.5 -2.5 49 -3 45.5 C -7 50 -12 50.5 -16 52.5 C -19 54 -20 59 -24.5 58.5 "
     "C -29 58 -34 54.5 -33 49.5 C -31.5 44 -25 37 -22 30 C -20 26 -17 23 -14 21 C -15 17 -14.5 14 -13.5 10.5 "
     "C -9 12.5 -6 16 -4 19.5 C 13 20 23 35 23 56 C 23 66 21 74 20 81"},
    {Form::Groove, "-3 45.5 C 0 43 1.5 39.5 1.5 36"},
    {Form::Groove, "-27 57 L -23 52"},
    {Form::Spot, "-14 32 2.3  -28.3 48.5 1.3"},
    kFoot,
};
constexpr Part kBishopParts[] = {
    {Form::Turned, "0 61 L 7 61 C 7 70 11 76 20 81 L 0 81"},
    {Form::Turned, "0 17 C 8 24 17 33 17 44 C 17 51 13 56 9 58 L 0 58"},
    {Form::Groove, "9.5 27.5 C 5 32 2 38 1 45"},
    {Form::Ball, "0 14.5 4.5"},
    {Form::Turned, "0 56.5 L 12 56.5 C 17 56.5 17 63.5 12 63.5 L 0 63.5"},
    kFoot,
};
constexpr Part kRookParts[] = {
    {Form::Turned, "0 37 L 14 37 C 14 52 15 64 18.5 75 L 0 75"},
    {Form::Turned, "0 17 L 5.5 17 L 5.5 24.5 L 12 24.5 L 12 17 L 22 17 L 22 32 C 22 36 18 39 14 40.5 L 0 40.5"},
    {Form::Groove, "-21 32 L 21 32"},
    {Form::Turned, "0 73.5 L 19 73.5 C 23.5 73.5 23.5 80.5 19 80.5 L 0 80.5"},
    kWideFoot,
};
constexpr Part kQueenParts[] = {
    kSkirt,
    {Form::Turned,
     "0 16 C 2 28 4 39 7.5 47 C 12 40 15 31 17.5 21 C 18.5 32 18 42 18.5 50 C 24 45 29 38 33 31 "
     "C 30 45 23 57 18.5 68 L 0 68"},
    {Form::Groove, "-21 60.5 C -9 56.5 9 56.5 21 60.5"},
    {Form::Ball, "0 14 4.6  -17.8 18.5 4.2  17.8 18.5 4.2  -33.5 29 4.2  33.5 29 4.2"},
    kCrownBand,
    kWideFoot,
};
constexpr Part kKingParts[] = {
    kSkirt,
    {Form::Turned, "0 6 L 3.4 6 L 2.6 12.4 L 9 11.6 L 9 18.4 L 2.6 17.6 L 3.2 29 L 0 29"},
    {Form::Turned, "0 40 C 6 31 16 28.5 23 31 C 34 35 34 47 27.5 55 C 23.5 60 20 63 18.5 68 L 0 68"},
    {Form::Groove, "12 58 C 14 54 24 48 23 42 C 22 37 15 37 11 42"},
    {Form::Groove, "-12 58 C -14 54 -24 48 -23 42 C -22 37 -15 37 -11 42"},
    {Form::Turned, "0 25.5 C 5.5 25.5 8 31 8 37 C 8 47 4.5 57 4 68 L 0 68"},
    kCrownBand,
    kWideFoot,
};
constexpr std::span<const Part> kPieces[kKinds] = {kPawnParts, kKnightParts, kBishopParts,
                                                   kRookParts, kQueenParts,  kKingParts};

struct Material {
  Color lit;
  Color shaded;
  Color outline;
  Color groove;
};
constexpr Material kIvory{Color::fromRgb(0xFFFFFB), Color::fromRgb(0xD9C59E), Color::fromRgb(0x3A2A1B),
                          Color::fromRgb(0x4A3826)};
constexpr Material kEbony{Color::fromRgb(0x77716F), Color::fromRgb(0x1B1818), Color::fromRgb(0x0B0909),
                          Color::fromRgb(0xBDB4A8)};

/// Reads the numbers and letters of a path one by one.
class PathReader {
 public:
  explicit PathReader(std::string_view path) : words_(platform::splitWords(path)) {}

  bool atEnd() const { return next_ == words_.size(); }
  const std::string& word() { return words_.at(next_++); }
  double number() { return static_cast<double>(platform::toReal(word())); }
  Vec2 point() { return {number(), number()}; }

 private:
  platform::Lines words_;
  std::size_t next_ = 0;
};

std::vector<Vec2> flatten(std::string_view path) {
  constexpr int kCurveSteps = 14;
  PathReader reader(path);
  std::vector<Vec2> points{reader.point()};
  while (!reader.atEnd()) {
    if (reader.word() == "L") {
      points.push_back(reader.point());
      continue;
    }
    const Vec2 control[] = {points.back(), reader.point(), reader.point(), reader.point()};
    for (int step = 1; step <= kCurveSteps; ++step) {
      const double t = 1.0 * step / kCurveSteps;
      const Vec2 middle = lerp(control[1], control[2], t);
      points.push_back(
          lerp(lerp(lerp(control[0], control[1], t), middle, t), lerp(middle, lerp(control[2], control[3], t), t), t));
    }
  }
  return points;
}

std::vector<Vec2> withMirrorImage(std::vector<Vec2> half) {
  for (std::size_t i = half.size() - 2; i > 0; --i) half.push_back({-half[i].x, half[i].y});
  return half;
}

/// The light comes from the upper left.
void drawSolid(ui::Canvas& canvas, const std::vector<Vec2>& outline, const Material& material) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Vec2::y);
  const ui::Box bounds{left.x, top.y, right.x, bottom.y};
  const Vec2 highlight = bounds.topLeft() + Vec2{bounds.width(), bounds.height()} * 0.3;
  const double reach = std::max(bounds.width(), bounds.height()) * 0.72;
  canvas.brush = ui::Brush::radialGradient(highlight, reach, material.lit, material.shaded);
  canvas.polygon(outline);
}

void drawDiscs(ui::Canvas& canvas, const Part& part, const Material& material) {
  constexpr int kCorners = 48;
  for (PathReader reader(part.path); !reader.atEnd();) {
    const Vec2 center = reader.point();
    const double radius = reader.number();
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) outline.push_back(center + ui::polar(radius, 2 * M_PI * i / kCorners));
    drawSolid(canvas, outline, material);
  }
}

void drawPart(ui::Canvas& canvas, const Part& part, const Material& material) {
  canvas.pen = {material.outline, kOutlineWidth};
  switch (part.form) {
    case Form::Turned: return drawSolid(canvas, withMirrorImage(flatten(part.path)), material);
    case Form::Carved: return drawSolid(canvas, flatten(part.path), material);
    case Form::Ball: return drawDiscs(canvas, part, material);
    case Form::Groove: canvas.pen = {material.groove, kOutlineWidth * 0.8}; return canvas.polyline(flatten(part.path));
    case Form::Spot:
      canvas.pen = ui::kNoPen;
      return drawDiscs(canvas, part, {material.groove, material.groove, {}, {}});
  }
}

/// Many faint ellipses add up to a soft shadow around the foot.
void drawShadow(ui::Canvas& canvas, double footRadius) {
  canvas.pen = ui::kNoPen;
  canvas.brush = Color(30, 15, 0, 14);
  for (double spread = 0; spread < 8; ++spread) canvas.ellipse({1.5, 88}, footRadius + spread, 2.5 + spread * 0.55);
}

ui::Bitmap cutOut(const ui::Bitmap& sheet, int column, int row) {
  const int side = sheet.width() / kKinds;
  ui::Bitmap image(side, side, ui::kTransparent);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool opaque = sheet.pixel(column * side + x, (row + 1) * side + y) == ui::kBlack;
      if (opaque) image.setPixel(x, y, sheet.pixel(column * side + x, row * side + y));
    }
  }
  return image;
}

}  // namespace

void drawPieceShape(ui::Canvas& canvas, const ui::Box& square, char letter) {
  const std::size_t index = kPieceLetters.find(letter);
  if (index == std::string_view::npos) return;
  const auto saved = canvas.save();
  canvas.smooth = true;
  canvas.translate({square.center().x, square.top});
  canvas.scale(square.height() / kDesignSize);
  const std::span<const Part> parts = kPieces[index % kKinds];
  drawShadow(canvas, std::ranges::max(flatten(parts.back().path), {}, &Vec2::x).x);
  for (const Part& part : parts) drawPart(canvas, part, index < kKinds ? kIvory : kEbony);
}

bool PieceSet::useSheet(const ui::Bitmap& sheet) {
  if (!sheet.empty() && sheet.width() * 2 != sheet.height() * 3) return false;
  fromSheet_ = !sheet.empty();
  for (int i = 0; i < std::ssize(images_); ++i) images_[i] = cutOut(sheet, i % kKinds, i / kKinds * 2);
  return true;
}

const ui::Bitmap& PieceSet::image(char letter, int squareSize, double scale) {
  ui::Bitmap& image = images_.at(kPieceLetters.find(letter));
  if (!fromSheet_ && (image.width() != squareSize || image.scale() != scale)) {
    image = ui::Bitmap(squareSize, squareSize, ui::kTransparent, scale);
    drawPieceShape(image.canvas(), image.bounds(), letter);
  }
  return image;
}

}  // namespace chess
