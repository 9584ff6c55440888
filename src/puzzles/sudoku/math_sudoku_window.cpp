#include "puzzles/sudoku/math_sudoku_window.h"

#include <algorithm>
#include <cmath>

#include "base/resources.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 853;
constexpr int kListedPuzzles = 100;  // the tasks are drawn from the first hundred puzzles of the list
constexpr ui::Color kLabel{255, 0, 0};

}  // namespace

Tfmasudoku::Tfmasudoku() : ToolWindow({.title = "Mathematik-Sudoku", .helpContext = kHelpContext}) {
  base::Output output;
  output.print = [this] { S3C(); };
  setOutput(output);
  setEnterAction([this] {
    if (P5.visible())
      D8C();
    else
      D12.onClick();
  });
  // While a cell is being edited, closing only ends the edit.
  holdsUnsavedWork.add(
      [this] { return !P5.visible() && p1Feld_ != keptField_ && checkSudoku(p1Feld_) != SudokuCheck::Solved; });
  onCloseQuery = [this] {
    if (!P5.visible()) return true;
    P5.setVisible(false);
    return false;
  };
  sudokuliste_ = SudokuList(base::textlisteladen("sudoku"));
  std::string error;
  tasks_ = MathTaskList::read(base::textlisteladen("msudo"), error);
  if (!tasks_) status(error);
  pb4.onMouseDown = [this](const ui::MouseEvent& mouse) { pb4MD(mouse); };
  pb4.setCursor(ui::Cursor::Hand);
  onResize = [this] { P10.setWidth(std::max(0, width() / 2)); };
  area_.onResize = [this] { pb4.setBounds(0, 0, area_.width(), area_.height()); };
  d12C();
}

SudokuFieldLayout Tfmasudoku::fieldLayout() const { return SudokuFieldLayout::centred(pb4.size(), 10, 40); }

void Tfmasudoku::refresh() {
  enableSearch();
  pb4.invalidate();
}

void Tfmasudoku::enableSearch() {
  bool entered = true;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (sg2_[c][r] != 0 && p1Feld_[c][r] != std::string(1, char('0' + sg2_[c][r]))) entered = false;
  D4.setEnabled(entered);
  D3.setEnabled(entered);
}

void Tfmasudoku::d12C() {
  P5.setVisible(false);
  const int count = std::min(sudokuliste_.count(), kListedPuzzles);
  if (count == 0 || !tasks_) return;
  platform::Random& random = platform::randomSource();
  SudokuTexts puzzle;
  int rating = 0;
  std::string error;
  if (!sudokuliste_.load(random.below(count) + 1, puzzle, rating, error)) {
    status(error);
    return;
  }
  status("");
  shuffleSudoku(puzzle, random);
  sg2_ = placedDigits(puzzle);
  for (auto& column : p1Feld_) column.fill(std::string(kAllCandidates));
  std::string lines;
  for (const std::string& line : makeMathTasks(sg2_, *tasks_, random)) lines += line + "\n";
  Me1.setText(lines);
  sg1_ = {};
  keptField_ = p1Feld_;
  refresh();
}

void Tfmasudoku::drawField(ui::Canvas& canvas, const SudokuFieldLayout& layout) const {
  drawSudokuField(canvas, layout, p1Feld_, sg2_, {.showNotes = CB1.checked()});
  const auto saved = canvas.save();
  canvas.translate({layout.left, layout.top});
  canvas.scale(layout.scale);
  canvas.font = ui::Font{.name = "Verdana", .size = 16, .bold = true};
  canvas.font.color = kLabel;
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i < 9; ++i) {
    canvas.textOut(-24, 48 * i + 24, std::string(1, char('A' + i)), ui::Anchor::Center);
    canvas.textOut(48 * i + 24, 440, std::string(1, char('1' + i)), ui::Anchor::Top);
  }
}

void Tfmasudoku::pb4P() { drawField(pb4.canvas(), fieldLayout()); }

void Tfmasudoku::pb4MD(const ui::MouseEvent& mouse) {
  const SudokuFieldLayout layout = fieldLayout();
  const auto [column, row] = layout.cellAt(mouse.x, mouse.y);
  gewaehltespalte_ = column;
  gewaehltezeile_ = row;
  // Every cell takes input, those of the hidden givens too.
  if (mouse.x >= layout.left - 48 * layout.scale && mouse.y >= layout.top - 48 * layout.scale && column >= 1 &&
      column <= 9 && row >= 1 && row <= 9) {
    const ui::Box cell = layout.cellBox(column - 1, row - 1);
    P5.setVisible(true);
    const int width = P5.width(), height = P5.height();
    const int left = std::clamp(static_cast<int>(cell.left), 0, std::max(0, pb4.width() - width));
    const int below = static_cast<int>(cell.bottom) + 2;
    const int top = below + height <= pb4.height() ? below : std::max(0, static_cast<int>(cell.top) - height - 2);
    P5.setPosition(left, top);
    P5.bringToFront();
    E3.setText(p1Feld_[column - 1][row - 1]);
    E3.selectAll();
    E3.setFocus();
  }
  pb4.invalidate();
}

