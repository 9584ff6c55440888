#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "base/view3d.h"
#include "platform/ui/bitmap.h"

namespace {

using base::Vec3;

/// The twenty faces of the icosahedron with the corners (0, ±1, ±φ) and their cyclic turns, outward counter-clockwise.
base::Mesh3 icosahedron() {
  const double phi = std::numbers::phi;
  std::vector<Vec3> corners;
  for (const double a : {-1.0, 1.0}) {
    for (const double b : {-phi, phi}) corners.insert(corners.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
  }
  const auto edge = [&](int i, int j) { return std::abs(base::norm(corners[i] - corners[j]) - 2) < 1e-9; };
  base::Mesh3 faces;
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 12; ++j) {
      for (int k = j + 1; k < 12; ++k) {
        if (!edge(i, j) || !edge(j, k) || !edge(i, k)) continue;
        std::vector<Vec3> face{corners[i], corners[j], corners[k]};
        if (base::dot(base::normalOf(face), base::centroidOf(face)) < 0) std::swap(face[1], face[2]);
        faces.push_back({std::move(face), ui::Color(230, 160, 60)});
      }
    }
  }
  return faces;
}

void rotateSurfaceAndPolyhedron(benchmark::State& state) {
  const base::Mesh3 surface =
      base::surfaceMesh([](double x, double y) { return std::sin(x) * std::cos(y); }, {-3, -3, 3, 3}, 36,
                        [](double z) { return ui::Color::fromHsv(240 - 120 * (z + 1), 0.6, 0.95); });
  const base::Mesh3 solid = icosahedron();
  // Pixel-exact, as a space view draws unless it is made smooth: smooth outlines of 1300 faces cost several times as
  // much.
  ui::Bitmap picture(1024, 768);
  double turn = 0;
  for (auto _ : state) {
    ui::Canvas& canvas = picture.canvas();
    canvas.clear();
    turn += 3;
    const base::View3D left({.angles = {turn, 60}, .center = {300, 400}, .scale = 55});
    base::drawMesh(canvas, left, surface, {.closed = false, .edges = {ui::kGray, 1}});
    const base::View3D right({.angles = {turn, 70}, .center = {780, 380}, .scale = 95, .eyeDistance = 9});
    base::drawHiddenEdges(canvas, right, solid, {ui::kGray, 1, ui::PenStyle::Dash});
    base::drawMesh(canvas, right, solid);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(rotateSurfaceAndPolyhedron)->Name("turn a shaded 36 x 36 surface and a solid")->Unit(benchmark::kMillisecond);

}  // namespace
