#include "games/sokoban/sokoban.h"

#include <algorithm>
#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace games {
namespace {

constexpr std::array<int, 4> kRowStep{-1, 0, 1, 0};
constexpr std::array<int, 4> kColumnStep{0, 1, 0, -1};
constexpr std::array<int, 4> kOffset{-Sokoban::kWidth, 1, Sokoban::kWidth, -1};

int directionIndex(SokobanStep step) { return static_cast<int>(step); }

}  // namespace

std::optional<SokobanStep> sokobanStepOf(char character) {
  if (character < '0' || character > '3') return std::nullopt;
  return static_cast<SokobanStep>(character - '0');
}

char sokobanStepCharacter(SokobanStep step) { return static_cast<char>('0' + directionIndex(step)); }

Sokoban::Sokoban() {
  board_.fill(kWall);
  goals_.fill(kWall);
}

Sokoban::Sokoban(const std::vector<std::string>& rows, bool endsAtHeader) : Sokoban() {
  const int count = std::min(static_cast<int>(rows.size()), kRows);
  const int shift = (kRows - count) / 2;
  const int lastFloorRow = endsAtHeader ? kRows : shift + count;
  for (int row = 1; row <= lastFloorRow; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      board_[index(row, column)] = goals_[index(row, column)] = kFloor;
    }
  }
  for (int k = 0; k < count; ++k) {
    const std::string& text = rows[static_cast<std::size_t>(k)];
    const int row = k + 1 + shift;
    for (int column = 1; column <= kColumns; ++column) {
      const auto at = static_cast<std::size_t>(column - 1);
      char c = text.empty() ? kWall : at < text.size() ? text[at] : kFloor;
      char goal = c;
      if (c == kBoxOnGoal) c = kBox, goal = kGoal;
      if (c == kPlayerOnGoal) c = kPlayer, goal = kGoal;
      board_[index(row, column)] = c;
      goals_[index(row, column)] = goal;
    }
  }
}

std::optional<std::pair<int, int>> Sokoban::player() const {
  const auto found = std::find(board_.begin(), board_.end(), kPlayer);
  if (found == board_.end()) return std::nullopt;
  const auto at = static_cast<int>(found - board_.begin());
  return std::pair{at / kWidth, at % kWidth};
}

bool Sokoban::move(SokobanStep step) {
  ++steps_;
  const auto from = player();
  if (!from) return false;
  const int d = directionIndex(step);
  const int row = from->first + kRowStep[d], column = from->second + kColumnStep[d];
  if (row < 0 || row >= kHeight || column < 0 || column >= kWidth) return false;
  char& target = board_[index(row, column)];
  if (target != kFloor && target != kGoal) {
    const int behindRow = row + kRowStep[d], behindColumn = column + kColumnStep[d];
    if (target != kBox || behindRow < 0 || behindRow >= kHeight || behindColumn < 0 || behindColumn >= kWidth) {
      return false;
    }
    const char behind = board_[index(behindRow, behindColumn)];
    if (behind != kFloor && behind != kGoal) return false;
    save();
    board_[index(behindRow, behindColumn)] = kBox;
  } else {
    save();
  }
  target = kPlayer;
  board_[index(from->first, from->second)] = goal(from->first, from->second) ? kGoal : kFloor;
  return true;
}

void Sokoban::save() {
  std::move_backward(saved_.begin(), saved_.end() - 1, saved_.end());
  saved_[0] = board_;
  history_ = std::min(history_ + 1, kHistory);
}

bool Sokoban::takeBack() {
  if (history_ == 0) return false;
  board_ = saved_[0];
  std::move(saved_.begin() + 1, saved_.end(), saved_.begin());
  --history_;
  return true;
}

bool Sokoban::solved() const {
  for (std::size_t k = 0; k < board_.size(); ++k) {
    if (goals_[k] == kGoal && board_[k] != kBox) return false;
  }
  return true;
}

int sokobanLevelCount(const platform::Lines& list) { return list.empty() ? 0 : std::max(0, base::textzuganz(list[0])); }

