#include <gmock/gmock.h>

#include <map>

#include "platform/ui/driver.h"
#include "sample_form.h"

namespace {

using testing::ElementsAre;

struct ControlsTest : testing::Test {
  ui::Driver driver;
  SampleForm& form = driver.open<SampleForm>();
};

TEST_F(ControlsTest, OpensWithoutEventsAndWithNothingClipped) {
  EXPECT_EQ(form.changes, 0);
  for (const ui::ControlInfo& control : driver.controls()) EXPECT_FALSE(control.clipped) << control.caption;
  EXPECT_EQ(driver.screenshot().width(), 1040);
}

TEST_F(ControlsTest, CodeFiresChangeOnceIfTheValueDiffersButNotForAnIndex) {
  const std::pair<ui::Handler, int> cases[] = {
      {[&] { form.term.setText("cos(x)"); }, 1},      {[&] { form.count.setValue(99); }, 1},
      {[&] { form.count.setRange(1, 5); }, 1},        {[&] { form.step.setValue(0.504); }, 1},
      {[&] { form.radius.setValue(11); }, 1},         {[&] { form.axes.setChecked(false); }, 1},
      {[&] { form.dots.setChecked(true); }, 1},       {[&] { form.unit.setIndex(1); }, 1},
      {[&] { form.color.setColor(ui::kBlue); }, 1},   {[&] { form.date.setDate({2023, 2, 31}); }, 1},
      {[&] { form.month.setDate({1600, 1, 1}); }, 1}, {[&] { form.solid.setIndex(2); }, 0},
      {[&] { form.results.setIndex(2); }, 0},         {[&] { form.tabs.setIndex(1); }, 0},
      {[&] { form.radius.setRange(50, 60); }, 1},     {[&] { form.step.setRange(0.75, 1); }, 1},
  };
  for (int number = 0; const auto& [change, events] : cases) {
    form.changes = 0;
    change();
    change();
    EXPECT_EQ(form.changes, events) << "case " << number++;
  }
  EXPECT_EQ(form.count.value(), 5);
  EXPECT_EQ(form.radius.value(), 50);
  EXPECT_EQ(form.step.value(), 0.75);
  EXPECT_EQ(form.date.date(), (ui::Date{2023, 2, 28}));
  EXPECT_FALSE(form.lines.checked());
}

TEST_F(ControlsTest, UserInputFiresOnceAndIsKeptInRange) {
  const struct {
    const char *control, *value, *content;
  } cases[] = {
      {"f(x) =", "größe", "GRÖßE"},          {"Anzahl", "1e308", "50"}, {"Schritt", "0,5", "0.5"},
      {"Körper", "Quader", "Quader"},        {"Radius", "-1", "10"},    {"Achsen", "0", "0"},
      {"Winkelmaß", "1", "Bogenmaß"},        {"Punkte", "1", "1"},      {"Farbe", "#0000ff", "#0000ff"},
      {"Datum", "1999-12-31", "1999-12-31"}, {"Gitter", "1", "1"},      {"Ergebnisse", "Erde", "Erde\t1,000 AE\t1"},
  };
  for (const auto& [control, value, content] : cases) {
    form.changes = 0;
    driver.set(control, value);
    EXPECT_EQ(driver.info(control).content, content);
    EXPECT_EQ(form.changes, 1) << control;
  }
  EXPECT_THROW(driver.set("Anzahl", "abc"), ui::DriverError);
  EXPECT_THROW(driver.click("Gesperrt"), ui::DriverError);
}

TEST_F(ControlsTest, RealSpinEditTakesCommaAndPoint) {
  for (const char* separator : {",", "."}) {
    form.step.setValue(0);
    driver.focus(form.step);
    for (const char* key : {"Ctrl+A", "0", separator, "7"}) driver.key(key);
    EXPECT_DOUBLE_EQ(form.step.value(), 0.7);
  }
}

// A whole number typed outside the range becomes the stand-in when the user leaves the field, and one within the range
// stays; without a stand-in the nearest bound is taken.
TEST_F(ControlsTest, SpinEditGivesATypedValueOutsideItsRangeItsStandIn) {
  const auto typeInto = [&](ui::SpinEdit& box, const char* digits) {
    driver.focus(box);
    driver.key("Ctrl+A");
    for (const char* digit = digits; *digit != 0; ++digit) driver.key(std::string(1, *digit));
    driver.focus(form.step);
    return box.value();
  };
  form.count.setStandIn(9);
  EXPECT_EQ(typeInto(form.count, "75"), 9);
  EXPECT_EQ(typeInto(form.count, "0"), 9);
  EXPECT_EQ(typeInto(form.count, "42"), 42);
  driver.set("Anzahl", "1e308");
  EXPECT_EQ(form.count.value(), 9);
  EXPECT_EQ(driver.info("Anzahl").content, "9");
}

TEST_F(ControlsTest, SortedListKeepsGermanOrderAndItsCurrentLine) {
  ui::ListBox& list = form.results;
  list.setItems({"Zahl", "äußere", "Abel", "Ulam", "übrig", "binär", "Euler", "eben", "Ast", "Pi"});
  list.setIndex(3);
  list.setSorted(true);
  EXPECT_EQ(list.currentItem(), "Ulam");
  list.add("Öffnung");
  list.remove(0);
  EXPECT_THAT(list.items(),
              ElementsAre("Ast", "äußere", "binär", "eben", "Euler", "Öffnung", "Pi", "übrig", "Ulam", "Zahl"));
  EXPECT_EQ(list.currentItem(), "Ulam");
}

TEST_F(ControlsTest, LongListScrollsToItsCurrentLineAndAnswersTheMouse) {
  ui::ListBox& list = form.results;
  list.clear();
  for (int i = 0; i < 200'000; ++i) list.add(std::to_string(i));
  list.setIndex(150'000);
  EXPECT_NEAR(list.topIndex(), 149'990, 10);
  int opened = -1;
  list.onDoubleClick = [&] { opened = list.index(); };
  driver.focus(list);
  driver.key("Down");
  driver.doubleClick(list);
  EXPECT_EQ(opened, 150'001);
  EXPECT_EQ(form.changes, 2);
}

TEST_F(ControlsTest, ListBringsALineChosenFarAwayToTheMiddleButPagesWithTheKeys) {
  ui::ListBox& list = form.results;
  list.clear();
  for (int i = 0; i < 1000; ++i) list.add(std::to_string(i));
  list.onClick = [&] { list.setIndex(list.index()); };  // as a window does that shows what was chosen
  list.setIndex(500);
  const int above = 500 - list.topIndex();
  EXPECT_GT(above, 2);
  driver.focus(list);
  driver.key("PageDown");
  EXPECT_GT(list.index() - list.topIndex(), above + 2) << "the new line stands at the bottom";
}

TEST_F(ControlsTest, ListKeepsItsCurrentLineInViewWhenItShrinks) {
  ui::ListBox& list = form.results;
  list.clear();
  for (int i = 0; i < 100; ++i) list.add(std::to_string(i));
  list.setIndex(60);
  list.setTopIndex(55);  // six lines fit below the header: the current one is the lowest
  const ui::Bitmap before = driver.screenshot();
  ASSERT_EQ(list.topIndex(), 55);
  driver.resize({before.width(), before.height() - 110});
  EXPECT_GT(list.topIndex(), 55);
  EXPECT_LE(list.topIndex(), 60);
}

TEST_F(ControlsTest, AListHeaderStandsAtTheTabStopsOfItsLines) {
  ui::ListBox& list = form.results;
  list.setItems({"1\t2"});
  list.setHeader("Rang\tSpieler");
  list.setTabStops({200});
  const ui::Bitmap shot = driver.screenshot();
  const ui::Point corner = driver.info(list).position + ui::Point{0, shot.height() - form.height()};
  // Where the header's text has dark pixels, in columns of 10 pixels: "Rang" at the left, "Spieler" at 200.
  std::vector<int> inked;
  for (int x = 0; x < 300; ++x) {
    for (int y = 2; y < 16; ++y) {
      const ui::Color c = shot.canvas().pixel(corner + ui::Point{x, y});
      if (c.red() + c.green() + c.blue() < 300 && (inked.empty() || inked.back() != x / 10)) inked.push_back(x / 10);
    }
  }
  ASSERT_FALSE(inked.empty());
  EXPECT_LT(inked.front(), 2);
  EXPECT_TRUE(std::ranges::none_of(inked, [](int column) { return column >= 5 && column < 20; }))
      << "the second title stands before its stop";
  EXPECT_TRUE(std::ranges::any_of(inked, [](int column) { return column == 20; }));
}

TEST_F(ControlsTest, AListThatWrapsBreaksALongLineBetweenWordsAndLeavesItsText) {
  ui::ListBox& list = form.results;
  std::string sentence;
  for (int i = 0; i < 3; ++i) sentence += "Ein Wort nach dem anderen ";
  const std::vector<std::string> lines = {"kurz", sentence, "Merkur\t0,387 AE\t0", "letzte Zeile"};
  list.setItems(lines);
  list.setWrapsLines(true);
  EXPECT_EQ(list.items(), lines);
  EXPECT_FALSE(driver.info(list).clipped);
  // The long line takes several rows, and the line below it is found where they end.
  const ui::ControlInfo info = driver.info(list);
  std::vector<int> hits;
  std::map<int, int> height;
  for (int y = 0; y < info.size.height; ++y) {
    const int index = list.indexAt({20, y});
    if (index < 0) continue;
    ++height[index];
    if (hits.empty() || hits.back() != index) hits.push_back(index);
  }
  EXPECT_THAT(hits, ElementsAre(0, 1, 2, 3)) << info.size.width << " x " << info.size.height;
  EXPECT_GE(height[1], 2 * height[0]);
  EXPECT_EQ(height[2], height[0]);
  // A word wider than the list cannot break.
  list.setItems({std::string(400, '7')});
  EXPECT_TRUE(driver.info(list).clipped);
}

TEST_F(ControlsTest, CheckListTurnsOnlyOnItsBoxes) {
  driver.mouse("Objekte", {100, 30});
  EXPECT_FALSE(form.objects.checked(1));
  driver.mouse("Objekte", {10, 30});
  EXPECT_THAT(driver.info("Objekte").checked, ElementsAre(0, 1));
}

TEST_F(ControlsTest, GridKeepsOutsideCellsAndEditsOnlyWhatItMay) {
  ui::Grid& grid = form.grid;
  grid.setCell(5, 9, "draußen");
  grid.setRowCount(2);
  EXPECT_EQ(grid.text(), "Punkt\tx\ty\nA\t1,5\t2\n");
  grid.setRowCount(10);
  EXPECT_EQ(grid.cell(5, 9) + grid.cell(0, 2), "draußenB");

  std::vector<std::string> edits;
  grid.onEdit = [&](ui::Cell cell) { edits.push_back(grid.cell(cell.column, cell.row)); };
  grid.canEdit = [](ui::Cell cell) { return cell.column == 1; };
  driver.mouse(grid, grid.cellRect({1, 2}).center());
  for (const char* key : {"4", "2", "Esc", "7", "Down", "Right", "9"}) driver.key(key);
  EXPECT_THAT(edits, ElementsAre("4", "42", "-3", "7"));
  EXPECT_EQ(grid.current(), (ui::Cell{2, 3}));
  EXPECT_THROW(driver.cell(grid, 0, 1, "fest"), ui::DriverError);
}

TEST_F(ControlsTest, GridRowsAndColumnsMoveByTheirFixedCells) {
  ui::Grid& grid = form.grid;
  grid.setRowCount(4);
  grid.setFixed(1, 1);
  grid.setRow(3, {"C", "7", "8"});
  int moves = 0;
  grid.onMoved = [&] { ++moves; };
  driver.drag(grid, grid.cellRect({0, 1}).center(), grid.cellRect({0, 3}).center());
  EXPECT_EQ(moves, 0) << "not movable yet";
  grid.setMovable(true, true);
  driver.drag(grid, grid.cellRect({0, 1}).center(), grid.cellRect({2, 3}).center());
  EXPECT_EQ(grid.text(), "Punkt\tx\ty\nB\t-3\t0,25\nC\t7\t8\nA\t1,5\t2\n");
  driver.drag(grid, grid.cellRect({2, 0}).center(), grid.cellRect({1, 2}).center());
  EXPECT_EQ(grid.text(), "Punkt\ty\tx\nB\t0,25\t-3\nC\t8\t7\nA\t2\t1,5\n");
  // A body cell is no handle, and the fixed column stays where it is.
  driver.drag(grid, grid.cellRect({1, 1}).center(), grid.cellRect({1, 3}).center());
  driver.drag(grid, grid.cellRect({1, 0}).center(), grid.cellRect({0, 2}).center());
  EXPECT_EQ(moves, 2);
  grid.moveRow(3, 1);
  EXPECT_EQ(grid.cell(0, 1), "A");
}

TEST_F(ControlsTest, OwnerDrawnGridShowsWhatItsHandlerDraws) {
  form.grid.onDrawCell = [](ui::Canvas& canvas, ui::Cell cell, ui::Rect area) {
    canvas.fillRect(area, cell == ui::Cell{1, 1} ? ui::kRed : ui::kLime);
  };
  form.grid.invalidate();
  const ui::Bitmap shot = driver.screenshot();
  const ui::Point corner = driver.info(form.grid).position + ui::Point{0, shot.height() - form.height()};
  EXPECT_EQ(shot.canvas().pixel(corner + form.grid.cellRect({1, 1}).center()), ui::kRed);
}

TEST_F(ControlsTest, TreeReadsAnOutlineAndActivatesByDoubleClick) {
  EXPECT_EQ(form.tree.level(2), 2);
  EXPECT_EQ(form.tree.parentNode(3), 0);
  std::string activated;
  form.tree.onActivate = [&] { activated = form.tree.text(form.tree.selected()); };
  driver.set(form.tree, "Reihen");
  driver.doubleClick(form.tree);
  EXPECT_EQ(activated, "Reihen");
}

TEST_F(ControlsTest, MemoKeepsEmptyLines) {
  form.memo.clear();
  EXPECT_EQ(form.memo.lineCount(), 0);
  for (const char* line : {"", "a", "", "b"}) form.memo.add(line);
  EXPECT_THAT(form.memo.lines(), ElementsAre("", "a", "", "b"));
}

// A word of a megabyte, such as a cipher text without blanks, is wrapped anywhere (which bench/platform times), and
// nothing of it or of the texts before and after it is lost.
TEST_F(ControlsTest, MemoKeepsAWordOfAMegabyteWhole) {
  std::string word;
  for (int i = 0; i < (1 << 20); ++i) word += static_cast<char>('A' + i % 26);
  form.memo.setText("Ein kurzer Text");
  form.memo.setText(word);
  EXPECT_EQ(form.memo.text(), word);
  form.memo.add("Ende");
  EXPECT_EQ(form.memo.lineCount(), 2);
  EXPECT_EQ(form.memo.line(0), word);
  form.memo.setText("Ein kurzer Text");
  EXPECT_EQ(form.memo.text(), "Ein kurzer Text");
  driver.set(form.memo, word);
  EXPECT_EQ(form.memo.text(), word);
}

}  // namespace
