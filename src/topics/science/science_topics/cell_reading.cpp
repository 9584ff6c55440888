#include "topics/science/science_topics/cell_reading.h"

#include <optional>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "platform/ui/grid.h"

namespace topics::science {

bool holdsEntry(const ui::Grid& grid, int row, int columns) {
  for (int column = 0; column < columns; ++column) {
    if (!platform::trim(grid.cell(column, row)).empty()) return true;
  }
  return false;
}

int listPairsForDrawing(ui::Grid& grid, int rows, int fitted) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  int pairs = 0;
  for (int row = 1; row <= rows; ++row) {
    grid.setCell(fitted, row, "");
    if (!holdsEntry(grid, row, fitted)) continue;
    ++pairs;
    const std::optional<double> x = base::feldzahlgeprueft(grid.cell(0, row));
    const std::optional<double> y =
        platform::trim(grid.cell(1, row)).empty() ? 0.0 : base::feldzahlgeprueft(grid.cell(1, row));
    if (!x || !y) continue;
    base::zeichenlistetext(base::zahlzutextp(*x, 1, 5));
    base::zeichenlistetext(base::zahlzutextp(*y, 1, 5));
  }
  base::zeichenlistetext("...");
  return pairs;
}

}  // namespace topics::science