std::string sokobanHeader(int level) {
  return level > 1000 ? fmt::format("[a{}", level - 1000) : fmt::format("[{}", level);
}

Sokoban readSokobanLevel(const platform::Lines& list, int level) {
  const auto header = std::find(list.begin(), list.end(), sokobanHeader(level));
  if (header == list.end())
    throw platform::Error(fmt::format("Die Spielstufe {} fehlt in der Liste der Level.", level));
  std::vector<std::string> rows;
  bool endsAtHeader = true;
  for (auto line = header + 1; line != list.end(); ++line) {
    if (!line->empty() && line->front() == '[') break;
    rows.push_back(*line);
    if (static_cast<int>(rows.size()) == Sokoban::kRows) {
      endsAtHeader = false;
      break;
    }
  }
  return Sokoban(rows, endsAtHeader);
}

// The solver works on cell indices of the board. A position is the figure's cell and the sorted cells of the boxes,
// packed 9 bits each into one number; two positions whose figure can reach the same cells are the same position.
namespace {

constexpr int kCells = Sokoban::kWidth * Sokoban::kHeight;
constexpr int kBits = 9;

struct Field {
  std::vector<bool> wall = std::vector<bool>(kCells, true);
  std::vector<bool> goal = std::vector<bool>(kCells, false);
  std::vector<bool> dead = std::vector<bool>(kCells, true);  ///< a box here can never reach a goal
};

using Boxes = std::vector<int>;

std::uint64_t pack(int player, const Boxes& boxes) {
  std::uint64_t key = static_cast<std::uint64_t>(player);
  for (const int box : boxes) key = key << kBits | static_cast<std::uint64_t>(box);
  return key;
}

Boxes unpack(std::uint64_t key, int count, int& player) {
  Boxes boxes(static_cast<std::size_t>(count));
  for (int k = count - 1; k >= 0; --k) {
    boxes[static_cast<std::size_t>(k)] = static_cast<int>(key & ((1U << kBits) - 1));
    key >>= kBits;
  }
  player = static_cast<int>(key);
  return boxes;
}

/// A box on a cell can be pushed to some goal, other boxes aside, if it can come there from a goal by pulling.
void markDeadCells(Field& field) {
  std::deque<int> open;
  for (int cell = 0; cell < kCells; ++cell) {
    if (field.goal[static_cast<std::size_t>(cell)]) {
      field.dead[static_cast<std::size_t>(cell)] = false;
      open.push_back(cell);
    }
  }
  while (!open.empty()) {
    const int cell = open.front();
    open.pop_front();
    for (const int offset : kOffset) {
      const int from = cell - offset, player = cell - 2 * offset;
      if (player < 0 || player >= kCells) continue;
      if (field.wall[static_cast<std::size_t>(from)] || field.wall[static_cast<std::size_t>(player)]) continue;
      if (!field.dead[static_cast<std::size_t>(from)]) continue;
      field.dead[static_cast<std::size_t>(from)] = false;
      open.push_back(from);
    }
  }
}

/// The cells the figure reaches from `start` without pushing, in a room whose neighbours lie `offsets` apart, marked in
/// `seen`; returns the smallest of them, which names the region the figure can be in.
int reach(const std::vector<bool>& wall, const std::vector<bool>& box, std::span<const int> offsets, int start,
          std::vector<bool>& seen) {
  std::fill(seen.begin(), seen.end(), false);
  std::vector<int> stack{start};
  seen[static_cast<std::size_t>(start)] = true;
  int smallest = start;
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    smallest = std::min(smallest, cell);
    for (const int offset : offsets) {
      const auto next = static_cast<std::size_t>(cell + offset);
      if (wall[next] || box[next] || seen[next]) continue;
      seen[next] = true;
      stack.push_back(static_cast<int>(next));
    }
  }
  return smallest;
}

int reach(const Field& field, const std::vector<bool>& box, int start, std::vector<bool>& seen) {
  return reach(field.wall, box, kOffset, start, seen);
}

