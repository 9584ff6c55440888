#include "topics/constructions/plane_figures/conics.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"
#include "terms/term_state.h"

namespace topics::constructions {
namespace {

constexpr double kTouching = 1e-5;

std::string t2(double x) { return base::zahlzutext(x, 1, 2); }
std::string t4(double x) { return base::zahlzutext(x, 1, 4); }
std::string p8(double x) { return base::zahlzutextp(x, 1, 8); }
std::string pointText(ui::Vec2 p) { return fmt::format("({} | {})", t2(p.x), t2(p.y)); }

void setSlot(int slot, std::string term) { terms::termspeicher.terme[slot] = std::move(term); }

bool usable(const ConicInput& c) { return c.u > 0 && c.v > 0 && c.k > 0 && std::isfinite(c.u * c.v * c.k); }

/// The points of a line and the text that names them.
struct Meeting {
  std::string text;
  std::vector<ui::Vec2> points;
};

/// Two points x0 ± t, y0 ± m·t, one point where they touch (|D| tiny), none for D < 0.
Meeting twoPoints(double d, ui::Vec2 middle, double t, double m) {
  if (std::abs(d) < kTouching) return {"Tangente in " + pointText(middle), {middle}};
  if (d < 0) return {"kein Schnittpunkt", {}};
  const ui::Vec2 first{middle.x + t, middle.y + m * t}, second{middle.x - t, middle.y - m * t};
  return {pointText(first) + " ; " + pointText(second), {first, second}};
}

Meeting ellipseAndLine(double a, double b, double m, double n) {
  const double s = m * m * a * a + b * b, d = s - n * n;
  return twoPoints(d, {-a * a * m * n / s, b * b * n / s}, d > 0 ? a * b * std::sqrt(d) / s : 0, m);
}

Meeting hyperbolaAndLine(double a, double b, double m, double n) {
  const double s = b * b - m * m * a * a, d = n * n + b * b - m * m * a * a;
  if (std::abs(s) > kTouching) {
    return twoPoints(d, {a * a * m * n / s, b * b * n / s}, d > 0 ? a * b * std::sqrt(d) / s : 0, m);
  }
  if (n == 0) return {"Asymptote", {}};
  const ui::Vec2 p{-(n * n + b * b) / (2 * m * n), (n * n - b * b) / (2 * n)};
  return {pointText(p) + ", parallel zur Asymptote", {p}};
}

std::string ellipseAndHyperbola(const ConicInput& e, const ConicInput& h) {
  const double den = e.u * h.v + e.v * h.u;
  if (den == 0) return "keine";
  const double x2 = e.u * h.u * (e.v * e.k + h.v * h.k) / den, y2 = e.v * h.v * (e.u * e.k - h.u * h.k) / den;
  if (x2 < 0 || y2 < 0) return "keine";
  const std::string x = "(±" + t2(std::sqrt(x2)) + " | ";
  return y2 == 0 ? x + "0)" : x + "±" + t2(std::sqrt(y2)) + ")";
}

/// The sizes of one conic; false for a faulty one.
bool conic(bool hyperbola, const ConicInput& c, platform::Lines& lines, double& a, double& b) {
  if (!usable(c)) return false;
  lines.emplace_back(hyperbola ? "Hyperbel" : "Ellipse");
  a = std::sqrt(c.u * c.k);
  b = std::sqrt(c.v * c.k);
  setSlot(hyperbola ? kHyperbolaX : kEllipseX, p8(a) + (hyperbola ? "*COSH(X)" : "*COS(X)"));
  setSlot(hyperbola ? kHyperbolaY : kEllipseY, p8(b) + (hyperbola ? "*SINH(X)" : "*SIN(X)"));
  lines.push_back(fmt::format("Halbachse a\t{}\tHalbachse b\t{}", t4(a), t4(b)));
  // The ellipse's eccentricity and parameter belong to its major axis, whichever of a and b that is.
  const double major = hyperbola ? a : std::max(a, b), minor = hyperbola ? b : std::min(a, b);
  const double e = hyperbola ? std::hypot(a, b) : std::sqrt(std::abs(a * a - b * b));
  lines.push_back(fmt::format("Exzentrizität e\t{}\tnumerische Exzentrizität e\t{}", t4(e), t4(e / major)));
  lines.push_back(
      fmt::format("Parameter 2p\t{}\tHalbparameter\t{}", t4(2 * minor * minor / major), t4(minor * minor / major)));
  // The slot holds a term that the plot reads back, with a point; the list is written for the user.
  const double slope = std::sqrt(c.v / c.u);
  setSlot(kAsymptoteSlot, base::zahlzutextp(slope, 1, 2) + "*X");
  if (hyperbola) lines.push_back("Asymptoten\tY= ± " + t2(slope) + "*X");
  return true;
}

}  // namespace

ConicReport kegelschnittberechnen(ConicPair pair, const ConicInput& ellipse, const ConicInput& hyperbola, double m,
                                  double n) {
  ConicReport report;
  const bool lineAsked = pair != ConicPair::EllipseAndHyperbola;
  const bool lineUsable = std::isfinite(m) && std::isfinite(n) && std::abs(m) <= 1e6 && std::abs(n) <= 1e6;
  if (lineAsked && lineUsable) {
    setSlot(kLineSlot, base::zahlzutextp(m, 1, 2) + "*X" + (n >= 0 ? "+" : "") + base::zahlzutextp(n, 1, 2));
  }
  report.line = lineAsked && lineUsable;
  const auto one = [&](bool isHyperbola, const ConicInput& input) {
    double a = 0, b = 0;
    if (!conic(isHyperbola, input, report.lines, a, b)) {
      report.lines.emplace_back("Keine eindeutige Lösung!");
      return false;
    }
    if (report.line) {
      const Meeting meeting = isHyperbola ? hyperbolaAndLine(a, b, m, n) : ellipseAndLine(a, b, m, n);
      report.lines.push_back("Schnittpunkte mit der Geraden\t" + meeting.text);
      report.points = meeting.points;
    }
    return true;
  };
  if (pair != ConicPair::HyperbolaAndLine) report.ellipse = one(false, ellipse);
  if (pair != ConicPair::EllipseAndLine) report.hyperbola = one(true, hyperbola);
  if (pair == ConicPair::EllipseAndHyperbola && report.ellipse && report.hyperbola) {
    report.lines.push_back("Schnittpunkte\t" + ellipseAndHyperbola(ellipse, hyperbola));
  }
  return report;
}

}  // namespace topics::constructions
