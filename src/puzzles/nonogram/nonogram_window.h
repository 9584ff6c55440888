#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/nonogram/nonogram.h"

namespace puzzles {

/// The nonogram: a 10 x 10 picture is to be found from the lengths of the runs of filled cells in its columns and
/// rows. The left button fills a cell, the right one marks it as empty; any board with the same clues is solved.
class Tfrotor : public base::ToolWindow {
 public:
  Tfrotor();

  enum class Mark : std::uint8_t { Empty, Filled, Flagged };

  const base::BoardView& board() const { return board_; }
  const NonogramPicture& picture() const { return nonoziel_; }
  Mark at(int column, int row) const { return nonobrett_[column][row]; }
  /// The board as far as the player has filled it.
  NonogramPicture playerBoard() const;
  /// Starts the task with a given picture, as a listed one does.
  void start(const NonogramPicture& picture, std::string game);

 private:
  void D8C();  ///< "Neues Spiel": a listed or a random picture.
  void D2C();  ///< "Hilfe": corrects one wrong cell.
  void D3C();  ///< "Lösung": shows the picture for two seconds.
  void D1C();  ///< "Bestenliste".
  void T1Timer();
  void pick(base::Cell cell, ui::MouseButton button);
  void solvedCheck();
  void drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawClues(ui::Canvas& canvas) const;
  void showMoves();
  double elapsedSeconds() const;

  ui::SidePanel P2{*this, ui::dockLeft(225)};
  ui::DefaultButton D8{P2, "Neues Spiel", replacing([this] { D8C(); })};
  ui::Label L39{P2, "Züge 0", ui::bold() | ui::name("Züge")};
  ui::Label L2{P2, "00:00:00", ui::bold() | ui::name("Uhr")};
  ui::Row buttons_{P2};
  ui::Button D2{buttons_, "Hilfe", [this] { D2C(); }};
  ui::Button D3{buttons_, "Lösung", [this] { D3C(); }};
  ui::Heading L1{P2, "Regeln"};
  ui::Memo p7M6{P2, ui::grow() | ui::readOnly() | ui::name("Regeln")};
  ui::Edit E4{P2, "Spielername", "", ui::takesText()};
  ui::Button D1{P2, "Bestenliste", [this] { D1C(); }};
  base::BoardView board_{*this,
                         {.columns = kNonogramSize + 3, .rows = kNonogramSize + 3, .cursor = false},
                         ui::dockClient() | ui::smooth() | ui::name("Brett")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};

  std::vector<NonogramPicture> nonoliste_;
  NonogramPicture nonoziel_;
  std::array<std::array<Mark, kNonogramSize>, kNonogramSize> nonobrett_{};
  int nonozuege_ = 0;
  int nonopunkte_ = 0;
  std::int64_t nonostart_ = 0;  ///< ticks at the start, moved back by the penalties
  std::string game_;
  bool running_ = false;
  bool showSolution_ = false;
};

}  // namespace puzzles
