#include "games/draughts/draughts_window.h"

#include <cmath>

#include "base/pictures.h"
#include "base/wait.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

using Board = DraughtsBoard;

constexpr int kHelpContext = 501;
constexpr int kStepMs = 200;
constexpr int kDrawAt = 100;  ///< The game is drawn when the move counter reaches this.
constexpr ui::Color kBluePiece{0, 0, 208};

std::size_t historyOf(int side) { return side == Board::kWhite ? 0 : 1; }

std::string squareText(DraughtsMove::Square square) {
  return std::string(1, static_cast<char>('A' + square.x - 1)) + std::to_string(square.y);
}

std::string moveText(const DraughtsMove& move) {
  std::string text;
  for (const DraughtsMove::Square& square : move.path) text += (text.empty() ? "" : " - ") + squareText(square);
  return text;
}

DraughtsMove::Square squareOf(base::Cell cell) { return {cell.column + 1, cell.row + 1}; }

}  // namespace

TTDame::TTDame()
    : ToolWindow({.title = "Damespiel", .helpContext = kHelpContext, .outputMenu = "Abbildung"}),
      light_(base::nivratgifladen("wb3")),
      dark_(base::nivratgifladen("s28")) {
  holdsUnsavedWork.add([this] { return Dr1.played() && !newGameNext_; });  // nor does a finished one
  rx1.setValue(3);
  Dr1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawSquare(canvas, cell, box); };
  Dr1.drawLifted = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) {
    drawPiece(canvas, box, board_.at(cell.column + 1, cell.row + 1));
  };
  Dr1.drawOver = [this](ui::Canvas& canvas) { drawLabels(canvas); };
  Dr1.canLift = [this](base::Cell cell) { return canLift(cell); };
  Dr1.canDrop = [this](base::Cell from, base::Cell to) { return moveThrough(from, to).has_value(); };
  Dr1.onDrop = [this](base::Cell from, base::Cell to) {
    if (const std::optional<DraughtsMove> move = moveThrough(from, to)) play(*move);
  };
  setOutput(base::outputOf(Dr1.paintBox()));
  setEnterAction([this] { D1C(); });
  L4.setCaption("Ziehen Sie einen weißen Stein, um zu beginnen.");
}

std::string TTDame::nameOf(int side) const {
  return side == Board::kWhite ? "Spieler A" : twoPlayers_ ? "Spieler B" : "Computer";
}

void TTDame::D1C() {
  Dr1.keepPlay();
  if (busy_) return;
  board_ = Board::start();
  newGameNext_ = false;
  lines_.clear();
  Lb1.clear();
  resultShown_ = false;
  moveCounter_ = 1;
  L23.setCaption("1");
  histories_ = {};
  Rg1C();
  L4.setCaption(nameOf(toMove_) + " setzt!");
  startingSide_ = toMove_;
  Dr1.invalidate();
  if (toMove_ == Board::kBlue && !twoPlayers_) computerMove();
}

void TTDame::Rg1C() {
  twoPlayers_ = RG1.index() == 2;
  if (!busy_) toMove_ = RG1.index() == 1 ? Board::kBlue : Board::kWhite;
  L3.setCaption(nameOf(Board::kWhite) + ": weiße Steine");
  L2.setCaption(nameOf(Board::kBlue) + ": blaue Steine");
}

void TTDame::D2C() {
  if (busy_) return;
  L4.setCaption("Remis!");
  newGameNext_ = true;
}

void TTDame::D3C() {
  if (busy_ || moveCounter_ <= 2) return;
  if (resultShown_) lines_.pop_back();
  resultShown_ = false;
  moveCounter_ -= 2;
  L23.setCaption(std::to_string(moveCounter_));
  lines_.resize(lines_.size() >= 2 ? lines_.size() - 2 : 0);
  for (std::vector<DraughtsMove>& history : histories_) {
    if (!history.empty()) history.pop_back();
  }
  toMove_ = startingSide_;
  board_ = Board::start();
  newGameNext_ = false;
  std::array<std::size_t, 2> replayed{};
  for (int halfMove = 1; halfMove < moveCounter_; ++halfMove) {
    const std::size_t side = historyOf(toMove_);
    if (replayed[side] < histories_[side].size()) makeMove(board_, histories_[side][replayed[side]++]);
    toMove_ = opponentSide(toMove_);
  }
  Lb1.setItems(lines_);
  L4.setCaption(nameOf(toMove_) + " zieht");
  Dr1.invalidate();
}

bool TTDame::canLift(base::Cell cell) {
  if (busy_) return false;
  // A press after the end of a game sets up the next one first.
  if (newGameNext_) D1C();
  if (busy_) return false;
  return ofSide(board_.at(cell.column + 1, cell.row + 1), toMove_);
}

