#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/number_cards.h"

namespace topics::recreation {

/// The guessing trick with binary or ternary cards: the player switches on every card that shows the number in mind,
/// and the sum of the cards' values gives it.
class NumberCardsPage : public base::Page {
 public:
  explicit NumberCardsPage(base::PageWindow& window);

 private:
  CardKind kind() const { return R2.checked() ? CardKind::Ternary : CardKind::Binary; }
  void R1Click();  ///< Another kind of card: all switched off.
  void pb12MD(const ui::MouseEvent& event);
  void pb12Paintwmf(ui::Canvas& canvas);
  void drawCard(ui::Canvas& canvas, int card, const ui::Rect& r) const;

  CardFlags on_{};
  ui::Panel P22{*this, ui::dockBottom(100) | ui::background(ui::Color(240, 240, 240))};
  ui::Row kinds_{P22};
  ui::Label L78{kinds_, "Kartenart"};
  ui::RadioButton R1{kinds_, "Binärkarten", true, [this] { R1Click(); }};
  ui::RadioButton R2{kinds_, "Ternärkarten", false, [this] { R1Click(); }};
  ui::Row instruction_{P22};
  ui::Label L79{instruction_, "Alle Karten mit der gewünschten Zahl", ui::fontSize(12) | ui::textColor({0, 0, 128})};
  ui::Label L82{instruction_, "von 0 bis 63", ui::fontSize(12) | ui::bold() | ui::textColor({0, 0, 128})};
  ui::Label L79b{instruction_, "mit Mausklick ein- und ausschalten!", ui::fontSize(12) | ui::textColor({0, 0, 128})};
  ui::Label L83{P22, "Ergebnis 0", ui::fontSize(16) | ui::bold() | ui::textColor({0, 0, 128})};
  ui::PaintBox pb12{*this, [this] { pb12Paintwmf(pb12.canvas()); }, ui::dockClient() | ui::name("Karten")};
};

}  // namespace topics::recreation
