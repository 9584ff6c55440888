#include "games/domino/domino_window.h"

#include <algorithm>

#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 517;
constexpr ui::Color kBackground{255, 255, 240};
constexpr std::string_view kAvailable = " ";  ///< What the list of available stones shows for a laid one.

ui::Color randomStoneColour() {
  platform::Random& random = platform::randomSource();
  return {64 + random.between(0, 163), 64 + random.between(0, 163), 64 + random.between(0, 163)};
}

}  // namespace

Tdomi::Tdomi() : ToolWindow({.title = "Domino-Puzzle", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] {
    return I1.played() && puzzle_ && placed_ > 0 && placed_ < static_cast<int>(puzzle_->stones().size());
  });  // nothing laid, or all: nothing to lose
  G1.setColumns(3);
  setOutput(base::outputOf(I1.paintBox()));
  setEnterAction(replacing([this] { D1C(); }));
  I1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawCell(canvas, cell, box); };
  I1.drawOver = [this](ui::Canvas& canvas) { drawStones(canvas); };
  I1.canLift = [this](base::Cell cell) { return layout_->isFree(cell); };
  I1.canDrop = [this](base::Cell from, base::Cell to) {
    return layout_->isFree(to) && games::tileOf(from, to).has_value();
  };
  I1.onDrop = [this](base::Cell from, base::Cell to) { layStone(from, to); };
  I1.onPick = [this](base::Cell cell, ui::MouseButton button) {
    if (button == ui::MouseButton::Left) takeUp(cell);
  };
  D1C();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(G1, [this] { D1C(); });
}

void Tdomi::D1C() {
  I1.keepPlay();
  const int width = DominoPuzzle::kNarrowest + std::max(G1.index(), 0);
  auto made = DominoPuzzle::make(width, platform::randomSource());
  if (!made) {
    ui::showMessage("Domino passt nicht");
    return;
  }
  puzzle_ = std::move(made);
  layout_.emplace(*puzzle_);
  colours_.assign(puzzle_->stones().size(), kBackground);
  I1.setLayout({.columns = puzzle_->width(), .rows = puzzle_->height(), .cursor = false});
  placed_ = 0;
  showLists();
  I1.invalidate();
}

void Tdomi::D2C() {
  layout_->clear();
  placed_ = 0;
  showLists();
  I1.invalidate();
}

void Tdomi::D3C() {
  layout_->laySolution();
  for (int stone = 0; stone < static_cast<int>(colours_.size()); ++stone) colourStone(stone);
  showLists();
  I1.invalidate();
}

void Tdomi::L1C() {
  if (L1.index() < 0) return;
  const std::string text = L1.currentItem();
  for (int stone = 0; stone < static_cast<int>(puzzle_->stones().size()); ++stone) {
    const auto& tile = layout_->tileOf(stone);
    if (tile && steintext(puzzle_->stones()[static_cast<std::size_t>(stone)]) == text) {
      takeUp(tile->first);
      return;
    }
  }
}

void Tdomi::layStone(base::Cell from, base::Cell to) {
  const DominoLayout::Result result = layout_->place(from, to);
  if (result == DominoLayout::Result::Unavailable) {
    I1.invalidate();
    ui::showMessage("Dieser Domino-Stein ist nicht mehr verfügbar");
    return;
  }
  if (result != DominoLayout::Result::Placed) return;
  colourStone(*layout_->stoneAt(from));
  ++placed_;
  showLists();
  I1.invalidate();
  if (placed_ == static_cast<int>(puzzle_->stones().size())) {
    ui::showMessage("Gratulation! Das Puzzle wurde korrekt gelöst!");
  }
}

void Tdomi::takeUp(base::Cell cell) {
  const std::optional<int> stone = layout_->remove(cell);
  if (!stone) return;
  colours_[static_cast<std::size_t>(*stone)] = kBackground;
  --placed_;
  showLists();
  I1.invalidate();
}

void Tdomi::colourStone(int stone) { colours_[static_cast<std::size_t>(stone)] = randomStoneColour(); }

void Tdomi::showLists() {
  std::vector<std::string> available, laid;
  for (int stone = 0; stone < static_cast<int>(puzzle_->stones().size()); ++stone) {
    const std::string text = steintext(puzzle_->stones()[static_cast<std::size_t>(stone)]);
    const bool isLaid = layout_->tileOf(stone).has_value();
    available.push_back(isLaid ? std::string(kAvailable) : text);
    if (isLaid) laid.push_back(text);  // the set is in sorted order already
  }
  const int top = L2.topIndex();
  L2.setItems(std::move(available));
  L2.setTopIndex(top);
  L1.setItems(std::move(laid));
}

void Tdomi::drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  canvas.fillRect(box, ui::Brush(kBackground));
  if (!layout_->stoneAt(cell)) drawNumber(canvas, cell, box);
}

void Tdomi::drawStones(ui::Canvas& canvas) const {
  const double inset = std::max(2.0, I1.cellSize() / 16);
  for (int stone = 0; stone < static_cast<int>(puzzle_->stones().size()); ++stone) {
    const auto& tile = layout_->tileOf(stone);
    if (!tile) continue;
    const ui::Box first = I1.cellBox(tile->first), second = I1.cellBox(tile->second());
    const ui::Box whole{first.left + inset, first.top + inset, second.right - inset, second.bottom - inset};
    canvas.pen = {ui::kBlack, 2};
    canvas.brush = ui::Brush(colours_[static_cast<std::size_t>(stone)]);
    canvas.roundRect(whole, I1.cellSize() / 6);
    canvas.pen = {ui::kBlack, 1};
    if (tile->horizontal) {
      canvas.line(first.right, whole.top + inset, first.right, whole.bottom - inset);
    } else {
      canvas.line(whole.left + inset, first.bottom, whole.right - inset, first.bottom);
    }
    drawNumber(canvas, tile->first, first);
    drawNumber(canvas, tile->second(), second);
  }
  if (const auto start = I1.lifted()) {
    canvas.pen = {ui::kBlack, 2};
    canvas.line(I1.cellBox(*start).center(), I1.liftedAt());
  }
}

void Tdomi::drawNumber(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  canvas.font = {.name = "Verdana", .bold = true, .italic = true};
  canvas.font.setPixelSize(box.height() * 0.45);
  canvas.brush = ui::Brush::clear();
  canvas.textRect(box, std::to_string(puzzle_->number(cell)));
}

}  // namespace games
