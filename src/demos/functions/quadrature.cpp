// The area under a typed function, enclosed by lower and upper sums and approximated by five quadrature rules.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "base/dialogs.h"
#include "base/equations.h"
#include "base/number_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/polynomial.h"
#include "platform/text.h"
#include "search/enclosed_integral.h"
#include "search/meeting_height.h"
#include "search/value_bounds.h"
#include "terms/term.h"

namespace demos {
namespace {

constexpr int kUndefinedOrNegative = 3;  // a line of the error list
constexpr int kMostLabelledStrips = 20;
/// The interval's ends stay where the sums keep their digits.
constexpr double kFarthestEnd = 1e6;
const std::vector<FieldTakes> kFields{takesTerm(1, "f(x)"),
                                      takesNumber(2, -kFarthestEnd, kFarthestEnd, "Intervallanfang a"),
                                      takesNumber(3, -kFarthestEnd, kFarthestEnd, "Intervallende b")};

/// With four decimals, and below them as a power of ten: a sum of tiny values is not 0.
std::string areaText(double area) {
  constexpr double kBelowTheDecimals = 0.5e-4;
  const bool tiny = area != 0 && std::abs(area) < kBelowTheDecimals;
  return (tiny ? base::measureText(area, 4) : zahlzutext(area, 2, 4)) + " FE";
}

/// An integral with its text: the four decimals, or below them the power of ten it is.
struct ProvenIntegral {
  double value = 0;
  std::string text;
};

/// The integral of `text` over [from, to], where enclosures over whole pieces of it prove it within a tenth of its
/// last decimal: the sum of the nodes where the bounds hold it, else their middle. None where they do not: the nodes
/// of a rule miss a peak 10^-6 wide, as that of 10^6/(1+(10^6*(X-0.3))^2), whose integral π read 0,0012. The last one
/// is kept, since each step of the animation paints again.
std::optional<ProvenIntegral> provenIntegral(const std::string& text, double from, double to) {
  static std::tuple<std::string, double, double, std::optional<ProvenIntegral>> last;
  if (std::get<0>(last) == text && std::get<1>(last) == from && std::get<2>(last) == to) return std::get<3>(last);
  const search::IntegralBounds bounds = search::enclosedIntegral(text, from, to, {.tolerance = 1e-5, .share = 1e-12});
  std::optional<ProvenIntegral> proven;
  // Where a piece may hold values that the language refuses, as SQRT(X) beside 0, they count 0, as in the sums of the
  // rules; the diagram has a value in every column.
  if (bounds.proven) {
    const double sum = base::termintegral(text, from, to);
    const double value = sum >= bounds.lower && sum <= bounds.upper ? sum : bounds.middle();
    proven = ProvenIntegral{value, areaText(value)};
    constexpr double kBelowTheDecimals = 0.5e-4;
    const std::optional<search::IntegralBounds> close =
        std::max(std::abs(bounds.lower), std::abs(bounds.upper)) < kBelowTheDecimals
            ? search::closeIntegral(text, from, to, {})
            : std::nullopt;
    if (const auto tiny = close ? search::tinyHeight({close->lower, close->upper}, 4) : std::nullopt)
      proven = ProvenIntegral{close->middle(), *tiny + " FE"};
  }
  last = {text, from, to, proven};
  return proven;
}

/// The typed function over its interval, and where the picture shows it. A place `t` is a share of the interval.
class Diagram {
 public:
  /// Reads the input fields. An empty start is 0; an empty end, or one not beyond the start, is start + 1. The fields
  /// show the values used.
  explicit Diagram(Scene& s)
      : text_(s.fieldTerm(1)),
        term_(text_),
        from_(s.fieldValueOr(2, 0)),
        to_(s.fieldValueOr(3, from_ + 1)),
        area_(s.skalierenganz(30), s.skalierenganz(85), s.malbreite - s.skalierenganz(30), s.skalierenganz(380)) {
    if (to_ <= from_) {
      // The field shows the end with four decimals, and that is the end used.
      to_ = std::round((from_ + 1) * 1e4) / 1e4;
      s.showValueUsed(3, zahlzutext4(to_));
    }
    sample();
  }

