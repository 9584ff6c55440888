#include "puzzles/slider/slider_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text.h"

namespace puzzles {
namespace {

constexpr int kMaxFields = 25;
constexpr long long kStatsEvery = 1024;

/// A position packed into five bits a field, the first field highest, so that keys compare as the fields read in
/// order. The blank counts as 31, after every tile.
using Key = unsigned __int128;

struct KeyHash {
  std::size_t operator()(Key key) const {
    const auto low = static_cast<std::uint64_t>(key), high = static_cast<std::uint64_t>(key >> 64);
    std::uint64_t h = low * 0x9E3779B97F4A7C15 ^ (high + 0x632BE59BD9B4E019) * 0xC2B2AE3D27D4EB4F;
    return static_cast<std::size_t>(h ^ h >> 29);
  }
};

/// A hash table of positions with open addressing: the search spends most of its time finding positions again.
template <class Value>
class PositionTable {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

  Value* find(Key key) {
    const std::size_t at = slotOf(key);
    return slots_[at].used ? &slots_[at].value : nullptr;
  }

  void set(Key key, Value value) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[slotOf(key)];
    if (!slot.used) ++count_;
    slot = {key, value, true};
  }

  /// Moves the entries behind the erased one back, so that no search for them stops at the gap.
  void erase(Key key) {
    std::size_t gap = slotOf(key);
    if (!slots_[gap].used) return;
    slots_[gap].used = false;
    --count_;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (gap + 1) & mask; slots_[next].used; next = (next + 1) & mask) {
      const std::size_t home = KeyHash{}(slots_[next].key) & mask;
      // The entry may stay where it is if its home lies after the gap, up to itself.
      const bool stays = gap < next ? (gap < home && home <= next) : (gap < home || home <= next);
      if (stays) continue;
      slots_[gap] = slots_[next];
      slots_[next].used = false;
      gap = next;
    }
  }

 private:
  struct Slot {
    Key key = 0;
    Value value{};
    bool used = false;
  };

  /// The slot that holds the key, or the free one where it would go.
  std::size_t slotOf(Key key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = KeyHash{}(key)&mask;
    while (slots_[at].used && slots_[at].key != key) at = (at + 1) & mask;
    return at;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.used) set(slot.key, slot.value);
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::size_t count_ = 0;
};

struct Node {
  std::array<std::uint8_t, kMaxFields> tiles{};
  int parent = -1;
  char move = ' ';
  std::uint8_t blank = 0;
  int h = 0;           ///< Manhattan distance.
  std::int64_t g = 0;  ///< The sum of h over the node and its ancestors.
  std::int64_t f = 0;  ///< Priority, smaller first.
};

/// A move undone by the next one is never made.
bool undoes(char move, char previous) {
  return (move == 'D' && previous == 'U') || (move == 'U' && previous == 'D') || (move == 'L' && previous == 'R') ||
         (move == 'R' && previous == 'L');
}

class Search {
 public:
  Search(SliderSize size, const SliderSearch& hooks) : size_(size), hooks_(hooks) {
    const SliderTiles goal = orderedTiles(size);
    for (int field = 0; field < size.fields(); ++field) goalField_[goal[static_cast<std::size_t>(field)]] = field;
  }

  SliderSolution run(const SliderTiles& start) {
    SliderSolution result;
    stats_.startText = sliderText(start);
    stats_.endText = sliderText(orderedTiles(size_));
    stats_.startTicks = stats_.endTicks = platform::ticks();
    Node root;
    std::copy(start.begin(), start.end(), root.tiles.begin());
    root.blank = static_cast<std::uint8_t>(blankField(start));
    root.h = manhattanDistance(size_, start);
    estimate(root, 0);
    open(add(root));
    while (!openIndex_.empty() && (!hooks_.keepGoing || hooks_.keepGoing())) {
      if (stats_.expansions >= hooks_.maxExpansions) {
        result.exhausted = true;
        break;
      }
      const int index = takeFirst();
      if (nodes_[static_cast<std::size_t>(index)].h == 0) {
        result.moves = pathTo(index);
        stats_.closed = std::max(stats_.closed, static_cast<long long>(closed_.size()));
        break;
      }
      if (++stats_.expansions % kStatsEvery == 0) report();
      expand(index);
      closed_.set(keyOf(nodes_[static_cast<std::size_t>(index)]), nodes_[static_cast<std::size_t>(index)].f);
    }
    stats_.endTicks = std::max(stats_.startTicks, platform::ticks());
    if (result.moves) stats_.movedTiles = movedTiles(start, *result.moves);
    result.stats = stats_;
    return result;
  }

