// A damped pendulum, two coupled pendulums, and a swinging rod, each with diagrams over time.
// Lengths are millimetres, times are seconds.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kGravity = 9810;
constexpr double kPixelsPerMillimetre = 0.5;
constexpr double kPixelsPerSecond = 40;
constexpr double kSecondsPerStep = 0.0125;

// The layout, in a picture of `kStage` pixels.
constexpr ui::Size kStage{860, 640};
constexpr Vec2 kLeftHook{110, 40};
constexpr Vec2 kRightHook{260, 40};
constexpr Vec2 kMiddleHook = midpoint(kLeftHook, kRightHook);
constexpr Box kUpperDiagram{380, 50, 845, 300};
constexpr Box kLowerDiagram{380, 365, 845, 615};
constexpr double kSweepSeconds = 10.5;

/// The sideways deflection as a function of time.
using Motion = std::function<double(double)>;

struct Pendulum {
  Vec2 hook;
  double length;
  Motion deflection;

  double angle(double time) const { return std::asin(limited(deflection(time) / length, -1, 1)); }
  Vec2 end(double time) const { return hook + heading(angle(time) - kPi / 2) * length * kPixelsPerMillimetre; }
  double speed(double time) const {
    constexpr double kInstant = 1e-6;
    return (deflection(time + kInstant) - deflection(time - kInstant)) / (2 * kInstant);
  }
};

double lengthAt(int position) { return std::max(position, 1); }
/// Slider 3 counts tenths of the Earth's gravity.
double gravityShare(const Scene& s) { return std::max(s.regler3, 1) / 10.0; }
double angularFrequency(double length, double gravityShare = 1) { return std::sqrt(gravityShare * kGravity / length); }
/// What is left of the amplitude. The lifetime is `scale` · (11 − damping), and endless without damping.
double decay(double time, int damping, double scale = 1) {
  return damping == 0 ? 1 : std::exp(-time / (scale * std::max(11 - damping, 1)));
}

std::string centimetres(double millimetres) { return zahlzutext2(millimetres / 10) + " cm"; }
std::string periodText(double omega, int decimals) { return zahlzutext(kFullTurn / omega, 1, decimals) + " s"; }

void drawStage(TZeichenkontext& k, std::initializer_list<Vec2> hooks) {
  k.fit(kStage.width, kStage.height);
  for (const Vec2 hook : hooks) k.dotted().linieint(hook, {hook.x, 430});
  k.pen(kInk, kThin).fill(tint(kBlue, 0.3)).rectangle({20, 20}, {350, kLeftHook.y});
}

void drawThreadPendulum(TZeichenkontext& k, const Pendulum& pendulum, Color color) {
  const Vec2 bob = pendulum.end(k.simulationszeit);
  k.pen(kRed, 2).linieint(pendulum.hook, bob);
  k.ball(bob, 18, color);
}

/// A row without a value is a heading.
void writeValues(TZeichenkontext& k, std::initializer_list<std::pair<const char*, std::string>> rows) {
  for (double y = 475; const auto& [name, value] : rows) {
    k.font(value.empty() ? kNavy : kGray, 10, value.empty()).textschreiben({30, y}, name);
    k.font(kInk).textschreiben({215, y}, value);
    y += 21;
  }
}

/// Like an oscilloscope: the curve runs up to the present, and starts again on the left when the frame is full.
void drawDiagram(TZeichenkontext& k, const Box& frame, const char* caption, Color color, const Motion& motion) {
  constexpr double kHeightPerMillimetre = 0.7;
  const double now = k.simulationszeit;
  const double begin = std::floor(now / kSweepSeconds) * kSweepSeconds;
  const Vec2 zero{frame.left + 15, frame.center().y};
  const auto at = [&](double time) {
    return zero + Vec2{(time - begin) * kPixelsPerSecond, -motion(time) * kHeightPerMillimetre};
  };
  k.font(kInk).textschreiben(frame.topLeft() - Vec2{0, 22}, caption);
  k.pen(kSilver, kThin).fill(kWhite).rectangle(frame.topLeft(), frame.bottomRight());
  k.pen(kGray, kThin).arrow(zero - Vec2{8, 0}, {frame.right - 6, zero.y});
  k.arrow({zero.x, frame.bottom - 6}, {zero.x, frame.top + 6});
  k.pen(color).curve(at, begin, now);
  k.point(at(now), {}, color);
}

/// The weight, split along the thread and across it.
void drawForces(TZeichenkontext& k, Vec2 bob, double angle) {
  constexpr Vec2 kWeight{0, 90};
  const Vec2 along = heading(angle - kPi / 2) * kWeight.y * std::cos(angle);
  k.pen(kBlue, 2).arrow(bob, bob + kWeight);
  k.pen(kRed, 2).arrow(bob, bob + along);
  k.pen(kInk, 2).arrow(bob, bob + kWeight - along);
}

void pendelschwingungzeichnen(TZeichenkontext& k) {
  const bool kraefte = k.cb1an;

  constexpr double kWeightOnEarth = 1000;  // mN
  const double now = k.simulationszeit;
  const double omega = angularFrequency(lengthAt(k.regler2), gravityShare(k));
  const Pendulum pendulum{kMiddleHook, lengthAt(k.regler2),
                          [&](double t) { return k.regler1 * decay(t, k.regler4) * std::sin(omega * t); }};
  const double angle = pendulum.angle(now);

  drawStage(k, {kMiddleHook});
  drawThreadPendulum(k, pendulum, tint(kTeal, 0.7));
  if (kraefte) drawForces(k, pendulum.end(now), angle);
  writeValues(k, {{"Auslenkung", centimetres(pendulum.deflection(now))},
                  {"Geschwindigkeit", centimetres(pendulum.speed(now)) + "/s"},
                  {"Schwingungsdauer", periodText(omega, 2)},
                  {"Auslenkwinkel", winkelzutext(angle, 1, 1) + "°"},
                  {"Rücktreibende Kraft", zahlzutext(kWeightOnEarth * gravityShare(k) * std::sin(angle), 1, 1) + " mN"},
                  {"Zeit", zahlzutext2(now) + " s"}});
  drawDiagram(k, kUpperDiagram, "y-t-Diagramm (Elongation)", kTeal, pendulum.deflection);
  drawDiagram(k, kLowerDiagram, "v-t-Diagramm (Geschwindigkeit)", kPurple,
              [&](double t) { return pendulum.speed(t) / omega; });
}

