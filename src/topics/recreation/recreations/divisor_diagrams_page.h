#pragma once

#include <optional>
#include <string>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::recreation {

/// The factor tree or the Hasse diagram of the divisors of a number up to one million, with its prime factors and
/// divisors listed beside.
class DivisorDiagramsPage : public base::Page {
 public:
  explicit DivisorDiagramsPage(base::PageWindow& window);

 private:
  void D15C();  ///< Takes the number and draws the chosen picture.
  /// The number clamped to 2 … 10^6 and shown so in the field, with its factors and divisors listed; nothing when the
  /// field holds no whole number, whose message is then kept in `refusal_`.
  std::optional<int> takeNumber();
  void PB9Paint();
  /// The picture that the radio buttons choose, sized like PB9: also for printing, copying and saving.
  void drawPicture(ui::Canvas& canvas);
  void drawFactorTree(ui::Canvas& canvas, int n) const;
  void drawHasseDiagram(ui::Canvas& canvas, int n) const;

  std::string refusal_;  ///< why the field's text gives no number, while it gives none

  ui::SidePanel P1{*this, ui::dockLeft(185) | ui::background(ui::Color(240, 240, 240))};
  ui::Edit E8{P1, "Zahl", "", {}, ui::width(90) | ui::takesWholeNumber()};
  ui::Button D15{P1, "Darstellung", [this] { D15C(); }};
  ui::RadioButton R5{P1, "Faktorbaum", true};
  ui::RadioButton R11{P1, "Hasse-Diagramm"};
  ui::Label L62{P1,
                "Darstellung der Teiler\neiner natürlichen Zahl\nbis maximal 1 Million\nals Binärbaum bzw.\n"
                "Hasse-Diagramm",
                ui::textColor(ui::theme::kMutedText)};
  ui::ListBox LB10{P1, "Primteiler", ui::borderless() | ui::grow()};
  ui::ListBox LB13{P1, "Teiler", ui::borderless() | ui::grow()};
  ui::PaintBox PB9{*this, [this] { PB9Paint(); }, ui::dockClient() | ui::name("Diagramm")};
};

}  // namespace topics::recreation
