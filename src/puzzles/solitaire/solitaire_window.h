#pragma once

#include "base/board_view.h"
#include "base/tool_window.h"
#include "base/undo_stack.h"
#include "platform/ui/controls.h"
#include "puzzles/solitaire/peg_board.h"

namespace puzzles {

/// Peg solitaire on the English cross: the user drags pegs over their neighbours, edits the board with the right
/// button, and lets the computer find and replay a way to one peg in the centre.
class Tsolitaire : public base::ToolWindow {
 public:
  Tsolitaire();

  const base::BoardView& board() const { return board_; }
  const PegBoard& position() const { return history_.current().board; }

 private:
  enum class Run { Idle, Search, Replay };

  void RG1C();  ///< Another start position: a new game.
  void D1C();   ///< "Zurück": the start position again.
  void D3C();   ///< "Lösung": searches, or stops the search or replay that runs.
  void D2C();   ///< "Züge wiederholen": replays the jumps from the start position.

  /// A new game on the chosen start position; deferred until a running search or replay has returned.
  void newGame();
  void handJump(base::Cell from, base::Cell to);
  void edit(base::Cell cell);
  void search();
  void replay();
  /// Carries the peg of the next jump across the board and makes the jump; false when stopped.
  bool animateNext();
  /// Takes every jump back, one after the other, to the position before the first.
  void rewind();
  /// Asked by the search now and then; shows the test moves and lets stop requests arrive.
  bool searchShouldStop(long long steps);
  void finishRun();

  int delay() const { return rx1.max() - rx1.value(); }
  void showPosition();
  void showTestMoves(long long moves);
  void drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawPeg(ui::Canvas& canvas, const ui::Box& box, ui::Color color) const;

  ui::SidePanel P6{*this, ui::dockLeft(250)};
  ui::RadioGroup RG1{P6, "Ausgangspositionen", startNames(), 0, [this] { RG1C(); }};
  ui::Row buttons_{P6};
  ui::Button D1{buttons_, "Zurück", replacing([this] { D1C(); })};
  ui::Button D3{buttons_, "Lösung", [this] { D3C(); }};
  ui::Label L2{P6, "", ui::name("Testzüge")};
  ui::ListBox LB1{P6, ui::name("Züge")};
  ui::Column P1{P6, ui::hidden()};  // replay
  ui::Button D2{P1, "Züge wiederholen", [this] { D2C(); }};
  ui::SpinEdit rx1{P1, "Geschwindigkeit", {.min = 0, .max = 200, .value = 150, .step = 10}, {}, ui::readOnly()};
  ui::Label Me1{P6,
                "Ziel des Spiels ist es, die Steine durch Überspringen bis auf einen Stein vom Spielfeld zu "
                "entfernen.\n\nKlicken Sie den zu ziehenden Stein links mit der Maus an und bewegen Sie ihn unter "
                "Festhalten der Maustaste auf ein freies Feld.",
                ui::textColor(ui::theme::kMutedText)};
  base::BoardView board_{*this,
                         {.columns = PegBoard::kSize, .rows = PegBoard::kSize, .cursor = false},
                         ui::dockClient() | ui::smooth() | ui::name("Brett")};

  static std::vector<std::string> startNames();

  base::UndoStack<PegPosition> history_{{PegBoard::start(0), {}}};
  Run run_ = Run::Idle;
  bool stop_ = false;  ///< Asked of the search or replay that runs.
  bool newGameAfterRun_ = false;
  bool closing_ = false;
  long long testMoves_ = 0;  ///< Jumps tried on this game, by hand and by the search.
  long long shownMoves_ = 0;
};

}  // namespace puzzles
