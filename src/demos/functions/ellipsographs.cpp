// Two linkages that turn the circle of a crank into an ellipse.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

enum Linkage { kDelaunay = 1, kDeWitt };
/// The third slider's value with which each linkage draws its whole ellipse inside the picture: the pen's place on
/// the rods of the rhombus, the extension of de Witt's rod.
constexpr int kDelaunayShare = 135, kDeWittFactor = 170;

Circle crankOf(const Scene& s) { return {s.punktmenge[1], 1.0 * s.regler2}; }
Vec2 crankPin(const Scene& s) { return crankOf(s).at(toRadians(s.regler1)); }

/// Draws the guide of the sliders, and the ellipse into which `pen` maps the crank's circle.
void drawGuideAndTrace(TZeichenkontext& k, double guideY, const std::function<Vec2(Vec2)>& pen) {
  const bool ganzeEllipse = k.cb1an;
  const bool dickeKurve = k.cb2an;

  if (!k.achsenschalter || guideY != k.mitte) k.pen(kInk, kThin).geraderealversetzt({0, guideY}, {1, guideY});
  k.pen(kBlue, dickeKurve ? kThick : kThin);
  k.curve([&](double t) { return pen(crankOf(k).at(t)); }, 0, ganzeEllipse ? kFullTurn : toRadians(k.regler1));
}

/// A rod as long as the crank leads to a slider and carries the pen beyond it.
void ellipsographkurbelzeichnen(TZeichenkontext& k) {
  const bool staebeAlsLeisten = k.cb3an;

  const Vec2 a = k.punktmenge[1];
  const auto slider = [&](Vec2 pin) { return Vec2{2 * pin.x - a.x, a.y}; };
  const auto pen = [&](Vec2 pin) { return lerp(pin, slider(pin), 1 + k.regler3 / 100.0); };
  const Vec2 p = crankPin(k);

  drawGuideAndTrace(k, a.y, pen);
  drawRods(k.pen(kRed), staebeAlsLeisten, {{a, p}, {p, pen(p)}});
  k.point(p, "P");
  k.point(slider(p), "C");
  k.point(pen(p), "D");
}

/// Two rods lead to sliders on the x axis. A rhombus on them stretches the crank's circle at right angles to it.
void drawRhombusLinkage(TZeichenkontext& k) {
  const bool staebeAlsLeisten = k.cb3an;

  const double share = k.regler3 / 100.0;
  const double rodLength = std::abs(k.punktmenge[1].y - k.mitte) + k.regler2;
  const auto pen = [&](Vec2 pin) { return lerp(pin, {pin.x, k.mitte}, 2 * share); };
  const Vec2 p = crankPin(k);
  const double spread = std::sqrt(std::abs(square(rodLength) - square(p.y - k.mitte)));
  const Vec2 c{p.x - spread, k.mitte};
  const Vec2 d{p.x + spread, k.mitte};
  const Vec2 e = lerp(p, c, share);
  const Vec2 f = lerp(p, d, share);

  drawGuideAndTrace(k, k.mitte, pen);
  drawRods(k.pen(kRed), staebeAlsLeisten,
           {rodReaching(p, c, share), rodReaching(p, d, share), {e, pen(p)}, {f, pen(p)}});
  for (const auto& [name, joint] : {std::pair{"P", p}, {"C", c}, {"D", d}, {"E", e}, {"F", f}, {"Q", pen(p)}}) {
    k.point(joint, name);
  }
}

void ellipsographzeichnen(TZeichenkontext& k) {
  const bool rhombus = k.selectedRadio() == kDelaunay;
  k.slider(3).caption = rhombus ? "relative Lage" : "Längenfaktor";
  k.pen(kGreen).kreisrealversetzt(crankOf(k));
  rhombus ? drawRhombusLinkage(k) : ellipsographkurbelzeichnen(k);
  k.punktezeichnen();
}

/// The two linkages read the third slider differently, so a change of linkage starts from the other's own value.
void changeLinkage(Scene& s) { s.setSlider(3, s.selectedRadio() == kDelaunay ? kDelaunayShare : kDeWittFactor); }

const Registration registration({
    .number = 65,
    .paint = ellipsographzeichnen,
    .labels = {{1, inDegrees()}, {3, dividedBy(100)}},
    .variants = {{"Ellipsograph von Delaunay", inOrder({selectRadio(kDelaunay), sliderAt(3, kDelaunayShare)})},
                 {"Ellipsograph nach de Witt", selectRadio(kDeWitt)}},
    .start = [](Scene& s) { s.setPoints({s.origin(0, -100)}); },
    .step = turnSlider(1),
    .onRadio = changeLinkage,
});

}  // namespace
}  // namespace demos
