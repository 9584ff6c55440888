#include "puzzles/cryptogram/cryptogram_window.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/ui/driver.h"

namespace puzzles {
namespace {

TEST(CryptogramWindow, SolvesAnExampleAndCongratulatesOnce) {
  ui::Driver driver;
  driver.open<Tform10k>();
  driver.set("Beispiel", 3);
  driver.click("Berechnung");
  ASSERT_TRUE(driver.finish());
  const std::vector<std::string> lines = driver.items("Lösungen");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "keine weiteren Lösungen");
  // Hints give one symbol its digit after another, until the task is solved.
  for (int hint = 0; hint < 10 && driver.message().empty(); ++hint) driver.click("Hilfe geben");
  EXPECT_EQ(driver.message(), "Gratulation! Die Aufgabe wurde richtig gelöst!");
}

TEST(CryptogramWindow, RefusesADamagedFileAndKeepsTheTask) {
  ui::Driver driver;
  driver.open<Tform10k>();
  const std::string before = driver.text("Feld 1");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("kaputt.krt");
  platform::writeDataLines(path, {"ABC", "/", "CA"});
  driver.answerFileDialog(path);
  driver.click("Daten laden");
  EXPECT_EQ(driver.message(), "Eine Kryptogramm-Datei hat fünfzehn Zeilen.");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Feld 1"), before);
}

}  // namespace
}  // namespace puzzles
