#pragma once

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
  /// Reads and clamps the number, writes it back and fills both lists.
  int takeNumber();
  void PB9Paint();
  /// The picture that the radio buttons choose, sized like PB9: also for printing, copying and saving.
  void drawPicture(ui::Canvas& canvas);
  void drawFactorTree(ui::Canvas& canvas, int n) const;
  void drawHasseDiagram(ui::Canvas& canvas, int n) const;

  ui::SidePanel P1{*this, ui::dockLeft(185) | ui::background(ui::Color(240, 240, 240))};
  ui::Edit E8{P1, "Zahl", "", {}, ui::width(90)};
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
