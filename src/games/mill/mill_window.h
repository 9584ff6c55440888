#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "games/mill/mill.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"

namespace games {

/// Nine men's morris against the computer or between two players: stones are placed and captured by clicking and
/// moved by dragging them along the lines.
class Tfmuehle : public base::ToolWindow {
 public:
  Tfmuehle();

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  /// The stone, name, stones on the board, phase and stones in hand of one side.
  struct SideView {
    SideView(ui::Container& parent, const Tfmuehle& window, int side);

    ui::Column column;
    ui::PaintBox stone;
    ui::Label name, steine, phase, vorrat;
  };

  void D1C();  ///< A new game.
  void D2C();  ///< Ends the game as a draw.
  void D3C();  ///< Takes back the last two half-moves; play goes on.
  void RG1C();
  void Pb1MD(const ui::MouseEvent& mouse);
  bool Pb1DO(const ui::DragEvent& drag);
  void Pb1DD(const ui::DragEvent& drag);
  void Pb1ED(bool dropped);
  void muehlezugdurchfuehren(TMuehlezug move);
  void computerzieht();
  bool muehlewiederholung() const;
  void muehleanzeige();
  void announceTurn();
  std::string nameOf(int side) const;
  /// The point within reach of a position of the paint box, the higher-numbered of two.
  std::optional<int> pointAt(ui::Vec2 at, int reach) const;
  ui::Vec2 boardPosition(int x, int y) const;
  void paint();
  void drawStone(ui::Canvas& canvas, ui::Vec2 at, int side) const;

  ui::Bitmap tile_;  ///< the background of the board
  TMuehlestellung position_;
  int zugzahl_ = 1;
  int toMove_ = 1;
  int startingSide_ = 1;
  bool running_ = false;
  bool captureAwaited_ = false;
  bool dragging_ = false;
  bool twoPlayers_ = false;
  bool busy_ = false;  ///< the computer thinks, or a capture is being shown
  std::array<std::vector<TMuehlezug>, 2> histories_;
  TMuehlezug current_;  ///< the move being made, shown as the last one
  TMuehlezug backup_;   ///< the current move when a drag began
  std::vector<TMuehlezug> stored_;
  std::optional<ui::Vec2> carriedAt_;  ///< where a dragged stone is, in board coordinates
  std::vector<std::string> lines_;
  bool resultShown_ = false;

  ui::SidePanel P1{*this, ui::dockLeft(250)};  ///< the controls beside the board
  ui::DefaultButton D1{P1, "Spielstart", replacing([this] { D1C(); })};
  ui::Button D2{P1, "Abbruch", [this] { D2C(); }};
  ui::Button D3{P1, "Zurück", [this] { D3C(); }};
  ui::RadioGroup RG1{
      P1, "Spielvariante", {"Spieler beginnt", "Computer beginnt", "Spieler gegen Spieler"}, 0, [this] { RG1C(); }};
  ui::SpinEdit rx1{P1, "Spielstärke", {1, 6}, {}, ui::readOnly()};
  ui::Table counter_{P1, 2};
  ui::Label St2{counter_, "Zugzahl"};
  ui::Label L12{counter_, "1", ui::bold()};
  ui::Row sides_{P1};
  SideView side2_{sides_, *this, 2};  ///< Sh2, L4, L5, L3, L2
  SideView side1_{sides_, *this, 1};  ///< Sh1, L7, L8, L9, L6
  ui::Label L10{P1, "", ui::bold()};  ///< whose turn it is
  ui::Heading L1{P1, "Spielzüge"};
  ui::ListBox LB1{P1, ui::grow() | ui::name("Spielzüge")};

  ui::PaintBox Pb1{*this, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
