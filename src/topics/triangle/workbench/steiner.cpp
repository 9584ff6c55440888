// The Steiner circumellipse, the ellipse through A, B and C about S, traced by the hexagon theorem on five of its
// points, and the Steiner point.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kSteiner = 151;

/// The second point where a line through W5 meets the conic through W1 to W5: for the hexagon W9 W5 W1 W2 W3 W4
/// the meeting points W6, W7, W8 of its opposite sides lie on one line.
void steinerEllipse(TrianglePaint& paint) {
  const Vec2 w1 = paint.real(slot::A), w2 = paint.real(slot::B), w3 = paint.real(slot::C);
  const Vec2 s = paint.real(slot::S);
  const Vec2 w4 = s * 2 - w1, w5 = s * 2 - w2;
  const auto w6 = base::geradenschnitt(w1, w5, w3, w4);
  if (!w6) return;
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kNavy};
  std::vector<Vec2> piece;
  const auto flush = [&] {
    if (piece.size() > 1) canvas.polyline(piece);
    piece.clear();
  };
  for (int step = 1; step <= 316; ++step) {
    const double t = step * 0.01;
    const Vec2 w11 = w5 + Vec2{std::cos(t), std::sin(t)} * 50;
    const auto w7 = base::geradenschnitt(w5, w11, w2, w3);
    const auto w8 = w7 ? base::geradenschnitt(w1, w2, *w7, *w6) : std::nullopt;
    const auto w9 = w8 ? base::geradenschnitt(w4, *w8, *w7, w5) : std::nullopt;
    if (w9 && std::abs(w9->x) < 2000 && std::abs(w9->y) < 2000) {
      piece.push_back(Vec2(base::rundenbegrenzt(*w9)));
    } else {
      flush();
    }
  }
  flush();
}

void steinerPoint(TrianglePaint& paint) {
  const Vec2 w1 = paint.real(slot::A), w2 = paint.real(slot::B), w3 = paint.real(slot::C);
  const double a = ui::distance(w3, w2), b = ui::distance(w3, w1), c = ui::distance(w1, w2);
  const double a2 = a * a, b2 = b * b, c2 = c * c;
  // A triangle with two equal sides has none.
  if (b2 - c2 == 0 || c2 - a2 == 0 || a2 - b2 == 0 || !(paint.measures.areaPixels > 0)) {
    paint.undefine(kSteiner);
    return;
  }
  paint.setTrilinear(kSteiner, b * c / (b2 - c2), a * c / (c2 - a2), a * b / (a2 - b2));
  if (paint.checked("Steiner-Punkt")) {
    paint.label(kSteiner, "St");
    paint.listPoint(kSteiner, "Steiner-Punkt");
  }
}

void steinerObjects(TrianglePaint& paint) {
  if (paint.checked("Steiner-Ellipse")) steinerEllipse(paint);
  steinerPoint(paint);
}

const FamilyRegistration registration(Family::Steiner, steinerObjects);

}  // namespace
}  // namespace topics::triangle
