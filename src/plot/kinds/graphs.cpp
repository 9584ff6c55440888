#include "plot/kinds/graphs.h"

#include <algorithm>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "plot/captions.h"
#include "plot/kinds/tracing.h"
#include "plot/options.h"

namespace plot {
namespace {

using terms::Term;
using terms::termspeicher;
using terms::TermValue;
using Function = std::function<TermValue(double x)>;

constexpr int kOverhang = 5;  // pixels by which a curve is followed beyond the picture
constexpr int kCaptionColumn = 10;

const TZeichenbereich& area = zeichenbereich;

bool blank(const std::string& term) { return platform::trim(term).empty(); }

/// One sample for each pixel column between `from` and `to`, or four in dense mode, and one at `to` itself.
void drawGraph(Context& context, const Function& f, double from, double to, double longestJump = usualJumpLimit()) {
  const double first = std::max<double>(weltxzubildreal(from), -kOverhang);
  const double last = std::min<double>(weltxzubildreal(to), area.breite + kOverhang);
  const double samples = std::ceil((last - first) * (options.dense ? 4 : 1));
  const Curve graph = [&f](double column) {
    const TermValue y = f(bildxzuweltreal(column));
    return Sample{{column, weltyzubildreal(y.value)}, y.status};
  };
  drawTrace(context.canvas, traceCurve(graph, {first, last, (last - first) / samples, longestJump}), options.pointMode);
}

void drawGraph(Context& context, const Function& f) { drawGraph(context, f, context.lower, context.upper); }

Function onAxes(const Term& term) {
  return [&term](double x) { return valueOnAxes(term, x); };
}

void captionGraph(Context& context, const std::string& term) {
  context.caption(context.scharmodus || fremdleinwand ? context.nextNumber()
                                                      : context.numbered("Y = " + base::shownTerm(term)));
}

void captionAtRow(Context& context, int row, const std::string& text) {
  captions.addFixed(context.canvas, {kCaptionColumn, row}, context.numbered(text));
}

/// By the midpoint rule; where the term is undefined it counts as 0.
double integral(const Term& term, double from, double to, int steps) {
  const double width = (to - from) / steps;
  double sum = 0;
  for (int i = 0; i < steps; ++i) {
    if (const TermValue y = term.evaluate(from + (i + 0.5) * width); y.usable()) sum += y.value;
  }
  return sum * width;
}

/// The integral from 0 to each pixel column. It grows outwards from the column nearest to the origin.
std::vector<double> integralsByColumn(const Term& term) {
  constexpr int kStepsFromOrigin = 20'000;
  const int start = std::clamp(ui::toPixel(area.x0), 0, area.breite);
  const auto between = [&term](int from, int to) { return integral(term, bildxzuwelt(from), bildxzuwelt(to), 1); };
  std::vector<double> values(area.breite + 1);
  if (start != area.x0) values[start] = integral(term, 0, bildxzuwelt(start), kStepsFromOrigin);
  for (int column = start; column < area.breite; ++column)
    values[column + 1] = values[column] + between(column, column + 1);
  for (int column = start; column > 0; --column) values[column - 1] = values[column] + between(column, column - 1);
  return values;
}

}  // namespace

void funktionzeichnen(Context& context, const std::string& term) {
  if (blank(term)) return;
  drawGraph(context, onAxes(Term(term)));
  captionGraph(context, term);
}

void scharzeichnen(Context& context, const std::string& term) {
  if (blank(term)) return;
  if (!(termspeicher.parameterschritt > 0)) termspeicher.parameterschritt = 0.5;
  const Term member(term);
  forEachFamilyMember(termspeicher.parameterschritt, [&] { drawGraph(context, onAxes(member)); });
  context.caption(context.nextNumber());
}

void teilsummezeichnen(Context& context, const std::string& term, int first, int last) {
  constexpr int kLargestIndex = 0xFFFF;
  if (blank(term)) return;
  const Term summand(term);
  const auto sum = [&](double x) {
    TermValue total;
    for (int p = std::max(first, -kLargestIndex); p <= std::min(last, kLargestIndex); ++p) {
      termspeicher.P = p;
      const TermValue y = valueOnAxes(summand, x);
      total = {total.value + y.value, worse(total.status, y.status)};
    }
    return total;
  };
  drawGraph(context, sum, area.xmin, area.xmax);
}

void ableitungzeichnen(Context& context, const std::string& term, const std::string& caption, int order) {
  if (base::achsenmodus != 0) return;
  const Term f(term);
  // Central differences over about a pixel: as fine as the picture, and coarse enough to keep rounding errors out.
  const double h = (order == 1 ? 0.5 : 1) / area.sx;
  drawGraph(context, [&](double x) {
    const TermValue left = f.evaluate(x - h), right = f.evaluate(x + h);
    const terms::TermStatus status = worse(left.status, right.status);
    if (order == 1) return TermValue{(right.value - left.value) / (2 * h), status};
    const TermValue middle = f.evaluate(x);
    return TermValue{(left.value - 2 * middle.value + right.value) / (h * h), worse(status, middle.status)};
  });
  context.caption(context.numbered(caption));
}

void drawVariant(Context& context, const std::string& term, Variant variant) {
  constexpr const char* kNames[] = {"f(-x)", "-f(x)", "-f(-x)", "f(f(x))"};
  constexpr int kRowHeight = 14;
  const Term f(term);
  drawGraph(context, [&](double x) {
    const bool mirroredArgument = variant == Variant::MirroredInY || variant == Variant::MirroredInOrigin;
    const TermValue y = valueOnAxes(f, mirroredArgument ? -x : x);
    if (variant != Variant::Iterated) return TermValue{variant == Variant::MirroredInY ? y.value : -y.value, y.status};
    const TermValue outer = valueOnAxes(f, y.value);
    return TermValue{outer.value, worse(y.status, outer.status)};
  });
  const int kind = static_cast<int>(variant);
  captionAtRow(context, (kind + 3) * kRowHeight, kNames[kind - static_cast<int>(Variant::MirroredInY)]);
}

void stammfunktionzeichnen(Context& context, const std::string& term) {
  if (blank(term)) return;
  const Term f(term);
  const std::vector<double> values = integralsByColumn(f);
  drawGraph(context, [&](double x) {
    const int column = std::clamp(ui::toPixel(weltxzubildreal(x)), 0, area.breite);
    // The integral of a step function has no steps.
    return TermValue{values[column] + integral(f, bildxzuwelt(column), x, 1),
                     f.evaluate(x).usable() ? terms::kValid : terms::kOutOfDomain};
  });
  captionAtRow(context, area.hoehe - 110, "Stammfunktion zu F1");
}

void umkehrkurvezeichnen(Context& context, const std::string& term) {
  const Term f(term);
  const Curve relation = [&f](double row) {
    const TermValue x = f.evaluate(toWorld({0, row}).y);
    return Sample{{weltxzubildreal(x.value), row}, x.status};
  };
  drawTrace(context.canvas, traceCurve(relation, {-kOverhang, area.hoehe + 1.0 * kOverhang, 1, usualJumpLimit()}),
            options.pointMode);
  captionAtRow(context, area.hoehe - 95, "Umkehrkurve zu F1");
}

void intervallgraphzeichnen(Context& context, const std::string& term) {
  const double from = base::zeichenlistezahllesen();
  const double to = base::zeichenlistezahllesen();
  // Any jump that can be seen is joined; only poles break these graphs.
  drawGraph(context, onAxes(Term(term)), from, to, 2.0 * area.hoehe);
}

void intervallgraphenzeichnen(Context& context) {
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string& term = termspeicher.terme[slot];
    intervallgraphzeichnen(context, term);
    if (!blank(term)) context.caption(context.textOrNumber("Y = " + base::shownTerm(term)));
    context.nextColor();
  }
}

}  // namespace plot
