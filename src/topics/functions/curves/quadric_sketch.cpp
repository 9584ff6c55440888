#include "topics/functions/curves/quadric_sketch.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace topics::functions {
namespace {

using std::numbers::pi;
using Patch = std::function<base::Vec3(double u, double v)>;

constexpr int kSteps = 16;

/// The faces of a patch over u and v in [u0, u1] × [v0, v1], shaded from blue below to yellow above.
void addPatch(base::Mesh3& mesh, const Patch& at, double u0, double u1, double v0, double v1) {
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const auto p = [&](int a, int b) { return at(u0 + (u1 - u0) * a / kSteps, v0 + (v1 - v0) * b / kSteps); };
      std::vector<base::Vec3> corners{p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)};
      const double height = std::clamp((base::centroidOf(corners).z + 2.5) / 5, 0.0, 1.0);
      const ui::Color color{static_cast<int>(80 + 175 * height), static_cast<int>(140 + 100 * height),
                            static_cast<int>(230 - 180 * height)};
      mesh.push_back({std::move(corners), color});
    }
  }
}

}  // namespace

base::Mesh3 quadricSketch(int type) {
  base::Mesh3 mesh;
  const auto around = [&](const Patch& at, double v0, double v1) { addPatch(mesh, at, -pi, pi, v0, v1); };
  switch (type) {
    case 1:
      around(
          [](double u, double v) {
            return base::Vec3{2 * std::cos(u) * std::cos(v), 1.4 * std::sin(u) * std::cos(v), std::sin(v)};
          },
          -pi / 2, pi / 2);
      break;
    case 4:
      around(
          [](double u, double v) {
            return base::Vec3{std::cosh(v) * std::cos(u), std::cosh(v) * std::sin(u), 1.5 * std::sinh(v)};
          },
          -1.2, 1.2);
      break;
    case 5:
      for (const double side : {1.0, -1.0}) {
        around(
            [side](double u, double v) {
              return base::Vec3{std::sinh(v) * std::cos(u), std::sinh(v) * std::sin(u), side * std::cosh(v)};
            },
            0, 1.3);
      }
      break;
    case 6:
      around([](double u, double v) { return base::Vec3{v * std::cos(u), v * std::sin(u), 1.5 * v}; }, -1.5, 1.5);
      break;
    case 7: around([](double u, double v) { return base::Vec3{1.5 * std::cos(u), std::sin(u), v}; }, -2, 2); break;
    case 10:
      addPatch(
          mesh,
          [](double u, double v) {
            return base::Vec3{u, u, v};
          },
          -1.8, 1.8, -2, 2);
      addPatch(
          mesh,
          [](double u, double v) {
            return base::Vec3{u, -u, v};
          },
          -1.8, 1.8, -2, 2);
      break;
    case 11:
      for (const double side : {1.0, -1.0}) {
        addPatch(
            mesh,
            [side](double u, double v) {
              return base::Vec3{side * std::cosh(v), 1.2 * std::sinh(v), u};
            },
            -2, 2, -1.3, 1.3);
      }
      break;
    case 12:
      for (const double side : {1.0, -1.0}) {
        addPatch(
            mesh,
            [side](double u, double v) {
              return base::Vec3{side, u, v};
            },
            -2, 2, -2, 2);
      }
      break;
    case 14:
      addPatch(
          mesh,
          [](double u, double v) {
            return base::Vec3{0, u, v};
          },
          -2, 2, -2, 2);
      break;
    case 15:
      addPatch(
          mesh,
          [](double u, double v) {
            return base::Vec3{u, v, (u * u - v * v) / 2};
          },
          -2, 2, -2, 2);
      break;
    case 16:
      around([](double u, double v) { return base::Vec3{v * std::cos(u), v * std::sin(u), v * v - 2}; }, 0, 2);
      break;
    case 17:
      addPatch(
          mesh,
          [](double u, double v) {
            return base::Vec3{u, v, u * u - 2};
          },
          -2, 2, -2, 2);
      break;
    default: break;
  }
  return mesh;
}

std::optional<std::pair<base::Vec3, base::Vec3>> sketchLine(int type) {
  if (type == 3) return std::pair{base::Vec3{}, base::Vec3{}};
  if (type == 9) return std::pair{base::Vec3{0, 0, -2.2}, base::Vec3{0, 0, 2.2}};
  return std::nullopt;
}

base::Vec3 oriented(base::Vec3 standard, const QuadricOrientation& orientation) {
  const std::array<double, 3> from{standard.x, standard.y, standard.z};
  std::array<double, 3> to{};
  for (std::size_t i = 0; i < 3; ++i) to[static_cast<std::size_t>(orientation.axis[i])] = orientation.sign[i] * from[i];
  return {to[0], to[1], to[2]};
}

base::Mesh3 quadricSketch(int type, const QuadricOrientation& orientation) {
  base::Mesh3 mesh = quadricSketch(type);
  for (auto& face : mesh) {
    for (base::Vec3& corner : face.corners) corner = oriented(corner, orientation);
  }
  return mesh;
}

std::optional<std::pair<base::Vec3, base::Vec3>> sketchLine(int type, const QuadricOrientation& orientation) {
  auto line = sketchLine(type);
  if (line) *line = {oriented(line->first, orientation), oriented(line->second, orientation)};
  return line;
}

}  // namespace topics::functions
