// A chain of given length hangs between two points, and is compared with the parabola through its ends and vertex.

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

/// y = a·cosh(x/a + p) + q, in units.
struct Catenary {
  double a;
  double p;
  double q;

  double operator()(double x) const { return a * std::cosh(x / a + p) + q; }
  Vec2 vertex() const { return {-a * p, a + q}; }
  /// The x that lies `length` further along the chain than `x`.
  double advanced(double x, double length) const { return a * (std::asinh(std::sinh(x / a + p) + length / a) - p); }
};

/// y = a·x² + b·x + c.
struct Parabola {
  double a;
  double b;
  double c;

  double operator()(double x) const { return (a * x + b) * x + c; }
};

/// The z > 0 with sinh z / z = `ratio`, by bisection.
double solveSag(double ratio) {
  double low = 0;
  double high = 50;
  for (int step = 0; step < 60; ++step) {
    const double z = (low + high) / 2;
    (std::sinh(z) / z < ratio ? low : high) = z;
  }
  return high;
}

std::optional<Catenary> hangChain(Vec2 left, Vec2 right, double length) {
  constexpr double kLeastA = 0.01;
  const auto [width, rise] = right - left;
  if (distance(left, right) >= length || width < 1e-6) return std::nullopt;
  const double a = std::max(width / (2 * solveSag(std::sqrt(square(length) - square(rise)) / width)), kLeastA);
  const double p = std::asinh(rise / (2 * a * std::sinh(width / (2 * a)))) - (left.x + right.x) / (2 * a);
  return Catenary{a, p, right.y - a * std::cosh(right.x / a + p)};
}

std::optional<Parabola> parabolaThrough(Vec2 left, Vec2 right, Vec2 third) {
  if (std::min(std::abs(third.x - left.x), std::abs(third.x - right.x)) < 1e-6) return std::nullopt;
  const auto slope = [](Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); };
  const double a = (slope(right, third) - slope(left, right)) / (third.x - left.x);
  const double b = slope(left, right) - a * (left.x + right.x);
  return Parabola{a, b, left.y - (a * left.x + b) * left.x};
}

std::string summand(double value) { return summandtext(value, 1, 2); }

void parabelvergleichzeichnen(TZeichenkontext& k, const Catenary& chain, const Parabola& parabola) {
  const bool gleichungen = k.cb2an;
  const bool vergleichsparabel = k.cb4an;
  const bool differenzkurve = k.cb5an;

  if (vergleichsparabel) k.pen(kRed).graph(parabola);
  if (differenzkurve) k.pen(kMagenta).graph([&](double x) { return chain(x) - parabola(x); });
  if (gleichungen) k.note("y = " + base::polynomtext(std::array{parabola.c, parabola.b, parabola.a}), kRed);
}

void drawChain(TZeichenkontext& k, const Catenary& chain, double left, double right) {
  const bool kettenglieder = k.cb1an;
  const bool ganzeKurve = k.cb3an;

  const auto at = [&](double x) { return k.fromUnits({x, chain(x)}); };
  k.pen(kBlue, kThick);
  ganzeKurve ? k.graph(chain) : k.curve(at, left, right);
  if (!kettenglieder) return;
  k.noPen().fill(kBlue);
  for (int length = 1; length <= k.regler1 / 10; ++length) {
    k.kreisrealversetzt(at(std::min(chain.advanced(left, length), right)), 4);
  }
}

/// A and B in units, the left one first, and the chain between them at the length of the slider.
struct Suspension {
  Vec2 left;
  Vec2 right;
  std::optional<Catenary> chain;
};

Suspension suspensionOf(const Scene& s) {
  Vec2 left = s.toUnits(s.punktmenge[1]);
  Vec2 right = s.toUnits(s.punktmenge[2]);
  if (left.x > right.x) std::swap(left, right);
  return {left, right, hangChain(left, right, s.regler1 / 10.0)};
}

/// 50 pixels to the unit, or fewer where A, B or the lowest link of the chain would lie beyond the picture: the figure
/// is then drawn smaller about the origin, and A, B and S keep their coordinates. A vertex beside the span is left
/// out, because it runs off to infinity as the chain is drawn taut between points of different heights.
void fitChain(Scene& s) {
  const auto [left, right, chain] = suspensionOf(s);
  std::vector<Vec2> places{left, right};
  if (chain && chain->vertex().x > left.x && chain->vertex().x < right.x) places.push_back(chain->vertex());
  for (Vec2& place : places) place = s.origin(kUnit * place.x, -kUnit * place.y);
  const Vec2 a = s.toUnits(s.punktmenge[1]);
  const Vec2 b = s.toUnits(s.punktmenge[2]);
  s.zoomfaktor = kUnit * s.shrinkingFor(s.origin(), places);
  s.punktmenge[1] = s.fromUnits(a);
  s.punktmenge[2] = s.fromUnits(b);
}

void kettenliniezeichnen(TZeichenkontext& k) {
  const bool gleichungen = k.cb2an;

  const auto [left, right, chain] = suspensionOf(k);
  if (chain) {
    const std::string a = zahlzutext2(chain->a);
    if (gleichungen) k.note("y = " + a + " cosh(x/" + a + summand(chain->p) + ") " + summand(chain->q), kBlue);
    if (const auto parabola = parabolaThrough(left, right, chain->vertex()))
      parabelvergleichzeichnen(k, *chain, *parabola);
    drawChain(k, *chain, left.x, right.x);
    k.point(k.fromUnits(chain->vertex()), "S");
    k.tabellenpunkt(0, 3, "S", k.fromUnits(chain->vertex()));
  } else {
    k.note("Kette zu kurz", kRed);
  }
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 47,
    .paint = kettenliniezeichnen,
    .labels = {{1, dividedBy(10, 1)}},
    .start =
        [](Scene& s) {
          // The chain shrinks with its ends, so that it hangs as deep in the picture as at full size.
          const double f = s.fitting();
          s.placeSlider(1, std::round(175 * f));
          s.setPoints({s.origin(-150 * f, -100 * f), s.origin(300 * f, -200 * f)});
        },
    .onSlider = [](Scene& s, int, int) { fitChain(s); },
    .onTable = fitChain,
});

}  // namespace
}  // namespace demos
