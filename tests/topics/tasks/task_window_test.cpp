#include "topics/tasks/catalogue/task_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;

class TaskWindow : public testing::Test {
 protected:
  TFnumer& open(int task) {
    const support::Override<int> preselection(base::seitenwahl, task);
    TFnumer& window = driver.open<TFnumer>();
    driver.tick(1);
    return window;
  }

  ui::Driver driver;
};

TEST_F(TaskWindow, OpensTheTaskOfThePreselectionOnItsExample) {
  const TFnumer& window = open(14);
  EXPECT_EQ(window.task(), 14);
  EXPECT_EQ(driver.text("Aufgabe"), "3z+1-Folge");
  EXPECT_EQ(driver.items("Ergebnisse").front(), "Maximum\t9232");
  EXPECT_THAT(driver.text("Rechenzeit"), HasSubstr(" ms"));
}

TEST_F(TaskWindow, AnotherTaskSetsUpItsFieldsAndRunsItsExample) {
  TFnumer& window = open(14);
  window.chooseTask("Goldbachsche Zerlegungen");
  EXPECT_EQ(window.task(), 13);
  EXPECT_EQ(driver.text("Anfang a"), "6");
  EXPECT_FALSE(driver.has("Startzahl z"));
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("10\t = 7 + 3 = 5 + 5"));
}

TEST_F(TaskWindow, ASecondPressStopsARunAndTheNextStartsAfresh) {
  TFnumer& window = open(13);
  driver.set("Ende b", "1000000000");
  driver.start("Berechnung");
  ASSERT_TRUE(window.running());
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.setPatience({.pumps = 20});
  driver.finish();  // the run finds its first decompositions
  driver.click("Abbruch");
  driver.finish();
  EXPECT_FALSE(window.running());
  EXPECT_TRUE(driver.has("Berechnung"));
  EXPECT_FALSE(driver.items("Ergebnisse").empty());
  driver.set("Ende b", "20");
  driver.click("Berechnung");
  EXPECT_EQ(driver.items("Ergebnisse").back(), "20\t = 17 + 3 = 13 + 7");
}

// Saved results are read in an editor: UTF-8 with LF, umlauts and the euro sign as they stand, amounts in cents.
TEST_F(TaskWindow, SavesTheInterestTableAsUtf8TextWithLf) {
  const support::Override comma(base::dezimalkomma, true);
  open(12);
  const platform::TemporaryFolder folder;
  driver.answerFileDialog(folder.path("zinsen.txt"));
  driver.click("Speichern");
  const std::string text = platform::readFile(folder.path("zinsen.txt"));
  EXPECT_TRUE(platform::isValidUtf8(text));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_THAT(text, HasSubstr("Tilgungsrate nachsch\xC3\xBCssig \t129,50 \xE2\x82\xAC\n"));
  EXPECT_THAT(text, HasSubstr("\n 2\t1102,50\t"));
}

TEST_F(TaskWindow, ClampedInputsAreShownInTheirFields) {
  open(36);
  driver.set("Anfang a", "-5");
  driver.set("Ende b", "0");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Anfang a"), "3");
  EXPECT_EQ(driver.text("Ende b"), "103");
}

// A field holding what is no number of its kind is refused by its name, and the results of the last run go.
TEST_F(TaskWindow, AWrongNumberIsRefusedByTheFieldsName) {
  const struct {
    int task;
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {17, "Zahl z", "abc", "„abc“ ist für Zahl z keine ganze Zahl."},
      {17, "Zahl z", "", "Bitte geben Sie bei Zahl z eine ganze Zahl ein."},
      {17, "Zahl z", "1/0", "„1/0“ ist für Zahl z keine ganze Zahl."},
      {17, "Zahl z", "1e308", "„1e308“ ist für Zahl z zu groß."},
      {34, "Zahl b", "1/0", "„1/0“ ist für Zahl b keine ganze Zahl."},
      {34, "Zahl a", "1e308", "„1e308“ ist für Zahl a zu groß."},
      {34, "Zahl a", "-5", "Zahl a: erlaubt sind ganze Zahlen von 1 bis 999999999999999."},
      {34, "Zahl b", "", "Bitte geben Sie bei Zahl b eine ganze Zahl ein."},
      {11, "Startwert X0", "abc", "„abc“ ist für Startwert X0 keine Zahl."},
      {11, "Startwert X0", "1/0", "„1/0“ ist für Startwert X0 keine Zahl."},
      {11, "Gleichung X =", "", "Bitte geben Sie bei Gleichung X einen Term ein."},
      {11, "Gleichung X =", "SIN((",
       "„SIN((“ ist für Gleichung X kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."},
      {6, "Re(a)", "abc", "„abc“ ist für Re(a) keine Zahl."},
      {6, "Im(b)", "1e308", "Im(b): erlaubt sind Werte von -10^12 bis 10^12."},
      {14, "Startzahl z", "1/0", "„1/0“ ist für Startzahl z keine natürliche Zahl."},
      {12, "Zinssatz p in %", "", "Bitte geben Sie bei Zinssatz p in % eine Zahl ein."},
      {30, "Muster", "2 x",
       "„2 x“ ist für Muster kein Muster: erlaubt sind Abstände von 1 bis 10^6 und *, durch Leerzeichen getrennt."},
  };
  for (const auto& [task, field, text, message] : cases) {
    open(task);
    ASSERT_FALSE(driver.items("Ergebnisse").empty()) << task;
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Berechnung"); });
    EXPECT_EQ(driver.items("Ergebnisse"), platform::Lines()) << message;
    EXPECT_EQ(driver.text(field), text);
    driver.close();
  }
}

TEST_F(TaskWindow, ClosingDuringARunStopsIt) {
  TFnumer& window = open(13);
  driver.set("Ende b", "1000000000");
  driver.start("Berechnung");
  ASSERT_TRUE(window.running());
  driver.close();
  EXPECT_TRUE(driver.finish());
  EXPECT_FALSE(window.running());
  EXPECT_EQ(driver.windowCount(), 0);
}

// The twilight table names its kind above the list, as soon as it is chosen and after the run.
TEST_F(TaskWindow, TwilightKindInTheColumnHeader) {
  open(8);
  EXPECT_EQ(driver.text("Spaltenkopf"), "Datum                         Zeitpunkt der astronomischen Dämmerung");
  driver.click("bürgerliche Dämmerung");
  EXPECT_EQ(driver.text("Spaltenkopf"), "Datum                         Zeitpunkt der bürgerlichen Dämmerung");
  driver.set("Jahr", "0");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnisse"), testing::ElementsAre("Berechnung erst ab dem Jahr 1"));
}

}  // namespace
}  // namespace topics::tasks
