#include "puzzles/gridpuzzles/kakuro.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kDigitSets = 512;  ///< Sets of the digits 1..9, digit d as bit d - 1.
constexpr int kLargestSum = 45;
constexpr int kFillings = 400;        ///< Random fillings of a layout before it is given up.
constexpr int kChanges = 80;          ///< Changes of one filling towards a single solution.
constexpr long long kBudget = 30000;  ///< Steps of a count before the filling is dropped.

constexpr double kSpread = 1.5;  ///< How far chance outweighs the preference for small and large digits.

constexpr base::Cell kRight{1, 0}, kDown{0, 1};

/// For a set of free digits, a number of open cells and the sum they still need: the digits that some choice of
/// that many different free digits with that sum uses.
class Choices {
 public:
  Choices() : table_(static_cast<std::size_t>(kDigitSets * (kKakuroLongestRun + 1) * (kLargestSum + 1)), 0) {
    for (int subset = 0; subset < kDigitSets; ++subset) {
      int sum = 0;
      for (int digit = 1; digit <= 9; ++digit) sum += (subset >> (digit - 1) & 1) * digit;
      for (int free = subset; free < kDigitSets; free = (free + 1) | subset)
        table_[index(free, std::popcount(static_cast<unsigned>(subset)), sum)] |= static_cast<std::uint16_t>(subset);
    }
  }
  int of(int free, int cells, int sum) const {
    if (sum < 0 || sum > kLargestSum || cells < 0 || cells > kKakuroLongestRun) return 0;
    return table_[index(free, cells, sum)];
  }

 private:
  static std::size_t index(int free, int cells, int sum) {
    return static_cast<std::size_t>((free * (kKakuroLongestRun + 1) + cells) * (kLargestSum + 1) + sum);
  }
  std::vector<std::uint16_t> table_;
};

const Choices& choices() {
  static const Choices table;
  return table;
}

int bitOf(int digit) { return 1 << (digit - 1); }

/// The white cells in reading order and the two runs of each.
struct RunMap {
  std::vector<base::Cell> cells;
  std::vector<std::array<int, 2>> runsOf;
  std::vector<KakuroRun> runs;

  explicit RunMap(const KakuroGame& game) : runs(kakuroRuns(game)) {
    Grid runAcross, runDown;
    for (std::size_t k = 0; k < runs.size(); ++k) {
      for (const base::Cell& cell : runs[k].cells)
        (runs[k].across ? runAcross : runDown).at(cell.column, cell.row) = static_cast<int>(k) + 1;
    }
    for (int r = 1; r <= game.rows; ++r) {
      for (int c = 1; c <= game.columns; ++c) {
        if (!game.white.at(c, r)) continue;
        cells.push_back({c, r});
        runsOf.push_back({runAcross.at(c, r) - 1, runDown.at(c, r) - 1});
      }
    }
  }
};

/// The search of `countKakuro`: each run keeps the sum it still needs, its open cells and the digits it has used.
class KakuroSearch {
 public:
  struct Step {
    int cell;
    int digit;
  };

  KakuroSearch(const KakuroGame& game, const RunMap& map) : map_(&map), digits_(map.cells.size(), 0) {
    for (const KakuroRun& run : map.runs) {
      const Grid& sums = run.across ? game.across : game.down;
      runs_.push_back({sums.at(run.clue.column, run.clue.row), static_cast<int>(run.cells.size()), 0});
    }
    open_ = static_cast<int>(digits_.size());
  }

  bool complete() const { return open_ == 0; }

  std::vector<Step> nextSteps() const {
    int best = -1, bestMask = 0, bestCount = 10;
    for (std::size_t k = 0; k < digits_.size(); ++k) {
      if (digits_[k]) continue;
      int mask = (1 << 9) - 1;
      for (const int run : map_->runsOf[k]) {
        const RunState& state = runs_[static_cast<std::size_t>(run)];
        mask &= choices().of(~state.used & (kDigitSets - 1), state.open, state.sum);
      }
      const int count = std::popcount(static_cast<unsigned>(mask));
      if (count == 0) return {};
      if (count < bestCount) {
        best = static_cast<int>(k), bestMask = mask, bestCount = count;
        if (count == 1) break;
      }
    }
    std::vector<Step> steps;
    for (int digit = 1; digit <= 9; ++digit) {
      if (bestMask & bitOf(digit)) steps.push_back({best, digit});
    }
    return steps;
  }