/// A thread with a small weight hangs between the middles of the two pendulums.
void drawCoupling(TZeichenkontext& k, Vec2 left, Vec2 right) {
  constexpr double kHalfThread = 105;
  const double sag = std::sqrt(std::max(square(kHalfThread) - square(distance(left, right) / 2), 0.0));
  const Vec2 weight = midpoint(left, right) + Vec2{0, sag};
  k.pen(kRed).polyline({left, weight, right});
  k.ball(weight, 11, kRed);
}

void gekoppelteschwingungzeichnen(TZeichenkontext& k) {
  constexpr double kBeat = 0.1;  // radians a second
  const double now = k.simulationszeit;
  const double length = lengthAt(k.regler2);
  const double omega = angularFrequency(length, gravityShare(k));
  const auto swing = [&](double t) { return k.regler1 * decay(t, k.regler4, 5) * std::sin(omega * t); };
  const Pendulum left{kLeftHook, length, [&](double t) { return std::cos(kBeat * t) * swing(t); }};
  const Pendulum right{kRightHook, length, [&](double t) { return std::sin(kBeat * t) * swing(t); }};

  drawStage(k, {kLeftHook, kRightHook});
  drawCoupling(k, midpoint(left.hook, left.end(now)), midpoint(right.hook, right.end(now)));
  drawThreadPendulum(k, left, kTeal);
  drawThreadPendulum(k, right, kPurple);
  writeValues(k, {{"Pendel 1", ""},
                  {"Auslenkung", centimetres(left.deflection(now))},
                  {"Geschwindigkeit", centimetres(left.speed(now)) + "/s"},
                  {"Schwingungsdauer", periodText(omega, 3)},
                  {"Pendel 2", ""},
                  {"Auslenkung", centimetres(right.deflection(now))},
                  {"Geschwindigkeit", centimetres(right.speed(now)) + "/s"}});
  drawDiagram(k, kUpperDiagram, "y-t-Diagramm (Elongation linkes Pendel)", kTeal, left.deflection);
  drawDiagram(k, kLowerDiagram, "y-t-Diagramm (Elongation rechtes Pendel)", kPurple, right.deflection);
}

void physischespendelzeichnen(TZeichenkontext& k) {
  const double now = k.simulationszeit;
  const double reducedLength = lengthAt(k.regler2) * 2 / 3;  // of a uniform rod that hangs by its end
  const double rodOmega = angularFrequency(reducedLength);
  const double threadOmega = angularFrequency(lengthAt(k.regler3));
  const Pendulum rod{kLeftHook, lengthAt(k.regler2), [&](double t) { return k.regler1 * std::sin(rodOmega * t); }};
  const Pendulum thread{kRightHook, lengthAt(k.regler3),
                        [&](double t) { return k.regler1 * std::sin(threadOmega * t); }};

  drawStage(k, {kLeftHook, kRightHook});
  const Vec2 tip = rod.end(now);
  const Vec2 across = heading(rod.angle(now)) * 5;
  k.pen(kOrange).fill(kYellow).polygon({rod.hook - across, rod.hook + across, tip + across, tip - across});
  drawThreadPendulum(k, thread, kTeal);
  writeValues(k, {{"Fadenpendel", ""},
                  {"Auslenkung", centimetres(thread.deflection(now))},
                  {"Schwingungsdauer", periodText(threadOmega, 3)},
                  {"Physisches Pendel", ""},
                  {"Auslenkung", centimetres(rod.deflection(now))},
                  {"Schwingungsdauer", periodText(rodOmega, 3)},
                  {"reduzierte Pendellänge", centimetres(reducedLength)}});
  drawDiagram(k, kUpperDiagram, "y-t-Diagramm (Elongation phys. Pendel)", kOrange, rod.deflection);
  drawDiagram(k, kLowerDiagram, "y-t-Diagramm (Elongation Fadenpendel)", kTeal, thread.deflection);
}

/// The diagrams are nearly full when the picture opens.
void startInMidSwing(Scene& s) { s.simulationszeit = 9.7; }

Program pendulumProgram(int number, void (*paint)(TZeichenkontext&), const char* thirdUnit, Action onSimulationStart) {
  return {.number = number,
          .paint = paint,
          .centred = false,
          .grid = Grid::Corner,
          .labels = {{1, dividedBy(10, 1)}, {2, dividedBy(10, 1)}, {3, dividedBy(10, 1, thirdUnit)}},
          .start = startInMidSwing,
          .step = advanceTime(kSecondsPerStep),
          .onSimulationStart = std::move(onSimulationStart)};
}

const Registration single(pendulumProgram(95, pendelschwingungzeichnen, " g", resetTime));
const Registration coupled(pendulumProgram(97, gekoppelteschwingungzeichnen, " g", resetTime));
const Registration physical(pendulumProgram(106, physischespendelzeichnen, "", {}));

}  // namespace
}  // namespace demos
