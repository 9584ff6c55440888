// Sierpinski's triangle, his carpet, and a heap of ever smaller cubes.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kDeepestTriangle = 9;
constexpr int kDeepestCarpet = 6;
constexpr int kDeepestCubes = 7;
constexpr Color kCloth = tint(kNavy, 0.85);

Color clothOf(const Scene& s) {
  const bool andereFaerbung = s.cb1an;
  return andereFaerbung ? kWhite : kCloth;
}
Color holeOf(const Scene& s) {
  const bool andereFaerbung = s.cb1an;
  return andereFaerbung ? kCloth : kWhite;
}
/// The size that fits the picture.
double roomOf(const Scene& s, double widthPerHeight) {
  return std::max(std::min(s.malhoehe - 80.0, (s.malbreite - 40) / widthPerHeight), 1.0);
}

void cutTriangle(TZeichenkontext& k, Vec2 a, Vec2 b, Vec2 c, int depth) {
  if (depth <= 0) return;
  const Vec2 ab = midpoint(a, b);
  const Vec2 bc = midpoint(b, c);
  const Vec2 ca = midpoint(c, a);
  k.polygon({ab, bc, ca});
  cutTriangle(k, a, ab, ca, depth - 1);
  cutTriangle(k, ab, b, bc, depth - 1);
  cutTriangle(k, ca, bc, c, depth - 1);
}

void drawTriangle(TZeichenkontext& k) {
  const double height = roomOf(k, 2 / std::sqrt(3.0));
  const Vec2 top = k.bounds().center() - Vec2{0, height / 2};
  const Vec2 left = top + Vec2{-height / std::sqrt(3.0), height};
  const Vec2 right = top + Vec2{height / std::sqrt(3.0), height};
  k.pen(kInk, kThin).fill(clothOf(k)).polygon({left, top, right});
  cutTriangle(k.noPen().fill(holeOf(k)), left, top, right, std::min(k.regler1, kDeepestTriangle));
}

void cutCarpet(TZeichenkontext& k, Vec2 corner, double side, int depth) {
  if (depth <= 0) return;
  const double third = side / 3;
  for (int cell = 0; cell < 9; ++cell) {
    const Vec2 part = corner + Vec2{cell / 3, cell % 3} * third;
    if (cell == 4) {
      k.leinwand().fillRect({part, part + Vec2{third, third}});
    } else {
      cutCarpet(k, part, third, depth - 1);
    }
  }
}

void drawCarpet(TZeichenkontext& k) {
  const double side = roomOf(k, 1);
  const Vec2 corner = k.bounds().center() - Vec2{side, side} / 2;
  k.pen(kInk, kThin).fill(clothOf(k)).rectangle(corner, corner + Vec2{side, side});
  cutCarpet(k.fill(holeOf(k)), corner, side, std::min(k.regler1, kDeepestCarpet));
}

/// A cube in isometric view, with one of half the size on each of its three visible faces.
void drawCubes(TZeichenkontext& k, Vec2 top, double edge, int depth) {
  const bool andereFaerbung = k.cb1an;

  const Vec2 left = heading(toRadians(210)) * edge;
  const Vec2 right = heading(toRadians(330)) * edge;
  const Vec2 down{0, edge};
  const Vec2 front = top + down;
  const auto drawFace = [&](Vec2 side, Vec2 otherSide, Color color) {
    k.fill(andereFaerbung ? tint(kOlive, 0.35) : color)
        .polygon({front, front + side, front + side + otherSide, front + otherSide});
  };
  drawFace(-left, -right, kYellow);
  drawFace(-right, down, tint(kRed, 0.85));
  drawFace(-left, down, tint(kBlue, 0.85));
  if (depth <= 0) return;
  for (const Vec2 next : {top - down / 2, front + Vec2{left.x, 0}, front + Vec2{right.x, 0}}) {
    drawCubes(k, next, edge / 2, depth - 1);
  }
}

void sierpinskidreieckzeichnen(TZeichenkontext& k) {
  if (k.r2an) return drawCarpet(k);
  if (!k.r3an) return drawTriangle(k);
  const double edge = roomOf(k, 2 / std::sqrt(3.0)) / 3;
  drawCubes(k.pen(kInk, kThin), k.bounds().center() - Vec2{0, edge / 2}, edge, std::min(k.regler1, kDeepestCubes));
}

const Registration registration({
    .number = 162,
    .paint = sierpinskidreieckzeichnen,
    .centred = false,
    .grid = Grid::Corner,
});

}  // namespace
}  // namespace demos
