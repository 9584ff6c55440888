#include "puzzles/cryptogram/cryptogram_window.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHintSeconds = 240;
constexpr int kSolverSeconds = 600;
const char* const kGame = "Kryptogramme";
const char* const kFilter = "Kryptogramm (*.krt)|*.krt";

/// Where each of the 25 places of the grid table gets its entry: an edit by its number, or a text.
constexpr std::array<int, 25> kGridPlaces = {0,  1,  2,  -1, 3,  4,  -2, 5,  -2, 6,  7,  8, 9,
                                             -1, 10, -1, -2, -1, -2, -1, 11, 12, 13, -1, 14};

constexpr std::array<ui::Color, 10> kSymbolColours = {{{200, 40, 40},
                                                       {30, 110, 200},
                                                       {40, 150, 60},
                                                       {220, 140, 20},
                                                       {130, 60, 170},
                                                       {20, 150, 150},
                                                       {190, 60, 140},
                                                       {110, 90, 40},
                                                       {60, 60, 60},
                                                       {230, 190, 0}}};

bool isOperatorLine(int line) { return line == 1 || (line >= 4 && line <= 6) || line == 8 || line == 12; }

std::string operatorGlyph(char c) {
  switch (c) {
    case '-': return "−";
    case '*': return "·";
    default: return std::string(1, c);
  }
}

}  // namespace

Tform10k::SymbolSlot::SymbolSlot(ui::Container& parent, int slot, Tform10k& window)
    : column(parent),
      picture(
          column,
          [this, slot, &window] {
            window.drawSymbol(picture.canvas(), slot, {2, 2, 38, 38});
          },
          ui::size(40, 40) | ui::smooth()),
      digit(
          column, "", {.min = -1, .max = 9, .value = -1}, [&window] { window.Lx1C(); },
          ui::readOnly() | ui::width(56) | ui::name("Ziffer " + std::to_string(slot + 1))) {
  digit.setEmptyText("–");
}

Tform10k::Tform10k() : ToolWindow({.title = "Kryptogramm", .helpContext = 223}) {
  setOutput(base::outputOf(PB1));
  setEnterAction([this] { D4C(); });
  // A grid typed and not saved, or digits given to the symbols of a task not yet solved.
  holdsUnsavedWork.add([this] {
    return gridTyped_ ||
           (clockRunning_ && std::ranges::any_of(slots_, [](const auto& slot) { return slot->digit.value() >= 0; }));
  });
  // The time that the score is counted by stands while the close question is open.
  pauseWhileAsking = [this](bool asking) {
    Timer1.setEnabled(!asking);
    if (asking) {
      pausedAt_ = platform::ticks();
    } else {
      startedAt_ += platform::ticks() - pausedAt_;
    }
  };
  onCloseQuery = [this] {
    stop_ = true;
    return true;
  };
  S1.setHint("Daten laden");
  S2.setHint("Daten speichern");
  // The entries are words of letters and digits, or operators; the cryptogram's reader checks them by their names.
  for (const int place : kGridPlaces) {
    if (place >= 0) {
      auto edit = std::make_unique<ui::Edit>(
          P5, "", "", [this] { uebertragen(); },
          ui::upperCase() | ui::alignCenter() | ui::width(isOperatorLine(place) ? 30 : 80) |
              ui::name("Feld " + std::to_string(place + 1)) | ui::takesText());
      E[place] = edit.get();
      grid_.push_back(std::move(edit));
    } else {
      grid_.push_back(std::make_unique<ui::Label>(P5, place == -1 ? "=" : "", ui::alignCenter()));
    }
  }
  for (int slot = 0; slot < 10; ++slot) slots_.push_back(std::make_unique<SymbolSlot>(symbols_, slot, *this));
  Ed4.setText(base::spielername);
  Ed4.onChange = [this] { base::spielername = Ed4.text(); };
  LB3.setTabWidth(28);
  Rx2C();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(rx1, [this] { Rx2C(); });
}

