#include "games/othello/othello_window.h"

#include <algorithm>

#include "base/pictures.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 579;
constexpr int kPictureSide = 48;
constexpr int kTurnMs = 240;  ///< A disc is revealed from top to bottom in this time.

constexpr std::string_view kRules =
    "Ziel ist es, möglichst viele Felder mit eigenen Steinen zu besetzen. Sie spielen Weiß und setzen einen Stein mit "
    "einem Linksklick auf ein freies Feld. Der Zug gilt, wenn dabei schwarze Steine waagerecht, senkrecht oder "
    "diagonal zwischen zwei weißen eingeschlossen werden; sie werden weiß. Nach jedem gültigen Zug antwortet der "
    "Computer mit Schwarz. Wer nicht ziehen kann, setzt aus.";

Square squareOf(base::Cell cell) { return {cell.column + 1, cell.row + 1}; }

}  // namespace

Tfothello::Tfothello()
    : ToolWindow({.title = "Othello", .helpContext = kHelpContext, .outputMenu = "Abbildung"}),
      pictures_(base::nivratbmpladen("othel2")),
      counterDiscs_(base::nivratgifladen("othel")) {
  holdsUnsavedWork.add([this] { return PB1.played() && !board_.over(); });
  rx1.setValue(12);
  replaceOnChange(rx1, [this] { D6C(); });
  PB7.setRange(0, 100);
  PB8.setRange(0, 100);
  Me5.setCaption(kRules);
  PB1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawSquare(canvas, cell, box); };
  PB1.onPick = [this](base::Cell cell, ui::MouseButton) { pick(cell); };
  setOutput(base::outputOf(PB1.paintBox()));
  setEnterAction(replacing([this] { D6C(); }));
  D6C();
}

void Tfothello::D6C() {
  PB1.keepPlay();
  if (busy_) return;
  board_ = Othello(rx1.value());
  PB1.setLayout({.columns = board_.size(), .rows = board_.size(), .margin = 16, .cursor = false});
  showCounts();
}

void Tfothello::pick(base::Cell cell) {
  const Square square = squareOf(cell);
  if (busy_ || !board_.allows(square, Othello::kWhite)) return;
  busy_ = true;
  if (playShown(square, Othello::kWhite)) answer();
  busy_ = false;
}

bool Tfothello::playShown(Square square, int own) {
  unshown_.assign(1, {square, Othello::kEmpty});
  for (const Square& disc : board_.play(square, own)) unshown_.emplace_back(disc, opponentIn(own));
  while (!unshown_.empty()) {
    if (!PB1.animate(kTurnMs, [this](double part) { turned_ = part; })) return false;
    unshown_.erase(unshown_.begin());
  }
  showCounts();
  return true;
}

void Tfothello::answer() {
  // Black moves again as long as white is blocked.
  do {
    const std::optional<Square> move = board_.greediestMove(Othello::kBlack);
    if (move && !playShown(*move, Othello::kBlack)) return;
  } while (!board_.canMove(Othello::kWhite) && board_.canMove(Othello::kBlack));
  if (board_.over()) announceEnd();
}

void Tfothello::showCounts() {
  L2.setCaption(std::to_string(board_.count(Othello::kWhite)));
  L3.setCaption(std::to_string(board_.count(Othello::kBlack)));
  PB7.setValue(shareOf(board_, Othello::kWhite));
  PB8.setValue(shareOf(board_, Othello::kBlack));
  PB1.invalidate();
}

void Tfothello::announceEnd() {
  const int white = board_.count(Othello::kWhite);
  const int black = board_.count(Othello::kBlack);
  ui::showMessage(white > black    ? "Gratulation! Du hast gewonnen!"
                  : white == black ? "Unentschieden!"
                                   : "Schade! Du hast verloren!");
}

void Tfothello::drawSquare(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const Square square = squareOf(cell);
  const auto pending = std::ranges::find(unshown_, square, &std::pair<Square, int>::first);
  if (pending == unshown_.end()) return drawPicture(canvas, box, board_.at(square));
  drawPicture(canvas, box, pending->second);
  if (pending == unshown_.begin()) drawPicture(canvas, box, board_.at(square), turned_);
}

void Tfothello::drawPicture(ui::Canvas& canvas, const ui::Box& box, int code, double part) const {
  const int rows = static_cast<int>(kPictureSide * part);
  if (rows <= 0) return;
  const ui::Box target{box.left, box.top, box.right, box.top + box.height() * rows / kPictureSide};
  canvas.copyRect(target, pictures_, {code * kPictureSide, 0, (code + 1) * kPictureSide, rows});
}

}  // namespace games
