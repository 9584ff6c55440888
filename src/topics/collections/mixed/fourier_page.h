#pragma once

#include <vector>

#include "base/text_output.h"
#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// The samples of an example curve over one period, their Fourier coefficients by the fast transform, and the samples
/// repeated periodically, with the interpolation sum half-way between them where asked.
class FourierPage : public CollectionPage {
 public:
  explicit FourierPage(base::PageWindow& window);

  void Pb14Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void rx4C();   ///< Another order: N = 2^n; the lists are cleared.
  void LB10C();  ///< Another example: the pulse width only for the pulses.
  void E17C();   ///< Keeps the pulse width within what the example allows.
  void D26C();   ///< Samples, transform, lists, picture.
  std::vector<std::string> textLines() const;

  int order_ = 5;
  int samples_ = 32;
  /// The samples that are plotted, and after a computation their coefficients.
  std::vector<long double> stuetzwerte_, fourierfeld_;

  ui::PaintBox Pb14{*this, [this] { Pb14Paintwmf(Pb14.canvas(), Pb14.width(), Pb14.height()); },
                    ui::dockClient() | ui::smooth() | ui::name("Stützstellen im Bild")};
  ui::SidePanel P39{*this, ui::dockBottom(186)};
  ui::Row row_{P39, ui::grow()};
  ui::ListBox LB10{row_, "Beispiele", {}, [this] { LB10C(); }, ui::width(230)};
  ui::Column settings_{row_};
  ui::SpinEdit rx4{settings_, "Ordnung", {2, 10, 5}, [this] { rx4C(); }, ui::readOnly()};
  ui::Row count_{settings_};
  ui::Label L48{count_, "Stützstellenzahl"};
  ui::Label lblAnz{count_, "32", ui::bold() | ui::name("Stützstellenzahl N")};
  ui::Row P37{settings_, ui::hidden()};
  ui::Edit E17{P37, "Impulsbreite", "50", [this] { E17C(); }, ui::width(50) | ui::takesWholeNumber()};
  ui::Label percent_{P37, "%"};
  ui::Button D26{settings_, "Berechnung", [this] { D26C(); }};
  ui::CheckBox CB10{settings_, "Zwischenwerte", false, [this] { Pb14.invalidate(); }};
  ui::ListBox LB1{row_, "Stützstellen", ui::grow()};
  ui::ListBox LB9{row_, "Fourierkoeffizienten", ui::grow()};
  ui::Column text_{row_};
  base::ToolButton S4{text_, base::Glyph::Save, "Werte speichern", [this] { base::saveLines(textLines()); }};
  base::ToolButton S5{text_, base::Glyph::Copy, "Werte kopieren", [this] { base::copyLines(textLines()); }};
};

}  // namespace topics::collections
