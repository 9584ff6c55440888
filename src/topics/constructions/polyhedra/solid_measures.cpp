#include "topics/constructions/polyhedra/solid_measures.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace topics::constructions {
namespace {

constexpr double kPi = std::numbers::pi;

/// The pyramids and frustums whose lines 5 to 7 are edge, slant height and face angle.
bool isPyramid(int position) { return (position >= 6 && position <= 12) || position == 23; }

/// The inradius and circumradius of a regular n-gon of side 1.
double apothem(int n) { return 1 / (2 * std::tan(kPi / n)); }
double circumradius(int n) { return 1 / (2 * std::sin(kPi / n)); }

/// A measure to `decimals` decimals, one below 10^-2 with its power of ten, which the decimals would write as 0.
std::string measure(double value, int decimals) {
  if (!base::showable(value)) return "-";
  if (value != 0 && std::abs(value) < 1e-2) return base::measureText(value, decimals);
  return base::zahlzutext(value, 2, decimals);
}

class Lines {
 public:
  explicit Lines(int position) : position_(position) {}

  /// One line of the kinds 1 to 9; kinds 7 and 8 of the pyramids are angles in radians.
  Lines& line(int kind, double value) {
    const bool angle = kind == 8 || (kind == 7 && isPyramid(position_));
    lines_.push_back({caption(kind), angle ? angleText(value) : number(value)});
    return *this;
  }
  Lines& special(std::string caption, std::string value) {
    lines_.push_back({std::move(caption), std::move(value)});
    return *this;
  }
  std::vector<MeasureLine> take() { return std::move(lines_); }

  static std::string number(double value) { return measure(value, 4); }
  static std::string angleText(double radians) {
    return base::showable(radians) ? base::winkelzutext(radians, 2, 4) + "°" : std::string("-");
  }

 private:
  std::string caption(int kind) const {
    const bool pyramid = isPyramid(position_);
    switch (kind) {
      case 1: return "Volumen";
      case 2: return "Oberfläche";
      case 3: return position_ == 5 || position_ == 22 ? "Raumdiagonale" : "Mantelfläche";
      case 5: return pyramid ? "Seitenkante s" : "Inkugelradius";
      case 6: return pyramid ? "Seitenhöhe hs" : "Mittelkugelradius";
      case 7: return pyramid ? "Seitenwinkel" : "Umkugelradius";
      case 8: return "Kantenwinkel";
      default: return "Höhe";
    }
  }

  int position_;
  std::vector<MeasureLine> lines_;
};

/// A pyramid or frustum over a regular n-gon with the sides a (below) and c (above, 0 for a pyramid) and the height
/// h: slant edge and slant height, mantle, surface, and the angles of a face and of an edge against the base.
void regularFrustum(Lines& out, int n, double a, double c, double h, bool pyramid) {
  const double inDiff = apothem(n) * (a - c), outDiff = circumradius(n) * (a - c);
  const double hs = std::hypot(inDiff, h), s = std::hypot(outDiff, h);
  const double base = n * a * a * apothem(n) / 2, top = n * c * c * apothem(n) / 2;
  const double mantle = n * (a + c) / 2 * hs;
  out.line(1, (base + top + std::sqrt(base * top)) * h / 3);
  if (pyramid) {
    out.line(5, s).line(6, hs).line(3, mantle).line(2, mantle + base);
  } else {
    out.line(2, base + top + mantle).line(3, mantle).line(5, s).line(6, hs);
  }
  out.line(7, std::atan2(h, inDiff)).line(8, std::atan2(h, outDiff));
}

}  // namespace

