#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/pairing_drill.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// A drill: 24 cards, of which ten pairs belong together, a number and its other form or an equation and its solution.
class PairingPage : public TopicPage {
 public:
  explicit PairingPage(base::PageWindow& window);

 private:
  /// The cards' place in the paint box.
  struct Layout {
    int w, h, x0, y0;
  };
  Layout layout() const;
  void D11C();  ///< Starts a test.
  void D13C();  ///< Cancels it.
  void LB7C();  ///< The description of the chosen kind.
  void PB2MD(const ui::MouseEvent& event);
  void PB2P();
  void drawCard(ui::Canvas& canvas, const Card& card, const ui::Box& box, int number) const;
  void showCounters();
  void reportResult(int found, int errors);

  PairingDrill drill_;

  ui::PaintBox PB2{*this, [this] { PB2P(); }, ui::name("Karten")};
  ui::Panel P1{*this, ui::dockBottom(148)};
  ui::Column typeColumn_{P1, ui::dockLeft(290)};
  ui::Label typeCaption_{typeColumn_, "Aufgabentyp"};
  ui::ListBox LB7{typeColumn_, ui::grow() | ui::name("Aufgabentyp")};
  ui::Column textColumn_{P1, ui::dockLeft(190)};
  ui::Label L4{textColumn_, "Es werden 24 Zahlen\nangezeigt von denen\ngenau 10 Paare bilden."};
  ui::Label L2{textColumn_, "Durch Anklicken sollen\nzueinander gehörende\nPaare ausgewählt werden."};
  ui::Column buttons_{P1, ui::dockLeft(140)};
  ui::Button D11{buttons_, "Test starten", [this] { D11C(); }};
  ui::Button D13{buttons_, "Test abbrechen", [this] { D13C(); }, ui::disabled()};
  ui::Column counters_{P1, ui::dockClient()};
  ui::Label L8{counters_, "0 von\n0 Zahlen erkannt", ui::name("Gefunden")};
  ui::Label L3{counters_, "0 Fehler", ui::name("Fehler")};
};

}  // namespace topics::explanations
