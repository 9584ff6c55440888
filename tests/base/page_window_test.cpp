#include "base/page_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace base {
namespace {

using support::Override;
using testing::ElementsAre;

constexpr int kProgram = 9001;

/// The squares of 1, 2, 3, …: Enter adds one, the data file holds the last number.
class SquaresPage : public Page {
 public:
  SquaresPage(PageWindow& window, int first) : Page(window), next_(first) {
    onEnter = [this] { addNext(); };
    resultText = [this] { return results.items(); };
    dataFile = {.description = "Quadratzahlen",
                .extension = "qdr",
                .load = [this](const Lines& lines) { load(lines); },
                .save = [this] { return Lines{std::to_string(next_)}; }};
  }

  void addNext() {
    results.add(std::to_string(next_) + '\t' + std::to_string(next_ * next_));
    ++next_;
  }

  ui::ListBox results{*this, ui::dockClient()};

 private:
  void load(const Lines& lines) {
    if (lines.size() != 1 || lines[0].empty() || lines[0].find_first_not_of("0123456789") != std::string::npos) {
      throw platform::Error("Die Datei enthält keine Zahl.");
    }
    next_ = std::stoi(lines[0]);
  }

  int next_;
};

/// A computation that runs until it is asked to stop.
class EndlessPage : public Page {
 public:
  explicit EndlessPage(PageWindow& window) : Page(window) {
    stopComputation = [this] { return std::exchange(running, false); };
  }

  bool running = true;
};

/// A computation that runs until it is stopped, with a file that it reads.
class EndlessPageWithFile : public EndlessPage {
 public:
  explicit EndlessPageWithFile(PageWindow& window) : EndlessPage(window) {
    dataFile = {.description = "Zahlen",
                .extension = "qdr",
                .load = [this](const Lines& lines) { loaded = lines; },
                .save = [] { return Lines{"1"}; }};
  }

  Lines loaded;
};

const PageRegistration<SquaresPage> fromOne({.program = kProgram, .page = 2, .title = "Von eins an", .helpContext = 7},
                                            1);
const PageRegistration<SquaresPage> fromTen({.program = kProgram, .page = 5, .title = "Von zehn an"}, 10);
const PageRegistration<EndlessPage> endless({.program = kProgram, .page = 8, .title = "Ohne Ende"});
const PageRegistration<EndlessPageWithFile> endlessWithFile({.program = kProgram, .page = 9, .title = "Mit Datei"});

struct Squares : PageWindow {
  Squares() : PageWindow(kProgram) { openPage(); }
};

class PageWindowTest : public testing::Test {
 protected:
  Squares& open(int page) {
    const Override preselection(seitenwahl, page);
    return driver.open<Squares>();
  }

  platform::TemporaryFolder folder;
  Override<std::string> userFolder{nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST(Pages, AreFoundByProgramAndNumber) {
  EXPECT_THAT(pageNumbers(kProgram), ElementsAre(2, 5, 8, 9));
  EXPECT_TRUE(hasPages(kProgram));
  EXPECT_FALSE(hasPages(kProgram + 1));
  EXPECT_EQ(findPage(kProgram, 5)->title, "Von zehn an");
  EXPECT_EQ(findPage(kProgram, 3), nullptr);
  EXPECT_THROW(registerPage({.program = kProgram,
                             .page = 2,
                             .create = [](PageWindow& window) { return std::make_unique<EndlessPage>(window); }}),
               std::logic_error);
  EXPECT_THROW(registerPage({.program = kProgram, .page = 9}), std::logic_error);
}

TEST_F(PageWindowTest, ShowsTheChosenPageOrElseTheLowest) {
  for (const auto& [chosen, shown, title] : {std::tuple{5, 5, "Von zehn an"},
                                             {kNoPreselection, 2, "Von eins an"},
                                             {3, 2, "Von eins an"},
                                             {8, 8, "Ohne Ende"}}) {
    Squares& window = open(chosen);
    EXPECT_EQ(window.pageNumber(), shown) << chosen;
    EXPECT_EQ(window.title(), title);
    window.close();
  }
}

TEST_F(PageWindowTest, EnterAndOutputReachThePage) {
  Squares& window = open(5);
  driver.key("Enter");
  driver.key("Enter");
  EXPECT_THAT(static_cast<SquaresPage&>(window.page()).results.items(), ElementsAre("10\t100", "11\t121"));
  driver.click("Kopieren");
  EXPECT_EQ(ui::clipboard::text(), "10\t100\n11\t121\n");
}

TEST_F(PageWindowTest, SavesAndLoadsItsDataAndRefusesABadFile) {
  Squares& window = open(2);
  auto& page = static_cast<SquaresPage&>(window.page());
  driver.key("Enter");
  driver.answerFileDialog(folder.path("weiter.qdr"));
  driver.click("Daten speichern");
  EXPECT_THAT(platform::readLines(folder.path("weiter.qdr")), ElementsAre("2"));

  platform::writeDataLines(folder.path("sieben.qdr"), {"7"});
  driver.answerFileDialog(folder.path("sieben.qdr"));
  driver.click("Daten laden");
  driver.key("Enter");
  EXPECT_EQ(page.results.items().back(), "7\t49");

  platform::writeDataLines(folder.path("kaputt.qdr"), {"sieben"});
  driver.answerFileDialog(folder.path("kaputt.qdr"));
  driver.click("Daten laden");
  EXPECT_EQ(driver.message(), "Die Datei enthält keine Zahl.");
  driver.key("Enter");
  driver.key("Enter");
  EXPECT_EQ(page.results.items().back(), "8\t64");
}

TEST_F(PageWindowTest, OffersOnlyWhatThePageHooks) {
  open(8);
  EXPECT_FALSE(driver.has("Daten laden"));
  EXPECT_FALSE(driver.has("Kopieren"));
}

TEST_F(PageWindowTest, LoadingOrSavingWhileAComputationRunsOnlyStopsIt) {
  Squares& window = open(9);
  auto& page = static_cast<EndlessPageWithFile&>(window.page());
  platform::writeDataLines(folder.path("eins.qdr"), {"1"});
  driver.answerFileDialog(folder.path("eins.qdr"));
  driver.click("Daten laden");
  EXPECT_FALSE(page.running);
  EXPECT_TRUE(page.loaded.empty());
  driver.click("Daten laden");
  EXPECT_THAT(page.loaded, ElementsAre("1"));

  page.running = true;
  driver.answerFileDialog(folder.path("zwei.qdr"));
  driver.click("Daten speichern");
  EXPECT_FALSE(platform::fileExists(folder.path("zwei.qdr")));
  driver.click("Daten speichern");
  EXPECT_TRUE(platform::fileExists(folder.path("zwei.qdr")));
}

TEST_F(PageWindowTest, EscStopsARunningComputationFirstButTheCloseBoxCloses) {
  Squares& window = open(8);
  driver.key("Esc");
  EXPECT_TRUE(window.isOpen());
  driver.key("Esc");
  EXPECT_FALSE(window.isOpen());

  Squares& again = open(8);
  again.close();
  EXPECT_FALSE(again.isOpen());
  EXPECT_FALSE(static_cast<EndlessPage&>(again.page()).running);
}

}  // namespace
}  // namespace base
