#include "puzzles/straights/straights_window.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "puzzles/straights/str8ts.h"

namespace puzzles {
namespace {

constexpr int kHelpStr8ts = 815;
constexpr int kNeverDrawn = 46;  // that task of the list is left out
constexpr int kTaskDraws = 100;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kGrey{128, 128, 128};
constexpr ui::Color kCorrect{255, 255, 0};
constexpr std::string_view kRules =
    "Es gibt weiße \"Straßen\" aus bis zu neun Feldern. In ihnen werden aufeinanderfolgende Ziffern eingetragen, "
    "allerdings nicht unbedingt in der natürlichen Reihenfolge.\n\nWeiße Ziffern auf schwarzen Feldern besagen, dass "
    "sie selbst in der jeweiligen Zeile oder Spalte nicht vorkommen dürfen.\n\nIm 9x9-Quadrat sind in jeder Zeile und "
    "in jeder Spalte die Ziffern verschieden. Die freien Felder sind mit der Maus anzuklicken und der Wert "
    "einzutragen.";

}  // namespace

Tfstraights::Tfstraights() : ToolWindow({.title = "Str8ts", .helpContext = kHelpStr8ts}) {
  setOutput(base::outputOf(pb1));
  setEnterAction([this] {
    if (P4.visible()) D4C();
  });
  onCloseQuery = [this] {
    if (!P4.visible()) return true;
    P4.setVisible(false);
    return false;
  };
  M1.setText(kRules);
  E30.onChange = [this] { base::spielername = E30.text(); };
  pb1.onMouseDown = [this](const ui::MouseEvent& mouse) { pb1MD(mouse); };
  pb1.setCursor(ui::Cursor::Hand);
  str8b.onResize = [this] { layOutGrid(); };
  R1C();
}

void Tfstraights::layOutGrid() {
  pb1.setBounds(0, 0, str8b.width(), str8b.height());
  pb1.invalidate();
}

void Tfstraights::R1C() {
  setTitle(R1.caption());
  E30.setText(base::spielername);
  letzteaufgabe_ = -1;
  aufgabenliste_ = base::textlisteladen("str8ts");
  setHelpContext(kHelpStr8ts);
  D2C();
}

void Tfstraights::D2C() {
  P4.setVisible(false);
  const int count = str8tsCount(aufgabenliste_);
  if (count == 0) return;
  platform::Random& random = platform::randomSource();
  // A bounded number of draws, so that a list of one task still gives a task.
  int k = random.between(1, count);
  for (int draw = 0; draw < kTaskDraws && (k == letzteaufgabe_ || k == kNeverDrawn) && count > 1; ++draw)
    k = random.between(1, count);
  std::string error;
  const std::optional<Str8tsTask> task = readStr8tsTask(aufgabenliste_, k, error);
  if (!task) {
    ui::showMessage(error);
    return;
  }
  letzteaufgabe_ = k;
  L9.setCaption("Aufgabennummer " + std::to_string(k));
  loadStr8ts(*task, grid_);
  if (random.real() < 0.5) zehnerkomplement(grid_);
  if (random.real() < 0.5) grid_.transpose();
  if (random.real() < 0.5) grid_.flipVertically();
  if (random.real() < 0.5) grid_.flipHorizontally();
  game_ = "Str8ts";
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

int Tfstraights::cellSize() const { return std::max(4, std::min((pb1.height() - 60) / 9, (pb1.width() - 60) / 9)); }

ui::Box Tfstraights::cellBox(int column, int row) const {
  const int cell = cellSize();
  const int left = (pb1.width() - 9 * cell) / 2, top = (pb1.height() - 9 * cell) / 2;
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
  if (column >= 1 && column <= 9 && row >= 1 && row <= 9 && grid_.kandidaten[column][row] != "-" &&
      grid_.loesung[column][row] != 0) {
    const ui::Box box = cellBox(column, row);
    P4.setVisible(true);
    const int width = P4.width(), height = P4.height();
    const int left = std::clamp(static_cast<int>(box.left), 0, std::max(0, pb1.width() - width));
    const int below = static_cast<int>(box.bottom) + 2;
    const int top = below + height <= pb1.height() ? below : std::max(0, static_cast<int>(box.top) - height - 2);
    P4.setPosition(left, top);
    P4.bringToFront();
    E28.setText(grid_.kandidaten[column][row]);
    E28.selectAll();
    E28.setFocus();
  }
  pb1.invalidate();
}

void Tfstraights::D4C() {
  P4.setVisible(false);
  if (wahlspalte_ < 1 || wahlspalte_ > 9 || wahlzeile_ < 1 || wahlzeile_ > 9) return;
  // Only digits are kept, each once.
  std::string text;
  for (const char c : E28.text())
    if (c >= '1' && c <= '9' && text.find(c) == std::string::npos) text += c;
  grid_.enter(wahlspalte_, wahlzeile_, text);
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D1C() {
  grid_.fillOne(platform::randomSource());
  penalty(600);
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D5C() {
  grid_.eliminate(
      [this](int c, int r) {
        const int type = grid_.feldart[c][r];
        return grid_.loesung[c][r] > 0 && (type != CellGrid::Open || grid_.eintrag[c][r] >= 1);
      },
      false);
  penalty(60);
  pb1.invalidate();
  solvedCheck();
}

void Tfstraights::D6C() {
  Timer1.stop();
  // A shown solution earns nothing.
  scorePending_ = false;
  grid_.showSolution();
  pb1.invalidate();
}

void Tfstraights::CB1C() {
  if (CB1.checked()) penalty(120);
  pb1.invalidate();
}

void Tfstraights::D3C() { base::showHighScores(game_); }

void Tfstraights::solvedCheck() {
  if (!scorePending_ || !grid_.solved()) return;
  pb1.repaint();
  ui::showMessage("Gratulation! Aufgabe wurde erfolgreich gelöst!");
  punktewertung();
}

void Tfstraights::punktewertung() {
  const int score = std::max(0, static_cast<int>(std::lround(100000 - 4 * elapsedSeconds())));
  scorePending_ = false;
  Timer1.stop();
  T1Timer();
  base::showHighScores(game_, score);
}

void Tfstraights::pb1P() {
  ui::Canvas& canvas = pb1.canvas();
  const double cell = cellSize();
  const double digitSize = cell / 2 * 0.75;  // points for half the cell in pixels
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
        if (CB1.checked() && grid_.eintrag[c][r] == grid_.loesung[c][r]) {
          canvas.fillRect(box.inflated(-cell / 6), ui::Brush(kCorrect));
        }
        canvas.textRect(box, notes);
      } else if (grid_.loesung[c][r] >= 1 && CB2.checked()) {
        canvas.font.size = std::max(5.0, cell / 6);
        for (int d = 1; d <= 9; ++d) {
          if (notes.find(char('0' + d)) == std::string::npos) continue;
          const double x = box.left + cell * (5 + ((d - 1) % 3) * 16) / 58,
                       y = box.top + cell * (5 + ((d - 1) / 3) * 16) / 58;
          canvas.textOut(x, y, std::string(1, char('0' + d)));
        }
      }
    }
  }
  const ui::Box first = cellBox(1, 1), last = cellBox(9, 9);
  canvas.pen = {kNavy, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle({first.left - 1, first.top - 1, last.right + 2, last.bottom + 2});
}

}  // namespace puzzles
