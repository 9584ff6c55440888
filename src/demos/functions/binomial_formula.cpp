// The squares (a + b)² and (a − b)², cut into the areas that the binomial formulas name.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// A part of the square, in slider steps from its top-left corner.
struct Tile {
  Box area;
  Color color;
  const char* name = "";
  const char* heightName = "";
  const char* widthName = "";
  bool hatched = false;
};

std::vector<Tile> tilesOfSum(int a, int b) {
  return {{{0, 0, a, b}, kRed, "a·b", "b", "a"},
          {{a, b, a + b, a + b}, kRed, "a·b", "a", "b"},
          {{a, 0, a + b, b}, kBlue, "b²"},
          {{0, b, a, a + b}, kYellow, "a²"}};
}

/// Two strips are cut off the square of the larger number; they overlap in the square of the smaller one.
std::vector<Tile> tilesOfDifference(int a, int b) {
  const bool exchanged = b > a;
  const auto [small, large] = std::minmax(a, b);
  const int rest = large - small;
  const char* smallName = exchanged ? "a" : "b";
  const char* restName = exchanged ? "b-a" : "a-b";
  return {{{0, 0, large, small}, kRed},
          {{rest, 0, large, large}, kRed},
          {{rest, 0, large, small}, kYellow, exchanged ? "a²" : "b²", smallName, smallName, true},
          {{0, small, rest, large}, kYellow, "(a-b)²", restName, restName}};
}

void seitenbeschriftung(TZeichenkontext& k, const Tile& tile, Vec2 middle, const Box& whole) {
  constexpr double kGap = 8;
  k.font(kInk, 13);
  k.textschreiben({whole.left - kGap, middle.y}, tile.heightName, Anchor::Right);
  k.textschreiben({whole.right + kGap, middle.y}, tile.heightName, Anchor::Left);
  k.textschreiben({middle.x, whole.top - kGap / 2}, tile.widthName, Anchor::Bottom);
  k.textschreiben({middle.x, whole.bottom + kGap / 2}, tile.widthName, Anchor::Top);
}

void teilrechteckzeichnen(TZeichenkontext& k, const Tile& tile, const Box& whole, double scale) {
  const bool beschriftung = k.cb2an;

  if (tile.area.width() == 0 || tile.area.height() == 0) return;
  const Box area{whole.topLeft() + tile.area.topLeft() * scale, whole.topLeft() + tile.area.bottomRight() * scale};
  const ui::Brush hatch{tile.color, ui::BrushStyle::Horizontal};
  k.pen(kInk).fill(tile.hatched ? hatch : glaze(tile.color, 0.35)).rectangle(area.topLeft(), area.bottomRight());
  if (!beschriftung) return;
  k.font(kInk, 18);
  const bool fits = k.leinwand().textWidth(tile.name) < area.width() && k.leinwand().textHeight() < area.height();
  if (fits) k.textschreiben(area.center(), tile.name, Anchor::Center);
  seitenbeschriftung(k, tile, area.center(), whole);
}

void noteValues(TZeichenkontext& k, double a, double b, bool sum) {
  const std::string sign = sum ? "+" : "-";
  const double mixed = 2 * a * b;
  k.note("(a" + sign + "b)² = " + zahlzutext2(square(sum ? a + b : a - b)), kBlue);
  k.note("a² = " + zahlzutext2(a * a));
  k.note("b² = " + zahlzutext2(b * b));
  k.note("2ab = " + zahlzutext2(mixed));
  k.note("a²" + sign + "2ab+b² = " + zahlzutext2(a * a + (sum ? mixed : -mixed) + b * b), kBlue);
}

void binomischeformelzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;

  constexpr double kLongestSide = 200;
  const int a = k.regler1;
  const int b = k.regler2;
  const double scale = (k.malhoehe - 50) / kLongestSide;
  const double half = scale * (k.r1an ? a + b : std::max(a, b)) / 2;
  const Box whole = Box(k.bounds().center(), k.bounds().center()).inflated(half);
  for (const Tile& tile : k.r1an ? tilesOfSum(a, b) : tilesOfDifference(a, b)) {
    teilrechteckzeichnen(k, tile, whole, scale);
  }
  if (werteAnzeigen) noteValues(k, a / 10.0, b / 10.0, k.r1an);
}

const Registration registration({
    .number = 115,
    .paint = binomischeformelzeichnen,
    .centred = false,
    .labels = {{1, dividedBy(10, 1)}, {2, dividedBy(10, 1)}},
});

}  // namespace
}  // namespace demos
