#include "demos/geometry/solid_values.h"

#include "demos/engine/demo.h"

namespace demos::solids {
namespace {

void laengeschreiben(TZeichenkontext& k, const std::string& name, double cm) {
  k.note(name + " = " + zahlzutext(cm, 1, 3) + " cm");
}
void volumenschreiben(TZeichenkontext& k, double v) { k.note("Volumen V = " + zahlzutext(v, 1, 3) + " cm³"); }
void oberflaecheschreiben(TZeichenkontext& k, double a) { k.note("Oberfläche A = " + zahlzutext(a, 1, 3) + " cm²"); }
void mantelflaecheschreiben(TZeichenkontext& k, double m) {
  k.note("Mantelfläche M = " + zahlzutext(m, 1, 3) + " cm²");
}

/// The angle at which a line of this length reaches this height; a line without length has none.
void winkelschreiben(TZeichenkontext& k, const std::string& name, double height, double length, int decimals) {
  if (length > 0) k.note(name + " = " + winkelzutext(std::asin(std::min(height / length, 1.0)), 1, decimals) + "°");
}

void writeSize(TZeichenkontext& k, double volume, double lateralArea, double baseAreas) {
  volumenschreiben(k, volume);
  oberflaecheschreiben(k, lateralArea + baseAreas);
  mantelflaecheschreiben(k, lateralArea);
}

void writeSlant(TZeichenkontext& k, double height, double slant) {
  laengeschreiben(k, "Seitenlinie s", slant);
  winkelschreiben(k, "Neigungswinkel", height, slant, 3);
}

void zylinderwerte(TZeichenkontext& k, double r, double h) {
  writeSize(k, kPi * r * r * h, kFullTurn * r * h, kFullTurn * r * r);
}

void kegelstumpfwerte(TZeichenkontext& k, double r, double r2, double h) {
  const double s = std::hypot(r - r2, h);
  writeSize(k, kPi / 3 * h * (r * r + r2 * r2 + r * r2), kPi * s * (r + r2), kPi * (r * r + r2 * r2));
  writeSlant(k, h, s);
}

/// The apex divides the height, and so the slant line, in the ratio of the radii.
void doppelkegelwerte(TZeichenkontext& k, double r, double r2, double h) {
  const double lower = r + r2 > 0 ? r / (r + r2) : 0;
  const double upper = 1 - lower;
  const double s = std::hypot(r + r2, h);
  writeSize(k, kPi / 3 * h * (r * r * lower + r2 * r2 * upper), kPi * s * (r * lower + r2 * upper),
            kPi * (r * r + r2 * r2));
  writeSlant(k, h, s);
}

/// Each cone counts with its base.
void zweikegelwerte(TZeichenkontext& k, double r, double h) {
  const double s = std::hypot(r, h / 2);
  writeSize(k, kPi / 3 * r * r * h, kFullTurn * r * s, kFullTurn * r * r);
  writeSlant(k, h / 2, s);
}

/// The surface by Thomsen's approximation.
void ellipsoidwerte(TZeichenkontext& k, double r, double h) {
  constexpr double kExponent = 1.6075;
  constexpr double kErrorBound = 0.01061;
  volumenschreiben(k, kFullTurn / 3 * r * r * h);
  if (2 * r == h) return oberflaecheschreiben(k, 4 * kPi * r * r);
  const double mean = (std::pow(r * r, kExponent) + 2 * std::pow(r * h / 2, kExponent)) / 3;
  const double area = 4 * kPi * std::pow(mean, 1 / kExponent);
  k.note("Oberfläche A ~ " + zahlzutext2(area) + " ± " + zahlzutext2(kErrorBound * area) + " cm²");
}

struct RegularPolygon {
  int sides;
  double radius;

  double edge() const { return 2 * radius * std::sin(kPi / sides); }
  double inradius() const { return radius * std::cos(kPi / sides); }
  double area() const { return sides * edge() * inradius() / 2; }
};

struct PyramidFrustum {
  RegularPolygon base;
  RegularPolygon top;
  double height;

