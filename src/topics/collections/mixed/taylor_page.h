#pragma once

#include <vector>

#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/taylor_list.h"

namespace topics::collections {

/// A function of the Taylor list with one of its Taylor polynomials at 0, or with all of them.
class TaylorPage : public CollectionPage {
 public:
  explicit TaylorPage(base::PageWindow& window);

  /// Draws the function and the chosen polynomials on a canvas of the given size.
  void PB3Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void LB3C();  ///< Another function: its polynomials, order 0.
  void LB5C();  ///< A polynomial of the list gives the order.
  void CB4C();
  void cb3C();
  const TaylorSection* chosen() const;
  void fillPlotList() const;

  std::vector<TaylorSection> sections_;

  ui::SidePanel P21{*this, ui::dockRight(260)};
  ui::ListBox LB3{P21, "Funktion", {}, [this] { LB3C(); }, ui::sorted() | ui::size(230, 300)};
  ui::SpinEdit Rx1{P21, "Ordnung", {0, 0, 0}, [this] { PB3.invalidate(); }, ui::readOnly()};
  ui::CheckBox CB4{P21, "Terme anzeigen", false, [this] { CB4C(); }};
  ui::CheckBox CB5{P21, "alle Taylorfunktionen", false, [this] { PB3.invalidate(); }};
  ui::CheckBox cb3{P21, "Funktionsnamen", true, [this] { cb3C(); }};
  ui::Panel P20{*this, ui::dockBottom(180) | ui::hidden()};
  ui::Heading heading_{P20, "   Taylorentwicklungen", ui::dockTop()};
  ui::ListBox LB5{P20, "", {}, [this] { LB5C(); }, ui::dockClient() | ui::name("Taylorpolynome")};
  ui::PaintBox PB3{*this, [this] { PB3Paintwmf(PB3.canvas(), PB3.width(), PB3.height()); },
                   ui::dockClient() | ui::smooth() | ui::name("Taylorpolynome im Bild")};
};

}  // namespace topics::collections
