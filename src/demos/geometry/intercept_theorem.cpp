// Two parallels cut three rays from S into segments whose ratios agree.

#include "demos/engine/demo.h"

namespace demos {
namespace {

enum PointIndex { S, A, B, C, D, E, F };

/// S, B and F are free; these two numbers place the others.
struct Ratios {
  double scale = 0.5;  ///< SA : SB
  double share = 0.5;  ///< BD : BF
};

void placeDependentPoints(Scene& s) {
  const bool sInDerMitte = s.cb1an;

  const auto [scale, share] = s.state<Ratios>();
  TPunktmenge& p = s.punktmenge;
  p[D] = lerp(p[B], p[F], share);
  for (const int inner : {A, C, E}) p[inner] = lerp(p[S], p[inner + 1], sInDerMitte ? -scale : scale);
}

void drag(Scene& s, const Drag& drag) {
  const auto measure = [&](double& ratio, int from, int to) {
    if (s.pixelabstand(from, to) > 0) ratio = s.pixelabstand(from, drag.point) / s.pixelabstand(from, to);
  };
  if (drag.point == D) measure(s.state<Ratios>().share, B, F);
  if (drag.point == A || drag.point == C || drag.point == E) measure(s.state<Ratios>().scale, S, drag.point + 1);
  placeDependentPoints(s);
}

/// Segments are named by two letters.
double lengthOf(const Scene& s, std::string_view segment) {
  const auto index = [](char letter) { return letter == 'S' ? S : A + (letter - 'A'); };
  return s.einheitenabstand(index(segment[0]), index(segment[1]));
}

void laengeschreiben(TZeichenkontext& k, Vec2 at, const std::string& segment) {
  k.textschreiben(at, segment + " = " + zahlzutext2(lengthOf(k, segment)));
}

/// The value is that of the first of the equal ratios.
void verhaeltnisschreiben(TZeichenkontext& k, Vec2 at, const std::string& ratios) {
  const double divisor = lengthOf(k, ratios.substr(5, 2));
  if (divisor > 1e-9) k.textschreiben(at, "Verhältnis " + ratios + " = " + zahlzutext2(lengthOf(k, ratios) / divisor));
}

/// One of the five lines of the figure.
struct Row {
  std::array<int, 3> points;
  Color color;
  const char* first;
  const char* second;
  const char* ratios;
};
constexpr Row kRows[] = {{{A, S, B}, kInk, "SA", "SB", "SA : SB = SC : SD = SE : SF"},
                         {{C, S, D}, kRed, "SC", "SD", "SA : AE = SB : BF"},
                         {{E, S, F}, kBlue, "SE", "SF", "SA : AC = SB : BD"},
                         {{C, A, E}, kGreen, "AC", "CE", "AC : AE = BD : BF"},
                         {{D, B, F}, kPurple, "BD", "DF", "AC : CE = BD : DF"}};

void strahlensatzzeichnen(TZeichenkontext& k) {
  placeDependentPoints(k);
  const TPunktmenge& p = k.punktmenge;
  k.noPen().fill(glaze(kPurple, 0.08)).polygon({p[S], p[B], p[F]});
  k.fill(glaze(kGreen, 0.15)).polygon({p[S], p[A], p[E]});
  for (double y = 16; const Row& row : kRows) {
    k.pen(row.color, kThick).polyline({p[row.points[0]], p[row.points[1]], p[row.points[2]]});
    k.font(row.color);
    laengeschreiben(k, k.screen(20, y), row.first);
    laengeschreiben(k, k.screen(115, y), row.second);
    verhaeltnisschreiben(k, k.screen(220, y), row.ratios);
    y += 19;
  }
  k.punktezeichnen();
  k.punktszeichnen();
}

void start(Scene& s) {
  s.punktanzahl = F;
  s.punktmenge[S] = s.design(130, 150);
  s.punktmenge[B] = s.design(320, 170);
  s.punktmenge[F] = s.design(160, 330);
  placeDependentPoints(s);
}

const Registration registration({
    .number = 87,
    .paint = strahlensatzzeichnen,
    .grid = Grid::Corner,
    .start = start,
    .handles = {kPointS},
    .drag = drag,
});

}  // namespace
}  // namespace demos
