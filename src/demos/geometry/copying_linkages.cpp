// Two linkages that copy the path of the point A: the inversor of Peaucellier and the pantograph.

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

constexpr int kDrivenTraceLimit = 450;
constexpr int kDraggedTraceLimit = 490;
/// A point that leaves a gap in a polyline.
constexpr Vec2 kGap{NAN, NAN};

/// A straight piece of a path. `pace` is the move of one step; the length is measured along an axis, in pixels of a
/// picture of full size.
struct Stretch {
  Vec2 pace;
  double length = 100;
};
using Track = std::span<const Stretch>;

constexpr Stretch kSquareToRight[] = {{{1, 0}}, {{0, -1}}, {{-1, 0}}, {{0, 1}}};
constexpr Stretch kSquareToLeft[] = {{{-1, 0}}, {{0, -1}}, {{1, 0}}, {{0, 1}}};
constexpr Stretch kHouse[] = {{{-2, 0}}, {{2, -2}},  {{-2, 0}}, {{2, -2}, 50}, {{2, 2}, 50},
                              {{0, 2}},  {{-2, -2}}, {{0, 2}},  {{2, 0}}};

/// How far the simulation has led A along its path.
struct Drive {
  Vec2 home;    ///< Where A started.
  Vec2 corner;  ///< Where the current stretch began.
  std::size_t stretch = 0;
  double angle = 0;

  /// At the end of a stretch A rests for one step. `scale` shortens the stretches in a small picture.
  Vec2 along(Track track, Vec2 from, int step, double scale) {
    stretch %= track.size();
    const Vec2 next = from + track[stretch].pace * step;
    const Vec2 covered = next - corner;
    if (std::max(std::abs(covered.x), std::abs(covered.y)) <= scale * track[stretch].length + 1e-6) return next;
    ++stretch;
    return corner = from;
  }

  /// A circle through `home`, or a figure eight about its centre; the sign of `radius` mirrors them.
  Vec2 round(double radius, bool figureEight, int step) {
    angle = wrap(angle + step / 45.0, kFullTurn);
    const Vec2 offset = figureEight ? Vec2{std::cos(2 * angle + kPi / 4), -std::sin(angle + kPi / 4)} : heading(angle);
    return home + radius * (offset - Vec2{1, 0});
  }
};

/// The state of either program.
struct Motion {
  Drive drive;
  /// How much smaller than its true measures the linkage is drawn where the picture cannot hold it at the lengths of
  /// its sliders. The points, the trace and the drive are kept at this scale.
  double scale = 1;
};

Drive& driveOf(Scene& s) { return s.state<Motion>().drive; }
double scaleOf(Scene& s) { return s.state<Motion>().scale; }
/// What a length laid out for a picture of full size becomes in this one.
double pathScale(Scene& s) { return s.fitting() * scaleOf(s); }

/// What the two linkages differ in when they are moved.
struct Linkage {
  bool (*reaches)(Scene&, Vec2 a);
  Vec2 (*firstPath)(Scene&);  ///< For radio button 1; gives the next place of A.
  Track secondPath;
  double loopRadius;
  Vec2 (*pivot)(const Scene&);
  /// The scale at which the linkage fits the picture at the lengths of its sliders, drawn about its pivot.
  double (*fittingScale)(const Scene&);

  Vec2 nextPlace(Scene& s) const {
    if (s.r1an) return firstPath(s);
    Drive& drive = driveOf(s);
    if (s.r2an) return drive.along(secondPath, s.punktmenge[1], s.simulationsschritt, pathScale(s));
    return drive.round(loopRadius * pathScale(s), !s.r3an, s.simulationsschritt);
  }

  /// Where the lengths of the sliders ask for another scale, the points, the trace and the drive move towards the
  /// pivot or away from it, so that the figure keeps its shape.
  void rescale(Scene& s) const {
    Motion& motion = s.state<Motion>();
    const double scale = fittingScale(s);
    if (scale == motion.scale) return;
    const double ratio = scale / motion.scale;
    const Vec2 centre = pivot(s);
    const auto move = [&](Vec2& place) {
      if (isFinite(place)) place = lerp(centre, place, ratio);
    };
    move(s.punktmenge[1]);
    for (Vec2& place : s.spur) move(place);
    move(motion.drive.home);
    move(motion.drive.corner);
    motion.scale = scale;
  }

  void step(Scene& s) const {
    const bool spuren = s.cb1an;
    const Vec2 next = nextPlace(s);
    s.simulationlaeuft = reaches(s, next);
    if (!s.simulationlaeuft) return;
    s.punktmenge[1] = next;
    if (spuren) s.addTrace(next, kDrivenTraceLimit);
  }

  void drag(Scene& s, const Drag& move) const {
    const bool spuren = s.cb1an;
    if (move.point == 2) s.punktmenge[2].y = move.from.y;
    if (!reaches(s, s.punktmenge[1])) {
      s.punktmenge[move.point] = move.from;
    } else if (spuren) {
      s.addTrace(s.punktmenge[1], kDraggedTraceLimit);
    }
  }
};

