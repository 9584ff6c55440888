#pragma once

#include "base/open_combo_box.h"
#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/taylor.h"

namespace topics::functions {

/// The Taylor polynomials of a function at a point, compared with the function over an interval, and a catalogue of
/// known power series.
class TaylorPage : public AnalysisPage {
 public:
  explicit TaylorPage(base::PageWindow& window);

 private:
  void B11C();      ///< Builds the Taylor polynomials.
  void B12C();      ///< Tabulates function, polynomial and their difference.
  void B13C();      ///< Shows function and polynomial in the plot window.
  void LB8Click();  ///< Offers the polynomials of a stored series.
  /// The polynomial in use: with every digit where the field shows one of the list.
  std::string polynomial() const;
  void potenzrResize();

  /// What the place and the interval of the comparison take: beyond ±10^15 the polynomials say nothing.
  static ui::Options range(std::string_view name) { return ui::takesNumber(-1e15, 1e15) | ui::messageName(name); }

  ui::SidePanel catalogue_{*this, ui::dockRight(190)};
  ui::Heading L76{catalogue_, "Potenzreihen"};
  ui::ListBox LB8{catalogue_, "", {}, [this] { LB8Click(); }, ui::sorted() | ui::name("Potenzreihen")};

  ui::Panel potenzr{*this, ui::dockTop()};
  ui::Row function_{potenzr};
  ui::Edit E57{function_, "Funktion f(x) = y =", "", {}, ui::upperCase() | ui::width(400)};
  ui::Edit E58{function_, "für Stelle x0=", "0", {}, ui::upperCase() | ui::width(80) | range("Stelle x0")};
  ui::DefaultButton D11{function_, "Berechnung", [this] { B11C(); }};
  base::OpenComboBox B4{potenzr, "Taylorfunktionen", {}, ui::height(170)};
  ui::Row comparison_{potenzr};
  ui::Edit E59{comparison_, "Intervall    A =", "0", {}, ui::upperCase() | ui::width(70) | range("Intervallanfang A")};
  ui::Edit E60{comparison_, "B =", "1", {}, ui::upperCase() | ui::width(70) | range("Intervallende B")};
  ui::Edit E61{comparison_, "dx =", "0,1", {}, ui::upperCase() | ui::width(70) | range("Schrittweite dx")};
  ui::Button D13{comparison_, "Vergleich zur Funktion", [this] { B12C(); }};
  ui::Button D12{comparison_, "Darstellung", [this] { B13C(); }};
  ui::ListBox LB9{*this, ui::dockClient() | ui::name("Vergleich")};

  std::vector<TaylorPolynomial> polynomials_;  ///< those of the list, in its order
  std::vector<StoredSeries> stored_;
};

}  // namespace topics::functions
