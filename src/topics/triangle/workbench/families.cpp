#include "topics/triangle/workbench/families.h"

#include <array>
#include <cmath>

namespace topics::triangle {
namespace {

std::array<FamilyRoutine, static_cast<int>(Family::Count)>& routines() {
  static std::array<FamilyRoutine, static_cast<int>(Family::Count)> all;
  return all;
}

}  // namespace

FamilyRegistration::FamilyRegistration(Family family, FamilyRoutine routine) {
  routines()[static_cast<int>(family)] = std::move(routine);
}

void runFamilies(TrianglePaint& paint) {
  for (int i = 0; i < static_cast<int>(Family::Count); ++i) {
    if (i == static_cast<int>(Family::RecursiveSoddy) && !paint.checked("Rekursive Soddy-Kreise")) continue;
    if (const FamilyRoutine& routine = routines()[i]) routine(paint);
  }
}

void pedalObjects(TrianglePaint& paint, int point, std::string_view name, std::string_view label) {
  if (!paint.defined(point)) return;
  const std::string base(name);
  const bool feet = paint.checked(base + "-Lotpunkte"), lines = paint.checked(base + "-Lote"),
             triangle = paint.checked(base + "-Lotdreieck");
  if (!feet && !lines && !triangle) return;
  const Vec2 p = paint.real(point);
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  const std::array<std::optional<Vec2>, 3> foot = {base::lotfusspunkt(a, b, p), base::lotfusspunkt(a, c, p),
                                                   base::lotfusspunkt(b, c, p)};
  if (!foot[0] || !foot[1] || !foot[2]) return;
  ui::Canvas& canvas = paint.canvas;
  if (feet) {
    paint.listText(label);
    paint.listPoint("… Lotfußpunkt", *foot[0]);
    paint.listPoint("", *foot[1]);
    paint.listPoint("", *foot[2]);
    canvas.pen = ui::Pen{ui::kBlack};
    for (const auto& f : foot) {
      paint.setPoint(slot::Pedal, *f);
      paint.dot(slot::Pedal);
    }
  }
  if (lines) {
    if (!feet) paint.listText(label);
    for (const auto& f : foot) {
      paint.listLine("… Lotgerade", p, *f);
      paint.listDistance("… Lotlänge", p, *f);
    }
    canvas.pen = ui::Pen{ui::kLime};
    for (const auto& f : foot) {
      paint.setPoint(slot::Pedal, *f);
      paint.segment(point, slot::Pedal);
    }
  }
  if (triangle) {
    for (int k = 0; k < 3; ++k) paint.setPixel(slot::PedalTriangle + k, base::rundenbegrenzt(*foot[k]));
    paint.listTriangle(slot::PedalTriangle, slot::PedalTriangle + 1, slot::PedalTriangle + 2,
                       std::string(label) + "-Lot");
    canvas.pen = ui::Pen{ui::kGray};
    paint.segment(*foot[0], *foot[1]);
    paint.segment(*foot[1], *foot[2]);
    paint.segment(*foot[2], *foot[0]);
  }
}

void subTriangleHeights(TrianglePaint& paint, int i, int j, int k, std::string_view name, int q) {
  if (!paint.allDefined({i, j, k})) return;
  const double d1 = paint.distance(j, k), d2 = paint.distance(i, k), d3 = paint.distance(i, j);
  if (d1 * d2 * d3 == 0) return;
  const double ci = (d1 * d1 - d2 * d2 - d3 * d3) / (-2 * d2 * d3);
  const double cj = (d2 * d2 - d1 * d1 - d3 * d3) / (-2 * d1 * d3);
  const double ck = (d3 * d3 - d2 * d2 - d1 * d1) / (-2 * d2 * d1);
  const Vec2 pi = paint.real(i), pj = paint.real(j), pk = paint.real(k);
  const auto point = [&](double t1, double t2, double t3) -> std::optional<Vec2> {
    const double w1 = d1 * t1, w2 = d2 * t2, w3 = d3 * t3, sum = w1 + w2 + w3;
    if (sum == 0) return std::nullopt;
    return (pi * w1 + pj * w2 + pk * w3) / sum;
  };
  paint.setPoint(q, point(0, ci * ck, ci * cj));
  paint.setPoint(q + 1, point(cj * ck, 0, ci * cj));
  paint.setPoint(q + 2, point(cj * ck, ci * ck, 0));
  paint.setPoint(q + 3, point(cj * ck, ci * ck, ci * cj));
  const std::string base(name);
  if (paint.checked(base + " Höhen")) {
    paint.segmentListed(i, q, base + " Höhe");
    paint.segmentListed(j, q + 1, "");
    paint.segmentListed(k, q + 2, "");
  }
  if (paint.checked(base + " HPunkte")) {
    for (const int p : {q, q + 2, q + 1, q + 3}) paint.dot(p);
    paint.listPoint(q, base + " HFußpunkt");
    paint.listPoint(q + 1, "");
    paint.listPoint(q + 2, "");
    paint.listPoint(q + 3, base + " HSchnittpunkt");
  }
}

}  // namespace topics::triangle
