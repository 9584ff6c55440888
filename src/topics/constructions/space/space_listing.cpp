#include "topics/constructions/space/space_listing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

#include "base/number_text.h"

namespace topics::constructions {

using base::Vec3;

namespace {

constexpr double kDegrees = 57.29577951308232;
/// Decimal input gives rounding errors of this order relative to the sizes compared.
constexpr double kRelative = 1e-9;

/// Z(w, d): never "nan" or "inf" on screen.
std::string num(double x, int width, int decimals) {
  return base::showable(x) ? base::zahlzutext(x, width, decimals) : "unbestimmt";
}
std::string num2(double x) { return num(x, 1, 2); }
/// W(w, d): an angle in radians shown in degrees.
std::string angleText(double radians, int width, int decimals) {
  return base::showable(radians) ? base::winkelzutext(radians, width, decimals) : "unbestimmt";
}
/// The point text: (x|y|z) with two decimals.
std::string shortText(const Vec3& v) { return "(" + num2(v.x) + "|" + num2(v.y) + "|" + num2(v.z) + ")"; }
/// The vector text: (x|y|z) with four decimals.
std::string longText(const Vec3& v) { return "(" + num(v.x, 2, 4) + "|" + num(v.y, 2, 4) + "|" + num(v.z, 2, 4) + ")"; }

double clampedAcos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }
/// The angle of two vectors, or nothing if one has no length.
std::optional<double> angleBetween(const Vec3& u, const Vec3& v) {
  const double lengths = norm(u) * norm(v);
  if (!(lengths > 0) || !std::isfinite(lengths)) return std::nullopt;
  return clampedAcos(dot(u, v) / lengths);
}

bool nearlyZero(double x, double scale) { return std::abs(x) <= kRelative * std::max(scale, 1e-300); }

Vec3 reduced(Vec3 v) {
  vektorkuerzen(v);
  return v;
}

/// The distance of P from the line through A with direction d, 0 if d has no length.
double distanceFromLine(const Vec3& p, const Vec3& a, const Vec3& d) {
  const double length = norm(d);
  return length > 0 ? norm(cross(p - a, d)) / length : 0;
}

struct Line {
  int number;
  Vec3 a, b;
  Vec3 direction() const { return b - a; }
  std::string nameA() const { return pointName(63 + 2 * number); }
  std::string nameB() const { return pointName(64 + 2 * number); }
};

Line lineOf(const SpaceObject& o) {
  const Vec3 a = o.point(0);
  return {o.number, a, o.kind == 2 ? a + o.point(1) : o.point(1)};
}

struct Plane {
  int number;
  std::array<Vec3, 3> q;
  Vec3 normal;  ///< the stored one for the coordinate and normal forms, else from the points
  Vec3 spanned() const { return cross(q[1] - q[0], q[2] - q[0]); }
  std::string name(int k) const { return pointName(94 + 3 * number + k); }
};

Plane planeOf(const SpaceObject& o) {
  Plane plane{o.number, {}, {}};
  switch (o.kind) {
    case 3: plane.q = {o.point(0), o.point(1), o.point(2)}; break;
    case 4: plane.q = {o.point(0), o.point(0) + o.point(1), o.point(0) + o.point(2)}; break;
    case 5: {
      const auto& v = o.values;
      plane.normal = {v[0], v[1], v[2]};
      if (const auto points = planePoints(v[0], v[1], v[2], v[3])) plane.q = *points;
      return plane;
    }
    default:
      plane.normal = o.point(1);
      plane.q = {o.point(0), o.point(0), o.point(0)};
      if (const auto points = planePoints(o.point(0), o.point(1))) plane.q = *points;
      return plane;
  }
  plane.normal = plane.spanned();
  return plane;
}

/// The sphere of kinds 8 and 9, or nothing if it has no positive radius or its four points lie in one plane.
std::optional<Sphere> sphereOf(const SpaceObject& o) {
  if (o.kind == 8) {
    if (!(o.values[3] > 0)) return std::nullopt;
    return Sphere{o.point(0), o.values[3]};
  }
  return sphereThrough(o.point(0), o.point(1), o.point(2), o.point(3));
}

/// The routine of a pair: the family of the object list decides, and the table says which object comes first.
enum class Relation {
  None,
  PointPoint,
  PointLine,
  LineLine,
  PointPlane,
  LinePlane,
  PlanePlane,
  SpherePlane,
  PointSphere
};

class Listing {
 public:
  Listing(const PyramidLabels& labels, const ListingPoll& poll) : labels_(labels), poll_(poll) {}

  platform::Lines take() { return std::move(out_); }

  bool full() const { return out_.size() >= kMostListingLines || stopped_; }

  void object(const SpaceObject& o) {
    switch (o.kind) {
      case 0: point(o); break;
      case 1:
      case 2: line(o); break;
      case 7: triangleBlock(o, "Dreieck " + std::to_string(o.number)); break;
      case 8:
      case 9: sphere(o); break;
      case 10: pyramid(o); break;
      default: planeBlock(o); break;
    }
  }

  void pairs(const std::vector<SpaceObject>& objects) {
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
      for (std::size_t j = i + 1; j < objects.size(); ++j) {
        if (full()) return;
        pair(objects[i], objects[j]);
      }
      if (poll_ && !poll_(out_.size())) stopped_ = true;
    }
  }

