// Sine, cosine and tangent as segments at the unit circle, carried over to an angle axis where they trace the graphs.

#include "demos/engine/demo.h"

namespace demos {
namespace {

// The slider counts tenths of a degree.
constexpr int kRightAngle = 900;
constexpr int kHalfTurn = 2 * kRightAngle;
constexpr int kWholeTurn = 4 * kRightAngle;

constexpr int kWidth = 860;
constexpr int kHeight = 720;
constexpr double kRadius = 100;
constexpr double kCircleColumn = 130;
constexpr double kZeroColumn = 280;
constexpr double kAxisEnd = kWidth - 12;
constexpr double kPixelsPerRadian = (kAxisEnd - 40 - kZeroColumn) / kFullTurn;
constexpr double kCosineDrop = 250;

/// A function with its own pair of axes.
struct Diagram {
  const char* title;
  double (*function)(double);
  Color color;
  double row;    ///< Of the angle axis.
  double reach;  ///< Of the vertical axis, to either side.

  Vec2 place(double angle, double value) const {
    return {kZeroColumn + angle * kPixelsPerRadian, row - kRadius * value};
  }
  Vec2 at(double angle) const { return place(angle, function(angle)); }
};

double turnOfP(const Scene& s) { return toRadians(s.regler1 / 10.0); }
bool hasTangent(int position) { return position % kHalfTurn != kRightAngle; }

void drawAxes(TZeichenkontext& k, const Diagram& diagram) {
  const bool achseInGrad = k.cb1an;

  constexpr const char* kInRadians[] = {"π/2", "π", "3π/2", "2π"};
  const Vec2 guide{0, diagram.reach - 30};  // ends below the title
  k.dotted(kSilver).font(kGray, 9);
  for (int quarter = 1; quarter <= 4; ++quarter) {
    const Vec2 tick = diagram.place(quarter * kPi / 2, 0);
    k.linieint(tick - guide, tick + guide);
    k.textschreiben(tick + Vec2{3, 3}, achseInGrad ? std::to_string(90 * quarter) + "°" : kInRadians[quarter - 1]);
  }
  for (const int value : {1, -1}) {
    const Vec2 level = diagram.place(0, value);
    k.linieint(level, {kAxisEnd, level.y});
    k.textschreiben(level - Vec2{4, 0}, std::to_string(value), Anchor::BottomRight);
  }
  const Vec2 zero = diagram.place(0, 0);
  const Vec2 top = zero - Vec2{0, diagram.reach};
  k.textschreiben(zero + Vec2{3, 3}, "0");
  k.pen(kInk, kThin).font(kInk).arrow(zero - Vec2{20, 0}, {kAxisEnd, zero.y});
  k.arrow(zero + Vec2{0, diagram.reach - 20}, top);
  k.textschreiben({kAxisEnd, zero.y - 7}, "x", Anchor::BottomRight);
  k.textschreiben(top + Vec2{9, 0}, "y");
  k.font(diagram.color, 16).textschreiben({diagram.place(kPi, 0).x, top.y}, diagram.title, Anchor::Top);
}

void wertkreuzzeichnen(TZeichenkontext& k, Vec2 at) {
  for (const Vec2 arm : {Vec2{4, 4}, Vec2{4, -4}}) k.linieint(at - arm, at + arm);
}

void drawDiagram(TZeichenkontext& k, const Diagram& diagram) {
  const bool ganzePeriode = k.cb4an;
  const bool werteAlle15Grad = k.cb5an;

  const auto within = [&](double angle) {
    const Vec2 point = diagram.at(angle);
    return std::abs(point.y - diagram.row) <= diagram.reach ? point : Vec2{std::nan(""), 0};
  };
  drawAxes(k, diagram);
  const double end = ganzePeriode ? (kAxisEnd - 20 - kZeroColumn) / kPixelsPerRadian : turnOfP(k);
  k.pen(diagram.color, kThick).curve(within, -10 / kPixelsPerRadian, end);
  k.pen(kMaroon);
  for (int degrees = 0; werteAlle15Grad && degrees <= 360; degrees += 15)
    wertkreuzzeichnen(k, within(toRadians(degrees)));
}

/// The line from `source` to the graph, and the function's value as a segment on the angle axis.
void carryOver(TZeichenkontext& k, const Diagram& diagram, Vec2 source, const char* name) {
  const Vec2 value = diagram.at(turnOfP(k));
  const Vec2 base{value.x, diagram.row};
  k.dashed(diagram.color).linieint(source, value);
  k.pen(diagram.color, kThick).linieint(value, base);
  k.point(value);
  k.font(diagram.color, 11).textschreiben(midpoint(value, base) + Vec2{6, 0}, name, Anchor::Left);
}

/// Returns the point P.
Vec2 drawUnitCircle(TZeichenkontext& k, const Circle& circle) {
  const Vec2 centre = circle.center;
  const Vec2 p = circle.at(turnOfP(k));
  k.dotted(kSilver);
  for (const double level : {-kRadius, kRadius}) k.linieint(centre + Vec2{0, level}, {kZeroColumn, centre.y + level});
  k.pen(kSilver, kThin).linieint(centre - Vec2{kRadius + 20, 0}, {kZeroColumn, centre.y});
  k.linieint(centre - Vec2{0, kRadius + 20}, centre + Vec2{0, kRadius + 20});
  k.pen(kOrange, kThin).fill(glaze(kOrange)).sector({centre, 28}, 0, turnOfP(k));
  k.pen(kInk).noFill().kreisreal(centre, kRadius);
  k.linieint(centre, p);

  k.font(kGray, 9).textschreiben(circle.at(0) + Vec2{4, 3}, "1");
  k.textschreiben(circle.at(kPi) + Vec2{-4, 3}, "-1", Anchor::TopRight);
  k.textschreiben(circle.at(kPi / 2) + Vec2{4, 0}, "1", Anchor::BottomLeft);
  k.font(kInk).textschreiben(centre - Vec2{kRadius + 20, kRadius + 28}, "Einheitskreis");
  return p;
}

/// Quarter arcs turn the abscissa of P into a height in the diagram below.
void drawCosine(TZeichenkontext& k, const Circle& circle, Vec2 p) {
  const Diagram cosine{"Kosinus", [](double x) { return std::cos(x); }, kRed, circle.center.y + kCosineDrop, 130};
  const Vec2 pivot{kZeroColumn, circle.center.y + kRadius};
  const auto turnDown = [&](Vec2 from) {
    k.linieint(from, {from.x, pivot.y});
    k.arc({pivot, pivot.x - from.x}, kPi, kPi / 2);
  };
  drawDiagram(k, cosine);
  k.dotted(kSilver);
  for (const Vec2 guide : {circle.at(0), circle.center, circle.at(kPi)}) turnDown(guide);
  const Vec2 abscissa{p.x, circle.center.y};
  k.dashed(kRed);
  turnDown(abscissa);
  k.pen(kRed, kThick).linieint(circle.center, abscissa);
  carryOver(k, cosine, pivot + Vec2{0, pivot.x - p.x}, "v");
}

void drawSine(TZeichenkontext& k, bool withCosine) {
  const Circle circle{{kCircleColumn, withCosine ? 320 : kHeight / 2}, kRadius};
  const Diagram sine{"Sinus", [](double x) { return std::sin(x); }, kBlue, circle.center.y, 130};
  const Vec2 p = drawUnitCircle(k, circle);
  drawDiagram(k, sine);
  if (withCosine) drawCosine(k, circle, p);
  k.pen(kBlue, kThick).linieint({p.x, sine.row}, p);
  carryOver(k, sine, p, "u");
  k.point(p, "P");
}

void tangensdefinitionzeichnen(TZeichenkontext& k) {
  const Circle circle{{kCircleColumn, kHeight / 2}, kRadius};
  const Diagram tangent{"Tangens", [](double x) { return std::tan(x); }, kBlue, circle.center.y, kHeight / 2 - 12};
  const Vec2 p = drawUnitCircle(k, circle);
  drawDiagram(k, tangent);
  if (hasTangent(k.regler1)) {
    const Vec2 t{circle.at(0).x, tangent.at(turnOfP(k)).y};
    k.pen(kBlue, kThin).linieint(p, t);
    k.pen(kBlue, kThick).linieint(circle.at(0), t);
    carryOver(k, tangent, t, "t");
    k.point(t, "T");
  }
  k.point(p, "P");
}

void winkelwertetexte(TZeichenkontext& k) {
  const auto value = [](double x) { return zahlzutext(x, 1, 5); };
  const double angle = turnOfP(k);
  k.note("Winkel = " + zahlzutext(k.regler1 / 10.0, 1, 1) + "°");
  k.note("Bogenmaß = " + value(angle));
  k.note("   = " + piFractionText(k.regler1, kHalfTurn));
  k.note("Sinus = " + value(std::sin(angle)));
  k.note("Kosinus = " + value(std::cos(angle)));
  k.note("Tangens = " + (hasTangent(k.regler1) ? value(std::tan(angle)) : "unbestimmt"));
  k.note("Kotangens = " + (k.regler1 % kHalfTurn != 0 ? value(1 / std::tan(angle)) : "unbestimmt"));
}

void sinusdefinitionzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb3an;

  k.fit(kWidth, kHeight);
  if (k.r3an) {
    tangensdefinitionzeichnen(k);
  } else {
    drawSine(k, k.r2an);
  }
  if (werteAnzeigen) winkelwertetexte(k);
}

void turnBackwards(Scene& s) {
  const int next = s.regler1 - s.simulationsschritt;
  s.setSlider(1, next <= 0 ? next + kWholeTurn : next);
}

const Registration registration({
    .number = 137,
    .paint = sinusdefinitionzeichnen,
    .centred = false,
    .labels = {{1, dividedBy(10, 1, "°")}},
    .variants = {{"Definition der Sinusfunktion", selectRadio(1)},
                 {"Definition der Tangensfunktion", selectRadio(3)},
                 {"Tangens, Definition", selectRadio(3)}},
    .step = ifChecked(2, turnBackwards, turnSlider(1, kWholeTurn)),
});

}  // namespace
}  // namespace demos