void Tform10k::Rx2C() {
  const auto [task, solution] = cryptogramExample(std::clamp(rx1.value(), 1, kCryptogramExamples));
  LB3.clear();
  showTask(task, solution);
}

void Tform10k::D1C() {
  const auto [task, solution] = makeCryptogram(platform::randomSource());
  LB3.clear();
  showTask(task, solution);
}

void Tform10k::showTask(const Cryptogram& task, const std::optional<LetterDigits>& solution) {
  loading_ = true;
  const std::vector<std::string> lines = cryptogramLines(task);
  for (int i = 0; i < 15; ++i) E[i]->setText(lines[i]);
  loading_ = false;
  task_ = task;
  typedError_.clear();
  gridTyped_ = false;
  solution_ = solution;
  startAttempt();
}

void Tform10k::startAttempt() {
  loading_ = true;
  for (const auto& slot : slots_) slot->digit.setValue(-1);
  loading_ = false;
  for (int i = 0; i < 10; ++i) symbolOf_[i] = i;
  platform::randomSource().shuffle(symbolOf_);
  startedAt_ = platform::ticks();
  clockRunning_ = true;
  T1Timer();
  PB1.invalidate();
  for (const auto& slot : slots_) slot->picture.invalidate();
}

void Tform10k::uebertragen() {
  if (loading_) return;
  gridTyped_ = true;
  // The edited grid is judged by its own equations; the old solution no longer applies.
  std::vector<std::string> lines;
  for (const ui::Edit* edit : E) lines.push_back(edit->text());
  try {
    task_ = cryptogramFromLines(lines);
    typedError_.clear();
  } catch (const platform::Error& error) {
    task_ = {};
    typedError_ = error.what();  // names the field, which the empty task would not
  }
  solution_.reset();
  LB3.clear();
  startAttempt();
}

LetterDigits Tform10k::guess() const {
  LetterDigits digits;
  for (int letter = 0; letter < 10; ++letter) {
    const int value = slots_[symbolOf_[letter]]->digit.value();
    if (value >= 0) digits[letter] = value;
  }
  return digits;
}

void Tform10k::Lx1C() {
  if (loading_) return;
  if (CB1.checked()) PB1.invalidate();
  if (!clockRunning_ || cryptogramError(task_) || !solves(task_, guess())) return;
  clockRunning_ = false;
  T1Timer();
  ui::showMessage("Gratulation! Die Aufgabe wurde richtig gelöst!");
  const long long points = std::llround(100000 - 40 * elapsedSeconds());
  if (points >= 0) base::showHighScores(kGame, static_cast<int>(points));
}

std::optional<LetterDigits> Tform10k::referenceSolution() {
  if (!solution_ && !cryptogramError(task_)) {
    solveCryptogram(task_, [this](const LetterDigits& found) {
      solution_ = found;
      return false;
    });
  }
  return solution_;
}

void Tform10k::D2C() {
  if (solving_) return;
  startedAt_ -= kHintSeconds * 1000;
  const auto solution = referenceSolution();
  if (!solution) {
    ui::showMessage("Diese Aufgabe hat keine Lösung.");
    return;
  }
  // One of the letters whose digit differs gets the right one; a letter that does not occur loses its digit.
  const LetterDigits now = guess();
  std::vector<int> differing;
  for (int letter = 0; letter < 10; ++letter) {
    if (now[letter] != (*solution)[letter]) differing.push_back(letter);
  }
  if (differing.empty()) return;
  const int letter = differing[platform::randomSource().below(static_cast<int>(differing.size()))];
  slots_[symbolOf_[letter]]->digit.setValue((*solution)[letter].value_or(-1));
  T1Timer();
}

void Tform10k::D3C() { base::showHighScores(kGame); }