  void endNote() {
    if (stopped_) {
      add("Die Berechnung wurde abgebrochen.");
    } else if (out_.size() >= kMostListingLines) {
      add("Die Liste endet nach " + std::to_string(kMostListingLines) +
          " Zeilen; für die übrigen Paare löschen Sie einige Objekte.");
    }
  }

 private:
  void add(std::string line) { out_.push_back(std::move(line)); }
  void sep() { add(separatorLine()); }

  // Blocks of single objects.

  void point(const SpaceObject& o) {
    const Vec3 p = o.point(0);
    add("Punkt " + std::to_string(o.number));
    sep();
    add("Koordinaten " + shortText(p));
    const double distance = norm(p);
    add("Abstand zum Ursprung\t" + num(distance, 1, 4));
    if (distance > 0) {
      const std::array<std::pair<double, const char*>, 3> axes = {{{p.x, "x"}, {p.y, "y"}, {p.z, "z"}}};
      for (const auto& [c, axis] : axes) {
        add("Richtungswinkel von P" + std::to_string(o.number) + " zur " + axis + "-Achse\t" +
            num2(clampedAcos(c / distance) * kDegrees) + "°");
      }
    }
    sep();
  }

  void line(const SpaceObject& o) {
    const Line g = lineOf(o);
    add("Gerade " + std::to_string(o.number));
    sep();
    if (o.kind == 1) {
      add("durch " + g.nameA() + shortText(g.a) + " und " + g.nameB() + shortText(g.b));
      add("Richtungsvektor \t" + shortText(reduced(g.direction())));
      add("Streckenlänge " + g.nameA() + g.nameB() + "\t" + num(norm(g.direction()), 1, 4));
    } else {
      add("durch " + g.nameA() + shortText(g.a) + " mit Richtung " + shortText(o.point(1)));
      add("verläuft durch Punkt " + g.nameB() + shortText(g.b));
      add("Abstand " + g.nameA() + g.nameB() + "\t" + num(norm(g.direction()), 1, 4));
    }
    traces(g.a, g.b);
    sep();
  }

