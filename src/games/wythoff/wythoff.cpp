#include "games/wythoff/wythoff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace games {

std::vector<std::pair<int, int>> coldPairs(int largest) {
  std::vector<std::pair<int, int>> pairs;
  for (int k = 0;; ++k) {
    const int a = static_cast<int>(std::floor(k * std::numbers::phi));
    if (a + k > largest) return pairs;
    pairs.emplace_back(a, a + k);
  }
}

WythoffGame::WythoffGame(int n, WythoffPoint start) : n_(std::clamp(n, kSmallest, kLargest)), history_{start} {}

WythoffGame WythoffGame::random(int n, platform::Random& random) {
  n = std::clamp(n, kSmallest, kLargest);
  const int x = random.below(n / 2) + n / 2 + 1;
  int y = 0;
  do {
    y = random.below(n / 2);
  } while (n - y == x);
  return {n, {std::min(x, n), y}};
}

bool WythoffGame::reaches(WythoffPoint point) const {
  const WythoffPoint from = stone();
  if (!onBoard(point) || point == from) return false;
  const int left = from.x - point.x;
  const int down = point.y - from.y;
  return left >= 0 && down >= 0 && (left == 0 || down == 0 || left == down);
}

std::vector<WythoffPoint> WythoffGame::reachable() const {
  std::vector<WythoffPoint> points;
  const WythoffPoint from = stone();
  for (int step = 1; step <= n_; ++step) {
    for (const WythoffPoint point : {WythoffPoint{from.x - step, from.y}, WythoffPoint{from.x, from.y + step},
                                     WythoffPoint{from.x - step, from.y + step}}) {
      if (onBoard(point)) points.push_back(point);
    }
  }
  return points;
}

std::vector<WythoffPoint> WythoffGame::coldPoints() const {
  std::vector<WythoffPoint> points;
  for (const auto& [a, b] : coldPairs(n_)) {
    points.push_back({a, n_ - b});
    if (a != b) points.push_back({b, n_ - a});
  }
  return points;
}

bool WythoffGame::isCold(WythoffPoint point) const {
  const std::vector<WythoffPoint> cold = coldPoints();
  return std::ranges::find(cold, point) != cold.end();
}

bool WythoffGame::move(WythoffPoint point) {
  if (won() || !reaches(point)) return false;
  history_.push_back(point);
  return true;
}

WythoffPoint WythoffGame::bestMove() const {
  std::vector<WythoffPoint> cold = coldPoints();
  std::ranges::sort(cold, {}, &WythoffPoint::x);
  for (const WythoffPoint point : cold) {
    if (reaches(point)) return point;
  }
  const WythoffPoint from = stone();
  return from.x > 0 ? WythoffPoint{from.x - 1, from.y} : WythoffPoint{from.x, from.y + 1};
}

std::string wythoffLetters(int value) {
  return value <= 25 ? std::string(1, static_cast<char>('A' + value))
                     : "A" + std::string(1, static_cast<char>('A' + value - 26));
}

std::string wythoffMoveLine(bool byUser, WythoffPoint point, int n) {
  return std::string(byUser ? "Spieler" : "Computer") + "\t(" + wythoffLetters(point.x) + "|" +
         wythoffLetters(n - point.y) + ")";
}

}  // namespace games
