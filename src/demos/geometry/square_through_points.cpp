// The six squares whose side lines pass through four given points.

#include "demos/engine/demo.h"

namespace demos {
namespace {

using Quadrilateral = std::array<Vec2, 4>;

/// The first and the third point lie on opposite sides. Two perpendicular segments across a square are equally long,
/// so their segment, turned by a right angle and laid off from the second point, ends on the side through the fourth.
/// The corners come in pairs: those on that side, then those on the opposite one.
std::optional<Quadrilateral> squareThrough(const Quadrilateral& points, int turn) {
  constexpr double kLeastLength = 1e-6;
  const auto [first, second, third, fourth] = points;
  const Line side{fourth, second + perpendicular(third - first) * turn};
  if (distance(side.a, side.b) < kLeastLength) return std::nullopt;
  const Line opposite = parallelThrough(second, side);
  return Quadrilateral{foot(first, side), foot(third, side), foot(first, opposite), foot(third, opposite)};
}

void quadratloesungzeichnen(TZeichenkontext& k, const Quadrilateral& points, int number) {
  const bool seitengeraden = k.cb1an;
  const bool seitenlaengen = k.cb2an;
  const bool alleSechsLoesungen = k.cb4an;

  const bool odd = number % 2 == 1;
  const auto corners = squareThrough(points, odd ? 1 : -1);
  if (!corners) return;
  const auto [p, q, r, s] = *corners;
  const Color color = odd ? kBlue : kRed;
  if (seitengeraden) {
    for (const Line& side : {Line{p, q}, Line{q, s}, Line{s, r}, Line{r, p}}) k.dotted(color).geraderealversetzt(side);
  }
  k.pen(color, alleSechsLoesungen ? kThin : kThick)
      .fill(glaze(color, alleSechsLoesungen ? 0.05 : 0.12))
      .polygon({p, q, s, r});
  if (seitenlaengen) k.note(std::to_string(number) + ". Quadratseite = " + zahlzutext2(distance(p, q) / kUnit), color);
  if (alleSechsLoesungen) return;
  const std::string_view letters = odd ? "PQRS" : "TUVW";
  for (int i = 0; i < 4; ++i) {
    k.point((*corners)[i], letters.substr(i, 1));
    k.tabellenpunkt(odd ? 3 : 6, i + 1, letters.substr(i, 1), (*corners)[i]);
  }
}

void quadratdurchvierpunktezeichnen(TZeichenkontext& k) {
  const bool zweiteLoesung = k.cb3an;
  const bool alleSechsLoesungen = k.cb4an;

  const auto [a, b, c, d] = k.firstPoints<4>();
  const Quadrilateral pairings[] = {{a, b, c, d}, {b, a, c, d}, {b, c, a, d}};
  const int solutions = alleSechsLoesungen ? 6 : zweiteLoesung ? 2 : 1;
  for (int i = 0; i < solutions; ++i) quadratloesungzeichnen(k, pairings[i / 2], i + 1);
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 164,
    .paint = quadratdurchvierpunktezeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(160, 140), s.design(270, 130), s.design(290, 230), s.design(200, 280)});
        },
    .step = byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}),
});

}  // namespace
}  // namespace demos
