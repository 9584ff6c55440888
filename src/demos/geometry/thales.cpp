// The angle in a semicircle is a right angle, and the lunes over the legs are together as large as the triangle.

#include "demos/engine/demo.h"
#include "demos/geometry/arc_outline.h"

namespace demos {
namespace {

constexpr double kLeastGap = 5;

// Lengths are shown in millimetres and areas in square centimetres.
constexpr double kPixelsPerMillimetre = 2;
std::string lengthText(double pixels, int decimals = 1) {
  return zahlzutext(pixels / kPixelsPerMillimetre, 1, decimals);
}
std::string areaText(double pixels) { return zahlzutext2(pixels / square(10 * kPixelsPerMillimetre)) + " cm²"; }

/// A chord of the semicircle, which runs counter-clockwise from `from` to `to`.
struct Leg {
  Circle rim;
  Vec2 from;
  Vec2 to;

  Vec2 middle() const { return midpoint(from, to); }
  double centralAngle() const { return innerAngle(from, rim.center, to); }

  std::vector<Vec2> lune() const {
    return arcOutline({{{middle(), distance(from, to) / 2}, bearing(to, from), kPi},
                       {rim, bearing(rim.center, to), -centralAngle()}});
  }
  double luneArea() const {
    const double segment = (centralAngle() - std::sin(centralAngle())) * square(rim.radius) / 2;
    return kPi * lengthSquared(to - from) / 8 - segment;
  }
  /// The largest circle between the chord and its arc.
  Circle segmentCircle() const {
    const Vec2 top = rim.nearest(middle());
    return {midpoint(middle(), top), distance(middle(), top) / 2};
  }
};

/// C lies on the semicircle over AB, right above F.
struct Figure {
  Vec2 a;
  Vec2 b;
  Vec2 f;
  Vec2 c = f - Vec2{0, std::sqrt(std::max((f.x - a.x) * (b.x - f.x), 0.0))};
  Circle rim{midpoint(a, b), distance(a, b) / 2};
  Leg bc{rim, b, c};
  Leg ac{rim, c, a};
};

struct InscribedCircle {
  Circle circle;
  const char* centerName;
  const char* radiusName;
  Color color;
};

std::vector<InscribedCircle> chosenCircles(const Scene& s, const Figure& figure) {
  const bool inkreis = s.cb1an;
  const bool kreiseUeberDenKatheten = s.cb2an;
  const bool inkreiseDerTeildreiecke = s.cb3an;

  std::vector<InscribedCircle> circles;
  const auto addIncircle = [&](Vec2 p, Vec2 q, const char* centerName, const char* radiusName, Color color) {
    if (const auto circle = dreieckskreise(p, q, figure.c).incircle) {
      circles.push_back({*circle, centerName, radiusName, color});
    }
  };
  if (inkreis) addIncircle(figure.a, figure.b, "I", "Inkreisradius", kRed);
  if (kreiseUeberDenKatheten) {
    circles.push_back({figure.bc.segmentCircle(), "S", "Außenkreisradius", kBlue});
    circles.push_back({figure.ac.segmentCircle(), "T", "Außenkreisradius", kBlue});
  }
  if (inkreiseDerTeildreiecke) {
    addIncircle(figure.a, figure.f, "U", "Innenkreisradius", kGreen);
    addIncircle(figure.b, figure.f, "V", "Innenkreisradius", kGreen);
  }
  return circles;
}

/// The altitude divides the right angle into the two base angles.
void drawAngles(TZeichenkontext& k, const Figure& figure) {
  constexpr double kRadius = 52;
  const auto& [a, b, f, c, rim, bc, ac] = figure;
  k.angleMark(b, a, c, kBlue, "α", kRadius);
  k.angleMark(f, c, b, kBlue, "α", kRadius);
  k.angleMark(c, b, a, kGreen, "β", kRadius);
  k.angleMark(a, c, f, kGreen, "β", kRadius);
  k.pen(kInk, kThin).fill(kYellow).sector({c, 20}, bearing(c, a), kPi / 2);
  k.linieintversetzt(c, rim.center);
}

void writeMeasures(TZeichenkontext& k, const Figure& figure, std::span<const InscribedCircle> circles) {
  k.note("Hypotenuse AB = " + lengthText(distance(figure.a, figure.b), 0));
  k.note("Kathete AC = " + lengthText(distance(figure.a, figure.c)));
  k.note("Kathete BC = " + lengthText(distance(figure.b, figure.c)));
  k.note("Winkel Alpha = " + winkelzutext(innerAngle(figure.b, figure.a, figure.c), 1, 1) + "°");
  k.note("Winkel Beta = " + winkelzutext(innerAngle(figure.a, figure.b, figure.c), 1, 1) + "°");
  for (const InscribedCircle& entry : circles) {
    k.note(entry.radiusName + (" = " + lengthText(entry.circle.radius)), entry.color);
  }
}

void writeLuneAreas(TZeichenkontext& k, const Figure& figure) {
  const double overBc = figure.bc.luneArea();
  const double overAc = figure.ac.luneArea();
  const auto write = [&](int line, Color color, const std::string& text) {
    k.font(color).textschreiben(k.design(200, 335) + Vec2{0, 22 * line}, text, Anchor::Top);
  };
  write(0, kInk, "Flächeninhalt Dreieck = Flächeninhalt Möndchen = " + areaText(overBc + overAc));
  write(1, kRed, "Flächeninhalt Möndchen über BC = " + areaText(overBc));
  write(2, kOlive, "Flächeninhalt Möndchen über AC = " + areaText(overAc));
}

void satzdesthaleszeichnen(TZeichenkontext& k) {
  const bool moendchen = k.cb4an;
  const bool winkel = k.cb5an;
  const bool messwerte = k.cb6an;

  const auto [a, b, f] = k.firstPoints<3>();
  const Figure figure{a, b, f};
  const std::vector<InscribedCircle> circles = chosenCircles(k, figure);

  if (moendchen) {
    k.pen(kInk, kThin).fill(glaze(kYellow, 0.55)).polygon(figure.ac.lune());
    k.fill(glaze(kRed, 0.35)).polygon(figure.bc.lune());
  }
  k.pen(kInk).arc(figure.rim, 0, kPi);
  k.pen(kInk, kThick).fill(glaze(kSilver, 0.25)).polygon({a, b, figure.c});
  if (winkel) drawAngles(k, figure);
  k.pen(kInk, kThin).linieintversetzt(figure.c, f);
  for (const InscribedCircle& entry : circles) {
    k.pen(entry.color).fill(glaze(entry.color, 0.08)).kreisrealversetzt(entry.circle);
  }

  if (winkel) k.point(figure.rim.center, "M", kBlue);
  for (const InscribedCircle& entry : circles) k.point(entry.circle.center, entry.centerName);
  k.point(figure.c, "C");
  k.punktezeichnen({"A", "B", "F"});
  if (messwerte) writeMeasures(k, figure, circles);
  if (messwerte && moendchen) writeLuneAreas(k, figure);
}

const Registration registration({
    .number = 35,
    .paint = satzdesthaleszeichnen,
    .grid = Grid::Corner,
    .variants = {{"Möndchen des Hippokrates", checkOnly({4, 6})},
                 {"Satz des Thales und Möndchen", checkOnly({4, 5, 6})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(60, 310), s.design(340, 310), s.design(170, 310)});
        },
    .drag = onBaseLine(),
    .step = swingBetween(3, 1, 2, kLeastGap),
});

}  // namespace
}  // namespace demos
