#pragma once

#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/measurement_series.h"

namespace topics::functions {

/// Which functional relation a measured series follows: the candidate quantities computed from every pair, and how
/// constant each is over the series.
class MeasurementSeriesPage : public AnalysisPage {
 public:
  explicit MeasurementSeriesPage(base::PageWindow& window);

 private:
  static constexpr int kRows = 51;

  /// The rows with both values filled in, without those where X or Y is 0; a cell that is no term throws.
  std::vector<MeasuredPair> series() const;
  void B17C();  ///< Computes the columns and the errors, and names the most probable relation.
  void B18C();  ///< Computes, then shows the measured points in the plot window.
  /// Describes the points for the plot, each divided by its factor.
  static void fillPlotList(const std::vector<MeasuredPair>& pairs, double xFactor, double yFactor);
  void PB11Paint();
  void clearResults();
  platform::Lines protocol();
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::SidePanel zusam{*this, ui::dockLeft(470)};
  ui::Heading L95{zusam, "Funktionaler Zusammenhang einer Messwertreihe"};
  ui::Label L96{zusam, "Beispiel: ausgedachte Messwerte. Paare mit X oder Y gleich 0 zählen nicht mit.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Row relation_{zusam};
  ui::Edit E77{relation_, "3.Zusammenhang", "Y/LN(X)", [this] { G5.setCell(4, 0, E77.text()); },
               ui::upperCase() | ui::width(130)};
  ui::Button D18{relation_, "Darstellung", [this] { B18C(); }};
  ui::DefaultButton D17{relation_, "Berechnung", [this] { B17C(); }};
  ui::Grid G5{zusam, {.columns = 5, .rows = kRows + 1}, ui::editable() | ui::name("Messwertreihe")};
  base::TypedWork typed_{window(), {&G5}};
  ui::Table results_{zusam, 2};
  ui::Label L97{results_, "X ~ Y  mittlerer Fehler"};
  ui::Label L99{results_, "", ui::name("Fehler X ~ Y")};
  ui::Label L98{results_, "X² ~ Y  mittlerer Fehler"};
  ui::Label L100{results_, "", ui::name("Fehler X² ~ Y")};
  ui::Label L101{results_, "3.Zusammenhang  mittlerer Fehler"};
  ui::Label L102{results_, "", ui::name("Fehler 3.Zusammenhang")};
  ui::Label L104{results_, "Wahrscheinlichster Zusammenhang"};
  ui::Label L105{results_, "", ui::bold() | ui::name("Zusammenhang")};
  ui::Label L106{results_, "relativer Fehler"};
  ui::Label L107{results_, "", ui::name("Wert des relativen Fehlers")};
  ui::PaintBox PB11{*this, [this] { PB11Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Messpunkte")};

  double xFactor_ = 1;  ///< those of the last calculation, for the plot window
  double yFactor_ = 1;
};

}  // namespace topics::functions
