// Searches for dense packings of circles in the unit circle. It runs for some minutes:
//
//   circle_packings equal  > data/000/zulamp/kreise.txt      n circles of radius r
//   circle_packings graded > data/000/zulamp/kreise2.txt     radii r·1/n, r·2/n … r
//
// The circles are elastic discs in a container under pressure. Basin hopping disturbs the arrangement, lets it relax
// and keeps what is tighter. The packings are good, but not proved to be the best.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <numeric>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// x and y of every centre, then the container's radius.
using State = std::vector<double>;

constexpr double kSearchPressure = 0.03;
constexpr int kRestarts = 3;
constexpr int kHopsPerCircle = 40;
constexpr std::size_t kRememberedSteps = 5;
/// Pairs that are further apart than this are not looked at until a circle has moved by half of it.
constexpr double kSkin = 0.8;
/// Covers the rounding to eight decimals.
constexpr double kSafety = 2e-8;

double dot(const State& a, const State& b) { return std::transform_reduce(a.begin(), a.end(), b.begin(), 0.0); }

void addScaled(State& sum, double factor, const State& term) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += factor * term[i];
}

double centreDistance(const State& s, int i, int j) {
  const double dx = s[2 * i] - s[2 * j];
  const double dy = s[2 * i + 1] - s[2 * j + 1];
  return std::sqrt(dx * dx + dy * dy);
}

double distanceFromMiddle(const State& s, int i) {
  return std::sqrt(s[2 * i] * s[2 * i] + s[2 * i + 1] * s[2 * i + 1]);
}

/// The squared overlaps plus the work of the pressure on the container.
class Enthalpy {
 public:
  Enthalpy(const std::vector<double>& radii, double pressure) : radii_(radii), pressure_(pressure) {}

  double operator()(const State& s, State& gradient) {
    if (hasDrifted(s)) findNeighbours(s);
    gradient.assign(s.size(), 0);
    gradient.back() = pressure_;
    double value = pressure_ * s.back();
    for (const auto& [i, j] : neighbours_) {
      const double d = centreDistance(s, i, j);
      const double overlap = radii_[i] + radii_[j] - d;
      if (overlap <= 0) continue;
      value += overlap * overlap;
      for (int axis : {0, 1}) {
        const double force = 2 * overlap * (s[2 * i + axis] - s[2 * j + axis]) / d;
        gradient[2 * i + axis] -= force;
        gradient[2 * j + axis] += force;
      }
    }
    for (int i = 0; i < std::ssize(radii_); ++i) {
      const double d = distanceFromMiddle(s, i);
      const double overlap = d + radii_[i] - s.back();
      if (overlap <= 0) continue;
      value += overlap * overlap;
      for (int axis : {0, 1}) gradient[2 * i + axis] += 2 * overlap * s[2 * i + axis] / d;
      gradient.back() -= 2 * overlap;
    }
    return value;
  }

 private:
  bool hasDrifted(const State& s) const {
    const auto near = [](double a, double b) { return std::abs(a - b) < kSkin / 3; };
    return !std::ranges::equal(s, anchor_, near);
  }

  void findNeighbours(const State& s) {
    anchor_ = s;
    neighbours_.clear();
    for (int i = 0; i < std::ssize(radii_); ++i) {
      for (int j = 0; j < i; ++j) {
        if (centreDistance(s, i, j) < radii_[i] + radii_[j] + kSkin) neighbours_.emplace_back(i, j);
      }
    }
  }

  const std::vector<double>& radii_;
  double pressure_;
  State anchor_;
  std::vector<std::pair<int, int>> neighbours_;
};

struct Step {
  State move;
  State gradientChange;
  double curvature;
};

/// The two-loop recursion of L-BFGS; the way down is the negative of the result.
State newtonDirection(State direction, const std::deque<Step>& history) {
  double weights[kRememberedSteps];
  for (std::size_t i = history.size(); i-- > 0;) {
    weights[i] = dot(history[i].move, direction) / history[i].curvature;
    addScaled(direction, -weights[i], history[i].gradientChange);
  }
  const double scale =
      history.empty() ? 0.2
                      : history.back().curvature / dot(history.back().gradientChange, history.back().gradientChange);
  for (double& component : direction) component *= scale;
  for (std::size_t i = 0; i < history.size(); ++i) {
    addScaled(direction, weights[i] - dot(history[i].gradientChange, direction) / history[i].curvature,
              history[i].move);
  }
  return direction;
}

