// Five points determine a conic. By Pascal's theorem, a line that turns about E meets it in a sixth point that can be
// constructed with the ruler alone.

#include "demos/engine/demo.h"
#include "terms/solvers.h"

namespace demos {
namespace {

/// A point or a line in homogeneous coordinates, in which parallels meet as well.
struct Projective {
  double x, y, w;

  Projective(double px, double py, double pw) : x(px), y(py), w(pw) {}
  Projective(Vec2 point) : x(point.x), y(point.y), w(1) {}
  /// Not finite for a point at infinity.
  Vec2 point() const { return std::abs(w) > 1e-9 * std::hypot(x, y) ? Vec2{x / w, y / w} : Vec2{NAN, NAN}; }
};

/// The line through two points, or the point on two lines.
Projective join(Projective p, Projective q) {
  return {p.y * q.w - p.w * q.y, p.w * q.x - p.x * q.w, p.x * q.y - p.y * q.x};
}

/// The hexagon ABCDIE, whose opposite sides meet in the collinear points F, G and H.
struct Hexagon {
  Vec2 f, g, h, i;
};

Hexagon sechseckschnitt(const std::array<Vec2, 5>& given, double angle) {
  const auto [a, b, c, d, e] = given;
  const Projective turning = join(e, {std::cos(angle), std::sin(angle), 0});
  const Projective f = join(join(a, e), join(c, d));
  const Projective g = join(turning, join(b, c));
  const Projective h = join(join(a, b), join(f, g));
  return {f.point(), g.point(), h.point(), join(join(d, h), turning).point()};
}

/// The side from `p` to `q`, drawn out to its Pascal point.
void sechseckseite(TZeichenkontext& k, Vec2 p, Vec2 q, Vec2 pascalPoint) { k.polyline({p, q, pascalPoint}); }

void drawConstruction(TZeichenkontext& k, const Hexagon& hexagon) {
  const bool pascalGerade = k.cb1an;
  const bool sechseck = k.cb2an;

  const auto [a, b, c, d, e] = k.firstPoints<5>();
  const auto [f, g, h, i] = hexagon;
  if (sechseck) {
    k.pen(kGray, kThin);
    for (const auto& [p, q, pascalPoint] :
         {std::array{a, e, f}, {c, d, f}, {b, c, g}, {e, i, g}, {a, b, h}, {d, i, h}}) {
      sechseckseite(k, p, q, pascalPoint);
    }
    k.noPen().fill(glaze(kYellow)).polygon({a, b, c, d, i, e});
  }
  if (!pascalGerade && !sechseck) return;
  const auto span = [](const Line& line) { return isFinite(line.b - line.a) ? distance(line.a, line.b) : 0; };
  k.pen(kInk).geraderealversetzt(std::ranges::max({Line{f, g}, Line{f, h}, Line{g, h}}, {}, span));
}

/// The coefficients of X², XY, Y², X and Y that go with the constant 10. A conic through the origin has none.
std::optional<std::array<double, 5>> equation(const Scene& s) {
  terms::LinearSystem system{};
  for (int row = 1; row <= 5; ++row) {
    const auto [x, y] = s.toUnits(s.punktmenge[row]);
    std::ranges::copy(std::array{-10.0, x * x, x * y, y * y, x, y}, system[row].begin());
  }
  if (terms::lgsloesen(system, 5).singular) return std::nullopt;
  std::array<double, 5> coefficients;
  std::copy_n(system[0].begin() + 1, 5, coefficients.begin());
  const bool plausible = std::ranges::all_of(coefficients, [](double value) { return std::abs(value) < 1e9; });
  return plausible ? std::optional(coefficients) : std::nullopt;
}

void noteEquation(TZeichenkontext& k) {
  k.note("Näherungsgleichung", kBlue);
  const auto coefficients = equation(k);
  if (!coefficients) return k.note("Es gibt keine eindeutige Gleichung mit dem Absolutglied 10.");
  for (int i = 0; const char* term : {" X²", " X*Y", " Y²", " X", " Y"}) {
    k.note(zahlmitvorzeichen((*coefficients)[i++], 1, 4) + term);
  }
  k.note("+ 10 = 0");
}

void kegelschnittfuenfpunktezeichnen(TZeichenkontext& k) {
  const bool kurvenpunkte = k.cb3an;
  const bool gleichung = k.cb4an;

  const auto given = k.firstPoints<5>();
  const auto conic = [&](double angle) { return sechseckschnitt(given, angle).i; };
  const Hexagon hexagon = sechseckschnitt(given, 0);
  drawConstruction(k, hexagon);
  k.pen(kBlue, kThick).curve(conic, 0, kPi);
  for (double angle = 0.1; kurvenpunkte && angle < kPi; angle += 0.1) k.point(conic(angle));
  for (int row = 1; const Vec2 point : {hexagon.f, hexagon.g, hexagon.h, hexagon.i}) {
    k.point(point, pointName(5 + row), row < 4 ? kBlue : kGreen);
    k.tabellenpunkt(3, row, pointName(5 + row), point);
    ++row;
  }
  k.punktezeichnen();
  k.pointTable();
  if (gleichung) noteEquation(k);
}

/// The value of `choice` with which the points start on a hyperbola.
constexpr int kHyperbola = 1;

void start(Scene& s) {
  if (s.choice == kHyperbola) {
    s.setPoints({s.design(100, 110), s.design(300, 90), s.design(250, 190), s.design(320, 320), s.design(130, 260)});
  } else {
    s.setPoints({s.design(110, 70), s.design(250, 130), s.design(270, 230), s.design(210, 300), s.design(150, 270)});
  }
}

const Registration registration({
    .number = 72,
    .paint = kegelschnittfuenfpunktezeichnen,
    .variants = {{"Hyperbel aus 5 Punkten", [](Scene& s) { s.choice = kHyperbola; }},
                 {"Satz von Pascal", checkOnly({1, 2})}},
    .start = start,
    .step = byRadio({swingX(1), swingY(1)}),
});

}  // namespace
}  // namespace demos