  void apply(const Step& step) {
    digits_[static_cast<std::size_t>(step.cell)] = step.digit;
    --open_;
    for (const int run : map_->runsOf[static_cast<std::size_t>(step.cell)]) {
      RunState& state = runs_[static_cast<std::size_t>(run)];
      state.sum -= step.digit, state.open -= 1, state.used |= bitOf(step.digit);
    }
  }
  void undo(const Step& step) {
    digits_[static_cast<std::size_t>(step.cell)] = 0;
    ++open_;
    for (const int run : map_->runsOf[static_cast<std::size_t>(step.cell)]) {
      RunState& state = runs_[static_cast<std::size_t>(run)];
      state.sum += step.digit, state.open += 1, state.used &= ~bitOf(step.digit);
    }
  }

  Grid grid() const {
    Grid grid;
    for (std::size_t k = 0; k < digits_.size(); ++k) grid.at(map_->cells[k].column, map_->cells[k].row) = digits_[k];
    return grid;
  }

 private:
  struct RunState {
    int sum;
    int open;
    int used;
  };
  const RunMap* map_;
  std::vector<int> digits_;
  std::vector<RunState> runs_;
  int open_ = 0;
};

/// The digits already used in the runs of a cell, the cell itself left out.
int usedBeside(const Grid& digits, const RunMap& map, std::size_t cell) {
  int used = 0;
  for (const int run : map.runsOf[cell]) {
    for (const base::Cell& other : map.runs[static_cast<std::size_t>(run)].cells) {
      if (other != map.cells[cell] && digits.at(other.column, other.row))
        used |= bitOf(digits.at(other.column, other.row));
    }
  }
  return used;
}

/// Fills the white cells in reading order with random digits that their runs do not have yet; false if the search
/// runs too long.
bool randomFilling(Grid& digits, const RunMap& map, platform::Random& random) {
  digits.clear();
  long long steps = 0;
  const std::function<bool(std::size_t)> fill = [&](std::size_t k) {
    if (k == map.cells.size()) return true;
    if (++steps > 20000) return false;
    // Small and large digits first, more often than not: their sums can be made in fewer ways.
    std::vector<std::pair<double, int>> options;
    const int used = usedBeside(digits, map, k);
    for (int digit = 1; digit <= 9; ++digit) {
      if (!(used & bitOf(digit))) options.push_back({std::abs(digit - 5) + kSpread * random.real(), digit});
    }
    std::ranges::sort(options, std::greater{});
    const base::Cell cell = map.cells[k];
    for (const auto& [weight, digit] : options) {
      digits.at(cell.column, cell.row) = digit;
      if (fill(k + 1)) return true;
    }
    digits.at(cell.column, cell.row) = 0;
    return false;
  };
  return fill(0);
}

/// The number of sets of different digits of a size with a sum.
int ways(int cells, int sum) {
  static const auto table = [] {
    std::array<std::array<int, kLargestSum + 1>, kKakuroLongestRun + 1> counts{};
    for (int subset = 0; subset < kDigitSets; ++subset) {
      int total = 0;
      for (int digit = 1; digit <= 9; ++digit) total += (subset >> (digit - 1) & 1) * digit;
      ++counts[static_cast<std::size_t>(std::popcount(static_cast<unsigned>(subset)))][static_cast<std::size_t>(total)];
    }
    return counts;
  }();
  return table[static_cast<std::size_t>(cells)][static_cast<std::size_t>(sum)];
}

/// Gives one of the cells where two fillings differ another digit that its runs allow, the one whose new sums can
/// be made in the fewest ways; false if none can change.
bool changeWhereTheyDiffer(Grid& digits, const Grid& other, const RunMap& map, platform::Random& random) {
  std::vector<std::size_t> differing;
  for (std::size_t k = 0; k < map.cells.size(); ++k) {
    const base::Cell cell = map.cells[k];
    if (digits.at(cell.column, cell.row) != other.at(cell.column, cell.row)) differing.push_back(k);
  }
  random.shuffle(differing);
  for (const std::size_t k : differing) {
    const base::Cell cell = map.cells[k];
    const int current = digits.at(cell.column, cell.row);
    const int refused = usedBeside(digits, map, k) | bitOf(current) | bitOf(other.at(cell.column, cell.row));
    int best = 0;
    double fewest = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      if (refused & bitOf(digit)) continue;
      double product = 1 + random.real();
      for (const int run : map.runsOf[k]) {
        const KakuroRun& cells = map.runs[static_cast<std::size_t>(run)];
        int sum = 0;
        for (const base::Cell& in : cells.cells) sum += digits.at(in.column, in.row);
        product *= ways(static_cast<int>(cells.cells.size()), sum - current + digit);
      }
      if (best == 0 || product < fewest) best = digit, fewest = product;
    }
    if (best == 0) continue;
    digits.at(cell.column, cell.row) = best;
    return true;
  }
  return false;
}

