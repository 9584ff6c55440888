#include "games/vexed/vexed.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace games {

Vexed::Vexed() { cells_.fill(kEmpty); }

Vexed::Vexed(const std::vector<std::string>& rows) : Vexed() {
  for (int row = 1; row <= kRows && row <= static_cast<int>(rows.size()); ++row) {
    const std::string& line = rows[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= kColumns && column <= static_cast<int>(line.size()); ++column) {
      const char c = line[static_cast<std::size_t>(column - 1)];
      cell({column, row}) = isBlock(c) || c == kWall ? c : kEmpty;
    }
  }
}

char Vexed::at(VexedCell at) const { return inField(at) ? cells_[index(at)] : kEmpty; }

std::string Vexed::text() const { return {cells_.begin(), cells_.end()}; }

bool Vexed::solved() const { return std::none_of(cells_.begin(), cells_.end(), isBlock); }

bool Vexed::pathFree(VexedCell from, int column) const {
  if (column < 1 || column > kColumns || column == from.column) return false;
  const int step = column > from.column ? 1 : -1;
  for (int c = from.column + step;; c += step) {
    if (at({c, from.row}) != kEmpty) return false;
    if (c == column) return true;
  }
}

void Vexed::slide(VexedCell& from, int column) {
  const VexedCell to{column, from.row};
  cell(to) = at(from);
  cell(from) = kEmpty;
  from = to;
}

VexedCell Vexed::dropAndTest(VexedCell at) {
  while (at.row < kRows && this->at({at.column, at.row + 1}) == kEmpty) {
    cell({at.column, at.row + 1}) = this->at(at);
    cell(at) = kEmpty;
    ++at.row;
    if (onFall) onFall();
  }
  testGroup(at);
  return at;
}

bool Vexed::testGroup(VexedCell start, VexedCell held) {
  const char colour = at(start);
  if (!isBlock(colour) || start == held) return false;
  std::vector<VexedCell> group{start};
  for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    for (VexedCell next{start.column + dc, start.row + dr}; at(next) == colour && !(next == held);
         next = {next.column + dc, next.row + dr}) {
      group.push_back(next);
    }
  }
  if (group.size() < 2) return false;
  if (onVanish) onVanish(group);
  for (const VexedCell c : group) cell(c) = kEmpty;
  return true;
}

void Vexed::settle(VexedCell held) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int column = 1; column <= kColumns; ++column) {
      if (column == held.column) continue;
      for (int row = 1; row < kRows; ++row) {
        if (row == held.row) continue;
        const VexedCell from{column, row}, below{column, row + 1};
        if (!isBlock(at(from)) || at(below) != kEmpty) continue;
        cell(below) = at(from);
        cell(from) = kEmpty;
        moved = true;
        if (onFall) onFall();
        testGroup(below, held);
      }
    }
  }
}

bool Vexed::play(const VexedMove& move) {
  VexedCell at = move.cell;
  if (!isBlock(this->at(at))) return false;
  const int column = at.column + (move.left ? -1 : 1);
  if (pathFree(at, column)) slide(at, column);
  dropAndTest(at);
  settle();
  return true;
}

std::string writeVexedMoves(const std::vector<VexedMove>& moves) {
  std::string text;
  for (const VexedMove& move : moves) {
    text += move.cell.column == 10 ? 'A' : static_cast<char>('0' + move.cell.column);
    text += static_cast<char>('0' + move.cell.row);
    text += move.left ? 'l' : 'r';
  }
  return text;
}

std::optional<std::vector<VexedMove>> readVexedMoves(std::string_view text) {
  if (text.size() % 3 != 0) return std::nullopt;
  std::vector<VexedMove> moves;
  for (std::size_t k = 0; k < text.size(); k += 3) {
    const char c = text[k], r = text[k + 1];
    const int column = c == 'A' ? 10 : c >= '1' && c <= '9' ? c - '0' : 0;
    if (column == 0 || r < '1' || r > '8') return std::nullopt;
    moves.push_back({{column, r - '0'}, text[k + 2] == 'l'});
  }
  return moves;
}

int vexedLevelCount(const platform::Lines& list) { return list.empty() ? 0 : std::max(0, base::textzuganz(list[0])); }

VexedLevel readVexedLevel(const platform::Lines& list, int level) {
  const auto header = std::find(list.begin(), list.end(), fmt::format("[{}", level));
  if (header == list.end() || list.end() - header < Vexed::kRows + 1) {
    throw platform::Error(fmt::format("Das Spiel {} fehlt in der Liste der Vexed-Puzzles.", level));
  }
  const std::vector<std::string> rows(header + 1, header + 1 + Vexed::kRows);
  const auto solution = header + 1 + Vexed::kRows;
  return {Vexed(rows), solution == list.end() ? std::string() : *solution};
}

namespace {

/// Every colour must come twice at least, or it can never vanish.
bool hopeless(const Vexed& board) {
  std::array<int, 13> count{};
  for (int row = 1; row <= Vexed::kRows; ++row) {
    for (int column = 1; column <= Vexed::kColumns; ++column) {
      const char c = board.at({column, row});
      if (Vexed::isBlock(c)) ++count[static_cast<std::size_t>(c - 'a')];
    }
  }
  return std::any_of(count.begin(), count.end(), [](int n) { return n == 1; });
}

}  // namespace

