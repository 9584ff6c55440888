#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/pictures.h"
#include "base/text_routines.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

struct Opened {
  explicit Opened(int kind) : preselection(base::unterwahl, kind) { driver.open<TForm10>(); }

  support::Override<int> page{base::seitenwahl, 9};
  support::Override<int> preselection;
  ui::Driver driver;
};

TEST(Tiling, TheMenuChoosesTheKindAndTheListIsSortedWithoutMarks) {
  {
    Opened indian(1);
    const std::vector<std::string> names = indian.driver.items("Muster");
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::ranges::is_sorted(names));
    for (const std::string& name : names) EXPECT_NE(name[0], '#') << name;
    indian.driver.click("verschiedene Muster");
    EXPECT_NE(indian.driver.items("Muster"), names);
  }
  Opened none(base::kNoPreselection);
  EXPECT_EQ(none.driver.info("Ausgangsmuster").index, 0) << "a page with a picture, not an empty one";
}

TEST(Tiling, TheTileRepeatsFromTheTopLeftCorner) {
  Opened various(0);
  ui::PaintBox& box = dynamic_cast<ui::PaintBox&>(*various.driver.info("Parkett").control);
  various.driver.screenshot();
  std::string name = various.driver.info("Muster").content;
  base::textbistabloeschen(name);
  const ui::Bitmap& picture = box.bitmap();
  const ui::Bitmap tile = base::bildergifladen(name);
  ASSERT_GT(tile.width(), 0);
  for (const ui::Point at : {ui::Point{3, 5}, {tile.width() / 2, tile.height() / 3}}) {
    EXPECT_EQ(picture.pixel(at.x, at.y), tile.pixel(at.x, at.y));
    EXPECT_EQ(picture.pixel(at.x + 2 * tile.width(), at.y + 3 * tile.height()), tile.pixel(at.x, at.y));
  }
}

}  // namespace
}  // namespace topics::simulations
