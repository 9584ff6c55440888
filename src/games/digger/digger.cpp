#include "games/digger/digger.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace games {

namespace {

constexpr int kLinesPerLevel = 17;

}  // namespace

DiggerLevel readDiggerLevel(const platform::Lines& list, int number) {
  const auto first = static_cast<std::size_t>(kLinesPerLevel) * static_cast<std::size_t>(number - 1);
  const auto damaged = [&] {
    return platform::Error(
        fmt::format("Die Spielstufe {} fehlt in der Liste der Digger-Spielstufen oder ist beschädigt.", number));
  };
  if (number < 1 || list.size() < first + kLinesPerLevel) throw damaged();
  DiggerLevel level;
  level.rows.assign(list.begin() + static_cast<std::ptrdiff_t>(first),
                    list.begin() + static_cast<std::ptrdiff_t>(first + DiggerWorld::kRows));
  const auto number_at = [&](std::size_t k) { return base::ganzzahlgeprueft(list[first + DiggerWorld::kRows + k]); };
  const auto needed = number_at(0), column = number_at(1), row = number_at(2);
  if (!needed || !column || !row || *needed < 0 ||
      !DiggerWorld::inField(static_cast<int>(*column), static_cast<int>(*row))) {
    throw damaged();
  }
  level.needed = static_cast<int>(*needed);
  level.startColumn = static_cast<int>(*column);
  level.startRow = static_cast<int>(*row);
  return level;
}

platform::Lines writeDiggerLevel(const DiggerLevel& level) {
  platform::Lines lines = level.rows;
  lines.push_back(std::to_string(level.needed));
  lines.push_back(std::to_string(level.startColumn));
  lines.push_back(std::to_string(level.startRow));
  return lines;
}

DiggerWorld::DiggerWorld(const DiggerLevel& level) {
  for (int row = 1; row <= kRows; ++row) {
    const std::string& line =
        row <= static_cast<int>(level.rows.size()) ? level.rows[static_cast<std::size_t>(row - 1)] : std::string();
    for (int column = 1; column <= kColumns; ++column) {
      const auto at = static_cast<std::size_t>(column - 1);
      set(column, row, at < line.size() ? line[at] : kEmpty);
    }
  }
  column_ = level.startColumn;
  row_ = level.startRow;
  set(column_, row_, kPlayer);
  needed_ = level.needed;
  running_ = true;
  exitOpen_ = needed_ <= 0;
}

void DiggerWorld::moveFigure(int column, int row) {
  set(column_, row_, kEmpty);
  setState(column_, row_, 0);
  column_ = column;
  row_ = row;
  set(column_, row_, kPlayer);
  setState(column_, row_, 0);
}

DiggerWorld::Outcome DiggerWorld::move(DiggerKey key) {
  if (!running_ || key == DiggerKey::None) return Outcome::Nothing;
  const int dc = key == DiggerKey::Left ? -1 : key == DiggerKey::Right ? 1 : 0;
  const int dr = key == DiggerKey::Up ? -1 : key == DiggerKey::Down ? 1 : 0;
  const int tc = column_ + dc, tr = row_ + dr;
  if (!inField(tc, tr)) return Outcome::Nothing;
  const char target = at(tc, tr);
  if (target == kEmpty || target == kEarth) {
    moveFigure(tc, tr);
    return Outcome::Moved;
  }
  if (target == kDiamond) {
    ++collected_;
    if (collected_ >= needed_) exitOpen_ = true;
    moveFigure(tc, tr);
    return Outcome::Diamond;
  }
  if (target == kBall && dr == 0 && passes(tc + dc, tr)) {
    set(tc + dc, tr, kBall);
    setState(tc + dc, tr, 0);
    moveFigure(tc, tr);
    return Outcome::Moved;
  }
  if (target == kExit && exitOpen_) {
    moveFigure(tc, tr);
    running_ = false;
    finished_ = true;
    return Outcome::Exit;
  }
  return Outcome::Nothing;
}

void DiggerWorld::step(bool timeUp) {
  if (timeUp && running_) {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (at(column, row) == kPlayer) set(column, row, kDead);
      }
    }
    running_ = false;
  }
  for (int row = kRows; row >= 1; --row) {
    for (int column = 1; column <= kColumns; ++column) {
      switch (at(column, row)) {
        case kDiamond:
        case kBall: fallingObject(column, row); break;
        case kSideways: lineMonster(column, row, 1, 0); break;
        case kUpDown: lineMonster(column, row, 0, 1); break;
        case kRoamer: roamer(column, row, false); break;
        case kClimber: roamer(column, row, true); break;
        default: break;
      }
    }
  }
}