void Tform10k::D4C() {
  if (solving_) {
    stop_ = true;
    D4.setCaption("Berechnung");
    return;
  }
  if (!typedError_.empty()) {
    ui::showError(typedError_);
    return;
  }
  if (const auto error = cryptogramError(task_)) {
    ui::showError(*error);
    return;
  }
  startedAt_ -= kSolverSeconds * 1000;
  solving_ = true;
  stop_ = false;
  D4.setCaption("Abbruch !");
  LB3.clear();
  LB3.add("A\tB\tC\tD\tE\tF\tG\tH\tI\tJ");
  const int used = lettersUsed(task_);
  solveCryptogram(
      task_,
      [&](const LetterDigits& found) {
        if (!solution_) solution_ = found;
        std::string line;
        for (int letter = 0; letter < 10; ++letter) {
          line += (used >> letter & 1) ? std::to_string(*found[letter]) : "";
          if (letter < 9) line += "\t";
        }
        LB3.add(line);
        return true;
      },
      [this](long long steps) {
        L35.setCaption(fmt::format("{} Schritte", steps));
        return !ui::processMessages() || stop_;
      });
  L35.setCaption("100 %");
  LB3.add("keine weiteren Lösungen");
  solving_ = false;
  D4.setCaption("Berechnung");
}

void Tform10k::loadFile() {
  if (solving_) return;
  const auto choice = ui::openFileDialog({.title = "Datei laden", .filter = kFilter, .defaultExtension = "krt"});
  if (!choice) return;
  const Cryptogram task = cryptogramFromLines(platform::readLines(choice->path, {.bytes = 4096, .lines = 40}));
  LB3.clear();
  showTask(task, std::nullopt);
  startedAt_ -= kSolverSeconds * 1000;  // the computer has found the solution to judge by
}

void Tform10k::saveFile() {
  const auto choice = ui::saveFileDialog({.title = "Daten speichern", .filter = kFilter, .defaultExtension = "krt"});
  if (!choice) return;
  std::vector<std::string> lines;
  for (const ui::Edit* edit : E) lines.push_back(edit->text());
  platform::writeDataLines(choice->path, lines);
  gridTyped_ = false;
}

double Tform10k::elapsedSeconds() const { return static_cast<double>(platform::ticks() - startedAt_) / 1000; }

void Tform10k::T1Timer() {
  if (!clockRunning_) return;
  const long long seconds = std::max<long long>(0, static_cast<long long>(elapsedSeconds()));
  L6.setCaption(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void Tform10k::drawSymbol(ui::Canvas& canvas, int slot, const ui::Box& box) const {
  const ui::Vec2 c = box.center();
  const double r = box.width() / 2 - 2;
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(kSymbolColours[slot]);
  switch (slot) {
    case 0: canvas.circle(c, r); break;
    case 1: canvas.rectangle(box.inflated(-3)); break;
    case 2: canvas.polygon({{c.x, c.y - r}, {c.x + r, c.y + r * 0.8}, {c.x - r, c.y + r * 0.8}}); break;
    case 3: canvas.polygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}); break;
    case 4:
      canvas.polygon({{c.x - r, c.y - r * 0.35},
                      {c.x - r * 0.35, c.y - r * 0.35},
                      {c.x - r * 0.35, c.y - r},
                      {c.x + r * 0.35, c.y - r},
                      {c.x + r * 0.35, c.y - r * 0.35},
                      {c.x + r, c.y - r * 0.35},
                      {c.x + r, c.y + r * 0.35},
                      {c.x + r * 0.35, c.y + r * 0.35},
                      {c.x + r * 0.35, c.y + r},
                      {c.x - r * 0.35, c.y + r},
                      {c.x - r * 0.35, c.y + r * 0.35},
                      {c.x - r, c.y + r * 0.35}});
      break;
    case 5:
      canvas.polygon({{c.x - r, c.y + r * 0.8}, {c.x, c.y - r}, {c.x + r, c.y + r * 0.8}, {c.x, c.y + r * 0.2}});
      break;
    case 6: {
      std::vector<ui::Vec2> star;
      for (int i = 0; i < 10; ++i) {
        const double angle = i * M_PI / 5 - M_PI / 2, length = i % 2 ? r * 0.45 : r;
        star.push_back({c.x + length * std::cos(angle), c.y + length * std::sin(angle)});
      }
      canvas.polygon(star);
      break;
    }
    case 7: canvas.ellipse(c, r, r * 0.55); break;
    case 8: {
      std::vector<ui::Vec2> hexagon;
      for (int i = 0; i < 6; ++i)
        hexagon.push_back({c.x + r * std::cos(i * M_PI / 3), c.y + r * std::sin(i * M_PI / 3)});
      canvas.polygon(hexagon);
      break;
    }
    default:
      canvas.circle(c, r);
      canvas.brush = ui::Brush(ui::kWhite);
      canvas.circle(c, r * 0.45);
      break;
  }
}