/// Moves to the nearest minimum of the enthalpy and returns its value.
double relax(State& s, const std::vector<double>& radii, double pressure, int maxSteps) {
  Enthalpy enthalpy(radii, pressure);
  State gradient, next, nextGradient;
  double value = enthalpy(s, gradient);
  std::deque<Step> history;
  for (int count = 0; count < maxSteps && std::sqrt(dot(gradient, gradient)) > 1e-4 * pressure; ++count) {
    const State direction = newtonDirection(gradient, history);
    double nextValue = value;
    for (double length = 1; length > 1e-9 && !(nextValue < value); length /= 3) {
      next = s;
      addScaled(next, -length, direction);
      nextValue = enthalpy(next, nextGradient);
    }
    if (!(nextValue < value)) break;
    Step step{next, nextGradient, 0};
    addScaled(step.move, -1, s);
    addScaled(step.gradientChange, -1, gradient);
    step.curvature = dot(step.move, step.gradientChange);
    if (step.curvature > 0) history.push_back(std::move(step));
    if (history.size() > kRememberedSteps) history.pop_front();
    s.swap(next);
    gradient.swap(nextGradient);
    value = nextValue;
  }
  return value;
}

/// Releases the pressure, then spreads the centres and widens the container until nothing overlaps.
State hardened(State s, const std::vector<double>& radii) {
  for (double pressure = kSearchPressure; pressure > 1e-8; pressure /= 8) relax(s, radii, pressure, 3000);
  double spread = 0;
  for (int i = 0; i < std::ssize(radii); ++i) {
    for (int j = 0; j < i; ++j) spread = std::max(spread, (radii[i] + radii[j]) / centreDistance(s, i, j));
  }
  for (double& coordinate : s) coordinate *= spread;
  s.back() = 0;
  for (int i = 0; i < std::ssize(radii); ++i) s.back() = std::max(s.back(), distanceFromMiddle(s, i) + radii[i]);
  return s;
}

class Search {
 public:
  explicit Search(std::vector<double> radii) : radii_(std::move(radii)), count_(std::ssize(radii_)), random_(count_) {}

  State best() {
    State best = descend();
    for (int run = 1; run < kRestarts; ++run) {
      if (State other = descend(); other.back() < best.back()) best = std::move(other);
    }
    return best;
  }

 private:
  double uniform(double reach) { return std::uniform_real_distribution(-reach, reach)(random_); }
  int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

  State descend() {
    State current(2 * count_ + 1);
    const double size = std::sqrt(dot(radii_, radii_));
    for (double& coordinate : current) coordinate = uniform(0.8 * size);
    current.back() = 1.2 * size;
    double level = relax(current, radii_, kSearchPressure, 1000);
    State best = hardened(current, radii_);
    const int hops = kHopsPerCircle * count_ * (isGraded() ? 2 : 1) / 2;
    for (int hop = 0; hop < hops; ++hop) {
      State trial = disturbed(current);
      const double value = relax(trial, radii_, kSearchPressure, 250);
      if (!(value < level - 1e-7)) continue;
      current = std::move(trial);
      level = value;
      if (isGraded()) continue;
      if (State hard = hardened(current, radii_); hard.back() < best.back()) best = std::move(hard);
    }
    State last = hardened(current, radii_);
    return last.back() < best.back() ? last : best;
  }

  bool isGraded() const { return radii_.front() < radii_.back(); }

  State disturbed(State s) {
    const int kind = below(10);
    if (isGraded() && kind < 7) {
      const int i = below(count_ - 1);
      const int j = std::min(count_ - 1, i + 1 + below(2 + count_ / 12));
      for (int axis : {0, 1}) std::swap(s[2 * i + axis], s[2 * j + axis]);
    } else if (kind >= 7) {
      moveIntoGap(s, below(isGraded() ? 1 + count_ / 2 : count_));
    } else {
      for (int i = 0; i < 2 * count_; ++i) s[i] += uniform(0.6 + 0.1 * kind);
    }
    return s;
  }

  /// Puts a circle at the roomiest of some random places.
  void moveIntoGap(State& s, int circle) {
    State probe = s;
    double widest = -1e9;
    for (int attempt = 0; attempt < 150; ++attempt) {
      for (int axis : {0, 1}) probe[2 * circle + axis] = uniform(s.back());
      double room = s.back() - distanceFromMiddle(probe, circle);
      for (int j = 0; j < count_ && room > widest; ++j) {
        if (j != circle) room = std::min(room, centreDistance(probe, circle, j) - radii_[j]);
      }
      if (room <= widest) continue;
      widest = room;
      s = probe;
    }
  }

  std::vector<double> radii_;
  int count_;
  std::mt19937 random_;
};

void printPacking(int count, bool graded) {
  std::vector<double> radii(count, 1.0);
  for (int i = 0; graded && i < count; ++i) radii[i] = (i + 1.0) / count;
  const State packing = Search(radii).best();
  const double container = packing.back();
  std::printf("[%d\n%.8f\n", count, 1 / container - kSafety);
  for (int i = 0; i < 2 * count; ++i) std::printf("%.8f\n", packing[i] / container);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc == 2 ? argv[1] : "";
  if (kind != "equal" && kind != "graded") {
    std::fputs("usage: circle_packings equal|graded\n", stderr);
    return 2;
  }
  const bool graded = kind == "graded";
  const int largest = graded ? 67 : 64;
  std::printf("%d\n", largest);
  for (int count = graded ? 5 : 2; count <= largest; ++count) printPacking(count, graded);
}