std::optional<std::vector<VexedMove>> solveVexed(const Vexed& board, std::size_t stateLimit) {
  struct Node {
    Vexed board;
    int parent;
    VexedMove move;
  };
  std::vector<Node> nodes{{board, -1, {}}};
  std::unordered_map<std::string, int> seen{{board.text(), 0}};
  int found = board.solved() ? 0 : -1;
  for (std::size_t next = 0; next < nodes.size() && found < 0 && nodes.size() < stateLimit; ++next) {
    for (int row = 1; row <= Vexed::kRows && found < 0; ++row) {
      for (int column = 1; column <= Vexed::kColumns && found < 0; ++column) {
        if (!Vexed::isBlock(nodes[next].board.at({column, row}))) continue;
        for (const bool left : {true, false}) {
          const int to = column + (left ? -1 : 1);
          if (nodes[next].board.at({to, row}) != Vexed::kEmpty || to < 1 || to > Vexed::kColumns) continue;
          Vexed after = nodes[next].board;
          after.play({{column, row}, left});
          if (hopeless(after) || !seen.emplace(after.text(), static_cast<int>(nodes.size())).second) continue;
          nodes.push_back({after, static_cast<int>(next), {{column, row}, left}});
          if (after.solved()) {
            found = static_cast<int>(nodes.size()) - 1;
            break;
          }
        }
      }
    }
  }
  if (found < 0) return std::nullopt;
  std::vector<VexedMove> moves;
  for (int node = found; nodes[static_cast<std::size_t>(node)].parent >= 0;
       node = nodes[static_cast<std::size_t>(node)].parent) {
    moves.push_back(nodes[static_cast<std::size_t>(node)].move);
  }
  std::reverse(moves.begin(), moves.end());
  return moves;
}

bool vexedMovesSolve(Vexed board, const std::vector<VexedMove>& moves) {
  for (const VexedMove& move : moves) {
    if (!board.play(move)) return false;
  }
  return board.solved();
}

// A level is a landscape of walls, a floor with hills and a ledge or two, on which blocks of a few colours are dropped
// at random. A level in which blocks vanish while they are dropped, or that the solver cannot clear, is thrown away; of
// several tries the one with the longest shortest solution is kept.
namespace {

std::vector<std::string> landscape(platform::Random& random) {
  std::vector<std::string> rows(Vexed::kRows, std::string(Vexed::kColumns, ' '));
  const auto wall = [&](int column, int row) {
    rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = Vexed::kWall;
  };
  int height = random.between(1, 2);
  const int leftWall = random.between(2, 6), rightWall = random.between(2, 6);
  for (int column = 1; column <= Vexed::kColumns; ++column) {
    height = std::clamp(height + random.between(-1, 1), 1, 4);
    int top = Vexed::kRows + 1 - height;
    if (column == 1) top = std::min(top, Vexed::kRows + 1 - leftWall);
    if (column == Vexed::kColumns) top = std::min(top, Vexed::kRows + 1 - rightWall);
    for (int row = top; row <= Vexed::kRows; ++row) wall(column, row);
  }
  for (int ledges = random.between(0, 2); ledges > 0; --ledges) {
    const int row = random.between(3, 5), column = random.between(2, 7), length = random.between(1, 3);
    for (int k = 0; k < length; ++k) wall(column + k, row);
  }
  return rows;
}

std::optional<Vexed> dropBlocks(platform::Random& random, const std::vector<std::string>& walls, int colours) {
  Vexed board(walls);
  std::string blocks;
  std::vector<char> palette{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'};
  random.shuffle(palette);
  for (int k = 0; k < colours; ++k) {
    blocks.append(static_cast<std::size_t>(random.below(3) == 0 ? 3 : 2), palette[static_cast<std::size_t>(k)]);
  }
  std::vector<std::string> rows = walls;
  for (const char block : blocks) {
    for (int tries = 0;; ++tries) {
      if (tries > 40) return std::nullopt;
      const int column = random.between(1, Vexed::kColumns), row = random.between(1, 3);
      char& c = rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
      if (c != ' ') continue;
      c = block;
      break;
    }
  }
  board = Vexed(rows);
  board.settle();
  int count = 0;
  for (int row = 1; row <= Vexed::kRows; ++row) {
    for (int column = 1; column <= Vexed::kColumns; ++column) {
      const char c = board.at({column, row});
      if (!Vexed::isBlock(c)) continue;
      ++count;
      if (board.at({column + 1, row}) == c || board.at({column, row + 1}) == c) return std::nullopt;
    }
  }
  if (count != static_cast<int>(blocks.size())) return std::nullopt;
  return board;
}

struct Made {
  Vexed board;
  std::vector<VexedMove> moves;
};

Made makeLevel(platform::Random& random, int number, int count) {
  const double progress = count > 1 ? static_cast<double>(number - 1) / (count - 1) : 0;
  const int colours = 2 + static_cast<int>(progress * 2.99);
  Made best;
  for (int tries = 0; tries < 10 || best.moves.empty(); ++tries) {
    const auto board = dropBlocks(random, landscape(random), colours);
    if (!board) continue;
    const auto moves = solveVexed(*board, 20'000);
    if (moves && moves->size() > best.moves.size()) best = {*board, *moves};
  }
  return best;
}

}  // namespace

platform::Lines makeVexedList(int count, std::uint64_t seed) {
  platform::Random random(seed);
  std::vector<Made> levels;
  for (int number = 1; number <= count; ++number) levels.push_back(makeLevel(random, number, count));
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Made& a, const Made& b) { return a.moves.size() < b.moves.size(); });
  platform::Lines list{std::to_string(count)};
  for (int number = 1; number <= count; ++number) {
    const Made& level = levels[static_cast<std::size_t>(number - 1)];
    list.push_back(fmt::format("[{}", number));
    const std::string text = level.board.text();
    for (int row = 0; row < Vexed::kRows; ++row)
      list.push_back(text.substr(static_cast<std::size_t>(row * Vexed::kColumns), Vexed::kColumns));
    list.push_back(writeVexedMoves(level.moves));
  }
  return list;
}

}  // namespace games
