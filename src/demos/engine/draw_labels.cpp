// The paint context's texts, dots and labels.

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "demos/engine/paint_context.h"
#include "platform/text.h"

namespace demos {
namespace {

constexpr double kDotRadius = 4.5;

/// The text in lines no wider than `room`: broken at blanks, and a word too long for a line anywhere.
std::vector<std::string> wrapped(const ui::Canvas& canvas, std::string_view text, double room) {
  std::vector<std::string> lines{""};
  const auto fits = [&](const std::string& line) { return line.empty() || canvas.textWidth(line) <= room; };
  for (const std::string& word : platform::split(text, ' ')) {
    const std::string joined = lines.back().empty() ? word : lines.back() + ' ' + word;
    if (fits(joined)) {
      lines.back() = joined;
      continue;
    }
    if (!lines.back().empty()) lines.emplace_back();
    for (std::size_t i = 0; i < platform::characterCount(word); ++i) {
      const std::string longer = lines.back() + platform::characters(word, i, 1);
      if (!fits(longer)) lines.emplace_back();
      lines.back() += platform::characters(word, i, 1);
    }
  }
  return lines;
}

/// How much has been drawn in a box, apart from the dot: the number of sharp contrasts. Tinted areas and the grid
/// have none.
int clutter(const ui::Canvas& canvas, const ui::Rect& box, Vec2 dot) {
  constexpr int kSharpContrast = 50;
  constexpr double kDotReach = kDotRadius + 2;
  const auto sharp = [&](int x1, int y1, int x2, int y2) {
    return std::abs(canvas.pixel(x1, y1).luminance() - canvas.pixel(x2, y2).luminance()) > kSharpContrast;
  };
  int contrasts = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left + y % 2; x < box.right; x += 2) {
      if (distance(Vec2{x + 1.0, y + 1.0}, dot) < kDotReach) continue;
      // Across both diagonals, so that no line hides by running along one of them.
      contrasts += sharp(x, y, x + 2, y + 2) || sharp(x + 2, y, x, y + 2);
    }
  }
  return contrasts;
}

/// The box of a line of text as `textOut` puts it.
Box textBox(const ui::Canvas& canvas, Vec2 at, std::string_view text, Anchor anchor) {
  const int index = static_cast<int>(anchor);
  const Vec2 size{canvas.textWidth(text), canvas.textHeight()};
  const Vec2 corner = at - Vec2{size.x * (index % 3), size.y * (index / 3)} / 2;
  return {corner, corner + size};
}

/// The top-left corner of the emptiest place for a text beside a dot. Below right wins a tie. Covering a text that is
/// already written is worse than crossing any number of lines.
Vec2 freePlace(const ui::Canvas& canvas, const ui::Rect& picture, std::span<const Box> written, Vec2 dot, Vec2 text) {
  constexpr int kCoversText = 1'000'000;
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
    // The letters with a little room around them, so that the text does not touch what stands beside it. Lines
    // through the dot pass close to the side that faces it, so only a text counts there.
    const Box roomy(corner - Vec2{4, 0}, corner + text + Vec2{3, -2});
    const ui::Rect letters = toRect(Box(corner.x > dot.x ? corner.x : roomy.left, roomy.top,
                                        corner.x + text.x < dot.x ? corner.x + text.x - 1 : roomy.right, roomy.bottom));
    const auto covers = [&](const Box& other) {
      return roomy.left < other.right && other.left < roomy.right && roomy.top < other.bottom - 3 &&
             other.top + 1 < roomy.bottom;
    };
    const int found = !picture.contains(letters)             ? INT_MAX
                      : std::ranges::any_of(written, covers) ? kCoversText + clutter(canvas, letters, dot)
                                                             : clutter(canvas, letters, dot);
    if (found < leastClutter) {
      best = corner;
      leastClutter = found;
    }
    if (found == 0) break;
  }
  return best;
}

