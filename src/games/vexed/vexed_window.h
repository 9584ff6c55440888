#pragma once

#include <string>

#include "base/tool_window.h"
#include "games/vexed/vexed.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"

namespace games {

/// The Vexed puzzle: blocks are dragged sideways with the mouse, fall, and vanish where two or more of one colour meet.
/// Restarting a level costs a fifth of a life, a demonstration a whole one; the points go to the high-score list.
class Tvexed : public base::ToolWindow {
 public:
  static constexpr int kFifthsAtStart = 40;  ///< eight lives

  Tvexed();

  const Vexed& board() const { return board_; }
  int level() const { return level_; }
  int levelCount() const { return levelCount_; }
  /// Lives in fifths.
  int fifths() const { return fifths_; }
  int score() const { return score_; }
  /// The board's geometry in the paint box: the top left corner of the field and the side of a cell.
  int fieldLeft() const;
  int fieldTop() const;
  int cellSide() const;

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void S3C();            ///< Closes, handing a running score to the high-score list first.
  void D1C();            ///< Restarts the level at the cost of a fifth of a life.
  void D2C();            ///< Loads the level typed in E1.
  void D3C();            ///< Starts or stops the demonstration.
  void D4C();            ///< Shows the high-score list.
  void Timer1Timer();
  void loadLevel();
  void pb1MD(const ui::MouseEvent& mouse);
  void pb1MM(const ui::MouseEvent& mouse);
  void pb1MU(const ui::MouseEvent& mouse);
  /// What follows a release: the fall, the group test, the settling and the end test.
  void afterRelease(VexedCell at);
  void solvedTest();
  void stopDemonstration();
  VexedCell cellAt(const ui::MouseEvent& mouse) const;
  void pause(int milliseconds);
  void vanish(const std::vector<VexedCell>& cells);
  void paint();

  platform::Lines list_;
  Vexed board_;
  std::string solution_;
  int level_ = 1;
  int levelCount_ = 0;
  int fifths_ = kFifthsAtStart;
  int score_ = 0;  ///< the running score, handed to the high-score list at the end
  std::size_t demoStep_ = 0;
  VexedCell selected_;
  bool dragging_ = false;
  bool busy_ = false;  ///< a fall or a vanishing is being shown

  ui::SidePanel P2{*this, ui::dockLeft(230)};
  ui::Label L1{P2, "Spielstufe 1", ui::bold() | ui::fontSize(14) | ui::name("Aktuelle Stufe")};
  ui::Label L5{P2, "Schrittzahl ?", ui::name("Schrittzahl")};
  ui::Button D1{P2, "Zurücksetzen", replacing([this] { D1C(); })};
  ui::Label L4{P2, "", ui::name("Spiele")};
  ui::Edit E1{P2, "Spielstufe", "1", ui::takesWholeNumber()};  ///< below 1 is 1, above the count 1
  ui::Button D2{P2, "Spielstufe wählen", replacing([this] { D2C(); })};
  ui::Button D3{P2, "Demonstration", replacing([this] { D3C(); }), ui::hidden() | ui::name("Demonstration")};
  ui::Edit E2{P2, "Spielername", "", ui::takesText()};
  ui::Button D4{P2, "Bestenliste", [this] { D4C(); }};
  ui::Memo Me1{P2, "", ui::readOnly() | ui::grow() | ui::name("Regeln")};
  ui::PaintBox pb1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace games
