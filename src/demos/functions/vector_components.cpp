// A vector in space as the diagonal of the box that its three components span.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kDesignUnitsPerUnit = 30;

/// How one design unit along each axis appears in the picture.
struct Basis {
  Vec2 x, y, z;
};

Basis projectedBasis(const Scene& s) {
  const double turn = toRadians(s.regler1);
  const double tilt = toRadians(s.regler2);
  const auto onGround = [&](double angle) {
    return Vec2{std::cos(angle), -std::sin(angle) * std::cos(tilt)} * s.massstab;
  };
  return {onGround(turn - 3 * kPi / 4), onGround(turn - kPi / 4), Vec2{0, -std::sin(tilt)} * s.massstab};
}

void drawAxes(TZeichenkontext& k, const Basis& basis) {
  constexpr double kGroundReach = 177;
  constexpr double kHeightReach = 150;
  const std::pair<const char*, Vec2> axes[] = {
      {"x", basis.x * kGroundReach}, {"y", basis.y * kGroundReach}, {"z", basis.z * kHeightReach}};
  k.pen(kGray, kThin).font(kGray, 11);
  for (const auto& [name, half] : axes) {
    k.arrow(k.origin() - half, k.origin() + half);
    k.textschreiben(k.origin() + half + normalized(half) * 12, name, Anchor::Center);
  }
}

/// The three faces that meet in the far corner, and the ground.
void drawBox(TZeichenkontext& k, Vec2 x, Vec2 y, Vec2 z) {
  const Vec2 o = k.origin();
  const Vec2 tip = o + x + y + z;
  k.noPen().fill(glaze(kYellow, 0.25)).polygon({o, o + x, o + x + y, o + y});
  for (const auto& [u, v] : {std::pair{x, y}, std::pair{y, z}, std::pair{z, x}}) {
    k.noPen().fill(glaze(kTeal, 0.05)).polygon({tip, tip - u, tip - u - v, tip - v});
    k.dashed().polyline({tip, tip - u, tip - u - v, tip - v});
  }
}

void vektorkomponentenzeichnen(TZeichenkontext& k) {
  const Basis basis = projectedBasis(k);
  const Vec2 x = basis.x * k.regler3;
  const Vec2 y = basis.y * k.regler4;
  const Vec2 z = basis.z * k.regler6;
  const auto value = [](int position) { return zahlzutext2(position / kDesignUnitsPerUnit); };
  const std::string a = value(k.regler3);
  const std::string b = value(k.regler4);
  const std::string c = value(k.regler6);
  const struct {
    Vec2 vector;
    Color color;
    std::string text;
  } arrows[] = {{x, kRed, "(" + a + "|0|0)"},
                {y, kBlue, "(0|" + b + "|0)"},
                {z, kGreen, "(0|0|" + c + ")"},
                {x + y + z, kInk, "(" + a + "|" + b + "|" + c + ")"}};

  drawBox(k, x, y, z);
  if (k.achsenschalter) drawAxes(k, basis);
  for (const auto& arrow : arrows) k.pen(arrow.color, kThick).arrow(k.origin(), k.origin() + arrow.vector);
  for (const auto& arrow : arrows) k.label(k.origin() + arrow.vector, arrow.text, arrow.color);
}

const Registration registration({
    .number = 147,
    .paint = vektorkomponentenzeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()},
               {2, inDegrees()},
               {3, dividedBy(kDesignUnitsPerUnit)},
               {4, dividedBy(kDesignUnitsPerUnit)},
               {6, dividedBy(kDesignUnitsPerUnit)}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
