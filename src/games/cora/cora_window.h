#pragma once

#include "base/tool_window.h"
#include "games/cora/cora.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace games {

/// Cora against the computer: both sides turn white cells grey, and whoever completes a grey group of three or more
/// wins its cells and moves again.
class Tcoramain : public base::ToolWindow {
 public:
  Tcoramain();

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void neuesspiel();
  void punkteanzeigen();
  void computerzieht();
  void iMD(const ui::MouseEvent& mouse);
  void announceResult();
  double scale() const;
  ui::Vec2 origin() const;
  void paint();
  void feldzeichnen(ui::Canvas& canvas, CoraZelle z) const;

  Cora cora_;
  int spielerpunkte_ = 0;
  int computerpunkte_ = 0;

  ui::SidePanel P1{*this, ui::dockLeft(200)};  ///< the controls beside the board
  ui::GroupBox G1{P1, "Spielstand"};
  ui::Label lbl1{G1, "Spieler     : 0", ui::textColor({0, 0, 128}) | ui::fontSize(11)};
  ui::Label lbl2{G1, "Computer : 0", ui::textColor({255, 0, 0}) | ui::fontSize(11)};
  ui::CheckBox CB1{P1, "Computer fängt an"};
  ui::SpinEdit rx1{P1, "Spielfeldgröße", {Cora::kKleinste, Cora::kGroesste}, {}, ui::readOnly()};
  ui::DefaultButton D1{P1, "Neues Spiel", replacing([this] { neuesspiel(); })};
  ui::Label Me1{P1};  ///< the rules

  ui::PaintBox img{*this, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Spielfeld")};
};

}  // namespace games