/// The figure's shortest walk between two cells, boxes and walls in the way; empty if it is already there.
std::string walk(const Field& field, const std::vector<bool>& box, int from, int to) {
  std::vector<int> previous(kCells, -1);
  std::deque<int> open{from};
  previous[static_cast<std::size_t>(from)] = from;
  while (!open.empty() && previous[static_cast<std::size_t>(to)] < 0) {
    const int cell = open.front();
    open.pop_front();
    for (const int offset : kOffset) {
      const auto next = static_cast<std::size_t>(cell + offset);
      if (field.wall[next] || box[next] || previous[next] >= 0) continue;
      previous[next] = cell;
      open.push_back(static_cast<int>(next));
    }
  }
  std::string moves;
  for (int cell = to; cell != from; cell = previous[static_cast<std::size_t>(cell)]) {
    const int offset = cell - previous[static_cast<std::size_t>(cell)];
    const auto d = std::find(kOffset.begin(), kOffset.end(), offset) - kOffset.begin();
    moves += static_cast<char>('0' + d);
  }
  std::reverse(moves.begin(), moves.end());
  return moves;
}

struct Node {
  std::uint64_t key;
  int parent;
};

}  // namespace

std::optional<std::string> solveSokoban(const Sokoban& level, std::size_t stateLimit) {
  const auto start = level.player();
  if (!start) return std::nullopt;
  Field field;
  Boxes boxes;
  int goals = 0;
  for (int row = 0; row < Sokoban::kHeight; ++row) {
    for (int column = 0; column < Sokoban::kWidth; ++column) {
      const int cell = row * Sokoban::kWidth + column;
      const char c = level.at(row, column);
      const bool edge = row == 0 || column == 0 || row == Sokoban::kHeight - 1 || column == Sokoban::kWidth - 1;
      field.wall[static_cast<std::size_t>(cell)] = edge || c == Sokoban::kWall;
      field.goal[static_cast<std::size_t>(cell)] = level.goal(row, column);
      goals += level.goal(row, column) ? 1 : 0;
      if (c == Sokoban::kBox) boxes.push_back(cell);
    }
  }
  if (boxes.size() > kSokobanSolverMaxBoxes || static_cast<int>(boxes.size()) < goals) return std::nullopt;
  markDeadCells(field);
  const int count = static_cast<int>(boxes.size());
  const auto isSolved = [&](const Boxes& at) {
    return std::count_if(at.begin(), at.end(), [&](int c) { return field.goal[static_cast<std::size_t>(c)]; }) == goals;
  };

  std::vector<Node> nodes{{pack(start->first * Sokoban::kWidth + start->second, boxes), -1}};
  std::unordered_set<std::uint64_t> queued{nodes[0].key}, expanded;
  std::vector<bool> box(kCells, false), seen(kCells, false);
  int found = -1;
  for (std::size_t next = 0; next < nodes.size() && found < 0; ++next) {
    int player = 0;
    Boxes at = unpack(nodes[next].key, count, player);
    if (isSolved(at)) {
      found = static_cast<int>(next);
      break;
    }
    std::fill(box.begin(), box.end(), false);
    for (const int cell : at) box[static_cast<std::size_t>(cell)] = true;
    const int canonical = reach(field, box, player, seen);
    if (!expanded.insert(pack(canonical, at)).second) continue;
    if (expanded.size() > stateLimit) return std::nullopt;
    for (std::size_t k = 0; k < at.size(); ++k) {
      for (const int offset : kOffset) {
        const int cell = at[k], behind = cell - offset, target = cell + offset;
        if (!seen[static_cast<std::size_t>(behind)]) continue;
        if (field.wall[static_cast<std::size_t>(target)] || box[static_cast<std::size_t>(target)]) continue;
        if (field.dead[static_cast<std::size_t>(target)]) continue;
        Boxes moved = at;
        moved[k] = target;
        std::sort(moved.begin(), moved.end());
        const std::uint64_t key = pack(cell, moved);
        if (!queued.insert(key).second) continue;
        nodes.push_back({key, static_cast<int>(next)});
      }
    }
  }
  if (found < 0) return std::nullopt;

  // The pushes from the start, each turned into the figure's walk to the box and the push.
  std::vector<std::uint64_t> chain;
  for (int node = found; node >= 0; node = nodes[static_cast<std::size_t>(node)].parent) {
    chain.push_back(nodes[static_cast<std::size_t>(node)].key);
  }
  std::reverse(chain.begin(), chain.end());
  std::string moves;
  int player = 0;
  Boxes at = unpack(chain[0], count, player);
  for (std::size_t k = 1; k < chain.size(); ++k) {
    int pushedFrom = 0;
    const Boxes after = unpack(chain[k], count, pushedFrom);
    int target = -1;
    for (const int cell : after) {
      if (std::find(at.begin(), at.end(), cell) == at.end()) target = cell;
    }
    const int offset = target - pushedFrom;
    std::fill(box.begin(), box.end(), false);
    for (const int cell : at) box[static_cast<std::size_t>(cell)] = true;
    moves += walk(field, box, player, pushedFrom - offset);
    moves += static_cast<char>('0' + (std::find(kOffset.begin(), kOffset.end(), offset) - kOffset.begin()));
    player = pushedFrom;
    at = after;
  }
  return moves;
}

