#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {

/// The column "Darstellung von": what is drawn besides the functions.
class DrawingOptions : public ui::SidePanel {
 public:
  /// The check boxes of the discussion's points are shown only where there is a discussion.
  enum class Points { Hidden, Shown };

  DrawingOptions(ui::Container& parent, Points points);

  PlotChoices choices() const;

 private:
  ui::Heading heading_{*this, "Darstellung von ", ui::dockTop()};
  ui::ScrollBox scroll_{*this, ui::dockClient()};
  ui::Table table_{scroll_, 2};
  ui::CheckBox CB1{table_, "Funktionsschar"};
  ui::CheckBox CB4{table_, "Evolute"};
  std::array<ui::CheckBox, 8> cc;
  ui::CheckBox CB19{table_, "numerische 3.Ableitung"};
  ui::CheckBox CB8{table_, "Funktionswerte füllen"};
  ui::CheckBox CB12{table_, "Fläche f1...f2 für PQ"};
  ui::CheckBox CB3{table_, "Funktion 2 ", true};
  ui::CheckBox CB2{table_, "num. Ableitung f2"};
  ui::CheckBox CB18{table_, "Funktion 3-6", true};
  ui::CheckBox CB5{table_, "Gerade X = P"};
  ui::CheckBox CB20{table_, "Gerade Y = P"};
  ui::CheckBox CB6{table_, "Gerade X = Q"};
  ui::CheckBox CB21{table_, "Gerade Y = Q"};
  ui::CheckBox CB15{table_, "Gerade X = R"};
  ui::CheckBox CB22{table_, "Gerade Y = R"};
  ui::CheckBox CB7{table_, "Bereich PQ markieren"};
  ui::CheckBox CB23{table_, "Y-Bereich PQ markieren"};
  ui::CheckBox CB27{table_, "Punkt für X=P"};
  ui::CheckBox CB10{table_, "Punkt für X=Q"};
  ui::CheckBox CB17{table_, "alle Punkte"};
  ui::CheckBox CB16{table_, "markierte Punkte"};
  ui::CheckBox CB11{table_, "Nullstellen anzeigen"};
};

}  // namespace topics::analysis
