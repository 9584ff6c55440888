// A number that a quantity cannot take (a mass or a distance below 0, a count below 0, a length of 0 that a formula
// divides by) is refused with a message that names the field, as text that is no number is, and no result of an
// earlier entry stays on screen.

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "platform/text.h"
#include "platform/ui/driver.h"
#include "shell/automation.h"
#include "shell/first_start.h"
#include "shell/user_folder.h"
#include "support/refusals.h"

namespace shell {
namespace {

class ImpossibleQuantities : public NewUserTest {
 protected:
  ImpossibleQuantities() { setUpUserFolder(); }
  ~ImpossibleQuantities() override {
    driver.closeAll();
    driver.run([this] { program.reset(); });
  }

  void openTopic(const std::string& caption) {
    driver.run([this] { program = std::make_unique<Workbench>(); });
    driver.menu(caption);
  }

  ui::Driver driver;
  std::unique_ptr<Workbench> program;
};

/// A field of a window, what is typed into it and how the window is asked to compute.
struct Entry {
  std::string topic;
  std::string field;
  std::string value;
  std::string press;    ///< A button, or "Enter".
  std::string results;  ///< A control whose results must not outlast a refused entry; empty where a picture says it.
  std::string message;  ///< The refusal, which names the field.
};

void press(ui::Driver& driver, const std::string& what) {
  if (what == "Enter")
    driver.key("Enter");
  else
    driver.click(what);
}

TEST_F(ImpossibleQuantities, AreRefusedWithTheFieldsNameAndLeaveNoResults) {
  const Entry entries[] = {
      {"Planetoidenephemeriden", "Anzahl der Tabelleneinträge", "-1", "Berechnung", "Ephemeride",
       "Anzahl der Tabelleneinträge: erlaubt sind ganze Zahlen ab 0."},
      {"Planetoidenephemeriden", "Anzahl der Tabelleneinträge", "0,5", "Berechnung", "Ephemeride",
       "„0,5“ ist für Anzahl der Tabelleneinträge keine ganze Zahl."},
      {"Stöchiometrie", "Eingabewert 1", "0", "Berechnung", "Ergebnis 2",
       "Eingabewert 1: erlaubt sind Werte über 0 bis 10^15."},
      {"Stöchiometrie", "Eingabewert 1", "-1", "Berechnung", "Ergebnis 5",
       "Eingabewert 1: erlaubt sind Werte über 0 bis 10^15."},
      {"Periheldrehung", "Große Halbachse", "0", "Enter", "", "Große Halbachse: erlaubt sind Werte über 0 bis 10^6."},
      {"Periheldrehung", "Große Halbachse", "-1", "Enter", "", "Große Halbachse: erlaubt sind Werte über 0 bis 10^6."},
      {"Trigonometrische Regression", "maximaler Wert für |b|", "0", "Enter", "",
       "maximaler Wert für |b|: erlaubt sind Werte über 0 bis 10^6."},
      {"Zahlenfolgen", "ε-Umgebung", "0", "Berechnung", "Glieder", "ε-Umgebung: erlaubt sind Werte über 0 bis 10^10."},
      {"Zahlenfolgen", "ε-Umgebung", "-1", "Berechnung", "Glieder", "ε-Umgebung: erlaubt sind Werte über 0 bis 10^10."},
      {"Mandelbrotmenge", "E1", "0", "Darstellung", "", "Iterationen: erlaubt sind ganze Zahlen von 1 bis 2147483647."},
      {"Juliamenge", "E1", "-1", "Darstellung", "", "Iterationen: erlaubt sind ganze Zahlen von 1 bis 2147483647."},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.topic + ": " + entry.field + " = " + entry.value);
    openTopic(entry.topic);
    press(driver, entry.press);  // the results of a valid entry first
    ASSERT_EQ(driver.message(), "");
    if (!entry.results.empty()) {
      ASSERT_NE(driver.text(entry.results), "");
    }
    driver.set(entry.field, entry.value);
    press(driver, entry.press);
    EXPECT_EQ(driver.message(), entry.message);
    driver.click("OK");
    if (!entry.results.empty()) {
      EXPECT_EQ(driver.text(entry.results), "");
    }
    driver.closeAll();
  }
}

TEST_F(ImpossibleQuantities, ValidEntriesStillCompute) {
  // From 21 June 2024, one line a day: a count of 0 lists the start alone, 2 the start and two days after it.
  openTopic("Planetoidenephemeriden");
  for (const auto& [count, lines] : {std::pair{"0", 1}, {"2", 3}}) {
    driver.set("Anzahl der Tabelleneinträge", count);
    driver.click("Berechnung");
    ASSERT_EQ(driver.message(), "");
    const std::vector<std::string> items = driver.items("Ephemeride");
    ASSERT_EQ(std::ssize(items), 2 + lines);  // below the planet's name and the observer's place
    EXPECT_THAT(items[2], testing::StartsWith("21.06.2024 0h"));
    EXPECT_THAT(items.back(), testing::StartsWith(lines == 1 ? "21.06.2024 0h" : "23.06.2024 0h"));
  }
  driver.closeAll();

  // 2 H2 + O2 -> 2 H2O with H 1,008 and O 15,999 g/mol: 2 g of hydrogen burn with 15,87 g of oxygen to 17,87 g of
  // water, a tenth of a gram with a tenth of that.
  openTopic("Stöchiometrie");
  for (const auto& [hydrogen, oxygen, water] : {std::tuple{"2", "15.87 g", "17.87 g"}, {"0,2", "1.59 g", "1.79 g"}}) {
    driver.set("Eingabewert 1", hydrogen);
    driver.click("Berechnung");
    ASSERT_EQ(driver.message(), "");
    EXPECT_EQ(platform::replaceAll(driver.text("Ergebnis 2"), ",", "."), oxygen);
    EXPECT_EQ(platform::replaceAll(driver.text("Ergebnis 5"), ",", "."), water);
  }
}

/// The first visible control of a kind with a caption, where controls of other kinds share it.
ui::Target controlOf(const ui::Driver& driver, ui::ControlKind kind, std::string_view caption) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == kind && control.caption == caption) return *control.control;
  }
  throw std::runtime_error("no such control");
}