int sokobanPushes(const Sokoban& level, const std::string& moves) {
  Sokoban game = level;
  int pushes = 0;
  for (const char c : moves) {
    const auto step = sokobanStepOf(c);
    if (!step) continue;
    const Sokoban before = game;
    game.move(*step);
    int boxesMoved = 0;
    for (int row = 0; row < Sokoban::kHeight; ++row) {
      for (int column = 0; column < Sokoban::kWidth; ++column) {
        boxesMoved += before.at(row, column) == Sokoban::kBox && game.at(row, column) != Sokoban::kBox ? 1 : 0;
      }
    }
    pushes += boxesMoved;
  }
  return pushes;
}

bool sokobanMovesSolve(Sokoban level, const std::string& moves) {
  for (const char c : moves) {
    if (const auto step = sokobanStepOf(c)) level.move(*step);
  }
  return level.solved();
}

// Levels are made backwards: boxes stand on their goals in a room with a few inner walls, and the figure walks about
// at random, now and then pulling a box behind it. Whatever position that leaves can be solved by pushing the boxes
// back; the solver then finds the shortest way, and of several tries the level that needs the most pushes is kept.
namespace {

struct Room {
  int width = 0, height = 0;  ///< inner cells, without the ring of walls
  std::vector<std::string> rows;
};

bool floorConnected(const Room& room) {
  std::vector<std::pair<int, int>> stack;
  std::vector<std::vector<bool>> seen(static_cast<std::size_t>(room.height + 2),
                                      std::vector<bool>(static_cast<std::size_t>(room.width + 2), false));
  int floors = 0;
  for (int r = 1; r <= room.height; ++r) {
    for (int c = 1; c <= room.width; ++c) {
      if (room.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != ' ') continue;
      ++floors;
      if (stack.empty() && floors == 1) {
        stack.emplace_back(r, c);
        seen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
      }
    }
  }
  int reached = 0;
  while (!stack.empty()) {
    const auto [r, c] = stack.back();
    stack.pop_back();
    ++reached;
    for (int d = 0; d < 4; ++d) {
      const int nr = r + kRowStep[d], nc = c + kColumnStep[d];
      if (room.rows[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] != ' ') continue;
      if (seen[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)]) continue;
      seen[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] = true;
      stack.emplace_back(nr, nc);
    }
  }
  return reached == floors && floors > 0;
}

