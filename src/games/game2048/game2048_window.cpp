#include "games/game2048/game2048_window.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 882;
constexpr int kSimulationBudget = 10'000;
constexpr int kSimulationStepMs = 20;  ///< so that the play can be followed
constexpr int kFrame = 40;             ///< pixels left free around the board, together

constexpr std::string_view kRules =
    "Die Pfeiltasten schieben alle Steine nach links, rechts, oben oder unten. Zwei gleiche Steine, die in dieser "
    "Richtung aneinanderstoßen, verschmelzen zu einem Stein mit dem doppelten Wert. Nach jedem Zug kommt ein neuer "
    "Stein dazu. Ziel ist ein Stein mit dem Wert 2048 (Buchstabe K).";

std::string listName(int size) { return fmt::format("Spiel 2048 {}x{}", size, size); }

/// The text is as large as fits the cell: a third of its side for numbers, more for single letters.
void drawTileText(ui::Canvas& canvas, const ui::Box& cell, const std::string& text, bool letter) {
  canvas.font.name = "Verdana";
  canvas.font.bold = text.size() < 4;
  canvas.font.setPixelSize(cell.width() * (letter ? 0.5 : 0.4));
  while (canvas.font.pixelSize() > 4 && canvas.textWidth(text) > cell.width() * 0.85)
    canvas.font.setPixelSize(canvas.font.pixelSize() * 0.9);
  canvas.brush = ui::Brush::clear();
  canvas.textRect(cell, text);
}

}  // namespace

Tf2048::Tf2048() : ToolWindow({.title = "Spiel 2048", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  rx1.setValue(Board2048::kUsual);
  rx1.onChange = [this] { Rx1C(); };
  Me1.setCaption(kRules);
  E4.setText(base::spielername);
  setOutput(base::outputOf(PB1));
  setCloseAction([this] { simulating() ? stopSimulation() : close(); });
  onCloseQuery = [this] {
    stopSimulation();
    return true;
  };
  // The arrow keys push the tiles even while the player's name is being typed, but step the board's size in its field.
  onKeyDown = [this](ui::KeyEvent& key) {
    if (rx1.focused()) return;
    static constexpr std::pair<ui::Key, Push> kKeys[] = {{ui::Key::Left, Push::Left},
                                                         {ui::Key::Right, Push::Right},
                                                         {ui::Key::Up, Push::Up},
                                                         {ui::Key::Down, Push::Down}};
    for (const auto& [name, push] : kKeys) {
      if (key.key != name || key.ctrl || key.alt || key.shift) continue;
      key.handled = true;
      if (!simulating()) play(push);
    }
  };
  base::spielname = listName(Board2048::kUsual);
  B1C();
}

void Tf2048::B1C() { continueFrom(Board2048::start(rx1.value(), platform::randomSource())); }

void Tf2048::continueFrom(const Board2048& board) {
  board_ = board;
  active_ = true;
  showScore();
  PB1.invalidate();
}

void Tf2048::Rx1C() {
  base::spielname = listName(rx1.value());
  B1C();
}

void Tf2048::play(Push push) {
  board_.push(push);
  // A push that changes nothing still brings a new tile.
  board_.spawn(platform::randomSource(), Cb2.checked());
  showScore();
  PB1.invalidate();
  reportEnd();
}

void Tf2048::showScore() { L2.setCaption(std::to_string(board_.score())); }

void Tf2048::reportEnd() {
  const bool won = board_.won(), lost = board_.lost();
  if (!active_ || !(won || lost)) return;
  active_ = false;
  const std::string score = std::to_string(board_.score());
  if (won) ui::showMessage("Gratulation! Erreichte Punktzahl " + score);
  if (lost) ui::showMessage("Schade! Spielende! Erreichte Punktzahl " + score);
  base::showHighScores(base::spielname, static_cast<int>(std::min<std::int64_t>(board_.score(), INT_MAX)));
}

void Tf2048::B3C() {
  if (simulating() || board_.won()) return;
  play(suggestedPush(board_, Cb2.checked(), platform::randomSource()));
}

void Tf2048::B2C() {
  if (simulating() || board_.won()) {
    stopSimulation();
    return;
  }
  budget_ = kSimulationBudget;
  for (ui::Control* control : std::initializer_list<ui::Control*>{&B1, &D1, &rx1, &B3}) control->setEnabled(false);
  B2.setCaption("Abbruch");
  Timer1.start(kSimulationStepMs);
}

void Tf2048::simulationStep() {
  play(suggestedPush(board_, Cb2.checked(), platform::randomSource()));
  if (--budget_ <= 0 || !active_) stopSimulation();
}

void Tf2048::stopSimulation() {
  Timer1.stop();
  for (ui::Control* control : std::initializer_list<ui::Control*>{&B1, &D1, &rx1, &B3}) control->setEnabled(true);
  B2.setCaption("Simulation");
}

void Tf2048::D1C() {
  // Only a look: the running game keeps its score.
  base::showHighScores(base::spielname);
}

void Tf2048::PB1Paint() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear();
  const int n = board_.size();
  const int side = std::max(1, std::min((PB1.width() - kFrame) / n, (PB1.height() - kFrame) / n));
  const int left = (PB1.width() - n * side) / 2, top = (PB1.height() - n * side) / 2;
  const bool letters = CB1.checked();
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const int exponent = board_.at(column, row);
      const ui::Box cell{static_cast<double>(left + column * side), static_cast<double>(top + row * side),
                         static_cast<double>(left + (column + 1) * side + 1),
                         static_cast<double>(top + (row + 1) * side + 1)};
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = exponent == 0 ? ui::kWhite : tileColor(exponent);
      canvas.rectangle(cell);
      if (exponent == 0) continue;
      const std::string text = tileText(exponent, letters);
      drawTileText(canvas, cell, text, letters && text.size() == 1);
    }
  }
}

}  // namespace games
