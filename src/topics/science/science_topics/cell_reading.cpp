#include "topics/science/science_topics/cell_reading.h"

#include "platform/text.h"
#include "platform/ui/grid.h"

namespace topics::science {

bool holdsEntry(const ui::Grid& grid, int row, int columns) {
  for (int column = 0; column < columns; ++column) {
    if (!platform::trim(grid.cell(column, row)).empty()) return true;
  }
  return false;
}

}  // namespace topics::science