Room makeRoom(platform::Random& random, int width, int height, int innerWalls) {
  Room room{width, height, {}};
  for (int tries = 0;; ++tries) {
    room.rows.assign(static_cast<std::size_t>(height + 2), std::string(static_cast<std::size_t>(width + 2), 'M'));
    for (int r = 1; r <= height; ++r) {
      for (int c = 1; c <= width; ++c) room.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ' ';
    }
    // Cut the corners of the rectangle a little, then set short runs of wall inside.
    for (int k = 0; k < 4; ++k) {
      const int cw = random.between(0, width / 3), ch = random.between(0, height / 3);
      for (int r = 0; r < ch; ++r) {
        for (int c = 0; c < cw; ++c) {
          const int row = k < 2 ? 1 + r : height - r, column = k % 2 == 0 ? 1 + c : width - c;
          room.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 'M';
        }
      }
    }
    for (int k = 0; k < innerWalls; ++k) {
      const int r = random.between(2, height - 1), c = random.between(2, width - 1);
      const int length = random.between(1, 3);
      const bool across = random.below(2) == 0;
      for (int j = 0; j < length; ++j) {
        const int row = across ? r : std::min(height, r + j), column = across ? std::min(width, c + j) : c;
        room.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 'M';
      }
    }
    if (floorConnected(room) || tries > 50) return room;
  }
}

/// The position that lies the most pulls away from the solved one, found breadth first: boxes on their goals, the
/// figure in any part of the room, then pulls until no new position comes up or `limit` have been looked at. As
/// many pulls solve it by pushing back, and no fewer.
std::optional<std::vector<std::string>> farthestStart(const Room& room, const std::vector<int>& goals, int& depth,
                                                      std::size_t limit) {
  const int width = room.width + 2, cells = width * (room.height + 2);
  const std::array<int, 4> offsets{-width, 1, width, -1};
  std::vector<bool> wall(static_cast<std::size_t>(cells));
  for (int cell = 0; cell < cells; ++cell) {
    wall[static_cast<std::size_t>(cell)] =
        room.rows[static_cast<std::size_t>(cell / width)][static_cast<std::size_t>(cell % width)] != ' ';
  }
  std::vector<bool> box(static_cast<std::size_t>(cells)), seen(static_cast<std::size_t>(cells));
  const auto region = [&](int start) { return reach(wall, box, offsets, start, seen); };
  Boxes sorted = goals;
  std::sort(sorted.begin(), sorted.end());
  const int count = static_cast<int>(sorted.size());
  struct Pulled {
    std::uint64_t key;
    int depth;
  };
  std::vector<Pulled> nodes;
  std::unordered_set<std::uint64_t> queued, expanded;
  for (const int cell : sorted) box[static_cast<std::size_t>(cell)] = true;
  for (int cell = 0; cell < cells; ++cell) {
    if (wall[static_cast<std::size_t>(cell)] || box[static_cast<std::size_t>(cell)]) continue;
    const std::uint64_t key = pack(region(cell), sorted);
    if (queued.insert(key).second) nodes.push_back({key, 0});
  }
  std::size_t deepest = 0;
  for (std::size_t next = 0; next < nodes.size() && expanded.size() < limit; ++next) {
    int player = 0;
    const Boxes at = unpack(nodes[next].key, count, player);
    std::fill(box.begin(), box.end(), false);
    for (const int cell : at) box[static_cast<std::size_t>(cell)] = true;
    if (!expanded.insert(pack(region(player), at)).second) continue;
    if (nodes[next].depth > nodes[deepest].depth) deepest = next;
    for (std::size_t k = 0; k < at.size(); ++k) {
      for (const int offset : offsets) {
        const int stand = at[k] - offset, to = stand - offset;
        if (!seen[static_cast<std::size_t>(stand)]) continue;
        if (wall[static_cast<std::size_t>(to)] || box[static_cast<std::size_t>(to)]) continue;
        Boxes moved = at;
        moved[k] = stand;
        std::sort(moved.begin(), moved.end());
        const std::uint64_t key = pack(to, moved);
        if (queued.insert(key).second) nodes.push_back({key, nodes[next].depth + 1});
      }
    }
  }
  depth = nodes.empty() ? 0 : nodes[deepest].depth;
  if (depth == 0) return std::nullopt;
  int player = 0;
  const Boxes at = unpack(nodes[deepest].key, count, player);
  std::vector<std::string> level = room.rows;
  for (int cell = 0; cell < cells; ++cell) {
    const bool isGoal = std::find(goals.begin(), goals.end(), cell) != goals.end();
    const bool isBox = std::find(at.begin(), at.end(), cell) != at.end();
    char& out = level[static_cast<std::size_t>(cell / width)][static_cast<std::size_t>(cell % width)];
    if (cell == player)
      out = isGoal ? Sokoban::kPlayerOnGoal : Sokoban::kPlayer;
    else if (isBox)
      out = isGoal ? Sokoban::kBoxOnGoal : Sokoban::kBox;
    else if (isGoal)
      out = Sokoban::kGoal;
  }
  return level;
}

