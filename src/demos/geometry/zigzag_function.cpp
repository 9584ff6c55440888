// The periodic zigzag through two corners P and Q, written as a single term.

#include "base/number_text.h"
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
  k.note("Y = " + base::shownTerm(term), kBlue);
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

/// As far as the sliders reach in a large picture: 6 units.
constexpr int kFarthest = 600;

const Registration registration({
    .number = 220,
    .paint = saegezahnfunktionzeichnen,
    .labels = {{1, dividedBy(kResolution)},
               {2, dividedBy(kResolution)},
               {3, dividedBy(kResolution)},
               {4, dividedBy(kResolution)}},
    .start = inOrder({keepInPicture({1, 3}, Coordinate::X, kResolution, kFarthest),
                      keepInPicture({2, 4}, Coordinate::Y, kResolution, kFarthest)}),
    .drag = allOf({drivesSliders(1, 1, 2, kResolution / kUnit), drivesSliders(2, 3, 4, kResolution / kUnit)}),
    .step = byRadio({regler1pendeln, regler2pendeln, regler3pendeln, regler4pendeln}),
});

}  // namespace
}  // namespace demos
