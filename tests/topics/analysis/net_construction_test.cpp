#include "topics/analysis/workbench/net_construction.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using support::Override;
using testing::ElementsAre;
using testing::HasSubstr;

double gap(ui::Vec2 a, ui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<double> sides(const std::vector<ui::Vec2>& corners) {
  std::vector<double> out;
  for (std::size_t i = 0; i < corners.size(); ++i) out.push_back(gap(corners[i], corners[(i + 1) % corners.size()]));
  return out;
}

TEST(NetConstruction, TilesHaveTheirSides) {
  for (const int n : {3, 4, 5, 8, 12}) {
    for (const double side : sides(tileCorners(TileKind::Regular, n, 0, 1.5, 1, {2, 3}))) EXPECT_NEAR(side, 1.5, 1e-12);
  }
  // The rhombus has four sides of the factor whatever the factor, and its inner angle.
  const std::vector<ui::Vec2> rhombus = tileCorners(TileKind::Rhombus, 4, 0, 2, 60, {0, 0});
  for (const double side : sides(rhombus)) EXPECT_NEAR(side, 2, 1e-12);
  EXPECT_NEAR(gap(rhombus[1], rhombus[3]), 2, 1e-12);  // 60 degrees: the short diagonal is a side
  // Isosceles: base f, legs v times f.
  EXPECT_THAT(sides(tileCorners(TileKind::Isosceles, 3, 0, 2, 3, {1, 1})),
              ElementsAre(testing::DoubleNear(2, 1e-12), testing::DoubleNear(6, 1e-12), testing::DoubleNear(6, 1e-12)));
  EXPECT_THAT(sides(tileCorners(TileKind::Trapezoid, 4, 0, 1, 1, {0, 0}))[0], testing::DoubleNear(2, 1e-12));
}

NetConstruction threeSquares() {
  NetConstruction net;
  for (const double x : {0.0, 1.0, 2.0}) addTile(net, {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}});
  net.fixed[4] = net.fixed[7] = net.fixed[8] = net.fixed[11] = true;
  net.coincidences = {"5\t2", "8\t3", "9\t6", "12\t7"};
  return net;
}

TEST(NetConstruction, DeletingATileRenumbersTheSnapsAfterIt) {
  NetConstruction net = threeSquares();
  deleteTile(net, 2);
  EXPECT_EQ(net.pointCount(), 8);
  EXPECT_THAT(net.counts, ElementsAre(4, 4));
  EXPECT_THAT(net.coincidences, ElementsAre("5\t6", "8\t7"));
  EXPECT_EQ(net.tileOf(8), 2);
  EXPECT_EQ(net.tileOf(9), 0);
}

TEST(NetConstruction, FilesKeepPointsFlagsAndSnaps) {
  const NetConstruction net = threeSquares();
  const std::vector<std::string> lines = constructionLines(net);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 8), ElementsAre("3", "4", "4", "4", "12", "0", "0", "0"));
  const NetConstruction back = readConstruction(lines, 0, lines.size());
  EXPECT_EQ(back.points.size(), 12u);
  EXPECT_EQ(back.fixed, net.fixed);
  EXPECT_EQ(back.coincidences, net.coincidences);
  // Counts that do not match, a point number beyond the net, a coordinate that is no number, junk after a number and
  // far coordinates are refused with their line.
  const struct {
    std::size_t index;
    std::string text;
    const char* fault;
  } cases[] = {
      {0, "5", "Zeile 6 ist als Zahl der Ecken keine ganze Zahl von 1 bis 999"},
      {4, "13", "Zeile 5 ist als Summe der Ecken nicht 12"},
      {5, "x", "Zeile 6 ist keine Koordinate"},
      {5, "1.5abc", "Zeile 6 ist keine Koordinate"},
      {6, "1e308", "Zeile 7 ist keine Koordinate: Erlaubt sind Werte von -10^6 bis 10^6"},
      {7, "2", "Zeile 8 ist weder 0 noch 1"},
      {1, "4 Ecken", "Zeile 2 ist als Zahl der Ecken keine ganze Zahl"},
      {41, "3\t99", "Zeile 42 nennt nicht zwei der Punkte 1 bis 12"},
      {41, "3", "Zeile 42 nennt nicht zwei"},
  };
  for (const auto& [index, text, fault] : cases) {
    std::vector<std::string> damaged = lines;
    if (damaged.size() <= index) damaged.resize(index + 1);
    damaged[index] = text;
    try {
      readConstruction(damaged, 0, damaged.size());
      ADD_FAILURE() << text << " was taken";
    } catch (const platform::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault));
    }
  }
  std::vector<std::string> many{"200"};
  EXPECT_THROW(readConstruction(many, 0, 1), platform::Error);
}