  /// Whether the function is defined and not negative in every column of pixels.
  bool valid() const { return valid_; }
  double width() const { return to_ - from_; }
  /// The greatest value in the columns.
  double highest() const { return highest_; }
  double argument(double t) const { return std::lerp(from_, to_, t); }
  double value(double t) const { return std::max(term_.evaluate(argument(t)).value, 0.0); }
  /// The least and the greatest value in the strip `strip` of `strips`.
  search::ValueBounds valuesIn(int strip, int strips, double tolerance) const {
    return search::valueBounds(text_, argument(1.0 * strip / strips), argument(1.0 * (strip + 1) / strips), tolerance);
  }
  /// The integral of f over the interval, where enclosures prove it (`provenIntegral`).
  std::optional<ProvenIntegral> integral() const { return provenIntegral(text_, from_, to_); }

  int columns() const { return std::max(ui::toPixel(area_.width()), 1); }
  Vec2 base(double t) const { return {std::lerp(area_.left, area_.right, t), area_.bottom}; }
  Vec2 point(double t, double y) const { return base(t) - Vec2{0, highest_ > 0 ? area_.height() * y / highest_ : 0}; }
  Vec2 point(double t) const { return point(t, value(t)); }

 private:
  void sample() {
    constexpr double kNoise = 1e-9;  // sin π is not exactly 0
    constexpr double kTooLarge = 2147483647;
    valid_ = width() > 0 && width() < kTooLarge;
    for (int column = 0; valid_ && column <= columns(); ++column) {
      const auto [y, status] = term_.evaluate(argument(1.0 * column / columns()));
      valid_ = status == terms::kValid && y > -kNoise && y < kTooLarge;
      highest_ = std::max(highest_, y);
    }
  }