TEST_F(ImpossibleQuantities, ABodyOfTheMotionSimulationTakesNoNegativeMassOrDistance) {
  openTopic("Bewegungssimulation");
  const std::string bodies = driver.text("Körper");
  for (const auto& [column, message] : {std::pair{1, "Masse in Zeile 2: erlaubt sind Werte von 0 bis 10^9."},
                                        {3, "Abstand in Zeile 2: erlaubt sind Werte von 0 bis 10^9."}}) {
    driver.click(controlOf(driver, ui::ControlKind::Button, "Körper"));
    const std::string typed = driver.info(ui::ControlKind::Grid).items.at(2);
    driver.cell(ui::ControlKind::Grid, column, 2, "-1");
    driver.click("Schließen");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Körper"), bodies);  // the system of the last entry stands
    driver.cell(ui::ControlKind::Grid, column, 2, platform::split(typed, '\t').at(column));
    driver.click("Schließen");
    ASSERT_EQ(driver.message(), "");
  }
}

TEST_F(ImpossibleQuantities, ATriangleTakesOnlySidesAboveZero) {
  for (const char* side : {"0", "-1"}) {
    openTopic("Dreieckskonstruktion");
    support::expectRefusal(driver, {"Seite a", side, "Seite a: erlaubt sind Werte über 0 bis 10^150."},
                           [&] { driver.click("Berechnung"); });
    driver.closeAll();
  }
}

TEST_F(ImpossibleQuantities, ValidSidesCountsAndBoundsStillCompute) {
  // The right triangles 3, 4, 5 and 0,6, 0,8, 1 have the areas 6 and 0,24.
  const auto shows = [this](const std::string& caption) {
    return std::ranges::any_of(driver.controls(), [&](const ui::ControlInfo& control) {
      return control.kind == ui::ControlKind::Label && platform::replaceAll(control.caption, ",", ".") == caption;
    });
  };
  for (const auto& [a, b, c, area] : {std::tuple{"3", "4", "5", "A = 6"}, {"0,6", "0,8", "1", "A = 0.24"}}) {
    openTopic("Dreieckskonstruktion");
    driver.set("Seite a", a);
    driver.set("Seite b", b);
    driver.set("Seite c", c);
    driver.click("Berechnung");
    ASSERT_EQ(driver.message(), "");
    EXPECT_TRUE(shows(area)) << a << " " << b << " " << c;
    driver.closeAll();
  }
  // A narrow neighbourhood and an iteration limit of 1 still compute.
  for (const auto& [topic, field, value, button] : {std::tuple{"Zahlenfolgen", "ε-Umgebung", "0,001", "Berechnung"},
                                                    {"Mandelbrotmenge", "E1", "1", "Darstellung"}}) {
    SCOPED_TRACE(std::string(topic) + ": " + field + " = " + value);
    openTopic(topic);
    driver.set(field, value);
    driver.click(button);
    EXPECT_EQ(driver.message(), "");
    driver.closeAll();
  }
}

}  // namespace
}  // namespace shell
