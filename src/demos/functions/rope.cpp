#include "demos/functions/rope.h"

#include "demos/engine/paint_context.h"

namespace demos {

Vec2 Rope::Piece::at(double share) const {
  return sweep == 0 ? lerp(from, aim, share) : punktdrehen(from, aim, sweep * share);
}

Rope& Rope::straightTo(Vec2 end) { return append({end_, end, 0, distance(end_, end)}); }

Rope& Rope::around(Vec2 axle, double sweep) {
  return append({end_, axle, sweep, std::abs(sweep) * distance(end_, axle)});
}

Rope& Rope::append(const Piece& piece) {
  if (piece.length > 0) {
    pieces_.push_back(piece);
    end_ = piece.at(1);
    length_ += piece.length;
  }
  return *this;
}

Vec2 Rope::at(double place) const {
  for (const Piece& piece : pieces_) {
    if (place <= piece.length) return piece.at(place / piece.length);
    place -= piece.length;
  }
  return end_;
}

void Rope::draw(TZeichenkontext& k) const {
  for (const Piece& piece : pieces_) {
    if (piece.sweep == 0) {
      k.linieintversetzt(piece.from, piece.aim);
    } else {
      k.arc({piece.aim, distance(piece.from, piece.aim)}, bearing(piece.aim, piece.from), piece.sweep);
    }
  }
}

void Rope::drawDots(TZeichenkontext& k, double first, double spacing) const {
  constexpr double kDotRadius = 3;
  if (spacing <= 0) return;
  for (double place = first; place < length_; place += spacing) k.kreisrealversetzt(at(place), kDotRadius);
}

}  // namespace demos