  std::string text_;
  terms::Term term_;
  double from_;
  double to_;
  Box area_;
  double highest_ = 0;
  bool valid_ = false;
};

/// The x axis with the ends of the interval and the borders of so many `parts` of it.
void drawBaseLine(TZeichenkontext& k, const Diagram& diagram, int parts) {
  constexpr Vec2 kOverhang{35, 0};
  k.pen(kInk, kThin).arrow(diagram.base(0) - kOverhang, diagram.base(1) + kOverhang);
  k.font(kInk, 8);
  for (int i = 0; i <= parts; ++i) {
    const double t = 1.0 * i / parts;
    const std::string number = zahlzutext(diagram.argument(t), 1, i % parts == 0 ? 2 : 3);
    k.linieintversetzt(diagram.base(t), diagram.base(t) + Vec2{0, 4});
    k.textschreiben(diagram.base(t) + Vec2{0, 6}, number, Anchor::Top);
  }
}

void quadraturgraphzeichnen(TZeichenkontext& k, const Diagram& diagram, bool bold) {
  k.pen(kBlue, bold ? kThick : kNormal).curve([&](double t) { return diagram.point(t); }, 0, 1);
}

/// The least and the greatest value in each strip, each as the bounds that enclosures prove, within a share of
/// 10^-8 of each sum, or of the greatest value where that lies below 1: where they do not bound them so closely, the
/// values reached at the places read, and the sums are not written.
struct StripBounds {
  std::vector<double> least, lowest;  ///< of the least value
  std::vector<double> highest, most;  ///< of the greatest
  bool proven = true;
};

StripBounds stripBounds(const Diagram& diagram, int strips) {
  // Of tiny values, as those of e^-30·(1 + sin x), as many digits.
  const double tolerance = 1e-8 * std::min(diagram.highest(), 1.0) / diagram.width();
  StripBounds bounds;
  for (int strip = 0; strip < strips; ++strip) {
    const search::ValueBounds values = diagram.valuesIn(strip, strips, tolerance);
    bounds.proven = bounds.proven && values.proven;
    // The picture shows no negative values, which lie within the noise of a value 0.
    const auto shown = [&](double x) { return std::max(x, 0.0); };
    bounds.least.push_back(shown(values.proven ? values.least.first : values.least.second));
    bounds.lowest.push_back(shown(values.least.second));
    bounds.highest.push_back(shown(values.most.first));
    bounds.most.push_back(shown(values.proven ? values.most.second : values.most.first));
  }
  return bounds;
}

double rectangleSum(const Diagram& diagram, const std::vector<double>& heights) {
  double sum = 0;
  for (const double height : heights) sum += height * diagram.width() / heights.size();
  return sum;
}

void summenrechteckezeichnen(TZeichenkontext& k, const Diagram& diagram, const std::vector<double>& heights) {
  const double count = heights.size();
  for (int i = 0; i < count; ++i) k.rectangle(diagram.point(i / count, heights[i]), diagram.base((i + 1) / count));
}

void writeRectangleAreas(TZeichenkontext& k, const Diagram& diagram, const std::vector<double>& heights) {
  const double count = heights.size();
  k.font(kRed, 8);
  for (int i = 0; i < count; ++i) {
    const Vec2 above = diagram.point((i + 0.5) / count, heights[i]) - Vec2{0, 3};
    const double area = heights[i] * diagram.width() / count;
    // A tiny area is not 0.
    const bool tiny = area != 0 && std::abs(area) < 0.005;
    k.textschreiben(above, tiny ? base::measureText(area, 2) : zahlzutext2(area), Anchor::Bottom);
  }
}

/// The integral as far as it is proven; "nicht gesichert" where it is not.
void noteIntegral(TZeichenkontext& k, const std::optional<ProvenIntegral>& integral) {
  k.note("Integral = " + (integral ? integral->text : std::string("nicht gesichert")), kBlue);
}

/// A sum between its bounds, with the digits that both round to; where a rounding boundary lies between them, both
/// roundings, which then lie outside them.
std::string boundedAreaText(std::pair<double, double> bounds) {
  const std::string low = areaText(bounds.first), high = areaText(bounds.second);
  if (low == high) return low;
  return "zwischen " + low.substr(0, low.size() - 3) + " und " + high;
}

/// The sums where the values of the strips are proven; "nicht gesichert" where they are not.
void noteSums(TZeichenkontext& k, const std::optional<ProvenIntegral>& integral, const Diagram& diagram,
              const StripBounds& bounds) {
  noteIntegral(k, integral);
  if (!bounds.proven) {
    for (const char* sum : {"Untersumme", "Obersumme", "Mittelwert"}) k.note(std::string(sum) + " = nicht gesichert");
    return;
  }
  const std::pair<double, double> lower{rectangleSum(diagram, bounds.least), rectangleSum(diagram, bounds.lowest)},
      upper{rectangleSum(diagram, bounds.highest), rectangleSum(diagram, bounds.most)},
      mean{lower.first / 2 + upper.first / 2, lower.second / 2 + upper.second / 2};
  k.note("Untersumme = " + boundedAreaText(lower), kGreen);
  k.note("Obersumme = " + boundedAreaText(upper), kRed);
  k.note("Mittelwert = " + boundedAreaText(mean));
  const double middle = mean.first / 2 + mean.second / 2;
  if (integral && integral->value != 0)
    k.note(zahlzutext((middle - integral->value) * 100 / integral->value, 2, 2) + " % Fehler");
}

void oberuntersummezeichnen(TZeichenkontext& k) {
  const bool obersumme = k.cb1an;
  const bool untersumme = k.cb2an;
  const bool graphHervorheben = k.cb3an;
  const bool flaecheninhalte = k.cb4an;

  const Diagram diagram(k);
  const int strips = std::max(k.regler1, 1);
  const bool labelled = strips <= kMostLabelledStrips;
  const double axis = diagram.base(0).x - k.skalierenganz(15);
  k.pen(kInk, kThin).arrow({axis, k.skalierenganz(385)}, {axis, k.skalierenganz(75)});
  drawBaseLine(k, diagram, labelled ? strips : 1);
  if (!diagram.valid()) return k.complain(base::errorText(kUndefinedOrNegative));

  const StripBounds bounds = stripBounds(diagram, strips);
  if (obersumme) summenrechteckezeichnen(k.pen(kRed, kThin).fill(tint(kRed, 0.15)), diagram, bounds.most);
  if (untersumme) summenrechteckezeichnen(k.pen(kGreen, kThin).fill(tint(kGreen, 0.2)), diagram, bounds.lowest);
  quadraturgraphzeichnen(k, diagram, graphHervorheben);
  if (!flaecheninhalte) return;
  if (labelled && bounds.proven) writeRectangleAreas(k, diagram, bounds.most);
  noteSums(k, diagram.integral(), diagram, bounds);
}

/// Over a panel of `span` strips, a rule integrates the polynomial that meets the function at its nodes.
struct Rule {
  int span;
  std::vector<double> nodes;  ///< Counted in strips from the left edge of the panel.
};

/// In the order of the radio buttons: left and middle rectangles, trapezoids, Simpson's rule and the 3/8 rule.
const Rule kRules[] = {{1, {0}}, {1, {0.5}}, {1, {0, 1}}, {2, {0, 1, 2}}, {3, {0, 1, 2, 3}}};

/// Draws the panel that begins with the strip `first`, and returns its area.
double drawPanel(TZeichenkontext& k, const Diagram& diagram, const Rule& rule, int first, int strips) {
  const auto share = [&](double node) { return (first + node) / strips; };
  std::vector<Vec2> values;
  for (const double node : rule.nodes) values.emplace_back(node, diagram.value(share(node)));
  const Polynomial substitute = interpolationPolynomial(values).value();

  constexpr int kChordLength = 4;
  const int chords = rule.span == 1 ? 1 : rule.span * diagram.columns() / strips / kChordLength + 1;
  std::vector<Vec2> outline{diagram.base(share(rule.span)), diagram.base(share(0))};
  for (int i = 0; i <= chords; ++i) {
    const double node = 1.0 * rule.span * i / chords;
    outline.push_back(diagram.point(share(node), substitute(node)));
  }
  k.noPen().fill(glaze(first / rule.span % 2 == 0 ? kYellow : kOrange, 0.25)).polygon(outline);
  k.pen(kGray, kThin);
  for (int edge = 0; edge <= rule.span; ++edge) {
    k.linieintversetzt(diagram.base(share(edge)), diagram.point(share(edge), substitute(edge)));
  }
  k.pen(kRed).polyline(std::span(outline).subspan(2));
  return substitute.integral(0, rule.span) * diagram.width() / strips;
}

void quadraturverfahrenzeichnen(TZeichenkontext& k) {
  const bool graphHervorheben = k.cb1an;

  const Diagram diagram(k);
  const Rule& rule = kRules[k.selectedRadio() - 1];
  const int strips = std::max(k.regler1, 1) * std::max(rule.span, 2);
  k.slider(1).text = std::to_string(strips);
  drawBaseLine(k, diagram, 1);
  if (!diagram.valid()) return k.complain(base::errorText(kUndefinedOrNegative));

  double sum = 0;
  for (int first = 0; first < strips; first += rule.span) sum += drawPanel(k, diagram, rule, first, strips);
  quadraturgraphzeichnen(k, diagram, graphHervorheben);
  k.font(kBlue).textschreiben(diagram.point(0) - Vec2{4, 2}, "f(x)", Anchor::BottomRight);

  const std::optional<ProvenIntegral> integral = diagram.integral();
  noteIntegral(k, integral);
  k.note("Numerischer Wert = " + areaText(sum), kRed);
  if (integral && integral->value != 0)
    k.note("Fehler = " + zahlzutext((sum - integral->value) * 100 / integral->value, 2, 4) + " %");
}

const Registration sums({
    .number = 44,
    .paint = oberuntersummezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .fields = kFields,
    .step = regler1pendeln,
});

const Registration rules({
    .number = 45,
    .paint = quadraturverfahrenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, times(2)}},
    .fields = kFields,
    .variants = {{"Rechteckregel", selectRadio(1)},
                 {"Trapezregel", selectRadio(3)},
                 {"Simpsonregel", inOrder({selectRadio(4), sliderAt(1, 2)})},
                 {"Newtonregel", inOrder({selectRadio(5), sliderAt(1, 2)})}},
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
