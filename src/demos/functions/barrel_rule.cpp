// Kepler's barrel rule gives the exact area under the parabola through the ends and the middle of an interval.

#include "base/number_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"

namespace demos {
namespace {

constexpr double kAxisDrop = 200;
constexpr double kNarrowest = 5;

/// The origin of this picture, which lies lower than usual to leave room for the area.
Vec2 zero(const Scene& s) { return s.origin(0, kAxisDrop * s.fitting()); }
Vec2 toCoordinates(const Scene& s, Vec2 point) { return s.toUnits(point - Vec2{0, kAxisDrop * s.fitting()}); }
Vec2 toFigure(const Scene& s, Vec2 units) { return s.fromUnits(units) + Vec2{0, kAxisDrop * s.fitting()}; }

std::string termText(const Polynomial& parabola) {
  constexpr const char* kPowers[] = {"", "·X", "·X^2"};
  std::string text;
  for (int power = 2; power >= 0; --power) {
    if (parabola.coefficient(power) != 0) text += coefficientText(parabola.coefficient(power)) + kPowers[power];
  }
  termbereinigen(text);
  return text;
}

void fillArea(TZeichenkontext& k, const Polynomial& parabola, double from, double to) {
  constexpr int kStrips = 80;
  std::vector<Vec2> outline{toFigure(k, {to, 0}), toFigure(k, {from, 0})};
  for (int i = 0; i <= kStrips; ++i) {
    const double x = std::lerp(from, to, 1.0 * i / kStrips);
    outline.push_back(toFigure(k, {x, parabola(x)}));
  }
  k.noPen().fill(glaze(kYellow, 0.35)).polygon(outline);
}

void keplerparabel(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb2an;

  const Vec2 a = toCoordinates(k, k.punktmenge[1]);
  const Vec2 b = toCoordinates(k, k.punktmenge[2]);
  const Vec2 c = toCoordinates(k, k.punktmenge[3]);
  const auto parabola = interpolationPolynomial(std::array{a, b, c});
  if (!parabola) return k.note("Zwei Argumente haben gleiche Werte!", kRed);
  if (std::abs(k.punktmenge[1].x - k.punktmenge[2].x) <= kNarrowest) return;
  fillArea(k, *parabola, a.x, b.x);
  k.pen(kBlue, kThick).graph(*parabola, zero(k), {kUnit, kUnit});
  if (!werteAnzeigen) return;

  const double rule = std::abs(b.x - a.x) / 6 * (a.y + 4 * c.y + b.y);
  const double area = std::abs(parabola->integral(a.x, b.x));
  k.note("Y = " + base::shownTerm(termText(*parabola)), kBlue);
  k.note("Fassregel A = " + zahlzutext4(rule));
  k.note("Flächeninhalt A = " + zahlzutext4(area));
  if (area != 0) k.note("Fehler = " + zahlzutext4((rule - area) * 100 / area) + " %");
}

void keplertabellenpunkt(TZeichenkontext& k, int column, int row, std::string_view name, Vec2 point) {
  k.tabellenpunkt(column, row, name, point - Vec2{0, kAxisDrop});
}

void tabulateGivenPoints(TZeichenkontext& k) {
  for (int i = 1; i <= 3; ++i) {
    k.tabellenpunkt(0, i, pointName(i), i, i < 3 ? Input::X : Input::None);
    k.inputCell(2, i, k.ywerttext(k.punktmenge[i].y - kAxisDrop), [i](Scene& s, double height) {
      s.punktmenge[i].y = toFigure(s, {0, height}).y;
    });
  }
}

void keplerschefassregelzeichnen(TZeichenkontext& k) {
  const bool achsenteilung = k.cb1an;

  const auto [a, b, c] = k.firstPoints<3>();
  const Vec2 sag = c - midpoint(a, b);
  const Vec2 d = a + sag;
  const Vec2 e = b + sag;
  const Vec2 f{a.x, zero(k).y};
  const Vec2 g{b.x, zero(k).y};

  if (k.achsenschalter) k.axes({.origin = zero(k), .step = achsenteilung ? Vec2{1, 1} : Vec2{}});
  keplerparabel(k);
  k.pen(kInk, kThin).linieintversetzt(f, d);
  k.linieintversetzt(g, e);
  if (!k.achsenschalter) k.linieintversetzt(f, g);
  k.pen(kRed).polyline({f, a, b, g});
  k.linieintversetzt(d, e);

  const std::pair<const char*, Vec2> constructed[] = {{"D", d}, {"E", e}, {"F", f}, {"G", g}};
  for (int place = 3; const auto& [name, point] : constructed) {
    k.point(point, name);
    keplertabellenpunkt(k, place / 5 * 3, place % 5 + 1, name, point);
    ++place;
  }
  k.punktezeichnen();
  tabulateGivenPoints(k);
}

/// C stays in the middle of the interval, and no point sinks below the axis.
void restoreFigure(Scene& s) {
  TPunktmenge& p = s.punktmenge;
  p[3].x = (p[1].x + p[2].x) / 2;
  for (int i = 1; i <= 3; ++i) p[i].y = std::min(p[i].y, zero(s).y);
}

/// The chosen point swings between the top of the picture and the axis. D and E lie above and below C by half the
/// difference in height of A and B, so C turns that much sooner and the parallelogram stays in the picture.
void swingHeight(Scene& s) {
  const TPunktmenge& p = s.punktmenge;
  const int point = s.selectedRadio();
  const double reach = point == 3 ? std::abs(p[1].y - p[2].y) / 2 : 0;
  const double top = 2 + reach;
  double& y = s.punktmenge.at(point).y;
  y = s.swing(y, top, std::max(top, std::min(zero(s).y, s.bounds().bottom - 2 - reach)));
}

const Registration registration({
    .number = 26,
    .paint = keplerschefassregelzeichnen,
    .axes = Axes::Program,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(90, 140), s.design(310, 100), s.design(200, 210)});
          restoreFigure(s);
        },
    .drag = [](Scene& s, const Drag&) { restoreFigure(s); },
    .step = swingHeight,
    .onTable = restoreFigure,
});

}  // namespace
}  // namespace demos
