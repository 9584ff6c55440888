// The tree of Pythagoras: each square carries a right triangle, whose legs carry the next squares.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kDeepestLevel = 16;

/// The square that stands on the edge from `left` to `right`.
struct Square {
  Vec2 left;
  Vec2 right;

  Vec2 up() const { return perpendicular(left - right); }
  Vec2 topLeft() const { return left + up(); }
  Vec2 topRight() const { return right + up(); }
};

void drawSquare(TZeichenkontext& k, const Square& square, Color color) {
  const bool farbig = k.cb1an;

  if (farbig) k.fill(color);
  k.polygon({square.left, square.right, square.topRight(), square.topLeft()});
}

void drawBranches(TZeichenkontext& k, const Square& parent, int level) {
  const bool nurLinkeQuadrate = k.cb2an;

  const double angle = toRadians(k.regler1);
  const Vec2 apex = punktdrehen(lerp(parent.topLeft(), parent.topRight(), std::cos(angle)), parent.topLeft(), angle);
  const auto grow = [&](const Square& child) {
    const bool visible = distance(child.left, child.right) > 1;
    if (visible && level < std::min(k.regler3, kDeepestLevel)) drawBranches(k, child, level + 1);
  };
  const Square right{apex, parent.topRight()};
  const Square left{parent.topLeft(), apex};
  if (!nurLinkeQuadrate) drawSquare(k, right, tint(kYellow, 0.8));
  grow(right);
  drawSquare(k, left, tint(kBlue, 0.55));
  grow(left);
}

void pythagorasbaumzeichnen(TZeichenkontext& k) {
  const double side = std::min(k.regler2, k.malhoehe / 5);
  const Vec2 foot{k.malbreite / 2, k.malhoehe - 20};
  const Square trunk{foot - Vec2{side / 2, 0}, foot + Vec2{side / 2, 0}};
  drawSquare(k.pen(kInk, kThin), trunk, tint(kRed, 0.55));
  drawBranches(k, trunk, 1);
}

const Registration registration({
    .number = 158,
    .paint = pythagorasbaumzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, inDegrees()}},
});

}  // namespace
}  // namespace demos
