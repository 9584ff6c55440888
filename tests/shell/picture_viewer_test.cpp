#include "shell/windows/picture_viewer.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/checked.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/metafile.h"
#include "support/override.h"

namespace shell {
namespace {

TEST(PictureViewer, ShowsAMetafileAtItsSizeAndRefusesADamagedOne) {
  const platform::TemporaryFolder folder;
  const support::Override pictures(base::bildordner, folder.path());
  ui::Metafile metafile(320, 200);
  metafile.canvas().textOut(10, 10, "Einheitskreis");
  metafile.canvas().brush = ui::kYellow;
  metafile.canvas().circle({160, 110}, 70);
  platform::createFolder(folder.path("bilder"));
  metafile.save(folder.path("bilder/wkreis.emf"));
  platform::writeFile(folder.path("bilder/wrest.emf"), metafile.encode().substr(0, 200));

  ui::Driver driver;
  driver.open<Tzusatzbild>("Wkreis");
  EXPECT_EQ(driver.info("Bild").size, (ui::Size{320, 200}));
  EXPECT_THAT(driver.items("Bild"), testing::ElementsAre("Einheitskreis"));
  EXPECT_EQ(driver.screenshot().pixel(160, 110), ui::kYellow);
  EXPECT_THROW(Tzusatzbild("Wrest"), platform::Error);
}

}  // namespace
}  // namespace shell
