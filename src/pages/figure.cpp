#include "pages/figure.h"

#include <algorithm>
#include <cmath>

namespace pages {
namespace {

// How far letters reach above and below the base line, in ems.
constexpr double kLetterAscent = 0.78;
constexpr double kLetterDescent = 0.22;
constexpr ui::Color kHighlight{255, 255, 160};

/// Level lines are moved onto a pixel row, where they are sharp.
std::vector<ui::Vec2> placed(std::vector<ui::Vec2> points, ui::Vec2 origin) {
  for (ui::Vec2& point : points) point += origin;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].y == points[i - 1].y) points[i].y = points[i - 1].y = std::round(points[i].y - 0.5);
  }
  return points;
}

}  // namespace

Figure Figure::ofText(std::string text, const ui::Font& font, bool highlighted) {
  Figure figure;
  figure.width = ui::textWidth(font, text);
  figure.ascent = kLetterAscent * font.pixelSize();
  figure.descent = kLetterDescent * font.pixelSize();
  figure.texts.push_back({{}, std::move(text), font, highlighted});
  return figure;
}

void Figure::place(Figure part, ui::Vec2 at) {
  width = std::max(width, at.x + part.width);
  ascent = std::max(ascent, part.ascent - at.y);
  descent = std::max(descent, part.descent + at.y);
  for (Text& text : part.texts) {
    text.at += at;
    texts.push_back(std::move(text));
  }
  for (Stroke& stroke : part.strokes) {
    for (ui::Vec2& point : stroke.points) point += at;
    strokes.push_back(std::move(stroke));
  }
  for (Fill& fill : part.fills) {
    for (ui::Vec2& point : fill.points) point += at;
    fills.push_back(std::move(fill));
  }
}

void Figure::draw(ui::Canvas& canvas, ui::Vec2 origin) const {
  const auto saved = canvas.save();
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  for (const Fill& fill : fills) {
    canvas.brush = ui::Brush(fill.color);
    std::vector<ui::Vec2> points = fill.points;
    for (ui::Vec2& point : points) point += origin;
    canvas.polygon(points);
  }
  for (const Stroke& stroke : strokes) {
    canvas.pen = stroke.pen;
    canvas.polyline(placed(stroke.points, origin));
  }
  for (const Text& text : texts) {
    canvas.font = text.font;
    canvas.brush = text.highlighted ? ui::Brush(kHighlight) : ui::Brush::clear();
    const ui::Point at = ui::toPoint(origin + text.at);
    canvas.textOut(at.x, at.y - ui::textAscent(text.font), text.text);
  }
}

}  // namespace pages
