#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// A function of up to four terms, each on an interval a ≤ X ≤ b, drawn as it is typed.
class PiecewisePage : public AnalysisPage {
 public:
  explicit PiecewisePage(base::PageWindow& window);

 private:
  inline static const ui::Options kBound = ui::takesNumber(-1e12, 1e12);

  /// One term with the bounds of its interval.
  struct Piece {
    ui::Edit term, low;
    ui::Label between;
    ui::Edit high;

    Piece(ui::Container& table, int number, const ui::Handler& changed);
  };

  /// How a field is read: by the one reader, which throws, or for the preview, which leaves out what is no number.
  using FieldValue = std::function<std::optional<double>(const ui::Edit&)>;
  /// Sets the parameters and slots, and describes the graph; without a graph where a field holds no number.
  void fillPlotList(const FieldValue& value);
  void B15C();  ///< Shows the graph in the plot window.
  void PB5Paint();

  ui::SidePanel stuck{*this, ui::dockTop()};
  ui::Row definition_{stuck};
  ui::Label name_{definition_, "f(x) =", ui::fontSize(12)};
  ui::Label I2{definition_, "{", ui::fontSize(60) | ui::textColor(ui::theme::kHeading)};
  ui::Table pieces_{definition_, 4};
  std::array<Piece, 4> rows_{
      Piece{pieces_, 1, [this] { PB5.invalidate(); }}, Piece{pieces_, 2, [this] { PB5.invalidate(); }},
      Piece{pieces_, 3, [this] { PB5.invalidate(); }}, Piece{pieces_, 4, [this] { PB5.invalidate(); }}};
  ui::Row parameters_{stuck};
  ui::Edit E74{parameters_, "P =", "1", [this] { PB5.invalidate(); }, ui::width(70) | ui::upperCase() | kBound};
  ui::Edit E75{parameters_, "Q =", "2", [this] { PB5.invalidate(); }, ui::width(70) | ui::upperCase() | kBound};
  ui::Edit E76{parameters_, "R =", "3", [this] { PB5.invalidate(); }, ui::width(70) | ui::upperCase() | kBound};
  ui::DefaultButton D15{parameters_, "Darstellung", [this] { B15C(); }};
  ui::PaintBox PB5{*this, [this] { PB5Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Graph")};
};

}  // namespace topics::functions
