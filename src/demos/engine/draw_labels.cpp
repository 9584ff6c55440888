// The paint context's texts, dots and labels.

#include <algorithm>
#include <climits>
#include <cmath>

#include "demos/engine/paint_context.h"

namespace demos {
namespace {

constexpr double kDotRadius = 4.5;

/// How much has been drawn in a box, apart from the dot: the number of sharp contrasts. Tinted areas and the grid
/// have none.
int clutter(const ui::Canvas& canvas, const ui::Rect& box, Vec2 dot) {
  constexpr int kSharpContrast = 50;
  constexpr double kDotReach = kDotRadius + 2;
  int contrasts = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left + y % 2; x < box.right; x += 2) {
      if (distance(Vec2{x + 1.0, y + 1.0}, dot) < kDotReach) continue;
      contrasts += std::abs(canvas.pixel(x, y).luminance() - canvas.pixel(x + 2, y + 2).luminance()) > kSharpContrast;
    }
  }
  return contrasts;
}

/// The top-left corner of the emptiest place for a text beside a dot. Below right wins a tie.
Vec2 freePlace(const ui::Canvas& canvas, const ui::Rect& picture, Vec2 dot, Vec2 text) {
  constexpr double kDiagonalGap = 5;
  constexpr double kStraightGap = 8;
  const double right = kDiagonalGap;
  const double left = -kDiagonalGap - text.x;
  const double below = kDiagonalGap - 1;
  const double above = -below - text.y;
  const Vec2 places[] = {{right, below},
                         {right, above},
                         {left, below},
                         {left, above},
                         {kStraightGap, -text.y / 2},
                         {-kStraightGap - text.x, -text.y / 2},
                         {-text.x / 2, -kStraightGap - text.y},
                         {-text.x / 2, kStraightGap}};
  Vec2 best = dot + places[0];
  int leastClutter = INT_MAX;
  for (const Vec2 place : places) {
    const Vec2 corner = dot + place;
    // The letters with a little room around them, so that the text does not touch what stands beside it.
    const ui::Rect letters = toRect(Box(corner - Vec2{4, 0}, corner + text + Vec2{3, -2}));
    const int found = picture.contains(letters) ? clutter(canvas, letters, dot) : INT_MAX;
    if (found < leastClutter) {
      best = corner;
      leastClutter = found;
    }
    if (found == 0) break;
  }
  return best;
}

}  // namespace

TZeichenkontext& TZeichenkontext::font(Color color, double size, bool bold) {
  canvas_->font = {.size = size, .color = color, .bold = bold};
  return *this;
}

void TZeichenkontext::textschreiben(Vec2 at, std::string_view text, Anchor anchor) {
  if (text.empty()) return;
  const ui::Brush brush = std::exchange(canvas_->brush, ui::Brush::clear());
  canvas_->textOut(shifted(at), text, anchor);
  canvas_->brush = brush;
}

void TZeichenkontext::zahlschreiben(Vec2 at, long long number, Anchor anchor) {
  textschreiben(screen(at.x, at.y), std::to_string(number), anchor);
}

void TZeichenkontext::label(Vec2 point, std::string_view text, Color color) {
  if (text.empty() || !bounds().inflated(kDotRadius).contains(point)) return;
  const auto saved = canvas_->save();
  noFill().font(color);
  const Vec2 size{canvas_->textWidth(text), canvas_->textHeight()};
  canvas_->textOut(freePlace(*canvas_, {0, 0, malbreite, malhoehe}, shifted(point), size), text);
}

void TZeichenkontext::note(std::string text, Color color) { notes_.push_back({std::move(text), color}); }

void TZeichenkontext::drawNotes() {
  constexpr Vec2 kCorner{10, 10};
  constexpr Vec2 kPadding{10, 7};
  constexpr double kLineHeight = 19;
  if (notes_.empty()) return;
  font(kInk);
  int width = 0;
  for (const Note& line : notes_) width = std::max(width, canvas_->textWidth(line.text));
  const Vec2 size{width, kLineHeight * notes_.size() - 2};
  pen(tint(kSilver, 0.7), kThin).fill(kWhite.withAlpha(232));
  canvas_->roundRect({kCorner, kCorner + size + 2 * kPadding}, 10);

  Vec2 place = kCorner + kPadding;
  for (const Note& line : notes_) {
    noFill().font(line.color);
    canvas_->textOut(place, line.text);
    place.y += kLineHeight;
  }
}

void TZeichenkontext::headline(std::string_view text) {
  constexpr double kSize = 12;
  constexpr double kLeastSize = 7;
  constexpr double kMargin = 8;
  const auto saved = canvas_->save();
  font(kNavy, kSize, true);
  // A narrow picture gets a smaller title rather than one cut off at both ends.
  const double room = malbreite - 2 * kMargin;
  if (const double width = canvas_->textWidth(text); width > room && width > 0)
    font(kNavy, std::max(kLeastSize, std::floor(kSize * room / width)), true);
  textschreiben(screen(malbreite / 2.0, 16), text, Anchor::Top);
}

void TZeichenkontext::complain(std::string_view text) {
  const auto saved = canvas_->save();
  font(kRed, 11).pen(tint(kRed, 0.4), kThin).fill(tint(kRed, 0.06));
  const Vec2 middle = bounds().center();
  canvas_->roundRect(Box::around(shifted(middle), canvas_->textWidth(text) / 2 + 16, 20), 10);
  textschreiben(middle, text, Anchor::Center);
}

void TZeichenkontext::punktscheibe(Vec2 at) { kreisreal(at, canvas_->smooth ? kDotRadius : 4); }

void TZeichenkontext::point(Vec2 at, std::string_view name, Color color) {
  const auto saved = canvas_->save();
  pen(ui::mix(color, kInk, 0.7), kThin).fill(color).punktscheibe(shifted(at));
  label(at, name);
}

void TZeichenkontext::drawPoints(const TPunktmenge& set, Color color, std::string_view suffix) {
  const int count = static_cast<int>(points().size());
  for (int i = 1; i <= count; ++i) point(set[i], {}, color);
  for (int i = 1; i <= count; ++i) label(set[i], pointName(i).append(suffix));
}

void TZeichenkontext::punktezeichnen() { drawPoints(punktmenge, kRed, ""); }
void TZeichenkontext::bildpunktezeichnen() { drawPoints(bildpunkte, kGreen, "'"); }
void TZeichenkontext::bildpunkte2zeichnen() { drawPoints(bildpunkte2, kBlue, "\""); }

void TZeichenkontext::punktezeichnen(std::initializer_list<std::string_view> names) {
  const auto dots = points();
  for (const Vec2 dot : dots) point(dot, {}, kRed);
  for (std::size_t i = 0; i < std::min(dots.size(), names.size()); ++i) label(dots[i], names.begin()[i]);
}

}  // namespace demos