std::vector<MeasureLine> polyhedronMeasures(int position, double a, double b, double c, double d) {
  Lines out(position);
  if (!(a > 0) || position == 15 || position < 0 || position > 26) return {};
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
  switch (position) {
    case 0:
      out.line(1, 0.1178511301978 * a * a * a).line(2, 1.732050807569 * a * a).line(5, 0.2041241452319 * a);
      out.line(6, a * r2 / 4).line(7, 0.6123724356958 * a);
      break;
    case 1:
      out.line(1, a * a * a).line(2, 6 * a * a).line(5, 0.5 * a).line(6, a / 2 * 1.414213562373);
      out.line(7, 0.8660254037844 * a);
      break;
    case 2:
      out.line(1, 0.471404520791 * a * a * a).line(2, 3.464101615138 * a * a).line(5, 0.4082482904639 * a);
      out.line(6, a / 2).line(7, 0.7071067811865 * a);
      break;
    case 3:
      out.line(1, 2.181694990625 * a * a * a).line(2, 8.660254037844 * a * a).line(5, 0.7557613140762 * a);
      out.line(6, 0.809016994374947 * a).line(7, 0.9510565162952 * a);
      break;
    case 4:
      out.line(1, 7.663118960625 * a * a * a).line(2, 20.64572880707 * a * a).line(5, 1.113516364412 * a);
      out.line(6, 1.309016994375 * a).line(7, 1.401258538444 * a);
      break;
    case 5: out.line(1, a * b * c).line(2, 2 * (a * (b + c) + b * c)).line(3, std::sqrt(a * a + b * b + c * c)); break;
    case 6: regularFrustum(out, 4, a, 0, b, true); break;
    case 7: regularFrustum(out, 3, a, 0, b, true); break;
    case 8: regularFrustum(out, 5, a, 0, b, true); break;
    case 9: regularFrustum(out, 6, a, 0, b, true); break;
    case 10: regularFrustum(out, 4, a, b, c, false); break;
    case 11: regularFrustum(out, 3, a, b, c, false); break;
    case 12: {
      // A rectangle a × b below, d × e above, similar to it, at the height c.
      const double e = b * d / a;
      const double hs1 = std::hypot((b - e) / 2, c), hs2 = std::hypot((a - d) / 2, c);
      const double s = std::hypot(std::hypot(a, b) / 2 - std::hypot(d, e) / 2, c);
      out.line(1, (a * b + d * e + std::sqrt(a * b * d * e)) * c / 3);
      out.special("Seitenhöhe hs", base::zahlzutext(hs1, 1, 4) + " ; " + base::zahlzutext(hs2, 1, 4));
      const auto degrees = [](double radians) { return base::zahlzutext2(radians * 57.29577951308232) + "°"; };
      out.special("Seitenwinkel", degrees(std::atan2(c, (b - e) / 2)) + " ; " + degrees(std::atan2(c, (a - d) / 2)));
      out.line(2, a * b + d * e + (a + d) * hs1 + (e + b) * hs2).line(3, (a + d) * hs1 + (e + b) * hs2).line(5, s);
      out.line(8, std::atan2(c, std::hypot(a, b) / 2 - std::hypot(d, e) / 2));
      break;
    }
    case 13:
      out.line(1, std::sqrt(47.360679775) * a * a * b / 4).line(2, std::sqrt(47.360679775) * a * a / 2 + 5 * a * b);
      out.line(3, 5 * a * b)
          .line(7, std::sqrt(2 * 3.2360679775 * a * a + 2.2360679775 * b * b) * std::pow(125.0, 0.25) / 10);
      break;
    case 14:
      out.line(1, 9.472135955 * a * a * a / 6).line(2, (std::sqrt(47.360679775) + 8.660254037845) / 2 * a * a);
      out.line(9, std::sqrt(0.72360679775) * a);
      break;
    case 16: out.line(1, 5 * a * a * a).line(2, 22 * a * a); break;
    case 17: out.line(1, 4 * a * a * a).line(2, 24 * a * a); break;
    case 18: out.line(1, 7 * a * a * a).line(2, 30 * a * a); break;
    case 19: out.line(1, 20 * a * a * a).line(2, 72 * a * a); break;
    case 20: out.line(1, 0.11785 * a * a * a * 4).line(2, 6.9282 * a * a); break;
    case 21:
      out.line(1, a * a / 4 * r3 * b).line(2, a * a / 2 * r3 + 3 * a * b).line(7, std::sqrt(b * b / 4 + a * a / 3));
      break;
    case 22: out.line(1, a * a * b).line(2, 2 * a * a + 4 * a * b).line(3, std::sqrt(b * b + 2 * a * a)); break;
    case 23: regularFrustum(out, 5, a, c, b, false); break;
    case 24: out.line(1, 1.5 * a * a * b * r3).line(2, 3 * a * (2 * b + r3 * a)).line(3, 6 * a * b); break;
    case 25:
      out.line(1, std::sqrt(8.242640687119) / 3 * a * a * a).line(2, 5.464101615138 * a * a);
      out.line(9, a / std::pow(2.0, 0.25));
      break;
    case 26: {
      // Two hexagonal pyramids of the height b/2 on one base.
      const double hs = std::sqrt(b * b / 4 + a * a - a * a / 4);
      out.line(1, 0.8660254037844 * a * a * b).line(2, 6 * a * hs);
      break;
    }
    default: break;
  }
  return out.take();
}

std::vector<MeasureLine> curvedSolidMeasures(int position, double a, double b, double c) {
  if (!(a > 0) || !(b > 0)) return {};
  std::vector<MeasureLine> lines;
  const auto line = [&](int code, double value) {
    static const char* const kCaptions[] = {"Volumen", "Oberfläche",  "Mantelfläche",
                                            "",        "Seitenlinie", "Neigungswinkel"};
    std::string text = measure(value, 5);
    if (code == 306) text += "°";
    lines.push_back({kCaptions[code - 301], text});
  };
  switch (position) {
    case 0:
      line(301, kPi * a * a * b);
      line(302, 2 * kPi * a * (b + a));
      line(303, 2 * kPi * a * b);
      break;
    case 1: {
      const double s = std::hypot(b, a);
      line(301, kPi * a * a * b / 3);
      line(302, kPi * (a * s + a * a));
      line(303, kPi * a * s);
      line(305, s);
      line(306, std::atan(b / a) * 57.29577951308232);
      break;
    }
    case 2:
      if (!(a > c)) break;
      line(301, kPi * (a * a - c * c) * b);
      line(302, 2 * kPi * ((a * a - c * c) + (a + c) * b));
      line(303, 2 * kPi * b * (a + c));
      break;
    case 3: {
      if (!(a > c)) break;
      const double s = std::hypot(a - c, b);
      line(301, kPi * (a * a + c * c + a * c) * b / 3);
      line(302, kPi * ((a + c) * s + a * a + c * c));
      line(303, kPi * (a + c) * s);
      line(305, s);
      line(306, std::atan(b / (a - c)) * 57.29577951308232);
      break;
    }
    case 4:
      line(301, (b + c) * kPi * a * a / 2);
      line(303, kPi * a * (b + c));
      line(302, kPi * a * (std::sqrt((b - c) / 2 * (b - c) / 2 + a * a) + (b + c) + a));
      break;
    default: break;
  }
  return lines;
}

}  // namespace topics::constructions