void walkRun(const KakuroGame& game, base::Cell from, base::Cell step, std::vector<base::Cell>& cells) {
  for (int c = from.column + step.column, r = from.row + step.row;
       c <= game.columns && r <= game.rows && game.white.at(c, r); c += step.column, r += step.row)
    cells.push_back({c, r});
}

[[noreturn]] void damaged(const std::string& what) {
  throw platform::Error("Die Kakuro-Aufgabenliste ist beschädigt: " + what);
}

}  // namespace

KakuroGame readKakuroLayout(const std::vector<std::string>& lines) {
  std::vector<std::string> rows = lines;
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  if (rows.empty() || rows.front().empty()) damaged("Ein Muster ist leer.");
  KakuroGame game{.columns = static_cast<int>(rows.front().size()), .rows = static_cast<int>(rows.size())};
  if (game.columns >= Grid::kLimit || game.rows >= Grid::kLimit) damaged("Ein Muster ist größer als 26 x 26 Felder.");
  for (int r = 1; r <= game.rows; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r - 1)];
    if (static_cast<int>(row.size()) != game.columns) damaged("Die Zeilen eines Musters sind verschieden lang.");
    for (int c = 1; c <= game.columns; ++c) game.white.at(c, r) = row[static_cast<std::size_t>(c - 1)] != 'x';
  }
  std::size_t covered = 0, whites = 0;
  for (const KakuroRun& run : kakuroRuns(game)) {
    if (static_cast<int>(run.cells.size()) > kKakuroLongestRun) damaged("Eine Summe reicht über mehr als neun Felder.");
    covered += run.cells.size();
  }
  for (int r = 1; r <= game.rows; ++r) {
    for (int c = 1; c <= game.columns; ++c) whites += static_cast<std::size_t>(game.white.at(c, r));
  }
  // Every white cell lies in one run across and one down, so each needs a black cell on its left and above.
  if (whites == 0) damaged("Ein Muster hat kein weißes Feld.");
  if (covered != 2 * whites) damaged("Ein weißes Feld am Rand gehört zu keiner Summe.");
  return game;
}

std::vector<std::string> kakuroLayoutLines(const KakuroGame& game) {
  std::vector<std::string> lines;
  for (int r = 1; r <= game.rows; ++r) {
    std::string line;
    for (int c = 1; c <= game.columns; ++c) line += game.white.at(c, r) ? '.' : 'x';
    lines.push_back(line);
  }
  return lines;
}

std::vector<KakuroRun> kakuroRuns(const KakuroGame& game) {
  // A run is found only from the black cell that starts it, by columns from the left and rows from the top.
  std::vector<KakuroRun> runs;
  for (int c = 1; c <= game.columns; ++c) {
    for (int r = 1; r <= game.rows; ++r) {
      if (game.white.at(c, r)) continue;
      for (const bool across : {true, false}) {
        KakuroRun run{.clue = {c, r}, .across = across};
        walkRun(game, {c, r}, across ? kRight : kDown, run.cells);
        if (!run.cells.empty()) runs.push_back(std::move(run));
      }
    }
  }
  return runs;
}

void setKakuroClues(KakuroGame& game) {
  game.across.clear();
  game.down.clear();
  for (const KakuroRun& run : kakuroRuns(game)) {
    int sum = 0;
    for (const base::Cell& cell : run.cells) sum += game.solution.at(cell.column, cell.row);
    (run.across ? game.across : game.down).at(run.clue.column, run.clue.row) = sum;
  }
}

bool kakuroHolds(const KakuroGame& game, const Grid& digits) {
  for (int r = 1; r <= game.rows; ++r) {
    for (int c = 1; c <= game.columns; ++c) {
      if (game.white.at(c, r) && (digits.at(c, r) < 1 || digits.at(c, r) > 9)) return false;
    }
  }
  for (const KakuroRun& run : kakuroRuns(game)) {
    int sum = 0, used = 0;
    for (const base::Cell& cell : run.cells) {
      const int digit = digits.at(cell.column, cell.row);
      if (used & bitOf(digit)) return false;
      used |= bitOf(digit);
      sum += digit;
    }
    if (sum != (run.across ? game.across : game.down).at(run.clue.column, run.clue.row)) return false;
  }
  return true;
}

KakuroCount countKakuro(const KakuroGame& game, int limit, const base::StopCheck& stop) {
  const RunMap map(game);
  KakuroCount count;
  const auto found = base::forEachSolution<KakuroSearch>(
      KakuroSearch(game, map),
      [&](const KakuroSearch& search) {
        count.solutions.push_back(search.grid());
        return static_cast<int>(count.solutions.size()) < limit;
      },
      stop);
  count.count = found.count;
  count.stopped = found.stopped;
  count.steps = found.steps;
  return count;
}

