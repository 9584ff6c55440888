// Six iterations that approach a zero of a typed function, with the construction of every step.

#include "base/number_text.h"
#include "base/text_routines.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "platform/text.h"
#include "terms/term.h"

namespace demos {
namespace {

constexpr double kPixelsPerUnit = 100;
/// An iterate further from the origin counts as diverged.
constexpr double kReach = 6;

/// The first five are in the order of the radio buttons.
enum class Method { RegulaFalsi = 1, Secant, Newton, SimplifiedNewton, Bisection, Relaxation };

int startPointsOf(Method method) {
  return method == Method::RegulaFalsi || method == Method::Secant || method == Method::Bisection ? 2 : 1;
}

/// From one or two points of the graph to the next place on the x axis.
struct Step {
  Vec2 first;
  Vec2 second;
  double next;
};

/// The course of an iteration, in units.
struct Iteration {
  RealFunction f;
  std::vector<Vec2> points{};  ///< P0, P1, … on the graph; only a start point can be without a value.
  std::vector<Step> steps{};
  std::string obstacle{};  ///< Why it ended early.
  bool diverged = false;

  /// Returns whether the iteration can go on.
  bool add(const Step& step) {
    if (!std::isfinite(step.next)) return stop("Der Anstieg ist 0 oder nicht definiert.");
    steps.push_back(step);
    if (!std::isfinite(f(step.next))) return stop("Kein Funktionswert bei X = " + zahlzutext(step.next, 1, 6));
    points.emplace_back(step.next, f(step.next));
    return true;
  }
  bool stop(std::string reason) {
    obstacle = std::move(reason);
    return false;
  }
};

/// Follows a line of the slope `slope(point)` from the latest point down to the axis, again and again.
void followLines(Iteration& run, int count, Method method, const std::function<double(Vec2)>& slope) {
  for (int i = 1; i <= count; ++i) {
    const Vec2 latest = run.points.back();
    Vec2 partner = latest;
    if (method == Method::RegulaFalsi) partner = run.points.front();
    if (method == Method::Secant) partner = run.points.end()[-2];
    const double gradient = slope ? slope(latest) : (latest.y - partner.y) / (latest.x - partner.x);
    const double next = latest.x - latest.y / gradient;
    const bool settled = std::abs(latest.y) < 1e-12 && !std::isfinite(next);
    if (settled || !run.add({partner, latest, next})) return;
    run.diverged = std::abs(next) > kReach && i < count;
    if (run.diverged) return;
  }
}

void halveInterval(Iteration& run, int count) {
  Vec2 a = run.points[0];
  Vec2 b = run.points[1];
  if (a.y * b.y > 0) run.stop("f hat an beiden Enden dasselbe Vorzeichen.");
  for (int i = 0; i < count && a.y * b.y < 0 && run.add({a, b, (a.x + b.x) / 2}); ++i) {
    const Vec2 middle = run.points.back();
    (middle.y * b.y < 0 ? a : b) = middle;
  }
}

/// The derivative of the typed term, which is formed anew only when the term changes.
struct Derivative {
  std::string of;
  terms::Term term;
};

double derivativeAt(Scene& s, const RealFunction& f, double x) {
  Derivative& derivative = s.state<Derivative>();
  const std::string text = platform::toUpper(s.field(1).text);
  if (derivative.of != text) derivative = {text, terms::Term(base::ableitungstext(text))};
  const terms::TermValue slope = derivative.term.evaluate(x);
  return slope.usable() ? slope.value : slopeAt(f, x);
}

Iteration iterate(Scene& s, Method method) {
  Iteration run{s.fieldFunction(1)};
  for (const Vec2 handle : s.points()) {
    const double x = s.toUnits(handle).x;
    run.points.emplace_back(x, run.f(x));
    if (!isFinite(run.points.back())) run.stop("Kein Funktionswert bei X = " + zahlzutext(x, 1, 6));
  }
  if (!run.obstacle.empty()) return run;

  const double start = run.points[0].x;
  std::function<double(Vec2)> slope;  // stays empty for the methods that follow secants
  if (method == Method::Newton) slope = [&](Vec2 point) { return derivativeAt(s, run.f, point.x); };
  if (method == Method::SimplifiedNewton) slope = [&](Vec2) { return derivativeAt(s, run.f, start); };
  if (method == Method::Relaxation) slope = [&](Vec2) { return 100.0 / s.regler2; };
  if (method == Method::Bisection) {
    halveInterval(run, s.regler1);
  } else {
    followLines(run, s.regler1, method, slope);
  }
  return run;
}

void drawSteps(TZeichenkontext& k, const Iteration& run, Method method) {
  for (const auto& [first, second, next] : run.steps) {
    for (const Vec2 point : {first, second}) drawOrdinate(k, k.fromUnits(point), kGray);
    if (method == Method::Bisection) continue;
    k.pen(kOrange).polyline({k.fromUnits(second), k.fromUnits(first), k.fromUnits({next, 0})});
  }
  for (const auto& [first, second, next] : run.steps) {
    for (const Vec2 point : {first, second}) k.point(k.fromUnits(point), {}, kGreen);
    k.point(k.fromUnits({next, 0}));
  }
}

void iterationstabelle(TZeichenkontext& k, const Iteration& run) {
  constexpr int kRows = 5;
  for (int i = 0; i < 3 * kRows; ++i) {
    const int column = i / kRows * 3;
    const int row = i % kRows + 1;
    k.cell(column, row, " P" + std::to_string(i));
    if (i >= std::ssize(run.points)) continue;
    const auto [x, y] = run.points[i];
    k.cells(column + 1, row, {zahlzutext(x, 1, 6), base::showable(y) ? zahlzutext(y, 1, 6) : ""});
    if (i >= k.punktanzahl) continue;
    k.inputCell(1, row, zahlzutext(x, 1, 6), [i](Scene& s, double typed) {
      s.punktmenge[i + 1] = s.fromUnits({typed, 0});
    });
  }
}

/// The term, the start points and the latest iterates.
void noteIteration(TZeichenkontext& k, const Iteration& run) {
  const bool punkteAnzeigen = k.cb1an;

  if (run.diverged) return k.note("Die Iteration verlässt den Bereich von -6 bis 6.", kRed);
  k.note("Y = " + base::shownTerm(k.field(1).text), kBlue);
  const int count = static_cast<int>(run.points.size());
  const int latest = k.punktanzahl == 1 ? 5 : 2;
  for (int i = 0; punkteAnzeigen && i < count; ++i) {
    const Vec2 point = run.points[i];
    if (!isFinite(point) || (i >= k.punktanzahl && i < count - latest)) continue;
    k.note("P" + std::to_string(i) + "(" + zahlzutext(point.x, 1, 6) + " | " + zahlzutext(point.y, 1, 7) + ")");
  }
  if (!run.obstacle.empty()) k.note(run.obstacle, kRed);
}

void iterationsverfahrenzeichnen(TZeichenkontext& k, Method method) {
  k.punktanzahl = startPointsOf(method);
  k.axes({.origin = k.origin(), .step = Vec2{kUnit, kUnit} / kPixelsPerUnit});
  if (requireTerm(k, 1)) {
    const Iteration run = iterate(k, method);
    k.pen(kBlue, kThick).graph(run.f);
    drawSteps(k, run, method);
    iterationstabelle(k, run);
    noteIteration(k, run);
  }
  k.punktezeichnen({"x0", "x1"});
}

/// The start points, given on the design square, lie as far from the origin as in the picture of the default size,
/// and nearer in a smaller one: the units stay the same, and in a larger picture the iterates would otherwise start
/// farther out and leave it.
Action startAt(double first, double second) {
  constexpr double kDefaultScale = 615.0 / 400;
  constexpr double kMiddle = 200;
  return [=](Scene& s) {
    s.zoomfaktor = kPixelsPerUnit;
    const double scale = std::min(s.massstab, kDefaultScale);
    const auto place = [&](double x) {
      return Vec2{std::round(x * scale) - std::round(kMiddle * scale) + s.mitte, s.mitte};
    };
    s.setPoints({place(first), place(second)});
  };
}

const Registration classicMethods({
    .number = 124,
    .paint = [](TZeichenkontext& k) { iterationsverfahrenzeichnen(k, static_cast<Method>(k.selectedRadio())); },
    .axes = Axes::Program,
    .fields = {takesTerm(1, "f(x)")},
    .variants = {{"Regula falsi", selectRadio(1)},
                 {"Newton-Verfahren", selectRadio(3)},
                 {"Intervallhalbierungsverfahren", selectRadio(5)}},
    .start = startAt(140, 340),
    .drag = horizontal({1, 2}),
});

const Registration relaxation({
    .number = 127,
    .paint = [](TZeichenkontext& k) { iterationsverfahrenzeichnen(k, Method::Relaxation); },
    .axes = Axes::Program,
    .labels = {{2, dividedBy(100)}},
    .fields = {takesTerm(1, "f(x)")},
    .start = startAt(100, 100),
    .drag = horizontal({1}),
});

}  // namespace
}  // namespace demos
