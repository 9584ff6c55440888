// Points, vectors and figures in the plane, in space and on the sphere.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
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
  const double radius = k.eingabeverwendet(2, entered > 0 && entered <= 100 ? entered : 1.0);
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
  k.ausgabezeile("Vektor a");
  k.ausgabezeile("\t({} ; {} ; {})", k.text(1), k.text(2), k.text(3));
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
  if (!(perimeter < 360)) throw TRechenkontext::Refused{"Die Seiten müssen zusammen kürzer sein als 360°."};
  for (double& side : degrees) {
    if (!(side > 0 && side < perimeter - side))
      throw TRechenkontext::Refused{"Jede Seite muss kürzer sein als die übrigen zusammen."};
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
  const auto refuse = [&k] {
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind zwei Seiten mit einem Semikolon dazwischen, etwa 60;70.", k.eingabename(3))};
  };
  if (rest.size() != 2) refuse();
  const auto piece = [&](const std::string& text) {
    const std::optional<double> value = base::feldzahlgeprueft(text);
    if (!value) refuse();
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

using Lengths = std::array<std::complex<extended>, 3>;

/// The sides a, b, c are the roots of x³ − 2s·x² + (s² + r² + 4Rr)·x − 4FR, with the semi-perimeter s = F/r.
Lengths triangleSides(extended area, extended outer, extended inner) {
  const extended s = area / inner;
  const base::CubicRoots roots =
      base::kubischegleichung(1, -2 * s, s * s + inner * inner + 4 * outer * inner, -4 * area * outer);
  return {roots.x1, {roots.x2, roots.im}, {roots.x3, -roots.im}};
}

/// Rounding errors split the repeated root of an isosceles or equilateral triangle, often into a complex pair; for
/// showing, it is joined again.
Lengths joinedRoots(const Lengths& sides) {
  constexpr extended kDoubleRootError = 1e-6;
  constexpr extended kTripleRootError = 5e-5;
  const extended mean = (sides[0].real() + sides[1].real() + sides[2].real()) / 3;
  const extended im = sides[1].imag();
  const auto distance = [mean](std::complex<extended> side) { return std::abs(side.real() - mean); };
  if (std::max({distance(sides[0]), distance(sides[1]), std::abs(im)}) < kTripleRootError * mean)
    return {mean, mean, mean};
  if (std::abs(im) < kDoubleRootError * mean) return {sides[0].real(), sides[1].real(), sides[2].real()};
  return sides;
}

/// Each height is 2F over its side: the roots of 2R·h³ − (s² + r² + 4Rr)·h² + 4s²r·h − 4s²r², found without solving
/// that cubic, whose small roots drown in the rounding errors of its large one.
Lengths triangleHeights(const Lengths& sides, extended area) {
  Lengths heights;
  std::ranges::transform(sides, heights.begin(), [area](auto side) { return 2 * area / side; });
  return heights;
}

/// Each exradius is F/(s − side), a root of ρ³ − (4R + r)·ρ² + s²·ρ − s²r; that cubic is solved only where rounding
/// has made a side equal to s.
Lengths triangleExradii(const Lengths& sides, extended area, extended outer, extended inner) {
  const extended s = area / inner;
  if (std::ranges::any_of(sides, [s](auto side) { return side == s; })) {
    const base::CubicRoots roots = base::kubischegleichung(1, -(4 * outer + inner), s * s, -s * area);
    return {roots.x1, {roots.x2, roots.im}, {roots.x3, -roots.im}};
  }
  Lengths radii;
  std::ranges::transform(sides, radii.begin(), [area, s](auto side) { return area / (s - side); });
  return radii;
}

/// A length with five decimals, or a complex one as "0,5+1,93649*i" where its imaginary part shows.
std::string lengthText(std::complex<extended> length) {
  const auto text = [](extended x) { return zahlzutext(static_cast<double>(x), 1, 5); };
  const std::string imaginary = text(std::abs(length.imag()));
  if (imaginary == "0") return text(length.real());
  return text(length.real()) + (length.imag() < 0 ? "-" : "+") + imaginary + "*i";
}

/// Inputs within these bounds keep every side, height and exradius inside the doubles, also where the three do not
/// belong to a triangle and a side comes out as small as 4Rr²/F.
constexpr double kLeastMeasure = 1e-50, kLargestMeasure = 1e50;

/// A measure of the triangle; one that is not positive is replaced by the preset, which the input then shows.
double measureInput(TRechenkontext& k, int input, double preset) {
  if (k.eingabezahl(input) <= 0) return k.eingabeverwendet(input, preset);
  return k.eingabezahl(input, kLeastMeasure, kLargestMeasure);
}

void triangleFromRadii(TRechenkontext& k) {
  const extended area = measureInput(k, 1, 6);
  const extended outer = measureInput(k, 2, 2.5);
  const extended inner = measureInput(k, 3, 1);
  k.ausgabezeile("Flächeninhalt\t{}", k.text(1));
  k.ausgabezeile("Umkreisradius\t{}", k.text(2));
  k.ausgabezeile("Inkreisradius\t{}", k.text(3));
  const Lengths sides = triangleSides(area, outer, inner);
  const auto texts = [](const Lengths& lengths) {
    std::array<std::string, 3> shown;
    std::ranges::transform(lengths, shown.begin(), lengthText);
    return shown;
  };
  const std::array<std::string, 3> sideTexts = texts(joinedRoots(sides));
  if (std::ranges::any_of(sideTexts, [](const std::string& side) { return side.ends_with("*i"); })) {
    k.ausgabezeile("keine reelle Lösung");
  }
  for (int i = 0; i < 3; ++i) k.ausgabezeile("Seite {}\t{}", "abc"[i], sideTexts[i]);
  for (const auto& height : texts(triangleHeights(sides, area))) {
    k.ausgabezeile("Höhe\t{}", height);
  }
  for (const auto& radius : texts(triangleExradii(sides, area, outer, inner))) {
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
