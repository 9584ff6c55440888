#pragma once

#include <string>
#include <vector>

#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/algebra/workbench/algebra_page.h"

namespace topics::algebra {

/// Two Venn diagrams of set expressions over A, B and C side by side, so that the two sides of a law can be compared.
class SetsPage : public AlgebraPage {
 public:
  explicit SetsPage(base::PageWindow& window);

 private:
  void D4xC();        ///< Draws both diagrams.
  void D4xChecked();  ///< Reports a malformed expression, then draws.
  void LB11Click();
  void mengeResize();
  void draw(ui::PaintBox& box, const ui::Edit& expression);
  ui::Bitmap bothDiagrams();

  ui::Panel menge{*this, ui::dockClient()};
  ui::SidePanel P43{menge, ui::dockTop()};
  ui::Row top_{P43};
  ui::Column legend_{top_};
  ui::Heading L21x{legend_, "Mengenoperationen"};
  ui::Label K22{legend_,
                "Eingabezeichen\n~ Komplementmenge\n+ Mengenvereinigung\n* Mengendurchschnitt\n\\ Differenzmenge\n"
                "# symmetrische Differenz\nMengenbezeichnung A, B und C"};
  ui::Column switches_{top_};
  ui::Button D4x{switches_, "Darstellung", [this] { D4xChecked(); }};
  ui::CheckBox CB1{switches_, "mehrfarbig", true, [this] { D4xC(); }};
  ui::CheckBox CB3{switches_, "drei Mengen", true, [this] { D4xC(); }};
  ui::Column laws_{top_, ui::grow()};
  ui::Heading K5{laws_, "Mengengesetze"};
  ui::ListBox LB11{laws_, "", {}, [this] { LB11Click(); }, ui::height(130) | ui::grow() | ui::name("Mengengesetze")};

  ui::Panel P41{menge, ui::dockLeft()};
  ui::SidePanel P45{P41, ui::dockTop()};
  ui::Edit E11x{P45, "", "~A*(B#C)", [this] { D4xC(); }, ui::width(300) | ui::upperCase() | ui::name("linke Seite")};
  ui::PaintBox PB10{P41, [this] { draw(PB10, E11x); }, ui::dockClient() | ui::name("linkes Diagramm")};
  ui::Panel P42{menge, ui::dockClient()};
  ui::SidePanel P44{P42, ui::dockTop()};
  ui::Edit E10x{P44, "", "(A*B)+(A*C)", [this] { D4xC(); },
                ui::width(300) | ui::upperCase() | ui::name("rechte Seite")};
  ui::PaintBox PB14{P42, [this] { draw(PB14, E10x); }, ui::dockClient() | ui::name("rechtes Diagramm")};
};

}  // namespace topics::algebra