  /// Origin distance and trace points of the line through p1 and p2.
  void traces(const Vec3& p1, const Vec3& p2) {
    const Vec3 d = p2 - p1;
    if (!(norm(d) > 0)) {
      add("Abstand Ursprung zur Geraden\t0");
      add("Spurpunkte der Geraden\t");
      return;
    }
    add("Abstand Ursprung zur Geraden\t" + num(distanceFromLine({}, p1, d), 2, 4));
    std::vector<std::string> points;
    const std::array<double, 3> start = {p1.x, p1.y, p1.z}, step = {d.x, d.y, d.z};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (step[axis] != 0) points.push_back(longText(p1 - (start[axis] / step[axis]) * d));
    }
    std::string text = "Spurpunkte der Geraden\t";
    for (std::size_t k = 0; k < points.size(); ++k) text += (k > 0 ? ", " : "") + points[k];
    add(text);
  }

  void planeBlock(const SpaceObject& o) {
    add("Ebene " + std::to_string(o.number));
    sep();
    planeProperties(planeOf(o));
    sep();
  }

  void planePointsLine(const Plane& e) {
    add("durch die Punkte " + e.name(0) + shortText(e.q[0]) + ", " + e.name(1) + shortText(e.q[1]) + ", " + e.name(2) +
        shortText(e.q[2]));
  }

  void planeProperties(const Plane& e) {
    const Vec3 n = e.normal;
    planePointsLine(e);
    if (!(norm(n) > 0) || !(norm(e.spanned()) > 0)) {
      add("Normalenvektor\t" + shortText(n));
      add("Die Ebene ist nicht festgelegt: ihr Normalenvektor ist der Nullvektor, oder die Punkte liegen auf einer "
          "Geraden.");
      return;
    }
    add("Richtungsvektoren\t" + shortText(reduced(e.q[1] - e.q[0])) + ", " + shortText(reduced(e.q[2] - e.q[0])));
    add("Normalenvektor\t" + shortText(reduced(n)));
    add("Betrag des Normalenvektors\t" + num(norm(n), 1, 5));
    const double k = dot(e.q[0], n);
    add("Koordinatengleichung\t" + coordinateEquation(n, k));
    if (n.x != 0) add("Durchstoßpunkt x-Achse\t" + longText({k / n.x, 0, 0}));
    if (n.y != 0) add("Durchstoßpunkt y-Achse\t" + longText({0, k / n.y, 0}));
    if (n.z != 0) add("Durchstoßpunkt z-Achse\t" + longText({0, 0, k / n.z}));
    add("Abstand vom Ursprung\t" + num(k / norm(n), 2, 4));
  }

  /// "2·X -Y = 3": the x term always, the others only when not 0, a coefficient ±1 without its digit.
  static std::string coordinateEquation(const Vec3& n, double k) {
    std::string text = num(n.x, 2, 4) + "·X ";
    const auto term = [&](double c, const char* letter) {
      if (c == 0) return;
      std::string t = (c > 0 ? "+" : "") + num(c, 2, 4);
      if (t.size() == 2 && t[1] == '1') {
        text += t.substr(0, 1) + letter + " ";
      } else {
        text += t + "·" + letter + " ";
      }
    };
    term(n.y, "Y");
    term(n.z, "Z");
    return text + "= " + num(k, 2, 4);
  }

  void sphere(const SpaceObject& o) {
    add("Kugel " + std::to_string(o.number));
    sep();
    if (o.kind == 8) {
      add("Mittelpunkt der Kugel\t" + shortText(o.point(0)));
      add("Radius der Kugel\t" + num(o.values[3], 1, 4));
    } else {
      for (int k = 0; k < 4; ++k) add("Kugel verläuft durch Punkt\t" + shortText(o.point(k)));
    }
    const std::optional<Sphere> s = sphereOf(o);
    if (!s) {
      add(noSphere(o));
    } else {
      if (o.kind == 9) {
        add("Mittelpunkt der Kugel\t" + shortText(s->centre));
        add("Radius der Kugel\t" + num(s->radius, 1, 4));
      }
      sphereProperties(*s);
      if (o.kind == 9) {
        for (int k = 0; k < 4; ++k) tangentPlane(*s, o.point(k));
      }
    }
    sep();
    if (o.kind == 9) {
      add("Spat dieser 4 Punkte");
      fourPoints({o.point(0), o.point(1), o.point(2), o.point(3)});
      sep();
    }
  }

  static std::string noSphere(const SpaceObject& o) {
    return o.kind == 8 ? "Der Radius ist nicht positiv: das ist keine Kugel."
                       : "Die vier Punkte liegen in einer Ebene oder fallen zusammen: keine Kugel geht durch sie.";
  }

  void sphereProperties(const Sphere& s) {
    const double distance = norm(s.centre);
    add("Abstand Kugelmittelpunkt-Ursprung\t" + num(distance, 1, 4));
    if (nearlyZero(distance - s.radius, s.radius)) {
      add("Ursprung liegt auf der Kugel");
    } else if (distance < s.radius) {
      add("Ursprung liegt in der Kugel");
    } else {
      add("Ursprung liegt außerhalb der Kugel");
    }
    add("Kugelvolumen\t" + num(4.188790204786391 * s.radius * s.radius * s.radius, 1, 4));
  }

  /// The plane (P − M)·(X − M) = r²: tangent plane for a point on the sphere, polar plane for any other.
  void tangentPlane(const Sphere& s, const Vec3& p) {
    const Vec3 v = p - s.centre;
    std::string equation = "0 = ";
    const auto term = [&](double value, const char* label) {
      const std::string t = num(value, 2, 2);
      if (t == "0") return;
      equation += (value > 0 ? "+" : "") + t + label;
    };
    term(v.x, "·X");
    term(v.y, "·Y");
    term(v.z, "·Z");
    term(-dot(v, s.centre) - s.radius * s.radius, "");
    add("Ebene von Punkt " + shortText(p) + " an die Kugel\t" + equation);
    if (!(norm(v) > 0)) {
      add("\tkeine Ebene: der Punkt ist der Kugelmittelpunkt");
    } else {
      add(nearlyZero(dot(v, v) - s.radius * s.radius, s.radius * s.radius) ? "\tTangentialebene" : "\tPolarebene");
    }
  }

  void fourPoints(const std::array<Vec3, 4>& p) {
    std::array<std::array<double, 4>, 4> d{};
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = i + 1; j < 4; ++j) {
        d[i][j] = d[j][i] = norm(p[j] - p[i]);
        add("Entfernung P" + std::to_string(i + 1) + "P" + std::to_string(j + 1) + "\t" + num(d[i][j], 1, 4));
      }
    }
    const Vec3 a = p[1] - p[0], b = p[2] - p[0], c = p[3] - p[0];
    const double volume = dot(cross(a, b), c);
    add("Spatvolumen\t" + num(volume, 1, 2));
    const double size = std::max({d[0][1], d[0][2], d[0][3], d[1][2], d[1][3], d[2][3]});
    const bool flat = std::abs(volume) <= 1e-6 * size * size * size;
    // The angle at Pi between the directions to Pj and Pk.
    const auto angle = [&](std::size_t i, std::size_t j, std::size_t k) {
      const auto w = angleBetween(p[j] - p[i], p[k] - p[i]);
      return w ? angleText(*w, 1, 2) + "°" : std::string("unbestimmt");
    };
    if (!flat) {
      add("Winkel P2P1P4\t" + angle(0, 1, 3));
      add("Winkel P1P2P3\t" + angle(1, 2, 0));
      add("Winkel P4P3P2\t" + angle(2, 3, 1));
      add("Winkel P3P4P1\t" + angle(3, 0, 2));
      return;
    }
    add("Punkte bilden ebenes Viereck");
    add("Winkel alpha\t" + angle(0, 1, 3));
    add("Winkel beta\t" + angle(1, 2, 0));
    add("Winkel gamma\t" + angle(2, 3, 1));
    add("Winkel delta\t" + angle(3, 0, 2));
    quadrilateralKind(p, d, size);
  }

  void quadrilateralKind(const std::array<Vec3, 4>& p, const std::array<std::array<double, 4>, 4>& d, double size) {
    if (!(size > 0)) return;
    const auto same = [&](double x, double y) { return std::abs(x - y) <= 1e-6 * size; };
    const double d12 = d[0][1], d23 = d[1][2], d34 = d[2][3], d14 = d[0][3];
    if (std::min({d12, d23, d34, d14}) <= 1e-6 * size) {
      add("Zwei Eckpunkte fallen zusammen: das ist kein Viereck.");
      return;
    }
    if (same(d12, d23) && same(d12, d34) && same(d12, d14)) {
      const bool square = std::abs(dot(p[1] - p[0], p[3] - p[0])) <= 1e-6 * size * size;
      add(square ? "Viereck ist Quadrat" : "Viereck ist Rhombus");
      return;
    }
    if (same(d12, d34) && same(d23, d14)) {
      add("Viereck ist Parallelogramm");
      return;
    }
    // Sides are parallel when the sine of their angle vanishes.
    const auto parallel = [&](const Vec3& u, const Vec3& v) { return norm(cross(u, v)) <= 1e-6 * norm(u) * norm(v); };
    if (parallel(p[1] - p[0], p[3] - p[2])) add("Viereck ist Trapez. P1P2 ist parallel zu P3P4");
    if (parallel(p[3] - p[0], p[2] - p[1])) add("Viereck ist Trapez. P2P3 ist parallel zu P4P1");
    // A kite: one diagonal is the perpendicular bisector of the other, so two pairs of neighbouring sides are equal.
    const double d13 = d[0][2], d24 = d[1][3];
    const bool axis13 = same(d12, d14) && same(d23, d34) && d13 > 0;
    const bool axis24 = same(d12, d23) && same(d14, d34) && d24 > 0;
    if (axis13 || axis24) add("Viereck ist Drachenviereck");
  }

  void triangleBlock(const SpaceObject& o, const std::string& heading) {
    add(heading);
    sep();
    static constexpr std::array<const char*, 3> kLetters = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k)
      add(std::string("Eckpunkt ") + kLetters[k] + " des Dreiecks \t" + shortText(o.point(k)));
    triangle({o.point(0), o.point(1), o.point(2)});
    sep();
  }

  void triangle(const std::array<Vec3, 3>& v) {
    const Vec3 &A = v[0], &B = v[1], &C = v[2];
    const double a = norm(C - B), b = norm(C - A), c = norm(B - A), u = a + b + c;
    add("Länge Strecke AB \t" + num(c, 1, 4) + " LE");
    add("Länge Strecke AC \t" + num(b, 1, 4) + " LE");
    add("Länge Strecke BC \t" + num(a, 1, 4) + " LE");
    add("Dreiecksumfang \t" + num(u, 1, 4) + " LE");
    if (!(a * b * c > 0)) return;
    const auto degrees = [](double cosine) { return num2(clampedAcos(cosine) * kDegrees) + " °"; };
    const double alpha = clampedAcos((b * b + c * c - a * a) / (2 * b * c));
    add("Winkel Alpha \t" + degrees((b * b + c * c - a * a) / (2 * b * c)));
    add("Winkel Beta \t" + degrees((a * a + c * c - b * b) / (2 * a * c)));
    add("Winkel Gamma \t" + degrees((a * a + b * b - c * c) / (2 * a * b)));
    const Vec3 w = cross(B - A, C - A);
    if (norm(w) <= 1e-9 * std::max({a, b, c}) * std::max({a, b, c})) {
      add("Die Eckpunkte liegen auf einer Geraden: Radien, Höhen und Mittelpunkte gibt es nicht.");
      return;
    }
    const double s = u / 2;
    add("Inkreisradius \t" + num(std::sqrt(std::abs((s - a) * (s - b) * (s - c) / s)), 1, 4) + " LE");
    add("Umkreisradius \t" + num(a / 2 / std::sin(alpha), 1, 4) + " LE");
    add("Länge Ortsvektor von A \t" + num(norm(A), 1, 4) + " LE");
    add("Länge Ortsvektor von B \t" + num(norm(B), 1, 4) + " LE");
    add("Länge Ortsvektor von C \t" + num(norm(C), 1, 4) + " LE");
    add("");
    const Vec3 S = (A + B + C) / 3;
    add("Dreiecksschwerpunkt\tS" + longText(S));
    static constexpr std::array<char, 3> kCapital = {'A', 'B', 'C'}, kSmall = {'a', 'b', 'c'};
    const auto cap = [&](std::size_t k) { return std::string(1, kCapital[k]); };
    const auto small = [&](std::size_t k) { return std::string(1, kSmall[k]); };
    // The midpoint of the side opposite each vertex.
    std::array<Vec3, 3> mid{};
    for (const auto& [i, j, k] : {std::array<std::size_t, 3>{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}) {
      mid[k] = (v[i] + v[j]) / 2;
      add("Mittelpunkt von " + cap(i) + cap(j) + "\tM" + small(k) + longText(mid[k]));
      add("Seitenhalbierende s" + small(k) + "\tg = " + longText(v[k]) + " +t" + longText(mid[k] - v[k]));
    }
    for (const auto& [i, j, k] : {std::array<std::size_t, 3>{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}) {
      const Vec3 d = v[k] - v[j];
      const Vec3 foot = v[j] + (dot(v[i] - v[j], d) / dot(d, d)) * d;
      add("Lotfußpunkt von " + cap(i) + " auf die Gerade " + cap(j) + cap(k) + "\t" + longText(foot));
      add("Höhe auf " + cap(j) + cap(k) + "\tg = " + longText(v[i]) + " +t" + longText(foot - v[i]));
      add("Mittelsenkrechte m" + small(i) + "\tg = " + longText(mid[i]) + " +t" + longText(foot - v[i]));
    }
    // The circumcentre from the edge vectors: U = A + (|u|²·(v × w) + |v|²·(w × u)) / (2·|w|²).
    const Vec3 eu = B - A, ev = C - A;
    const Vec3 U = A + (dot(eu, eu) * cross(ev, w) + dot(ev, ev) * cross(w, eu)) / (2 * dot(w, w));
    add("Umkreismittelpunkt \tU" + longText(U));
    add("Höhenschnittpunkt \tH" + longText(S + 2 * (S - U)));
    add("");
    add("Normalenvektor zu ABC\tn = " + longText(reduced(w)));
    add("Normalenvektor zu OAB\tn = " + longText(reduced(cross(A, B))));
    add("Normalenvektor zu OAC\tn = " + longText(reduced(cross(A, C))));
    add("Normalenvektor zu OBC\tn = " + longText(reduced(cross(B, C))));
    add("Flächeninhalt des Dreiecks\tA = " + num(0.5 * norm(w), 1, 3) + " FE");
    add("Volumen der Pyramide OABC\tV = " + num(dot(cross(A, B), C) / 6, 1, 3) + " VE");
  }

  void pyramid(const SpaceObject& o) {
    triangleBlock(o, "Grundflächendreieck  der Pyramide" + std::to_string(o.number));
    add("Pyramide " + std::to_string(o.number));
    sep();
    static constexpr std::array<const char*, 4> kLetters = {"A", "B", "C", "D"};
    const std::array<Vec3, 4> p = {o.point(0), o.point(1), o.point(2), o.point(3)};
    for (std::size_t k = 0; k < 4; ++k) {
      add(std::string("Eckpunkt ") + kLetters[k] + " der Pyramide \t" + shortText(p[k]));
    }
    pyramidProperties(p);
    sep();
  }

  void labelled(int code, const std::string& value) { add(labels_[code] + "\t" + value); }

  /// Heron's formula.
  static double heron(double a, double b, double c) {
    const double s = (a + b + c) / 2;
    return std::sqrt(std::abs(s * (s - a) * (s - b) * (s - c)));
  }

  void pyramidProperties(const std::array<Vec3, 4>& p) {
    const auto e = [&](std::size_t i, std::size_t j) { return norm(p[j - 1] - p[i - 1]); };
    const std::array<double, 6> edges = {e(1, 2), e(1, 3), e(1, 4), e(2, 3), e(2, 4), e(3, 4)};
    for (int k = 0; k < 6; ++k) labelled(401 + k, num(edges[static_cast<std::size_t>(k)], 2, 4) + " LE");
    if (std::any_of(edges.begin(), edges.end(), [](double x) { return !(x > 0); })) return;
    const Vec3 u1 = p[1] - p[0], u2 = p[2] - p[0], u3 = p[3] - p[0];
    const double volume = dot(cross(u1, u2), u3) / 6;
    labelled(407, num(volume, 2, 4) + " RE");
    const std::array<double, 4> faces = {heron(edges[0], edges[1], edges[3]), heron(edges[0], edges[2], edges[4]),
                                         heron(edges[1], edges[2], edges[5]), heron(edges[3], edges[4], edges[5])};
    for (int k = 0; k < 4; ++k) labelled(408 + k, num(faces[static_cast<std::size_t>(k)], 2, 4) + " FE");
    add("Normalenvektor zu ABC\tn = " + longText(reduced(cross(u1, u2))));
    add("Normalenvektor zu ABD\tn = " + longText(reduced(cross(u1, u3))));
    add("Normalenvektor zu ACD\tn = " + longText(reduced(cross(u2, u3))));
    for (int k = 0; k < 4; ++k) {
      const double face = faces[static_cast<std::size_t>(k)];
      labelled(412 + k, (face > 0 ? num(3 * volume / face, 2, 4) : std::string("-")) + " LE");
    }
    struct Foot {
      std::size_t vertex, from, to;
      int code;
    };
    static constexpr std::array<Foot, 12> kFeet = {{{1, 2, 3, 416},
                                                    {1, 2, 4, 418},
                                                    {1, 4, 3, 420},
                                                    {2, 1, 3, 422},
                                                    {2, 1, 4, 424},
                                                    {2, 4, 3, 426},
                                                    {3, 1, 2, 428},
                                                    {3, 1, 4, 430},
                                                    {3, 2, 4, 432},
                                                    {4, 1, 2, 434},
                                                    {4, 1, 3, 436},
                                                    {4, 2, 3, 438}}};
    for (const Foot& f : kFeet) {
      const Vec3 &pi = p[f.vertex - 1], &pj = p[f.from - 1];
      const Vec3 d = pj - p[f.to - 1];
      const Vec3 foot = pj + (dot(pi - pj, d) / dot(d, d)) * d;
      labelled(f.code, longText(foot));
      labelled(f.code + 1, num(norm(foot - pi), 1, 4));
    }
  }

  // Relations of pairs.

  static Relation relationOf(int first, int second, bool& swapped) {
    const auto family = [](int kind) { return kObjectKinds[static_cast<std::size_t>(kind)].family; };
    Family f = family(first), g = family(second);
    swapped = false;
    // The table lists each pair once; the other order swaps the objects.
    const auto rank = [](Family x) {
      switch (x) {
        case Family::Punkt: return 0;
        case Family::Gerade: return 1;
        case Family::Ebene: return 2;
        case Family::Kugel: return 3;
        default: return 9;
      }
    };
    if (rank(f) > rank(g)) {
      std::swap(f, g);
      swapped = true;
    }
    using F = Family;
    if (f == F::Punkt && g == F::Punkt) return Relation::PointPoint;
    if (f == F::Punkt && g == F::Gerade) return Relation::PointLine;
    if (f == F::Gerade && g == F::Gerade) return Relation::LineLine;
    if (f == F::Punkt && g == F::Ebene) return Relation::PointPlane;
    if (f == F::Gerade && g == F::Ebene) return Relation::LinePlane;
    if (f == F::Ebene && g == F::Ebene) return Relation::PlanePlane;
    if (f == F::Ebene && g == F::Kugel) return Relation::SpherePlane;
    if (f == F::Punkt && g == F::Kugel) return Relation::PointSphere;
    return Relation::None;
  }

  void pair(const SpaceObject& first, const SpaceObject& second) {
    bool swapped = false;
    const Relation relation = relationOf(first.kind, second.kind, swapped);
    if (relation == Relation::None) return;
    add(first.name() + " | " + second.name());
    sep();
    const SpaceObject& x = swapped ? second : first;
    const SpaceObject& y = swapped ? first : second;
    switch (relation) {
      case Relation::PointPoint: pointPoint(x, y); break;
      case Relation::PointLine: pointLine(x, lineOf(y)); break;
      case Relation::LineLine: lineLine(lineOf(x), lineOf(y)); break;
      case Relation::PointPlane: pointPlane(x, planeOf(y)); break;
      case Relation::LinePlane: linePlane(lineOf(x), planeOf(y)); break;
      case Relation::PlanePlane: planePlane(planeOf(x), planeOf(y)); break;
      case Relation::SpherePlane: spherePlane(y, planeOf(x)); break;
      case Relation::PointSphere: pointSphere(x, y); break;
      case Relation::None: break;
    }
    sep();
  }

  void pointPoint(const SpaceObject& first, const SpaceObject& second) {
    const Vec3 p1 = first.point(0), p2 = second.point(0);
    const std::string a = std::to_string(first.number), b = std::to_string(second.number);
    add("Koordinaten Punkt " + a + "\t" + shortText(p1));
    add("Koordinaten Punkt " + b + "\t" + shortText(p2));
    add("Abstand Punkt " + a + " zu Punkt " + b + "\t" + num(norm(p2 - p1), 1, 4));
    if (const auto angle = angleBetween(p1, p2)) add("Winkel P" + a + "OP" + b + "\t" + num2(*angle * kDegrees) + "°");
    add("Mittelpunkt von P" + a + "P" + b + "\t" + shortText((p1 + p2) / 2));
    add("Gerade durch P" + a + " und P" + b);
    add("Richtungsvektor\t" + shortText(reduced(p2 - p1)));
    traces(p1, p2);
  }

  void pointLine(const SpaceObject& point, const Line& g) {
    const Vec3 p = point.point(0), d = g.direction();
    const std::string a = std::to_string(point.number);
    add("Abstand Punkt " + a + " zur Geraden\t" + num(distanceFromLine(p, g.a, d), 2, 4));
    add("Abstand Geradenpunkt " + g.nameA() + "-P" + a + "\t" + num(norm(g.a - p), 2, 5));
    add("Abstand Geradenpunkt " + g.nameB() + "-P" + a + "\t" + num(norm(g.b - p), 2, 5));
    if (!(norm(d) > 0)) return;
    const Vec3 foot = g.a + (dot(p - g.a, d) / dot(d, d)) * d;
    add("Lotfußpunkt von P" + a + " auf die Gerade\t" + longText(foot));
    add("Spiegelpunkt von P" + a + " an der Geraden\t" + longText(2 * foot - p));
  }

  void lineLine(const Line& g, const Line& h) {
    const Vec3 dg = g.direction(), dh = h.direction();
    const std::string a = std::to_string(g.number), b = std::to_string(h.number);
    const double delta = distanceFromLine(h.a, g.a, dg);
    add("Abstand Punkt " + g.nameA() + " - Punkt " + h.nameA() + "\t" + num(norm(g.a - h.a), 2, 5));
    const Vec3 n = cross(dg, dh);
    add("Normalenvektor zu g" + a + " und g" + b + "\t" + longText(reduced(n)));
    const double scale = std::max({norm(g.a), norm(h.a), norm(dg), norm(dh), 1.0});
    if (!(norm(dg) > 0) || !(norm(dh) > 0)) {
      add("Eine der Geraden ist nicht festgelegt: ihre beiden Punkte fallen zusammen.");
    } else if (norm(n) <= kRelative * norm(dg) * norm(dh)) {
      add(nearlyZero(delta, scale) ? "Geraden sind identisch" : "Geraden sind parallel");
    } else {
      const double distance = std::abs(dot(g.a - h.a, n)) / norm(n);
      const std::string angle = angleText(*angleBetween(dg, dh), 2, 2) + "°";
      if (nearlyZero(distance, scale)) {
        // A_g + t·d_g = A_h + u·d_h: crossing with d_h and dotting with n gives t.
        const double t = dot(cross(h.a - g.a, dh), n) / dot(n, n);
        add("Geraden schneiden sich in \tP" + longText(g.a + t * dg) + ", Winkel " + angle);
      } else {
        add("Geraden sind windschief, Abstand\t" + num(distance, 2, 4));
        add("Richtungswinkel\t" + angle);
        nearestPoint(g, h, n);
        nearestPoint(h, g, n);
      }
    }
    add("Abstand Punkt " + h.nameA() + " zur Geraden g" + a + "\t" + num(delta, 2, 4));
  }

  /// The point of line l nearest to line k: where l meets the plane through k that holds the common normal n.
  void nearestPoint(const Line& l, const Line& k, const Vec3& n) {
    const Vec3 e = l.direction(), q = cross(n, k.direction());
    const double eq = dot(e, q);
    if (std::abs(eq) > kRelative * norm(e) * norm(q)) {
      const double t = -dot(l.a - k.a, q) / eq;
      add("Punkt mit Minimalabstand auf g" + std::to_string(l.number) + "\t" + longText(l.a + t * e));
    } else {
      add(nearlyZero(dot(l.a - k.a, q), norm(q)) ? "Gerade liegt in der Ebene" : "Gerade parallel zur Ebene");
    }
  }

  void pointPlane(const SpaceObject& point, const Plane& e) {
    const Vec3 p = point.point(0), n = e.normal;
    const std::string a = std::to_string(point.number);
    const double length = norm(n);
    const Vec3 nr = reduced(n);
    add("Normalenvektor der Ebene\t" + longText(nr));
    add("Betrag des Normalenvektors\t" + num(length, 1, 4));
    add("Abstand Punkt " + a + " zur Ebene " + std::to_string(e.number) + "\t" +
        (length > 0 ? num(std::abs(dot(p - e.q[0], n)) / length, 2, 4) : std::string("unbestimmt")));
    if (!(length > 0)) return;
    const Vec3 foot = p + (dot(e.q[0] - p, nr) / dot(nr, nr)) * nr;
    add("Lotfußpunkt von P" + a + " auf die Ebene\t" + longText(foot));
    add("Spiegelpunkt von P" + a + " an der Ebene\t" + longText(2 * foot - p));
  }

  void linePlane(const Line& g, const Plane& e) {
    const Vec3 n = e.normal, d = g.direction();
    const double length = norm(n);
    const auto distance = [&](const Vec3& p) {
      return length > 0 ? num(std::abs(dot(p - e.q[0], n)) / length, 2, 4) : std::string("unbestimmt");
    };
    add("Abstand Punkt " + g.nameB() + " zur Ebene\t" + distance(g.b));
    add("Abstand Punkt " + g.nameA() + " zur Ebene\t" + distance(g.a));
    const double lengths = length * norm(d);
    if (!(lengths > 0)) {
      add("Schnittwinkel Gerade-Ebene\tunbestimmt");
      return;
    }
    const double w = dot(d, n);
    // The sine of the angle, clamped: rounding may push it a little beyond 1.
    const double sine = std::min(std::abs(w) / lengths, 1.0);
    if (sine > kRelative) {
      add("Durchstoßpunkt Gerade-Ebene\t" + longText(g.a - (dot(g.a - e.q[0], n) / w) * d));
    } else {
      const double scale = std::max({norm(g.a), norm(e.q[0]), 1.0});
      add(nearlyZero(dot(g.a - e.q[0], n) / length, scale) ? "\tGerade liegt in der Ebene"
                                                           : "\tGerade parallel zur Ebene");
    }
    add("Schnittwinkel Gerade-Ebene\t" + angleText(sine > kRelative ? std::asin(sine) : 0, 2, 4) + "°");
  }

  void planePlane(const Plane& e1, const Plane& e2) {
    const Vec3 n1 = e1.spanned(), n2 = e2.spanned();
    const double d1 = -dot(e1.q[0], n1), d2 = -dot(e2.q[0], n2);
    add("Ebene " + std::to_string(e1.number));
    planePointsLine(e1);
    add("Ebene " + std::to_string(e2.number));
    planePointsLine(e2);
    const std::string label = "Schnittgerade mit Ebene " + std::to_string(e2.number) + "\t";
    Vec3 direction = cross(n1, n2);
    const double lengths = norm(n1) * norm(n2);
    if (!(lengths > 0)) {
      add(label + "-");
      add("Schnittwinkel\tunbestimmt");
      return;
    }
    if (norm(direction) <= kRelative * lengths) {
      add(label + "-");
    } else {
      // A point with one coordinate 0, by Cramer's rule on the two equations whose determinant is largest.
      const double xy = n1.x * n2.y - n2.x * n1.y, xz = n1.x * n2.z - n2.x * n1.z, yz = n1.y * n2.z - n2.y * n1.z;
      Vec3 point;
      if (std::abs(xy) >= std::abs(xz) && std::abs(xy) >= std::abs(yz)) {
        point = {(d2 * n1.y - d1 * n2.y) / xy, (d1 * n2.x - d2 * n1.x) / xy, 0};
      } else if (std::abs(xz) >= std::abs(yz)) {
        point = {(d2 * n1.z - d1 * n2.z) / xz, 0, (d1 * n2.x - d2 * n1.x) / xz};
      } else {
        point = {0, (d2 * n1.z - d1 * n2.z) / yz, (d1 * n2.y - d2 * n1.y) / yz};
      }
      vektorganzzahlig(direction);
      add(label + "g = " + longText(point) + "+ t·" + longText(direction));
    }
    add("Schnittwinkel\t" + angleText(clampedAcos(dot(n1, n2) / lengths), 2, 2) + "°");
  }

  void spherePlane(const SpaceObject& sphere, const Plane& e) {
    const std::optional<Sphere> s = sphereOf(sphere);
    if (!s) {
      add(noSphere(sphere));
      return;
    }
    const Vec3 n = e.normal;
    const double length = norm(n);
    if (!(length > 0)) {
      add("Abstand Kugelmittelpunkt zur Ebene \tunbestimmt");
      return;
    }
    const double distance = std::abs(dot(e.q[0] - s->centre, n)) / length;
    add("Abstand Kugelmittelpunkt zur Ebene \t" + num(distance, 2, 4));
    if (nearlyZero(distance - s->radius, s->radius)) {
      add("\tEbene tangiert Kugel");
    } else if (distance < s->radius) {
      add("\tEbene " + std::to_string(e.number) + " schneidet Kugel " + std::to_string(sphere.number));
      add("Schnittkreisradius\t" + num(std::sqrt(s->radius * s->radius - distance * distance), 2, 4));
    } else {
      add("\tEbene passiert Kugel");
    }
    const Vec3 nr = reduced(n);
    const Vec3 foot = s->centre + (dot(e.q[0] - s->centre, nr) / dot(nr, nr)) * nr;
    add("Lotfußpunkt des Kugelmittelpunkte auf die Ebene");
    add("\t" + longText(foot));
    add("Spiegelpunkt des Kugelmittelpunktes an der Ebene");
    add("\t" + longText(2 * foot - s->centre));
  }

  void pointSphere(const SpaceObject& point, const SpaceObject& sphere) {
    const std::optional<Sphere> s = sphereOf(sphere);
    if (!s) {
      add(noSphere(sphere));
      return;
    }
    tangentPlane(*s, point.point(0));
  }

  const PyramidLabels& labels_;
  const ListingPoll& poll_;
  platform::Lines out_;
  bool stopped_ = false;
};

long long gcd(long long a, long long b) { return std::gcd(std::llabs(a), std::llabs(b)); }

}  // namespace

