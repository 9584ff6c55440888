#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/collections/coding/pyramid_patience.h"

namespace topics::collections {

/// The pyramid patiences: one pyramid, where kings and pairs summing to 13 leave the table, or three, where cards
/// one higher or lower than the waste card are played.
class PyramidPage : public base::Page {
 public:
  explicit PyramidPage(base::PageWindow& window);

 private:
  void B1Click();  ///< "Neues Spiel".
  void RG1Click();
  void B9Click();  ///< "Ziehen".
  void D2Click();  ///< "Bestenliste" of the game chosen, without a new score.
  void E1Change();
  void Timer5Timer();
  void PB9P();
  void PB9MD(const ui::MouseEvent& event);
  /// After a move: a finished round is told and dealt anew, a finished game entered into the high scores.
  void afterMove();
  void showClock();
  /// The table is laid out for at least 900 x 700 pixels and shrunk to fit the paint box.
  ui::Size tableSize() const;
  double tableScale() const;
  std::string gameName() const;

  PyramidPatience game_;
  std::vector<ui::Bitmap> faces_;  ///< by value, 1 to 53
  ui::Bitmap mask_;

  ui::Column P2{*this, ui::dockLeft(190) | ui::padding(8) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Edit E1{P2, "Spielername", "", [this] { E1Change(); }, ui::width(170) | ui::takesText()};
  ui::Label L15{P2, "00:00:00", ui::bold()};
  ui::Button B1{P2, "Neues Spiel", window().replacing([this] { B1Click(); }), ui::width(170)};
  ui::Button D2{P2, "Bestenliste", [this] { D2Click(); }, ui::width(170)};
  ui::RadioGroup RG1{P2, "Spiel", {"Pyramide", "Drei Pyramiden"}, 0};
  ui::Button B9{P2, "Ziehen", [this] { B9Click(); }, ui::width(170)};
  ui::Memo Me4{P2, ui::grow() | ui::readOnly()};
  ui::PaintBox PB9{*this, [this] { PB9P(); }, ui::dockClient() | ui::name("Pyramiden")};
  bool played_ = false;  ///< The user has moved a card in the game in play.
  ui::Timer Timer5{window(), [this] { Timer5Timer(); }};
};

}  // namespace topics::collections
