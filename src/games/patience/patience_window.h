#pragma once

#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "base/tool_window.h"
#include "games/patience/patience.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// Seventeen patiences to choose from, played with the mouse on a drawn table: cards are dragged, a double click
/// sends a card to its foundation, and a won game goes to the high-score list of its patience.
class Tfkarten : public base::ToolWindow {
 public:
  Tfkarten();

  /// The game on the table; tests set up positions on it.
  Patience& game() { return game_; }
  /// A point of the table in pixels of the paint box, for driving the window.
  ui::Point onScreen(ui::Point onTable) const;

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void RG1C();           ///< Another patience.
  void aufrufx();        ///< A new deal of the chosen patience.
  void D2C();            ///< Shows the high-score list of the chosen patience.
  void D3C();            ///< Gives up: the count of actions goes to the list, the score to 0.
  void T1Timer();        ///< The clock, a second's cost, and the test for a win.
  void PB1P();           ///< Draws the table, then lets the due cards go up.
  void PB1MD(const ui::MouseEvent& mouse);
  void PB1MM(const ui::MouseEvent& mouse);
  void PB1MU(const ui::MouseEvent& mouse);
  void PB1DC();

  void drawTable(ui::Canvas& canvas);
  void drawPictures(ui::Canvas& canvas, const std::vector<Patience::Picture>& pictures) const;
  void kartezeichnen(ui::Canvas& canvas, ui::Point at, int picture) const;
  double tableScale() const;
  ui::Point onTable(const ui::MouseEvent& mouse) const;
  void showClock();

  Patience game_;
  std::vector<ui::Bitmap> sheet_;  ///< the pictures of the card sheet, 1 to 55 at 0 to 54
  ui::Bitmap background_;          ///< the table without the dragged cards
  std::int64_t startTicks_ = 0;

  ui::SidePanel P3{*this, ui::dockLeft(210)};     ///< the controls beside the table
  ui::ScrollBox controls_{P3, ui::dockClient()};  ///< for a low window
  ui::RadioGroup RG1{controls_, "Kartenspiel", {}, 0};
  ui::CheckBox CB1{controls_, "sofort Umlegen", true};  ///< whether due cards go up by themselves
  ui::DefaultButton D1{controls_, "Neues Spiel", replacing([this] { aufrufx(); })};
  ui::Button D2{controls_, "Bestenliste", [this] { D2C(); }};
  ui::Label L1{controls_, "00:00:00", ui::name("Zeit")};  ///< the time of the game
  ui::Edit E1{controls_, "Spielername", "", [this] { base::spielername = E1.text(); }, ui::takesText()};
  ui::Button D3{controls_, "Spielabbruch", [this] { D3C(); }};

  ui::Label P4{*this, {}, ui::dockTop() | ui::name("Spiel")};  ///< the chosen patience
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Kartentisch")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace games