std::optional<DraughtsMove> TTDame::moveThrough(base::Cell from, base::Cell to) const {
  for (const DraughtsMove& move : draughtsMoves(board_, toMove_)) {
    if (move.path[0] == squareOf(from) && move.path[1] == squareOf(to)) return move;
  }
  return std::nullopt;
}

bool TTDame::showSteps(const DraughtsMove& move) {
  for (std::size_t i = 1; i < move.path.size(); ++i) {
    makeMove(board_, {move.capture, {move.path[i - 1], move.path[i]}});
    Dr1.invalidate();
    if (!base::warten(kStepMs)) return false;
  }
  return true;
}

void TTDame::play(const DraughtsMove& move) {
  busy_ = true;
  const bool open = showSteps(move);
  busy_ = false;
  if (!open) return;
  lines_.push_back(fmt::format("{:3d} : ", moveCounter_) + (toMove_ == Board::kBlue ? "Blau " : "Weiß ") +
                   moveText(move));
  Lb1.setItems(lines_);
  Lb1.setIndex(Lb1.count() - 1);
  histories_[historyOf(toMove_)].push_back(move);
  L23.setCaption(std::to_string(++moveCounter_));
  if (draughtsOver(board_) || moveCounter_ == kDrawAt) return finish();
  toMove_ = opponentSide(toMove_);
  L4.setCaption(nameOf(toMove_) + " zieht");
  if (toMove_ == Board::kBlue && !twoPlayers_) computerMove();
}

void TTDame::computerMove() {
  L4.setCaption("Moment bitte!");
  busy_ = true;
  Dr1.paintBox().setCursor(ui::Cursor::Wait);
  const std::optional<DraughtsMove> move =
      draughtsComputerMove(board_, moveCounter_, rx1.value(), platform::randomSource());
  Dr1.paintBox().setCursor(ui::Cursor::Default);
  busy_ = false;
  if (move) play(*move);
}

void TTDame::finish() {
  std::string winner;
  if (draughtsMoves(board_, Board::kBlue).empty()) {
    ui::showMessage(nameOf(Board::kBlue) + " hat verloren!");
    L4.setCaption("Spieler A gewinnt!");
    winner = nameOf(Board::kWhite);
  } else if (draughtsMoves(board_, Board::kWhite).empty()) {
    ui::showMessage(nameOf(Board::kWhite) + " hat verloren!");
    L4.setCaption(nameOf(Board::kBlue) + " gewinnt!");
    winner = nameOf(Board::kBlue);
  } else {
    ui::showMessage("Das Spiel endete Remis!");
    L4.setCaption("Spielende");
  }
  if (!winner.empty()) {
    lines_.push_back("gewonnen hat " + winner);
    resultShown_ = true;
    Lb1.setItems(lines_);
  }
  newGameNext_ = true;
}

void TTDame::drawSquare(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  if ((cell.column + cell.row) % 2 == 1)
    canvas.fillRect(box, ui::Brush::tiled(dark_));
  else
    canvas.fillRect(box, ui::Brush::tiled(light_));
  if (Dr1.lifted() == cell) return;
  drawPiece(canvas, box, board_.at(cell.column + 1, cell.row + 1));
}

void TTDame::drawPiece(ui::Canvas& canvas, const ui::Box& box, std::uint8_t piece) const {
  if (piece < Board::kWhiteMan || piece > Board::kWhiteKing) return;
  canvas.pen = {ui::kBlack, 1};
  const bool white = piece == Board::kWhiteMan || piece == Board::kWhiteKing;
  canvas.brush = ui::Brush(white ? ui::kWhite : kBluePiece);
  const bool king = piece == Board::kWhiteKing || piece == Board::kBlueKing;
  const ui::Vec2 centre = box.center();
  // With 76-pixel cells the rings have diameters 64, 34 and 4.
  for (int ring = 0; ring < (king ? 3 : 1); ++ring) {
    const double diameter = box.width() * (64 - 30 * ring) / 76;
    canvas.circle(centre, diameter / 2);
  }
}

void TTDame::drawLabels(ui::Canvas& canvas) const {
  canvas.font.size = 10;
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i < 8; ++i) {
    const ui::Box row = Dr1.cellBox({0, i}), column = Dr1.cellBox({i, 0});
    canvas.textOut({row.left - 8, row.center().y}, std::to_string(i + 1), ui::Anchor::Right);
    canvas.textOut({column.center().x, column.top - 4}, std::string(1, static_cast<char>('A' + i)), ui::Anchor::Bottom);
  }
}

}  // namespace games
