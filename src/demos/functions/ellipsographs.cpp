// Two linkages that turn the circle of a crank into an ellipse.

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

enum Linkage { kDelaunay = 1, kDeWitt };
/// The third slider's value with which each linkage draws its whole ellipse inside the picture: the pen's place on
/// the rods of the rhombus, the extension of de Witt's rod.
constexpr int kDelaunayShare = 135, kDeWittFactor = 170;

/// Room around the joints for the ends of the rods drawn as bars, which reach 20 pixels beyond them and are 20 wide.
constexpr double kMargin = 24;
constexpr int kSamplesPerTurn = 72;

/// Where the user put the crank's centre A, and where it was drawn after the figure had been shrunk to fit.
struct Placement {
  std::optional<Vec2> placed;
  Vec2 drawn;
  double scale = 1;
};

/// The crank as placed, shrunk about the origin by `scale`.
Circle crankOf(const Scene& s, Vec2 placed, double scale) {
  return {lerp(s.origin(), placed, scale), scale * s.regler2};
}

/// de Witt: a rod as long as the crank leads from its pin P to a slider C on the line through the crank's centre A,
/// and carries the pen D on its extension.
Vec2 deWittSlider(const Circle& crank, Vec2 pin) { return {2 * pin.x - crank.center.x, crank.center.y}; }
Vec2 deWittPen(const Scene& s, const Circle& crank, Vec2 pin) {
  return lerp(pin, deWittSlider(crank, pin), 1 + s.regler3 / 100.0);
}
std::array<Vec2, 3> deWittJoints(const Scene& s, const Circle& crank, double angle) {
  const Vec2 p = crank.at(angle);
  return {p, deWittSlider(crank, p), deWittPen(s, crank, p)};
}

/// Delaunay: two rods from the pin P lead to sliders C and D on the guide through the origin; a rhombus on them, with
/// its joints E and F at the share of the rods that the third slider gives, carries the pen Q. The joints P, C, D, E,
/// F, Q.
std::array<Vec2, 6> rhombusJoints(const Scene& s, const Circle& crank, double angle) {
  const double share = s.regler3 / 100.0;
  const double rodLength = std::abs(crank.center.y - s.mitte) + crank.radius;
  const Vec2 p = crank.at(angle);
  const double spread = std::sqrt(std::abs(square(rodLength) - square(p.y - s.mitte)));
  const Vec2 c{p.x - spread, s.mitte};
  const Vec2 d{p.x + spread, s.mitte};
  return {p, c, d, lerp(p, c, share), lerp(p, d, share), lerp(p, {p.x, s.mitte}, 2 * share)};
}

bool isRhombus(const Scene& s) { return s.selectedRadio() == kDelaunay; }

/// Every joint of the linkage over a whole turn of the crank, and the crank's circle.
std::vector<Vec2> sweptJoints(const Scene& s, const Circle& crank) {
  std::vector<Vec2> joints;
  for (int i = 0; i < kSamplesPerTurn; ++i) {
    const double angle = kFullTurn * i / kSamplesPerTurn;
    joints.push_back(crank.at(angle));
    if (isRhombus(s)) {
      std::ranges::copy(rhombusJoints(s, crank, angle), std::back_inserter(joints));
    } else {
      std::ranges::copy(deWittJoints(s, crank, angle), std::back_inserter(joints));
    }
  }
  return joints;
}

/// How much the figure must shrink about the origin so that a whole turn stays in the picture: 1 where it fits. The
/// crank's angle does not change it, so the figure keeps its size while the crank turns.
double fittingScale(const Scene& s, Vec2 placed) {
  const Box picture = s.bounds();
  const Vec2 o = s.origin();
  double scale = 1;
  const auto limit = [&scale](double room, double reach) {
    if (reach > 0) scale = std::min(scale, std::max(room, 0.0) / reach);
  };
  for (const Vec2 joint : sweptJoints(s, crankOf(s, placed, 1))) {
    limit(o.x - picture.left - kMargin, o.x - joint.x);
    limit(picture.right - o.x - kMargin, joint.x - o.x);
    limit(o.y - picture.top - kMargin, o.y - joint.y);
    limit(picture.bottom - o.y - kMargin, joint.y - o.y);
  }
  return scale;
}

/// The crank of this paint. A stays where it is drawn, so that it can be caught and dragged; a place that it has been
/// dragged to counts as placed at the scale of the last paint.
Circle fittedCrank(Scene& s) {
  Placement& last = s.state<Placement>();
  Vec2& a = s.punktmenge[1];
  if (!last.placed || a != last.drawn) last.placed = lerp(s.origin(), a, 1 / last.scale);
  last.scale = fittingScale(s, *last.placed);
  a = last.drawn = lerp(s.origin(), *last.placed, last.scale);
  return crankOf(s, *last.placed, last.scale);
}

/// Draws the guide of the sliders, and the ellipse into which `pen` maps the crank's circle.
void drawGuideAndTrace(TZeichenkontext& k, const Circle& crank, double guideY, const std::function<Vec2(Vec2)>& pen) {
  const bool ganzeEllipse = k.cb1an;
  const bool dickeKurve = k.cb2an;

  if (!k.achsenschalter || guideY != k.mitte) k.pen(kInk, kThin).geraderealversetzt({0, guideY}, {1, guideY});
  k.pen(kBlue, dickeKurve ? kThick : kThin);
  k.curve([&](double t) { return pen(crank.at(t)); }, 0, ganzeEllipse ? kFullTurn : toRadians(k.regler1));
}

void ellipsographkurbelzeichnen(TZeichenkontext& k, const Circle& crank) {
  const bool staebeAlsLeisten = k.cb3an;

  const auto [p, c, d] = deWittJoints(k, crank, toRadians(k.regler1));
  drawGuideAndTrace(k, crank, crank.center.y, [&](Vec2 pin) { return deWittPen(k, crank, pin); });
  drawRods(k.pen(kRed), staebeAlsLeisten, {{crank.center, p}, {p, d}});
  k.point(p, "P");
  k.point(c, "C");
  k.point(d, "D");
}

void drawRhombusLinkage(TZeichenkontext& k, const Circle& crank) {
  const bool staebeAlsLeisten = k.cb3an;

  const double share = k.regler3 / 100.0;
  const auto joints = rhombusJoints(k, crank, toRadians(k.regler1));
  const auto [p, c, d, e, f, q] = joints;
  drawGuideAndTrace(k, crank, k.mitte, [&](Vec2 pin) { return lerp(pin, {pin.x, k.mitte}, 2 * share); });
  drawRods(k.pen(kRed), staebeAlsLeisten, {rodReaching(p, c, share), rodReaching(p, d, share), {e, q}, {f, q}});
  constexpr std::array kNames{"P", "C", "D", "E", "F", "Q"};
  for (std::size_t i = 0; i < joints.size(); ++i) k.point(joints[i], kNames[i]);
}

void ellipsographzeichnen(TZeichenkontext& k) {
  const bool rhombus = isRhombus(k);
  k.slider(3).caption = rhombus ? "relative Lage" : "Längenfaktor";
  const Circle crank = fittedCrank(k);
  k.pen(kGreen).kreisrealversetzt(crank);
  rhombus ? drawRhombusLinkage(k, crank) : ellipsographkurbelzeichnen(k, crank);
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
