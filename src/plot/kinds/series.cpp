#include "plot/kinds/series.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "plot/captions.h"
#include "plot/options.h"

namespace plot {
namespace {

using terms::termspeicher;

constexpr int kMostMembers = 1'000'000;
constexpr int kMostSolutions = 100;
constexpr int kMostColumns = 100;
constexpr int kBarColorEntry = 6;  // of `farbtabelle`

std::string evaluatedForm(std::string term, bool rekursiv) {
  if (rekursiv) term = platform::replaceAll(platform::replaceAll(term, "A(K-1)", "(R)"), "A(K-2)", "(Q)");
  return replaceName(term, "K", "X");
}

std::string shownForm(std::string term, bool rekursiv) {
  if (rekursiv) term = platform::replaceAll(platform::replaceAll(term, "(R)", "A(K-1)"), "(Q)", "A(K-2)");
  return replaceName(term, "X", "K");
}

/// From member `n` to the picture's right edge. Each value is remembered in R and Q if `memory` is 1 or 2.
void drawMembers(Context& context, const terms::Term& term, double n, int memory) {
  if (memory == 0) n = std::max(n, std::floor(zeichenbereich.xmin));
  double lastColumn = -kSmallDot;
  for (int i = 0; i < kMostMembers && weltxzubildreal(n) <= zeichenbereich.breite; ++i, ++n) {
    const terms::TermValue member = term.evaluate(n);
    const ui::Vec2 point = toScreen({n, member.value});
    // Far out many members share a pixel column; one of them is enough.
    if (member.usable() && point.x >= lastColumn + 1) {
      context.dot(point, kSmallDot, ui::kYellow);
      lastColumn = point.x;
    }
    if (memory > 1) termspeicher.Q = termspeicher.R;
    if (memory > 0) termspeicher.R = member.value;
  }
}

void drawNeighbourhood(Context& context, double limit, double epsilon) {
  const auto saved = context.canvas.save();
  context.canvas.pen.style = ui::PenStyle::Dot;
  for (const double y : {limit + epsilon, limit - epsilon}) {
    context.canvas.line(toScreen({0, y}), {zeichenbereich.breite, weltyzubildreal(y)});
  }
  context.canvas.textOut(toScreen({0, limit + epsilon}) + ui::Vec2{6, -1}, "Umgebung", ui::Anchor::BottomLeft);
}

struct SampleHeader {
  /// From the start of the value list.
  static SampleHeader read() {
    base::wertelisteanfang();
    std::array<double, 6> numbers{};
    std::ranges::generate(numbers, base::wertelistezahllesen);
    return {numbers[1], numbers[3], numbers[4], numbers[5]};
  }

  double lowerEdge(double classIndex) const { return firstCenter + (classIndex - 0.5) * classWidth; }

  double firstCenter;
  double mean;
  double variance;
  double classWidth;
};

void balkenzeichnen(Context& context, double left, double right, double height) {
  const auto saved = context.canvas.save();
  context.canvas.pen.width = options.lineWidth;
  context.canvas.brush = farbtabelle[kBarColorEntry];
  const ui::Box bar = ui::Box(ui::toRect({toScreen({left, height}), toScreen({right, 0})})).normalized();
  // Neighbours share their outline.
  context.canvas.rectangle(bar.left, bar.top, bar.right + 1, bar.bottom + 1);
}

}  // namespace

void folgezeichnen(Context& context, const std::string& term, bool rekursiv) {
  if (term.empty()) return;
  double n = base::zeichenlisteganzzahllesen();
  const int startValues = base::zeichenlisteganzzahllesen();
  const double later = base::zeichenlistezahllesen();
  const double earlier = base::zeichenlistezahllesen();
  const double limit = base::zeichenlistezahllesen();
  const double epsilon = base::zeichenlistezahllesen();

  const int memory = rekursiv ? std::clamp(startValues, 0, 2) : 0;
  if (memory > 1) context.dot(toScreen({n++, termspeicher.Q = earlier}), kSmallDot, ui::kYellow);
  if (memory > 0) context.dot(toScreen({n++, termspeicher.R = later}), kSmallDot, ui::kYellow);
  drawMembers(context, terms::Term(evaluatedForm(term, rekursiv)), n, memory);
  context.caption(term == " " ? context.nextNumber()
                              : context.textOrNumber("Folge " + base::shownTerm(shownForm(term, rekursiv))));
  if (epsilon > 0) drawNeighbourhood(context, limit, epsilon);
}

void differenzialgleichungenzeichnen(Context& context) {
  base::wertelisteanfang();
  std::vector<std::vector<ui::Vec2>> solutions(std::clamp(ui::toPixel(base::wertelistezahllesen()), 0, kMostSolutions));
  while (!base::wertelisteende()) {
    const double x = base::wertelistezahllesen();
    for (auto& solution : solutions) solution.push_back(pointOnAxes({x, base::wertelistezahllesen()}));
  }
  constexpr int kColors = 7;  // the entries 2 to 8
  for (int i = 0; i < std::ssize(solutions); ++i) {
    context.canvas.font.color = farbtabelle[2 + i % kColors];
    context.canvas.pen.color = farbig ? context.canvas.font.color : ui::kBlack;
    context.canvas.polyline(solutions[i]);
    captions.addFixed(context.canvas, {10, 20 * (i + 1)}, "Differenzialgleichung " + std::to_string(i + 1));
  }
}

void histogrammzeichnen(Context& context) {
  const SampleHeader header = SampleHeader::read();
  if (!(header.classWidth > 0)) return;
  double current = 0;  // the class being counted
  int count = 0;
  const auto drawBar = [&] {
    balkenzeichnen(context, header.lowerEdge(current), header.lowerEdge(current + 1), count);
  };
  do {
    const double index = std::floor((base::wertelistezahllesen() - header.lowerEdge(0)) / header.classWidth + 1e-9);
    if (index > current) {
      drawBar();
      current = index;
      count = 0;
    }
    ++count;
  } while (!base::wertelisteende());
  drawBar();

  const double deviation = std::sqrt(header.variance);
  for (const double x : {header.mean, header.mean - deviation, header.mean + deviation}) {
    context.dot(toScreen({x, 0}), kSmallDot, farbtabelle[kBarColorEntry]);
  }
}

void saeulenzeichnen(Context& context) {
  constexpr double kGap = 0.05;  // on each side, in world units
  const SampleHeader header = SampleHeader::read();
  if (!(header.classWidth > 0)) return;
  for (int i = 0; i < kMostColumns && !base::wertelisteende(); ++i) {
    const double height = base::wertelistezahllesen();
    balkenzeichnen(context, header.lowerEdge(i) + kGap, header.lowerEdge(i + 1) - kGap, height);
    context.dot(toScreen({header.lowerEdge(i + 0.5), height}), kSmallDot, farbtabelle[kBarColorEntry]);
  }
}

}  // namespace plot
