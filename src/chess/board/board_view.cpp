#include "chess/board/board_view.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/ui/application.h"

namespace chess {
namespace {

using ui::Vec2;

constexpr ui::Color kHintColor{255, 214, 0};
constexpr ui::Color kLastMoveColor{62, 160, 58};
constexpr int kGripSize = 10;
constexpr int kGlideMilliseconds = 260;
constexpr int kFrameMilliseconds = 12;

ui::Brush brushOf(const ui::Bitmap& tile, ui::Color color) { return tile.empty() ? color : ui::Brush::tiled(tile); }

/// A frame of this width just inside `rect`.
void fillFrame(ui::Canvas& canvas, const ui::Rect& rect, int width, ui::Color topLeft, ui::Color bottomRight) {
  const ui::Rect inner = rect.inflated(-width);
  canvas.fillRect({rect.left, rect.top, rect.right, inner.top}, topLeft);
  canvas.fillRect({rect.left, inner.top, inner.left, inner.bottom}, topLeft);
  canvas.fillRect({inner.right, inner.top, rect.right, inner.bottom}, bottomRight);
  canvas.fillRect({rect.left, inner.bottom, rect.right, rect.bottom}, bottomRight);
}

/// Where a piece is after the share `t` of its way. A knight goes along its rank first.
Vec2 alongPath(Vec2 from, Vec2 to, double t, bool knight) {
  if (!knight) return lerp(from, to, t);
  const Vec2 corner{to.x, from.y};
  const double turn = distance(from, corner) / (distance(from, corner) + distance(corner, to));
  return t < turn ? lerp(from, corner, t / turn) : lerp(corner, to, (t - turn) / (1 - turn));
}

}  // namespace

BoardView::BoardView(ui::Container& parent, const ui::Options& options) : PaintBox(parent, options | ui::smooth()) {
  setSizeOfSquare(sizeOfSquare_);
  onPaint = [this] { Paint(); };
  onMouseDown = [this](const ui::MouseEvent& mouse) { mouseDown(mouse); };
  onMouseMove = [this](const ui::MouseEvent& mouse) { mouseMove(mouse); };
  onMouseUp = [this](const ui::MouseEvent& mouse) { mouseUp(mouse); };
}

void BoardView::setLook(BoardLook look) {
  look_ = std::move(look);
  emptyBoard_ = {};
  setSizeOfSquare(sizeOfSquare_);
}

bool BoardView::setCustomPieceSet(const ui::Bitmap& sheet) {
  invalidate();
  return pieces_.useSheet(sheet);
}

void BoardView::setSizeOfSquare(int pixels) {
  sizeOfSquare_ = std::max(pixels, 1);
  const int side = 8 * sizeOfSquare_ + 2 * look_.SizeOfBorder;
  setSize(side, side);
  invalidate();
}

void BoardView::setResizeLimits(int minSize, int maxSize) {
  resizeMinSize_ = std::min(minSize, maxSize);
  resizeMaxSize_ = maxSize;
}

ui::Rect BoardView::field() const {
  return ui::Rect::fromSize(look_.SizeOfBorder, look_.SizeOfBorder, 8 * sizeOfSquare_, 8 * sizeOfSquare_);
}

Square BoardView::SquareAt(ui::Point point) const {
  if (!field().contains(point)) return None;
  const ui::Point inField = point - field().topLeft();
  const int index = inField.y / sizeOfSquare_ * 8 + inField.x / sizeOfSquare_;
  return static_cast<Square>(look_.WhiteOnTop ? H1 - index : A8 + index);
}

ui::Rect BoardView::rectOf(Square square) const {
  const int index = look_.WhiteOnTop ? H1 - square : square - A8;
  return ui::Rect::fromSize(index % 8 * sizeOfSquare_, index / 8 * sizeOfSquare_, sizeOfSquare_, sizeOfSquare_)
      .translated(field().topLeft());
}

void BoardView::show(const Placement& position) {
  position_ = position;
  hint_.reset();
  lastMove_.reset();
  if (dragged_ && !isPiece(position_[dragged_->from])) dragged_.reset();
  invalidate();
}

void BoardView::highlightHint(std::optional<SquarePair> move) {
  hint_ = move;
  invalidate();
}

void BoardView::highlightLastMove(std::optional<SquarePair> move) {
  lastMove_ = move;
  invalidate();
}

// Painting

void BoardView::Paint() {
  if (OnPaint) OnPaint();
  if (emptyBoard_.size() != size() || emptyBoard_.scale() != bitmap().scale()) paintEmptyBoard();
  canvas().draw(0, 0, emptyBoard_);

  for (const auto& [move, color] : {std::pair{lastMove_, kLastMoveColor}, {hint_, kHintColor}}) {
    if (!move || !look_.BoardLines) continue;
    paintHighlight(move->from, color);
    paintHighlight(move->to, color);
  }
  if (dragged_) {
    const Square target = SquareAt(toPoint(dragged_->center));
    if (acceptsDrop({dragged_->from, target})) paintHighlight(target, ui::kWhite);
  }

  for (int index = A8; index <= H1; ++index) {
    const auto square = static_cast<Square>(index);
    const bool lifted = (dragged_ && dragged_->from == square) || (gliding_ && gliding_->from == square);
    if (!lifted) DrawPiece(centerOf(square), position_[square]);
  }
  for (const std::optional<Lifted>& piece : {gliding_, dragged_}) {
    if (piece) DrawPiece(piece->center, position_[piece->from]);
  }
}

void BoardView::paintEmptyBoard() {
  emptyBoard_ = ui::Bitmap(size(), ui::kWhite, bitmap().scale());
  ui::Canvas& canvas = emptyBoard_.canvas();
  paintBorder(canvas);
  const ui::Brush light = brushOf(look_.SquareLight, look_.SquareColorLight);
  const ui::Brush dark = brushOf(look_.SquareDark, look_.SquareColorDark);
  for (int file = 1; file <= 8; ++file) {
    for (int rank = 1; rank <= 8; ++rank)
      canvas.fillRect(rectOf(squareOf(file, rank)), (file + rank) % 2 ? light : dark);
  }
  RefreshLines(canvas);
  paintCoordinates(canvas);
}

void BoardView::paintBorder(ui::Canvas& canvas) const {
  constexpr ui::Color kGleam{255, 240, 215, 70};
  constexpr ui::Color kShade{0, 0, 0, 90};
  canvas.fillRect(canvas.bounds(), brushOf(look_.BorderBitmap, look_.BorderColor));
  fillFrame(canvas, canvas.bounds(), 2, kGleam, kShade);
  fillFrame(canvas, canvas.bounds(), 1, look_.LineStyle.color, look_.LineStyle.color);
  const ui::Color inlay = look_.CoordFont.color.withAlpha(170);
  fillFrame(canvas, field().inflated(3), 1, inlay, inlay);
  fillFrame(canvas, field().inflated(2), 2, kShade, kShade);
}

void BoardView::paintCoordinates(ui::Canvas& canvas) const {
  canvas.smooth = true;
  canvas.font = look_.CoordFont;
  canvas.brush = ui::Brush::clear();
  const double near = look_.SizeOfBorder / 2.0 - 1;
  const double far = canvas.width() - near;
  const auto write = [&](DisplayCoords side, Vec2 at, int character) {
    if (look_.DisplayCoords & side) canvas.textOut(at, std::string{static_cast<char>(character)}, ui::Anchor::Center);
  };
  for (int i = 0; i < 8; ++i) {
    const Vec2 center = centerOf(squareOf(i + 1, i + 1));
    write(West, {near, center.y}, '1' + i);
    write(East, {far, center.y}, '1' + i);
    write(North, {center.x, near}, 'A' + i);
    write(South, {center.x, far}, 'A' + i);
  }
}

void BoardView::RefreshLines(ui::Canvas& canvas) const {
  if (!look_.BoardLines) return;
  const ui::Rect area = field();
  canvas.pen = look_.LineStyle;
  for (int offset = 0; offset <= area.width(); offset += sizeOfSquare_) {
    canvas.line(area.left + offset, area.top, area.left + offset, area.bottom + 1);
    canvas.line(area.left, area.top + offset, area.right, area.top + offset);
  }
}

void BoardView::paintHighlight(Square square, ui::Color color) {
  canvas().fillRect(rectOf(square), color.withAlpha(70));
  fillFrame(canvas(), rectOf(square), std::max(sizeOfSquare_ / 24, 1), color, color);
}

void BoardView::DrawPiece(Vec2 center, char letter) {
  if (!isPiece(letter)) return;
  const ui::Bitmap& image = pieces_.image(letter, sizeOfSquare_, bitmap().scale());
  canvas().draw(toPoint(center - Vec2{image.width(), image.height()} / 2), image);
}

// Animation

bool BoardView::AnimateMove(SquarePair move) {
  const Vec2 from = centerOf(move.from);
  const Vec2 to = centerOf(move.to);
  const bool knight = position_[move.from] == 'N' || position_[move.from] == 'n';
  const double duration = kGlideMilliseconds + std::max(AnimationDelay, 0) * distance(from, to);
  const int cancellationsBefore = cancellations_;
  const std::int64_t start = platform::ticks();
  for (double t = 0; t < 1; t = static_cast<double>(platform::ticks() - start) / duration) {
    gliding_ = {move.from, alongPath(from, to, t * t * (3 - 2 * t), knight)};
    invalidate();
    const bool open = ui::wait(kFrameMilliseconds);
    if (cancellations_ != cancellationsBefore) return false;
    if (!open) break;
  }
  gliding_.reset();
  return true;
}

void BoardView::cancelAnimation() {
  ++cancellations_;
  if (std::exchange(gliding_, std::nullopt)) invalidate();
}

// The mouse

bool BoardView::overGrip(ui::Point point) const {
  return Resizable && point.x >= width() - kGripSize && point.y >= height() - kGripSize;
}

void BoardView::mouseDown(const ui::MouseEvent& mouse) {
  resizing_ = mouse.button == ui::MouseButton::Left && overGrip(mouse.position());
  const Square square = SquareAt(mouse.position());
  if (square == None || !isPiece(position_[square])) return;
  dragged_ = {square, centerOf(square)};
}

void BoardView::mouseMove(const ui::MouseEvent& mouse) {
  if (resizing_) return setSide(std::clamp(std::max(mouse.x, mouse.y), resizeMinSize_, resizeMaxSize_));
  setCursor(dragged_ ? ui::Cursor::Grab : overGrip(mouse.position()) ? ui::Cursor::SizeDiagonal : ui::Cursor::Default);
  if (!dragged_) return;
  dragged_->center = mouse.position();
  invalidate();
}

void BoardView::mouseUp(const ui::MouseEvent& mouse) {
  resizing_ = false;
  if (!dragged_) return;
  const SquarePair move{dragged_->from, SquareAt(mouse.position())};
  dragged_.reset();
  setCursor(ui::Cursor::Default);
  invalidate();
  if (acceptsDrop(move)) return dropped(move);
  if (move.to != move.from && OnIllegalMove) OnIllegalMove(move.from);
}

}  // namespace chess