/// Walls that touch no floor become outside, and the level is moved to the middle of the 23 columns.
std::vector<std::string> tidy(const std::vector<std::string>& level) {
  const int height = static_cast<int>(level.size()), width = static_cast<int>(level[0].size());
  std::vector<std::string> out = level;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (level[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 'M') continue;
      bool touches = false;
      for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
          const int rr = r + dr, cc = c + dc;
          if (rr < 0 || cc < 0 || rr >= height || cc >= width) continue;
          touches |= level[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != 'M';
        }
      }
      if (!touches) out[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ' ';
    }
  }
  const std::string margin(static_cast<std::size_t>((Sokoban::kColumns - width) / 2), ' ');
  for (std::string& row : out) {
    row = margin + row;
    while (row.size() > 1 && row.back() == ' ') row.pop_back();
  }
  return out;
}

struct Candidate {
  std::vector<std::string> rows;
  std::string moves;
  int pushes = 0;
};

Candidate makeLevel(platform::Random& random, int number, int count) {
  // Rooms and box counts grow with the level number.
  const double progress = count > 1 ? static_cast<double>(number - 1) / (count - 1) : 0;
  const int boxes = 2 + static_cast<int>(progress * 2.99);
  Candidate best;
  for (int tries = 0; tries < 8 || best.moves.empty(); ++tries) {
    const int width = random.between(5, 6 + static_cast<int>(progress * 3));
    const int height = random.between(4, 5 + static_cast<int>(progress * 2));
    const Room room = makeRoom(random, width, height, random.between(1, 1 + width * height / 12));
    std::vector<int> floor;
    for (int r = 1; r <= height; ++r) {
      for (int c = 1; c <= width; ++c) {
        if (room.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == ' ')
          floor.push_back(r * (width + 2) + c);
      }
    }
    if (static_cast<int>(floor.size()) < boxes + 6) continue;
    random.shuffle(floor);
    int pulls = 0;
    const auto start = farthestStart(room, {floor.begin(), floor.begin() + boxes}, pulls, 150'000);
    if (!start || pulls <= best.pushes) continue;
    const std::vector<std::string> rows = tidy(*start);
    const auto moves = solveSokoban(Sokoban(rows), 400'000);
    if (!moves) continue;
    best = {rows, *moves, sokobanPushes(Sokoban(rows), *moves)};
  }
  return best;
}

}  // namespace

SokobanLists makeSokobanLists(int count, std::uint64_t seed) {
  platform::Random random(seed);
  std::vector<Candidate> levels;
  for (int number = 1; number <= count; ++number) levels.push_back(makeLevel(random, number, count));
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Candidate& a, const Candidate& b) { return a.pushes < b.pushes; });
  SokobanLists lists;
  lists.levels.push_back(std::to_string(count));
  for (int number = 1; number <= count; ++number) {
    const Candidate& level = levels[static_cast<std::size_t>(number - 1)];
    lists.levels.push_back(sokobanHeader(number));
    lists.levels.insert(lists.levels.end(), level.rows.begin(), level.rows.end());
    lists.solutions.push_back(level.moves);
  }
  lists.levels.push_back(sokobanHeader(count + 1));
  return lists;
}

}  // namespace games
