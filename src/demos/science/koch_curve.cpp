// Koch curves and islands: a word is rewritten again and again, and then walked by a turtle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kMostRewritings = 7;

std::string rewritten(std::string word, std::string_view rule, int times) {
  for (int i = 0; i < times; ++i) {
    std::string next;
    for (const char letter : word) next += letter == 'F' ? rule : std::string_view(&letter, 1);
    word = std::move(next);
  }
  return word;
}

/// F is a step, + and − turn by `turn`, and M turns round a corner of the island.
std::vector<Vec2> walk(std::string_view word, double turn, double corner) {
  std::vector<Vec2> path{{}};
  double direction = corner / 2;
  for (const char letter : word) {
    if (letter == 'F') path.push_back(path.back() + ui::polar(1, direction));
    if (letter == '+') direction += turn;
    if (letter == '-') direction -= turn;
    if (letter == 'M') direction -= corner;
  }
  return path;
}

/// Makes the path as large as the picture allows and centres it.
void fitIntoPicture(const Scene& s, std::vector<Vec2>& path) {
  const auto [left, right] = std::ranges::minmax(path, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(path, {}, &Vec2::y);
  const Box extent{left.x, top.y, right.x, bottom.y};
  const double step =
      std::min((s.malbreite - 60) / std::max(extent.width(), 1.0), (s.malhoehe - 80) / std::max(extent.height(), 1.0));
  for (Vec2& point : path) point = s.bounds().center() + (point - extent.center()) * step;
}

void kochkurvezeichnen(TZeichenkontext& k) {
  const bool dreiecksinsel = k.cb1an;
  const bool quadratinsel = k.cb2an;

  const std::string rule = k.r3an ? "F+F-F-F+F" : k.r2an ? "F+F--F+FF" : "F+F--F+F";
  const bool island = dreiecksinsel || quadratinsel;
  const char* axiom = quadratinsel ? "FMFMFMF" : dreiecksinsel ? "FMFMF" : "F";
  const double corner = island ? kFullTurn / (quadratinsel ? 4 : 3) : 0;
  const double turn = toRadians(island ? k.regler2 : -std::abs(k.regler2));
  std::vector<Vec2> path = walk(rewritten(axiom, rule, std::min(k.regler1, kMostRewritings)), turn, corner);
  const bool closed = distance(path.front(), path.back()) < 1e-3;
  fitIntoPicture(k, path);

  if (island && closed) k.noPen().fill(glaze(kBlue, 0.14)).polygon(path);
  k.pen(kNavy, kThin).polyline(path);
  k.note("Regel F → " + rule);
}

const Registration registration({
    .number = 157,
    .paint = kochkurvezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{2, inDegrees()}},
});

}  // namespace
}  // namespace demos