void Tfmasudoku::D8C() {
  const std::string text = typedCellText(E3.text(), "Eingabe");  // a refused entry stays in the edit
  P5.setVisible(false);
  if (gewaehltespalte_ < 1 || gewaehltespalte_ > 9 || gewaehltezeile_ < 1 || gewaehltezeile_ > 9) return;
  p1Feld_[gewaehltespalte_ - 1][gewaehltezeile_ - 1] = text;
  if (CB2.checked()) {
    switch (checkSudoku(p1Feld_)) {
      case SudokuCheck::Duplicate: status("Fehlerhafte Zahl im Arbeitsfeld!"); break;
      case SudokuCheck::Solved: status("Gratulation! Du hast das Rätsel gelöst!"); break;
      case SudokuCheck::Open: status(""); break;
    }
  }
  refresh();
}

void Tfmasudoku::d5C() {
  P5.setVisible(false);
  fillInCandidates(p1Feld_);
  refresh();
}

std::optional<SudokuTexts> Tfmasudoku::search(int interval, bool fillOne) {
  SudokuTexts source;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) source[c][r] = p1Feld_[c][r].size() <= 1 ? p1Feld_[c][r] : "";
  const SudokuGrid givens = placedDigits(source);
  if (givens == SudokuGrid{}) {
    ui::showMessage(fillOne ? "Kein Sudoku-Rätsel!" : "Kein Sudoku-Rätsel im rechten Lösungsfeld!");
    return fillOne ? std::optional<SudokuTexts>(SudokuTexts{}) : std::nullopt;
  }
  abbruch_ = false;
  const SudokuSearchResult result = searchSudoku(givens, interval, [&](const SudokuGrid&, std::uint32_t passes) {
    status((fillOne ? " Problem wird analysiert! " : " Computerlösung nach ") + std::to_string(passes) +
           (fillOne ? "" : " Schritten"));
    return ui::processMessages() && !abbruch_;
  });
  switch (result.outcome) {
    case SudokuOutcome::Duplicate:
      status(" Fehlerhaftes Problem!");
      ui::messageBox("Das Problem enthält Fehler!", ui::MessageKind::Error);
      return std::nullopt;
    case SudokuOutcome::NoSolution:
      status(" Keine Lösung gefunden!");
      ui::messageBox("Konnte keine Lösung finden!", ui::MessageKind::Error);
      return std::nullopt;
    case SudokuOutcome::Stopped: status(" Berechnung abgebrochen!"); break;
    case SudokuOutcome::Solved:
      status(fillOne ? " " : " Lösung gefunden (" + std::to_string(result.passes) + " Schritte)");
      break;
  }
  return textsOf(result.grid);
}

void Tfmasudoku::D4C() {
  P5.setVisible(false);
  const std::optional<SudokuTexts> output = search(200, true);
  if (!output) return;
  p1sg4_ = *output;
  platform::Random& random = platform::randomSource();
  for (int draw = 0; draw <= 100; ++draw) {
    const int c = random.below(9), r = random.below(9);
    if (p1sg4_[c][r] == p1Feld_[c][r]) continue;
    p1Feld_[c][r] = p1sg4_[c][r];
    break;
  }
  refresh();
}

void Tfmasudoku::D3C() {
  const std::optional<SudokuTexts> output = search(1000, false);
  if (output) {
    sg1_ = *output;
    p1Feld_ = sg1_;
  }
  refresh();
}

void Tfmasudoku::S3C() {
  ui::PrintJob job("Mathematik-Sudoku");
  const ui::PageMetrics& page = job.metrics();
  // One inch from the left edge of the paper and two fifths of an inch from the top.
  const double left = std::max(0.0, double(ui::kPrinterDpi - page.offset.x));
  const double top = std::max(0.0, std::round(ui::kPrinterDpi * 10.0 / 25) - page.offset.y);
  const SudokuFieldLayout layout{left + 48, top + 48, 1};
  drawField(job.canvas(), layout);
  job.canvas().font = ui::Font{};
  job.canvas().brush = ui::Brush::clear();
  double y = layout.top + 432 + 48;
  for (const std::string& line : platform::splitLines(Me1.text())) {
    if (line.empty()) continue;
    if (y + 17 > page.printable.height) {
      job.newPage();
      y = top;
    }
    job.canvas().textOut(left, y, line);
    y += 17;
  }
}

}  // namespace puzzles
