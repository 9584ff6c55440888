#pragma once

#include <array>
#include <optional>

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/cubic_spline.h"
#include "topics/functions/analysis/data_pairs.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// The cubic splines through up to 25 support points, with three conditions at the ends side by side.
class SplinePage : public AnalysisPage {
 public:
  explicit SplinePage(base::PageWindow& window);

 private:
  static constexpr int kGroups = 5;  ///< pairs of columns X, Y
  static constexpr int kRows = 5;

  /// The support points of the filled x cells, wherever they stand.
  std::vector<ui::Vec2> points() const;
  /// Computes and lists the three splines, and keeps them; a message and no change for unusable points.
  void D22C();
  void D23C();  ///< Shows the ticked splines and the points in the plot window.
  void S9bc();  ///< The example points.
  /// The bounds of piece i as drawn: to the edges of the plot beyond the outer points unless `C14` is ticked.
  std::pair<double, double> drawnBounds(const CubicSpline& spline, std::size_t i) const;
  platform::Lines splinergebnis();
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::Panel spline{*this, ui::dockTop()};
  ui::SidePanel inputs_{spline, ui::dockClient()};
  ui::Row heading_{inputs_};
  ui::Heading L1{heading_, "Stützstellen der Splines"};
  base::ToolButton S9{heading_, base::Glyph::Example, "Beispieldaten",
                      [this] { typed_.replace(G8, [this] { S9bc(); }); }};
  ui::Grid G8{inputs_,
              {.columns = 2 * kGroups, .rows = kRows + 1},
              ui::editable() | ui::takes(kPointCell) | ui::name("Stützstellen")};
  base::TypedWork typed_{window(), {&G8}};
  ui::SidePanel choices_{spline, ui::dockRight(240)};
  ui::CheckListBox CL4{choices_, "Darstellung von ...", {}, {}, ui::height(76) | ui::name("Darstellung von")};
  ui::CheckBox C14{choices_, "nur Intervall darstellen", true};
  ResultPanel ergebn{*this, [this] { D23C(); }, [this] { D22C(); }};

  std::optional<std::array<CubicSpline, 3>> splines_;
  std::vector<ui::Vec2> nodes_;
};

}  // namespace topics::functions
