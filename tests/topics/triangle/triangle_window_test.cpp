#include "topics/triangle/workbench/triangle_window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace topics::triangle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class TriangleWindow : public testing::Test {
 protected:
  TxDreieck& open(int page = base::kNoPreselection) {
    const support::Override<int> preselection(base::seitenwahl, page);
    return driver.open<TxDreieck>();
  }

  const platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(TriangleWindow, OpensOnTheFilledTriangleAndAPageOpensItsTopic) {
  TxDreieck& window = open();
  for (const char* name : {"Punkt A", "Punkt B", "Punkt C", "Seite a", "Seite b", "Seite c", "Dreieck ausfüllen"}) {
    EXPECT_TRUE(window.objects().checked(name)) << name;
  }
  EXPECT_FALSE(window.objects().checked("Dreiecksseiten"));
  driver.close();
  TxDreieck& fuhrmann = open(5);
  EXPECT_EQ(driver.text("Fuhrmanndreieck"), "Fuhrmanndreieck");
  EXPECT_TRUE(fuhrmann.objects().checked("Fuhrmann-Dreieck"));
  driver.close();
  open(67);
  EXPECT_TRUE(driver.has("Eigenes Dreieck"));
}

TEST_F(TriangleWindow, CtrlF12TicksEverythingAndThenNothingButTheTriangle) {
  TxDreieck& window = open();
  driver.key("Ctrl+F12");
  EXPECT_TRUE(window.objects().checked("Umkreis"));
  EXPECT_TRUE(window.objects().checked("Umkreis-Lotpunkte"));
  driver.key("Ctrl+F12");
  EXPECT_FALSE(window.objects().checked("Umkreis"));
  EXPECT_TRUE(window.objects().checked("Punkt A"));
}

TEST_F(TriangleWindow, TheResultListShowsTheTickedObjects) {
  open(1);  // Grunddreieck
  driver.menu("Berechnung");
  const std::vector<std::string> lines = driver.items("Ergebnisse");
  EXPECT_THAT(lines, Contains(StartsWith("Punkt A\t")));
  EXPECT_THAT(lines, Contains(StartsWith("Umkreis")));
  EXPECT_THAT(lines, Contains(StartsWith("Höhenschnittpunkt\t")));
}

