#include "topics/analysis/workbench/polyhedron_nets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/random.h"
#include "platform/text.h"

namespace topics::analysis {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

double single(double x) { return static_cast<float>(x); }
base::Vec3 single(const base::Vec3& p) { return {single(p.x), single(p.y), single(p.z)}; }

/// Reads a comma-separated list of vertex numbers; false where one lies outside 1 to `count`.
bool readVertexList(const std::string& line, int count, std::vector<int>& out) {
  for (const std::string& field : platform::split(line, ',')) {
    const int v = base::textzuganz(field);
    if (v < 1 || v > count) return false;
    out.push_back(v);
  }
  return true;
}

class Reader {
 public:
  Reader(const std::vector<std::string>& list, std::size_t at) : list_(list), at_(at) {}
  bool ok() const { return at_ < list_.size(); }
  const std::string& line() { return at_ < list_.size() ? list_[at_++] : empty_; }
  void skip() { ++at_; }
  int count(int limit) {
    const int n = base::textzuganz(line());
    return n >= 0 && n <= limit ? n : -1;
  }

 private:
  const std::vector<std::string>& list_;
  std::size_t at_;
  const std::string empty_;
};

double decimal(const std::string& text) {
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::vector<std::string> netNames(const std::vector<std::string>& list) {
  std::vector<std::string> names;
  for (const std::string& line : list) {
    if (line.starts_with('[')) break;
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

std::optional<PolyhedronNet> readNet(const std::vector<std::string>& list, std::string_view name) {
  const auto section = std::find(list.begin(), list.end(), "[" + std::string(name));
  if (section == list.end()) return std::nullopt;
  Reader in(list, section - list.begin() + 1);
  PolyhedronNet net;
  net.scale = base::textzuganz(in.line());
  in.skip();
  constexpr int kLimit = 100000;
  const int nV = in.count(kLimit);
  if (nV < 0) return std::nullopt;
  for (int i = 0; i < nV; ++i) {
    const std::string& line = in.line();
    const std::size_t comma = line.find(',');
    if (comma == line.npos) return std::nullopt;
    net.vertices.push_back(single(base::Vec3{decimal(line.substr(0, comma)), decimal(line.substr(comma + 1, 255)), 0}));
  }
  in.skip();
  const int nF = in.count(kLimit);
  if (nF < 0) return std::nullopt;
  for (int i = 0; i < nF; ++i) {
    std::vector<int> corners;
    if (!readVertexList(in.line(), nV, corners) || corners.size() < 3 || corners.size() > kMaxFaceCorners) {
      return std::nullopt;
    }
    net.faces.push_back(std::move(corners));
  }
  in.skip();
  const int nH = in.count(kLimit);
  if (nH < 0) return std::nullopt;
  for (int i = 0; i < nH; ++i) {
    NetHinge hinge;
    const std::string& axis = in.line();
    const std::size_t comma = axis.find(',');
    if (comma == axis.npos) return std::nullopt;
    hinge.a = base::textzuganz(axis.substr(0, comma));
    hinge.b = base::textzuganz(axis.substr(comma + 1, 10));
    hinge.angle = decimal(in.line()) * kDegree;
    if (hinge.a < 1 || hinge.a > nV || hinge.b < 1 || hinge.b > nV || hinge.a == hinge.b) return std::nullopt;
    if (!readVertexList(in.line(), nV, hinge.moved) || hinge.moved.size() > kMaxMovedVertices) return std::nullopt;
    net.hinges.push_back(std::move(hinge));
  }
  return net;
}

base::Vec3 turnedAbout(const base::Vec3& point, const base::Vec3& p1, const base::Vec3& p2, double theta) {
  const base::Vec3 axis = p2 - p1;
  const double length = base::norm(axis);
  if (length == 0) return point;
  const base::Vec3 k = axis / length, r = point - p1;
  const double c = std::cos(theta), s = std::sin(theta);
  return p1 + r * c + base::cross(k, r) * s + k * (base::dot(k, r) * (1 - c));
}

void turnHinge(PolyhedronNet& net, const NetHinge& hinge, double theta, bool singlePrecision) {
  const base::Vec3 p1 = net.vertices[hinge.a - 1], p2 = net.vertices[hinge.b - 1];
  for (const int v : hinge.moved) {
    base::Vec3& p = net.vertices[v - 1];
    p = single(turnedAbout(singlePrecision ? single(p) : p, p1, p2, theta));
  }
}

void foldAll(PolyhedronNet& net) {
  for (const NetHinge& hinge : net.hinges) turnHinge(net, hinge, -hinge.angle, false);
}

bool animationStep(PolyhedronNet& net, FoldState& state, double step) {
  if (net.hinges.empty()) return true;
  const NetHinge& hinge = net.hinges[state.hinge - 1];
  const bool unfolding = state.phase == FoldState::kUnfolding;
  const bool last = !(state.turned + step < hinge.angle);
  const double theta =
      last ? (unfolding ? hinge.angle - state.turned : state.turned - hinge.angle) : (unfolding ? step : -step);
  state.turned += step;
  turnHinge(net, hinge, theta, true);
  if (!last) return false;
  const int count = static_cast<int>(net.hinges.size());
  if (!unfolding && state.hinge < count) {
    ++state.hinge;
  } else if (unfolding && state.hinge > 1) {
    --state.hinge;
  } else {
    return true;
  }
  state.turned = 0;
  return false;
}

void nextPhase(FoldState& state, int hingeCount) {
  state.phase = state.phase == FoldState::kFolding ? FoldState::kUnfolding : FoldState::kFolding;
  state.hinge = state.phase == FoldState::kFolding ? 1 : std::max(1, hingeCount);
  state.turned = 0;
}

void kantenmischen(PolyhedronNet& net) {
  const int n = static_cast<int>(net.hinges.size());
  if (n == 0) return;
  for (int k = 0; k < 20; ++k) {
    platform::Random& random = platform::randomSource();
    const int i = random.below(n), j = random.below(n);
    std::swap(net.hinges[i], net.hinges[j]);
  }
}

int completeFoldSteps(double stepDegrees) {
  if (!(stepDegrees > 0)) return 200;
  return static_cast<int>(std::min(200.0, std::nearbyint(400 / stepDegrees)));
}

void completeFoldStep(PolyhedronNet& net, std::vector<double>& done, int s, int n, bool unfolding) {
  const double sign = unfolding ? 1 : -1;
  for (std::size_t h = 0; h < net.hinges.size(); ++h) {
    const NetHinge& hinge = net.hinges[h];
    const double theta = s < n ? sign * hinge.angle / n : sign * (hinge.angle - done[h]);
    done[h] += std::abs(theta);
    turnHinge(net, hinge, theta, false);
  }
}

base::Vec3 netpunktdrehen(const base::Vec3& p, double xDegrees, double zDegrees, double yDegrees) {
  const double a = xDegrees * kDegree, b = zDegrees * kDegree, g = yDegrees * kDegree;
  base::Vec3 q = p;
  q = {single(q.x * std::cos(a) - q.y * std::sin(a)), single(q.x * std::sin(a) + q.y * std::cos(a)), q.z};
  q = {q.x, single(q.y * std::cos(b) - q.z * std::sin(b)), single(q.y * std::sin(b) + q.z * std::cos(b))};
  q = {single(q.x * std::cos(g) - q.z * std::sin(g)), q.y, single(q.x * std::sin(g) + q.z * std::cos(g))};
  return q;
}

std::vector<int> drawingOrder(const std::vector<base::Vec3>& seen, const std::vector<std::vector<int>>& faces) {
  std::vector<int> order;
  std::vector<float> depth;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    double sum = 0;
    for (const int v : faces[f]) sum += seen[v - 1].z;
    order.push_back(static_cast<int>(f));
    depth.push_back(static_cast<float>(sum / faces[f].size()));
  }
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (depth[i] < depth[j]) {
        std::swap(depth[i], depth[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

}  // namespace topics::analysis
