// Inversion at the circle about A through B turns a column of equal circles between two parallels into a Pappus chain.

#include "demos/engine/demo.h"
#include "demos/geometry/arbelos_figure.h"

namespace demos::arbelos {
namespace {

/// Columns of equal circles; the first stands between the verticals through B and C.
class Stack {
 public:
  explicit Stack(TZeichenkontext& k)
      : k_(k), mirror_{k.punktmenge[1], k.pixelabstand(1, 2)}, b_(k.punktmenge[2]), width_(k.punktmenge[3].x - b_.x) {}

  /// All three measures are in column widths: the centre's distance right of B and above the line, and the radius.
  Circle circle(double right, double up, double radius) const {
    return {b_ + Vec2{right, -up} * width_, std::abs(radius * width_)};
  }
  std::optional<Circle> image(const Circle& circle) const { return invertedCircle(circle, mirror_); }

  /// A circle of the first column and its twin below the line. The column goes on up and down the strip for as
  /// many rows as the slider asks, far beyond the picture; only the centres that lie in it are marked.
  void drawPair(double right, double up, double radius, Color color, bool withCentres) const {
    for (const int side : sides(up)) {
      const Circle original = circle(right, side * up, radius);
      k_.pen(color, kThin).fill(glaze(color, 0.08)).kreisrealversetzt(original);
      if (withCentres && k_.bounds().contains(original.center)) k_.point(original.center);
    }
  }

  /// The images of such a pair, and of its copies in the further columns.
  void drawImages(double right, double up, double radius, Color color) const {
    const bool mittelpunkte = k_.cb2an;
    for (int column = 0; column < k_.regler2; ++column) {
      for (const int side : sides(up)) {
        const auto small = image(circle(right + column, side * up, radius));
        if (!small) continue;
        k_.pen(color, kThin).fill(glaze(color, column == 0 ? 0.22 : 0.08)).kreisrealversetzt(*small);
        if (mittelpunkte && small->radius > 1)
          k_.pen(kOlive, kThin).fill(kYellow).kreisrealversetzt(small->center, std::min(small->radius / 2, 4.0));
      }
    }
  }

 private:
  static std::vector<int> sides(double up) { return up == 0 ? std::vector{1} : std::vector{1, -1}; }

  TZeichenkontext& k_;
  Circle mirror_;
  Vec2 b_;
  double width_;
};

void drawArbelos(TZeichenkontext& k) {
  const bool bildkreise = k.cb1an;

  const auto [a, b, c] = k.firstPoints<3>();
  const Circle mirror{a, distance(a, b)};
  k.dashed(kOlive).kreisrealversetzt(mirror);
  k.pen(kRed, kThin).geraderealversetzt(a, a + Vec2{1, 0});
  for (const Vec2 point : {b, c}) k.pen(kRed).geraderealversetzt(point, point + Vec2{0, 1});
  k.pen(kBlue).kreisrealversetzt(circleOver(a, b));
  k.kreisrealversetzt(circleOver(b, c));
  if (const auto image = inverted(c, mirror)) {
    k.kreisrealversetzt(circleOver(a, *image));
    if (!bildkreise) k.kreisrealversetzt(circleOver(*image, b));
  }
}

/// P0 stands below the three points, P1 to P10 fill the other two groups of columns.
void tabulateCentre(TZeichenkontext& k, int n, Vec2 center) {
  constexpr int kRows = 5;
  const int place = kRows - 1 + n;
  if (n <= 2 * kRows) k.tabellenpunkt(place / kRows * 3, place % kRows + 1, "P" + std::to_string(n), center);
}

void drawRow(TZeichenkontext& k, const Stack& stack, int row) {
  const bool bildkreise = k.cb1an;
  const bool mittelpunkte = k.cb2an;
  const bool strahlenVonA = k.cb3an;

  stack.drawPair(0.5, row, 0.5, kBlue, mittelpunkte);
  if (strahlenVonA)
    k.pen(kSilver, kThin)
        .polyline({stack.circle(0.5, row, 0).center, k.punktmenge[1], stack.circle(0.5, -row, 0).center});
  if (!bildkreise) return;
  stack.drawImages(0.5, row, 0.5, kGreen);
  if (const auto image = stack.image(stack.circle(0.5, row, 0.5))) tabulateCentre(k, row, image->center);
}

/// The circles through the touching points of two rows, and those in the gaps beside them.
void drawBetweenRows(TZeichenkontext& k, const Stack& stack, double up) {
  const bool beruehrpunktkreise = k.cb4an;
  const bool lueckenkreise = k.cb5an;

  constexpr double kGapRadius = 1.0 / 8;
  if (beruehrpunktkreise) {
    stack.drawPair(1, up, 0.5, kPurple, false);
    stack.drawImages(1, up, 0.5, kPurple);
  }
  if (!lueckenkreise) return;
  for (const double right : {kGapRadius, 1 - kGapRadius}) {
    stack.drawPair(right, up, kGapRadius, kOrange, false);
    stack.drawImages(right, up, kGapRadius, kOrange);
  }
}

void arbelosinversionzeichnen(TZeichenkontext& k) {
  drawArbelos(k);
  const Stack stack(k);
  const int rows = k.regler2 > 0 ? k.regler1 : 0;
  for (int row = 0; row < rows; ++row) drawRow(k, stack, row);
  for (int row = 1; row < rows; ++row) drawBetweenRows(k, stack, row - 0.5);
  k.punktezeichnen();
  for (int i = 1; i <= 3; ++i) k.tabellenpunkt(0, i, pointName(i), i, Input::X);
}

const Registration registration({
    .number = 186,
    .paint = arbelosinversionzeichnen,
    .start =
        [](Scene& s) {
          // The mirror about A through B is seen whole: A lies at least |AB| from the left edge.
          s.setPoints({s.design(155, 200), s.design(305, 200), s.design(395, 200)});
        },
    .drag = horizontal({1, 2, 3}),
    .step = byRadio({swingX(3), swingX(2), swingX(1)}),
});

}  // namespace
}  // namespace demos::arbelos
