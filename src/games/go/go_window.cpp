#include "games/go/go_window.h"

#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 466;
constexpr ui::Color kBoardColor{240, 240, 180};
const ui::FileDialog kGoFiles{.title = "Go-Spielstand", .filter = "Go-Spielfeld (*.go)|*.go", .defaultExtension = "go"};
/// A position of 19 × 19 points and a line of head; more is no position of ours.
constexpr platform::FileLimits kGoFileLimits{
    .bytes = 64 * 1024, .lines = 19 * 19 + 8, .lineLength = 200, .plainText = true};

}  // namespace

Tfgo::Tfgo() : ToolWindow({.title = "Go", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return Im1.played(); });
  Im1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawPoint(canvas, cell, box); };
  Im1.onPick = [this](base::Cell cell, ui::MouseButton button) { pick(cell, button); };
  setOutput(base::outputOf(Im1.paintBox()));
  setEnterAction(replacing([this] { D1c(); }));
  D1c();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(G1, [this] { D1c(); });
  replaceOnChange(CB1, [this] { CB1C(); });
}

void Tfgo::D1c() { take(GoBoard(G1.index())); }

void Tfgo::take(const GoBoard& board) {
  Im1.keepPlay();
  // Choosing the size starts a new game, so the position comes after it.
  if (G1.index() != board.sizeItem()) G1.setIndex(board.sizeItem());
  board_ = board;
  Im1.setLayout({.columns = board_.size(),
                 .rows = board_.size(),
                 .margin = 10,
                 .line = ui::kNoPen,
                 .blockLine = ui::kNoPen,
                 .cursor = false});
  show();
}

void Tfgo::pick(base::Cell cell, ui::MouseButton button) {
  if (button != ui::MouseButton::Left) return;
  switch (board_.play(cell.column, cell.row)) {
    case GoBoard::Outcome::Suicide: ui::showMessage("Selbstmordzug nicht möglich!"); break;
    case GoBoard::Outcome::Ko: ui::showMessage("Ko-Zug ist nicht möglich"); break;
    case GoBoard::Outcome::Placed: show(); break;
    case GoBoard::Outcome::Occupied: break;
  }
}

void Tfgo::D2c() {
  board_.pass();
  show();
}

void Tfgo::D3c() {
  board_.takeBack();
  show();
}

void Tfgo::D4c() {
  if (const std::optional<ui::FileChoice> choice = ui::saveFileDialog(kGoFiles)) {
    platform::writeDataLines(choice->path, board_.toLines());
  }
}

void Tfgo::D5c() {
  if (const std::optional<ui::FileChoice> choice = ui::openFileDialog(kGoFiles)) {
    take(GoBoard::fromLines(platform::readLines(choice->path, kGoFileLimits)));
  }
}

void Tfgo::CB1C() {
  if (CB1.index() <= 0) return;
  take(GoBoard::fromLines(base::textlisteladen("go" + std::to_string(CB1.index()))));
}

void Tfgo::show() {
  const bool black = board_.toMove() == GoBoard::kBlack;
  L7.setCaption(black ? "Schwarz setzt" : "Weiß setzt");
  L5.setCaption(std::to_string(board_.points(GoBoard::kWhite)));
  L1.setCaption(std::to_string(board_.points(GoBoard::kBlack)));
  D3.setEnabled(board_.canTakeBack());
  S2.invalidate();
  Im1.invalidate();
}

void Tfgo::drawPoint(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const int n = board_.size();
  canvas.fillRect(box, ui::Brush(kBoardColor));
  const ui::Vec2 centre = box.center();
  canvas.pen = {ui::kBlack, 1};
  canvas.line({cell.column == 0 ? centre.x : box.left, centre.y},
              {cell.column == n - 1 ? centre.x : box.right, centre.y});
  canvas.line({centre.x, cell.row == 0 ? centre.y : box.top}, {centre.x, cell.row == n - 1 ? centre.y : box.bottom});
  const int colour = board_.at(cell.column, cell.row);
  if (colour != GoBoard::kEmpty) drawStone(canvas, box.inflated(-1), colour);
}

void Tfgo::drawStone(ui::Canvas& canvas, const ui::Box& box, int colour) const {
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(colour == GoBoard::kBlack ? ui::kBlack : ui::kWhite);
  canvas.ellipse(box);
}

}  // namespace games
