#include "topics/explanations/fourteen_topics/pouring.h"

#include <algorithm>
#include <deque>

#include "platform/format.h"

namespace topics::explanations {
namespace {

constexpr std::array<std::pair<int, int>, 6> kMoves = {{{0, 1}, {1, 2}, {2, 0}, {0, 2}, {2, 1}, {1, 0}}};
constexpr std::string_view kCans = "ABC";

CanState pour(CanState s, int from, int to, const CanState& volumes) {
  const int amount = std::min(s[from], volumes[to] - s[to]);
  s[from] -= amount;
  s[to] += amount;
  return s;
}

}  // namespace

PouringPuzzle::PouringPuzzle(CanState volumes) : volumes_(volumes) {
  for (int& v : volumes_) v = std::max(v, 0);
  const std::size_t states = static_cast<std::size_t>(volumes_[0] + 1) * (volumes_[1] + 1);
  parent_.assign(states, -2);
  label_.assign(states, "");
  distance_.assign(states, -1);
  const CanState start = {volumes_[0], 0, 0};
  parent_[index(start)] = -1;
  distance_[index(start)] = 0;
  std::deque<CanState> queue = {start};
  while (!queue.empty()) {
    const CanState s = queue.front();
    queue.pop_front();
    for (const auto& [from, to] : kMoves) {
      const CanState next = pour(s, from, to, volumes_);
      if (next == s || next[1] > volumes_[1] || next[0] > volumes_[0]) continue;
      const int i = index(next);
      if (distance_[i] >= 0) continue;
      distance_[i] = distance_[index(s)] + 1;
      parent_[i] = index(s);
      label_[i] = std::string{kCans[from], kCans[to]};
      queue.push_back(next);
    }
  }
}

std::vector<std::pair<CanState, int>> PouringPuzzle::solutions(int target) const {
  std::vector<std::pair<CanState, int>> result;
  const auto [A, B, C] = volumes_;
  if (A < B || A < C) return result;
  for (int a = A; a >= 0; --a) {
    for (int b = B; b >= 0; --b) {
      const int c = A - a - b;
      if (c < 0 || c > C || (a != target && b != target && c != target)) continue;
      if (const int d = distance_[index({a, b, c})]; d >= 0) result.push_back({{a, b, c}, d});
    }
  }
  return result;
}

std::vector<Pouring> PouringPuzzle::path(CanState state) const {
  std::vector<Pouring> result;
  if (state[0] < 0 || state[1] < 0 || state[0] > volumes_[0] || state[1] > volumes_[1] ||
      state[0] + state[1] + state[2] != volumes_[0]) {
    return result;
  }
  int i = index(state);
  if (distance_[i] < 0) return result;
  for (; i >= 0; i = parent_[i]) {
    const int a = i / (volumes_[1] + 1), b = i % (volumes_[1] + 1);
    result.push_back({label_[i], {a, b, volumes_[0] - a - b}});
  }
  std::reverse(result.begin(), result.end());
  return result;
}

std::string solutionLine(const CanState& s, int pourings) {
  return fmt::format("({},{},{})\t{} Umfüllungen", s[0], s[1], s[2], pourings);
}

std::string pouringLine(const Pouring& p) {
  return fmt::format("{}\t{}\t{}\t{}", p.label.empty() ? " " : p.label, p.state[0], p.state[1], p.state[2]);
}

}  // namespace topics::explanations
