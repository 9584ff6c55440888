#include "topics/triangle/affine_maps/motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/field_value.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/triangle/plane_geometry/plane_listing.h"

namespace topics::triangle {
namespace {

using platform::Lines;

constexpr double kRadians = 0.017453292519943295;
/// Beyond this a listed number says nothing; and repeated stretches could reach infinity.
constexpr double kLargestListed = 1e100;

std::string number(double x) {
  return std::abs(x) <= kLargestListed ? base::zahlzutext(x, 1, 4) : std::string("zu groß");
}

std::string pair(Vec2 p) {
  if (!(std::abs(p.x) <= kLargestListed && std::abs(p.y) <= kLargestListed)) return "(zu groß)";
  return "(" + base::zahlzutext2(p.x) + "|" + base::zahlzutext2(p.y) + ")";
}

Vec2 reflectInLine(Vec2 p, Vec2 q, Vec2 v) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  if (dx != 0 && dy != 0) {
    const double m = dy / dx, b = q.y - m * q.x, mn = -1 / m;
    const double c = v.y - mn * v.x;
    const double xs = (c - b) * m / (m * m + 1), ys = mn * xs + c;
    return {2 * xs - v.x, 2 * ys - v.y};
  }
  if (dx == 0 && dy != 0) return {2 * p.x - v.x, v.y};
  if (dx != 0) return {v.x, 2 * p.y - v.y};
  return {2 * p.x - v.x, 2 * p.y - v.y};
}

Vec2 rotate(Vec2 center, double degrees, Vec2 v) {
  const double a = degrees * kRadians, u = v.x - center.x, w = v.y - center.y;
  return {center.x + std::cos(a) * u - std::sin(a) * w, center.y + std::sin(a) * u + std::cos(a) * w};
}

Vec2 stretch(Vec2 center, double factor, Vec2 v) { return center + (v - center) * factor; }

/// Shears along the line PQ: every point moves parallel to it by tan(angle) times its signed distance from it.
Vec2 shearAlong(Vec2 p, Vec2 q, double degrees, Vec2 v) {
  const double t = std::tan(degrees * kRadians);
  const double phi = p.x != q.x ? std::atan((q.y - p.y) / (q.x - p.x)) : std::numbers::pi / 2;
  const double s = std::sin(2 * phi), u = v.x - p.x, w = v.y - p.y;
  const double cos2 = std::cos(phi) * std::cos(phi), sin2 = std::sin(phi) * std::sin(phi);
  return {p.x + (1 - s * t / 2) * u + cos2 * t * w, p.y - sin2 * t * u + (1 + s * t / 2) * w};
}

void parameterLines(Lines& out, const Motion& motion) {
  const std::vector<double>& v = motion.parameters;
  const Vec2 p = v.size() >= 2 ? Vec2{v[0], v[1]} : Vec2{};
  const auto joined = [](double a, double b) { return number(a) + " ; " + number(b); };
  out.push_back(motion.name());
  switch (motion.kind) {
    case 0:
      out.push_back("Verschiebung in x-Richtung\t" + number(v[0]));
      out.push_back("Verschiebung in y-Richtung\t" + number(v[1]));
      break;
    case 1:
      out.push_back("Geradenpunkt 1\t" + pair(p));
      out.push_back("Geradenpunkt 2\t" + pair({v[2], v[3]}));
      break;
    case 2: out.push_back("Spiegelpunkt\t" + pair(p)); break;
    case 3:
      out.push_back("Streckungszentrum\t" + pair(p));
      out.push_back("Streckungsfaktor\t" + number(v[2]));
      break;
    case 4:
    case 5:
      out.push_back("Drehzentrum\t" + pair(p));
      out.push_back("Drehwinkel\t" + number(v[2]) + "°");
      if (motion.kind == 5) out.push_back("Streckungsfaktor\t" + number(v[3]));
      break;
    case 6: out.push_back("Scherungsfaktor\t" + number(v[0])); break;
    case 7:
      out.push_back("Abbildungsmatrix\t" + joined(v[0], v[2]));
      out.push_back("\t" + joined(v[1], v[3]));
      break;
    default:
      out.push_back("Scherung längs Gerade durch\t" + joined(v[0], v[1]));
      out.push_back("   und\t" + joined(v[2], v[3]));
      out.push_back("Scherungswinkel\t" + number(v[4]) + "°");
      break;
  }
}

bool isCode(const std::string& line) { return line.size() == 2 && line[0] == '#' && line[1] >= '0' && line[1] <= '8'; }

[[noreturn]] void badLine(std::size_t index, std::string_view what) {
  throw platform::Error(fmt::format("Die Datei ist keine Liste von Bewegungen: Zeile {} {}.", index + 1, what));
}

Motions parseMotions(const Lines& lines, std::size_t first, std::size_t end, const ui::FieldRule& valueRule) {
  Motions motions;
  std::size_t i = first;
  while (i < end) {
    if (lines[i].empty()) {
      ++i;
      continue;
    }
    if (!isCode(lines[i])) badLine(i, "beginnt keine Bewegung");
    Motion motion{.kind = lines[i][1] - '0'};
    const int count = kMotionKinds.at(motion.kind).parameterCount;
    if (i + 2 + count > end) badLine(i, "beginnt eine unvollständige Bewegung");
    if (!platform::parseInt(platform::trim(lines[i + 1]))) badLine(i + 1, "ist keine Nummer");
    for (int k = 0; k < count; ++k) {
      const base::FieldReading value = base::readStoredNumber(lines[i + 2 + k], valueRule, "");
      if (!value.taken()) badLine(i + 2 + k, fmt::format("ist kein Wert: {}", value.refusal));
      motion.parameters.push_back(value.value);
    }
    motions.push_back(std::move(motion));
    if (motions.size() > kMostMotions) {
      throw platform::Error(fmt::format("Die Datei enthält mehr als {} Bewegungen.", kMostMotions));
    }
    i += 2 + count;
  }
  renumber(motions);
  return motions;
}

MotionFile parseBlock(const Lines& lines, std::size_t first, std::size_t end, const ui::FieldRule& valueRule) {
  MotionFile file;
  for (std::size_t k = 0; k < file.cells.size() && first + k < end; ++k) {
    const std::string& cell = lines[first + k];
    if (cell.size() > kLongestCell) badLine(first + k, "ist keine Koordinate");
    file.cells[k] = cell;
  }
  file.motions = parseMotions(lines, std::min(first + file.cells.size(), end), end, valueRule);
  return file;
}

}  // namespace

