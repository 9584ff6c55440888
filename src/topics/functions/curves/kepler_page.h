#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// x = a + b·f(x) for fourteen elementary functions f, Kepler's equation among them: the graph of a + b·f(x) - x and
/// all solutions in a symmetric interval.
class KeplerPage : public CurvesPage {
 public:
  explicit KeplerPage(base::PageWindow& window);

 private:
  /// The equation's term; nothing while a coefficient holds no number, unless `strict`, which refuses it by name.
  std::optional<std::string> term(bool strict) const;
  /// The coefficients as typed, for the search; nothing while one holds no number.
  std::optional<std::pair<double, double>> coefficients(bool strict) const;
  void D21C();  ///< "Berechnung"
  void D22C();  ///< "Funktion darstellen"
  void fillPlotList(bool strict) const;
  void draw(ui::Canvas& canvas) const;

  ui::ScrollBox kepler{*this, ui::dockLeft(300) | ui::background(ui::theme::kPanel)};
  ui::RadioGroup RG1{
      kepler,
      "Gleichungstyp",
      {"x = a +  b sin x", "x = a +  b cos x", "x = a +  b tan x", "x = a +  b e^x", "x = a +  b ln x",
       "x = a +  b arcsin x", "x = a +  b arccos x", "x = a +  b arctan x", "x = a +  b sinh x", "x = a +  b cosh x",
       "x = a +  b tanh x", "x = a +  b arsinh x", "x = a +  b arcosh x", "x = a +  b artanh x"},
      0,
      [this] { PB5.invalidate(); }};
  ui::Row coefficients_{kepler};
  ui::Edit E42{coefficients_, "a = ", "2", [this] { PB5.invalidate(); }, ui::width(70) | ui::takesNumber(-1e6, 1e6)};
  ui::Edit E41{coefficients_, "b = ", "-1", [this] { PB5.invalidate(); }, ui::width(70) | ui::takesNumber(-1e6, 1e6)};
  ui::Edit E40{kepler, "Intervall ± ", "20",
               ui::width(70) | ui::takesNumberAbove(0, 1e6) | ui::messageName("Intervall")};
  ui::Row buttons_{kepler};
  ui::DefaultButton D21{buttons_, "Berechnung", [this] { D21C(); }};
  ui::Button D22{buttons_, "Funktion darstellen", [this] { D22C(); }};
  ui::Heading solutions_{kepler, "Lösungen"};
  ui::Label progress_{kepler, "", ui::name("Fortschritt")};
  ui::ListBox LB11{kepler, "", ui::height(160) | ui::name("Lösungen")};
  ui::PaintBox PB5{*this, [this] { draw(PB5.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
  /// A long search shows how far it has got, and "Berechnung" becomes "Abbruch".
  base::StoppableRun search_{D21, progress_};
};

}  // namespace topics::functions
