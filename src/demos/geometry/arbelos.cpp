// The arbelos, the "shoemaker's knife" between three semicircles, with Archimedes' twin circles and their kin.

#include "demos/engine/demo.h"
#include "demos/geometry/arbelos_figure.h"

namespace demos::arbelos {
namespace {

/// The common tangent of the small semicircles touches them in the corners P and Q of the rectangle CPFQ.
void drawTangent(TZeichenkontext& k, const Arbelos& figure) {
  const bool arbelostangente = k.cb2an;
  const bool arbelosrechteck = k.cb3an;

  const Vec2 p = foot(figure.f, {figure.c(), figure.a});
  const Vec2 q = foot(figure.f, {figure.c(), figure.b});
  if (arbelostangente) k.pen(kBlue).geraderealversetzt(p, q);
  if (arbelosrechteck) k.pen(kBlue).noFill().polygon({figure.f, p, q});
  k.point(p, "P");
  k.point(q, "Q");
}

/// An Archimedean circle that touches the big semicircle at C.
void drawTouchingCircle(TZeichenkontext& k, const Arbelos& figure) {
  const Vec2 center = midpoint(figure.a, figure.b);
  const Vec2 t = figure.c() + normalized(center - figure.c()) * 2 * figure.twinRadius();
  const Circle circle = circleOver(figure.c(), t);
  k.pen(kRed, kThin).linieintversetzt(figure.c(), center);
  k.pen(kRed).noFill().kreisrealversetzt(circle);
  k.point(t, "T");
  k.point(circle.center, "R");
}

void noteArea(TZeichenkontext& k, const Arbelos& figure) {
  const double chord = distance(figure.f, figure.c());
  k.note("Der Flächeninhalt des Kreises ist gleich dem Flächeninhalt des Arbelos.", kNavy);
  k.note("Strecke AB = " + zahlzutext(figure.diameter() / 2, 1, 0));
  k.note("Strecke AF = " + lengthText(distance(figure.a, figure.f)));
  k.note("Strecke FC = " + lengthText(chord));
  k.note("Flächeninhalt = " + zahlzutext(kPi * square(chord / 4), 1, 1) + " cm²");
}

void drawKnife(TZeichenkontext& k, const Arbelos& figure) {
  const bool sekantenkreis = k.cb1an;
  const bool arbelostangente = k.cb2an;
  const bool arbelosrechteck = k.cb3an;
  const bool tangentenkreis = k.cb4an;
  const bool masse = k.cb5an;

  drawHalfDisc(k.noPen().fill(tint(kYellow, 0.55)), figure.a, figure.b);
  drawHalfDisc(k.pen(kInk).fill(kWhite), figure.a, figure.f);
  drawHalfDisc(k, figure.f, figure.b);
  drawFrame(k, figure);
  k.pen(kGray, kThin).polyline({figure.a, figure.c(), figure.b});
  if (sekantenkreis) k.pen(kRed).fill(glaze(kRed, 0.16)).kreisrealversetzt(circleOver(figure.f, figure.c()));
  if (arbelostangente || arbelosrechteck) drawTangent(k, figure);
  if (tangentenkreis) drawTouchingCircle(k, figure);
  if (masse) noteArea(k, figure);
}

/// Whether the quarter circles about A and B through F are drawn, which reach as high above the base line as F lies
/// from B or from A.
bool showsQuarterCircles(const Scene& s) {
  const bool apolloniusKreis = s.cb2an;
  const bool bankoffKreis = s.cb3an;
  const bool verschobeneKreise = s.cb4an;

  return s.selectedRadio() == 2 && (apolloniusKreis || bankoffKreis || verschobeneKreise);
}

/// F swings between A and B, and with the quarter circles only as far as they stay in the picture.
void swingF(Scene& s) {
  const TPunktmenge& p = s.punktmenge;
  const double room = p[1].y - s.bounds().top;
  const double span = distance(p[1], p[2]);
  const double gap = showsQuarterCircles(s) ? std::min(std::max(span - room, kLeastPart), span / 2) : kLeastPart;
  swingBetween(3, 1, 2, gap)(s);
}

/// With check box 4 they are moved up to where the circles about A and B through F meet the big semicircle.
void drawTwins(TZeichenkontext& k, const Arbelos& figure) {
  const bool verschobeneKreise = k.cb4an;

  const auto draw = [&](double part, int side, const char* name, Color color) {
    const double height = part * std::sqrt(1 - (verschobeneKreise ? square(part) : part));
    const Vec2 center = figure.at(figure.share(), height) + Vec2{side * figure.twinRadius(), 0};
    k.pen(kBlue).fill(tint(color, 0.3)).kreisrealversetzt(center, figure.twinRadius());
    k.font(kInk, 11).textschreiben(center, name, Anchor::Center);
  };
  draw(figure.share(), -1, "K₁", kTeal);
  draw(1 - figure.share(), +1, "K₂", kOrange);
}

void drawArchimedeanCircles(TZeichenkontext& k, const Arbelos& figure) {
  const bool archimedesKreise = k.cb1an;
  const bool apolloniusKreis = k.cb2an;
  const bool bankoffKreis = k.cb3an;
  const bool verschobeneKreise = k.cb4an;
  const bool masse = k.cb5an;

  const double t = figure.share();
  const double radius = figure.twinRadius();
  drawHalfDiscs(k, figure);
  if (archimedesKreise || verschobeneKreise) drawTwins(k, figure);
  if (apolloniusKreis) {
    const Vec2 center = figure.at(t * (1 + 3 * t - 2 * t * t) / 2, t * (1 - t) * std::sqrt((2 - t) * (1 + t)));
    k.pen(kPurple).fill(glaze(kPurple, 0.25)).kreisrealversetzt(center, radius);
  }
  if (showsQuarterCircles(k)) {
    k.dashed(kNavy).arc({figure.a, distance(figure.a, figure.f)}, 0, kPi / 2);
    k.arc({figure.b, distance(figure.b, figure.f)}, kPi / 2, kPi / 2);
  }
  if (bankoffKreis) k.pen(kGreen).fill(glaze(kGreen, 0.25)).kreisrealversetzt(figure.f - Vec2{0, radius}, radius);
  if (masse) noteArcs(k, figure);
}

struct Figure {
  void (*draw)(TZeichenkontext&, const Arbelos&);
  std::array<const char*, 4> checks;
};
constexpr Figure kFigures[] = {
    {drawKnife, {"Sekantenkreis", "Arbelostangente", "Arbelosrechteck", "Tangentenkreis"}},
    {drawArchimedeanCircles, {"Archimedes-Kreise", "Apollonius-Kreis", "Bankoff-Kreis", "verschobene Kreise"}},
    {pappuskreisezeichnen, {"Pappus-Kreise", "Pappus-Kreis 2. Art", "Pappus-Kreis 3. Art", "Inversionskreise"}}};

void arbeloszeichnen(TZeichenkontext& k) {
  const Figure& chosen = kFigures[k.selectedRadio() - 1];
  for (int check = 1; const char* caption : chosen.checks) k.check(check++).caption = caption;
  const Arbelos figure = Arbelos::of(k);
  chosen.draw(k, figure);
  drawPoints(k, figure.c());
}

Action preset(int radio, std::vector<int> checks) {
  return inOrder({selectRadio(radio), checkOnly(std::move(checks))});
}

const Registration registration({
    .number = 107,
    .paint = arbeloszeichnen,
    .grid = Grid::Corner,
    .variants = {{"Arbelos, Archimedische Kreise", preset(2, {1, 5})},
                 {"Archimedische Kreise", preset(2, {1, 5})},
                 {"Kreise nach Archimedes und Pappus", preset(2, {1, 5})},
                 {"Bankoff-Kreis", preset(2, {1, 3, 5})},
                 {"Pappus-Reihe", preset(3, {1})},
                 {"Kreise des Pappus", preset(3, {1, 2})},
                 {"Erweiterte Pappus-Kreise", preset(3, {1, 2, 3})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(30, 310), s.design(390, 310), s.design(170, 310)});
        },
    .drag = onBaseLine(),
    .step = swingF,
});

}  // namespace
}  // namespace demos::arbelos
