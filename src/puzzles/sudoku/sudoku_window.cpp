#include "puzzles/sudoku/sudoku_window.h"

#include "base/field_reading.h"
#include "base/folders.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 126;
constexpr std::string_view kFilter = "Sudoku-Aufgaben (*.sud)|*.sud|alle (*.*)|*.*";
constexpr platform::FileLimits kSudLimits{.bytes = 4096, .lines = 40, .lineLength = 200};
constexpr int kEntryCell = 42;

/// The example that "Beispiel" loads next; it carries on when the window is opened again.
int beispielnummer = 1;

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? base::datenordner() : path.substr(0, slash + 1);
}

}  // namespace

Tfsudoku::Tfsudoku() : ToolWindow({.title = "Sudoku", .helpContext = kHelpContext}) {
  fieldOutput_ = base::outputOf(Pb5);
  base::Output output = fieldOutput_;
  output.save = {};  // the speed button "Speichern" saves the puzzle
  setOutput(output);
  S16.setHint("Kandidaten eintragen, auch leere");
  setEnterAction([this] {
    if (P21.visible()) D8C();
  });
  // While a cell is being edited, closing only ends the edit.
  holdsUnsavedWork.add(
      [this] { return !P21.visible() && SG1_ != keptWorking_ && checkSudoku(SG1_) != SudokuCheck::Solved; });
  onCloseQuery = [this] {
    if (!P21.visible()) return true;
    hideEdit();
    return false;
  };
  sudokuliste_ = SudokuList(base::textlisteladen("sudoku"));
  pb4.onMouseDown = [this](const ui::MouseEvent& mouse) { pb4MD(mouse); };
  pb4.setCursor(ui::Cursor::Hand);
  P3.onResize = [this] { P13.setWidth(std::max(0, (P3.width() - P18.width()) / 2)); };
  P13.onResize = P12.onResize = [this] { layOut(); };
  entry_.setDefaultColumnWidth(kEntryCell);
  entry_.setRowHeight(kEntryCell);
  entry_.setFont({.name = "Verdana", .size = 18, .bold = true});
  entry_.onEdit = [this](ui::Cell) { SG1C(); };
  entry_.styleOf = [](ui::Cell cell) {
    const bool shaded = (cell.column / 3 + cell.row / 3) % 2 == 1;
    return ui::CellStyle{.background = shaded ? ui::Color{255, 255, 149} : ui::kWhite, .align = ui::Align::Center};
  };
  // A first example at once, so that the window shows what it is for.
  D15C();
}

void Tfsudoku::layOut() {
  pb4.setBounds(0, 0, P13.width(), P13.height());
  Pb5.setBounds(0, 0, P12.width(), P12.height());
  // The entry grid shrinks with the field, so that all nine rows stay in sight.
  const int cell = std::clamp(std::min((P13.width() - 30) / 9, (P13.height() - 96) / 9), 20, kEntryCell);
  entry_.setDefaultColumnWidth(cell);
  entry_.setRowHeight(cell);
  entry_.setFont({.name = "Verdana", .size = cell * 0.43, .bold = true});
  const int entryWidth = 9 * cell + 30, entryHeight = 9 * cell + 96;
  P22.setBounds(std::max(0, (P13.width() - entryWidth) / 2), std::max(0, (P13.height() - entryHeight) / 2), entryWidth,
                std::min(entryHeight, P13.height()));
  repaintFields();
}

SudokuFieldLayout Tfsudoku::workingLayout() const { return SudokuFieldLayout::centred(pb4.size()); }

void Tfsudoku::drawWorking() { drawSudokuField(pb4.canvas(), workingLayout(), SG1_, SG2_); }

void Tfsudoku::drawSolution() { drawSudokuField(Pb5.canvas(), SudokuFieldLayout::centred(Pb5.size()), SG3_, SG2_); }

void Tfsudoku::repaintFields() {
  pb4.invalidate();
  Pb5.invalidate();
}

void Tfsudoku::hideEdit() { P21.setVisible(false); }

void Tfsudoku::begin(const SudokuTexts& puzzle) {
  SG2_ = placedDigits(puzzle);
  SG1_ = puzzle;
  for (auto& column : SG1_)
    for (std::string& text : column)
      if (!isPlaced(text)) text = kAllCandidates;
  keptWorking_ = SG1_;
  D17C();
}

