// Two sequences in the Gaussian plane: the powers of a number, and a Fibonacci rule that returns to its start.

#include "demos/engine/demo.h"
#include "demos/functions/gaussian_plane.h"
#include "platform/random.h"

namespace demos {
namespace {

/// Draws and tabulates the terms; the first one has the number `firstIndex`.
void showTerms(TZeichenkontext& k, const std::vector<Complex>& terms, int firstIndex, Color lineColor) {
  const bool gliederVerbinden = k.cb1an;

  constexpr int kRows = 5;
  std::vector<Vec2> places;
  for (const Complex z : terms) places.push_back(placeOf(k, z));
  if (gliederVerbinden) k.pen(lineColor).polyline(places);
  for (int i = 0; i < std::ssize(terms); ++i) {
    k.point(places[i], {}, kBlue);
    if (i < 3 * kRows) tabulateComplex(k, i / kRows * 3, i % kRows + 1, "Z" + std::to_string(firstIndex + i), terms[i]);
  }
}

/// z and `count` further powers; they end early once they have run far away.
std::vector<Complex> powersOf(Complex z, int count) {
  constexpr double kReach = 20;
  std::vector<Complex> powers{z};
  do {
    powers.push_back(powers.back() * z);
  } while (std::ssize(powers) <= count && std::abs(powers.back().real()) <= kReach &&
           std::abs(powers.back().imag()) <= kReach);
  return powers;
}

void komplexezahlenfolgenzeichnen(TZeichenkontext& k) {
  const bool einheitskreis = k.cb2an;

  drawGaussianAxes(k);
  if (einheitskreis) k.pen(kGreen).kreisrealversetzt(k.origin(), k.zoomfaktor);
  showTerms(k, powersOf(complexAt(k, 1), k.regler1), 1, kSilver);
  k.punktezeichnen({"Z1"});
}

/// The terms 0 … 2n of z(k+1) = z(k−1) + 2i · sin(π/n) · z(k). The last one is the first again.
std::vector<Complex> fibonacciTerms(Complex first, Complex second, int n) {
  const Complex factor{0, 2 * std::sin(kPi / n)};
  std::vector<Complex> terms{first, second};
  while (std::ssize(terms) <= 2 * n) terms.push_back(terms.end()[-2] + factor * terms.back());
  return terms;
}

/// The ellipse about the origin on which `next` follows `term` by the n-th part of a turn.
void drawEllipse(TZeichenkontext& k, Complex term, Complex next, int n) {
  const auto [sine, cosine] = sinuscosinus(kFullTurn / n);
  const Complex conjugateRadius = (next - cosine * term) / sine;
  k.curve([&](double t) { return placeOf(k, term * std::cos(t) + conjugateRadius * std::sin(t)); }, 0, kFullTurn);
}

void komplexefibonaccifolgenzeichnen(TZeichenkontext& k) {
  const bool ellipsen = k.cb2an;

  const int n = std::max(k.regler1, 1);
  const std::vector<Complex> terms = fibonacciTerms(complexAt(k, 1), complexAt(k, 2), n);
  drawGaussianAxes(k);
  if (ellipsen && n >= 3) {
    drawEllipse(k.pen(kGreen), terms[0], terms[2], n);
    drawEllipse(k.pen(kTeal), terms[1], terms[3], n);
  }
  showTerms(k, terms, 0, tint(kRed, 0.55));
  k.punktezeichnen({"Z0", "Z1"});
  k.tabellenpunkt(0, 1, "Z0", 1, Input::XY);
  k.tabellenpunkt(0, 2, "Z1", 2, Input::XY);
}

void startPowers(Scene& s) {
  const double f = s.fitting();
  s.zoomfaktor = 250 * f;
  s.setPoints({s.origin(f * (100 + platform::randomBelow(100)), -f * (100 + platform::randomBelow(100)))});
}

Vec2 randomStartValue(const Scene& s) {
  return {s.skalierenganz(100 + platform::randomBelow(200)), 100 + platform::randomBelow(200)};
}

const Registration powers({
    .number = 109,
    .paint = komplexezahlenfolgenzeichnen,
    .axes = Axes::Program,
    .start = startPowers,
    .step = swingOneOfTwoNumbers(),
});

const Registration fibonacci({
    .number = 223,
    .paint = komplexefibonaccifolgenzeichnen,
    .axes = Axes::Program,
    .start =
        [](Scene& s) {
          s.setPoints({randomStartValue(s), randomStartValue(s)});
        },
    .step = swingOneOfTwoNumbers(),
});

}  // namespace
}  // namespace demos