// A coordinate is used as typed, not rounded to the pixel it is drawn at.
TEST_F(TriangleWindow, ListsTheTypedVerticesAndMeasuresBetweenThem) {
  open(1);
  driver.set("A x", "1,234");
  driver.click("Zeichnen");
  driver.menu("Berechnung");
  std::map<std::string, std::string> listed;
  for (std::string line : driver.items("Ergebnisse")) {
    std::ranges::replace(line, ',', '.');
    if (const auto tab = line.find('\t'); tab != std::string::npos)
      listed.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  double ax = 0, ay = 0, bx = 0, by = 0;
  ASSERT_EQ(std::sscanf(listed["Punkt A"].c_str(), "( %lf | %lf )", &ax, &ay), 2);
  ASSERT_EQ(std::sscanf(listed["Punkt B"].c_str(), "( %lf | %lf )", &bx, &by), 2);
  EXPECT_EQ(ax, 1.234);
  EXPECT_NEAR(std::stod(listed["Seite c"]), std::hypot(ax - bx, ay - by), 5e-4);
}

TEST_F(TriangleWindow, AWrongCoordinateIsRefusedByNameAndDrawsNoTriangle) {
  const struct {
    std::string x;
    const char* message;
  } cases[] = {
      {"abc", "„abc“ ist für x von A keine Zahl."},
      {"1/0", "„1/0“ ist für x von A keine Zahl."},
      {"", "Bitte geben Sie bei x von A eine Zahl ein."},
      {"1e308", "x von A: erlaubt sind Werte von -100 bis 100."},
      {std::string(10'000, '9'), "„9999999999999999999999999999999999999999…“ ist für x von A zu groß."},
  };
  open();
  for (const auto& [x, message] : cases) {
    support::expectRefusal(driver, {"A x", x, message}, [&] { driver.click("Zeichnen"); });
    EXPECT_THAT(driver.items("Dreieck"), testing::ElementsAre(message));
    driver.menu("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_TRUE(driver.items("Ergebnisse").empty()) << message;
    EXPECT_TRUE(driver.has(message));
    driver.set("A x", "-0.3");
    driver.menu("Berechnung");
    EXPECT_TRUE(driver.messages().empty());
  }
}

TEST_F(TriangleWindow, EveryTopicSaysWhyADegenerateTriangleIsNoneAndListsNothing) {
  const struct {
    std::array<const char*, 6> fields;  // A, B and C
    const char* message;
  } cases[] = {
      {{"0", "0", "0", "0", "1,4", "-0,8"}, "Zwei Ecken fallen zusammen: kein Dreieck."},
      {{"0", "0", "4", "0", "8", "0"}, "Die drei Ecken liegen auf einer Geraden: kein Dreieck."},
      {{"0", "0", "4", "0", "8", "0,01"}, "Die drei Ecken liegen fast auf einer Geraden: kein Dreieck."},
  };
  for (int page = 1; page <= 66; ++page) {
    open(page);
    driver.menu("Berechnung");
    for (const auto& [fields, message] : cases) {
      for (int i = 0; i < 3; ++i) {
        const std::string x = std::string(1, char('A' + i)) + " x";
        driver.set(x, fields[2 * i]);
        driver.set(driver.info(x).number + 1, fields[2 * i + 1]);
      }
      driver.click("Zeichnen");
      EXPECT_TRUE(driver.has(message)) << page << " " << message;
      EXPECT_TRUE(driver.items("Ergebnisse").empty()) << page << " " << message;
    }
    driver.close();
  }
}

TEST_F(TriangleWindow, DraggingAVertexWritesItsField) {
  open();
  const std::string before = driver.text("A x");
  const ui::ControlInfo box = driver.info("Dreieck");
  const int ox = box.size.width / 2, oy = box.size.height / 2;
  // A lies at (-0.3, 1.2) units from the middle of the picture.
  driver.drag("Dreieck", {ox - 30, oy - 120}, {ox + 100, oy - 100});
  EXPECT_EQ(driver.text("A x"), "1");
  EXPECT_NE(driver.text("A x"), before);
}

TEST_F(TriangleWindow, TheSimulationVertexAgreesInTheMenuAndTheSidePanel) {
  open();
  const auto ticked = [this] {
    std::string vertices;
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.path.find("Simulationspunkt >") != std::string::npos && item.checked) vertices += item.caption;
    }
    return vertices;
  };
  EXPECT_EQ(ticked(), "A");
  driver.menu("Simulationspunkt > C");
  EXPECT_EQ(ticked(), "C");
  EXPECT_EQ(driver.text("Simulationspunkt"), "C");
  driver.click("B");
  EXPECT_EQ(ticked(), "B");
}

TEST_F(TriangleWindow, ATriangleFileComesBackAndADamagedOneChangesNothing) {
  TxDreieck& window = open(1);
  const std::string path = folder.path("dreieck.dre");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  driver.key("Ctrl+F12");
  driver.key("Ctrl+F12");
  EXPECT_FALSE(window.objects().checked("Umkreis"));
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  driver.click("Ja");  // the ticks changed since saving go only on "Ja"
  EXPECT_TRUE(window.objects().checked("Umkreis"));

  // Each is refused with its line, by the fields' own reading, and the window keeps its triangle and its ticks.
  const std::string kept = driver.dump();
  const std::string damaged = folder.path("kaputt.dre");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"1", "2", "x?", "4", "5", "6", "Feuerbach-Kreis", "#", "#", "#", "#"},
       "Zeile 3 der Datei: „x?“ ist für x von B"},
      {{"1e308", "2", "3", "4", "5", "6", "#", "#", "#", "#"},
       "Zeile 1 der Datei: x von A: erlaubt sind Werte von -100 bis 100"},
      {{"1", "2", "3", "4", "5", "6abc", "#", "#", "#", "#"}, "Zeile 6 der Datei"},
      {{"1", "2", "3", "4"}, "Zeile 5 fehlt"},
      {{"1", "1", "1", "1", "1", "1", "Feuerbach-Kreis", "#", "#", "#", "#"},
       "Zeilen 1 bis 6 der Datei: Zwei Ecken fallen zusammen"},
      {{"0", "0", "1", "1", "2,5", "2.5", "#", "#", "#", "#"}, "liegen auf einer Geraden"},
      {{"1", "2", "3", "4", "5", "6", "Feuerbach-Kreis", "Nirgendkreis", "#", "#", "#", "#"},
       "Zeile 8 nennt „Nirgendkreis“"},
      {{"1", "2", "3", "4", "5", "6", "#", "#", "#", "#", "Umkreis"}, "Zeile 11 folgt auf die vier Gruppen"},
      {{"1", "2", "3", "4", "5", "6", "Umkreis", "#", "#", "#", "#", "#"}, "Zeile 12 folgt auf die vier Gruppen"},
      {{"1", "2", "3", "4", "5", "6", "Umkreis", "#", "#"}, "Zeile 10 fehlt: Jede der vier Gruppen"},
  };
  for (const auto& [lines, fault] : cases) {
    platform::writeDataLines(damaged, lines);
    driver.answerFileDialog(damaged);
    driver.menu("Daten laden");
    EXPECT_THAT(driver.message(), HasSubstr(fault));
    driver.click("OK");
    EXPECT_EQ(driver.dump(), kept) << fault;
  }
  EXPECT_TRUE(window.objects().checked("Umkreis"));
  EXPECT_FALSE(window.objects().checked("Feuerbach-Kreis"));

  // What could not be read back is not saved: the file stays as it was.
  const std::string saved = platform::readFile(path);
  driver.set("A x", "abc");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(driver.message(), HasSubstr("x von A"));
  driver.click("OK");
  EXPECT_EQ(platform::readFile(path), saved);
}

}  // namespace
}  // namespace topics::triangle