TEST(NetConstruction, EveryShippedExampleIsRead) {
  const std::vector<std::string> list = base::textlisteladen("konetz");
  int examples = 0;
  for (auto section = list.begin(); section != list.end(); ++section) {
    if (!section->starts_with('[') || *section == "[") continue;  // the last closes the list
    const auto end =
        std::find_if(section + 1, list.end(), [](const std::string& line) { return line.starts_with('['); });
    EXPECT_NO_THROW(readConstruction(list, section + 1 - list.begin(), end - list.begin())) << *section;
    ++examples;
  }
  EXPECT_GT(examples, 0);
}

TEST(NetConstruction, RefusesTilesBeyondTheLimits) {
  NetConstruction net;
  for (int i = 0; i < 199; ++i) ASSERT_TRUE(addTile(net, {{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_FALSE(addTile(net, {{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(net.tileCount(), 199);
}

TEST(NetConstruction, AFreeTileSnapsExactlyAndAHingedOneTurnsOntoThePoint) {
  NetConstruction net = threeSquares();
  addTile(net, {{5, 5}, {6, 5}, {6, 6}, {5, 6}});
  TileDrag drag{.selected = 13, .first = 13, .last = 16};
  drag.saved.assign(net.points.begin() + 12, net.points.end());
  drag.snap(net, 11);  // (3, 1)
  EXPECT_EQ(net.points[12].x, 3);
  EXPECT_EQ(net.points[12].y, 1);
  EXPECT_EQ(net.points[14].x, 4);
  // Hinged at 13, corner 16 (3, 2) turns onto point 12's neighbour (2, 1) ... by a quarter turn clockwise onto (4, 1).
  TileDrag hinge{
      .selected = 16, .first = 13, .last = 16, .fixedCount = 1, .pivot = 13, .startAngle = std::numbers::pi / 2};
  hinge.saved.assign(net.points.begin() + 12, net.points.end());
  net.points.push_back({4, 1});
  net.fixed.push_back(false);
  net.counts.push_back(1);
  hinge.snap(net, 17);
  EXPECT_NEAR(net.points[15].x, 4, 1e-12);
  EXPECT_NEAR(net.points[15].y, 1, 1e-12);
  EXPECT_NEAR(net.points[13].y, 0, 1e-12);
  EXPECT_TRUE(net.fixed[15]);
}

class NetConstructionPage : public testing::Test {
 protected:
  NetConstructionPage() {
    const Override<int> preselection(base::seitenwahl, 8);
    driver.open<Tfphase>();
  }

  std::vector<std::string> saved() {
    const std::string path = (std::filesystem::temp_directory_path() / "netz-test.pko").string();
    driver.answerFileDialog(path);
    driver.click("Daten,Text,Abbildung speichern");
    return base::stringsverpacktladen(path);
  }

  ui::Driver driver;
};

TEST_F(NetConstructionPage, DragsATileOntoTheNetAndDeletesIt) {
  EXPECT_EQ(driver.text("Beispiel"), "Würfelnetz");
  EXPECT_EQ(saved()[0], "6");
  driver.click("Quadrat");
  std::vector<std::string> lines = saved();
  ASSERT_EQ(lines[0], "7");
  // The new square lies at (-6, 5) around its centre; its first corner at (-5.5, 4.5).
  const ui::ControlInfo info = driver.info("Konstruktion");
  const int cx = info.size.width / 2, cy = info.size.height / 2;
  const auto pixel = [&](double x, double y) {
    return ui::Point{static_cast<int>(cx + 50 * x), static_cast<int>(cy - 50 * y)};
  };
  // Drop its corner on the corner (0.5, -1.5) of the cross's bottom square.
  driver.drag("Konstruktion", pixel(-5.5, 4.5), pixel(0.5, -1.5) + ui::Point{3, -2});
  lines = saved();
  EXPECT_EQ(lines.back(), "25\t2");
  driver.mouse("Konstruktion", pixel(0.5, -1.5), {.button = ui::MouseButton::Right});
  lines = saved();
  EXPECT_EQ(lines[0], "6");
  // The first tile is never deleted.
  driver.mouse("Konstruktion", pixel(-0.5, -1.5), {.button = ui::MouseButton::Right});
  EXPECT_EQ(saved()[0], "6");
}

TEST_F(NetConstructionPage, ATileOutOfRangeIsDrawnWithTheDefaultAndTheFieldSaysSo) {
  driver.set("Skalierungsfaktor", "0");
  driver.set("Seiten", "99");
  driver.click("Polygon");
  EXPECT_EQ(driver.text("Skalierungsfaktor"), "1");
  EXPECT_EQ(driver.info("Skalierungsfaktor").control->hint(), "Verwendet wird 1 statt „0“.");
  EXPECT_EQ(driver.text("Seiten"), "12");
  EXPECT_EQ(driver.info("Seiten").control->hint(), "Verwendet wird 12 statt „99“.");
  EXPECT_EQ(saved()[0], "7");  // the cross of six squares and the dodecagon
  driver.set("Seiten", "abc");
  driver.click("Polygon");
  EXPECT_EQ(driver.message(), "„abc“ ist für Seiten keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Seiten"), "abc");
}

}  // namespace
}  // namespace topics::analysis
