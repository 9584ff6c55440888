#pragma once

#include <string>
#include <vector>

#include "base/field_reading.h"
#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::recreation {

/// The addition rule P(A ∪ B) = P(A) + P(B) − P(A ∩ B) on the results of two dice with 3 to 15 faces: A as yellow
/// squares, B as blue circles, and the relative frequencies of A, B and the sets made of them.
class DiceEventsPage : public base::Page {
 public:
  explicit DiceEventsPage(base::PageWindow& window);

 private:
  void E9Change();  ///< Names the target sum in the first items.
  void PB4Paintwmf(ui::Canvas& canvas);
  void showCounts();
  base::FieldReading targetSum() const;  ///< The target sum, or why the field gives none

  ui::SidePanel P14{*this, ui::dockLeft(300)};
  ui::RadioGroup RG5{P14, "Ereignis A", {}, 0, [this] { PB4.invalidate(); }};
  ui::RadioGroup RG3{P14, "Ereignis B", {}, 1, [this] { PB4.invalidate(); }};
  ui::Panel parameters_{*this, ui::dockTop()};
  ui::Heading L22{parameters_, "Parameter"};
  ui::Row dice_{parameters_};
  ui::SpinEdit Rx6{dice_, "Würfel 1", {3, 15}, [this] { PB4.invalidate(); }};
  ui::SpinEdit Rx7{dice_, "Würfel 2", {3, 15}, [this] { PB4.invalidate(); }};
  ui::Edit E9{dice_, "Würfelsumme beträgt", "10", [this] { E9Change(); },
              ui::width(60) | ui::takesWholeNumber(-1000000, 1000000)};
  ui::Panel results_{*this, ui::dockBottom()};
  ui::Heading L23{results_, "Ergebnisse"};
  ui::Table table_{results_, 4};
  ui::Label L24{table_, "P(A)"}, L32{table_, ".", ui::name("P(A) =")};
  ui::Label L25{table_, "P(B)"}, L33{table_, ".", ui::name("P(B) =")};
  ui::Label L26{table_, "P(A ∩ B)"}, L34{table_, ".", ui::name("P(A ∩ B) =")};
  ui::Label L27{table_, "P(A ∪ B)"}, L35{table_, ".", ui::name("P(A ∪ B) =")};
  ui::Label L42{table_, "P(A \\ B)"}, L45{table_, ".", ui::name("P(A \\ B) =")};
  ui::Label L43{table_, "P(B \\ A)"}, L44{table_, ".", ui::name("P(B \\ A) =")};
  ui::PaintBox PB4{*this, [this] { PB4Paintwmf(PB4.canvas()); }, ui::dockClient() | ui::name("Ergebnisse der Würfel")};
};

}  // namespace topics::recreation
