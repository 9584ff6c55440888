#include "base/color_grid.h"

#include <gtest/gtest.h>

#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace base {
namespace {

class GridForm : public ui::Form {
 public:
  GridForm() : Form("Farben") {}

  int changes = 0;
  ColorGrid grid{*this, "Farbe", 11, [this] { ++changes; }};
};

TEST(ColorGrid, AClickOnASwatchChoosesItsColourInPaletteOrder) {
  ui::Driver driver;
  GridForm& form = driver.open<GridForm>();
  EXPECT_EQ(form.grid.color(), ui::kYellow);
  // Two rows of eight swatches of 18 pixels: the second row begins with grey, the first ends with silver.
  driver.mouse("Farbe", {5, 22});
  EXPECT_EQ(form.grid.color(), ui::kGray);
  driver.mouse("Farbe", {7 * 18 + 5, 5});
  EXPECT_EQ(form.grid.color(), ui::kSilver);
  EXPECT_EQ(form.changes, 2);
  form.grid.setIndex(99);
  EXPECT_EQ(form.grid.color(), ui::kWhite);
  form.grid.setIndex(15);
  EXPECT_EQ(form.changes, 3);
}

}  // namespace
}  // namespace base
