#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "topics/simulations/nine_topics/unit_table.h"

namespace topics::simulations {

/// Converts between the units of 21 quantities; the user can add units of their own and delete them.
class UnitsPage : public base::Page {
 public:
  explicit UnitsPage(base::PageWindow& window);

  const UnitTable& table() const { return table_; }

 private:
  void TC1Change();
  void LB3C();  ///< The conversion.
  void I2Click();
  void B6C();
  void B7C();
  /// Writes the table and tells whether that has succeeded; says why where it has not.
  bool save(const UnitTable& table);
  /// One line per unit: how many of the chosen target unit make it.
  base::Lines unitText() const;
  /// The factor of a unit that the lists offer.
  std::optional<double> factorOf(const ui::ListBox& list) const;

  UnitTable table_;
  int groesse = 0;

  ui::SidePanel erweit{*this, ui::dockRight(220) | ui::name("Neue Maßeinheit")};
  ui::Label L22{erweit, "Neue Maßeinheit", ui::bold()};
  ui::Edit E15{erweit, "", "", ui::name("Name der Maßeinheit")};
  ui::Row countRow_{erweit};
  ui::Edit E16{countRow_, "", "1",
               ui::width(70) | ui::name("Anzahl") | ui::takesNumberAbove(0) | ui::messageName("Anzahl")};
  ui::Label L23{countRow_, "Einheiten"};
  ui::Label L24{erweit, "entsprechen"};
  ui::Row referenceRow_{erweit};
  ui::Edit E17{referenceRow_, "", "1",
               ui::width(70) | ui::name("Bezugsanzahl") | ui::takesNumberAbove(0) | ui::messageName("Bezugsanzahl")};
  ui::Label L25{referenceRow_, "Einheiten von"};
  ui::ListBox LB5{erweit, ui::grow() | ui::sorted() | ui::name("Bezugseinheit")};
  ui::Button D6{erweit, "Maßeinheit aufnehmen", [this] { B6C(); }};
  ui::Button D7{erweit, "Maßeinheit löschen", [this] { B7C(); }};

  ui::Tabs TC1;
  ui::Row title_{TC1};
  ui::Label L16{title_, "",
                ui::font({.name = "Verdana", .size = 24, .color = ui::Color{0, 0, 128}, .bold = true, .italic = true})};
  ui::Spacer titleGap_{title_};
  ui::Label L26{title_, "", ui::name("Anzahl der Einheiten")};
  ui::Row values_{TC1};
  ui::Label L17{values_, "Wert"};
  ui::Edit E14{values_, "", "1", [this] { LB3C(); },
               ui::width(120) | ui::name("Wert") | ui::takesNumber() | ui::messageName("Wert")};
  ui::Label L18{values_, "Ergebnis"};
  ui::Label L20{values_, "", ui::bold() | ui::width(200) | ui::name("Ergebniswert")};
  ui::Label L19{values_, "Umrechnungsfaktor"};
  ui::Label L21{values_, "", ui::bold() | ui::width(220) | ui::name("Faktorwert")};
  ui::Row lists_{TC1, ui::grow()};
  ui::ListBox LB3{lists_, ui::grow() | ui::sorted() | ui::name("Ausgangseinheit")};
  ui::Column between_{lists_};
  ui::Label arrow_{between_, "⇒", ui::font({.name = "Verdana", .size = 28, .bold = true})};
  ui::Button S25{between_, "⇄", [this] { I2Click(); }, ui::hint("Spalten tauschen") | ui::name("Spalten tauschen")};
  ui::ListBox LB4{lists_, ui::grow() | ui::sorted() | ui::name("Zieleinheit")};
};

}  // namespace topics::simulations
