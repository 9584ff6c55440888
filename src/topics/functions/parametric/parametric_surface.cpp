#include "topics/functions/parametric/parametric_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace topics::functions {
namespace {

constexpr double kL = kFormulaLimit;
constexpr ui::Color kUnderside = ui::Color::fromRgb(0x505050);

struct Node {
  double x = 0, y = 0, z = 0;
  double colorValue = -1;
  bool painted = false;
};

struct ColorPair {
  ui::Color from, to;
};

constexpr ColorPair kPairs[kColorPairs] = {
    {ui::kRed, ui::kYellow},     {ui::kBlue, ui::kGreen},   {ui::kBlack, ui::kSilver},
    {ui::kPurple, ui::kFuchsia}, {ui::kLime, ui::kAqua},    {ui::kRed, ui::kWhite},
    {ui::kYellow, ui::kBlue},    {ui::kBlack, ui::kYellow}, {ui::kBlue, ui::kAqua},
};

double clamped(double value) { return std::isfinite(value) ? std::clamp(value, -kL, kL) : (value > 0 ? kL : -kL); }
double nonZero(double value) { return value == 0 ? 0.000001 : value; }

class Painter {
 public:
  Painter(const ParametricSurface& s, int timeStep) : s_(s), timeStep_(timeStep) {}

  void run(ui::Canvas& canvas) {
    canvas.clear(s_.background);
    if (s_.uCount < 1 || s_.vCount < 1) return;
    computeGrid();
    turn();
    project();
    paint(canvas);
  }

 private:
  Node& at(int i, int j) { return nodes_[static_cast<std::size_t>(i) * (s_.vCount + 1) + j]; }

  void computeGrid() {
    nodes_.assign(static_cast<std::size_t>(s_.uCount + 1) * (s_.vCount + 1), {});
    FormulaVariables v{.r = nonZero(s_.r), .q = nonZero(s_.q), .p = nonZero(s_.p)};
    const double du = (s_.uTo - s_.uFrom) / s_.uCount, dv = (s_.vTo - s_.vFrom) / s_.vCount;
    v.t = s_.tFrom + timeStep_ * (s_.tTo - s_.tFrom) / std::max(1, s_.tCount);
    for (int i = 0; i <= s_.uCount; ++i) {
      for (int j = 0; j <= s_.vCount; ++j) {
        v.u = s_.uFrom + i * du;
        v.v = s_.vFrom + j * dv;
        v.x = evaluateFormula(s_.formulas[0], v);
        v.y = evaluateFormula(s_.formulas[1], v);
        const double z = evaluateFormula(s_.formulas[2], v);
        at(i, j) = {v.x, v.y, z};
      }
    }
  }

  void turn() {
    const double k = std::numbers::pi / 180;
    const double sa = std::sin(s_.angleX * k), ca = std::cos(s_.angleX * k), sb = std::sin(s_.angleY * k),
                 cb = std::cos(s_.angleY * k), sc = std::sin(s_.angleZ * k), cc = std::cos(s_.angleZ * k);
    for (int i = 0; i <= s_.uCount; ++i) {
      for (int j = 0; j <= s_.vCount; ++j) {
        Node& n = at(i, j);
        // Every range contains 0, as the extremes start there.
        low_ = {std::min(low_[0], n.x), std::min(low_[1], n.y), std::min(low_[2], n.z)};
        high_ = {std::max(high_[0], n.x), std::max(high_[1], n.y), std::max(high_[2], n.z)};
        const double values[] = {
            n.x, n.y, n.z, static_cast<double>(i), static_cast<double>(j), static_cast<double>(timeStep_)};
        n.colorValue = values[static_cast<int>(s_.coloring)];
        const double x = cb * cc * n.x - cb * sc * n.y - sb * n.z;
        const double y = (ca * sc - sa * sb * cc) * n.x + (sa * sb * sc + ca * cc) * n.y - sa * cb * n.z;
        const double z = (ca * sb * cc + sa * sc) * n.x + (sa * cc - ca * sb * sc) * n.y + ca * cb * n.z;
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
          n.x = x;
          n.y = y;
          n.z = z;
        }
        n.x = clamped(n.x);
        n.y = clamped(n.y);
        n.z = clamped(n.z);
      }
    }
  }

