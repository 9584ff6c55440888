// The terms of a sequence enter the ε-strip about its limit and stay there.

#include "demos/engine/demo.h"
#include "demos/functions/formula_notes.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kIndexWidth = 20;
constexpr double kTermRadius = 3;
/// Keeps the notes clear of the y axis.
constexpr double kNotesIndent = 60;

/// `valueStep` units of the y axis to a grid cell.
Vec2 place(const Scene& s, double index, double value, double valueStep = 1) {
  return s.punktmenge[kPointS] + Vec2{index * kIndexWidth, -value * kUnit / valueStep};
}

/// The indices of the terms that the picture shows whole, from 1.
int lastIndex(const Scene& s) {
  return std::max(1, static_cast<int>((s.malbreite - kTermRadius - s.punktmenge[kPointS].x) / kIndexWidth));
}

/// The units of the y axis to a grid cell: 1, or 2, 5 or 10 where the terms would leave the picture above or below O
/// at one unit.
double valueStep(const Scene& s, std::span<const RealFunction> terms) {
  const double above = s.punktmenge[kPointS].y - kFigureMargin;
  const double below = s.malhoehe - s.punktmenge[kPointS].y - kFigureMargin;
  double highest = 0;
  double lowest = 0;
  for (const RealFunction& term : terms) {
    for (int n = 1; n <= lastIndex(s); ++n) {
      if (const double value = term(n); std::isfinite(value)) {
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
      }
    }
  }
  for (const double step : {1, 2, 5}) {
    if (highest * kUnit / step <= above && -lowest * kUnit / step <= below) return step;
  }
  return 10;
}

void drawAxes(TZeichenkontext& k, double valueStep = 1) {
  if (k.achsenschalter) {
    k.axes({.origin = k.punktmenge[kPointS], .spacing = {kIndexWidth, kUnit}, .step = {1, valueStep}});
  }
}

void drawStrip(TZeichenkontext& k, double limit, double valueStep = 1) {
  const double epsilon = k.regler3 / 100.0;
  const auto row = [&](double value) { return place(k, 0, value, valueStep).y; };
  k.pen(kGreen, kThin).fill(glaze(kYellow, 0.3));
  k.rectangle({-2, row(limit + epsilon)}, {k.malbreite + 2, row(limit - epsilon)});
  k.dashed(kGreen).linieintversetzt({0, row(limit)}, {k.malbreite, row(limit)});
}

/// Near a pole the terms run off beyond any scale of the y axis; those that the picture cannot hold whole are left out.
void drawTerms(TZeichenkontext& k, const RealFunction& term, Color color, double valueStep = 1) {
  const Box room = k.bounds().inflated(-kTermRadius);
  k.pen(ui::mix(color, kInk, 0.5), kThin).fill(color);
  for (int n = 1; n <= lastIndex(k); ++n) {
    if (const Vec2 at = place(k, n, term(n), valueStep); room.contains(at)) k.kreisrealversetzt(at, kTermRadius);
  }
}

std::string entryText(long long index) { return "ab dem " + std::to_string(index) + ". Glied in der Epsilon-Umgebung"; }

double eulerTerm(double a, double n) { return std::pow(1 + a / n, n); }

/// The index from which (1 + a/n)^n stays nearer to e^a than `epsilon`. Beyond n = |a| it grows monotonically.
int eulerEntry(double a, double epsilon) {
  int entry = 1;
  for (int n = 1; n <= std::max(1.0 * entry, std::abs(a) + 1); ++n) {
    if (std::abs(eulerTerm(a, n) - std::exp(a)) >= epsilon) entry = n + 1;
  }
  return entry;
}