void beginDrive(Scene& s) {
  driveOf(s) = {.home = s.punktmenge[1], .corner = s.punktmenge[1]};
  s.spur.clear();
}

/// Gives the opening picture a trace: one lap of a closed track.
void traceOneLap(Scene& s, Track track) {
  Drive drive{.home = s.punktmenge[1], .corner = s.punktmenge[1]};
  s.spur = {drive.home};
  while (drive.stretch < track.size()) s.spur.push_back(drive.along(track, s.spur.back(), 1, pathScale(s)));
}

/// The trace of A in red and its copy in blue; `image` is missing where the linkage does not reach.
template <typename Image>
void drawTraces(TZeichenkontext& k, Image image) {
  const bool spuren = k.cb1an;

  if (!spuren) return k.spur.clear();
  std::vector<Vec2> copy;
  for (const Vec2 point : k.spur) copy.push_back(image(point).value_or(kGap));
  for (const auto* trace : {&k.spur, &copy}) {
    for (const Vec2 point : *trace) {
      if (isFinite(point)) k.keepInView(point, kThick);
    }
  }
  k.pen(kRed, kThick).polyline(k.spur);
  k.pen(kBlue, kThick).polyline(copy);
}

void reportOutOfReach(TZeichenkontext& k) { k.note("Bei dieser Stablänge erreicht das Gestänge A nicht.", kRed); }

/// How far the corners of a rod drawn as a bar reach beyond its joint: 20 pixels along it and 10 across.
constexpr double kBarReach = 23;

// The inversor: two long bars from the pivot B hold a rhombus with the corner A.

struct Inversor {
  explicit Inversor(Scene& s) : pivot(s.punktmenge[2]), bar(s.regler1 * scaleOf(s)) {}

  Vec2 pivot;
  double bar;
  double side = bar * 5 / 7;

  bool reaches(Vec2 a, double margin = 0) const { return std::abs(distance(pivot, a) - bar) <= side - margin; }
  std::optional<PointPair> joints(Vec2 a) const { return intersect(Circle{pivot, bar}, Circle{a, side}); }
  std::optional<Vec2> inversionspunkt(Vec2 a) const {
    return reaches(a) ? inverted(a, {pivot, std::sqrt(square(bar) - square(side))}) : std::nullopt;
  }
};

void peaucellierinversorzeichnen(TZeichenkontext& k) {
  const bool dickeStaebe = k.cb2an;

  const Inversor inversor(k);
  const auto [a, b] = k.firstPoints<2>();
  const auto joints = inversor.joints(a);
  const auto image = inversor.inversionspunkt(a);
  if (joints && image) {
    const auto [left, right] = *joints;
    drawRods(k.pen(kNavy), dickeStaebe, {{b, left}, {b, right}});
    drawRods(k.pen(kMaroon), dickeStaebe, {{*image, left}, {*image, right}, {a, left}, {a, right}});
    drawTraces(k, [&](Vec2 point) { return inversor.inversionspunkt(point); });
    for (const Vec2 joint : *joints) k.point(joint);
    k.point(*image, "C", kBlue);
  } else {
    reportOutOfReach(k);
  }
  k.punktezeichnen();
}

/// The joints of the long bars swing on a circle about B, whose line runs through the middle of the picture: they
/// stay inside where that circle does.
double inversorScale(const Scene& s) {
  constexpr double kLeast = 0.1;
  const Box picture = s.bounds();
  const double b = s.punktmenge[2].y;
  const double room = std::min(b - picture.top, picture.bottom - b) - kFigureMargin - kBarReach;
  return std::clamp(room / std::max(s.regler1, 1), kLeast, 1.0);
}

/// A runs up and down the picture, and turns where the bars that hold it still lie inside.
Vec2 upAndDown(Scene& s) {
  const bool dickeStaebe = s.cb2an;
  const double margin = dickeStaebe ? kBarRoom : 5;
  const Vec2 a = s.punktmenge[1];
  return {a.x, -s.swing(-a.y, margin - s.malhoehe, -margin, 2)};
}

constexpr Linkage kInversor{
    .reaches = [](Scene& s, Vec2 a) { return Inversor(s).reaches(a, 5); },
    .firstPath = upAndDown,
    .secondPath = kSquareToRight,
    .loopRadius = -100,
    .pivot = [](const Scene& s) { return s.punktmenge[2]; },
    .fittingScale = inversorScale,
};

/// The arms shrink with the picture.
void placeInversor(Scene& s) {
  const double f = s.fitting();
  s.placeSlider(1, std::round(300 * f));
  s.setPoints({s.origin(50 * f), s.origin(-250 * f)});
}

// The pantograph: a parallelogram between A, the elbow, the shoulder and the hinge, on a bar from the pivot.