void Tfsudoku::D15C() {
  hideEdit();
  SudokuTexts puzzle;
  int rating = 0;
  std::string error;
  if (!sudokuliste_.load(beispielnummer, puzzle, rating, error)) {
    beispielnummer = 1;
    status(error);
    return;
  }
  status(ratingText(rating, true));
  beispielnummer = beispielnummer + 1 > sudokuliste_.count() ? 1 : beispielnummer + 1;
  D15.setCaption("Beispiel " + std::to_string(beispielnummer));
  begin(puzzle);
}

void Tfsudoku::D16C() {
  hideEdit();
  if (sudokuliste_.count() == 0) return;
  platform::Random& random = platform::randomSource();
  SudokuTexts puzzle;
  int rating = 0;
  std::string error;
  if (!sudokuliste_.load(random.below(sudokuliste_.count()) + 1, puzzle, rating, error)) {
    status(error);
    return;
  }
  status(ratingText(rating, false));
  shuffleSudoku(puzzle, random);
  begin(puzzle);
}

void Tfsudoku::D12C() {
  hideEdit();
  entryBackup_ = SG1_;
  SG1_ = {};
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) entry_.setCell(c, r, "");
  P22.setVisible(true);
  P22.bringToFront();
  entry_.setCurrent({0, 0});
  entry_.setFocus();
  status("");
  repaintFields();
}

void Tfsudoku::SG1C() {
  // One digit per cell, which becomes a given; "10" or "5x" is refused by its cell rather than read as 1 or 5.
  SudokuTexts typed;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (platform::trim(entry_.cell(c, r)).empty()) continue;
      typed[c][r] = std::to_string(base::readCellWholeNumber(entry_, c, r));
    }
  }
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (typed[c][r] != entry_.cell(c, r)) entry_.setCell(c, r, typed[c][r]);
    }
  }
  SG1_ = typed;
  if (CB3.checked()) checkInput();
  pb4.invalidate();
}

void Tfsudoku::D10C() {
  SG1C();
  P22.setVisible(false);
  // The typed digits are the givens of the new puzzle.
  begin(SG1_);
}

void Tfsudoku::d11C() {
  P22.setVisible(false);
  SG1_ = entryBackup_;
  status("");
  repaintFields();
}

void Tfsudoku::pb4MD(const ui::MouseEvent& mouse) {
  if (P22.visible()) return;
  const SudokuFieldLayout layout = workingLayout();
  const auto [column, row] = layout.cellAt(mouse.x, mouse.y);
  gewaehltespalte_ = column;
  gewaehltezeile_ = row;
  if (mouse.x >= layout.left - 48 * layout.scale && mouse.y >= layout.top - 48 * layout.scale && column >= 1 &&
      column <= 9 && row >= 1 && row <= 9 && SG2_[column - 1][row - 1] == 0) {
    const ui::Box cell = layout.cellBox(column - 1, row - 1);
    P21.setVisible(true);
    const int width = P21.width(), height = P21.height();
    const int left = std::clamp(static_cast<int>(cell.left), 0, std::max(0, pb4.width() - width));
    // Below the cell, so that its notes stay in sight; above it in the last rows.
    const int below = static_cast<int>(cell.bottom) + 2;
    const int top = below + height <= pb4.height() ? below : std::max(0, static_cast<int>(cell.top) - height - 2);
    P21.setPosition(left, top);
    P21.bringToFront();
    E3.setText(SG1_[column - 1][row - 1]);
    E3.selectAll();
    E3.setFocus();
  }
  pb4.invalidate();
}

void Tfsudoku::D8C() {
  // One digit is placed, several are notes; a refused entry stays in the edit to be mended.
  const std::string text = typedCellText(E3.text(), "Eingabe");
  hideEdit();
  if (gewaehltespalte_ < 1 || gewaehltespalte_ > 9 || gewaehltezeile_ < 1 || gewaehltezeile_ > 9) return;
  SG1_[gewaehltespalte_ - 1][gewaehltezeile_ - 1] = text;
  if (CB3.checked()) checkInput();
  pb4.invalidate();
}

void Tfsudoku::checkInput() {
  switch (checkSudoku(SG1_)) {
    case SudokuCheck::Duplicate: status("Fehlerhafte Zahl im Arbeitsfeld!"); break;
    case SudokuCheck::Solved: status("Gratulation! Du hast das Sudoku-Rätsel gelöst!"); break;
    case SudokuCheck::Open: status(""); break;
  }
}