 private:
  int distance(int tile, int field) const {
    const int goal = goalField_[tile];
    return std::abs(size_.row(field) - size_.row(goal)) + std::abs(size_.column(field) - size_.column(goal));
  }

  /// The priority from h and the ancestors' sum, which `g` holds on entry.
  void estimate(Node& node, std::int64_t ancestors) const {
    node.f = static_cast<std::int64_t>(hooks_.weight) * node.h + ancestors;
    node.g = ancestors + node.h;
  }

  Key keyOf(const Node& node) const {
    Key key = 0;
    for (int field = 0; field < size_.fields(); ++field) {
      const std::uint8_t tile = node.tiles[static_cast<std::size_t>(field)];
      key = key << 5 | (tile == 0 ? 31u : tile);
    }
    return key;
  }

  /// The open position of the smallest priority, taken out of the open ones.
  int takeFirst() {
    for (;;) {
      const OpenEntry first = open_.top();
      open_.pop();
      const int* known = openIndex_.find(first.key);
      if (known == nullptr || *known != first.index) continue;  // replaced by a better one
      openIndex_.erase(first.key);
      return first.index;
    }
  }

  int add(const Node& node) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  void open(int index) {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    open_.push({node.f, keyOf(node), index});
    openIndex_.set(keyOf(node), index);
  }

  void expand(int index) {
    const Node node = nodes_[static_cast<std::size_t>(index)];
    const int p = node.blank;
    if (size_.column(p) > 0) addChild(index, p, p - 1, 'L');
    if (size_.row(p) > 0) addChild(index, p, p - size_.columns, 'U');
    if (size_.column(p) < size_.columns - 1) addChild(index, p, p + 1, 'R');
    if (size_.row(p) < size_.rows - 1) addChild(index, p, p + size_.columns, 'D');
  }

  void addChild(int parentIndex, int old, int blank, char move) {
    const Node& parent = nodes_[static_cast<std::size_t>(parentIndex)];
    if (undoes(move, parent.move)) return;
    Node child = parent;
    child.parent = parentIndex;
    child.move = move;
    const std::uint8_t tile = parent.tiles[static_cast<std::size_t>(blank)];
    child.tiles[static_cast<std::size_t>(old)] = tile;
    child.tiles[static_cast<std::size_t>(blank)] = 0;
    child.blank = static_cast<std::uint8_t>(blank);
    child.h = parent.h + distance(tile, old) - distance(tile, blank);
    estimate(child, parent.g);
    const Key key = keyOf(child);
    // A closed position reached again at no lower priority stays closed: opened again, it would be expanded round
    // and round the cycles of moves. Reached more cheaply, it no longer counts as closed and is opened again.
    if (const std::int64_t* closed = closed_.find(key)) {
      if (*closed <= child.f) return;
      closed_.erase(key);
    }
    if (const int* known = openIndex_.find(key)) {
      if (nodes_[static_cast<std::size_t>(*known)].f <= child.f) return;
      openIndex_.erase(key);  // its entry in the queue is skipped from now on
    }
    open(add(child));
  }