void DiggerWorld::moveThing(int column, int row, int tc, int tr, int newState) {
  set(tc, tr, at(column, row));
  setState(tc, tr, newState);
  set(column, row, kEmpty);
  setState(column, row, 0);
}

void DiggerWorld::fallingObject(int column, int row) {
  const char self = at(column, row);
  const char below = row < kRows ? at(column, row + 1) : 0;
  if (row < kRows && below == kEmpty) {
    moveThing(column, row, column, row + 1, 1);
    return;
  }
  if (below == kDiamond || below == kBall) {
    for (const int side : {-1, 1}) {
      if (passes(column + side, row) && passes(column + side, row + 1)) {
        moveThing(column, row, column + side, row + 1, 1);
        return;
      }
    }
  }
  if (self == kBall && below == kConverter && passes(column, row + 2)) {
    set(column, row, kEmpty);
    setState(column, row, 0);
    set(column, row + 2, kDiamond);
    setState(column, row + 2, 1);
    return;
  }
  if (state(column, row) == 1 && (below == kPlayer || isMonster(below))) {
    explode(column, row);
    return;
  }
  setState(column, row, 0);
}

void DiggerWorld::explode(int column, int row) {
  for (int r = row; r <= row + 2; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!inField(c, r)) continue;
      if (at(c, r) == kPlayer) {
        set(c, r, kDead);
        running_ = false;
      } else {
        set(c, r, kEmpty);
      }
      setState(c, r, 0);
    }
  }
}

bool DiggerWorld::kills(int column, int row, int tc, int tr) {
  if (!inField(tc, tr) || at(tc, tr) != kPlayer || finished_) return false;
  set(tc, tr, kDead);
  set(column, row, kEmpty);
  setState(column, row, 0);
  running_ = false;
  return true;
}

void DiggerWorld::lineMonster(int column, int row, int dc, int dr) {
  int s = state(column, row);
  if (s == 0) s = 1;
  if (s == 2 || s == -2) {  // it moved just now and waits a step
    setState(column, row, s / 2);
    return;
  }
  const int tc = column + s * dc, tr = row + s * dr;
  if (kills(column, row, tc, tr)) return;
  if (passes(tc, tr)) {
    moveThing(column, row, tc, tr, 2 * s);
    return;
  }
  setState(column, row, -s);
}

void DiggerWorld::roamer(int column, int row, bool climber) {
  static constexpr std::array<int, 5> kDc{0, 1, 0, -1, 0}, kDr{0, 0, -1, 0, 1};  // by direction 1 right … 4 down
  static constexpr std::array<int, 5> kRoamerStates{0, 9, 6, 7, 8}, kClimberStates{0, 13, 6, 7, 8};
  int s = state(column, row);
  if (s > 4) {
    setState(column, row, s - 4);
    return;
  }
  if (s <= 0) s = 1;
  const int tc = column + kDc[static_cast<std::size_t>(s)], tr = row + kDr[static_cast<std::size_t>(s)];
  if (kills(column, row, tc, tr)) return;
  if (passes(tc, tr)) {
    moveThing(column, row, tc, tr, (climber ? kClimberStates : kRoamerStates)[static_cast<std::size_t>(s)]);
    return;
  }
  if (!climber) {
    setState(column, row, s % 4 + 1);
    return;
  }
  const auto full = [&](int c, int r) { return at(c, r) != kEmpty; };
  const bool above = full(column, row - 1), below = full(column, row + 1);
  const bool left = full(column - 1, row), right = full(column + 1, row);
  int next = 0;
  switch (s) {
    case 1: next = !below ? 8 : !above ? 6 : 7; break;
    case 2: next = !right ? 5 : !left ? 7 : 8; break;
    case 3: next = !above ? 6 : !below ? 8 : 5; break;
    default: next = !left ? 7 : !right ? 5 : 6; break;
  }
  setState(column, row, next);
}

