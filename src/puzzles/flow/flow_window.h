#pragma once

#include <optional>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/flow/flow_board.h"

namespace puzzles {

/// The flow puzzle: pairs of coloured dots are joined by pipes of their colour until the pipes fill the board.
class Tfflow : public base::ToolWindow {
 public:
  Tfflow();

  const FlowBoard& board() const { return board_; }
  /// The middle of a field in the paint box.
  ui::Point fieldCentre(int column, int row) const;
  int cellSize() const { return zellgroesse_; }
  /// The width of the pipes' lines.
  int pipeWidth() const { return 27 - board_.size(); }

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void newGame();
  void paint();
  void layOut();
  void press(const ui::MouseEvent& mouse);
  void carry(const ui::MouseEvent& mouse);
  void release();
  void checkSolved();
  /// The field under a point; the division truncates, so a point less than a field before the board counts as its
  /// first column or row.
  std::pair<int, int> fieldAt(ui::Point point) const;

  ui::SidePanel P1{*this, ui::dockLeft(230)};
  ui::Label L1{P1, "Spielnummer"};
  ui::SpinEdit rx1{P1, "", {1, kFlowLevels, 1}, {}, ui::readOnly() | ui::name("Spielnummer")};
  ui::Button B1{P1, "Neues Spiel", replacing([this] { newGame(); })};
  ui::Memo Me1{P1, "",
               "Die farbigen Punkte sind mit gleichfarbigen Röhren zu verbinden. Röhren dürfen sich dabei nicht "
               "überschneiden oder einen andersfarbigen Punkt beinhalten.\n\nEine Röhre wird gezogen: Linker "
               "Mausklick auf den Ausgangspunkt, Bewegung der Maus längs der Felder, Freigeben des Mausklicks am "
               "Zielpunkt.\n\nEine fehlerhafte Röhre wird mit einem rechten Mausklick gelöscht.",
               ui::readOnly() | ui::grow()};
  ui::PaintBox PBox1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer Timer1{*this, [this] { checkSolved(); }};

  FlowBoard board_;
  bool drawing_ = false;
  int colour_ = 0;
  std::pair<int, int> last_{0, 0};
  bool busy_ = false;
  bool solved_ = false;
  int left_ = 0, top_ = 0, zellgroesse_ = 1;
};

}  // namespace puzzles
