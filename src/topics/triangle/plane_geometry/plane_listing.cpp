#include "topics/triangle/plane_geometry/plane_listing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::triangle {
namespace {

using platform::Lines;

constexpr double kDegrees = 57.29577951308232;
/// Exact comparisons of computed doubles would decide on rounding noise: (1|1) would lie inside the circle
/// X² + Y² − 2 = 0. Two values count as equal when they differ by this share of the larger.
constexpr double kTolerance = 1e-9;
constexpr std::string_view kNotDefined = "nicht definiert";
constexpr std::string_view kNoCircle = "Kreis existiert nicht!";

bool nearlyEqual(double a, double b) { return std::abs(a - b) <= kTolerance * std::max(std::abs(a), std::abs(b)); }

std::string t(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

/// The angle between two directions in degrees, 0 to 180; nothing if one of them has no length.
std::optional<double> angleBetween(Vec2 u, Vec2 v) {
  const double lengths = length(u) * length(v);
  if (lengths == 0) return std::nullopt;
  return std::acos(std::clamp(dot(u, v) / lengths, -1.0, 1.0)) * kDegrees;
}

/// The distance of `p` from the line through `a` in direction `u`, which has a length.
double distanceFromLine(Vec2 a, Vec2 u, Vec2 p) { return std::abs(cross(p - a, u)) / length(u); }

std::string signedText(double x, int decimals) {
  const std::string text = t(x, decimals);
  return text.starts_with('-') ? text : "+" + text;
}

std::string pointPairText(Vec2 p, Vec2 q) {
  return fmt::format("({};{}) / ({};{})", t(p.x, 3), t(p.y, 3), t(q.x, 3), t(q.y, 3));
}

// The object blocks.

void geradendaten(Lines& out, const LinePoints& line) {
  const Vec2 a = line.a, u = line.b - line.a;
  if (length(u) == 0) {
    out.push_back("Die Gerade ist nicht bestimmt: ihre beiden Punkte fallen zusammen.");
    return;
  }
  if (u.x != 0) {
    const double m = u.y / u.x;
    out.push_back("Anstieg der Geraden\t" + t(m, 2));
    out.push_back("Anstiegswinkel der Geraden\t" + t(std::atan(m) * kDegrees, 2) + "°");
    out.push_back("Normalform\tY = " + t(m, 2) + " X " + base::zahlmitvorzeichen(a.y - a.x * m, 1, 2));
  } else {
    out.push_back("Anstieg der Geraden\tsenkrecht zur x-Achse");
  }
  out.push_back("Abstand Ursprung zur Geraden\t" + t(distanceFromLine(a, u, {0, 0}), 4));
  std::string axes = "Schnittpunkte mit den Achsen\t";
  if (u.x != 0) axes += "(0;" + t(a.y - a.x * u.y / u.x, 3) + ")";
  if (u.y != 0) axes += "(" + t(a.x - a.y * u.x / u.y, 3) + ";0)";
  out.push_back(axes);
}

void lineBlock(Lines& out, const PlaneObject& object) {
  const LinePoints line = geradenpunkte(object);
  const std::string la = geradenbuchstabe(object.number, false), lb = geradenbuchstabe(object.number, true);
  const std::vector<double>& v = object.values;
  const std::string throughB = "verläuft durch Punkt " + lb + koordinatentext(line.b);
  switch (object.kind) {
    case 1:
      out.push_back("durch " + la + koordinatentext(line.a) + " und " + lb + koordinatentext(line.b));
      out.push_back("Richtungsvektor \t" + koordinatentext(line.b - line.a));
      out.push_back("Streckenlänge " + la + lb + "\t" + t(length(line.b - line.a), 4));
      break;
    case 2:
      out.push_back("durch " + la + koordinatentext(line.a) + " mit Richtung " + koordinatentext({v[2], v[3]}));
      out.push_back(throughB);
      out.push_back("Abstand " + la + lb + "\t" + t(length(line.b - line.a), 4));
      break;
    case 3:
      out.push_back("durch " + la + koordinatentext(line.a) + " mit Anstieg " + t(v[2], 4));
      out.push_back(throughB);
      break;
    case 4:
      out.push_back("Y = " + t(v[0], 4) + (v[1] < 0 ? "·X " : "·X + ") + t(v[1], 4));
      out.push_back("durch Punkt " + la + koordinatentext(line.a) + " und Punkt " + lb + koordinatentext(line.b));
      break;
    default:
      out.push_back("durch Punkt " + la + koordinatentext(line.a) + " mit Normalenvektor " +
                    koordinatentext({v[2], v[3]}));
      out.push_back(throughB);
      break;
  }
  geradendaten(out, line);
}

/// Whether three points lie on one line as far as the doubles tell: (0.1|0.1), (0.2|0.2), (0.3|0.3) do, though the
/// cross product of their rounded differences is not quite 0.
bool onOneLine(Vec2 pa, Vec2 pb, Vec2 pc) {
  const Vec2 u = pb - pa, v = pc - pa;
  const double size = std::max({length(pa), length(pb), length(pc)});
  const double rounding =
      8 * std::numeric_limits<double>::epsilon() * (length(u) * length(v) + size * (length(u) + length(v)));
  return std::abs(cross(u, v)) <= rounding;
}

void dreiecksdaten(Lines& out, Vec2 pa, Vec2 pb, Vec2 pc) {
  const double a = length(pc - pb), b = length(pc - pa), c = length(pb - pa), u = a + b + c, s = u / 2;
  out.push_back("Länge Strecke AB \t" + t(c, 4) + " LE");
  out.push_back("Länge Strecke AC \t" + t(b, 4) + " LE");
  out.push_back("Länge Strecke BC \t" + t(a, 4) + " LE");
  out.push_back("Dreiecksumfang \t" + t(u, 4) + " LE");
  // Angles, circles and centres belong to a triangle only.
  if (!(a * b * c > 0)) {
    out.emplace_back("Zwei Ecken fallen zusammen: kein Dreieck.");
    return;
  }
  if (onOneLine(pa, pb, pc)) {
    out.emplace_back("Die drei Ecken liegen auf einer Geraden: kein Dreieck.");
    return;
  }
  const auto angle = [](double opposite, double side1, double side2) {
    const double cosine = (side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * kDegrees;
  };
  out.push_back("Winkel Alpha \t" + base::zahlzutext2(angle(a, b, c)) + " °");
  out.push_back("Winkel Beta \t" + base::zahlzutext2(angle(b, a, c)) + " °");
  out.push_back("Winkel Gamma \t" + base::zahlzutext2(angle(c, a, b)) + " °");
  const double area = std::abs(cross(pb - pa, pc - pa)) / 2;
  out.push_back("Inkreisradius \t" + t(std::sqrt(std::max(0.0, (s - a) * (s - b) * (s - c) / s)), 4) + " LE");
  out.push_back("Umkreisradius \t" + t(a * b * c / (4 * area), 4) + " LE");
  out.push_back("Länge Ortsvektor von A \t" + t(length(pa), 4) + " LE");
  out.push_back("Länge Ortsvektor von B \t" + t(length(pb), 4) + " LE");
  out.push_back("Länge Ortsvektor von C \t" + t(length(pc), 4) + " LE");
  const auto pointText = [](std::string_view label, Vec2 p) {
    return fmt::format("{}( {} ; {} )", label, t(p.x, 3), t(p.y, 3));
  };
  out.push_back("Dreiecksschwerpunkt\t" + pointText("S", (pa + pb + pc) / 3));
  out.push_back("Mittelpunkt von AB\t" + pointText("Mc", (pa + pb) / 2));
  out.push_back("Mittelpunkt von AC\t" + pointText("Mb", (pa + pc) / 2));
  out.push_back("Mittelpunkt von BC\t" + pointText("Ma", (pb + pc) / 2));
  out.push_back("Flächeninhalt des Dreiecks\tA = " + t(area, 3) + " FE");
}

std::string coefficient(double value, std::string_view variable) {
  return (value >= 0 ? "+" : "") + t(value, 4) + std::string(variable);
}

void kreisdaten(Lines& out, const Circle& circle) {
  const Vec2 m = circle.center;
  const double r = circle.radius;
  out.push_back("Mittelpunkt des Kreises\t" + koordinatentext(m));
  out.push_back("Radius des Kreises\t" + t(r, 4));
  out.push_back("Flächeninhalt des Kreises\t" + t(std::numbers::pi * r * r, 4));
  out.push_back("Umfang des Kreises\t" + t(2 * std::numbers::pi * r, 4));
  out.push_back("Abstand Ursprung zum Kreismittelpunkt\t" + t(length(m), 4));
  const double constant = m.x * m.x + m.y * m.y - r * r;
  out.push_back("Kreisgleichung\t0=X²+Y²" + coefficient(-2 * m.x, "X") + coefficient(-2 * m.y, "Y") +
                (constant < 0 ? "" : "+") + t(constant, 4));
}

void circleBlock(Lines& out, const PlaneObject& object) {
  if (object.kind == 8) {
    out.push_back("Kreis durch die Punkte\t" + koordinatentext(object.point(0)) + ";" +
                  koordinatentext(object.point(1)) + ";" + koordinatentext(object.point(2)));
  }
  if (const std::optional<Circle> circle = kreisvon(object)) {
    kreisdaten(out, *circle);
    return;
  }
  const std::vector<double>& v = object.values;
  if (object.kind == 7) {
    out.push_back("Mittelpunkt des Kreises\t" + koordinatentext(object.point(0)));
    out.push_back("Radius des Kreises\t" + t(v[2], 4));
  } else if (object.kind == 9) {
    out.push_back("Mittelpunkt des Kreises\t" + koordinatentext({-v[0] / 2, -v[1] / 2}));
  }
  out.emplace_back(kNoCircle);
}

// The relations.

void punktzupunkt(Lines& out, const PlaneObject& p, const PlaneObject& q) {
  const Vec2 a = p.point(0), b = q.point(0);
  out.push_back(fmt::format("Koordinaten Punkt {}\t{}", p.number, koordinatentext(a)));
  out.push_back(fmt::format("Koordinaten Punkt {}\t{}", q.number, koordinatentext(b)));
  out.push_back(fmt::format("Abstand Punkt {} zu Punkt {}\t{}", p.number, q.number, t(length(b - a), 4)));
  const std::optional<double> w = angleBetween(a, b);
  out.push_back(fmt::format("Winkel P{}OP{}\t{}", p.number, q.number, w ? t(*w, 2) + "°" : kNotDefined));
}

void punktzugerade(Lines& out, const PlaneObject& point, const PlaneObject& line) {
  const Vec2 p = point.point(0);
  const LinePoints g = geradenpunkte(line);
  const Vec2 u = g.b - g.a;
  out.push_back(fmt::format("Abstand Punkt {} zur Geraden\t{}", point.number,
                            length(u) > 0 ? t(distanceFromLine(g.a, u, p), 4) : std::string(kNotDefined)));
  out.push_back(fmt::format("Abstand Geradenpunkt {}-P{}\t{}", geradenbuchstabe(line.number, false), point.number,
                            t(length(g.a - p), 5)));
  out.push_back(fmt::format("Abstand Geradenpunkt {}-P{}\t{}", geradenbuchstabe(line.number, true), point.number,
                            t(length(g.b - p), 5)));
}

void geradezugerade(Lines& out, const PlaneObject& first, const PlaneObject& second) {
  const LinePoints g = geradenpunkte(first), h = geradenpunkte(second);
  const Vec2 u = g.b - g.a, v = h.b - h.a;
  const std::string la = geradenbuchstabe(first.number, false), lc = geradenbuchstabe(second.number, false);
  out.push_back("Abstand Punkt " + la + " - Punkt " + lc + "\t" + t(length(h.a - g.a), 5));
  if (length(u) == 0 || length(v) == 0) {
    out.push_back("Lage der Geraden nicht bestimmbar: die Punkte einer Geraden fallen zusammen");
    return;
  }
  const double d = distanceFromLine(g.a, u, h.a);
  const double denominator = cross(u, v);
  if (std::abs(denominator) <= kTolerance * length(u) * length(v)) {
    const bool identical = d <= kTolerance * std::max({1.0, length(g.a), length(h.a)});
    out.push_back(identical ? "Geraden sind identisch" : "Geraden sind parallel");
  } else {
    const Vec2 s = g.a + u * (cross(h.a - g.a, v) / denominator);
    out.push_back(fmt::format("Geraden schneiden sich in \tP({};{}), Winkel {}°", t(s.x, 4), t(s.y, 4),
                              t(*angleBetween(u, v), 2)));
  }
  out.push_back(fmt::format("Abstand Punkt {} zur Geraden g{}\t{}", lc, first.number, t(d, 4)));
}

std::string tangentText(Vec2 touching, const Circle& circle, int decimals, std::string_view afterX) {
  const Vec2 n = touching - circle.center;
  const double c = dot(n, circle.center) + circle.radius * circle.radius;
  return t(n.x, decimals) + "·X" + std::string(afterX) + signedText(n.y, decimals) + "·Y = " + t(c, decimals);
}

void punktzukreis(Lines& out, PlaneObjects& tangents, const PlaneObject& point, const PlaneObject& object,
                  const Circle& circle) {
  const Vec2 p = point.point(0), m = circle.center;
  const double d2 = dot(p - m, p - m), r2 = circle.radius * circle.radius;
  if (nearlyEqual(d2, r2)) {
    out.push_back(fmt::format("Punkt P {} liegt auf dem Kreis {}", point.number, object.number));
    out.push_back("Kreistangente an P\t" + tangentText(p, circle, 4, ""));
    return;
  }
  if (d2 < r2) {
    out.push_back(fmt::format("Punkt P {} liegt innerhalb des Kreises {}", point.number, object.number));
    return;
  }
  out.push_back(fmt::format("Punkt P {} liegt außerhalb des Kreises {}", point.number, object.number));
  // The touching points lie on the polar of P: its foot F on MP, and from there ± h across.
  const Vec2 mp = p - m;
  const Vec2 foot = m + mp * (r2 / d2);
  const Vec2 across = Vec2{-mp.y, mp.x} * (circle.radius * std::sqrt(d2 - r2) / d2);
  const Vec2 t1 = foot + across, t2 = foot - across;
  out.push_back(fmt::format("Tangenten von P {} an den Kreis {}\t{}", point.number, object.number,
                            tangentText(t1, circle, 3, " ")));
  out.push_back("\t" + tangentText(t2, circle, 3, " "));
  out.push_back(fmt::format("Berührungspunkte der Tangenten auf dem Kreis {}", object.number));
  out.push_back("\t" + pointPairText(t1, t2));
  for (const Vec2 touching : {t1, t2}) tangents.push_back({.kind = 1, .values = {p.x, p.y, touching.x, touching.y}});
}

void sehnendaten(Lines& out, double chord, double r) {
  out.push_back("Sehnenlänge der Schnittpunkte\t" + t(chord, 3));
  const double alpha = 2 * std::asin(std::min(1.0, chord / (2 * r))) * kDegrees;
  const double arc = std::numbers::pi * alpha / 180 * r;
  out.push_back("zugehöriger Zentriwinkel\t" + t(alpha, 3) + "°");
  out.push_back(" Kreissegmenthöhe\t" + t(std::tan(alpha / 4 / kDegrees) * chord / 2, 3));
  out.push_back(" Lot von M auf Sehne\t" + t(std::cos(alpha / 2 / kDegrees) * r, 3));
  out.push_back(" Länge des Kreisbogens\t" + t(arc, 3));
  out.push_back(" Fläche des Kreissektors\t" + t(arc * r / 2, 3));
}

void geradezukreis(Lines& out, const PlaneObject& line, const PlaneObject& object, const Circle& circle) {
  const LinePoints g = geradenpunkte(line);
  const double l = length(g.b - g.a);
  if (l == 0) {
    out.emplace_back("Lage der Geraden g zum Kreis k nicht bestimmbar");
    return;
  }
  // With a direction of length 1 the discriminant is r² minus the square of the distance from the centre.
  const Vec2 u = (g.b - g.a) / l, am = g.a - circle.center;
  const double r2 = circle.radius * circle.radius, half = dot(u, am);
  const double disc = r2 - (dot(am, am) - half * half);
  const bool touching = std::abs(disc) <= kTolerance * r2;
  std::string common = "keine";
  if (touching) {
    out.push_back(fmt::format("Gerade {} tangiert den Kreis {}", line.number, object.number));
    const Vec2 s = g.a - u * half;
    common = fmt::format("({};{})", t(s.x, 3), t(s.y, 3));
  } else if (disc > 0) {
    out.push_back(fmt::format("Gerade {} schneidet den Kreis {}", line.number, object.number));
  } else {
    out.push_back(fmt::format("Gerade {} passiert den Kreis {}", line.number, object.number));
  }
  const bool cuts = !touching && disc > 0;
  const Vec2 s1 = g.a + u * (-half + std::sqrt(std::max(disc, 0.0))),
             s2 = g.a + u * (-half - std::sqrt(std::max(disc, 0.0)));
  if (cuts) common = pointPairText(s1, s2);
  out.emplace_back("Schnitt- und Berührungspunkte der Geraden mit dem Kreis");
  out.push_back("\t" + common);
  if (cuts) sehnendaten(out, length(s1 - s2), circle.radius);
}

void kreiszukreis(Lines& out, const PlaneObject& first, const Circle& c1, const PlaneObject& second, const Circle& c2) {
  const Vec2 d = c2.center - c1.center;
  const double d2 = dot(d, d), r1 = c1.radius, r2 = c2.radius;
  const double s2 = (r1 + r2) * (r1 + r2), t2 = (r1 - r2) * (r1 - r2);
  const bool outside = nearlyEqual(d2, s2), inside = nearlyEqual(d2, t2);
  std::string position;
  if (d2 > s2 && !outside) position += "keine Punkte gemeinsam";
  if (outside) position += "berühren sich von außen";
  if (t2 < d2 && d2 < s2 && !outside && !inside) position += "schneiden sich";
  if (inside) position += "berühren sich von innen";
  if (d2 < t2 && !inside && r2 < r1) {
    position += fmt::format("Kreis {} liegt innerhalb des Kreises {}", second.number, first.number);
  }
  if (d2 < t2 && !inside && r2 > r1) {
    position += fmt::format("Kreis {} umschließt den Kreis {}", second.number, first.number);
  }
  out.push_back("Lagebeziehung der zwei Kreise\t" + position);
  if (d2 == 0) return;
  // The common points lie on the radical line, which crosses the line of centres at F.
  const double distance = std::sqrt(d2);
  const Vec2 along = d / distance;
  Vec2 across{-along.y, along.x};
  if (across.x < 0 || (across.x == 0 && across.y < 0)) across = -across;
  const double a = (r1 * r1 - r2 * r2 + d2) / (2 * distance);
  const Vec2 foot = c1.center + along * a;
  std::string common = "keine";
  const bool cut = !outside && !inside && t2 < d2 && d2 < s2;
  if (outside || inside) {
    common = fmt::format("({};{})", t(foot.x, 3), t(foot.y, 3));
  } else if (cut) {
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    common = pointPairText(foot + across * h, foot - across * h);
  }
  out.push_back("Gemeinsame Punkte der beiden Kreise\t" + common);
  if (cut) {
    const double cosine = (r1 * r1 + r2 * r2 - d2) / (2 * r1 * r2);
    if (std::abs(cosine) <= 1) {
      out.push_back("Schnittwinkel der Kreise\t" + base::zahlzutext2(180 - std::acos(cosine) * kDegrees) + "°");
    }
  }
}

/// The relation of a pair, the point first, then the line, then the circle.
void relation(Lines& out, PlaneObjects& tangents, const PlaneObject& x, const PlaneObject& y) {
  const PlaneObject& first = x.objectClass() <= y.objectClass() ? x : y;
  const PlaneObject& second = &first == &x ? y : x;
  const ObjectClass a = first.objectClass(), b = second.objectClass();
  if (b == ObjectClass::Circle) {
    const std::optional<Circle> c2 = kreisvon(second);
    const std::optional<Circle> c1 = a == ObjectClass::Circle ? kreisvon(first) : std::nullopt;
    if (!c2 || (a == ObjectClass::Circle && !c1)) {
      out.emplace_back(kNoCircle);
    } else if (a == ObjectClass::Point) {
      punktzukreis(out, tangents, first, second, *c2);
    } else if (a == ObjectClass::Line) {
      geradezukreis(out, first, second, *c2);
    } else {
      kreiszukreis(out, first, *c1, second, *c2);
    }
  } else if (a == ObjectClass::Point && b == ObjectClass::Point) {
    punktzupunkt(out, x, y);
  } else if (a == ObjectClass::Point) {
    punktzugerade(out, first, second);
  } else {
    geradezugerade(out, x, y);
  }
}

}  // namespace

const std::string kTrennlinie = platform::repeated("—", 24);

std::string koordinatentext(Vec2 point) { return "(" + t(point.x, 2) + "|" + t(point.y, 2) + ")"; }

platform::Lines objektblock(const PlaneObject& object) {
  Lines out{object.name(), kTrennlinie};
  switch (object.objectClass()) {
    case ObjectClass::Point:
      out.push_back("Koordinaten " + koordinatentext(object.point(0)));
      out.push_back("Abstand zum Ursprung\t" + t(length(object.point(0)), 4));
      break;
    case ObjectClass::Line: lineBlock(out, object); break;
    case ObjectClass::Triangle:
      out.push_back("Eckpunkt A des Dreiecks \t" + koordinatentext(object.point(0)));
      out.push_back("Eckpunkt B des Dreiecks \t" + koordinatentext(object.point(1)));
      out.push_back("Eckpunkt C des Dreiecks \t" + koordinatentext(object.point(2)));
      dreiecksdaten(out, object.point(0), object.point(1), object.point(2));
      break;
    case ObjectClass::Circle: circleBlock(out, object); break;
  }
  out.push_back(kTrennlinie);
  return out;
}

Relations objektbeziehungen(const PlaneObjects& objects) {
  Relations result;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (std::size_t j = i + 1; j < objects.size(); ++j) {
      const PlaneObject &x = objects[i], &y = objects[j];
      if (x.objectClass() == ObjectClass::Triangle || y.objectClass() == ObjectClass::Triangle) continue;
      result.lines.push_back(x.name() + " | " + y.name());
      result.lines.push_back(kTrennlinie);
      relation(result.lines, result.tangents, x, y);
      result.lines.push_back(kTrennlinie);
    }
  }
  return result;
}

Listing objektliste(const PlaneObjects& objects) {
  Listing listing;
  for (const PlaneObject& object : objects) {
    const Lines block = objektblock(object);
    listing.lines.insert(listing.lines.end(), block.begin(), block.end());
    if (object.objectClass() == ObjectClass::Circle && !kreisvon(object)) listing.missingCircle = true;
  }
  Relations relations = objektbeziehungen(objects);
  listing.lines.insert(listing.lines.end(), relations.lines.begin(), relations.lines.end());
  listing.tangents = std::move(relations.tangents);
  return listing;
}

}  // namespace topics::triangle
