// Tab and Shift+Tab follow what is on the screen, whatever order the controls were made in.
#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "platform/ui/driver.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Controls made in another order than they are read, as a window makes those of the topic it shows.
struct Scattered : ui::Form {
  Scattered() : Form("Reihenfolge", {700, 500}) {}

  ui::Row bar{*this, ui::dockTop()};
  ui::Edit field{bar, "Feld"};
  ui::Button go{bar, "Los"};
  ui::Label note{bar, "Hinweis"};
  ui::Tabs tabs{*this, ui::dockClient() | ui::name("Reiter")};
  ui::TabPage one{tabs, "Eins"};
  ui::TabPage two{tabs, "Zwei"};
  ui::Edit onTwo{two, "auf Zwei"};
  // Placed, in reverse: the lower first, and two on one row whose tops differ a little.
  ui::Button lower{one, "unten", {}, ui::at(10, 120)};
  ui::Button right{one, "rechts", {}, ui::at(200, 64)};
  ui::Button upper{one, "oben", {}, ui::at(10, 10)};
  ui::Button left{one, "links", {}, ui::at(10, 60)};
  ui::SidePanel side{*this, ui::dockLeft(200)};
  ui::CheckBox box{side, "Kästchen"};
  ui::RadioGroup choice{side, "Wahl", {"x", "y", "z"}, 1};
  ui::ListBox list{side, "Liste", {"a", "b"}};
  ui::PaintBox picture{side, {}, ui::height(60) | ui::name("Bild")};
  ui::PaintBox keyless{side, {}, ui::height(60)};
};

std::string focusedCaption(const ui::Driver& driver) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.control->focused()) return control.caption;
  }
  return "";
}

std::vector<std::string> presses(ui::Driver& driver, std::string_view key, int count) {
  std::vector<std::string> reached;
  for (int i = 0; i < count; ++i) {
    driver.key(key);
    reached.push_back(focusedCaption(driver));
  }
  return reached;
}

struct TabOrder : testing::Test {
  ui::Driver driver;
  Scattered& window = driver.open<Scattered>();

  void SetUp() override {
    window.picture.onKeyDown = [](ui::KeyEvent&) {};
  }
};

TEST_F(TabOrder, FollowsTheScreenAndShiftTabGoesBack) {
  const std::vector<std::string> round = {"Feld",   "Los",  "Kästchen", "Wahl",   "Liste", "Bild",
                                          "Reiter", "oben", "links",    "rechts", "unten"};
  std::vector<std::string> twice = round;
  twice.insert(twice.end(), round.begin(), round.end());
  // The picture that takes keys is reached, the other is not; the tabs' bar comes before the page.
  EXPECT_THAT(presses(driver, "Tab", 22), ElementsAreArray(twice));
  std::vector<std::string> back(round.rbegin() + 1, round.rend());
  back.push_back(round.back());
  EXPECT_THAT(presses(driver, "Shift+Tab", 11), ElementsAreArray(back));
}

TEST_F(TabOrder, LeavesOutWhatIsHiddenOrDisabledAndFollowsTheLayout) {
  window.go.setEnabled(false);
  window.box.setVisible(false);
  window.list.setVisible(false);
  window.tabs.setIndex(1);
  window.upper.setPosition(300, 200);
  EXPECT_THAT(presses(driver, "Tab", 5), ElementsAre("Feld", "Wahl", "Bild", "Reiter", "auf Zwei"));
  window.tabs.setIndex(0);
  window.go.setEnabled(true);
  driver.focus("links");
  EXPECT_THAT(presses(driver, "Tab", 4), ElementsAre("rechts", "unten", "oben", "Feld"));
  EXPECT_THAT(presses(driver, "Shift+Tab", 2), ElementsAre("oben", "unten"));
}

}  // namespace

struct Scrolling : ui::Form {
  Scrolling() : Form("Rollen", {400, 200}) {}

  ui::ScrollBox box{*this, ui::dockLeft(200)};
  ui::Button first{box, "erster", {}, ui::at(10, 10)};
  ui::Button last{box, "letzter", {}, ui::at(10, 900)};
};

TEST(TabOrderScrolling, BringsTheControlIntoView) {
  ui::Driver driver;
  driver.open<Scrolling>();
  for (const char* control : {"erster", "letzter", "erster"}) {
    driver.key("Tab");
    const ui::ControlInfo reached = driver.info(control);
    EXPECT_TRUE(reached.control->focused()) << control;
    EXPECT_GE(reached.position.y, 0) << control;
    EXPECT_LE(reached.position.y + reached.size.height, 200) << control;
  }
}