void eulerschezahlenfolgezeichnen(TZeichenkontext& k) {
  const bool folgeMitExponentNPlus1 = k.cb1an;
  const bool grenzwertAnzeigen = k.cb2an;

  const double a = k.regler1 / 100.0;
  std::vector<RealFunction> terms{[a](double n) { return eulerTerm(a, n); }};
  if (folgeMitExponentNPlus1) terms.emplace_back([a](double n) { return eulerTerm(a, n) * (1 + a / n); });
  const double step = valueStep(k, terms);
  drawStrip(k, std::exp(a), step);
  drawAxes(k, step);
  drawTerms(k, terms[0], kBlue, step);
  if (folgeMitExponentNPlus1) drawTerms(k, terms[1], kRed, step);
  k.point(k.punktmenge[kPointS], "O", kRed);
  if (!grenzwertAnzeigen) return;

  FormulaNotes notes;
  notes.add("z(n) = (1 " + zahlmitvorzeichen(a, 1, 2) + "/n)^{n}", kBlue);
  notes.add("Grenzwert g = e^{" + zahlzutext2(a) + "} = " + zahlzutext4(std::exp(a)), kGreen);
  if (k.regler3 > 0) notes.add(entryText(eulerEntry(a, k.regler3 / 100.0)));
  notes.draw(k, kNotesIndent);
}

/// (a·n + b)/(c·n + d). All numbers are whole hundredths, so that a term on the edge of the strip counts as inside.
struct RationalSequence {
  long long a, b, c, d;

  double operator()(double n) const { return (a * n + b) / (c * n + d); }

  std::optional<double> limit() const {
    if (c != 0) return 1.0 * a / c;
    return a == 0 && d != 0 ? std::optional(1.0 * b / d) : std::nullopt;
  }

  /// The index from which all terms lie in the strip. The distance from the limit is |bc − ad| / |c²n + cd|.
  long long entry(long long epsilon) const {
    if (c == 0) return 1;
    const long long gap = 100 * std::abs(b * c - a * d);
    const auto inside = [&](long long n) { return c * n + d != 0 && gap <= epsilon * std::abs(c * (c * n + d)); };
    const auto lastOutside = static_cast<long long>(std::ceil(1.0 * (gap - epsilon * c * d) / (epsilon * c * c))) - 1;
    if (lastOutside >= 0 && !inside(lastOutside + 1)) return lastOutside + 2;  // the pole of a constant sequence
    // The terms outside surround the pole, and that stretch may hold no whole number at all.
    return lastOutside >= 1 && !inside(lastOutside) ? lastOutside + 1 : 1;
  }

  std::string text() const {
    const auto linear = [](double factor, double summand) {
      return "(" + zahlzutext2(factor / 100) + "·n" + summandtext(summand / 100, 1, 2) + ")";
    };
    return "z(n) = " + linear(a, b) + "/" + linear(c, d);
  }
};

void zahlenfolgegrenzwertzeichnen(TZeichenkontext& k) {
  const RationalSequence sequence{k.regler1, k.regler2, k.regler4, k.regler6};
  const std::optional<double> limit = sequence.limit();
  const double step = valueStep(k, std::vector<RealFunction>{sequence});
  if (limit) drawStrip(k, *limit, step);
  drawAxes(k, step);
  drawTerms(k, sequence, kBlue, step);
  k.point(k.punktmenge[kPointS], "O", kRed);

  FormulaNotes notes;
  notes.add(sequence.text(), kBlue);
  notes.add(limit ? "Grenzwert g = " + zahlzutext2(*limit) : "kein Grenzwert", limit ? kGreen : kRed);
  if (limit && k.regler3 > 0) notes.add(entryText(sequence.entry(k.regler3)));
  notes.draw(k, kNotesIndent);
}

const Registration euler({
    .number = 22,
    .paint = eulerschezahlenfolgezeichnen,
    .centred = false,
    .grid = Grid::PointS,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(100)}, {3, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.punktmenge[kPointS] = {s.skalierenganz(20), s.malhoehe - 70};
        },
    .handles = {kPointS},
    .drag = inPicture({kPointS}),
});

const Registration rational({
    .number = 181,
    .paint = zahlenfolgegrenzwertzeichnen,
    .centred = false,
    .grid = Grid::PointS,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(100)}, {2, dividedBy(100)}, {3, dividedBy(100)}, {4, dividedBy(100)}, {6, dividedBy(100)}},
    .start = [](Scene& s) { s.punktmenge[kPointS].x = s.skalierenganz(20); },
    .handles = {kPointS},
    .drag = inPicture({kPointS}),
    .step = byRadio({swingSlider(1), swingSlider(2), swingSlider(4), swingSlider(6)}),
});

}  // namespace
}  // namespace demos