struct Pantograph {
  Vec2 elbow;
  Vec2 shoulder;
  Vec2 hinge;
  Vec2 pen;
};

Vec2 pantographPivot(const Scene& s) { return s.origin(-200 * s.fitting(), 200 * s.fitting()); }

/// The pose in which the two bars of length `bar` from the pivot reach A, the pen on the extension of A's bar.
std::optional<Pantograph> poseOf(Vec2 pivot, double bar, double extension, Vec2 a) {
  const auto elbows = intersect(Circle{pivot, bar}, Circle{a, bar});
  if (!elbows) return std::nullopt;
  const Vec2 elbow = elbows->front();
  const Vec2 shoulder = lerp(pivot, elbow, 5.0 / 3);
  return Pantograph{elbow, shoulder, shoulder + (a - elbow), shoulder + (a - elbow) * (1 + extension / bar)};
}

double barOf(const Scene& s) { return std::max(s.regler1, 1); }

std::optional<Pantograph> pantographAt(Scene& s, Vec2 a) {
  return poseOf(pantographPivot(s), barOf(s) * scaleOf(s), s.regler2 * scaleOf(s), a);
}

std::optional<Vec2> pantographbildpunkt(Scene& s, Vec2 a) {
  const auto pose = pantographAt(s, a);
  return pose ? std::optional(pose->pen) : std::nullopt;
}

void pantographzeichnen(TZeichenkontext& k) {
  const bool gestaenge = k.cb2an;

  const Vec2 a = k.punktmenge[1];
  const Vec2 pivot = pantographPivot(k);
  if (const auto pose = pantographAt(k, a)) {
    const auto [elbow, shoulder, hinge, pen] = *pose;
    if (gestaenge) {
      drawRods(k.pen(kBrown, kThin), true, {{pivot, shoulder}, {elbow, a}, {a, hinge}, {shoulder, pen}});
      for (const Vec2 joint : {elbow, shoulder, hinge}) k.point(joint);
    }
    drawTraces(k, [&](Vec2 point) { return pantographbildpunkt(k, point); });
    k.point(pen, "", kBlue);
  } else {
    reportOutOfReach(k);
  }
  k.point(pivot, "", kGreen);
  k.punktezeichnentransparent();
}

/// A with a right angle at the elbow.
Vec2 rightAngledPlace(Vec2 pivot, double bar) {
  return pivot + bar * (heading(toRadians(60)) + heading(toRadians(-30)));
}

/// The linkage fits the picture where the figure that the start lays out for the lengths of the sliders does: A with
/// a right angle at the elbow, and one lap of the house about it.
double pantographScale(const Scene& s) {
  const Vec2 pivot = pantographPivot(s);
  Drive drive{.home = rightAngledPlace(pivot, barOf(s))};
  drive.corner = drive.home;
  std::vector<Vec2> reach;
  for (Vec2 a = drive.home; drive.stretch < std::size(kHouse); a = drive.along(kHouse, a, 1, s.fitting())) {
    const auto pose = poseOf(pivot, barOf(s), s.regler2, a);
    if (!pose) continue;
    reach.insert(reach.end(), {a, pose->elbow, pose->shoulder, pose->hinge, pose->pen});
  }
  return s.shrinkingFor(pivot, reach, kFigureMargin + kBarReach);
}

constexpr Linkage kPantograph{
    .reaches = [](Scene& s, Vec2 a) { return pantographAt(s, a).has_value(); },
    .firstPath =
        [](Scene& s) { return driveOf(s).along(kSquareToLeft, s.punktmenge[1], s.simulationsschritt, pathScale(s)); },
    .secondPath = kHouse,
    .loopRadius = 80,
    .pivot = pantographPivot,
    .fittingScale = pantographScale,
};

/// With a right angle at the elbow, and the bars shrunk with the picture.
void placePantograph(Scene& s) {
  s.placeSlider(1, std::round(210 * s.fitting()));
  s.placeSlider(2, std::round(140 * s.fitting()));
  s.setPoints({rightAngledPlace(pantographPivot(s), s.regler1)});
  beginDrive(s);
}

Program programOf(int number, void (*paint)(TZeichenkontext&), const Linkage& linkage, void (*place)(Scene&)) {
  return {
      .number = number,
      .paint =
          [=](TZeichenkontext& k) {
            linkage.rescale(k);
            paint(k);
          },
      .start = inOrder({place, [=](Scene& s) { traceOneLap(s, linkage.secondPath); }}),
      .drag = [=](Scene& s, const Drag& move) { linkage.drag(s, move); },
      .step = [=](Scene& s) { linkage.step(s); },
      .onSimulationStart = beginDrive,
  };
}

const Registration inversor(programOf(206, peaucellierinversorzeichnen, kInversor, placeInversor));
const Registration pantograph(programOf(204, pantographzeichnen, kPantograph, placePantograph));

}  // namespace
}  // namespace demos
