#include "topics/analysis/chaos/ifs.h"

#include <cmath>
#include <limits>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/standard_colors.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "topics/analysis/chaos/term_pictures.h"

namespace topics::analysis {
namespace {

/// A cell of the table: an empty one is 0, anything else a number within ±10^6, beyond which the points leave the
/// doubles after a few steps.
double cellValue(const std::string& text, int row, int column) {
  static constexpr const char* kColumnNames[] = {"P in %", "A", "B", "C", "D", "E", "F"};
  if (platform::trim(text).empty()) return 0;
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6};
  const base::FieldReading reading =
      base::readFieldText(text, rule, fmt::format("{} in Zeile {}", kColumnNames[column], row));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

}  // namespace

IfsTable IfsTable::fromRows(const std::vector<std::vector<std::string>>& rows) {
  IfsTable table;
  table.count = 0;
  for (int k = 0; k < 8 && k < static_cast<int>(rows.size()); ++k) {
    if (!rows[k].empty() && !platform::trim(rows[k][0]).empty()) table.count = k + 1;
  }
  table.count = std::max(table.count, 1);
  for (int k = 0; k < table.count && k < static_cast<int>(rows.size()); ++k) {
    for (int column = 0; column < 7 && column < static_cast<int>(rows[k].size()); ++column) {
      table.maps[k][column] = cellValue(rows[k][column], k + 1, column);
    }
  }
  return table;
}

int IfsTable::chosen(int r) const {
  for (int k = 0; k < count; ++k) {
    if (maps[k][0] >= r) return k;
  }
  // A first column that does not reach 100 leaves the rest of the draws to the last map.
  return count - 1;
}

int ifsStep(const IfsTable& table, int draw, double& x, double& y) {
  const int k = table.chosen(draw);
  const auto& m = table.maps[k];
  const double nx = m[1] * x + m[2] * y + m[5], ny = m[3] * x + m[4] * y + m[6];
  x = nx;
  y = ny;
  return k;
}

bool drawIfs(ui::Bitmap& picture, const View& view, const IfsTable& table, const IfsPicture& settings,
             const PictureProgress& progress) {
  const ui::Size size = picture.size();
  const PlotMapping map(view, size);
  picture.canvas().clear(settings.black ? ui::kBlack : ui::kWhite);
  const auto colour = [](int number) { return number == 29 ? ui::kWhite : base::standardfarben[number]; };
  const int points = std::max(settings.points, 10);
  double x = 1, y = 1;
  platform::Random& random = platform::randomSource();
  ifsStep(table, random.below(100) + 1, x, y);
  for (int i = 1; i <= points; ++i) {
    const int k = ifsStep(table, random.below(100) + 1, x, y);
    int number = settings.colored ? k + 1 : settings.black ? 29 : 0;
    if (settings.highlighted > 0) number = k + 1 == settings.highlighted ? 2 : 3;
    if (i > 10) {
      const double column = x * map.ppx + map.x0, row = -y * map.ppy + map.y0;
      if (!(std::abs(column) < std::numeric_limits<int>::max() && std::abs(row) < std::numeric_limits<int>::max())) {
        progress.show();
        return false;
      }
      const int cx = static_cast<int>(column), cy = static_cast<int>(row);
      if (cx > 0 && cx < size.width - 1 && cy > 0 && cy < size.height - 1) picture.setPixel(cx, cy, colour(number));
    }
    if (i % 50000 == 0 && !progress.step()) break;
  }
  progress.show();
  return true;
}

}  // namespace topics::analysis
