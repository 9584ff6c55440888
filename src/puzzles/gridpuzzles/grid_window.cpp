#include "puzzles/gridpuzzles/grid_window.h"

#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/menu_choice.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "puzzles/gridpuzzles/kinds.h"

namespace puzzles {
namespace {

constexpr int kFullScore = 20000;
constexpr int kPointsPerSecond = 4;

}  // namespace

Tfvier2::Tfvier2() : ToolWindow({.title = "Japanische Zahlenrätsel"}), kinds_(makeGridKinds()) {
  // A solved grid holds nothing to lose, nor one that clicks have brought back to where it began.
  holdsUnsavedWork.add([this] { return board_.played() && !announced_ && kinds_[startKind_]->board() != startBoard_; });
  std::vector<std::string> captions;
  for (const auto& kind : kinds_) captions.emplace_back(kind->info().caption);
  R1.setItems(captions);
  R1.setColumns(static_cast<int>(std::min<std::size_t>(captions.size(), 6)));
  R1.setIndex(0);
  setOutput(base::outputOf(board_.paintBox()));
  setEnterAction([this] {
    if (kind().info().enterStarts) D2.onClick();
  });
  onCloseQuery = [this] {
    closing_ = true;
    return true;
  };
  board_.setLayout({.columns = 6,
                    .rows = 6,
                    .margin = 30,
                    .line = {gridcolors::kOutline, 1},
                    .blockLine = {gridcolors::kFrame, 3},
                    .cursor = false});
  board_.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) {
    kind().drawCell(canvas, cell.column + 1, cell.row + 1, box, CB1.checked());
  };
  board_.drawOver = [this](ui::Canvas& canvas) {
    kind().drawOver(canvas, [this](int column, int row) { return cellBox(column, row); });
  };
  board_.onPick = [this](base::Cell cell, ui::MouseButton button) { pick(cell, button); };
  p4E4.setText(base::spielername);
  if (const int chosen = base::preselectedItem(R1); chosen >= 0) R1.setIndex(chosen);
  R1C();
  // Another puzzle or size starts anew, and asks before it replaces a game in progress.
  replaceOnChange(R1, [this] { R1C(); });
}

ui::Box Tfvier2::cellBox(int column, int row) const { return board_.cellBox({column - 1, row - 1}); }

void Tfvier2::R1C() {
  if (building_) return;
  platform::randomSource() = platform::Random(static_cast<std::uint64_t>(platform::ticks()) ^ 0x5DEECE66D);
  const KindInfo& info = kind().info();
  try {
    tasks_ = TaskList(info.list.empty() ? std::vector<std::string>{} : base::textlisteladen(info.list));
  } catch (const platform::Error& error) {
    tasks_ = TaskList({});
    ui::showMessage(error.what());
  }
  setHelpContext(info.helpContext);
  setTitle(info.caption);
  M1.setText(info.rules);
  rx1.setVisible(info.size.min < info.size.max && !info.sizeButtons);
  u5R.setVisible(info.sizeButtons);
  if (info.sizeButtons) {
    std::vector<std::string> sizes;
    for (int n = info.size.min; n <= info.size.max; n += info.size.step) sizes.push_back(fmt::format("{0} x {0}", n));
    u5R.onChange = {};
    u5R.setItems(sizes);
    u5R.setIndex((info.size.value - info.size.min) / info.size.step);
    replaceOnChange(u5R, [this] { newGame(); });
  }
  rx1.onChange = {};
  rx1.setRange(info.size.min, info.size.max);
  rx1.setStep(info.size.step);
  rx1.setValue(info.size.value);
  replaceOnChange(rx1, [this] { rx1C(); });
  shownSize_ = rx1.value();
  CB1.setVisible(!info.checkCaption.empty());
  CB1.setCaption(info.checkCaption);
  CB1.setChecked(info.checkedAtStart);
  L20.setVisible(info.timed);
  p4E4.setVisible(info.timed);
  D3.setVisible(info.timed);
  newGame();
}