  void project() {
    const double d = s_.eyeDistance;
    for (Node& n : nodes_) {
      if (s_.projection == Projection::Central) {
        if (n.y > -d) {
          n.x = clamped(d * n.x / (d + n.y));
          n.z = clamped(d * n.z / (d + n.y));
        } else {
          // Behind the eye: thrown to the border.
          n.x = n.x >= 0 ? kL : -kL;
          n.z = n.z >= 0 ? kL : -kL;
        }
      } else if (s_.projection == Projection::Cavalier) {
        n.x = clamped(n.x + std::sqrt(2.0) * n.y / 4);
        n.z = clamped(n.z + std::sqrt(2.0) * n.y / 4);
      }
    }
  }

  ui::Color cellColor(int a, int b, ui::Canvas& canvas) {
    double orientation = 1;
    if (s_.darkUnderside) {
      canvas.brush = ui::Brush(kUnderside);
      const Node &n = at(a, b), &nu = at(a + 1, b), &nv = at(a, b + 1);
      orientation = (nu.x - n.x) * (nv.z - n.z) - (nu.z - n.z) * (nv.x - n.x);
      if (orientation == 0) {
        const Node& o = at(a + 1, b + 1);
        orientation = (nu.z - o.z) * (nv.x - o.x) - (nu.x - o.x) * (nv.z - o.z);
      }
    }
    ui::Color color = kUnderside;
    if (orientation >= 0) {
      const ColorPair pair =
          s_.colorPair >= 0 && s_.colorPair < kColorPairs ? kPairs[s_.colorPair] : ColorPair{ui::kBlack, ui::kBlack};
      const double value = at(a, b).colorValue;
      double f = 0;
      switch (s_.coloring) {
        case Coloring::X:
        case Coloring::Y:
        case Coloring::Z: {
          const int axis = static_cast<int>(s_.coloring);
          f = (value - low_[axis]) / (high_[axis] - low_[axis]);
          break;
        }
        case Coloring::U: f = value / s_.uCount; break;
        case Coloring::V: f = value / s_.vCount; break;
        case Coloring::T: f = value / std::max(1, s_.tCount); break;
      }
      if (!std::isfinite(f)) f = 0;
      f = std::clamp(f, 0.0, 1.0);
      const auto mix = [f](int from, int to) { return static_cast<int>(from + std::lround(f * (to - from))); };
      color = {mix(pair.from.red(), pair.to.red()), mix(pair.from.green(), pair.to.green()),
               mix(pair.from.blue(), pair.to.blue())};
    }
    return color;
  }

  void paintCell(ui::Canvas& canvas, int a, int b, double cx, double cy) {
    Node& corner = at(a, b);
    if (corner.painted) return;
    const ui::Color color = cellColor(a, b, canvas);
    canvas.brush = s_.meshOnly ? ui::Brush::clear() : ui::Brush(color);
    canvas.pen = {s_.noMesh ? color : ui::kBlack};
    const auto pixel = [&](const Node& n) { return ui::Vec2{std::round(n.x) + cx, cy - std::round(n.z)}; };
    canvas.polygon({pixel(corner), pixel(at(a + 1, b)), pixel(at(a + 1, b + 1)), pixel(at(a, b + 1))});
    corner.painted = true;
  }

  void paint(ui::Canvas& canvas) {
    struct Depth {
      double key;
      int i, j;
    };
    std::vector<Depth> order;
    for (int i = 1; i < s_.uCount; ++i) {
      for (int j = 1; j < s_.vCount; ++j) {
        if (at(i, j).y > -s_.eyeDistance) order.push_back({at(i, j).y, i, j});
      }
    }
    // Farthest first; of equal depth the later node first, as each new node goes before its equals.
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [](const Depth& a, const Depth& b) { return a.key > b.key; });
    for (Node& n : nodes_) {
      n.x = clamped(n.x * s_.scale);
      n.z = clamped(n.z * s_.scale);
    }
    for (int axis = 0; axis < 3; ++axis) {
      if (high_[axis] == low_[axis]) high_[axis] += 0.001;
    }
    const double cx = std::floor(canvas.width() / 2.0), cy = std::floor(canvas.height() / 2.0);
    for (const Depth& d : order) {
      paintCell(canvas, d.i, d.j, cx, cy);
      paintCell(canvas, d.i, d.j - 1, cx, cy);
      paintCell(canvas, d.i - 1, d.j - 1, cx, cy);
      paintCell(canvas, d.i - 1, d.j, cx, cy);
    }
  }

  const ParametricSurface& s_;
  int timeStep_;
  std::vector<Node> nodes_;
  std::array<double, 3> low_{}, high_{};
};

}  // namespace

void drawParametricSurface(ui::Canvas& canvas, const ParametricSurface& surface, int timeStep) {
  Painter(surface, timeStep).run(canvas);
}

}  // namespace topics::functions