void Tfsudoku::D19C() {
  hideEdit();
  fillInCandidates(SG1_);
  pb4.invalidate();
}

void Tfsudoku::p1s7C() {
  fillInCandidates(SG1_, true);
  pb4.invalidate();
}

void Tfsudoku::D17C() {
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) SG3_[c][r] = SG1_[c][r].size() <= 1 ? SG1_[c][r] : "";
  repaintFields();
}

void Tfsudoku::D14C() {
  SG1_ = SG3_;
  repaintFields();
}

bool Tfsudoku::runSearch(const SudokuTexts& source, SudokuTexts& output, int interval, bool fillOne) {
  const SudokuGrid givens = placedDigits(source);
  if (givens == SudokuGrid{}) {
    ui::showMessage(fillOne ? "Kein Sudoku-Rätsel!" : "Kein Sudoku-Rätsel im rechten Lösungsfeld!");
    output = {};
    return false;
  }
  abbruch_ = false;
  const SudokuSearchResult result = searchSudoku(givens, interval, [&](const SudokuGrid& grid, std::uint32_t passes) {
    output = textsOf(grid);
    status((fillOne ? " Problem wird analysiert, Abbruch mit dem Schalter! " : " Computerlösung nach ") +
           std::to_string(passes) + (fillOne ? "" : " Schritten"));
    if (!fillOne) Pb5.repaint();
    return ui::processMessages() && !abbruch_;
  });
  switch (result.outcome) {
    case SudokuOutcome::Duplicate:
      status(" Fehlerhaftes Problem!");
      ui::messageBox("Das Problem enthält Fehler!", ui::MessageKind::Error);
      return false;
    case SudokuOutcome::NoSolution:
      status(" Keine Lösung gefunden!");
      ui::messageBox("Konnte keine Lösung finden!", ui::MessageKind::Error);
      return false;
    case SudokuOutcome::Stopped: status(" Berechnung abgebrochen!"); break;
    case SudokuOutcome::Solved:
      status(fillOne ? " " : " Lösung gefunden (" + std::to_string(result.passes) + " Schritte)");
      break;
  }
  output = textsOf(result.grid);
  return true;
}

void Tfsudoku::revealOne(const SudokuTexts& output) {
  platform::Random& random = platform::randomSource();
  for (int draw = 0; draw <= 100; ++draw) {
    const int c = random.below(9), r = random.below(9);
    if (output[c][r] == SG1_[c][r]) continue;
    SG1_[c][r] = output[c][r];
    break;
  }
  repaintFields();
}

void Tfsudoku::D21C() {
  hideEdit();
  SudokuTexts source;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) source[c][r] = SG1_[c][r].size() <= 1 ? SG1_[c][r] : "";
  const bool ran = runSearch(source, sg4_, 200, true);
  // A failed search leaves the working field alone; without digits the cell drawn is emptied.
  if (ran || isBlank(sg4_)) revealOne(sg4_);
}

void Tfsudoku::D20C() {
  SudokuTexts output = SG3_;
  if (runSearch(SG3_, output, 1000, false)) SG3_ = output;
  repaintFields();
}

void Tfsudoku::p1s1C() {
  const auto choice = ui::openFileDialog({.title = "Aufgabe laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "sud",
                                          .folder = dateiname_.empty() ? base::datenordner() : folderOf(dateiname_)});
  if (!choice) return;
  std::string error;
  // The whole file is checked before the puzzle in play is given up.
  const std::optional<SudokuTexts> read = readSudFile(platform::readLines(choice->path, kSudLimits), error);
  if (!read) {
    ui::showMessage("Die Datei ist keine Sudoku-Aufgabe. " + error);
    return;
  }
  hideEdit();
  status("");
  // Single digits become the givens; notes of two digits stay notes.
  SG2_ = placedDigits(*read);
  SG1_ = *read;
  for (auto& column : SG1_)
    for (std::string& text : column)
      if (text.empty()) text = kAllCandidates;
  keptWorking_ = SG1_;
  D17C();
}

void Tfsudoku::p1s2C() {
  const auto choice = ui::saveFileDialog({.title = "Aufgabe speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "sud",
                                          .folder = dateiname_.empty() ? base::datenordner() : folderOf(dateiname_)});
  if (!choice) return;
  dateiname_ = choice->path;
  platform::writeDataLines(choice->path, sudFileLines(SG1_));
  keptWorking_ = SG1_;
  repaintFields();
}

}  // namespace puzzles
