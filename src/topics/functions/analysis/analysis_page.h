#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace topics::functions {

/// A page of `TForm13`. Its `onRepaint` runs when the zoom or a grid has changed.
class AnalysisPage : public base::Page {
 public:
  /// What the window's tool bar offers for the page's picture.
  struct Tools {
    bool zoom = true;
    bool grid = true;
  };

  AnalysisPage(base::PageWindow& window, Tools tools) : Page(window), tools(tools) {}

  const Tools tools;
};

/// Draws the plot command list on the canvas, the x axis from -halfWidth to halfWidth (wideHalfWidth on a wide
/// screen) times the window's zoom, the y axis to scale.
void drawPlotPreview(ui::Canvas& canvas, double halfWidth, double wideHalfWidth);

/// Makes each column of a table as wide as its heading or its widest entry and the headings above it as wide as
/// their columns, so that a member of many digits keeps its sum in the next column.
void fitColumns(ui::ListBox& table, const std::vector<ui::Label*>& headings);

}  // namespace topics::functions
