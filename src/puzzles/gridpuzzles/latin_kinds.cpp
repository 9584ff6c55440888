#include "puzzles/gridpuzzles/latin_kinds.h"

#include <algorithm>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kAttempts = 200;  ///< Draws of a game before the last one is taken as it is.
constexpr ui::Color kShaded = gridcolors::kPanel;

constexpr std::string_view kDivide = "÷";

std::string digitsOf(const Grid& grid, int n, bool byColumn, int line) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += static_cast<char>('0' + (byColumn ? grid.at(line, k) : grid.at(k, line)));
  return text;
}

void checkLines(const std::vector<std::string>& lines, std::size_t needed) {
  if (lines.size() < needed) throw platform::Error("Die Aufgabenliste ist beschädigt: Der Aufgabe fehlen Zeilen.");
}

/// What the three Latin kinds share: the player's numbers 0..n, cycled by clicks, compared with one solution.
class LatinKind : public GridKind {
 public:
  int columns() const override { return n_; }
  int rows() const override { return n_; }

  bool click(int column, int row, ui::MouseButton button) override {
    if (!open(column, row)) return false;
    int& value = entry_.at(column, row);
    value = (value + (button == ui::MouseButton::Left ? 1 : n_)) % (n_ + 1);
    return true;
  }
  bool solved() const override { return keepsRules(rules_, entry_); }
  const Grid& board() const override { return entry_; }
  std::vector<base::Cell> wrongCells() const override { return differingCells(entry_, solution_, n_, n_); }
  void reveal(int column, int row) override { entry_.at(column, row) = solution_.at(column, row); }

 protected:
  virtual bool open(int, int) const { return true; }
  void begin(int n, const Grid& solution, LatinPuzzle rules, const Grid& entry = {}) {
    n_ = n;
    solution_ = solution;
    rules_ = std::move(rules);
    entry_ = entry;
  }
  void drawNumber(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect, ui::Color color,
                  double fontPixels) const {
    const int value = entry_.at(column, row);
    if (value == 0) return;
    const bool correct = showCorrect && open(column, row) && value == solution_.at(column, row);
    drawCellText(canvas, box, std::to_string(value), color, correct, fontPixels);
  }
  void drawCageLabels(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell, const std::vector<Cage>& cages,
                      bool withSign) const {
    canvas.brush = ui::Brush::clear();
    canvas.font.color = ui::kBlack;
    canvas.font.setPixelSize(std::max(9.0, cell(1, 1).width() / 5));
    for (const Cage& cage : cages) {
      const ui::Box box = cell(cage.cells.front().column, cage.cells.front().row);
      canvas.textOut(box.left + 3, box.top + 2, cageLabel(cage, solution_, withSign));
    }
  }

  int n_ = 0;
  Grid solution_;
  Grid entry_;
  LatinPuzzle rules_;
};

constexpr KindInfo kKendoku{
    .caption = "Kendoku",
    .list = "ken",
    .helpContext = 520,
    .rules =
        "In das Spielfeld sind Zahlen von 1 bis n je Zeile und Spalte genau einmal einzutragen.\n\nIn jedem Block "
        "stehen Rechenergebnisse, die sich aus den Zahlen und der angegebenen Rechenart (Addition, "
        "Subtraktion, Multiplikation oder Division) ergeben müssen.\n\nZahlen werden eingetragen, in dem so "
        "lange auf das weiße Feld geklickt wird, bis die gewünschte Ziffer erscheint.",
    .size = {3, 8, 6, 1},
    .helpPenalty = 30,
    .checkPenalty = 30,
};

class Kendoku : public LatinKind {
 public:
  const KindInfo& info() const override { return kKendoku; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    game_ = makeKendoku(size, tasks, random);
    begin(size, game_.solution, kendokuPuzzle(game_));
    return true;
  }
  std::string gameName() const override { return "Kendoku " + std::to_string(n_); }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    drawNumber(canvas, column, row, box, showCorrect, ui::kBlack, box.width() / 2.1);
  }
  void drawOver(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell) const override {
    drawWalls(canvas, cell, game_.walls, n_);
    drawCageLabels(canvas, cell, game_.cages, true);
  }

 private:
  KendokuGame game_;
};

