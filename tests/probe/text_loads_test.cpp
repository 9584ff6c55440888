// Every window that loads a text of the user's reads it by one rule: a file of random bytes or of NUL bytes is no
// text and is refused with a message while the window keeps what it showed, and a text in UTF-8 is taken as it
// stands. The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <random>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

struct TextLoad {
  const char* window;
  const char* button;
  int buttonNumber;  ///< where several buttons have the caption
  const char* memo;

  ui::Target buttonTarget() const { return buttonNumber > 0 ? ui::Target(buttonNumber) : ui::Target(button); }
};

constexpr TextLoad kTextLoads[] = {
    {"Cäsar-Scheibe", "Klartext laden", 0, "Klartext"},
    {"Cäsar-Scheibe", "Kodierten Text laden", 0, "Kodierter Text"},
    {"Steganografie in Bildern", "Text laden", 0, "Text"},
    {"Pollux-Kodierung", "Daten, Text, Abbildung laden", 22, "Originaltext"},
    {"Buchchiffren", "Daten, Text, Abbildung laden", 12, "Originaltext"},
};

std::string randomBytes(std::size_t count) {
  std::mt19937 random(94);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(std::uniform_int_distribution(0, 255)(random));
  return bytes;
}

/// What went wrong with one load, or nothing.
std::string faultOf(const TextLoad& load, const platform::TemporaryFolder& folder) {
  Stage stage;
  findSubject(load.window).open(stage);
  ui::Driver& driver = stage.driver;
  const std::string before = driver.info(load.memo).content;
  for (const auto& [name, bytes] :
       {std::pair{"zufall.txt", randomBytes(3000)}, {"null.txt", std::string(3000, '\0')}}) {
    platform::writeFile(folder.path(name), bytes);
    driver.answerFileDialog(folder.path(name));
    driver.click(load.buttonTarget());
    if (!platform::contains(driver.message(), "ist keine Textdatei"))
      return fmt::format("{} gave \"{}\"", name, driver.message());
    driver.key("Enter");
    if (driver.info(load.memo).content != before) return fmt::format("{} changed the text", name);
  }
  platform::writeFile(folder.path("text.txt"), "Größe\tund Maß\nzweite Zeile\n");
  driver.answerFileDialog(folder.path("text.txt"));
  driver.click(load.buttonTarget());
  for (int boxes = 0; !driver.messages().empty() && boxes < 3; ++boxes) driver.click("Ja");  // lets typed text go
  if (const std::string shown = driver.info(load.memo).content; shown != "Größe\tund Maß\nzweite Zeile")
    return fmt::format("a text became \"{}\"", shown);
  return {};
}

TEST(TextLoads, RefuseWhatIsNoTextAndTakeATextAsItStands) {
  const platform::TemporaryFolder folder;
  std::vector<std::string> failures;
  runJobs(
      std::size(kTextLoads), 3,
      [&](std::size_t index) {
        feedWatchdog(60);
        if (const std::string fault = faultOf(kTextLoads[index], folder); !fault.empty())
          throw std::runtime_error(fault);
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty())
          failures.push_back(
              fmt::format("{} \"{}\": {}", kTextLoads[index].window, kTextLoads[index].button, result.failure));
      });
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe
