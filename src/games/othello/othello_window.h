#pragma once

#include <utility>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/othello/othello.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"

namespace games {

/// Othello against the computer, which answers with the move that turns the most discs.
class Tfothello : public base::ToolWindow {
 public:
  Tfothello();

 private:
  void D6C();  ///< A new game on a board of the size that `rx1` gives.
  void pick(base::Cell cell);
  /// Plays the move and shows its discs one after the other; false if the window was closed meanwhile.
  bool playShown(Square square, int own);
  void answer();  ///< The computer's moves, as long as the user has none.
  void showCounts();
  void announceEnd();
  void drawSquare(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawPicture(ui::Canvas& canvas, const ui::Box& box, int code, double part = 1) const;

  ui::Bitmap pictures_;      ///< empty cell, white disc, black disc, side by side
  ui::Bitmap counterDiscs_;  ///< a white and a black disc beside the counters
  Othello board_;
  /// Discs that the running move has not yet shown, with what they showed before; the first is being turned.
  std::vector<std::pair<Square, int>> unshown_;
  double turned_ = 0;  ///< How much of the first of them shows its new colour.
  bool busy_ = false;

  ui::SidePanel P1{*this, ui::dockLeft(220)};  ///< the controls beside the board
  ui::SpinEdit rx1{P1, "Spielfeld", {Othello::kSmallest, Othello::kLargest}, {}, ui::readOnly()};
  ui::DefaultButton D6{P1, "Neues Spiel", replacing([this] { D6C(); })};
  ui::Table counts_{P1, 3};
  ui::PaintBox whiteDisc_{counts_,
                          [this] {
                            whiteDisc_.canvas().copyRect({0, 0, 24, 24}, counterDiscs_, {0, 0, 24, 24});
                          },
                          ui::size(24, 24) | ui::smooth()};
  ui::Label L2{counts_, "2", ui::bold() | ui::width(32)};  ///< white discs
  ui::ProgressBar PB7{counts_, ui::width(130)};
  ui::PaintBox blackDisc_{counts_,
                          [this] {
                            blackDisc_.canvas().copyRect({0, 0, 24, 24}, counterDiscs_, {24, 0, 48, 24});
                          },
                          ui::size(24, 24) | ui::smooth()};
  ui::Label L3{counts_, "2", ui::bold() | ui::width(32)};  ///< black discs
  ui::ProgressBar PB8{counts_, ui::width(130)};
  ui::Label Me5{P1};  ///< the rules

  base::BoardView PB1{*this, {.margin = 16, .cursor = false}, ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
