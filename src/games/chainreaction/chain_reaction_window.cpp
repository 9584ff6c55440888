#include "games/chainreaction/chain_reaction_window.h"

#include <cmath>

#include "base/pictures.h"
#include "platform/random.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/panels.h"

namespace games {
namespace {

constexpr int kHelpContext = 580;
constexpr int kStepMs = 40;  ///< How long the animation shows each step of a chain.
constexpr ui::Color kToMoveBackground{0, 255, 255};
constexpr std::array<ui::Color, ChainReaction::kMostPlayers + 1> kPlayerColors{
    {ui::kWhite, {255, 0, 0}, {255, 0, 255}, {0, 128, 0}, {128, 0, 128}, {255, 255, 0}, {64, 64, 64}}};

constexpr std::string_view kRules =
    "Abwechselnd ist auf ein eigenes oder leeres Feld eine Kugel zu platzieren. Befinden sich 4 Kugeln (Randfelder 3, "
    "in Eckfeldern 2) in einem Feld, werden diese auf die Nachbarfelder verteilt und dieses Feld vom Spieler "
    "eingenommen. Ziel ist es, alle Felder einzunehmen bzw. gegnerische zu löschen!";

/// The balls of a cell as the board of 40 pixels a cell places them: one, two crosswise, or three.
std::vector<ui::Box> ballBoxes(int balls) {
  if (balls == 1) return {{10, 10, 31, 31}};
  if (balls == 2) return {{4, 4, 25, 25}, {16, 16, 37, 37}};
  if (balls >= 3 && balls <= 6) return {{10, 3, 31, 24}, {3, 17, 22, 38}, {17, 17, 38, 38}};
  return {};
}

}  // namespace

/// A player's line of the score: colour, balls, and their share as a bar.
struct Tnkette::ScoreRow {
  ScoreRow(ui::Container& parent, int player)
      : ball(
            parent, [this, player] { paint(player); }, ui::size(20, 20) | ui::smooth()),
        count(parent, "---", ui::bold() | ui::width(40)),
        share(parent, ui::width(120)) {
    share.setRange(0, 100);
  }
  void paint(int player) {
    ui::Canvas& canvas = ball.canvas();
    canvas.clear(ui::theme::kPanel);
    canvas.pen = {ui::kBlack, 1};
    canvas.brush = ui::Brush(kPlayerColors[static_cast<std::size_t>(player)]);
    canvas.ellipse({2, 2, 18, 18});
  }

  ui::PaintBox ball;
  ui::Label count;
  ui::ProgressBar share;
};

Tnkette::Tnkette() : ToolWindow({.title = "Kettenreaktion", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return PB1.played() && !over_; });  // a game won or lost holds nothing
  I2.setPicture(base::nivratgifladen("kette"));
  rx1.setValue(15);
  rx2.setValue(4);
  replaceOnChange(rx1, [this] { B3c(); });
  replaceOnChange(rx2, [this] { B3c(); });
  Me2.setCaption(kRules);
  for (int player = 1; player <= ChainReaction::kMostPlayers; ++player) {
    rows_.push_back(std::make_unique<ScoreRow>(scores_, player));
  }
  PB1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawPlace(canvas, cell, box); };
  PB1.drawOver = [this](ui::Canvas& canvas) { drawNextPlayer(canvas); };
  PB1.onPick = [this](base::Cell cell, ui::MouseButton) { pick(cell); };
  setOutput(base::outputOf(PB1.paintBox()));
  setEnterAction(replacing([this] { B3c(); }));
  onCloseQuery = [this] { return closed_ = true; };
  B3c();
}

Tnkette::~Tnkette() = default;

void Tnkette::B3c() {
  PB1.keepPlay();
  if (busy_) return;
  game_ = ChainReaction(rx1.value(), rx2.value());
  toldLost_ = over_ = false;
  PB1.setLayout({.columns = game_.size(), .rows = game_.size(), .margin = 36, .cursor = false});
  zeichnen();
}

void Tnkette::pick(base::Cell cell) {
  const int column = cell.column + 1, row = cell.row + 1;
  // A chain or the computer's moves are running, or the cell is someone else's.
  if (busy_ || !game_.allows(column, row)) return;
  busy_ = true;
  const bool user = !CB9.checked() || game_.toMove() == 1;
  if (move(column, row) && CB9.checked() && user) computerzuege();
  busy_ = false;
}

bool Tnkette::move(int column, int row) {
  const auto animate = [this] {
    if (CB8.checked() && !closed_) {
      zeichnen();
      ui::wait(kStepMs);
    }
  };
  report(game_.play(column, row, animate));
  zeichnen();
  return !closed_;
}

void Tnkette::computerzuege() {
  for (int player = 2; player <= game_.players() && !closed_; ++player) {
    if (game_.toMove() != player) continue;
    if (const auto cell = game_.computerChoice(platform::randomSource())) {
      if (!move(cell->first, cell->second)) return;
    } else {
      game_.pass();
    }
    zeichnen();
    ui::processMessages();
  }
}

void Tnkette::report(std::optional<int> winner) {
  if (CB9.checked() && game_.moves() > game_.players() && game_.cellsOf(1) == 0 && !toldLost_) {
    toldLost_ = true;
    ui::showMessage("Sie haben gegen den Computer verloren! Neustart mittels Schalter");
  }
  over_ = over_ || toldLost_ || winner;
  if (winner) ui::showMessage("Spieler " + std::to_string(*winner) + " gewinnt! Neustart mittels Schalter");
}

void Tnkette::zeichnen() {
  int total = 0;
  for (int player = 1; player <= ChainReaction::kMostPlayers; ++player) total += game_.ballsOf(player);
  for (int player = 1; player <= ChainReaction::kMostPlayers; ++player) {
    ScoreRow& row = *rows_[static_cast<std::size_t>(player - 1)];
    const int balls = player <= game_.players() ? game_.ballsOf(player) : 0;
    row.count.setCaption(balls == 0 ? "---" : std::to_string(balls));
    if (total > 0)
      row.share.setValue(static_cast<int>(std::nearbyint(100.0 * balls / total)));
    else
      row.share.setValue(0);
  }
  PB1.invalidate();
}

void Tnkette::drawPlace(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const ChainReaction::Place& place = game_.at(cell.column + 1, cell.row + 1);
  canvas.fillRect(box, ui::Brush(place.owner == game_.toMove() && place.balls > 0 ? kToMoveBackground : ui::kWhite));
  const double scale = box.width() / 40;
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(kPlayerColors[static_cast<std::size_t>(place.owner)]);
  for (const ui::Box& ball : ballBoxes(place.balls)) {
    canvas.ellipse({box.left + ball.left * scale, box.top + ball.top * scale, box.left + ball.right * scale,
                    box.top + ball.bottom * scale});
  }
  if (place.balls > 6) canvas.textRect(box, std::to_string(place.balls));
}

void Tnkette::drawNextPlayer(ui::Canvas& canvas) const {
  const ui::Box board = PB1.boardBox();
  canvas.font.size = 10;
  canvas.brush = ui::Brush::clear();
  canvas.textOut(board.left, board.top - 30, "nächster Spieler");
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(kPlayerColors[static_cast<std::size_t>(game_.toMove())]);
  const double x = board.left + canvas.textWidth("nächster Spieler") + 10;
  canvas.ellipse({x, board.top - 30, x + 18, board.top - 12});
}

}  // namespace games