std::string separatorLine() {
  std::string line;
  for (int k = 0; k < 24; ++k) line += "—";
  return line;
}

std::string pointName(int code) {
  if (code >= 33 && code <= 126) return std::string(1, static_cast<char>(code));
  if (code > 126 && code <= 255) return platform::fromCp1252(std::string(1, static_cast<char>(code)));
  return "P" + std::to_string(code);
}

long long vektorkuerzen(Vec3& v) {
  const std::array<double, 3> c = {v.x, v.y, v.z};
  std::array<long long, 3> whole{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (!(std::abs(c[k]) < 1e15)) return 1;
    const double nearest = std::nearbyint(c[k]);
    if (base::zahlzutextp(c[k], 1, 4) != base::zahlzutextp(nearest, 1, 4)) return 1;
    whole[k] = static_cast<long long>(nearest);
  }
  if (whole[0] == 0 || whole[1] == 0 || whole[2] == 0) return 1;
  const long long g = gcd(gcd(whole[0], whole[1]), whole[2]);
  if (g <= 1) return 1;
  v = {static_cast<double>(whole[0] / g), static_cast<double>(whole[1] / g), static_cast<double>(whole[2] / g)};
  return g;
}

void vektorganzzahlig(Vec3& v) {
  const std::array<double, 3> c = {v.x, v.y, v.z};
  std::array<long long, 3> whole{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (!(std::abs(c[k]) < 1e15)) return;
    const double nearest = std::nearbyint(c[k]);
    if (!(std::abs(c[k] - nearest) < 0.00001)) return;
    whole[k] = static_cast<long long>(nearest);
  }
  const long long g = gcd(gcd(whole[0], whole[1]), whole[2]);
  if (g <= 0) return;
  v = {static_cast<double>(whole[0] / g), static_cast<double>(whole[1] / g), static_cast<double>(whole[2] / g)};
}

const std::string& PyramidLabels::operator[](int code) const {
  static const std::string kNone = "?";
  const int index = code - 401;
  return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)] : kNone;
}

platform::Lines spaceListing(const std::vector<SpaceObject>& objects, const PyramidLabels& labels,
                             const ListingPoll& poll) {
  Listing listing(labels, poll);
  for (const SpaceObject& object : objects) {
    if (listing.full()) break;
    listing.object(object);
  }
  listing.pairs(objects);
  listing.endNote();
  return listing.take();
}

}  // namespace topics::constructions
