#include "topics/constructions/polyhedra/polyhedron_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/text.h"

namespace topics::constructions {

using base::Vec3;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// The five points of a regular pentagon of side s in the x-z plane at the height y, its centre on the y axis, so
/// that pyramids and frustums over it stand upright.
std::vector<Vec3> pentagon(double s, double y) {
  const double p = 1.61803398875 * s;
  const double r = std::sqrt(p * p - (s / 2) * (s / 2)) / 2;
  const double q = std::sqrt(s * s - (p / 2) * (p / 2)) - r;
  const double c = (r + 2 * q) / 5;
  return {{-r - c, y, 0}, {q - c, y, p / 2}, {r - c, y, s / 2}, {r - c, y, -s / 2}, {q - c, y, -p / 2}};
}

/// The six points of a regular hexagon of circumradius a in the x-y plane at the height z.
std::vector<Vec3> hexagon(double a, double z) {
  constexpr double k = 0.8660254037844;
  return {{-a, 0, z}, {-a / 2, -k * a, z}, {a / 2, -k * a, z}, {a, 0, z}, {a / 2, k * a, z}, {-a / 2, k * a, z}};
}

std::vector<Vec3> joined(std::vector<Vec3> a, const std::vector<Vec3>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// The line "[n]" and where it stands.
std::optional<std::size_t> sectionLine(const std::vector<std::string>& lines, int section) {
  const std::string head = "[" + std::to_string(section) + "]";
  const auto at = std::find(lines.begin(), lines.end(), head);
  if (at == lines.end()) return std::nullopt;
  return static_cast<std::size_t>(at - lines.begin());
}

/// The count after a section line, if the section holds so many lines after it.
std::optional<std::size_t> countAfter(const std::vector<std::string>& lines, std::size_t head, std::size_t most) {
  if (head + 1 >= lines.size()) return std::nullopt;
  const auto count = base::ganzzahlgeprueft(lines[head + 1]);
  if (!count || *count < 0 || static_cast<std::size_t>(*count) > most) return std::nullopt;
  const auto n = static_cast<std::size_t>(*count);
  if (head + 2 + n > lines.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<std::vector<Vec3>> codeSolidVertices(int position, double A, double B, double C, double D) {
  switch (position) {
    case 5:
      return std::vector<Vec3>{{-A, B, -C}, {A, B, -C}, {A, -B, -C}, {-A, -B, -C},
                               {-A, B, C},  {A, B, C},  {A, -B, C},  {-A, -B, C}};
    case 6: return std::vector<Vec3>{{-A, B, A}, {A, B, A}, {A, B, -A}, {-A, B, -A}, {0, -B, 0}};
    case 7:
      return std::vector<Vec3>{{-A, 0.8 * A, -B},
                               {A, 0.8 * A, -B},
                               {0, 0.8 * A - 1.732050807569 * A, -B},
                               {0, 0.8 * A - 0.5773502691896 * A, B}};
    case 8: return joined(pentagon(A, B / 2), {{0, -B / 2, 0}});
    case 9: return joined(hexagon(A, -B / 2), {{0, 0, B / 2}});
    case 10:
      return std::vector<Vec3>{{-A, A, -C}, {A, A, -C}, {A, -A, -C}, {-A, -A, -C},
                               {-B, B, C},  {B, B, C},  {B, -B, C},  {-B, -B, C}};
    case 11: {
      // Both triangles with their centres on the z axis, so that the frustum stands upright.
      const double a = 0.5773502691896 * A, b = 0.5773502691896 * B;
      return std::vector<Vec3>{{-A, a, -C}, {A, a, -C}, {0, a - 1.732050807569 * A, -C},
                               {-B, b, C},  {B, b, C},  {0, b - 1.732050807569 * B, C}};
    }
    case 12: {
      const double e = A != 0 ? B * D / A : 0;
      return std::vector<Vec3>{{-A, B, -C}, {A, B, -C}, {A, -B, -C}, {-A, -B, -C},
                               {-D, e, C},  {D, e, C},  {D, -e, C},  {-D, -e, C}};
    }
    case 13: return joined(pentagon(1.5 * A, 1.5 * B / 2), pentagon(1.5 * A, -1.5 * B / 2));
    case 21:
      return std::vector<Vec3>{{-A, -0.577 * A, -B}, {A, -0.577 * A, -B}, {0, 1.1547 * A, -B},
                               {-A, -0.577 * A, B},  {A, -0.577 * A, B},  {0, 1.1547 * A, B}};
    case 22:
      return std::vector<Vec3>{{-A, B, A},  {A, B, A},  {A, B, -A},  {-A, B, -A},
                               {-A, -B, A}, {A, -B, A}, {A, -B, -A}, {-A, -B, -A}};
    case 23: return joined(pentagon(A, B / 2), pentagon(C, -B / 2));
    case 24: return joined(hexagon(A, -B / 2), hexagon(A, B / 2));
    case 26: return joined(hexagon(2 * A, 0), {{0, 0, B}, {0, 0, -B}});
    default: return std::nullopt;
  }
}

int codeSolidFaceSection(int position) { return position <= 12 ? position + 200 : position + 401; }

SolidLists::SolidLists(std::vector<std::string> vertices, std::vector<std::string> faces)
    : vertexLines_(std::move(vertices)), faceLines_(std::move(faces)) {}

std::optional<std::vector<Vec3>> SolidLists::vertices(int section) const {
  const auto head = sectionLine(vertexLines_, section);
  if (!head) return std::nullopt;
  const auto count = countAfter(vertexLines_, *head, kMostVertices);
  if (!count) return std::nullopt;
  std::vector<Vec3> points;
  for (std::size_t k = 0; k < *count; ++k) {
    // x, y and z separated by single blanks; what is no number counts as 0.
    const std::string& line = vertexLines_[*head + 2 + k];
    const std::size_t first = line.find(' '), second = first == std::string::npos ? first : line.find(' ', first + 1);
    const auto value = [](std::string_view text) {
      const double x = base::textzuzahl(text);
      return std::isfinite(x) ? x : 0.0;
    };
    const std::string_view view = line;
    points.push_back({value(view.substr(0, first)),
                      first == std::string::npos ? 0 : value(view.substr(first + 1, second - first - 1)),
                      second == std::string::npos ? 0 : value(view.substr(second + 1))});
  }
  return points;
}

std::optional<std::vector<std::string>> SolidLists::faces(int section) const {
  const auto head = sectionLine(faceLines_, section);
  if (!head) return std::nullopt;
  const auto count = countAfter(faceLines_, *head, kMostFaces);
  if (!count) return std::nullopt;
  std::vector<std::string> result;
  for (std::size_t k = 0; k < *count; ++k) {
    // Face characters are bytes: the list holds them as the text of code page 1252.
    std::string face = platform::toCp1252(faceLines_[*head + 2 + k]);
    const auto first =
        std::find_if(face.begin(), face.end(), [](char c) { return static_cast<unsigned char>(c) >= '!'; });
    result.emplace_back(first, face.end());
  }
  return result;
}

void PolyhedronModel::clearOrigins() { kantenherkunft.fill({-1, -1}); }

bool PolyhedronModel::set(std::vector<Vec3> vertices, std::vector<std::string> faces) {
  if (vertices.size() > static_cast<std::size_t>(kMostVertices) ||
      faces.size() > static_cast<std::size_t>(kMostFaces)) {
    return false;
  }
  for (const std::string& face : faces) {
    if (face.size() > static_cast<std::size_t>(kMostFaceCorners)) return false;
    for (char c : face) {
      if (vertexOf(c) < 0 || vertexOf(c) >= static_cast<int>(vertices.size())) return false;
    }
  }
  ecken = std::move(vertices);
  flaechen = std::move(faces);
  return true;
}

void PolyhedronModel::computeFaceRecords(int colours) {
  flaechendaten.assign(flaechen.size(), {});
  for (std::size_t i = 0; i < flaechen.size(); ++i) flaechendaten[i].colour = static_cast<int>(i) % colours + 1;
  recomputeCentres();
}

void PolyhedronModel::recomputeCentres() {
  flaechendaten.resize(flaechen.size());
  for (std::size_t i = 0; i < flaechen.size(); ++i) {
    Vec3 centre;
    for (char c : flaechen[i]) centre = centre + ecken[static_cast<std::size_t>(vertexOf(c))];
    flaechendaten[i].centre = flaechen[i].empty() ? centre : centre / static_cast<double>(flaechen[i].size());
  }
}

bool PolyhedronModel::abstumpfen(double t) {
  clearOrigins();
  const int k0 = static_cast<int>(ecken.size());
  const std::size_t f0 = flaechen.size();
  const std::vector<Vec3> baseVertices = ecken;
  std::vector<std::string> closed = flaechen;
  for (std::string& face : closed) {
    if (!face.empty()) face += face.front();
  }
  std::vector<std::string> work = closed;
  for (int v = 0; v < k0; ++v) {
    const char cv = faceCharacter(v);
    std::vector<int> neighbours;
    for (std::size_t i = 0; i < f0; ++i) {
      const std::string& face = closed[i];
      for (std::size_t p = 0; p < face.size(); ++p) {
        if (face[p] != cv) continue;
        if (p > 0) neighbours.push_back(vertexOf(face[p - 1]));
        if (p + 1 < face.size()) neighbours.push_back(vertexOf(face[p + 1]));
      }
    }
    std::sort(neighbours.begin(), neighbours.end());
    neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
    std::vector<int> figure;
    for (int w : neighbours) {
      if (w == v) continue;
      const int n = static_cast<int>(ecken.size());
      if (n + 1 > kMostDerivedVertices || static_cast<int>(work.size()) >= kMostFaces) {
        ecken = baseVertices;
        clearOrigins();
        return false;
      }
      const Vec3 a = ecken[static_cast<std::size_t>(v)], b = ecken[static_cast<std::size_t>(w)];
      ecken.push_back(a + t * (b - a));
      kantenherkunft[static_cast<std::size_t>(n)] = {v, w};
      const char cn = faceCharacter(n), cw = faceCharacter(w);
      for (std::string& face : work) {
        if (w < v) {
          // The edge already carries the new vertex m near w: it reads v, N, m, w either way.
          for (int m = k0; m < n; ++m) {
            const std::size_t at = face.find(std::string{cv, faceCharacter(m), cw});
            if (at != std::string::npos) {
              face.insert(at + 1, 1, cn);
              break;
            }
          }
          for (int m = k0; m < n; ++m) {
            const std::size_t at = face.find(std::string{cw, faceCharacter(m), cv});
            if (at != std::string::npos) {
              face.insert(at + 2, 1, cn);
              break;
            }
          }
        } else {
          if (const std::size_t at = face.find(std::string{cv, cw}); at != std::string::npos)
            face.insert(at + 1, 1, cn);
          if (const std::size_t at = face.find(std::string{cw, cv}); at != std::string::npos)
            face.insert(at + 1, 1, cn);
        }
      }
      figure.push_back(n);
    }
    // The cut face of the vertex, its corners in order by nearest neighbour.
    if (figure.size() > 3) {
      std::vector<int> ordered{figure.front()};
      std::vector<int> rest(figure.begin() + 1, figure.end());
      while (rest.size() > 1) {
        const Vec3& last = ecken[static_cast<std::size_t>(ordered.back())];
        std::size_t best = 0;
        double nearest = 1e16;
        for (std::size_t r = 0; r < rest.size(); ++r) {
          const Vec3 d = ecken[static_cast<std::size_t>(rest[r])] - last;
          if (dot(d, d) < nearest) {
            nearest = dot(d, d);
            best = r;
          }
        }
        ordered.push_back(rest[best]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
      }
      ordered.push_back(rest.front());
      figure = ordered;
    }
    std::string face;
    for (int k : figure) face += faceCharacter(k);
    if (!face.empty()) work.push_back(face);
  }
  for (std::size_t i = 0; i < f0; ++i) {
    std::erase_if(work[i], [&](char c) { return vertexOf(c) < k0; });
  }
  for (std::string& face : work) {
    if (face.size() > 1 && face.back() == face.front()) face.pop_back();
    if (face.size() > static_cast<std::size_t>(kMostFaceCorners)) face.resize(kMostFaceCorners);
  }
  flaechen = std::move(work);
  computeFaceRecords(23);
  return true;
}

bool PolyhedronModel::sternkoerperbilden(double t) {
  clearOrigins();
  erstespitze = static_cast<int>(ecken.size());
  alterwert = t;
  const std::vector<Vec3> baseVertices = ecken;
  std::vector<std::string> triangles;
  for (std::size_t i = 0; i < flaechen.size(); ++i) {
    if (flaechen[i].empty()) continue;
    const std::string face = flaechen[i] + flaechen[i].front();
    const int n = static_cast<int>(ecken.size());
    if (n + 1 > kMostDerivedVertices || triangles.size() + face.size() - 1 > static_cast<std::size_t>(kMostFaces)) {
      ecken = baseVertices;
      return false;
    }
    ecken.push_back((1 + t) * flaechendaten[i].centre);
    for (std::size_t k = 0; k + 1 < face.size(); ++k) triangles.push_back({face[k], face[k + 1], faceCharacter(n)});
  }
  flaechen = std::move(triangles);
  computeFaceRecords(18);
  return true;
}

void PolyhedronModel::moveTruncation(double t) {
  for (std::size_t k = 1; k < kantenherkunft.size() && k < ecken.size(); ++k) {
    const auto [a, b] = kantenherkunft[k];
    if (a < 0 || b < 0) continue;
    const Vec3 p = ecken[static_cast<std::size_t>(a)], q = ecken[static_cast<std::size_t>(b)];
    ecken[k] = p + t * (q - p);
  }
  recomputeCentres();
}

void PolyhedronModel::moveApexes(double t) {
  if (1 + alterwert != 0) {
    for (std::size_t k = static_cast<std::size_t>(std::max(0, erstespitze)); k < ecken.size(); ++k) {
      ecken[k] = (1 + t) / (1 + alterwert) * ecken[k];
    }
  }
  alterwert = t;
  recomputeCentres();
}

void PolyhedronModel::drehen(double a, double b, double c) {
  const double ca = std::cos(a * kDegree), sa = std::sin(a * kDegree), cb = std::cos(b * kDegree),
               sb = std::sin(b * kDegree), cc = std::cos(c * kDegree), sc = std::sin(c * kDegree);
  const auto turn = [&](Vec3& p) {
    const double x1 = p.x * ca - p.y * sa, y1 = p.x * sa + p.y * ca;
    const double y2 = y1 * cb - p.z * sb, z1 = y1 * sb + p.z * cb;
    const double x2 = x1 * cc - z1 * sc, z2 = x1 * sc + z1 * cc;
    p = {x2, y2, z2};
  };
  for (Vec3& p : ecken) turn(p);
  for (FaceRecord& f : flaechendaten) turn(f.centre);
}

void PolyhedronModel::grundlagekippen() {
  drehen(20, 0, 0);
  drehen(0, -80, 0);
}

void PolyhedronModel::zoom(double factor) {
  bildmassstab *= factor;
  for (Vec3& p : ecken) p = factor * p;
}

std::vector<int> PolyhedronModel::drawingOrder(int n, int axis) const {
  const int count = std::clamp(n, 0, std::min(static_cast<int>(flaechen.size()), kMostDrawnFaces));
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  const auto depth = [&](int i) {
    const Vec3& c = flaechendaten[static_cast<std::size_t>(i)].centre;
    return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
  };
  // Stable, so that faces of equal depth keep the order of the table.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth(a) > depth(b); });
  return order;
}

}  // namespace topics::constructions