/// The top-left corner of the card of notes. It stands in the top-left corner of the picture unless it covers a text
/// there, such as the name or the numbers of an axis, or, where `wherever` is set, any of the figure; then it goes to
/// the other corner that covers no text and least of the figure.
Vec2 cardPlace(const ui::Canvas& canvas, const ui::Rect& picture, std::span<const Box> written, Vec2 card,
               bool wherever) {
  constexpr double kMargin = 10;
  const auto coversText = [&](Vec2 corner) {
    const Box box(corner, corner + card);
    return std::ranges::any_of(written, [&](const Box& text) {
      return box.left < text.right && text.left < box.right && box.top < text.bottom && text.top < box.bottom;
    });
  };
  const Vec2 topLeft{kMargin, kMargin};
  const auto covered = [&](Vec2 corner) {
    return clutter(canvas, toRect(Box(corner, corner + card)), {-kMargin, -kMargin});
  };
  const int atTopLeft = coversText(topLeft) ? INT_MAX : wherever ? covered(topLeft) : 0;
  if (atTopLeft == 0) return topLeft;
  const double right = picture.right - kMargin - card.x;
  const double bottom = picture.bottom - kMargin - card.y;
  Vec2 best = topLeft;
  int leastClutter = atTopLeft;
  for (const Vec2 corner : {Vec2{right, kMargin}, Vec2{kMargin, bottom}, Vec2{right, bottom}}) {
    const ui::Rect box = toRect(Box(corner, corner + card));
    if (!picture.contains(box) || coversText(corner)) continue;
    if (const int found = covered(corner); found < leastClutter) {
      best = corner;
      leastClutter = found;
    }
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
  written_.push_back(textBox(*canvas_, shifted(at), text, anchor));
}

void TZeichenkontext::zahlschreiben(Vec2 at, long long number, Anchor anchor) {
  textschreiben(screen(at.x, at.y), std::to_string(number), anchor);
}

void TZeichenkontext::label(Vec2 point, std::string_view text, Color color) {
  if (text.empty() || !bounds().inflated(kDotRadius).contains(point)) return;
  const auto saved = canvas_->save();
  noFill().font(color);
  const Vec2 size{canvas_->textWidth(text), canvas_->textHeight()};
  const Vec2 corner = freePlace(*canvas_, {0, 0, malbreite, malhoehe}, written_, shifted(point), size);
  canvas_->textOut(corner, text);
  written_.push_back({corner, corner + size});
}

void TZeichenkontext::note(std::string text, Color color) { notes_.push_back({std::move(text), color}); }

void TZeichenkontext::drawNotes() {
  constexpr Vec2 kPadding{10, 7};
  constexpr double kLineHeight = 19;
  constexpr double kColumnGap = 20;
  while (!notes_.empty() && notes_.back().text.empty()) notes_.pop_back();
  if (notes_.empty()) return;
  font(kInk);
  const auto columns = static_cast<std::size_t>(noteColumns_);
  std::vector<double> left(columns + 1, 0);
  for (std::size_t column = 0; column < columns; ++column) {
    int width = 0;
    for (std::size_t i = column; i < notes_.size(); i += columns)
      width = std::max(width, canvas_->textWidth(notes_[i].text));
    left[column + 1] = left[column] + width + (width > 0 ? kColumnGap : 0);
  }
  const double rows = static_cast<double>((notes_.size() + columns - 1) / columns);
  const Vec2 size{left[columns] - kColumnGap, kLineHeight * rows - 2};
  const Vec2 corner = cardPlace(*canvas_, {0, 0, malbreite, malhoehe}, written_, size + 2 * kPadding, noteWherever_);
  pen(tint(kSilver, 0.7), kThin).fill(kWhite.withAlpha(232));
  canvas_->roundRect({corner, corner + size + 2 * kPadding}, 10);

  for (std::size_t i = 0; i < notes_.size(); ++i) {
    if (notes_[i].text.empty()) continue;
    noFill().font(notes_[i].color);
    const Vec2 place{left[i % columns], kLineHeight * static_cast<double>(i / columns)};
    canvas_->textOut(corner + kPadding + place, notes_[i].text);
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
  constexpr double kPadding = 16, kLeastRoom = 40;
  const auto saved = canvas_->save();
  font(kRed, 11).pen(tint(kRed, 0.4), kThin).fill(tint(kRed, 0.06));
  // A narrow picture gets the sentence in several lines rather than cut off at both ends.
  const std::vector<std::string> lines = wrapped(*canvas_, text, std::max(malbreite - 3 * kPadding, kLeastRoom));
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, 1.0 * canvas_->textWidth(line));
  const double lineHeight = canvas_->textHeight();
  const Vec2 middle = bounds().center();
  canvas_->roundRect(Box::around(shifted(middle), widest / 2 + kPadding, lineHeight * lines.size() / 2 + 10), 10);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double offset = (i - (lines.size() - 1) / 2.0) * lineHeight;
    textschreiben(middle + Vec2{0, offset}, lines[i], Anchor::Center);
  }
}

void TZeichenkontext::refuse(std::string_view text) {
  table_.clear();
  results_.clear();
  notes_.clear();
  refusal_ = text;
}

// A dot is kept in view by its centre, as `point` does.
void TZeichenkontext::punktscheibe(Vec2 at) { canvas_->circle(at, canvas_->smooth ? kDotRadius : 4); }

void TZeichenkontext::keepInView(Vec2 at, double margin) {
  if (!isFinite(at)) return;  // not drawn, like every place that is not finite
  const Box picture = bounds();
  const Box inner{picture.left + margin, picture.top + margin, picture.right - margin, picture.bottom - margin};
  if (!inner.contains(at)) strayDots_.push_back(at);
}

void TZeichenkontext::keepOutlineInView(std::span<const Vec2> screenPoints) {
  const Vec2* extremes[4] = {};  // left, right, top, bottom
  for (const Vec2& at : screenPoints) {
    if (!isFinite(at)) continue;
    if (!extremes[0] || at.x < extremes[0]->x) extremes[0] = &at;
    if (!extremes[1] || at.x > extremes[1]->x) extremes[1] = &at;
    if (!extremes[2] || at.y < extremes[2]->y) extremes[2] = &at;
    if (!extremes[3] || at.y > extremes[3]->y) extremes[3] = &at;
  }
  const Box picture = bounds();
  for (const Vec2* extreme : extremes) {
    if (!extreme) continue;
    const Vec2 at = screen(extreme->x, extreme->y);
    // Each place that leaves the picture once, however many sides it leaves by.
    if (!picture.contains(at) && std::ranges::find(strayShapes_, at) == strayShapes_.end()) strayShapes_.push_back(at);
  }
}

void TZeichenkontext::keepArcInView(Vec2 center, double radius, double start, double sweep) {
  if (!isFinite(center) || !std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(sweep)) return;
  const double from = std::min(start, start + sweep);
  const double to = std::max(start, start + sweep);
  const Circle circle{center, std::abs(radius)};
  std::vector<Vec2> places{circle.at(from), circle.at(to)};
  // The quarters of the turn that the arc passes: there it reaches farthest out.
  for (double quarter = std::ceil(from / (kPi / 2)) * (kPi / 2); quarter <= to && places.size() < 6;
       quarter += kPi / 2) {
    places.push_back(circle.at(quarter));
  }
  keepOutlineInView(places);
}

void TZeichenkontext::point(Vec2 at, std::string_view name, Color color) {
  const auto saved = canvas_->save();
  pen(ui::mix(color, kInk, 0.7), kThin).fill(color).punktscheibe(shifted(at));
  keepInView(at);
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