std::string Motion::name() const { return fmt::format("{} {}", kMotionKinds.at(kind).name, ordinal); }

Vec2 Motion::apply(Vec2 v) const {
  const std::vector<double>& a = parameters;
  const Vec2 p = a.size() >= 2 ? Vec2{a[0], a[1]} : Vec2{};
  switch (kind) {
    case 0: return {v.x + a[0], v.y + a[1]};
    case 1: return reflectInLine(p, {a[2], a[3]}, v);
    case 2: return p * 2 - v;
    case 3: return stretch(p, a[2], v);
    case 4: return rotate(p, a[2], v);
    case 5: return stretch(p, a[3], rotate(p, a[2], v));
    case 6: return {v.x + a[0] * v.y, v.y};
    case 7: return {a[0] * v.x + a[2] * v.y, a[1] * v.x + a[3] * v.y};
    default: return shearAlong(p, {a[2], a[3]}, a[4], v);
  }
}

void renumber(Motions& motions) {
  std::array<int, kMotionKinds.size()> counters{};
  for (Motion& motion : motions) motion.ordinal = ++counters.at(motion.kind);
}

int nextOrdinal(const Motions& motions, int kind) {
  return 1 + static_cast<int>(
                 std::count_if(motions.begin(), motions.end(), [&](const Motion& m) { return m.kind == kind; }));
}