constexpr KindInfo kKikagaku{
    .caption = "Kikagaku",
    .list = "kika",
    .helpContext = 627,
    .rules =
        "In die Spielfelder Diagramms sind die Zahlen von 1 bis n einzutragen, wobei in jeder Zeile, in jeder "
        "Spalte sowie in jedem weißen bzw. grauen Bereich jede Zahl genau ein mal vorkommen muss.\nDie Summe "
        "der Zahlen in einem fett umrandeten Gebiet muss der vorgegebenen Zahl entsprechen, wobei in einer Summe "
        "keine Summand mehrfach vorkommen darf.\n\nZahlen werden eingetragen, in dem so lange auf das Feld "
        "geklickt wird, bis die gewünschte Ziffer erscheint.",
    .size = {6, 6, 6, 1},
    .helpPenalty = 30,
    .checkPenalty = 30,
};

class Kikagaku : public LatinKind {
 public:
  const KindInfo& info() const override { return kKikagaku; }
  bool newGame(int, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    previous_ = tasks.draw(kKikagakuSize, previous_, random);
    game_ = makeKikagaku(tasks, previous_, random);
    begin(kKikagakuSize, game_.solution, kikagakuPuzzle(game_));
    return true;
  }
  std::string gameName() const override { return "Kikagaku 6"; }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    // The six regions alternate white and grey like a chessboard of 3 by 2 blocks.
    if (((column - 1) / 3 + (row - 1) / 2) % 2) canvas.fillRect(box, ui::Brush(kShaded));
    drawNumber(canvas, column, row, box, showCorrect, ui::kBlack, box.width() / 2 - 3);
  }
  void drawOver(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell) const override {
    drawWalls(canvas, cell, game_.walls, n_);
    drawCageLabels(canvas, cell, game_.cages, false);
  }

 private:
  KikagakuGame game_;
  int previous_ = -1;
};

constexpr KindInfo kMathrax{
    .caption = "Mathrax",
    .list = "mathrax",
    .helpContext = 241,
    .rules =
        "In die Felder sind die Zahlen von 1 bis n einzutragen, wobei in jeder Zeile und in jeder Spalte jede "
        "Zahl genau ein mal vorkommen muss.\n\nEinige Schnittpunkte der Rasterlinien sind mit Kreisen "
        "versehen, in denen eine Zahl und ein Operator (+, -, *, ÷) angegeben sind. Die Zahl ist das Ergebnis "
        "der Operation, wenn man den Operator auf die beiden sich diagonal gegenüberliegenden Zahlenpaare "
        "anwendet.\n\nBei einem \"e\" im Kreis müssen alle vier angrenzenden Zahlen gerade sein; bei einem "
        "\"o\" ungerade.",
    .size = {5, 6, 5, 1},
    .helpPenalty = 45,
    .checkCaption = "",
    .enterStarts = false,
    .sizeUpWaits = true,
};

class Mathrax : public LatinKind {
 public:
  const KindInfo& info() const override { return kMathrax; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    game_ = readMathrax(draw_.next(tasks, size, random), size);
    begin(size, game_.solution, mathraxPuzzle(game_), game_.givens);
    return true;
  }
  std::string gameName() const override { return "Mathrax " + std::to_string(n_); }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool) const override {
    drawNumber(canvas, column, row, box, false, open(column, row) ? ui::kBlack : gridcolors::kFrame,
               box.width() / 2 - 2);
  }
  void drawOver(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell) const override {
    const double radius = cell(1, 1).width() / 3;
    canvas.font.setPixelSize(std::max(9.0, radius * 0.8));
    canvas.font.color = ui::kBlack;
    for (const auto& [point, label] : game_.circles) {
      const ui::Vec2 at = cell(point.second + 1, point.first + 1).topLeft();
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = ui::Brush(ui::kWhite);
      canvas.circle(at, radius);
      canvas.brush = ui::Brush::clear();
      canvas.textOut(at, label, ui::Anchor::Center);
    }
  }

 protected:
  bool open(int column, int row) const override { return game_.givens.at(column, row) == 0; }

 private:
  MathraxGame game_;
  TaskDraw draw_;
};

}  // namespace

KendokuGame makeKendoku(int n, const TaskList& tasks, platform::Random& random) {
  KendokuGame game{.n = n};
  readCageLines(tasks.task(n, tasks.draw(n, -1, random)), 0, n, game.walls, game.cages);
  for (int attempt = 0; attempt < kAttempts && !drawKendoku(game, random); ++attempt) {
  }
  return game;
}