bool makeKakuro(KakuroGame& game, platform::Random& random, const base::StopCheck& stop) {
  const RunMap map(game);
  KakuroGame candidate = game;
  for (int filling = 0; filling < kFillings; ++filling) {
    if (!randomFilling(candidate.solution, map, random)) continue;
    for (int change = 0; change < kChanges; ++change) {
      setKakuroClues(candidate);
      bool broken = false;
      const KakuroCount count = countKakuro(candidate, 2, [&](long long steps) {
        broken = stop && stop(steps);
        return broken || steps > kBudget;
      });
      if (broken) return false;
      if (count.unique()) {
        game = candidate;
        return true;
      }
      if (count.stopped || count.solutions.size() < 2) break;
      const Grid& other = count.solutions[0] == candidate.solution ? count.solutions[1] : count.solutions[0];
      if (!changeWhereTheyDiffer(candidate.solution, other, map, random)) break;
    }
  }
  throw platform::Error("Zu diesem Kakuro-Muster fanden sich keine Ziffern mit genau einer Lösung.");
}

namespace {

constexpr KindInfo kKakuro{
    .caption = "Kakuro",
    .list = "kakuro",
    .helpContext = 524,
    .rules =
        "Kakuro sind ähnlich wie Kreuzworträtsel. Statt Buchstaben sind Zahlen (1-9) in die Felder einzutragen; "
        "statt der Wortdefinitionen ist die Summe der Zahlen angegeben.\nIn einer Summe tritt keine Zahl mehrfach "
        "auf.\n\nZahlen werden eingetragen, in dem so lange auf das weiße Feld geklickt wird, bis die gewünschte "
        "Ziffer erscheint.",
    .size = {1, 1, 1, 1},
    .helpPenalty = 15,
    .checkPenalty = 5,
};

class Kakuro : public GridKind {
 public:
  const KindInfo& info() const override { return kKakuro; }
  bool newGame(int, const TaskList& tasks, platform::Random& random, const base::StopCheck& stop) override {
    // Any layout may come again, since its digits are new in every game.
    const int number = tasks.draw(-1, random);
    KakuroGame game = readKakuroLayout(tasks.task(number));
    if (!makeKakuro(game, random, stop)) return false;
    game_ = game;
    number_ = number;
    entry_.clear();
    return true;
  }
  std::string gameName() const override { return "Kakuro Nr. " + std::to_string(number_); }
  int columns() const override { return game_.columns; }
  int rows() const override { return game_.rows; }
  void shapeBoard(base::BoardView::Layout& layout) const override { layout.blockLine = layout.line; }

  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    if (game_.white.at(column, row)) {
      const int digit = entry_.at(column, row);
      if (digit > 0)
        drawCellText(canvas, box, std::to_string(digit), ui::kBlack,
                     showCorrect && digit == game_.solution.at(column, row), box.width() / 2);
      return;
    }
    canvas.fillRect(box, ui::Brush(ui::kBlack));
    const int across = game_.across.at(column, row), down = game_.down.at(column, row);
    if (!across && !down) return;
    canvas.pen = {gridcolors::kOutline, 1};
    canvas.line(box.left, box.top, box.right, box.bottom);
    canvas.brush = ui::Brush::clear();
    canvas.font.setPixelSize(std::max(9.0, box.width() * 0.3));
    canvas.font.color = ui::kWhite;
    const double inset = std::max(2.0, box.width() / 16);
    if (across) canvas.textOut(box.right - inset, box.top + inset / 2, std::to_string(across), ui::Anchor::TopRight);
    if (down) canvas.textOut(box.left + inset, box.bottom - inset / 2, std::to_string(down), ui::Anchor::BottomLeft);
  }

  bool click(int column, int row, ui::MouseButton button) override {
    if (!game_.white.at(column, row)) return false;
    int& digit = entry_.at(column, row);
    digit = (digit + (button == ui::MouseButton::Left ? 1 : 9)) % 10;
    return true;
  }
  bool solved() const override { return kakuroHolds(game_, entry_); }
  const Grid& board() const override { return entry_; }
  std::vector<base::Cell> wrongCells() const override {
    std::vector<base::Cell> wrong = differingCells(entry_, game_.solution, game_.columns, game_.rows);
    std::erase_if(wrong, [this](const base::Cell& cell) { return !game_.white.at(cell.column, cell.row); });
    return wrong;
  }
  void reveal(int column, int row) override { entry_.at(column, row) = game_.solution.at(column, row); }

 private:
  KakuroGame game_;
  Grid entry_;
  int number_ = 0;
};

}  // namespace

std::unique_ptr<GridKind> makeKakuroKind() { return std::make_unique<Kakuro>(); }

}  // namespace puzzles