  std::string pathTo(int index) const {
    std::string moves;
    for (; nodes_[static_cast<std::size_t>(index)].parent >= 0;
         index = nodes_[static_cast<std::size_t>(index)].parent) {
      moves += nodes_[static_cast<std::size_t>(index)].move;
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
  }

  std::vector<int> movedTiles(const SliderTiles& start, const std::string& moves) const {
    std::vector<int> tiles;
    SliderTiles board = start;
    for (const int field : blankPath(size_, blankField(start), moves).value_or(std::vector<int>{})) {
      tiles.push_back(board[static_cast<std::size_t>(field)]);
      slideTile(board, field);
    }
    return tiles;
  }

  void report() {
    stats_.closed = std::max(stats_.closed, static_cast<long long>(closed_.size()));
    stats_.endTicks = std::max(stats_.startTicks, platform::ticks());
    if (hooks_.onStats) hooks_.onStats(stats_);
  }

  SliderSize size_;
  const SliderSearch& hooks_;
  std::array<int, kMaxFields> goalField_{};
  std::vector<Node> nodes_;
  struct OpenEntry {
    std::int64_t f;
    Key key;
    int index;
    bool operator>(const OpenEntry& other) const { return f != other.f ? f > other.f : key > other.key; }
  };
  /// The open positions by priority and then by their fields, so that the order is the same on every machine; an
  /// entry whose position has been reached more cheaply since stays behind and is skipped.
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
  /// The open positions, each with its node.
  PositionTable<int> openIndex_;
  /// The priorities of the expanded positions.
  PositionTable<std::int64_t> closed_;
  SliderStats stats_;
};

}  // namespace

SliderTiles orderedTiles(SliderSize size) {
  SliderTiles tiles(static_cast<std::size_t>(size.fields()));
  for (int field = 0; field + 1 < size.fields(); ++field)
    tiles[static_cast<std::size_t>(field)] = static_cast<std::uint8_t>(field + 1);
  return tiles;
}

int sliderParity(SliderSize size, const SliderTiles& tiles) {
  int sum = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i] == 0) {
      if (size.columns % 2 == 0) sum += static_cast<int>(i) / size.columns + 1;
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) sum += tiles[j] > tiles[i] ? 1 : 0;
  }
  return sum % 2;
}

bool sliderSolvable(SliderSize size, const SliderTiles& tiles) {
  return sliderParity(size, tiles) == sliderParity(size, orderedTiles(size));
}

int manhattanDistance(SliderSize size, const SliderTiles& tiles) {
  int sum = 0;
  for (int field = 0; field < size.fields(); ++field) {
    const int tile = tiles[static_cast<std::size_t>(field)];
    if (tile == 0) continue;
    const int goal = tile - 1;
    sum += std::abs(size.row(field) - size.row(goal)) + std::abs(size.column(field) - size.column(goal));
  }
  return sum;
}

int blankField(const SliderTiles& tiles) {
  return static_cast<int>(std::find(tiles.begin(), tiles.end(), 0) - tiles.begin());
}

std::string sliderText(const SliderTiles& tiles) {
  std::vector<std::string> numbers;
  for (const std::uint8_t tile : tiles) numbers.push_back(std::to_string(tile));
  return "(" + platform::join(numbers, ",") + ")";
}

std::optional<std::vector<int>> blankPath(SliderSize size, int blank, const std::string& moves) {
  std::vector<int> fields;
  for (const char move : moves) {
    const int column = size.column(blank), row = size.row(blank);
    if (move == 'L' && column > 0) {
      blank -= 1;
    } else if (move == 'R' && column < size.columns - 1) {
      blank += 1;
    } else if (move == 'U' && row > 0) {
      blank -= size.columns;
    } else if (move == 'D' && row < size.rows - 1) {
      blank += size.columns;
    } else {
      return std::nullopt;
    }
    fields.push_back(blank);
  }
  return fields;
}

void slideTile(SliderTiles& tiles, int field) {
  const int blank = blankField(tiles);
  std::swap(tiles[static_cast<std::size_t>(blank)], tiles[static_cast<std::size_t>(field)]);
}

std::string shuffleSlider(SliderSize size, SliderTiles& tiles, int count, platform::Random& random) {
  std::string moves;
  while (static_cast<int>(moves.size()) < count) {
    const char move = "LURD"[random.below(4)];
    if (!moves.empty() && undoes(move, moves.back())) continue;
    const auto path = blankPath(size, blankField(tiles), std::string(1, move));
    if (!path) continue;
    slideTile(tiles, path->front());
    moves += move;
  }
  return moves;
}

SliderSolution solveSlider(SliderSize size, const SliderTiles& start, const SliderSearch& search) {
  return Search(size, search).run(start);
}

}  // namespace puzzles
