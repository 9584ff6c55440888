#include "puzzles/straights/straights_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "puzzles/straights/cube_lattice.h"
#include "puzzles/straights/latin_sums.h"
#include "puzzles/straights/square_tasks.h"
#include "puzzles/straights/str8ts.h"
#include "puzzles/sudoku/sudoku_texts.h"

namespace puzzles {
namespace {

constexpr int kHelpStr8ts = 815;
constexpr int kHelpSudoku2D = 816;
constexpr int kHelpLatinSums = 817;
constexpr int kHelpEquations = 826;
constexpr int kHelpSudokubus = 821;
constexpr int kHelpSnail = 827;
constexpr int kNeverDrawn = 46;  // that task of the list is left out
constexpr int kTaskDraws = 100;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kGrey{128, 128, 128};
constexpr ui::Color kCorrect{255, 255, 0};
constexpr ui::Color kSumCell{240, 240, 240};
constexpr ui::Color kBlockedCell{192, 192, 255};
constexpr ui::Color kSignCell{224, 224, 224};
constexpr ui::Color kGivenField{0, 0, 255};
constexpr ui::Color kWrongField{255, 0, 0};
constexpr std::string_view kRules =
    "Es gibt weiße \"Straßen\" aus bis zu neun Feldern. In ihnen werden aufeinanderfolgende Ziffern eingetragen, "
    "allerdings nicht unbedingt in der natürlichen Reihenfolge.\n\nWeiße Ziffern auf schwarzen Feldern besagen, dass "
    "sie selbst in der jeweiligen Zeile oder Spalte nicht vorkommen dürfen.\n\nIm 9x9-Quadrat sind in jeder Zeile und "
    "in jeder Spalte die Ziffern verschieden. Die freien Felder sind mit der Maus anzuklicken und der Wert "
    "einzutragen.";
constexpr std::string_view kSudoku2DRules =
    "In die Felder des Diagramms der Größe n x n sind die Zahlen von 1 bis n einzutragen, wobei in jeder Zeile, in "
    "jeder Spalte sowie in jeder der beiden Diagonalen jede Zahl genau ein mal vorkommen muss.\n\nDie freien Felder "
    "sind mit der Maus anzuklicken und der Wert einzutragen.";
constexpr std::string_view kLatinSumsRules =
    "In jedes Feld muss eine Zahl von 1 bis n (= Anzahl der leeren Felder einer Zeile) eingetragen werden, wobei in "
    "jeder Zeile und in jeder Spalte jede Zahl genau ein mal vorkommen muss.\n\nDie vorgegebenen Zahlen sind die "
    "Summe der Zahlen in den 8 Nachbarfeldern, wobei andere benachbarte Summenzahlen nicht mitgerechnet werden.\n\n"
    "Die freien Felder sind mit der Maus anzuklicken und der Wert einzutragen.";
constexpr std::string_view kEquationRules =
    "In die freien Felder sind Zahlen von 1 bis 9 einzutragen, so dass alle Gleichungen erfüllt sind.\n\nDie freien "
    "Felder sind mit der Maus anzuklicken und der Wert einzutragen.";
constexpr std::string_view kReturnArrow = "\u21B5";
constexpr std::string_view kSudokubusRules =
    "Ein Würfelgitter wird an den Knoten mit Kugeln versehen. In die 27 Kugeln sind die Zahlen 1 bis 9 so "
    "einzutragen, dass\n\n1) in jeder der drei Etagen jede Zahl genau ein Mal erscheint,\n\n2) in jeder der drei zur "
    "Frontalebene parallelen Ebenen jede Zahl genau ein Mal erscheint und\n\n3) in jeder der drei zur Seitenwand "
    "parallelen Ebenen jede Zahl genau ein Mal erscheint.";
constexpr std::string_view kSnailRules =
    "In jedes weiße, kleine quadratische Feld ist eine der Zahlen 1 bis 9 zu schreiben, so dass in jedem der drei "
    "3 x 3-Felder, in jeder der drei Zeilen und in jeder der drei Spiralen jede der Zahlen 1 bis 9 genau einmal "
    "erscheint.";
/// The given fields of the three groups at the levels "leicht", "normal" and "schwer".
constexpr std::array<std::array<int, 3>, 3> kCubeGivens{{{4, 6, 4}, {3, 5, 3}, {4, 2, 4}}};
constexpr std::array<std::array<int, 3>, 3> kSnailGivens{{{4, 6, 4}, {3, 5, 3}, {3, 4, 3}}};

/// The measures of the snail picture in units u, a cell being 2u wide: the middle cx, the blocks from top to bottom.
struct SnailFrame {
  int u, cx, cy, top, bottom;

