// Nine cevians divide every side of a triangle as p : q, 1 : 1 and q : p. They cut it into parts of five kinds, whose
// shares of the area do not depend on its shape.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kFirstCrossing = 4;
constexpr int kCrossings = 22;

/// The place in the point set of a vertex A … C or of a crossing a … v.
int slot(char name) { return name >= 'a' ? name - 'a' + kFirstCrossing : name - 'A' + 1; }

void placeCrossings(Scene& s, double p, double q) {
  const double pp = p * p;
  const double pq = p * q;
  const double qq = q * q;
  // The barycentric coordinates of a … v.
  const std::array<double, 3> weights[kCrossings] = {
      {q, p, 0}, {1, 1, 0},    {p, q, 0},    {qq, pq, pp}, {pq, qq, pp}, {q, 0, p}, {qq, pp, pq}, {q, p, p},
      {q, q, p}, {1, 0, 1},    {q, p, q},    {1, 1, 1},    {p, q, p},    {p, 0, q}, {pq, pp, qq}, {p, p, q},
      {p, q, q}, {pp, qq, pq}, {pp, pq, qq}, {0, p, q},    {0, 1, 1},    {0, q, p}};
  const auto [a, b, c] = s.firstPoints<3>();
  int next = kFirstCrossing;
  for (const auto [u, v, w] : weights) s.punktmenge[next++] = (u * a + v * b + w * c) / (u + v + w);
}

void teildreieckzeichnen(TZeichenkontext& k, std::string_view name) {
  k.polygon({k.punktmenge[slot(name[0])], k.punktmenge[slot(name[1])], k.punktmenge[slot(name[2])]});
}

void drawParts(TZeichenkontext& k) {
  struct Kind {
    Color color;
    std::array<std::string_view, 6> triangles;
  };
  constexpr Kind kKinds[] = {
      {tint(kYellow, 0.6), {"hil", "hkl", "ilm", "qlm", "qpl", "klp"}},
      {tint(kMagenta, 0.4), {"dhi", "ghk", "iem", "mqr", "kop", "pqs"}},
      {tint(kTeal, 0.35), {"Agh", "Adh", "Bem", "Bmr", "Cop", "Cps"}},
      {tint(kGreen, 0.35), {"Aad", "Afg", "Bce", "Brv", "Cno", "Cst"}},
  };
  // The quadrilaterals are what remains of the whole triangle.
  teildreieckzeichnen(k.noPen().fill(tint(kRed, 0.16)), "ABC");
  for (const Kind& kind : kKinds) {
    for (const std::string_view triangle : kind.triangles) teildreieckzeichnen(k.fill(kind.color), triangle);
  }
}

void drawCevians(TZeichenkontext& k) {
  k.pen(kRed, kThin);
  for (const char* ends : {"Ca", "Cb", "Cc", "Bf", "Bj", "Bn", "At", "Au", "Av"}) {
    k.streckeversetzt(slot(ends[0]), slot(ends[1]));
  }
}

void tabulateShares(TZeichenkontext& k, double p, double q) {
  const double area = std::abs(signedArea(k.points())) / square(kUnit);
  k.cells(0, 4, {"Fläche", zahlzutext2(area)});

  const double symmetric = p * p + p * q + q * q;
  const double hil = square(q - p) / (3 * (2 * p + q) * (p + 2 * q));
  const double dhi = p * q * square(q - p) / ((2 * p + q) * (p + 2 * q) * symmetric);
  const double adh = p * p * (q - p) / ((2 * p + q) * symmetric);
  const double aad = p * p * p / ((p + q) * symmetric);
  const std::pair<const char*, double> shares[] = {
      {"hil", hil}, {"dhi", dhi}, {"Adh", adh}, {"Aad", aad}, {"abid", 1.0 / 6 - hil - dhi - adh - aad}};
  int row = 1;
  for (const auto& [name, share] : shares) {
    k.cells(6, row++, {name, zahlzutext2(share * area), zahlzutext4(100 * share)});
  }
}

void dreiecksunterteilungzeichnen(TZeichenkontext& k) {
  const bool ecktransversalen = k.cb1an;
  const bool teilflaechenFaerben = k.cb2an;

  const double p = std::max(k.regler1, 0);
  const double q = std::max<double>(k.regler2, p + 1);
  placeCrossings(k, p, q);
  if (teilflaechenFaerben) drawParts(k);
  if (ecktransversalen) drawCevians(k);
  k.pen(kBlue, kThick).dreieckstrecken(1, 2, 3);

  for (int row = 1; row <= kCrossings; ++row) {
    const char name = static_cast<char>('a' + row - 1);
    k.punktbenennenversetzt(slot(name), {&name, 1});
    k.tabellenpunkt(3, row, {&name, 1}, slot(name));
  }
  k.punktezeichnen();
  k.pointTable();
  tabulateShares(k, p, q);
}

void keepQAboveP(Scene& s) { s.setMin(2, s.regler1 + 1); }

void start(Scene& s) {
  const double f = s.fitting();
  s.setPoints({s.origin(-240 * f, 20 * f), s.origin(300 * f, 160 * f), s.origin(190 * f, -280 * f)});
  keepQAboveP(s);
}

const Registration registration({
    .number = 247,
    .paint = dreiecksunterteilungzeichnen,
    .start = start,
    .onSlider = [](Scene& s, int, int) { keepQAboveP(s); },
});

}  // namespace
}  // namespace demos