bool drawKendoku(KendokuGame& game, platform::Random& random) {
  game.solution = randomLatinSquare(game.n, random);
  for (Cage& cage : game.cages) {
    const std::size_t size = cage.cells.size();
    const int first = game.solution.at(cage.cells[0].column, cage.cells[0].row);
    const int second = size == 2 ? game.solution.at(cage.cells[1].column, cage.cells[1].row) : 1;
    if (size == 1)
      cage.operation = CageOperation::Single;
    else if (size == 2) {
      constexpr CageOperation kPair[] = {CageOperation::Sum, CageOperation::Difference, CageOperation::Product,
                                         CageOperation::Quotient};
      cage.operation = kPair[random.below(first % second == 0 ? 4 : 3)];
    } else
      cage.operation = random.below(2) ? CageOperation::Product : CageOperation::Sum;
  }
  return countLatinSolutions(kendokuPuzzle(game)).unique();
}

LatinPuzzle kendokuPuzzle(const KendokuGame& game) {
  LatinPuzzle puzzle{.n = game.n};
  for (const Cage& cage : game.cages) puzzle.rules.push_back(cageRule(cage, game.solution, game.n));
  return puzzle;
}

KikagakuGame readKikagaku(const std::vector<std::string>& lines) {
  constexpr int n = kKikagakuSize;
  checkLines(lines, 3 * n);
  KikagakuGame game;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) game.solution.at(c, r) = digitAt(lines[static_cast<std::size_t>(r - 1)], c - 1);
  }
  readCageLines(lines, n, n, game.walls, game.cages);
  if (!keepsRules(LatinPuzzle{.n = n, .region = kikagakuRegions()}, game.solution))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Kikagaku-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> kikagakuLines(const KikagakuGame& game) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kKikagakuSize; ++r) lines.push_back(digitsOf(game.solution, kKikagakuSize, false, r));
  for (const std::string& line : cageLines(game.cages, kKikagakuSize)) lines.push_back(line);
  return lines;
}

Grid permuteKikagaku(const Grid& solution, platform::Random& random) {
  Grid grid = solution;
  const auto rows = [&](int a, int b) {
    for (int c = 1; c <= 6; ++c) std::swap(grid.at(c, a), grid.at(c, b));
  };
  const auto columns = [&](int a, int b) {
    for (int r = 1; r <= 6; ++r) std::swap(grid.at(a, r), grid.at(b, r));
  };
  const auto maybe = [&] { return random.real() > 0.5; };
  for (const int first : {1, 3, 5}) {
    if (maybe()) rows(first, first + 1);
  }
  for (const auto& [a, b] : {std::pair{1, 3}, std::pair{1, 5}, std::pair{3, 5}}) {
    if (maybe()) rows(a, b), rows(a + 1, b + 1);
  }
  for (const int stack : {0, 3}) {
    for (int k = 0; k < 5; ++k) {
      if (maybe()) columns(stack + random.between(1, 3), stack + random.between(1, 3));
    }
  }
  if (maybe()) {
    for (int c = 1; c <= 3; ++c) columns(c, c + 3);
  }
  return grid;
}

KikagakuGame makeKikagaku(const TaskList& tasks, int number, platform::Random& random) {
  KikagakuGame game = readKikagaku(tasks.task(kKikagakuSize, number));
  const Grid stored = game.solution;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    game.solution = permuteKikagaku(stored, random);
    if (!cagesRepeat(game.cages, game.solution) && countLatinSolutions(kikagakuPuzzle(game)).unique()) return game;
  }
  // The list's own solution has been proved unique by the generator of the list.
  game.solution = stored;
  return game;
}

Grid kikagakuRegions() {
  Grid regions;
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 6; ++r) regions.at(c, r) = (r - 1) / 2 * 2 + (c - 1) / 3 + 1;
  }
  return regions;
}

LatinPuzzle kikagakuPuzzle(const KikagakuGame& game) {
  LatinPuzzle puzzle{.n = kKikagakuSize, .region = kikagakuRegions()};
  for (const Cage& cage : game.cages) puzzle.rules.push_back(cageRule(cage, game.solution, kKikagakuSize, true));
  return puzzle;
}

bool cagesRepeat(const std::vector<Cage>& cages, const Grid& values) {
  return std::ranges::any_of(cages, [&](const Cage& cage) {
    unsigned seen = 0;
    for (const base::Cell& cell : cage.cells) {
      const unsigned bit = 1u << values.at(cell.column, cell.row);
      if (seen & bit) return true;
      seen |= bit;
    }
    return false;
  });
}