void Tfvier2::D2C() { newGame(); }

void Tfvier2::rx1C() {
  const bool up = rx1.value() > shownSize_;
  shownSize_ = rx1.value();
  if (!(up && kind().info().sizeUpWaits)) newGame();
}

void Tfvier2::newGame() {
  board_.keepPlay();
  if (building_ || closing_) return;
  building_ = true;
  timing_ = false;
  Timer1.stop();
  bool made = false;
  try {
    made =
        kind().newGame(size(), tasks_, platform::randomSource(), [this] { return !ui::processMessages() || closing_; });
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
  building_ = false;
  if (closing_) return;
  if (made) {
    announced_ = false;
    base::BoardView::Layout layout{
        .columns = kind().columns(),
        .rows = kind().rows(),
        .margin = 30,
        .line = kind().info().framed ? ui::Pen{gridcolors::kOutline, 1} : ui::Pen{ui::kBlack, 1},
        .blockLine = kind().info().framed ? ui::Pen{gridcolors::kFrame, 3} : ui::Pen{ui::kBlack, 1},
        .cursor = false};
    kind().shapeBoard(layout);
    board_.setLayout(layout);
    startKind_ = static_cast<std::size_t>(std::max(R1.index(), 0));
    startBoard_ = kind().board();
    if (kind().info().timed) {
      base::spielname = kind().gameName();
      startTicks_ = platform::ticks();
      timing_ = true;
      Timer1.start(200);
    }
  }
  showTime();
  board_.invalidate();
}

int Tfvier2::size() const {
  const KindInfo& info = kinds_[static_cast<std::size_t>(std::max(R1.index(), 0))]->info();
  return info.sizeButtons ? info.size.min + std::max(u5R.index(), 0) * info.size.step : rx1.value();
}

void Tfvier2::pick(base::Cell cell, ui::MouseButton button) {
  if (building_ || !kind().click(cell.column + 1, cell.row + 1, button)) return;
  afterChange();
}

void Tfvier2::afterChange() {
  board_.invalidate();
  if (announced_ || !kind().solved()) return;
  // Once per game: a repaint or a further click of the solved grid says nothing more.
  announced_ = true;
  // The clock stops at the solving move, not when the congratulation has been read.
  const bool timed = timing_;
  const std::int64_t seconds = (platform::ticks() - startTicks_ + 500) / 1000;
  showTime();
  timing_ = false;
  Timer1.stop();
  ui::showMessage("Gratulation! Aufgabe wurde erfolgreich gelöst!");
  if (!timed) return;
  const int score = static_cast<int>(std::max<std::int64_t>(0, kFullScore - kPointsPerSecond * seconds));
  base::showHighScores(kind().gameName(), score);
}

void Tfvier2::D1C() {
  if (building_) return;
  const std::vector<base::Cell> wrong = kind().wrongCells();
  if (wrong.size() >= 2) {
    const base::Cell cell = wrong[static_cast<std::size_t>(platform::randomBelow(static_cast<int>(wrong.size())))];
    kind().reveal(cell.column, cell.row);
  }
  penalty(kind().info().helpPenalty);
  afterChange();
}

void Tfvier2::CB1C() {
  if (CB1.checked()) penalty(kind().info().checkPenalty);
  board_.invalidate();
}

void Tfvier2::penalty(int seconds) {
  if (!timing_) return;
  startTicks_ -= std::int64_t{seconds} * 1000;
  showTime();
}

void Tfvier2::D3C() {
  // The list is shown without a score; the game's clock runs on.
  base::showHighScores(kind().gameName());
}

void Tfvier2::T1Timer() { showTime(); }

void Tfvier2::showTime() {
  if (!timing_) return;
  const std::int64_t seconds = std::max<std::int64_t>(0, (platform::ticks() - startTicks_) / 1000);
  L20.setCaption(fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace puzzles