std::string DiggerWorld::key() const {
  std::string text(field_.begin(), field_.end());
  text.append(state_.begin(), state_.end());
  text += static_cast<char>(collected_);
  return text;
}

std::string writeDiggerRun(const std::vector<DiggerKey>& keys) {
  std::string text;
  for (const DiggerKey key : keys) text += ".lrud"[static_cast<int>(key)];
  return text;
}

std::vector<DiggerKey> readDiggerRun(std::string_view text) {
  std::vector<DiggerKey> keys;
  for (const char c : text) {
    const auto at = std::string_view(".lrud").find(c);
    if (at != std::string_view::npos) keys.push_back(static_cast<DiggerKey>(at));
  }
  return keys;
}

bool diggerRunWins(const DiggerLevel& level, const std::vector<DiggerKey>& keys) {
  DiggerWorld world(level);
  for (const DiggerKey key : keys) {
    world.move(key);
    if (world.finished()) return true;
    world.step();
    if (!world.running()) return world.finished();
  }
  return false;
}

namespace {

constexpr std::array<DiggerKey, 4> kSteps{DiggerKey::Left, DiggerKey::Right, DiggerKey::Up, DiggerKey::Down};
constexpr std::array<int, 4> kStepDc{-1, 1, 0, 0}, kStepDr{0, 0, -1, 1};

/// The first step of a shortest way through earth and empty cells to the nearest diamond, or to the open exit.
std::optional<int> towardsGoal(const DiggerWorld& world) {
  const bool forExit = world.exitOpen();
  std::vector<int> first((DiggerWorld::kColumns + 2) * (DiggerWorld::kRows + 2), -1);
  const auto cell = [](int c, int r) { return static_cast<std::size_t>(r * (DiggerWorld::kColumns + 2) + c); };
  std::deque<std::pair<int, int>> open;
  for (int k = 0; k < 4; ++k) {
    const int c = world.playerColumn() + kStepDc[static_cast<std::size_t>(k)];
    const int r = world.playerRow() + kStepDr[static_cast<std::size_t>(k)];
    if (!DiggerWorld::inField(c, r)) continue;
    first[cell(c, r)] = k;
    open.emplace_back(c, r);
  }
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    const char here = world.at(c, r);
    if (forExit ? here == DiggerWorld::kExit : here == DiggerWorld::kDiamond) return first[cell(c, r)];
    if (here != DiggerWorld::kEmpty && here != DiggerWorld::kEarth && here != DiggerWorld::kDiamond) continue;
    for (int k = 0; k < 4; ++k) {
      const int nc = c + kStepDc[static_cast<std::size_t>(k)], nr = r + kStepDr[static_cast<std::size_t>(k)];
      if (!DiggerWorld::inField(nc, nr) || first[cell(nc, nr)] >= 0) continue;
      first[cell(nc, nr)] = first[cell(c, r)];
      open.emplace_back(nc, nr);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<DiggerKey>> planDiggerRun(const DiggerLevel& level, int budget) {
  struct Frame {
    DiggerWorld world;
    std::array<DiggerKey, 5> order;
    int next = 0;
  };
  const auto orderFor = [](const DiggerWorld& world) {
    std::array<DiggerKey, 5> order{DiggerKey::Left, DiggerKey::Right, DiggerKey::Up, DiggerKey::Down, DiggerKey::None};
    if (const auto best = towardsGoal(world))
      std::rotate(order.begin(), order.begin() + *best, order.begin() + *best + 1);
    return order;
  };
  constexpr std::size_t kDeepest = 3000;  // world steps: less than the time of any level
  std::vector<Frame> stack;
  const DiggerWorld start(level);
  stack.push_back({start, orderFor(start)});
  std::unordered_set<std::string> seen{start.key()};
  std::vector<DiggerKey> keys;
  for (int tried = 0; !stack.empty() && tried < budget; ++tried) {
    Frame& top = stack.back();
    if (top.next == 5 || stack.size() > kDeepest) {
      stack.pop_back();
      if (!keys.empty()) keys.pop_back();
      continue;
    }
    const DiggerKey key = top.order[static_cast<std::size_t>(top.next++)];
    DiggerWorld world = top.world;
    if (key != DiggerKey::None && world.move(key) == DiggerWorld::Outcome::Nothing) continue;
    if (world.finished()) {
      keys.push_back(key);
      return keys;
    }
    world.step();
    if (!world.running() || !seen.insert(world.key()).second) continue;
    keys.push_back(key);
    const auto order = orderFor(world);
    stack.push_back({std::move(world), order});
  }
  return std::nullopt;
}

// Levels are drawn at random: earth with walls, balls and diamonds in it, a few caves with monsters, the figure at
// the top and the exit far from it. A level is kept if the planner finds a way out of it.
namespace {

struct Drawn {
  DiggerLevel level;
  int steps = 0;
};

DiggerLevel drawLevel(platform::Random& random, int number) {
  const double progress = static_cast<double>(number - 1) / (kDiggerLevels - 1);
  std::vector<std::string> rows(DiggerWorld::kRows, std::string(DiggerWorld::kColumns, DiggerWorld::kEarth));
  const auto put = [&](int c, int r, char ch) {
    if (DiggerWorld::inField(c, r)) rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = ch;
  };
  const auto get = [&](int c, int r) { return rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; };
  for (int walls = random.between(3, 6); walls > 0; --walls) {
    const int c = random.between(2, 17), r = random.between(3, 13), length = random.between(3, 6);
    const bool across = random.below(3) > 0;
    for (int k = 0; k < length; ++k) put(across ? c + k : c, across ? r : r + k, DiggerWorld::kWall);
  }
  int diamonds = 0;
  for (int r = 1; r <= DiggerWorld::kRows; ++r) {
    for (int c = 1; c <= DiggerWorld::kColumns; ++c) {
      if (get(c, r) != DiggerWorld::kEarth) continue;
      const int roll = random.below(100);
      if (roll < 10 + static_cast<int>(progress * 8))
        put(c, r, DiggerWorld::kBall);
      else if (roll < 17 + static_cast<int>(progress * 8)) {
        put(c, r, DiggerWorld::kDiamond);
        ++diamonds;
      } else if (roll < 22) {
        put(c, r, DiggerWorld::kEmpty);
      }
    }
  }
  if (random.below(3) == 0) {
    const int c = random.between(3, 17), r = random.between(6, 12);
    for (int k = 0; k < 3; ++k) put(c + k, r, DiggerWorld::kConverter);
    for (int k = 0; k < 3; ++k) put(c + k, r + 1, DiggerWorld::kEmpty);
  }
  // Caves with monsters: a corridor for one that goes to and fro, a room for one that roams.
  const std::string monsters = "pqor";
  for (int caves = 1 + static_cast<int>(progress * 3.5); caves > 0; --caves) {
    const char monster = monsters[static_cast<std::size_t>(random.below(4))];
    const int c = random.between(3, 15), r = random.between(6, 12);
    const int width = monster == DiggerWorld::kUpDown ? 1 : random.between(3, 5);
    const int height = monster == DiggerWorld::kSideways ? 1 : monster == DiggerWorld::kUpDown ? 3 : 2;
    // Earth all round, so that nothing falls or rolls in at the start.
    for (int dr = -1; dr <= height; ++dr) {
      for (int dc = -1; dc <= width; ++dc) {
        const bool inside = dr >= 0 && dr < height && dc >= 0 && dc < width;
        put(c + dc, r + dr, inside ? DiggerWorld::kEmpty : DiggerWorld::kEarth);
      }
    }
    put(c, r, monster);
  }
  DiggerLevel level;
  level.startColumn = random.between(1, 6);
  level.startRow = 1;
  put(level.startColumn, 1, DiggerWorld::kPlayer);
  put(level.startColumn, 2, DiggerWorld::kEarth);  // nothing falls on the figure at once
  put(random.between(14, 20), random.between(10, 14), DiggerWorld::kExit);
  level.rows = rows;
  level.needed = std::max(1, static_cast<int>(diamonds * (0.25 + 0.35 * progress)));
  return level;
}

}  // namespace

platform::Lines makeDiggerList(std::uint64_t seed) {
  platform::Random random(seed);
  platform::Lines list;
  for (int number = 1; number <= kDiggerLevels; ++number) {
    for (int tries = 0;; ++tries) {
      const DiggerLevel level = drawLevel(random, number);
      if (!planDiggerRun(level, 20'000)) continue;
      const platform::Lines lines = writeDiggerLevel(level);
      list.insert(list.end(), lines.begin(), lines.end());
      break;
    }
  }
  return list;
}

}  // namespace games
