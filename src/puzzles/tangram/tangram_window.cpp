#include "puzzles/tangram/tangram_window.h"

#include <algorithm>
#include <array>

#include "base/output.h"
#include "base/resources.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 542;
constexpr int kMaxBoardWidth = 1280 - 165 - 2;
constexpr int kMaxBoardHeight = 800 + 2 - 26;
constexpr std::array<const char*, 4> kLevels{"easy", "medium", "hard", "veryhard"};

}  // namespace

Tptangram::Tptangram() : ToolWindow({.title = "Tangram", .helpContext = kHelpContext}) {
  tangramliste = base::textlisteladen("v003");
  board_ = std::make_unique<tTangram>(area_, ui::Rect{0, 0, area_.width(), area_.height()});
  fitBoard();
  area_.onResize = [this] { fitBoard(); };
  setOutput(base::outputOf(board_->box()));
  // Pieces laid on a figure that is not yet complete; a complete one, or one that shows its solution, holds nothing.
  holdsUnsavedWork.add([this] {
    return (board_->placedCount() > 0 || board_->held() >= 0) && board_->placedCount() < board_->targetCount();
  });
  setEnterAction(replacing([this] { D3C(); }));
  LB1.setIndex(0);
  replaceOnChange(LB1, [this] { O1C(); });
  O1C();
}

Tptangram::~Tptangram() { tangramliste.clear(); }

void Tptangram::fitBoard() {
  board_->setBounds({0, 0, std::min(area_.width() - 2, kMaxBoardWidth), std::min(area_.height(), kMaxBoardHeight)});
}

void Tptangram::O1C() {
  if (tangramliste.empty()) return;
  const int index = std::clamp(LB1.index(), 0, static_cast<int>(kLevels.size()) - 1);
  level_ = kLevels[static_cast<std::size_t>(index)];
  board_->figurensatzladen(level_);
  board_->figurwaehlen(1);
  showFigureName();
}

void Tptangram::D1C() {
  board_->figurwaehlen(board_->figure() + 1);
  showFigureName();
}

void Tptangram::D2C() {
  board_->figurwaehlen(board_->figure() - 1);
  showFigureName();
}

void Tptangram::D3C() { board_->teilezuruecksetzen(); }

void Tptangram::D4C() { board_->loesungzeigen(); }

void Tptangram::showFigureName() {
  if (board_->figure() <= 0) return L2.setCaption("");
  L2.setCaption("Figur " + std::to_string(board_->figure()) + " von " + std::to_string(board_->figureCount()) + ":\n" +
                board_->figureName());
}

}  // namespace puzzles