std::string bildpunktname(int index, int k) {
  const std::string letter(1, static_cast<char>('A' + index));
  if (k == 0) return letter;
  if (k == 1) return letter + "'";
  if (k == 2) return letter + "\"";
  return letter + std::to_string(k);
}

PolygonMeasures polygonmasse(const std::vector<Vec2>& v) {
  PolygonMeasures result;
  const std::size_t n = v.size();
  if (n == 0) return result;
  double doubled = 0;
  Vec2 sum;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = v[i], b = v[(i + 1) % n];
    result.perimeter += std::hypot(a.x - b.x, a.y - b.y);
    doubled += (a.x - b.x) * (a.y + b.y);
    sum = sum + a;
  }
  result.area = doubled / 2;
  result.vertexCentroid = sum / static_cast<double>(n);
  double total = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vec2 c = (v[0] + v[i] + v[i + 1]) / 3;
    const double a = ((v[0].x - v[i].x) * (v[0].y + v[i].y) + (v[i].x - v[i + 1].x) * (v[i].y + v[i + 1].y) +
                      (v[i + 1].x - v[0].x) * (v[i + 1].y + v[0].y)) /
                     2;
    if (total + a != 0) result.areaCentroid = (result.areaCentroid * total + c * a) / (total + a);
    total += a;
  }
  return result;
}

platform::Lines bewegungsliste(const std::vector<Vec2>& vertices, const Motions& motions,
                               const std::vector<bool>& active) {
  Lines out;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    out.push_back("Punkt " + bildpunktname(static_cast<int>(i), 0) + "\t" + pair(vertices[i]));
  }
  if (!vertices.empty()) {
    const PolygonMeasures measures = polygonmasse(vertices);
    out.push_back(kTrennlinie);
    out.push_back("Umfang des N-Ecks\t" + number(measures.perimeter));
    out.push_back("Fläche des N-Ecks\t" + number(measures.area));
    out.push_back("Eckenschwerpunkt\t" + pair(measures.vertexCentroid));
    out.push_back("Flächenschwerpunkt\t" + pair(measures.areaCentroid));
    out.push_back(kTrennlinie);
  }
  std::vector<Vec2> current = vertices;
  int k = 1;
  for (std::size_t m = 0; m < motions.size(); ++m) {
    if (m >= active.size() || !active[m]) continue;
    parameterLines(out, motions[m]);
    for (std::size_t i = 0; i < current.size(); ++i) {
      current[i] = motions[m].apply(current[i]);
      out.push_back("Bildpunkt " + bildpunktname(static_cast<int>(i), k) + "\t" + pair(current[i]));
    }
    out.push_back(kTrennlinie);
    ++k;
  }
  return out;
}

platform::Lines motionFileLines(const MotionFile& file) {
  Lines lines(file.cells.begin(), file.cells.end());
  for (const Motion& motion : file.motions) {
    lines.push_back(fmt::format("#{}", motion.kind));
    lines.push_back(std::to_string(motion.ordinal));
    for (const double value : motion.parameters) lines.push_back(base::zahlzutextp(value, 1, 10));
  }
  return lines;
}

MotionFile parseMotionFile(const platform::Lines& lines, const ui::FieldRule& valueRule) {
  return parseBlock(lines, 0, lines.size(), valueRule);
}

MotionFile exampleBlock(const platform::Lines& examples, int number, const ui::FieldRule& valueRule) {
  const std::string key = fmt::format("[a{}]", number);
  const auto start = std::find(examples.begin(), examples.end(), key);
  if (start == examples.end())
    throw platform::Error(fmt::format("Das Beispiel {} fehlt in der Beispielliste.", number));
  const std::size_t first = static_cast<std::size_t>(start - examples.begin()) + 1;
  std::size_t end = first + 2 * kMostVertices;
  while (end < examples.size() && !examples[end].starts_with('[')) ++end;
  if (end > examples.size()) throw platform::Error(fmt::format("Das Beispiel {} ist unvollständig.", number));
  return parseBlock(examples, first, end, valueRule);
}

}  // namespace topics::triangle
