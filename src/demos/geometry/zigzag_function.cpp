// The periodic zigzag through two corners P and Q, written as a single term.

#include <algorithm>
#include <cmath>

#include "demos/engine/demo.h"
#include "terms/term.h"

namespace demos {
namespace {

/// Slider positions to the unit.
constexpr double kResolution = 100;

/// arcsin(cos x) runs straight from π/2 down to −π/2 and back; the term stretches and moves that zigzag.
std::string zigzagTerm(Vec2 p, Vec2 q, bool absolute) {
  const std::string term = zahlzutext2((p.y + q.y) / 2) + base::zahlmitvorzeichenp(q.y - p.y, 1, 2) +
                           "/PI*ARCSIN(COS(PI*(X" + zahlmitvorzeichen(-q.x, 1, 2) + ")/(" + zahlzutext2(q.x - p.x) +
                           ")))";
  return absolute ? "|" + term + "|" : term;
}

void drawTerm(TZeichenkontext& k, const std::string& text) {
  const bool dickeKurve = k.cb3an;

  const terms::Term term(text);
  k.pen(kBlue, dickeKurve ? kThick : kNormal).graph([&](double x) {
    const terms::TermValue y = term.evaluate(x);
    return y.usable() ? y.value : NAN;
  });
}

void writeProperties(TZeichenkontext& k, const std::string& term, Vec2 p, Vec2 q) {
  k.note("Y = " + term, kBlue);
  k.note("Periode = " + zahlzutext2(2 * std::abs(p.x - q.x)));
  if (p.y == q.y) return;
  k.note(p.y * q.y > 0 ? "keine Nullstelle" : "1. Nullstelle = " + zahlzutext2(cross(p, q) / (q.y - p.y)));
}

void saegezahnfunktionzeichnen(TZeichenkontext& k) {
  const bool punktePUndQ = k.cb1an;
  const bool termUndKennwerte = k.cb2an;
  const bool betragDerFunktion = k.cb4an;

  const Vec2 p = Vec2{k.regler1, k.regler2} / kResolution;
  const Vec2 q = Vec2{k.regler3, k.regler4} / kResolution;
  k.setPoints({k.fromUnits(p), k.fromUnits(q)});
  if (p.x == q.x) {
    k.note("P und Q brauchen verschiedene x-Koordinaten.", kRed);
  } else {
    const std::string term = zigzagTerm(p, q, betragDerFunktion);
    drawTerm(k, term);
    if (termUndKennwerte) writeProperties(k, term, p, q);
  }
  if (punktePUndQ) k.punktezeichnen({"P", "Q"});
}

/// The sliders reach as far as the picture does from the origin, with room for a whole dot at its edge, and never
/// beyond 6 units: in a large picture that is their whole range.
void keepPAndQInPicture(Scene& s) {
  constexpr double kFarthest = 6;
  constexpr double kInset = 6;
  const Box picture = s.bounds();
  const Vec2 low = s.toUnits({picture.left + kInset, picture.bottom - kInset});
  const Vec2 high = s.toUnits({picture.right - kInset, picture.top + kInset});
  const auto span = [&](int slider, double from, double to) {
    s.setRange(slider, static_cast<int>(std::ceil(std::max(from, -kFarthest) * kResolution)),
               static_cast<int>(std::floor(std::min(to, kFarthest) * kResolution)));
  };
  for (const int slider : {1, 3}) span(slider, low.x, high.x);
  for (const int slider : {2, 4}) span(slider, low.y, high.y);
}

const Registration registration({
    .number = 220,
    .paint = saegezahnfunktionzeichnen,
    .labels = {{1, dividedBy(kResolution)},
               {2, dividedBy(kResolution)},
               {3, dividedBy(kResolution)},
               {4, dividedBy(kResolution)}},
    .start = keepPAndQInPicture,
    .drag = allOf({drivesSliders(1, 1, 2, kResolution / kUnit), drivesSliders(2, 3, 4, kResolution / kUnit)}),
    .step = byRadio({regler1pendeln, regler2pendeln, regler3pendeln, regler4pendeln}),
});

}  // namespace
}  // namespace demos
