#pragma once

#include "platform/ui/canvas.h"
#include "topics/explanations/charts/chart_table.h"

namespace topics::explanations {

/// The margins of the charts, in pixels. Column charts set them before they draw; bar charts use them as they find
/// them, so a bar chart after a column chart sits closer to the edges.
struct ChartMargins {
  int columnsLeft = 60;
  int barsLeft = 80;
  int bottom = 50;
};

/// Draws the chart of the table on the whole canvas; nothing when the table has fewer than two columns or no series.
void drawChart(ui::Canvas& canvas, const ChartTable& table, const ChartKind& kind, bool gridLines,
               ChartMargins& margins);

}  // namespace topics::explanations
