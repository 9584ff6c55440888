// A race from A down to B on four tracks, which the cycloid wins. A pixel counts as a metre.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"
#include "platform/format.h"

namespace demos {
namespace {

constexpr double kGravity = 9.81;
/// A rolling sphere puts 2/7 of its energy into turning.
constexpr double kRollingShare = 5.0 / 7;
constexpr double kLeastGap = 20;

/// A track that starts at (0, 0).
struct Track {
  double duration;
  std::function<Vec2(double time)> ballAt;
};

/// The angle t that a wheel rolls until its cycloid has this ratio of width to depth: (t − sin t) / (1 − cos t).
double zykloidenwinkel(double ratio) {
  constexpr int kHalvings = 50;
  double low = 0;
  double high = kFullTurn;
  for (int i = 0; i < kHalvings; ++i) {
    const double t = (low + high) / 2;
    (t - std::sin(t) < ratio * (1 - std::cos(t)) ? low : high) = t;
  }
  return high;
}

Track cycloid(Vec2 goal, double gravity) {
  const double angle = zykloidenwinkel(goal.x / goal.y);
  const double radius = goal.y / (1 - std::cos(angle));
  const double rate = std::sqrt(gravity / radius);
  return {angle / rate, [=](double time) {
            const double u = rate * time;
            return Vec2{u - std::sin(u), 1 - std::cos(u)} * radius;
          }};
}

/// The circle whose lowest point is the goal. Its time has no elementary form, so the ball runs along short chords.
Track circularArc(Vec2 goal, double gravity) {
  constexpr int kChords = 300;
  const double radius = lengthSquared(goal) / (2 * goal.y);
  const Vec2 center = goal - Vec2{0, radius};
  const double sweep = turningAngle({}, center, goal);
  const auto speedAt = [=](Vec2 place) { return std::sqrt(2 * gravity * std::max(place.y, 0.0)); };
  std::vector<Vec2> places{{}};
  std::vector<double> times{0};
  for (int i = 1; i <= kChords; ++i) {
    const Vec2 last = places.back();
    const Vec2 next = punktdrehen({}, center, sweep * square(1.0 * i / kChords));  // shortest where the ball is slow
    times.push_back(times.back() + 2 * distance(last, next) / (speedAt(last) + speedAt(next)));
    places.push_back(next);
  }
  return {times.back(), [places, times](double time) {
            const auto i = std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin();
            return lerp(places[i - 1], places[i], (time - times[i - 1]) / (times[i] - times[i - 1]));
          }};
}

Track straightLine(Vec2 goal, double gravity) {
  const double duration = std::sqrt(2 * lengthSquared(goal) / (gravity * goal.y));
  return {duration, [=](double time) { return goal * square(time / duration); }};
}

/// The fall is free; only on the level part does the ball roll.
Track fallAndLevel(Vec2 goal, double gravity) {
  const double fall = std::sqrt(2 * goal.y / kGravity);
  const double speed = std::sqrt(2 * gravity * goal.y);
  return {fall + goal.x / speed, [=](double time) {
            return time < fall ? Vec2{0, kGravity / 2 * square(time)} : Vec2{speed * (time - fall), goal.y};
          }};
}

Vec2 goalOf(const Scene& s) {
  const Vec2 goal = s.punktmenge[2] - s.punktmenge[1];
  return {std::max(goal.x, 1.0), std::max(goal.y, 1.0)};
}

double gravityOf(const Scene& s) { return s.r1an ? kGravity : kRollingShare * kGravity; }
double bestTime(const Scene& s) { return cycloid(goalOf(s), gravityOf(s)).duration; }

/// A stopwatch has a comma whatever the setting: "00,50 s".
void drawStopwatch(TZeichenkontext& k) {
  std::string seconds = base::fixedDecimalsp(k.simulationszeit, 2);
  if (seconds.size() < 5) seconds.insert(0, 5 - seconds.size(), '0');
  std::ranges::replace(seconds, '.', ',');
  k.font(kBlue, 18, true).leinwand().font.italic = true;
  k.textschreiben(k.screen(k.malbreite - 20, 10), seconds + " s", Anchor::TopRight);
}

void brachistochronezeichnen(TZeichenkontext& k) {
  const bool kreisbogen = k.cb1an;
  const bool verbindungsgerade = k.cb2an;
  const bool fallDannWaagerecht = k.cb3an;

  struct Runner {
    const char* caption;
    Track track;
    Color color;
    bool shown;
  };
  const Vec2 start = k.punktmenge[1];
  const Vec2 goal = goalOf(k);
  const double gravity = gravityOf(k);
  const Runner runners[] = {
      {"Zeit auf der Brachistochrone ", cycloid(goal, gravity), kBlue, true},
      {"Zeit auf dem Kreisbogen ", circularArc(goal, gravity), kOrange, kreisbogen},
      {"Zeit auf der Verbindungsgeraden ", straightLine(goal, gravity), kRed, verbindungsgerade},
      {"Zeit bei Fall und waagerechter Bewegung ", fallAndLevel(goal, gravity), kGray, fallDannWaagerecht}};

  k.noPen().fill(props::paper(k)).polygon({start, start + Vec2{0, goal.y}, start + goal});
  for (const Runner& runner : runners) {
    k.note(runner.caption + zahlzutext2(runner.track.duration) + " s", runner.color);
    if (!runner.shown) continue;
    k.pen(runner.color, &runner == runners ? kThick : kNormal);
    k.curve([&](double time) { return start + runner.track.ballAt(time); }, 0, runner.track.duration);
  }
  for (const Runner& runner : runners) {
    if (runner.shown) k.ball(start + runner.track.ballAt(k.simulationszeit), 9, runner.color);
  }
  k.punktezeichnen();
  drawStopwatch(k);
}

void race(Scene& s) {
  const bool amZielAnhalten = s.cb4an;

  s.simulationszeit += 0.025 * s.simulationsschritt;
  const double finish = bestTime(s);
  if (s.simulationszeit < finish) return;
  s.simulationszeit = amZielAnhalten ? finish : 0;
  s.simulationlaeuft = !amZielAnhalten;
}

void keepDownhill(Scene& s, const Drag& drag) {
  Vec2& a = s.punktmenge[1];
  Vec2& b = s.punktmenge[2];
  if (drag.point == 1) a = {std::min(a.x, b.x - kLeastGap), std::min(a.y, b.y - kLeastGap)};
  if (drag.point == 2) b = {std::max(b.x, a.x + kLeastGap), std::max(b.y, a.y + kLeastGap)};
  resetTime(s);
}

void startInMidRace(Scene& s) {
  s.setPoints({s.design(60, 140), s.design(370, 280)});
  s.simulationszeit = 0.75 * bestTime(s);
}

const Registration registration({
    .number = 119,
    .paint = brachistochronezeichnen,
    .grid = Grid::Corner,
    .start = startInMidRace,
    .drag = keepDownhill,
    .step = race,
    .onSimulationStart = resetTime,
    .onRadio = resetTime,
});

}  // namespace
}  // namespace demos
