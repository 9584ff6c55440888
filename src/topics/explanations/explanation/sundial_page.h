#pragma once

#include <optional>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/calendar.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

namespace topics::explanations {

/// The path of the tip of a stick's shadow over a day, for a place and a date, with a table of the full hours.
class SundialPage : public base::Page {
 public:
  explicit SundialPage(base::PageWindow& window);

 private:
  static constexpr int kRowHeight = 17;
  struct Geometry;
  using Day = std::vector<std::optional<ui::Vec2>>;  ///< every ten minutes from 6 to 18 o'clock

  Day shadowDay(double declination) const;
  void PB5Paint();  ///< The chosen date's curve and table rows.
  void D2Click();   ///< The rows of the solstices and the equinox.
  void D1C();       ///< The simulation, a day every 50 ms, on or off.
  bool stopSimulation();
  void fillRows(int row, const Day& day);
  void drawAxes(ui::Canvas& canvas, const Geometry& g) const;
  void drawCircles(ui::Canvas& canvas, const Geometry& g) const;
  void drawCurve(ui::Canvas& canvas, const Geometry& g, const Day& day) const;
  void drawLabels(ui::Canvas& canvas, const Geometry& g) const;

  ui::SidePanel P17{*this, ui::dockTop()};
  ui::Row row_{P17, ui::spacing(20)};
  ui::Column place_{row_};
  ui::Heading h1_{place_, "Koordinaten des Ortes"};
  ui::RealSpinEdit Rx3{place_, "geografische Länge in °", {-10, 20, 12, 0.1, 1}, [this] { PB5.invalidate(); }};
  ui::RealSpinEdit Rx2{place_, "geografische Breite in °", {35, 90, 50, 0.1, 1}, [this] { PB5.invalidate(); }};
  ui::Column date_{row_};
  ui::Heading h2_{date_, "Datum"};
  ui::DatePicker Dt1{date_, "", [this] { PB5.invalidate(); }, ui::name("Datum")};
  ui::Button D2{date_, "Simulation", [this] { D1C(); }};
  ui::Heading h3_{P17, "Koordinaten der Schattenspitze"};
  ui::Grid SG2{P17,
               {.columns = 14, .rows = 9, .fixedColumns = 1, .fixedRows = 1},
               ui::name("Koordinaten der Schattenspitze") | ui::height(9 * kRowHeight + 6) | ui::fontSize(7)};
  ui::PaintBox PB5{*this, [this] { PB5Paint(); }, ui::dockClient() | ui::name("Sonnenuhr")};
  ui::Timer Timer2;
};

}  // namespace topics::explanations