MathraxGame readMathrax(const std::vector<std::string>& lines, int n) {
  const std::size_t size = static_cast<std::size_t>(n);
  checkLines(lines, 2 * size);
  MathraxGame game{.n = n};
  for (int c = 1; c <= n; ++c) {
    const std::string& givens = lines[static_cast<std::size_t>(c - 1)];
    const std::string& solution = lines[size + static_cast<std::size_t>(c - 1)];
    for (int r = 1; r <= n; ++r) {
      const auto given = static_cast<std::size_t>(r - 1) < givens.size() ? digitOf(givens[r - 1]) : std::nullopt;
      game.givens.at(c, r) = given && *given >= 1 && *given <= n ? *given : 0;
      game.solution.at(c, r) = digitAt(solution, static_cast<std::size_t>(r - 1));
    }
  }
  for (std::size_t line = 2 * size; line + 1 < lines.size(); line += 2) {
    const std::string& place = lines[line];
    const int row = digitAt(place, 0), column = digitAt(place, 2);
    if (row < 1 || column < 1 || row >= n || column >= n || circleRules(row, column, lines[line + 1]).empty())
      throw platform::Error("Die Aufgabenliste ist beschädigt: „" + lines[line + 1] + "“ ist kein Kreis im Inneren.");
    game.circles[{row, column}] = lines[line + 1];
  }
  if (!keepsRules(mathraxPuzzle(game), game.solution))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Mathrax-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> mathraxLines(const MathraxGame& game) {
  std::vector<std::string> lines;
  for (int c = 1; c <= game.n; ++c) {
    std::string line = digitsOf(game.givens, game.n, true, c);
    std::ranges::replace(line, '0', '.');
    lines.push_back(line);
  }
  for (int c = 1; c <= game.n; ++c) lines.push_back(digitsOf(game.solution, game.n, true, c));
  for (const auto& [point, label] : game.circles) {
    lines.push_back(std::to_string(point.first) + "," + std::to_string(point.second));
    lines.push_back(label);
  }
  return lines;
}

std::vector<CellRule> circleRules(int row, int column, const std::string& label) {
  // The circle at grid point (row, column) touches the cells to its upper left, upper right, lower left and right.
  const base::Cell upperLeft{column, row}, upperRight{column + 1, row}, lowerLeft{column, row + 1},
      lowerRight{column + 1, row + 1};
  if (label == "e" || label == "o") return {parityRule({upperLeft, upperRight, lowerLeft, lowerRight}, label == "e")};
  std::size_t digits = 0;
  while (digits < label.size() && digitOf(label[digits])) ++digits;
  if (digits == 0 || digits > 4) return {};
  const int value = std::stoi(label.substr(0, digits));
  const std::string sign = label.substr(digits);
  std::vector<CellRule> rules;
  for (const auto& pair : {std::vector{upperLeft, lowerRight}, std::vector{upperRight, lowerLeft}}) {
    if (sign == "+")
      rules.push_back(sumRule(pair, value, 9, false));
    else if (sign == "-")
      rules.push_back(differenceRule(pair, value));
    else if (sign == "*")
      rules.push_back(productRule(pair, value));
    else if (sign == kDivide)
      rules.push_back(quotientRule(pair, value));
    else
      return {};
  }
  return rules;
}

LatinPuzzle mathraxPuzzle(const MathraxGame& game) {
  LatinPuzzle puzzle{.n = game.n, .given = game.givens};
  for (const auto& [point, label] : game.circles) {
    for (CellRule& rule : circleRules(point.first, point.second, label)) puzzle.rules.push_back(std::move(rule));
  }
  for (int c = 1; c <= game.n; ++c) {
    for (int r = 1; r <= game.n; ++r) {
      if (game.givens.at(c, r)) puzzle.rules.push_back(valueRule({c, r}, game.givens.at(c, r)));
    }
  }
  return puzzle;
}

std::unique_ptr<GridKind> makeKendokuKind() { return std::make_unique<Kendoku>(); }
std::unique_ptr<GridKind> makeKikagakuKind() { return std::make_unique<Kikagaku>(); }
std::unique_ptr<GridKind> makeMathraxKind() { return std::make_unique<Mathrax>(); }

}  // namespace puzzles
