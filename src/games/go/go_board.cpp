#include "games/go/go_board.h"

#include <algorithm>
#include <limits>

#include "platform/error.h"
#include "platform/format.h"

namespace games {
namespace {

constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// The whole numbers at the start of a line, separated by blanks; the rest of the line is skipped.
/// Exactly `wanted` whole numbers: anything after them is a sign of another file or of damage.
std::vector<long long> numbersOf(const std::string& line, std::size_t wanted, int lineNumber) {
  std::vector<long long> numbers;
  const platform::Lines words = platform::splitWords(line);
  for (const std::string& word : words) {
    const std::optional<long long> number = platform::parseInt64(word);
    if (!number) break;
    numbers.push_back(*number);
  }
  if (numbers.size() != wanted || words.size() != wanted) {
    throw platform::Error(
        fmt::format("Die Zeile {} des Go-Spielstands enthält nicht die erwarteten Zahlen.", lineNumber));
  }
  return numbers;
}

void check(bool good, std::string_view what) {
  if (!good) throw platform::Error(fmt::format("Der Go-Spielstand ist beschädigt: {}", what));
}

}  // namespace

GoBoard::GoBoard(int sizeItem)
    : sizeItem_(std::clamp(sizeItem, 0, 2)), cells_(static_cast<std::size_t>(size() * size()), kEmpty) {}

std::pair<std::vector<std::size_t>, bool> GoBoard::groupAt(int x, int y) const {
  const int colour = at(x, y);
  std::vector<std::size_t> stones{index(x, y)};
  std::vector<std::array<int, 2>> open{{x, y}};
  bool free = false;
  while (!open.empty()) {
    const auto [cx, cy] = open.back();
    open.pop_back();
    for (const auto& [dx, dy] : kNeighbours) {
      const int nx = cx + dx, ny = cy + dy;
      if (!contains(nx, ny)) continue;
      if (at(nx, ny) == kEmpty) free = true;
      if (at(nx, ny) != colour || std::ranges::find(stones, index(nx, ny)) != stones.end()) continue;
      stones.push_back(index(nx, ny));
      open.push_back({nx, ny});
    }
  }
  return {stones, free};
}

int GoBoard::captureAround(int x, int y, int colour) {
  int captured = 0;
  for (const auto& [dx, dy] : kNeighbours) {
    const int nx = x + dx, ny = y + dy;
    if (!contains(nx, ny) || at(nx, ny) != colour) continue;
    const auto [stones, free] = groupAt(nx, ny);
    if (free) continue;
    for (const std::size_t stone : stones) cells_[stone] = kEmpty;
    captured += static_cast<int>(stones.size());
  }
  return captured;
}

GoBoard::Position GoBoard::position() const { return {cells_, toMove_, points_, lastAfter_}; }

void GoBoard::restore(const Position& position) {
  cells_ = position.cells;
  toMove_ = position.toMove;
  points_ = position.points;
  lastAfter_ = position.lastAfter;
}

GoBoard::Outcome GoBoard::play(int x, int y) {
  if (!contains(x, y) || at(x, y) != kEmpty) return Outcome::Occupied;
  const Position saved = position();
  const int mover = toMove_;
  cells_[index(x, y)] = mover;
  const int captured = captureAround(x, y, 1 - mover);
  if (captured == 0 && !groupAt(x, y).second) {
    restore(saved);
    lastAfter_[static_cast<std::size_t>(mover)].reset();
    return Outcome::Suicide;
  }
  if (captured == 1 && lastAfter_[static_cast<std::size_t>(mover)] == cells_) {
    restore(saved);
    return Outcome::Ko;
  }
  points_[static_cast<std::size_t>(mover)] += captured;
  lastAfter_[static_cast<std::size_t>(mover)] = cells_;
  toMove_ = 1 - mover;
  before_ = saved;
  return Outcome::Placed;
}

void GoBoard::pass() {
  before_ = position();
  lastAfter_[static_cast<std::size_t>(toMove_)].reset();
  toMove_ = 1 - toMove_;
}

void GoBoard::takeBack() {
  if (!before_) return;
  restore(*before_);
  before_.reset();
  lastAfter_ = {};
}

std::vector<int> GoBoard::groupNumbers() const {
  std::vector<int> numbers(cells_.size(), 0);
  int count = 0;
  for (int x = 0; x < size(); ++x) {
    for (int y = 0; y < size(); ++y) {
      if (at(x, y) == kEmpty || numbers[index(x, y)] != 0) continue;
      ++count;
      for (const std::size_t stone : groupAt(x, y).first) numbers[stone] = count;
    }
  }
  return numbers;
}

platform::Lines GoBoard::toLines() const {
  platform::Lines lines{fmt::format("{} {} 0 {} {}", sizeItem_, toMove_, points_[0], points_[1])};
  const std::vector<int> groups = groupNumbers();
  for (int x = 0; x < size(); ++x) {
    for (int y = 0; y < size(); ++y) lines.push_back(fmt::format("{} {}", at(x, y), groups[index(x, y)]));
  }
  return lines;
}

GoBoard GoBoard::fromLines(const platform::Lines& lines) {
  check(!lines.empty(), "Die Datei ist leer.");
  const std::vector<long long> head = numbersOf(lines[0], 5, 1);
  check(head[0] >= 0 && head[0] <= 2, "Zeile 1: Die Spielfeldgröße muss 0, 1 oder 2 sein.");
  check(head[1] == kBlack || head[1] == kWhite, "Zeile 1: Am Zug ist Schwarz (0) oder Weiß (1).");
  constexpr long long kMostPoints = std::numeric_limits<int>::max() / 2;
  check(head[3] >= 0 && head[3] <= kMostPoints && head[4] >= 0 && head[4] <= kMostPoints,
        "Zeile 1: Die Punkte müssen ganze Zahlen ab 0 sein.");
  GoBoard board(static_cast<int>(head[0]));
  const int n = board.size();
  const std::size_t needed = static_cast<std::size_t>(n * n + 1);
  check(lines.size() >= needed, fmt::format("Für {0} × {0} Punkte fehlen Zeilen ab Zeile {1}.", n, lines.size() + 1));
  const auto extra = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(needed), lines.end(),
                                  [](const std::string& line) { return !platform::trim(line).empty(); });
  check(extra == lines.end(),
        fmt::format("Zeile {} folgt auf den letzten der {} × {} Punkte.", extra - lines.begin() + 1, n, n));
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const int line = 1 + x * n + y;
      const std::vector<long long> point = numbersOf(lines[static_cast<std::size_t>(line)], 2, line + 1);
      check(point[0] >= 0 && point[0] <= 2, fmt::format("Zeile {}: Ein Punkt ist 0, 1 oder 2.", line + 1));
      board.cells_[board.index(x, y)] = static_cast<int>(point[0]);
    }
  }
  board.toMove_ = static_cast<int>(head[1]);
  board.points_ = {static_cast<int>(head[3]), static_cast<int>(head[4])};
  return board;
}

}  // namespace games
