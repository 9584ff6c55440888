#pragma once

#include <string_view>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/simulations/nine_topics/sliding_blocks.h"

namespace topics::simulations {

/// "Beispiellösungen": plays back the stored solutions of four sliding-block puzzles, one block a move, while a
/// label counts the moves. A second click on the running puzzle's button, or closing the window, stops after the
/// move in progress.
class Tfpuzzloes : public ui::Form {
 public:
  Tfpuzzloes();

  int moves() const { return moves_; }
  bool idle() const { return idle_; }

 private:
  /// Plays back the solution with this index of `sampleSolutions()`, or stops the one that runs.
  void play(int solution);
  void paintStart();

  bool idle_ = true;  ///< no playback runs, or the running one is to stop
  int moves_ = 0;
  int shown_ = 0;  ///< the puzzle whose blocks the picture shows

  ui::PaintBox I1{*this, [this] { paintStart(); }, ui::size(520, 420) | ui::name("Lösungsbild")};
  ui::Row bar_{*this};
  ui::Button B2{bar_, "Loyds Puzzle", [this] { play(0); }, ui::width(112)};
  ui::Button B3{bar_, "Loyds Puzzle 2", [this] { play(1); }, ui::width(112)};
  ui::Button B1{bar_, "Flemings Puzzle", [this] { play(2); }, ui::width(112)};
  ui::Button B4{bar_, "Super Century", [this] { play(3); }, ui::width(112)};
  ui::Label L1{bar_, "-", ui::width(50) | ui::alignRight() | ui::bold() | ui::name("Züge")};
};

}  // namespace topics::simulations
