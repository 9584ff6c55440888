#include <gmock/gmock.h>

#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "platform/ui/screen_position.h"

namespace {

ui::Rect boundsOf(const ui::Control& control) {
  return ui::Rect::fromSize(control.left(), control.top(), control.width(), control.height());
}

TEST(Layout, AWindowFitsTheFreeAreaOfTheScreen) {
  // 1366 x 768 with a panel of 32 pixels at the bottom: the free area is 1366 x 736.
  const ui::Rect screen{0, 0, 1366, 736};
  const struct {
    ui::Rect frame;
    ui::Size least;
    ui::Rect placed;
  } cases[] = {
      // The main window restored to 1024 x 792 with its menu, in a frame of 4 and a title bar of 32 pixels.
      {ui::Rect::fromSize(167, -44, 1032, 828), {}, ui::Rect::fromSize(167, 0, 1032, 736)},
      {ui::Rect::fromSize(100, 100, 400, 300), {}, ui::Rect::fromSize(100, 100, 400, 300)},
      {ui::Rect::fromSize(1200, 600, 400, 300), {}, ui::Rect::fromSize(966, 436, 400, 300)},
      {ui::Rect::fromSize(-50, -50, 2000, 300), {}, ui::Rect::fromSize(0, 0, 1366, 300)},
      // One that cannot become smaller keeps its title bar on the screen.
      {ui::Rect::fromSize(10, 10, 800, 900), {800, 900}, ui::Rect::fromSize(10, 0, 800, 900)},
  };
  for (const auto& [frame, least, placed] : cases) {
    const ui::Rect fitted = ui::fitOnScreen(frame, screen, least);
    EXPECT_EQ(std::tie(fitted.left, fitted.top, fitted.right, fitted.bottom),
              std::tie(placed.left, placed.top, placed.right, placed.bottom))
        << frame.left << "," << frame.top << " " << frame.width() << "x" << frame.height();
  }
}

TEST(Layout, PanelsDockInOrderAndGiveUpTheirRoom) {
  ui::Form form("", {600, 400});
  ui::Panel client{form, ui::dockClient()};
  ui::Panel top{form, ui::dockTop(30)};
  ui::Panel left{form, ui::dockLeft(100)};
  ui::Panel bottom{form, ui::dockBottom(50)};
  ui::Panel right{form, ui::dockRight(80)};
  EXPECT_EQ(boundsOf(left), (ui::Rect{0, 30, 100, 400}));
  EXPECT_EQ(boundsOf(bottom), (ui::Rect{100, 350, 600, 400}));
  EXPECT_EQ(boundsOf(right), (ui::Rect{520, 30, 600, 350}));
  EXPECT_EQ(boundsOf(client), (ui::Rect{100, 30, 520, 350}));

  left.setWidth(0);
  bottom.setVisible(false);
  form.setSize(700, 500);
  EXPECT_EQ(boundsOf(client), (ui::Rect{0, 30, 620, 500}));
}

TEST(Layout, ColumnAlignsFieldsAndGivesTheRestToLists) {
  ui::Form form("", {300, 400});
  ui::Panel panel{form, ui::dockClient() | ui::padding(10) | ui::spacing(5)};
  ui::Edit shortCaption{panel, "a"};
  ui::SpinEdit longCaption{panel, "Anzahl", {1, 9, 1}};
  ui::Label unseen{panel, "versteckt", ui::hidden()};
  ui::ListBox list{panel};
  ui::Button button{panel, "Los", {}, ui::height(20)};
  EXPECT_EQ(shortCaption.left(), longCaption.left());
  EXPECT_GT(shortCaption.left(), 10 + ui::textWidth(form.font(), "Anzahl"));
  EXPECT_EQ(boundsOf(shortCaption).right, 290);
  EXPECT_EQ(boundsOf(list), (ui::Rect{10, boundsOf(longCaption).bottom + 5, 290, 365}));
  EXPECT_EQ(button.top(), 370);
}

TEST(Layout, RowSharesSpareRoomByWeightAndWrapsWhenNarrow) {
  ui::Form form("", {500, 300});
  ui::Row row{form, ui::dockTop() | ui::padding(0) | ui::spacing(10)};
  ui::Panel fixed{row, ui::size(200, 20)};
  ui::Panel one{row, ui::grow(1)};
  ui::Panel two{row, ui::grow(2)};
  ui::Panel last{row, ui::size(150, 20)};
  EXPECT_EQ(one.width(), 40);
  EXPECT_EQ(two.width(), 80);
  EXPECT_EQ(row.height(), 20);
  form.setWidth(300);
  EXPECT_EQ(boundsOf(last), (ui::Rect{0, 30, 150, 50}));
  EXPECT_EQ(row.height(), 50);
}

TEST(Layout, TheTitleAndTheRowsOfButtonsOfBarsSetTheLeastWidth) {
  ui::Form form("Ein Fenster mit einem recht langen Titel", {200, 200});
  ui::Panel side{form, ui::dockLeft(150)};
  ui::ToolBar bar{form};
  std::vector<std::unique_ptr<ui::Button>> tools;
  for (const char* caption : {"Öffnen", "Speichern", "Drucken", "Kopieren", "Einfügen", "Beenden"}) {
    tools.push_back(std::make_unique<ui::Button>(bar, caption));
  }
  ui::SidePanel footer{form, ui::dockBottom()};
  ui::Row buttons{footer, ui::spacing(4)};
  ui::Button first{buttons, "Stichwortliste"};
  ui::Button last{buttons, "−"};
  ui::ListBox list{form, ui::dockClient()};

  for (const ui::Size size : {ui::Size{200, 200}, ui::Size{1, 1}}) {
    form.setSize(size.width, size.height);
    EXPECT_GE(form.width(), form.leastWidth());
    EXPECT_GT(form.leastWidth(), ui::textWidth(form.font(), form.caption()));
    // The tool bar stands beside the side panel that was docked before it.
    EXPECT_GE(form.leastWidth(), 150 + tools.back()->left() + tools.back()->width() - tools.front()->left());
    EXPECT_EQ(tools.back()->top(), tools.front()->top());
    EXPECT_EQ(last.top(), first.top());
  }
}

TEST(Layout, DialogFitsItsContentAndLabelsWrap) {
  ui::Form form("Dialog");
  ui::Label text{form, "Ein Satz, der für eine schmale Spalte deutlich zu lang ist."};
  const int lineHeight = text.height();
  EXPECT_GT(form.width(), ui::textWidth(form.font(), text.caption()));
  form.setWidth(150);
  EXPECT_GE(text.height(), 3 * lineHeight - 3);
  EXPECT_GT(form.height(), text.height());
}

TEST(Layout, ResizeComesBeforePaintAndOnlyForTheTabInFront) {
  std::string log;
  ui::Form form("", {400, 300});
  ui::Tabs tabs{form, ui::dockClient()};
  ui::TabPage first{tabs, "Eins"};
  ui::TabPage second{tabs, "Zwei"};
  ui::PaintBox box{second, [&] { log += "paint "; }, ui::dockClient()};
  second.onResize = [&] { log += "resize "; };
  ui::Driver driver;
  driver.run([&] { form.showModal(); });
  EXPECT_EQ(log, "");
  driver.click("Zwei");
  driver.resize({500, 300});
  EXPECT_EQ(log, "resize paint resize paint ");
  EXPECT_EQ(box.width(), 500);
  EXPECT_FALSE(first.showing());
}

}  // namespace
