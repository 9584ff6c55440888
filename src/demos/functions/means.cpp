// Six means of two numbers on the number line.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kZeroColumn = 120;

struct Mean {
  const char* name;
  double (*of)(double a, double b);  ///< Not finite where the mean does not exist.
  bool alwaysWritten = true;
};

/// In the order of the check boxes.
constexpr Mean kMeans[] = {
    {"Arithmetisches Mittel", [](double a, double b) { return (a + b) / 2; }},
    {"Geometrisches Mittel", [](double a, double b) { return a * b > 0 ? std::sqrt(a * b) : kUndefined; }},
    {"Harmonisches Mittel", [](double a, double b) { return a + b != 0 ? 2 * a * b / (a + b) : kUndefined; }},
    {"Quadratisches Mittel", [](double a, double b) { return std::sqrt((a * a + b * b) / 2); }},
    {"Logarithmisches Mittel",
     [](double a, double b) { return a > 0 && b > 0 && a != b ? (b - a) / std::log(b / a) : kUndefined; }},
    {"Heronisches Mittel", [](double a, double b) { return a * b >= 0 ? (a + b + std::sqrt(a * b)) / 3 : kUndefined; },
     false},
};

double numberAt(Vec2 point) { return (point.x - kZeroColumn) / kUnit; }
Vec2 placeOf(const Scene& s, double number) { return {kZeroColumn + kUnit * number, s.mitte}; }

void drawNumberLine(TZeichenkontext& k) {
  constexpr Vec2 kTick{0, 6};
  k.pen(kInk).font(kGray).arrow({10, k.mitte}, {k.malbreite - 20, k.mitte});
  for (int number = -2; placeOf(k, number).x + 40 <= k.malbreite; ++number) {
    const Vec2 place = placeOf(k, number);
    k.linieint(place - kTick, place + kTick);
    k.zahlschreiben(place + Vec2{0, 10}, number, Anchor::Top);
  }
}

constexpr double kLabelGap = 40;

/// The size of the turned names at which the longest ends below the card of values, which has four rows. A low
/// picture gets smaller names, down to a size that can still be read.
double labelSize(TZeichenkontext& k) {
  constexpr double kSize = 11;
  constexpr double kLeastSize = 7;
  constexpr double kCardBottom = 104;
  k.font(kInk, kSize);
  int longest = 1;
  for (const Mean& mean : kMeans) longest = std::max(longest, k.leinwand().textWidth(mean.name));
  const double room = k.mitte - kLabelGap - kCardBottom;
  return std::clamp(std::floor(kSize * room / longest), kLeastSize, kSize);
}

void mittelwertzeiger(TZeichenkontext& k, Vec2 place, const char* name, Color color, double size) {
  k.pen(color).arrow(place - Vec2{0, kLabelGap - 6}, place - Vec2{0, 6});
  k.font(color, size).leinwand().font.angle = 90;
  k.textschreiben(place - Vec2{0, kLabelGap}, name, Anchor::Left);
  k.point(place);
}

void mittelwerttext(TZeichenkontext& k, const std::string& name, double value, Color color) {
  k.note(name + " = " + zahlzutext2(value), color);
}

void drawInequality(TZeichenkontext& k) {
  const Vec2 middle{k.malbreite / 2.0, k.mitte};
  k.font(kMaroon, 11);
  k.textschreiben(middle + Vec2{0, 80}, "Für verschiedene, reelle, positive Zahlen A und B gilt:", Anchor::Top);
  constexpr std::string_view kLower = "Harmonisches Mittel < Geometrisches Mittel";
  constexpr std::string_view kUpper = "Arithmetisches Mittel < Quadratisches Mittel";
  const std::string chain = std::string(kLower) + " < " + std::string(kUpper);
  // A narrow picture breaks the chain, and repeats the sign at the start of the second line.
  if (k.leinwand().textWidth(chain) + 40 <= k.malbreite) {
    k.textschreiben(middle + Vec2{0, 108}, chain, Anchor::Top);
  } else {
    k.textschreiben(middle + Vec2{0, 108}, std::string(kLower) + " <", Anchor::Top);
    k.textschreiben(middle + Vec2{0, 126}, "< " + std::string(kUpper), Anchor::Top);
  }
}

void mittelwertezeichnen(TZeichenkontext& k) {
  const auto [first, second] = k.firstPoints<2>();
  const double a = numberAt(first);
  const double b = numberAt(second);
  k.pen(tint(kYellow, 0.6), 9).linieint(first, second);
  drawNumberLine(k);
  drawInequality(k);
  // Two columns, so that the card leaves the labels above the number line free; a missing mean keeps its place.
  k.noteColumns(2);
  const double size = labelSize(k);
  k.note("Zahl A = " + zahlzutext2(a));
  k.note("Zahl B = " + zahlzutext2(b));
  for (int i = 0; i < std::ssize(kMeans); ++i) {
    const Mean& mean = kMeans[i];
    const double value = mean.of(a, b);
    const bool shown = k.check(i + 1).checked && std::isfinite(value);
    if (shown) mittelwertzeiger(k, placeOf(k, value), mean.name, seriesColor(i), size);
    if (std::isfinite(value) && (shown || mean.alwaysWritten)) {
      mittelwerttext(k, mean.name, value, seriesColor(i));
    } else {
      k.note("");
    }
  }
  k.punktezeichnen();
}

const Registration registration({
    .number = 91,
    .paint = mittelwertezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(120, 200), s.design(360, 200)});
        },
    .drag = allOf({horizontal({1, 2}), inPicture({1, 2})}),
    .step = swingX(1, 1),  // from edge to edge, on the outermost columns of the picture
});

}  // namespace
}  // namespace demos