  SnailFrame(int width, int height, bool dollar)
      : u(std::max(4, std::min((width - 40) / 13, (height - 30) / 14) / 2)),
        cx(width / 2),
        cy(height / 2 + (dollar ? 0 : 2 * u)),
        top(cy - 3 * u),
        bottom(cy + 3 * u) {}
  /// The cell of field i: block i / 9, row and column within it.
  ui::Box cell(int i) const {
    const int block = i / 9, row = i % 9 / 3, column = i % 3;
    const double x = cx - 13 * u + 10 * block * u + 2 * column * u, y = top + 2 * row * u;
    return {x, y, x + 2 * u, y + 2 * u};
  }
};

/// Upper or lower half discs about one centre, the largest first, each smaller one covering the middle of the last.
void halfDiscs(ui::Canvas& canvas, ui::Vec2 centre, bool upper, const std::vector<std::pair<int, ui::Color>>& discs) {
  canvas.pen = {ui::kBlack, 1};
  for (const auto& [radius, color] : discs) {
    canvas.brush = ui::Brush(color);
    const ui::Box box{centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1};
    const ui::Vec2 right{centre.x + radius, centre.y}, left{centre.x - radius, centre.y};
    if (upper)
      canvas.pie(box, right, left);
    else
      canvas.pie(box, left, right);
  }
}

/// What a kind brings to the side panel when it is chosen.
struct KindSetup {
  std::string_view list;
  int helpContext;
  std::string_view rules;
  bool notesAtStart;  ///< "mögliche Werte"
  ui::Range size;     ///< min = max: no size control
  bool hints = true;  ///< "Hilfe geben"
  std::string_view ok = "OK";
  bool timed = true;
};

KindSetup setupOf(Tfstraights::Kind kind) {
  switch (kind) {
    case Tfstraights::Kind::Str8ts: return {"str8ts", kHelpStr8ts, kRules, true, {9, 9, 9}};
    case Tfstraights::Kind::Sudoku2D: return {"sudo2", kHelpSudoku2D, kSudoku2DRules, false, {5, 9, 8}};
    case Tfstraights::Kind::LatinSums:
      return {"lsumme", kHelpLatinSums, kLatinSumsRules, true, {4, 9, 8}, true, kReturnArrow};
    case Tfstraights::Kind::Equations:
      return {"gleich", kHelpEquations, kEquationRules, true, {6, 6, 6}, false, kReturnArrow};
    case Tfstraights::Kind::Sudokubus:
      return {"", kHelpSudokubus, kSudokubusRules, false, {9, 9, 9}, false, "OK", false};
    case Tfstraights::Kind::Snail: return {"", kHelpSnail, kSnailRules, false, {9, 9, 9}, false, "OK", false};
  }
  return {};
}

}  // namespace

Tfstraights::Tfstraights() : ToolWindow({.title = "Str8ts", .helpContext = kHelpStr8ts}) {
  holdsUnsavedWork.add([this] { return entered_ && !P4.visible() && !solved(); });
  setOutput(base::outputOf(pb1));
  setEnterAction([this] {
    if (P4.visible()) D4C();
  });
  onCloseQuery = [this] {
    if (!P4.visible()) return true;
    P4.setVisible(false);
    return false;
  };
  rx2.onChange = [this] { sizeChanged(); };
  E30.onChange = [this] { base::spielername = E30.text(); };
  pb1.onMouseDown = [this](const ui::MouseEvent& mouse) { pb1MD(mouse); };
  pb1.setCursor(ui::Cursor::Hand);
  str8b.onResize = [this] { layOutGrid(); };
  // A ball's digit is the player's answer, judged as typed.
  for (int i = 1; i <= 27; ++i) {
    auto field =
        std::make_unique<ui::Edit>(str8b, "", "",
                                   ui::at(0, 0, 28, 34) | ui::hidden() | ui::alignCenter() | ui::bold() |
                                       ui::borderless() | ui::name("Kugel " + std::to_string(i)) | ui::takesText());
    field->setMaxLength(1);
    field->onChange = [this] { E1C(); };
    kugelfelder_.push_back(std::move(field));
  }
  base::checkPreselectedButton(std::array{&R1, &R2, &R3, &R4, &R5, &r6});
  // "Dollarrätsel" names a variant of the snail puzzle.
  if (const int variant = base::menuItemIndex(u4RG1); variant >= 0) {
    R4.setChecked(true);
    u4RG1.setIndex(variant);
  }
  R1C();
}

void Tfstraights::layOutGrid() {
  pb1.setBounds(0, 0, str8b.width(), str8b.height());
  placeFields();
  pb1.invalidate();
}

void Tfstraights::R1C() {
  const std::pair<ui::RadioButton*, Kind> choices[] = {{&R1, Kind::Str8ts},    {&R2, Kind::Sudoku2D},
                                                       {&R3, Kind::Sudokubus}, {&R4, Kind::Snail},
                                                       {&R5, Kind::Equations}, {&r6, Kind::LatinSums}};
  const Kind before = kind_;
  for (const auto& [button, kind] : choices) {
    if (!button->checked()) continue;
    kind_ = kind;
    setTitle(button->caption());
  }
  keepBallChoices(before);
  const KindSetup setup = setupOf(kind_);
  E30.setText(base::spielername);
  letzteaufgabe_ = -1;
  aufgabenliste_ = setup.list.empty() ? std::vector<std::string>{} : base::textlisteladen(setup.list);
  setHelpContext(setup.helpContext);
  M1.setText(setup.rules);
  L16.setText(setup.rules);
  P10.setVisible(setup.timed);
  P2.setVisible(!setup.timed);
  u4RG1.setVisible(kind_ == Kind::Snail);
  for (const auto& field : kugelfelder_) field->setVisible(!setup.timed);
  if (kind_ == Kind::Sudokubus && cubePicture_.empty()) cubePicture_ = base::nivratgifladen("s16");
  if (!setup.timed) {
    Timer1.stop();
    scorePending_ = false;
  }
  L9.setVisible(kind_ == Kind::Str8ts);
  rx2.setVisible(setup.size.min < setup.size.max);
  CB2.setChecked(setup.notesAtStart);
  D5.setVisible(setup.hints);
  D4.setCaption(setup.ok);
  if (setup.size.min < setup.size.max) {
    // Widening the range keeps the value; a value out of a narrower range starts a task of its own.
    rx2.setRange(std::min(rx2.min(), setup.size.min), std::max(rx2.max(), setup.size.max));
    if (rx2.value() != setup.size.value) {
      rx2.setValue(setup.size.value);  // starts the task
      rx2.setRange(setup.size.min, setup.size.max);
      return;
    }
    rx2.setRange(setup.size.min, setup.size.max);
  }
  D2C();
}

void Tfstraights::keepBallChoices(Kind before) {
  const auto slot = [](Kind kind) { return static_cast<std::size_t>(kind == Kind::Snail); };
  if (before == Kind::Sudokubus || before == Kind::Snail) ballChoices_[slot(before)] = {u3RG.index(), CB5.checked()};
  if (!ballKind()) return;
  u3RG.setIndex(ballChoices_[slot(kind_)].level);
  CB5.setChecked(ballChoices_[slot(kind_)].check);
}

void Tfstraights::sizeChanged() {
  if (kind_ == Kind::Sudoku2D || kind_ == Kind::LatinSums) D2C();
}

bool Tfstraights::noTasks() {
  ui::showMessage("Die Aufgabenliste enthält keine Aufgabe dieser Art und Größe.");
  return false;
}

bool Tfstraights::loadStr8tsTask(platform::Random& random) {
  const int count = str8tsCount(aufgabenliste_);
  if (count == 0) return noTasks();
  // A bounded number of draws, so that a list of one task still gives a task.
  int k = random.between(1, count);
  for (int draw = 0; draw < kTaskDraws && (k == letzteaufgabe_ || k == kNeverDrawn) && count > 1; ++draw)
    k = random.between(1, count);
  std::string error;
  const std::optional<Str8tsTask> task = readStr8tsTask(aufgabenliste_, k, error);
  if (!task) {
    ui::showMessage(error);
    return false;
  }
  letzteaufgabe_ = k;
  L9.setCaption("Aufgabennummer " + std::to_string(k));
  loadStr8ts(*task, grid_);
  if (random.real() < 0.5) zehnerkomplement(grid_);
  game_ = "Str8ts";
  return true;
}

bool Tfstraights::loadSudoku2DTask(platform::Random& random) {
  const int n = rx2.value();
  const int count = sectionCount(aufgabenliste_, n);
  if (count == 0) return noTasks();
  const int k = drawTaskNumber(count, letzteaufgabe_, random);
  std::string error;
  const auto lines = sectionTask(aufgabenliste_, n, k, 2 * n);
  const std::optional<SquareTask> task = lines ? readSudoku2D(*lines, n, error) : std::nullopt;
  if (!task) {
    ui::showMessage(lines ? error : "Die Liste enthält keine Aufgabe " + std::to_string(k) + ".");
    return false;
  }
  letzteaufgabe_ = k;
  loadSudoku2D(*task, grid_);
  ziffernvertauschen(grid_, n, random);
  game_ = "Sudoku 2D " + std::to_string(n) + "x" + std::to_string(n);
  return true;
}

bool Tfstraights::loadLatinSumsTask(platform::Random& random) {
  const int n = rx2.value();
  const int count = sectionCount(aufgabenliste_, n);
  if (count == 0) return noTasks();
  const int k = drawTaskNumber(count, letzteaufgabe_, random);
  std::string error;
  const auto lines = sectionTask(aufgabenliste_, n, k, n);
  const std::optional<LatinSumsTask> task = lines ? readLatinSums(*lines, n, error) : std::nullopt;
  if (!task) {
    ui::showMessage(lines ? error : "Die Liste enthält keine Aufgabe " + std::to_string(k) + ".");
    return false;
  }
  letzteaufgabe_ = k;
  // Other digits give other sums, so the relabelled task is proved again to have one solution.
  loadLatinSums(relabelLatinSums(*task, random), grid_);
  game_ = "Latein-Summen " + std::to_string(n) + "x" + std::to_string(n);
  return true;
}

bool Tfstraights::loadEquationTask(platform::Random& random) {
  const int count = sectionCount(aufgabenliste_, 6);
  if (count == 0) return noTasks();
  const int k = drawTaskNumber(count, letzteaufgabe_, random);
  std::string error = "Die Liste enthält keine Aufgabe " + std::to_string(k) + ".";
  const auto lines = sectionTask(aufgabenliste_, 6, k, 9);
  const std::optional<EquationTask> task = lines ? readEquationTask(*lines, error) : std::nullopt;
  if (!task) {
    ui::showMessage(error);
    return false;
  }
  letzteaufgabe_ = k;
  equations_ = boardOf(*task);
  grid_.clear();
  grid_.n = 6;
  if (random.real() < 0.5) equations_.transpose();
  if (random.real() < 0.5) equations_.swapColumns();
  if (random.real() < 0.5) equations_.swapRows();
  game_ = "Gleichungsrätsel";
  return true;
}

void Tfstraights::D2C() {
  P4.setVisible(false);
  entered_ = false;
  if (ballKind()) {
    u3D1C();
    return;
  }
  platform::Random& random = platform::randomSource();
  const bool equations = kind_ == Kind::Equations;
  const bool loaded = kind_ == Kind::Str8ts     ? loadStr8tsTask(random)
                      : kind_ == Kind::Sudoku2D ? loadSudoku2DTask(random)
                      : equations               ? loadEquationTask(random)
                                                : loadLatinSumsTask(random);
  if (!loaded) {
    // An empty board rather than one of another kind.
    grid_.clear();
    equations_ = {};
    Timer1.stop();
    scorePending_ = false;
    pb1.invalidate();
    return;
  }
  // Each move maps the streets onto streets and the diagonals onto the diagonals.
  if (!equations && random.real() < 0.5) grid_.transpose();
  if (!equations && random.real() < 0.5) grid_.flipVertically();
  if (!equations && random.real() < 0.5) grid_.flipHorizontally();
  startzeit_ = platform::ticks();
  scorePending_ = true;
  Timer1.start(200);
  T1Timer();
  pb1.invalidate();
}

double Tfstraights::elapsedSeconds() const { return static_cast<double>(platform::ticks() - startzeit_) / 1000; }

void Tfstraights::penalty(int seconds) {
  startzeit_ -= std::int64_t{seconds} * 1000;
  T1Timer();
}

void Tfstraights::T1Timer() {
  const auto seconds = static_cast<long long>(std::max(0.0, elapsedSeconds()));
  L7.setCaption(fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

int Tfstraights::cellSize() const {
  return std::max(4, std::min((pb1.height() - 60) / grid_.n, (pb1.width() - 60) / grid_.n));
}

ui::Box Tfstraights::cellBox(int column, int row) const {
  const int cell = cellSize();
  // The equations stand a little higher.
  const int lift = kind_ == Kind::Equations ? 5 : 0;
  const int left = (pb1.width() - grid_.n * cell) / 2, top = (pb1.height() - grid_.n * cell) / 2 - lift;
  const double x = left + (column - 1) * cell, y = top + (row - 1) * cell;
  return {x, y, x + cell, y + cell};
}

void Tfstraights::pb1MD(const ui::MouseEvent& mouse) {
  const ui::Box first = cellBox(1, 1);
  const double cell = first.width();
  const int column = static_cast<int>(std::floor((mouse.x - first.left) / cell)) + 1;
  const int row = static_cast<int>(std::floor((mouse.y - first.top) / cell)) + 1;
  wahlspalte_ = column;
  wahlzeile_ = row;
  const bool inside = column >= 1 && column <= grid_.n && row >= 1 && row <= grid_.n;
  if (inside && kind_ == Kind::Equations) {
    if (equations_.gleichungseingabe[column][row] != "#")
      showInput(column, row, equations_.gleichungseingabe[column][row]);
  } else if (inside && grid_.kandidaten[column][row] != "-" && grid_.loesung[column][row] != 0 &&
             grid_.feldart[column][row] == CellGrid::Open) {
    // After "Lösung zeigen" the fixed cells hold a value too; they still take no input.
    showInput(column, row, grid_.kandidaten[column][row]);
  }
  pb1.invalidate();
}

void Tfstraights::showInput(int column, int row, const std::string& text) {
  const ui::Box box = cellBox(column, row);
  P4.setVisible(true);
  const int width = P4.width(), height = P4.height();
  const int left = std::clamp(static_cast<int>(box.left), 0, std::max(0, pb1.width() - width));
  const int below = static_cast<int>(box.bottom) + 2;
  const int top = below + height <= pb1.height() ? below : std::max(0, static_cast<int>(box.top) - height - 2);
  P4.setPosition(left, top);
  P4.bringToFront();
  E28.setText(text);
  E28.selectAll();
  E28.setFocus();
}

void Tfstraights::D4C() {
  // The digits, each once; a refused entry stays in the edit to be mended.
  const std::string text = typedCellText(E28.text(), "Eingabe");
  P4.setVisible(false);
  if (wahlspalte_ < 1 || wahlspalte_ > grid_.n || wahlzeile_ < 1 || wahlzeile_ > grid_.n) return;
  if (kind_ == Kind::Equations)
    equations_.enter(wahlspalte_, wahlzeile_, text);
  else
    grid_.enter(wahlspalte_, wahlzeile_, text);
  entered_ = true;
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D1C() {
  if (kind_ == Kind::Equations)
    equations_.fillOne(platform::randomSource());
  else
    grid_.fillOne(platform::randomSource());
  penalty(600);
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D5C() {
  // Latin sums count only the values entered; sum cells say nothing of their row.
  const bool latin = kind_ == Kind::LatinSums;
  const int singled = grid_.eliminate(
      [this, latin](int c, int r) {
        const int type = grid_.feldart[c][r];
        if (latin) return grid_.loesung[c][r] > 0 && type == CellGrid::Open && grid_.eintrag[c][r] > 0;
        return grid_.loesung[c][r] > 0 && (type != CellGrid::Open || grid_.eintrag[c][r] >= 1);
      },
      kind_ == Kind::Sudoku2D);
  // Outside Str8ts every value that a hint gives away costs seven minutes more.
  penalty(60 + (kind_ != Kind::Str8ts ? 420 * singled : 0));
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D6C() {
  Timer1.stop();
  // A shown solution earns nothing.
  scorePending_ = false;
  if (kind_ == Kind::Equations)
    equations_.showSolution();
  else
    grid_.showSolution();
  pb1.invalidate();
}

void Tfstraights::CB1C() {
  if (CB1.checked()) penalty(120);
  pb1.invalidate();
}

void Tfstraights::D3C() { base::showHighScores(game_, std::exchange(storedScore_, 0)); }

void Tfstraights::solvedCheck() {
  if (!scorePending_ || !solved()) return;
  pb1.repaint();
  ui::showMessage(kind_ == Kind::Equations ? "Gratulation! Aufgabe wurde gelöst!"
                                           : "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  punktewertung();
}

BallKind Tfstraights::ballRules() const {
  return kind_ == Kind::Sudokubus ? BallKind::Cube : u4RG1.index() == 1 ? BallKind::Dollar : BallKind::Snail;
}

void Tfstraights::u3D1C() {
  if (!ballKind()) return;
  const int level = std::clamp(u3RG.index(), 0, 2);
  const auto& givens = (kind_ == Kind::Sudokubus ? kCubeGivens : kSnailGivens)[static_cast<std::size_t>(level)];
  ballTask_ = makeBallTask(ballRules(), givens, platform::randomSource());
  for (std::size_t i = 0; i < kugelfelder_.size(); ++i) {
    ui::Edit& field = *kugelfelder_[i];
    const bool given = ballTask_.givens[i] != ' ';
    field.setBackground(ui::kWhite);
    field.setText(given ? std::string(1, ballTask_.givens[i]) : "");
    field.setReadOnly(given);
    field.setTextColor(given ? kGivenField : ui::kBlack);
  }
  ballSolved_ = false;
  entered_ = false;
  placeFields();
  pb1.invalidate();
}

void Tfstraights::u3D2C() {
  // Drawn among the empty fields, so that the last one is found too.
  std::vector<std::size_t> empty;
  for (std::size_t i = 0; i < kugelfelder_.size(); ++i)
    if (kugelfelder_[i]->text().empty()) empty.push_back(i);
  if (empty.empty()) return;
  const std::size_t i = empty[static_cast<std::size_t>(platform::randomSource().below(static_cast<int>(empty.size())))];
  kugelfelder_[i]->setText(std::string(1, ballTask_.solution[i]));
}

void Tfstraights::u3D3C() {
  for (std::size_t i = 0; i < kugelfelder_.size(); ++i) kugelfelder_[i]->setText(std::string(1, ballTask_.solution[i]));
}

void Tfstraights::E1C() {
  if (!ballKind() || ballTask_.solution.size() != kugelfelder_.size()) return;
  BallDigits entries;
  for (std::size_t i = 0; i < kugelfelder_.size(); ++i) {
    const std::string text = kugelfelder_[i]->text();
    // A field takes a digit from 1 to 9; anything else is taken back, and clearing it checks again. Two digits stay
    // as typed, marked, and count as none.
    if (!text.empty() && (text[0] < '1' || text[0] > '9')) return kugelfelder_[i]->clear();
    const bool digit = text.size() == 1;
    entries += digit ? text[0] : ' ';
    entered_ |= ballTask_.givens[i] == ' ' && !text.empty();
    const bool wrong = text.size() > 1 || (CB5.checked() && digit && text[0] != ballTask_.solution[i]);
    if (CB5.checked() || wrong || kugelfelder_[i]->background() == kWrongField)
      kugelfelder_[i]->setBackground(wrong ? kWrongField : ui::kWhite);
  }
  pb1.invalidate();
  // Any filling that keeps the rules counts, though the givens allow only the one. It is congratulated once.
  const bool solved = followsBallRules(ballRules(), entries);
  if (solved && !ballSolved_)
    ui::showMessage(kind_ == Kind::Sudokubus ? "Gratulation! Sudokubus ist gelöst."
                                             : "Gratulation! Das Schneckenrätsel ist gelöst.");
  ballSolved_ = solved;
}

bool Tfstraights::solved() const { return kind_ == Kind::Equations ? equations_.solved() : grid_.solved(); }

void Tfstraights::punktewertung() {
  const int score = std::max(0, static_cast<int>(std::lround(100000 - 4 * elapsedSeconds())));
  scorePending_ = false;
  Timer1.stop();
  T1Timer();
  // The equation grid congratulates only; its list opens when the player asks for it.
  if (kind_ == Kind::Equations) {
    storedScore_ = score;
    return;
  }
  base::showHighScores(game_, score);
}

ui::Box Tfstraights::cubeBox() const {
  const double scale = std::min(
      {static_cast<double>(pb1.width()) / kLatticeWidth, static_cast<double>(pb1.height()) / kLatticeHeight, 1.3});
  const double width = kLatticeWidth * scale, height = kLatticeHeight * scale;
  const double left = (pb1.width() - width) / 2, top = (pb1.height() - height) / 2;
  return {left, top, left + width, top + height};
}

void Tfstraights::placeFields() {
  if (!ballKind()) return;
  const SnailFrame frame(pb1.width(), pb1.height(), u4RG1.index() == 1);
  const ui::Box picture = cubeBox();
  const double scale = picture.width() / kLatticeWidth;
  for (int i = 0; i < 27; ++i) {
    // The Sudokubus fields stand on their balls, those of the snail in the middle of their cells.
    const bool cube = kind_ == Kind::Sudokubus;
    const double width = cube ? 28 * scale : std::min(30.0, 1.25 * frame.u);
    const double height = cube ? 34 * scale : std::min(37.0, 1.54 * frame.u);
    const ui::Vec2 centre = cube ? ui::Vec2{picture.left, picture.top} + ballCentre(i) * scale : frame.cell(i).center();
    ui::Edit& field = ballField(i);
    field.setBounds(static_cast<int>(std::lround(centre.x - width / 2)),
                    static_cast<int>(std::lround(centre.y - height / 2)), static_cast<int>(std::lround(width)),
                    static_cast<int>(std::lround(height)));
    field.setFontSize(std::max(6, static_cast<int>(height * 0.6)));
    field.bringToFront();
  }
}

void Tfstraights::drawCube(ui::Canvas& canvas) const {
  canvas.stretchDraw(cubeBox(), cubePicture_);
  drawFieldTexts(canvas);
}

void Tfstraights::drawFieldTexts(ui::Canvas& canvas) const {
  // The fields cover these on the screen; a saved, copied or printed picture shows them, wrong digits in red.
  const bool task = ballTask_.givens.size() == kugelfelder_.size();
  for (std::size_t i = 0; i < kugelfelder_.size(); ++i) {
    const ui::Edit& field = *kugelfelder_[i];
    const ui::Box box{double(field.left()), double(field.top()), double(field.left() + field.width()),
                      double(field.top() + field.height())};
    canvas.fillRect(box, ui::Brush(field.background()));
    canvas.font = field.font();
    canvas.font.color = task && ballTask_.givens[i] != ' ' ? kGivenField : ui::kBlack;
    canvas.brush = ui::Brush::clear();
    canvas.textRect(box, field.text());
  }
}

void Tfstraights::drawSnail(ui::Canvas& canvas) const {
  const bool dollar = u4RG1.index() == 1;
  const SnailFrame f(pb1.width(), pb1.height(), dollar);
  const int u = f.u;
  constexpr ui::Color blue{160, 160, 255}, green{160, 255, 160}, red{255, 160, 160};
  if (dollar)
    halfDiscs(canvas, {f.cx - 5.0 * u, double(f.top)}, true,
              {{8 * u, red}, {6 * u, green}, {4 * u, blue}, {2 * u, ui::kWhite}});
  else
    halfDiscs(canvas, {double(f.cx), double(f.top)}, true,
              {{13 * u, blue}, {11 * u, green}, {9 * u, red}, {7 * u, ui::kWhite}});
  halfDiscs(canvas, {f.cx + 5.0 * u, double(f.bottom)}, false,
            {{8 * u, blue}, {6 * u, green}, {4 * u, red}, {2 * u, ui::kWhite}});
  canvas.pen = {ui::kBlack, 2};
  for (int k = 0; k <= 3; ++k) canvas.line(f.cx - 13 * u, f.top + 2 * k * u, f.cx + 13 * u, f.top + 2 * k * u);
  for (int k = 0; k <= 13; ++k)
    if (k != 4 && k != 9) canvas.line(f.cx - 13 * u + 2 * k * u, f.top, f.cx - 13 * u + 2 * k * u, f.bottom);
  // The gaps between the blocks carry the rows across.
  canvas.pen = {ui::kBlack, 1};
  const std::pair<int, ui::Color> bands[] = {
      {f.cy - u, {255, 192, 192}}, {f.cy + u, {192, 255, 192}}, {f.bottom, {192, 192, 255}}};
  for (const int gap : {f.cx - 7 * u, f.cx + 3 * u}) {
    int from = f.top;
    for (const auto& [to, color] : bands) {
      canvas.brush = ui::Brush(color);
      canvas.rectangle(gap, from, gap + 4 * u, to);
      from = to;
    }
  }
  drawFieldTexts(canvas);
}

void Tfstraights::pb1P() {
  ui::Canvas& canvas = pb1.canvas();
  if (kind_ == Kind::Sudokubus) {
    drawCube(canvas);
    return;
  }
  if (kind_ == Kind::Snail) {
    drawSnail(canvas);
    return;
  }
  if (kind_ == Kind::Str8ts)
    drawStr8ts(canvas);
  else if (kind_ == Kind::Sudoku2D)
    drawSudoku2D(canvas);
  else if (kind_ == Kind::Equations)
    drawEquations(canvas);
  else
    drawLatinSums(canvas);
  const ui::Box first = cellBox(1, 1), last = cellBox(grid_.n, grid_.n);
  canvas.pen = {kNavy, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle({first.left - 1, first.top - 1, last.right + 2, last.bottom + 2});
}

void Tfstraights::drawValue(ui::Canvas& canvas, const ui::Box& box, int c, int r, const std::string& text) const {
  if (CB1.checked() && grid_.feldart[c][r] == CellGrid::Open && grid_.eintrag[c][r] == grid_.loesung[c][r])
    canvas.fillRect(box.inflated(-box.width() / 6), ui::Brush(kCorrect));
  canvas.textRect(box, text);
}

void Tfstraights::drawNotes(ui::Canvas& canvas, const ui::Box& box, const std::string& digits) const {
  const double cell = box.width();
  canvas.font.size = std::max(5.0, cell / 6);
  for (const char digit : digits) {
    const int d = digit - '0';
    const double x = box.left + cell * (5 + ((d - 1) % 3) * 16) / 58,
                 y = box.top + cell * (5 + ((d - 1) / 3) * 16) / 58;
    canvas.textOut(x, y, std::string(1, digit));
  }
}

void Tfstraights::drawStr8ts(ui::Canvas& canvas) const {
  const double digitSize = cellSize() / 2 * 0.75;  // points for half the cell in pixels
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const ui::Box box = cellBox(c, r);
      const bool black = grid_.loesung[c][r] == 0 || grid_.feldart[c][r] == CellGrid::Black;
      canvas.pen = {kGrey, 1};
      canvas.brush = ui::Brush(black ? ui::kBlack : ui::kWhite);
      canvas.rectangle({box.left, box.top, box.right + 1, box.bottom + 1});
      canvas.font = ui::Font{.name = "Verdana", .size = digitSize};
      canvas.font.color = black ? ui::kWhite : grid_.feldart[c][r] == CellGrid::Fixed ? kNavy : ui::kBlack;
      canvas.brush = ui::Brush::clear();
      const std::string& notes = grid_.kandidaten[c][r];
      if (grid_.feldart[c][r] != CellGrid::Open) {
        if (grid_.loesung[c][r] > 0) canvas.textRect(box, std::to_string(grid_.loesung[c][r]));
      } else if (notes.size() == 1) {
        drawValue(canvas, box, c, r, notes);
      } else if (grid_.loesung[c][r] >= 1 && CB2.checked()) {
        std::string shown;
        for (char d = '1'; d <= '9'; ++d)
          if (notes.find(d) != std::string::npos) shown += d;
        drawNotes(canvas, box, shown);
      }
    }
  }
}

void Tfstraights::drawSudoku2D(ui::Canvas& canvas) const {
  const int n = grid_.n;
  const ui::Box first = cellBox(1, 1), last = cellBox(n, n);
  canvas.pen = {kGrey, 1};
  canvas.line({first.left, first.top}, {last.right + 1, last.bottom + 1});
  canvas.line({last.right + 1, first.top}, {first.left, last.bottom + 1});
  const double digitSize = cellSize() / 2 * 0.75;
  const auto excluded = [&](int c, int r, int d) {
    // A given or a value of the same row, column or diagonal.
    const auto holds = [&](int i, int j) {
      return (grid_.feldart[i][j] == CellGrid::Fixed && grid_.loesung[i][j] == d) || grid_.eintrag[i][j] == d;
    };
    for (int i = 1; i <= n; ++i) {
      if (holds(c, i) || holds(i, r)) return true;
      if (c == r && holds(i, i)) return true;
      if (c + r == n + 1 && holds(i, n + 1 - i)) return true;
    }
    return false;
  };
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const ui::Box box = cellBox(c, r);
      canvas.pen = {kGrey, 1};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle({box.left, box.top, box.right + 1, box.bottom + 1});
      canvas.font = ui::Font{.name = "Verdana", .size = digitSize};
      canvas.font.color = grid_.feldart[c][r] == CellGrid::Fixed ? kNavy : ui::kBlack;
      const std::string& notes = grid_.kandidaten[c][r];
      if (grid_.feldart[c][r] == CellGrid::Fixed) {
        canvas.textRect(box, std::to_string(grid_.loesung[c][r]));
      } else if (notes.size() == 1) {
        drawValue(canvas, box, c, r, notes);
      } else if (CB2.checked() && grid_.eintrag[c][r] == 0) {
        // The candidates are worked out afresh from the givens and the values entered.
        std::string shown;
        for (int d = 1; d <= n; ++d)
          if (!excluded(c, r, d)) shown += char('0' + d);
        drawNotes(canvas, box, shown);
      }
    }
  }
}

void Tfstraights::drawLatinSums(ui::Canvas& canvas) const {
  const double digitSize = cellSize() / 2 * 0.75;
  for (int c = 1; c <= grid_.n; ++c) {
    for (int r = 1; r <= grid_.n; ++r) {
      const ui::Box box = cellBox(c, r);
      const bool sum = grid_.feldart[c][r] == CellGrid::Fixed;
      canvas.pen = {kGrey, 1};
      canvas.brush = ui::Brush(sum ? kSumCell : ui::kWhite);
      canvas.rectangle({box.left, box.top, box.right + 1, box.bottom + 1});
      canvas.brush = ui::Brush::clear();
      // Sums of up to two digits stand smaller than the values.
      canvas.font = ui::Font{.name = "Verdana", .size = sum ? digitSize * 0.7 : digitSize};
      canvas.font.color = sum ? kNavy : ui::kBlack;
      const std::string& notes = grid_.kandidaten[c][r];
      if (sum) {
        canvas.textRect(box, std::to_string(grid_.loesung[c][r]));
      } else if (notes.size() == 1) {
        drawValue(canvas, box, c, r, notes);
      } else if (grid_.loesung[c][r] > 0 && CB2.checked()) {
        std::string shown;
        for (int d = 1; d <= grid_.n; ++d)
          if (notes.find(char('0' + d)) != std::string::npos) shown += char('0' + d);
        drawNotes(canvas, box, shown);
      }
    }
  }
}

void Tfstraights::drawEquations(ui::Canvas& canvas) const {
  const double digitSize = (cellSize() / 3 + 4) * 0.75;
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 6; ++r) {
      const ui::Box box = cellBox(c, r);
      const std::string& shown = equations_.gleichungsraster[c][r];
      const std::string& entry = equations_.gleichungseingabe[c][r];
      const bool blocked = shown == "#";
      canvas.pen = {kGrey, 1};
      canvas.brush = ui::Brush(shown == " " ? ui::kWhite : blocked ? kBlockedCell : kSignCell);
      canvas.rectangle({box.left, box.top, box.right + 1, box.bottom + 1});
      canvas.brush = ui::Brush::clear();
      canvas.font = ui::Font{.name = "Verdana", .size = digitSize};
      canvas.font.color = kNavy;
      // Results stand behind an equals sign; a minus is printed as such, not as a hyphen.
      if (!blocked) canvas.textRect(box, (c == 6 || r == 6 ? "=" : "") + (shown == "-" ? "\u2212" : shown));
      canvas.font.color = ui::kBlack;
      if (entry.size() == 1 && entry != "#") {
        if (CB1.checked() && entry == equations_.gleichungsloesung[c][r])
          canvas.fillRect(box.inflated(-box.width() / 6), ui::Brush(kCorrect));
        canvas.textRect(box, entry);
      } else if (entry.size() > 1 && CB2.checked()) {
        std::string notes;
        for (char d = '1'; d <= '9'; ++d)
          if (entry.find(d) != std::string::npos) notes += d;
        drawNotes(canvas, box, notes);
      }
    }
  }
}

}  // namespace puzzles
