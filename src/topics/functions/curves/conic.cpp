#include "topics/functions/curves/conic.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "terms/derivative.h"

namespace topics::functions {
namespace {

using std::numbers::pi;

std::string number(double x) { return base::zahlzutext(x, 2, 3); }
/// A number that becomes part of a term, with a sign in front where it is added.
std::string term(double x) { return base::zahlzutextp(x, 1, 10); }
std::string added(double x) { return (x >= 0 ? "+" : "") + term(x); }
std::string pointText(ui::Vec2 p) { return "(" + number(p.x) + " | " + number(p.y) + ")"; }

/// The discussion of A·x² + B·xy + C·y² + D·x + E·y + F = 0: the axes are turned until the mixed term vanishes,
/// and the turned equation names the curve.
class Analysis {
 public:
  explicit Analysis(const std::array<double, 6>& c) : c_(c) {}

  ConicAnalysis run();

 private:
  void name(std::string_view text, ConicType type);
  /// Back from the rotated frame into the original coordinates.
  ui::Vec2 unrotated(ui::Vec2 p) const;
  /// The angle that removes the mixed term, and the coefficients A, C, D, E, F in the turned frame.
  void rotate();
  /// The turned equation as a term.
  void writeEquation();
  /// Both foci, from the one given in the turned frame.
  void foci(ui::Vec2 centre, ui::Vec2 rotatedFocus);

  // The curves: with a centre (ellipse, hyperbola, a pair of lines or a point), or without one.
  void central();
  void ellipse(double a, double b, ui::Vec2 rotatedCentre, ui::Vec2 centre);
  void hyperbola(double a, double b, bool alongX, ui::Vec2 rotatedCentre, ui::Vec2 centre);
  void parabola();

  std::array<double, 6> c_;
  ConicAnalysis result_;
};

ConicAnalysis Analysis::run() {
  if (c_[0] < 0) {
    for (double& value : c_) value = -value;
  }
  rotate();
  writeEquation();
  const double a = result_.normal[0], c = result_.normal[1];
  if (a * c != 0) {
    central();
  } else if (a == 0 && c == 0) {
    // A first-degree equation, or none at all.
    const bool line = result_.normal[2] != 0 || result_.normal[3] != 0;
    name(line ? "Gerade (Gleichung ersten Grades)" : "keine Kurve", ConicType::None);
  } else {
    parabola();
  }
  return result_;
}

void Analysis::name(std::string_view text, ConicType type) {
  result_.name = text;
  result_.type = type;
}

ui::Vec2 Analysis::unrotated(ui::Vec2 p) const {
  const double cs = std::cos(result_.theta), sn = std::sin(result_.theta);
  return {cs * p.x - sn * p.y, sn * p.x + cs * p.y};
}

void Analysis::rotate() {
  const auto [A, B, C, D, E, F] = c_;
  double& theta = result_.theta;
  theta = A == C ? (B == 0 ? 0 : pi / 4) : std::atan(B / (A - C)) / 2;
  if (theta < 0) theta += pi / 2;
  result_.lines.push_back("Drehwinkel \t" + base::zahlzutext(theta * 180 / pi, 4, 3) + "°");
  if (B == 0) {
    result_.normal = {A, C, D, E, F};
    return;
  }
  const double r = std::copysign(std::hypot(B, A - C), B);
  const double cs = std::cos(theta), sn = std::sin(theta);
  result_.normal = {(A + C + r) / 2, (A + C - r) / 2, cs * D + sn * E, cs * E - sn * D, F};
}

void Analysis::writeEquation() {
  const auto& n = result_.normal;
  std::string text = base::zahlzutextp(n[0], 1, 2) + "*X^2";
  constexpr const char* kSuffixes[] = {"*Y^2", "*X", "*Y", ""};
  for (int k = 1; k < 5; ++k) {
    if (n[k] != 0) text += base::zahlmitvorzeichenp(n[k], 1, 3) + kSuffixes[k - 1];
  }
  terms::termvereinfachen(text);
  result_.equation = "0 = " + base::shownTerm(text);
}

void Analysis::foci(ui::Vec2 centre, ui::Vec2 rotatedFocus) {
  const ui::Vec2 f1 = unrotated(rotatedFocus);
  const ui::Vec2 f2 = centre * 2 - f1;
  result_.points.push_back(f1);
  result_.points.push_back(f2);
  result_.lines.push_back("Brennpunkt F1\t" + pointText(f1));
  result_.lines.push_back("\t" + pointText(f2));
}

void Analysis::central() {
  const auto [A, C, D, E, F] = result_.normal;
  const double f0 = (D / 2) * (D / 2) / A + (E / 2) * (E / 2) / C - F;
  const ui::Vec2 rotatedCentre{-D / (2 * A), -E / (2 * C)};
  const ui::Vec2 centre = unrotated(rotatedCentre);
  result_.points = {centre};
  result_.lines.push_back("Mittelpunkt\t" + pointText(centre));
  const double x0 = rotatedCentre.x, y0 = rotatedCentre.y;
  if (f0 == 0) {
    if (A * C > 0) {
      name("Punkt (" + number(centre.x) + ";" + number(centre.y) + ")", ConicType::None);
      result_.lines.clear();
    } else {
      name("2 sich schneidende Geraden", ConicType::HyperbolaAlongY);
      result_.lines.clear();
      result_.x = "K" + added(x0);
      result_.y = term(std::sqrt(-A / C)) + "*K" + added(y0);
    }
    return;
  }
  if (A * C > 0 && A * f0 < 0) {
    name("keine reelle Kurve", ConicType::None);
    result_.lines.clear();
    result_.points.clear();
    return;
  }
  if (A * C > 0) {
    ellipse(std::sqrt(f0 / A), std::sqrt(f0 / C), rotatedCentre, centre);
  } else {
    const bool alongX = A * f0 > 0;
    const double a = std::sqrt(std::abs(f0 / A)), b = std::sqrt(std::abs(f0 / C));
    hyperbola(a, b, alongX, rotatedCentre, centre);
  }
}

void Analysis::ellipse(double a, double b, ui::Vec2 rotatedCentre, ui::Vec2 centre) {
  name("Ellipse", ConicType::Ellipse);
  result_.x = term(a) + "*SIN(K)" + added(rotatedCentre.x);
  result_.y = term(b) + "*COS(K)" + added(rotatedCentre.y);
  const double e = std::sqrt(std::abs(a * a - b * b));
  const bool alongX = a >= b;
  result_.lines.push_back("Halbachse a\t" + number(a));
  result_.lines.push_back("Halbachse b\t" + number(b));
  result_.lines.push_back("numerische Exzentrizität \t" + number(e / (alongX ? a : b)));
  result_.lines.push_back("lineare Exzentrizität e\t" + number(e));
  foci(centre, alongX ? rotatedCentre + ui::Vec2{e, 0} : rotatedCentre + ui::Vec2{0, e});
  result_.lines.push_back("Parameter 2p\t" + number(alongX ? 2 * b * b / a : 2 * a * a / b));
  result_.lines.push_back("Flächeninhalt\t" + number(pi * a * b));
  // Ramanujan's approximation of the perimeter.
  result_.lines.push_back("Umfang\t" + number(pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)))));
}

