#include "plot/kinds/curves.h"

#include <algorithm>
#include <numbers>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "plot/kinds/graphs.h"
#include "plot/kinds/tracing.h"
#include "plot/options.h"

namespace plot {
namespace {

using std::numbers::pi;
using terms::Term;
using terms::termspeicher;
using terms::TermValue;

/// Like a `Curve`, but in the world's coordinates.
using WorldCurve = Curve;

constexpr int kStepColorEntry = 15;  // of `farbtabelle`, for the loose points of step functions
constexpr int kSlopeStepColorEntry = 10;
constexpr int kConicCaptionSlot = 5;
constexpr int kMostDivisions = 2000;

constexpr std::pair<double, const char*> kSpecialAngles[] = {{0, "0"},
                                                             {pi / 6, "π/6"},
                                                             {pi / 4, "π/4"},
                                                             {pi / 3, "π/3"},
                                                             {pi / 2, "π/2"},
                                                             {2 * pi / 3, "2π/3"},
                                                             {5 * pi / 6, "5π/6"},
                                                             {pi, "π"},
                                                             {3 * pi / 2, "3π/2"}};

struct Circle {
  static Circle read() {
    // Braces evaluate from left to right.
    return {{base::zeichenlistezahllesen(), base::zeichenlistezahllesen()}, base::zeichenlistezahllesen()};
  }

