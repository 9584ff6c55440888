#include "puzzles/tetrads/tetrad_window.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kBarColour{220, 0, 0};

/// The four bars around the target: left, right, top and bottom.
std::array<ui::Box, 4> barBoxes() {
  const double left = kTetradFrameLeft, top = kTetradFrameTop, bar = kTetradBar;
  const double right = left + 4 * kTetradPitch + 9, bottom = top + 4 * kTetradPitch + 9;
  return {ui::Box{left, top + bar, left + bar, top + bar + 389},
          ui::Box{right, top + bar, right + bar, top + bar + 389}, ui::Box{left, top, left + 397, top + bar},
          ui::Box{left, bottom, left + 397, bottom + bar}};
}

}  // namespace

Tfdualpuzzle::Tfdualpuzzle() : ToolWindow({.title = "Tetraden-Puzzle", .helpContext = 911}) {
  holdsUnsavedWork.add([this] { return played_ && !(zielfeld_.mismatches() == 0 && zielfeld_.full()); });
  for (int k = 1; k <= kTetradCount; ++k) pieces_.push_back({drawTetrad(k - 1), {}, std::nullopt});
  P8.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  P8.onMouseMove = [this](const ui::MouseEvent& mouse) { carry(mouse); };
  P8.onMouseUp = [this](const ui::MouseEvent& mouse) { release(mouse); };
  newGame();
}

void Tfdualpuzzle::newGame() {
  played_ = false;
  zielfeld_.clear();
  held_.reset();
  order_.clear();
  for (int k = 0; k < kTetradCount; ++k) {
    Piece& piece = pieces_[static_cast<std::size_t>(k)];
    piece.place = {78 + 100 * (k % 4), 72 + 100 * (k / 4)};
    piece.field.reset();
    order_.push_back(k);
  }
  L1.setCaption("0 Fehler");
  P8.invalidate();
}

double Tfdualpuzzle::scale() const {
  const ui::Size size = P8.size();
  return std::min({1.5, static_cast<double>(size.width) / kAreaWidth, static_cast<double>(size.height) / kAreaHeight});
}

ui::Point Tfdualpuzzle::origin() const {
  const ui::Size size = P8.size();
  const double s = scale();
  return {static_cast<int>((size.width - kAreaWidth * s) / 2), static_cast<int>((size.height - kAreaHeight * s) / 2)};
}

ui::Point Tfdualpuzzle::toArea(ui::Point screen) const {
  const ui::Point o = origin();
  const double s = scale();
  return {static_cast<int>(std::floor((screen.x - o.x) / s)), static_cast<int>(std::floor((screen.y - o.y) / s))};
}

ui::Point Tfdualpuzzle::toScreen(ui::Point area) const {
  const ui::Point o = origin();
  const double s = scale();
  return {o.x + static_cast<int>(std::lround(area.x * s)), o.y + static_cast<int>(std::lround(area.y * s))};
}

ui::Point Tfdualpuzzle::heldInside(ui::Point place) {
  return {std::clamp(place.x, 0, kAreaWidth - kTetradSize), std::clamp(place.y, 0, kAreaHeight - kTetradSize)};
}

std::optional<int> Tfdualpuzzle::pieceAt(ui::Point area) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const ui::Point place = pieces_[static_cast<std::size_t>(*it)].place;
    if (area.x >= place.x && area.x < place.x + kTetradSize && area.y >= place.y && area.y < place.y + kTetradSize) {
      return *it;
    }
  }
  return std::nullopt;
}

void Tfdualpuzzle::press(const ui::MouseEvent& mouse) {
  played_ = true;
  if (held_ || mouse.button != ui::MouseButton::Left) return;
  const ui::Point area = toArea(mouse.position());
  const std::optional<int> hit = pieceAt(area);
  if (!hit) return;
  Piece& piece = pieces_[static_cast<std::size_t>(*hit)];
  held_ = hit;
  grab_ = {area.x - piece.place.x, area.y - piece.place.y};
  std::erase(order_, *hit);
  order_.push_back(*hit);
  if (piece.field) {
    zielfeld_.remove(piece.field->x, piece.field->y);
    piece.field.reset();
  }
  P8.invalidate();
}

void Tfdualpuzzle::carry(const ui::MouseEvent& mouse) {
  if (!held_) return;
  const ui::Point area = toArea(mouse.position());
  pieces_[static_cast<std::size_t>(*held_)].place = heldInside({area.x - grab_.x, area.y - grab_.y});
  P8.invalidate();
}

void Tfdualpuzzle::release(const ui::MouseEvent& mouse) {
  if (!held_) return;
  const int index = *held_;
  Piece& piece = pieces_[static_cast<std::size_t>(index)];
  held_.reset();
  const ui::Point area = toArea(mouse.position());
  const ui::Point free = heldInside({area.x - grab_.x, area.y - grab_.y});
  const TetradLanding landed = tetradLanding(area.x, area.y, free.x, free.y);
  piece.place = {landed.left, landed.top};
  const auto inTarget = [](int n) { return n >= 1 && n <= TetradBoard::kFields; };
  if (inTarget(landed.column) && inTarget(landed.row)) {
    if (zielfeld_.pieceAt(landed.column, landed.row) != 0) {
      piece.place = free;
    } else {
      piece.field = ui::Point{landed.column, landed.row};
      zielfeld_.place(landed.column, landed.row, index + 1, readTetrad(piece.picture));
    }
  }
  const int mismatches = zielfeld_.mismatches();
  L1.setCaption(fmt::format("{} Fehler", mismatches));
  P8.invalidate();
  if (mismatches == 0 && zielfeld_.full()) {
    P8.repaint();
    ui::showMessage("Gratulation! Das Puzzle wurde gelöst!");
  }
}

void Tfdualpuzzle::paint() {
  ui::Canvas& canvas = P8.canvas();
  const double s = scale();
  const ui::Point o = origin();
  const auto box = [&](const ui::Box& b) {
    return ui::Box{o.x + b.left * s, o.y + b.top * s, o.x + b.right * s, o.y + b.bottom * s};
  };
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.pen = {ui::theme::kBorder, 1};
  canvas.rectangle(box({0, 0, kAreaWidth - 1.0, kAreaHeight - 1.0}));
  canvas.brush = ui::Brush(kBarColour);
  canvas.pen = {kBarColour, 1};
  for (const ui::Box& bar : barBoxes()) canvas.rectangle(box(bar));
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.pen = {ui::Color::gray(200), 1};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double x = kTetradFrameLeft + kTetradBar + column * kTetradPitch;
      const double y = kTetradFrameTop + kTetradBar + row * kTetradPitch;
      canvas.rectangle(box({x, y, x + kTetradPitch, y + kTetradPitch}));
    }
  }
  for (const int index : order_) {
    const Piece& piece = pieces_[static_cast<std::size_t>(index)];
    const ui::Box at =
        box({static_cast<double>(piece.place.x), static_cast<double>(piece.place.y),
             static_cast<double>(piece.place.x + kTetradSize), static_cast<double>(piece.place.y + kTetradSize)});
    if (s == 1) {
      canvas.draw(at.left, at.top, piece.picture);
    } else {
      canvas.stretchDraw(at, piece.picture);
    }
  }
}

}  // namespace puzzles