  double lateralEdge() const { return std::hypot(base.radius - top.radius, height); }
  double faceHeight() const { return std::hypot(base.inradius() - top.inradius(), height); }
  double lateralArea() const { return base.sides * (base.edge() + top.edge()) * faceHeight() / 2; }
  double volume() const { return height / 3 * (base.area() + top.area() + std::sqrt(base.area() * top.area())); }
};

void grundkanteschreiben(TZeichenkontext& k, const RegularPolygon& base) {
  laengeschreiben(k, "Grundkantenlänge a", base.edge());
}

void writeLateralLengths(TZeichenkontext& k, const PyramidFrustum& frustum) {
  laengeschreiben(k, "Seitenkante s", frustum.lateralEdge());
  laengeschreiben(k, "Seitenflächenhöhe f", frustum.faceHeight());
}

void writeAngles(TZeichenkontext& k, const PyramidFrustum& frustum) {
  winkelschreiben(k, "Kantenwinkel", frustum.height, frustum.lateralEdge(), 2);
  winkelschreiben(k, "Seitenflächenwinkel", frustum.height, frustum.faceHeight(), 2);
}

/// With check box 3 the upper half is a pyramid.
void prismawerte(TZeichenkontext& k, const RegularPolygon& base, double h) {
  const bool mitPyramidendach = k.cb3an;

  grundkanteschreiben(k, base);
  k.note("Grundfläche A = " + zahlzutext2(base.area()) + " cm²");
  const PyramidFrustum prism{base, base, mitPyramidendach ? h / 2 : h};
  if (!mitPyramidendach) return writeSize(k, prism.volume(), prism.lateralArea(), 2 * base.area());
  const PyramidFrustum roof{base, {base.sides, 0}, h / 2};
  writeSize(k, prism.volume() + roof.volume(), prism.lateralArea() + roof.lateralArea(), base.area());
  writeLateralLengths(k, roof);
  writeAngles(k, roof);
}

void pyramidenwerte(TZeichenkontext& k, const PyramidFrustum& frustum) {
  grundkanteschreiben(k, frustum.base);
  laengeschreiben(k, "Deckkantenlänge b", frustum.top.edge());
  writeLateralLengths(k, frustum);
  writeSize(k, frustum.volume(), frustum.lateralArea(), frustum.base.area() + frustum.top.area());
  writeAngles(k, frustum);
}

/// With check box 3 the two polygons change places.
void doppelpyramidenwerte(TZeichenkontext& k, PyramidFrustum half) {
  const bool grossesVieleckInnen = k.cb3an;

  if (grossesVieleckInnen) std::swap(half.base, half.top);
  grundkanteschreiben(k, half.base);
  laengeschreiben(k, "Mittelkantenlänge b", half.top.edge());
  writeLateralLengths(k, half);
  writeSize(k, 2 * half.volume(), 2 * half.lateralArea(), 2 * half.base.area());
  writeAngles(k, half);
}

}  // namespace

void koerperwerteschreiben(TZeichenkontext& k, Solid solid) {
  const bool masse = k.cb1an;

  if (!masse) return;
  const double h = k.regler3 / 100.0;
  const double r = k.regler4 / 100.0;
  const double r2 = k.regler6 / 100.0;
  const RegularPolygon base{std::max(k.regler6, 3), r};
  const RegularPolygon second{base.sides, r * k.regler7 / 100};
  switch (solid) {
    case Solid::Cylinder: return zylinderwerte(k, r, h);
    case Solid::Cone: return kegelstumpfwerte(k, r, 0, h);
    case Solid::Frustum: return kegelstumpfwerte(k, r, r2, h);
    case Solid::DoubleCone: return doppelkegelwerte(k, r, r2, h);
    case Solid::Ellipsoid: return ellipsoidwerte(k, r, h);
    case Solid::TwoCones: return zweikegelwerte(k, r, h);
    case Solid::Prism: return prismawerte(k, base, h);
    case Solid::Pyramid: return pyramidenwerte(k, {base, second, h});
    case Solid::DoublePyramid: return doppelpyramidenwerte(k, {base, second, h / 2});
  }
}

double scaleForShare(double largestShare) {
  constexpr double kLeastShare = 0.1;
  if (!(largestShare > 0) || !std::isfinite(largestShare)) return 1;
  if (largestShare >= kLeastShare && largestShare <= 1) return 1;
  const double most = 1 / largestShare;
  const double power = std::pow(10.0, std::floor(std::log10(most)));
  const double mantissa = most / power;
  // The mantissa can come out a hair below 2 or 5 where the share is exactly a half or a fifth.
  constexpr double kSlack = 1e-9;
  const double scale = (mantissa >= 5 - kSlack ? 5 : mantissa >= 2 - kSlack ? 2 : 1) * power;
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void showLengths(Scene& scene, const std::vector<std::pair<int, double>>& sliderLengths) {
  constexpr double kHundredths = 100;
  double largestShare = 0;
  for (const auto& [slider, length] : sliderLengths) {
    largestShare = std::max(largestShare, length * kHundredths / scene.slider(slider).max);
  }
  const double scale = scaleForShare(largestShare);
  // Lengths too small for any scale keep the sliders where they are.
  constexpr double kVisibleShare = 1e-3;
  if (!(largestShare * scale >= kVisibleShare)) return;
  for (const auto& [slider, length] : sliderLengths) scene.placeSlider(slider, length * scale * kHundredths);
  if (scale < 1) {
    scene.title += ", Maßstab 1 : " + base::compactNumberText(1 / scale, 0);
  } else if (scale > 1) {
    scene.title += ", Maßstab " + base::compactNumberText(scale, 0) + " : 1";
  }
}

}  // namespace demos::solids