  ui::Vec2 center;
  double radius;
};

WorldCurve parametric(const std::string& xTerm, const std::string& yTerm, double drehwinkel = 0) {
  return [xOf = Term(replaceName(xTerm, "K", "X")), yOf = Term(replaceName(yTerm, "K", "X")), drehwinkel](double t) {
    const TermValue x = xOf.evaluate(t), y = yOf.evaluate(t);
    const ui::Vec2 point{x.value, y.value};
    return Sample{drehwinkel == 0 ? point : rotated(point, drehwinkel), worse(x.status, y.status)};
  };
}

WorldCurve polar(const std::string& radiusTerm) {
  return [radiusOf = Term(replaceName(radiusTerm, "W", "X"))](double angle) {
    const TermValue radius = radiusOf.evaluate(angle);
    return Sample{ui::polar(radius.value, angle), radius.status};
  };
}

/// The centre has no image: its coordinates come out as not finite, which leaves a gap.
WorldCurve inverted(WorldCurve curve, Circle circle) {
  return [curve = std::move(curve), circle](double t) {
    Sample sample = curve(t);
    const ui::Vec2 arm = sample.at - circle.center;
    sample.at = circle.center + arm * (circle.radius * circle.radius / lengthSquared(arm));
    return sample;
  };
}

/// The points (x, dy/dx) of a curve.
WorldCurve slopesOf(WorldCurve curve, double step) {
  return [curve = std::move(curve), step](double t) {
    const Sample here = curve(t), next = curve(t + step);
    return Sample{{here.at.x, (next.at.y - here.at.y) / (next.at.x - here.at.x)}, worse(here.status, next.status)};
  };
}

void drawOnce(Context& context, const WorldCurve& curve, const CurveRun& run, int looseColorEntry = kStepColorEntry) {
  const Curve onScreen = [&curve](double t) {
    const Sample sample = curve(t);
    return Sample{toScreen(sample.at), sample.status};
  };
  drawTrace(context.canvas, traceCurve(onScreen, {run.from, run.to, run.step, usualJumpLimit()}), false,
            farbtabelle[looseColorEntry]);
}

void drawWithFamily(Context& context, const WorldCurve& curve, const CurveRun& run) {
  forEachFamilyMember(run.has(CurveRun::kFamily) ? termspeicher.R : 0, [&] { drawOnce(context, curve, run); });
}

void mark(Context& context, const Sample& sample, std::string_view label = {}) {
  if (sample.status != terms::kValid) return;
  context.dot(toScreen(sample.at), kLargeDot, ui::kYellow);
  // Above the mark, because the x axis has its numbers below.
  context.canvas.textOut(toScreen(sample.at) + ui::Vec2{kLargeDot, -kLargeDot}, label, ui::Anchor::BottomLeft);
}

/// The curve with everything that its options ask for. The slopes are those of `unturned`.
void drawCurve(Context& context, const CurveRun& run, const WorldCurve& curve, const WorldCurve& unturned) {
  drawWithFamily(context, curve, run);
  if (run.has(CurveRun::kSpecialAngles)) {
    for (const auto& [angle, label] : kSpecialAngles) mark(context, curve(angle), label);
  }
  if (run.has(CurveRun::kDivisionMarks) && run.divisions > 0) {
    const int divisions = std::min(run.divisions, kMostDivisions);
    for (int i = 0; i <= divisions; ++i) mark(context, curve(std::lerp(run.from, run.to, 1.0 * i / divisions)));
  }
  context.canvas.pen.color = farbig ? ui::kRed : ui::kBlack;
  if (run.has(CurveRun::kSlopeCurve)) drawOnce(context, slopesOf(unturned, run.step), run, kSlopeStepColorEntry);
}

void captionInTwoLines(Context& context, const std::string& first, const std::string& second) {
  context.caption(context.textOrNumber(first));
  if (options.showTerms) context.caption(second, 1);
}

void drawCircle(Context& context, const Circle& circle) {
  context.canvas.pen.color = ui::kGreen;
  context.canvas.ellipse(toScreen(circle.center), circle.radius * zeichenbereich.sx, circle.radius * zeichenbereich.sy);
  context.canvas.pen.color = ui::kBlack;
  context.dot(toScreen(circle.center), kSmallDot, ui::kYellow);
}

void drawInverted(Context& context, const CurveRun& run, WorldCurve curve) {
  const Circle circle = Circle::read();
  drawWithFamily(context, inverted(std::move(curve), circle), run);
  drawCircle(context, circle);
}

}  // namespace

CurveRun CurveRun::read() {
  CurveRun run;
  run.readInterval();
  run.step = base::zeichenlistezahllesen();
  run.optionBits = base::zeichenlisteganzzahllesen();
  run.divisions = base::zeichenlisteganzzahllesen();
  return run;
}

void CurveRun::readInterval() {
  from = base::zeichenlistezahllesen();
  to = base::zeichenlistezahllesen();
}

void parameterkurvezeichnen(Context& context, const CurveRun& run, const std::string& x, const std::string& y) {
  const WorldCurve curve = parametric(x, y);
  drawCurve(context, run, curve, curve);
  captionInTwoLines(context, "X = " + base::shownTerm(replaceName(x, "X", "K")),
                    "Y = " + base::shownTerm(replaceName(y, "X", "K")));
}

void polarkurvezeichnen(Context& context, const CurveRun& run, const std::string& radius) {
  const WorldCurve curve = polar(radius);
  drawCurve(context, run, curve, curve);
  context.caption(context.textOrNumber("F(P,W) = " + base::shownTerm(radius)));
}

void kegelschnittzeichnen(Context& context, CurveRun run) {
  enum Kind { kOneBranch = 1, kMirroredX, kMirroredY, kFullRange };
  const int kind = base::zeichenlisteganzzahllesen();
  const double drehwinkel = base::zeichenlistezahllesen();
  const std::string kegelschnitttext = base::zeichenlistetextlesen();
  // A conic that is a single point has nothing to draw but that point.
  if (kind < kOneBranch) {
    if (kind == 0 && !kegelschnittpunkte.empty()) {
      for (const ui::Vec2 point : kegelschnittpunkte) mark(context, {point});
      captionInTwoLines(context, kegelschnitttext, termspeicher.terme[kConicCaptionSlot]);
    }
    return;
  }
  if (kind > kFullRange) return;
  if (kind == kFullRange) std::tie(run.from, run.to) = std::pair(-2 * pi, 2 * pi);

  const auto& slots = termspeicher.terme;
  const auto drawBranch = [&](const std::string& x, const std::string& y) {
    drawCurve(context, run, parametric(x, y, drehwinkel), parametric(x, y));
  };
  drawBranch(slots[kXSlot], slots[kYSlot]);
  captionInTwoLines(context, kegelschnitttext, slots[kConicCaptionSlot]);
  // Without brackets the sign spares a shift that ends the term, so the second branch is mirrored about the centre.
  if (kind == kMirroredX) drawBranch("-" + slots[kXSlot], slots[kYSlot]);
  if (kind == kMirroredY) drawBranch(slots[kXSlot], "-" + slots[kYSlot]);
  if ((kind == kMirroredX || kind == kMirroredY) && run.has(CurveRun::kConicGraphs)) {
    context.scharmodus = true;
    funktionzeichnen(context, slots[kRadiusSlot]);
    funktionzeichnen(context, "(-1)*" + slots[kRadiusSlot]);
    context.scharmodus = false;
  }
  if (kind == kFullRange) return;
  for (const ui::Vec2 point : kegelschnittpunkte) mark(context, {point});
}

void inversionzeichnen(Context& context, const std::string& term) {
  const Circle circle = Circle::read();
  const WorldCurve graph = [f = Term(term)](double x) {
    const TermValue y = valueOnAxes(f, x);
    return Sample{{x, y.value}, y.status};
  };
  const double to = std::min(zeichenbereich.xmax, context.upper);
  drawOnce(context, inverted(graph, circle), {zeichenbereich.xmin, to, 1 / zeichenbereich.sx});
  if (circle.radius > 0) drawCircle(context, circle);
}

void parameterinversionzeichnen(Context& context, const CurveRun& run) {
  drawInverted(context, run, parametric(termspeicher.terme[kXSlot], termspeicher.terme[kYSlot]));
}

void polarinversionzeichnen(Context& context, const CurveRun& run) {
  drawInverted(context, run, polar(termspeicher.terme[kRadiusSlot]));
}

}  // namespace plot
