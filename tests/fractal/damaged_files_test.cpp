// The pictures and code files of the fractal compressor, fed the damage that files suffer.

#include "support/damaged_files.h"

#include <gmock/gmock.h>

#include "base/packed_file.h"
#include "base/resources.h"
#include "fractal/main_window.h"
#include "generators/fractal/motifs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/image_file.h"

namespace fractal {
namespace {

using support::Damage;

class DamagedFiles : public testing::Test {
 protected:
  DamagedFiles() { driver.open<TfMForm>(); }

  support::DamagedFile loadedBy(const std::string& button, const std::string& name, std::string sound,
                                std::string huge) {
    const std::string path = folder.path(name);
    return {.path = path,
            .sound = std::move(sound),
            .huge = std::move(huge),
            .state = [this] { return driver.dump(); },
            .read =
                [path, button](ui::Driver& driver) {
                  driver.answerFileDialog(path);
                  driver.click(button);
                  driver.finish();
                }};
  }

  platform::TemporaryFolder folder;
  ui::Driver driver;
};

/// A BMP header that asks for 30000 × 30000 pixels, with none behind it.
std::string hugeBitmap() {
  std::string header = ui::encodeImage(ui::Bitmap(ui::Size{2, 2}), ui::ImageFormat::Bmp).substr(0, 54);
  for (const int at : {18, 22}) {
    header[at] = static_cast<char>(30000 & 0xFF);
    header[at + 1] = static_cast<char>(30000 >> 8);
  }
  return header;
}

TEST_F(DamagedFiles, Pictures) {
  const ui::Bitmap picture = tools::motifs::render(tools::motifs::shell, {64, 48}).toBitmap();
  for (const auto& [format, name] :
       {std::pair{ui::ImageFormat::Bmp, "a.bmp"}, std::pair{ui::ImageFormat::Jpeg, "a.jpg"},
        std::pair{ui::ImageFormat::Gif, "a.gif"}, std::pair{ui::ImageFormat::Png, "a.png"}}) {
    const support::DamagedFile file = loadedBy("Bild wählen", name, ui::encodeImage(picture, format), hugeBitmap());
    for (const support::DamageOutcome& outcome : std::vector<support::DamageOutcome>{
             {Damage::Empty, "Die Abbildung ist beschädigt"},
             {Damage::Truncated,
              format == ui::ImageFormat::Png ? "Die Abbildung ist beschädigt" : "Die Abbildung ist unvollständig"},
             {Damage::Random, "Die Abbildung ist beschädigt"},
             {Damage::Huge, "Die Abbildung ist"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}}) {
      support::expectDamageHandled(driver, file, outcome);
    }
  }
}

TEST_F(DamagedFiles, CodeFile) {
  const platform::Lines sample = base::loadTextResource("qindorf", "F1");
  const auto packed = [](const platform::Lines& lines) {
    return base::streampacken(platform::joinLines(lines, "\r\n"));
  };
  platform::Lines huge = {"6000", "6000", "36000000", "4"};
  huge.resize(100'000, "0");
  const support::DamagedFile file = loadedBy("Fraktalbild laden", "a.fci", packed(sample), packed(huge));
  for (const support::DamageOutcome& outcome :
       std::vector<support::DamageOutcome>{{Damage::Empty, "kein gültiges fraktal komprimiertes Bild"},
                                           {Damage::Truncated, "ist beschädigt oder zu groß"},
                                           {Damage::Random, "kein gültiges fraktal komprimiertes Bild"},
                                           {Damage::Huge, "Das Bild wäre 24000 × 24000 Punkte groß"},
                                           {Damage::Folder, "ist ein Ordner"},
                                           {Damage::Unreadable, "kann nicht gelesen werden"}}) {
    support::expectDamageHandled(driver, file, outcome);
  }
}

// Bytes after the end of the packed codes are no part of the picture: the file is refused, not decoded in part.
TEST_F(DamagedFiles, CodeFileWithBytesAfterItsStream) {
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("a.fci");
  platform::writeFile(path, base::streampacken(platform::joinLines(base::loadTextResource("qindorf", "F1"), "\r\n")) +
                                std::string(300, 'x'));
  driver.answerFileDialog(path);
  driver.click("Fraktalbild laden");
  EXPECT_THAT(driver.message(), testing::HasSubstr("ist beschädigt"));
  driver.click("OK");
  EXPECT_FALSE(driver.info("Entpacken").enabled);
}

}  // namespace
}  // namespace fractal
