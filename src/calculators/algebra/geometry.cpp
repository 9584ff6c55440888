// Points, vectors and figures in the plane, in space and on the sphere.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/equations.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"
#include "terms/term.h"

namespace calculators {
namespace {

using base::winkelzutext;
using base::zahlzutext4;
using std::numbers::pi;

/// Components up to 10^299, so that the length of the vector they make can be written.
double componentInput(TRechenkontext& k, int input) {
  constexpr double kLargestComponent = 1e299;
  return k.eingabezahl(input, -kLargestComponent, kLargestComponent);
}

void polarForm(TRechenkontext& k) {
  const double re = componentInput(k, 1);
  const double im = componentInput(k, 2);
  for (const auto& [input, name] : {std::pair{1, "Realteil"}, {2, "Imaginärteil"}}) {
    k.ausgabezeile(name);
    k.ausgabetab(platform::toUpper(k.text(input)));
  }
  const double angle = std::atan2(im, re);
  k.ausgabezeile("Betrag");
  k.ausgabetab(zahlzutext(platform::finite(std::hypot(re, im)), 1, 5));
  k.ausgabezeile("Winkel");
  k.ausgabetab(zahlzutext(angle, 1, 5));
  k.ausgabetab(winkelzutext(angle, 1, 5) + "°");
}

void regularPolygon(TRechenkontext& k) {
  const int corners = k.eingabe1begrenzt(3, 100);
  const double entered = k.eingabe2zahl();
  const double radius = entered > 0 && entered <= 100 ? entered : 1;
  k.setText(2, zahlzutext4(radius));
  k.ausgabezeile("Eckpunktkoordinaten des {}-Ecks", corners);
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * pi * i / corners;
    k.ausgabezeile("P{}\t({} ; {})", i + 1, zahlzutext4(radius * std::cos(angle)),
                   zahlzutext4(radius * std::sin(angle)));
  }
}

void vectorInSpace(TRechenkontext& k) {
  const std::array a{componentInput(k, 1), componentInput(k, 2), componentInput(k, 3)};
  const double length = platform::finite(std::hypot(a[0], a[1], a[2]));
  const auto show = [&](std::string_view name, double unit) {
    k.ausgabezeile(name);
    k.ausgabezeile("\t({} ; {} ; {})", zahlzutext4(a[0] / unit), zahlzutext4(a[1] / unit), zahlzutext4(a[2] / unit));
  };
  show("Vektor a", 1);
  if (length != 0) show("Normierter Vektor a", length);
  k.ausgabezeile("Betrag |a|\t{}", zahlzutext4(length));
  for (int axis = 0; axis < 3; ++axis) {
    const double angle = std::atan2(std::hypot(a[(axis + 1) % 3], a[(axis + 2) % 3]), a[axis]);
    k.ausgabezeile("Winkel zur {}-Achse", "xyz"[axis]);
    k.ausgabetab(length == 0 ? "unbestimmt" : winkelzutext(angle, 1, 4) + "°");
  }
}

/// A side of a spherical polygon: an arc of a great circle, longer than 0° and shorter than half the circle.
double sideInput(TRechenkontext& k, int input) { return k.eingabezahlueber(input, 0, 180); }

/// Turns the sides of a convex spherical polygon into radians; refuses sides that do not close to one.
template <std::size_t kCount>
std::array<double, kCount> sphericalSides(std::array<double, kCount> degrees) {
  double perimeter = 0;
  for (const double side : degrees) perimeter += side;
  require(perimeter < 360);
  for (double& side : degrees) {
    require(side > 0 && side < perimeter - side);
    side *= pi / 180;
  }
  return degrees;
}

/// The angle between the sides a and b that lies opposite c. The half-angle form stays exact for small triangles.
std::string sphericalAngleText(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  const auto root = [](double u, double v) { return std::sqrt(std::abs(std::sin(u) * std::sin(v))); };
  return winkelzutext(platform::finite(2 * std::atan2(root(s - a, s - b), root(s, s - c))), 1, 6) + "°";
}

void sphericalTriangle(TRechenkontext& k) {
  const auto sides = sphericalSides<3>({sideInput(k, 1), sideInput(k, 2), sideInput(k, 3)});
  for (int i = 0; i < 3; ++i) {
    k.ausgabezeile(" w{} = {}", i + 1, sphericalAngleText(sides[(i + 1) % 3], sides[(i + 2) % 3], sides[i]));
  }
}

/// The chords form a plane cyclic quadrilateral, whose diagonals follow from Ptolemy's theorems.
void sphericalCyclicQuadrilateral(TRechenkontext& k) {
  const platform::Lines rest = platform::split(k.text(3), ';');
  require(rest.size() == 2);
  const auto piece = [](const std::string& text) {
    const std::optional<double> value = base::feldzahlgeprueft(text);
    require(value.has_value());
    return *value;
  };
  auto sides = sphericalSides<4>({sideInput(k, 1), sideInput(k, 2), piece(rest[0]), piece(rest[1])});
  for (const char* corner : {"a,b", "b,c", "c,d", "d,a"}) {
    auto chords = sides;
    for (double& chord : chords) chord = 2 * std::sin(chord / 2);
    const auto [a, b, c, d] = chords;
    const double diagonal = std::sqrt((a * c + b * d) * (b * c + a * d) / (a * b + c * d));
    k.ausgabezeile(" w({}) = {}", corner, sphericalAngleText(sides[0], sides[1], 2 * std::asin(diagonal / 2)));
    std::ranges::rotate(sides, sides.begin() + 1);
  }
}

/// The roots of a cubic, where they are expected to be positive. Rounding errors split the repeated root of an
/// isosceles or equilateral triangle, often into a complex pair; it is joined again.
std::array<std::string, 3> lengthTexts(double a, double b, double c, double d) {
  constexpr double kDoubleRootError = 1e-6;
  constexpr double kTripleRootError = 5e-5;
  const auto text = [](double length) { return base::zahlzutext(length, 1, 5); };
  const base::CubicRoots roots = base::kubischegleichung(a, b, c, d);
  const double mean = -b / (3 * a);
  const extended spread = std::max({std::abs(roots.x1 - mean), std::abs(roots.x2 - mean), std::abs(roots.im)});
  if (spread < kTripleRootError * mean) return {text(mean), text(mean), text(mean)};
  if (std::abs(roots.im) < kDoubleRootError * mean) return {text(roots.x1), text(roots.x2), text(roots.x3)};
  std::array<std::string, 3> texts = base::kubischegleichungtext(a, b, c, d).t;
  std::ranges::transform(texts, texts.begin(), base::withDecimalMark);
  return texts;
}

/// Sides, heights and exradii are each the three roots of a cubic in the area and the two radii.
void triangleFromRadii(TRechenkontext& k) {
  const auto readPositive = [&k](int input, std::string_view name, double replacement) {
    if (k.eingabezahl(input) <= 0) k.eingabeverwendet(input, replacement);
    k.ausgabezeile("{}\t{}", name, k.text(input));
    return k.eingabezahl(input);
  };
  const double area = readPositive(1, "Flächeninhalt", 6);
  const double outer = readPositive(2, "Umkreisradius", 2.5);
  const double inner = readPositive(3, "Inkreisradius", 1);
  const double s = area / inner;
  const double pairSum = platform::finite(s * s + inner * inner + 4 * outer * inner);

  const auto sides = lengthTexts(1, -2 * s, pairSum, -4 * area * outer);
  if (std::ranges::any_of(sides, [](const std::string& side) { return side.ends_with("*i"); })) {
    k.ausgabezeile("keine reelle Lösung");
  }
  for (int i = 0; i < 3; ++i) k.ausgabezeile("Seite {}\t{}", "abc"[i], sides[i]);
  for (const auto& height : lengthTexts(2 * outer, -pairSum, 4 * s * area, -4 * area * area)) {
    k.ausgabezeile("Höhe\t{}", height);
  }
  for (const auto& radius : lengthTexts(1, -(4 * outer + inner), s * s, -s * area)) {
    k.ausgabezeile("Ankreisradius\t{}", radius);
  }
}

const Registration registration{
    {44, polarForm},
    {193, regularPolygon},
    {223, vectorInSpace, {.input3 = "z-Komponente"}},
    {311, sphericalTriangle, {.input3 = "gamma ="}},
    {312, sphericalCyclicQuadrilateral, {.input3 = "gamma,delta ="}},
    {399, triangleFromRadii, {.input3 = "Inkreisradius"}},
};

}  // namespace
}  // namespace calculators