void Tform10k::drawCharacter(ui::Canvas& canvas, char c, const ui::Box& box) const {
  if (c >= 'A' && c <= 'J') {
    const int slot = symbolOf_[c - 'A'];
    const int digit = slots_[slot]->digit.value();
    if (!CB1.checked() || digit < 0) return drawSymbol(canvas, slot, box.inflated(-1));
    canvas.brush = ui::Brush::clear();
    canvas.textOut(box.center(), std::to_string(digit), ui::Anchor::Center);
    return;
  }
  canvas.brush = ui::Brush::clear();
  canvas.textOut(box.center(), operatorGlyph(c), ui::Anchor::Center);
}

void Tform10k::paint() {
  ui::Canvas& canvas = PB1.canvas();
  std::array<int, 3> widths{};
  for (int i = 0; i < 9; ++i) widths[i % 3] = std::max(widths[i % 3], static_cast<int>(task_.numbers[i].size()));
  const int across = widths[0] + widths[1] + widths[2] + 4;
  if (across <= 4) return;
  const double cell =
      std::floor(std::clamp(std::min((PB1.width() - 20.0) / across, (PB1.height() - 20.0) / 6), 12.0, 56.0));
  const double x0 = std::floor((PB1.width() - cell * across) / 2), y0 = std::floor((PB1.height() - 6 * cell) / 2);
  canvas.font = ui::Font{.size = cell * 0.45, .bold = true};
  const auto drawWord = [&](const std::string& word, int firstCell, int width, double y) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      const double x = x0 + cell * (firstCell + width - static_cast<int>(word.size()) + static_cast<int>(i));
      drawCharacter(canvas, word[i], {x, y, x + cell, y + cell});
    }
  };
  const std::array<int, 3> starts = {0, widths[0] + 2, widths[0] + widths[1] + 4};
  const std::array<double, 3> rowsAt = {y0, y0 + 3 * cell, y0 + 5 * cell};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      drawWord(task_.numbers[3 * row + column], starts[column], widths[column], rowsAt[row]);
    }
    const double opX = x0 + cell * (widths[0]), equalsX = x0 + cell * (widths[0] + widths[1] + 2);
    drawCharacter(canvas, task_.rowOperators[row], {opX, rowsAt[row], opX + 2 * cell, rowsAt[row] + cell});
    drawCharacter(canvas, '=', {equalsX, rowsAt[row], equalsX + 2 * cell, rowsAt[row] + cell});
  }
  for (int column = 0; column < 3; ++column) {
    const double x = x0 + cell * starts[column] + cell * widths[column] / 2 - cell / 2;
    drawCharacter(canvas, task_.columnOperators[column], {x, y0 + 1.5 * cell, x + cell, y0 + 2.5 * cell});
  }
  canvas.pen = {ui::kBlack, 2};
  canvas.line({x0 - 10, y0 + 4.5 * cell}, {x0 + cell * across + 10, y0 + 4.5 * cell});
}

}  // namespace puzzles