void Analysis::hyperbola(double a, double b, bool alongX, ui::Vec2 rotatedCentre, ui::Vec2 centre) {
  name("Hyperbel", alongX ? ConicType::HyperbolaAlongX : ConicType::HyperbolaAlongY);
  result_.x = term(a) + (alongX ? "*COSH(K)" : "*SINH(K)") + added(rotatedCentre.x);
  result_.y = term(b) + (alongX ? "*SINH(K)" : "*COSH(K)") + added(rotatedCentre.y);
  const double e = std::hypot(a, b);
  result_.lines.push_back("Halbachse a\t" + number(a));
  result_.lines.push_back("Halbachse b\t" + number(b));
  const auto [A, C, D, E, F] = result_.normal;
  result_.asymptote = term(std::sqrt(-A / C)) + "*(X" + base::zahlmitvorzeichenp(rotatedCentre.x, 1, 3) + "*(-1))" +
                      added(rotatedCentre.y);
  // The main axis is the one that the branches open along.
  result_.lines.push_back("numerische Exzentrizität \t" + number(e / (alongX ? a : b)));
  result_.lines.push_back("lineare Exzentrizität e\t" + number(e));
  foci(centre, alongX ? rotatedCentre + ui::Vec2{e, 0} : rotatedCentre + ui::Vec2{0, e});
  result_.lines.push_back("Parameter 2p\t" + number(alongX ? 2 * b * b / a : 2 * a * a / b));
}

void Analysis::parabola() {
  const auto [A, C, D, E, F] = result_.normal;
  ui::Vec2 vertex;
  double parameter = 0;
  if (A == 0 && D != 0) {
    // X' is a quadratic function of Y'.
    vertex = {(E * E - 4 * F * C) / (4 * C * D), -E / (2 * C)};
    result_.x = term(-C / D) + "*K^2" + added(vertex.x);
    result_.y = "K" + added(vertex.y);
    parameter = std::abs(D / C);
  } else if (C == 0 && E != 0) {
    vertex = {-D / (2 * A), (D * D - 4 * F * A) / (4 * A * E)};
    result_.x = "K" + added(vertex.x);
    result_.y = term(-A / E) + "*K^2" + added(vertex.y);
    parameter = std::abs(E / A);
  } else {
    name("2 Geraden bzw. keine reelle Kurve", ConicType::None);
    result_.lines.clear();
    return;
  }
  name("Parabel", ConicType::Parabola);
  result_.lines.push_back("Parabelscheitelpunkt\t" + pointText(unrotated(vertex)));
  result_.lines.push_back("Parameter 2p\t" + number(parameter));
  result_.lines.push_back("numerische Exzentrizität \t1");
}

/// "2.50" becomes "2.5", "10" stays "10".
std::string withoutTrailingZeros(std::string text) {
  if (text.find_first_of(".,") == std::string::npos) return text;
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.') || text.ends_with(',')) text.pop_back();
  return text;
}

}  // namespace

ConicAnalysis analyseConic(const std::array<double, 6>& coefficients) { return Analysis(coefficients).run(); }

std::string typedConicEquation(const std::array<std::string, 6>& texts, const std::array<double, 6>& coefficients) {
  constexpr const char* kSuffixes[] = {"*X^2", "*X*Y", "*Y^2", "*X", "*Y", ""};
  std::string equation;
  for (std::size_t k = 0; k < 6; ++k) {
    if (coefficients[k] == 0) continue;
    if (!equation.empty() || k > 0) equation += "+";
    equation += withoutTrailingZeros(texts[k]) + kSuffixes[k];
  }
  std::string text = "0=" + equation;
  terms::termvereinfachen(text);
  return text;
}

}  // namespace topics::functions
