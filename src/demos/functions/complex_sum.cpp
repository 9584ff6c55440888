// Up to three complex numbers as arrows, and their sums as diagonals of parallelograms.

#include "demos/engine/demo.h"
#include "demos/functions/gaussian_plane.h"

namespace demos {
namespace {

constexpr int kMostNumbers = 3;
constexpr Color kColors[] = {kRed, kBlue, kGreen};

struct Sum {
  int first;
  int second;
  const char* name;
};
constexpr Sum kSums[] = {{1, 2, "Z1+Z2"}, {1, 3, "Z1+Z3"}, {2, 3, "Z2+Z3"}};

Complex valueOf(const Scene& s, const Sum& sum) { return complexAt(s, sum.first) + complexAt(s, sum.second); }

void summepfeilzeichnen(TZeichenkontext& k, const Sum& sum) {
  const Vec2 tip = placeOf(k, valueOf(k, sum));
  k.dashed().polyline({k.punktmenge[sum.first], tip, k.punktmenge[sum.second]});
  k.pen(kPurple).arrow(k.origin(), tip);
  k.point(tip, sum.name);
}

void zahlpfeilzeichnen(TZeichenkontext& k, int index) {
  const Circle angleArc{k.origin(), 15.0 + 7 * index};
  const Color color = kColors[index - 1];
  k.pen(color).arc(angleArc, angleArc.at(0), k.punktmenge[index]);
  k.pen(color, kThick).arrow(k.origin(), k.punktmenge[index]);
  k.note("Zahl " + std::to_string(index) + " " + complexText(complexAt(k, index)), color);
}

void zahlspalteschreiben(TZeichenkontext& k, int column, Complex z) {
  k.cell(column, 1, zahlzutext(z.real(), 1, 5));
  k.cell(column, 2, zahlzutext(z.imag(), 1, 5));
  k.cell(column, 3, zahlzutext4(std::abs(z)));
  if (z != 0.0) k.cell(column, 4, argumentText(z));
}

/// Each number has a column. Its real part is the x of a point input, so typing adds it and erasing removes it.
void offerInputCells(TZeichenkontext& k) {
  for (int i = 1; i <= kMostNumbers; ++i) {
    k.pointInput(i - 1, 1, i);
    k.inputCell(i + 1, 1, "", nullptr);
    k.inputCell(i, 2, "", [i](Scene& s, double typed) {
      while (s.punktanzahl < i) s.punktmenge[++s.punktanzahl] = s.origin();
      s.punktmenge[i].y = s.fromUnits({0, typed}).y;
    });
  }
}

void tabulate(TZeichenkontext& k) {
  offerInputCells(k);
  for (int row = 1; const char* name : {"Realteil", "Imaginärteil", "Betrag", "Winkel in °"}) k.cell(0, row++, name);
  for (int i = 1; i <= k.punktanzahl; ++i) zahlspalteschreiben(k, i, complexAt(k, i));
  int column = kMostNumbers + 1;
  for (const Sum& sum : kSums) {
    if (sum.second <= k.punktanzahl) zahlspalteschreiben(k, column++, valueOf(k, sum));
  }
  if (k.punktanzahl == kMostNumbers) zahlspalteschreiben(k, column, valueOf(k, kSums[0]) + complexAt(k, 3));
}

void komplexezahlenzeichnen(TZeichenkontext& k) {
  drawGaussianAxes(k);
  for (const Sum& sum : kSums) {
    if (sum.second <= k.punktanzahl) summepfeilzeichnen(k, sum);
  }
  for (int i = 1; i <= k.punktanzahl; ++i) zahlpfeilzeichnen(k, i);
  k.punktezeichnen({"Z1", "Z2", "Z3"});
  tabulate(k);
}

const Registration registration({
    .number = 135,
    .paint = komplexezahlenzeichnen,
    .axes = Axes::Program,
    .start =
        [](Scene& s) {
          constexpr Vec2 kNumbers[] = {{4, 1}, {-2, 3}};
          s.setPointsInUnits(kNumbers, s.fitting());
        },
    .points = {0, kMostNumbers},
    .step = swingOneOfTwoNumbers(),
});

}  // namespace
}  // namespace demos
