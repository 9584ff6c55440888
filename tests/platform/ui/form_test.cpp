// Forms, the event loop and the driver.
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "platform/ui/qt/event_loop.h"
#include "platform/ui/worker.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A window whose button does whatever the test says, and which records its events.
struct Window : ui::Form {
  Window() : Form("Fenster", {400, 300}) {
    onShow = [this] { events.push_back("show"); };
    onActivate = [this] { events.push_back("activate"); };
    onClose = [this] { events.push_back("close"); };
  }

  std::vector<std::string> events;
  bool stopped = false;
  ui::Row bar{*this, ui::dockTop()};
  ui::Button run{bar, "Start"};
  ui::Button stop{bar, "Abbruch", [this] { stopped = true; }};
  ui::Edit input{bar, "x ="};
  ui::PaintBox picture{*this, [this] { events.push_back("paint"); }, ui::dockClient()};
};

struct FormTest : testing::Test {
  ui::Driver driver;
  Window& window = driver.open<Window>();
};

TEST_F(FormTest, EachShowingPaintsAndThenActivatesOnce) {
  driver.close();
  EXPECT_EQ(driver.windowCount(), 0);
  driver.run([&] { window.showModal(); });
  EXPECT_THAT(window.events, ElementsAre("show", "paint", "activate", "close", "show", "paint", "activate"));
}

TEST_F(FormTest, IdleWindowLeavesNoWorkForTheEventLoop) {
  driver.click("Start");
  EXPECT_FALSE(ui::workPending());
}

TEST_F(FormTest, ExceptionInHandlerBecomesMessageBox) {
  window.run.onClick = [] { throw platform::MathError("Division durch null."); };
  driver.click("Start");
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.message(), "Division durch null.");
  EXPECT_TRUE(driver.messages()[0].fromException && driver.messages()[0].fromPlatformError);
  EXPECT_THROW(driver.click(window.stop), ui::DriverError);

  driver.click("OK");
  window.run.onClick = [] { throw 7; };
  driver.click("Start");
  EXPECT_FALSE(driver.messages().at(0).fromPlatformError);
  driver.key("Enter");
  driver.click("Abbruch");
  EXPECT_TRUE(window.stopped);
}

/// As a user's click is caught by the message box that leaving a field puts up, so is the driver's: the button is not
/// pressed, neither now nor once the box is closed.
TEST_F(FormTest, AMessageThatLeavingAFieldPutsUpTakesTheClick) {
  window.input.onFocusLost = [] { ui::showMessage("= oder > muss enthalten sein"); };
  driver.focus("x =");
  driver.click("Abbruch");
  EXPECT_EQ(driver.message(), "= oder > muss enthalten sein");
  driver.click("OK");
  EXPECT_FALSE(window.stopped);
  driver.click("Abbruch");
  EXPECT_TRUE(window.stopped);
}

TEST_F(FormTest, PaintHandlerMayOpenMessageBoxAndIsNotReentered) {
  int started = 0;
  int finished = 0;
  window.picture.onPaint = [&] {
    if (++started == 1) {
      window.picture.invalidate();
      ui::showMessage("Beim Zeichnen");
    }
    window.picture.canvas().textOut(5, 5, "Bild " + std::to_string(++finished));
  };
  driver.resize({500, 400});
  EXPECT_EQ(driver.message(), "Beim Zeichnen");
  EXPECT_EQ(started, 1);
  driver.click("OK");
  EXPECT_EQ(started, 2);
  EXPECT_EQ(driver.text(window.picture), "Bild 2");
}

TEST_F(FormTest, PaintBoxKeepsItsPixelsUntilInvalidated) {
  window.picture.canvas().setPixel(3, 4, ui::kRed);
  driver.run([] { ui::showMessage("darüber"); });
  driver.click("OK");
  EXPECT_EQ(window.picture.canvas().pixel(3, 4), ui::kRed);
  EXPECT_EQ(driver.screenshot().pixel(3, window.picture.top() + 4), ui::kRed);
  driver.run([&] { window.picture.invalidate(); });
  EXPECT_EQ(window.picture.canvas().pixel(3, 4), ui::kWhite);
}

TEST(Form, ClosedInPumpedLoopIsDestroyedAfterTheLoop) {
  struct Watched : Window {
    explicit Watched(std::vector<std::string>& log) : log(log) {
      run.onClick = [this] {
        while (ui::processMessages()) input.setText("läuft");
        this->log.push_back("loop ended with " + input.text());
      };
    }
    ~Watched() override { log.push_back("destroyed"); }
    std::vector<std::string>& log;
  };
  for (const bool modal : {true, false}) {
    std::vector<std::string> log;
    ui::Driver driver;
    driver.setPatience({.pumps = 5});
    driver.run(
        [&] { modal ? void(Watched(log).showModal()) : void(ui::showModeless(std::make_unique<Watched>(log))); });
    driver.click("Start");
    EXPECT_TRUE(driver.busy());
    driver.close();
    EXPECT_FALSE(driver.busy());
    EXPECT_THAT(log, ElementsAre("loop ended with läuft", "destroyed"));
  }
}

TEST_F(FormTest, ComputationCanBeStoppedOrAwaited) {
  int steps = 0;
  window.run.onClick = [&] {
    for (steps = 0, window.stopped = false; steps < 1000 && !window.stopped; ++steps) ui::processMessages();
  };
  driver.start("Start");
  EXPECT_TRUE(driver.busy());
  driver.click("Abbruch");
  EXPECT_FALSE(driver.busy());
  EXPECT_EQ(steps, 1);

  driver.start("Start");
  EXPECT_TRUE(driver.waitUntil([&] { return steps >= 500; }));
  EXPECT_LT(steps, 1000);
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(steps, 1000);
}

TEST(Form, DriverUnwindsALoopThatIgnoresTheClose) {
  const auto token = std::make_shared<int>();
  {
    ui::Driver driver;
    driver.open<Window>().run.onClick = [&] {
      for (const auto held = token;;) ui::processMessages();
    };
    driver.start("Start");
  }
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(FormTest, ModalWindowsNestAndCloseQueryCanRefuse) {
  std::optional<std::string> name;
  window.onCloseQuery = [] { return ui::confirm("Wirklich?"); };
  window.run.onClick = [&] { name = ui::inputBox("Frage", "Name", "alt"); };
  driver.click("Start");
  driver.set("Name", "Emmy");
  driver.key("Enter");
  EXPECT_EQ(name, "Emmy");

  driver.close();
  EXPECT_EQ(driver.windowCount(), 2);
  driver.key("Esc");
  EXPECT_TRUE(window.isOpen());
  driver.close();
  driver.click("Ja");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(FormTest, AQuestionOfLossIsAnsweredYesOnlyByItsButtonOrAccessLetter) {
  std::optional<bool> answer;
  const auto ask = [&](bool ofLoss) {
    answer.reset();
    window.run.onClick = [&answer, ofLoss] { answer = ofLoss ? ui::confirmLoss("Verwerfen?") : ui::confirm("Gut?"); };
    driver.click("Start");
  };
  const struct {
    bool ofLoss;
    const char* key;
    bool yes;
  } kAnswers[] = {
      {true, "Enter", false}, {true, "Space", false}, {true, "j", false},     {true, "Esc", false},
      {true, "Alt+J", true},  {true, "Alt+N", false}, {false, "Enter", true}, {false, "Alt+N", false},
  };
  for (const auto& [ofLoss, key, yes] : kAnswers) {
    ask(ofLoss);
    driver.key(key);
    if (!answer) driver.key("Esc");  // a key that answers nothing leaves the box open
    EXPECT_EQ(answer, yes) << key;
  }
  ask(true);
  driver.click("Ja");
  EXPECT_EQ(answer, true);
}

TEST_F(FormTest, KeysGoToFormThenShortcutsButTypingStaysInFields) {
  std::string log;
  ui::Menu menu{window, "Datei"};
  menu.add(
          "Versteckt", [&] { log += "space "; }, "Space")
      .setVisible(false);
  menu.add(
          "Gesperrt", [&] { log += "locked "; }, "F3")
      .setEnabled(false);
  menu.add(
      "Sichern", [&] { log += "save "; }, "Ctrl+S");
  window.onKeyDown = [&](ui::KeyEvent& key) { key.handled = key.key == ui::Key::F4; };
  window.addShortcut("F4", [&] { log += "previewed "; });
  window.run.onClick = [&] { log += "default "; };
  window.run.setDefault();

  for (const char* keys : {"Space", "F3", "F4", "Ctrl+S"}) driver.key(keys);
  driver.focus("x =");
  for (const char* keys : {"a", "Space", "Ctrl+S", "Enter"}) driver.key(keys);
  driver.menu("Datei > Sichern");
  EXPECT_EQ(log, "space save save default save ");
  EXPECT_EQ(window.input.text(), "a ");
  EXPECT_THROW(driver.menu("Gesperrt"), ui::DriverError);
}

/// A field that the user types into on a panel that closes when the entry is stored, beside a speed button and two
/// push buttons that would do harm if a key reached them.
struct EntryWindow : ui::Form {
  EntryWindow() : Form("Eingabe", {400, 300}) {}

  std::string log;
  ui::Edit before{*this, "vorher"};
  ui::Panel entry{*this};
  ui::Edit field{entry, "Ziffer"};
  ui::Button store{entry, "OK", [this] { entry.setVisible(false); }};
  ui::SpeedButton speed{*this, "⇥", [this] { log += "speed "; }};
  ui::Button right{*this, "→", [this] { log += "right "; }};
  ui::Button left{*this, "←", [this] { log += "left "; }};
};

TEST(Form, SpeedButtonsTakeNoFocusAndAVanishingControlGivesItBack) {
  ui::Driver driver;
  auto& window = driver.open<EntryWindow>();
  driver.focus("Ziffer");
  driver.mouse("⇥", {5, 5});
  driver.focus("⇥");
  EXPECT_TRUE(window.field.focused()) << "a speed button leaves the focus where the user types";

  // Storing the entry hides its panel with the focus in it: the focus goes back to where the user was before, and not
  // on to the next button, which the arrows and Space would then press.
  driver.mouse("OK", {5, 5});
  const auto keysReachNoButton = [&] {
    for (const char* keys : {"Right", "Space", "Enter", "Left", "Space", "Down", "Enter"}) driver.key(keys);
    EXPECT_EQ(window.log, "speed ");
    EXPECT_FALSE(window.right.focused() || window.left.focused() || window.store.focused());
  };
  keysReachNoButton();

  // A button that is disabled while it has the focus gives it back as well.
  window.entry.setVisible(true);
  driver.focus("vorher");
  driver.focus("→");
  window.right.setEnabled(false);
  EXPECT_TRUE(window.before.focused());
  keysReachNoButton();
}

TEST_F(FormTest, F10AltAndAnAccessLetterOpenTheMenuBar) {
  std::string log;
  ui::Menu file{window, "Datei"};
  file.add("Laden", [&] { log += "laden "; });
  file.add("Drucken", [&] { log += "drucken "; });
  ui::Menu draw{window, "Darstellung"};  // D is taken, so its letter is the a
  draw.add("Gitter", [&] { log += "gitter "; });
  window.onKeyDown = [&](ui::KeyEvent& key) {
    if (!key.text.empty()) log += key.text + " ";
  };

  for (const auto& [keys, open] : std::initializer_list<std::pair<const char*, const char*>>{
           {"F10", "Datei"}, {"Alt", "Datei"}, {"Alt+d", "Datei"}, {"Alt+A", "Darstellung"}}) {
    driver.key(keys);
    EXPECT_EQ(driver.openMenu(), open) << keys;
    driver.key("Esc");
    EXPECT_EQ(driver.openMenu(), "") << keys;
  }
  driver.key("Alt+d");
  driver.key("Down");
  driver.key("Enter");
  driver.key("Alt+a");
  driver.key("g");
  EXPECT_EQ(log, "drucken gitter ");
}

TEST_F(FormTest, TheDumpListsTheVisibleMenuEntriesWithTheirTicks) {
  ui::Menu menu{window, "Ansicht"};
  menu.add("Versteckt", [] {}).setVisible(false);
  menu.add("Gesperrt", [] {}).setEnabled(false);
  menu.add(
          "Gitter", [] {}, "F5")
      .setChecked(true);
  menu.add("Achsen", [] {});
  const std::string dump = driver.dump();
  EXPECT_THAT(dump, HasSubstr("menu \"Ansicht > Gesperrt\" (disabled)\nmenu \"Ansicht > Gitter\" F5 = 1\n"
                              "menu \"Ansicht > Achsen\"\n"));
  EXPECT_THAT(dump, Not(HasSubstr("Versteckt")));
}

TEST_F(FormTest, TimersFireByTickAndStopAfterAnException) {
  int fired = 0;
  ui::Timer timer{window, [&] {
                    if (++fired == 5) throw platform::Error("genug");
                  }};
  driver.tick(3);
  EXPECT_EQ(fired, 0);
  const auto before = platform::ticks();
  timer.setInterval(40);
  driver.tick(3);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(platform::ticks() - before, 120);
  driver.tick(10);
  driver.click("OK");
  EXPECT_EQ(fired, 5);
  EXPECT_FALSE(timer.running());
}

TEST_F(FormTest, WorkerCallsArriveInOrderAndFailuresAreShown) {
  ui::Worker worker;
  std::vector<int> seen;
  const auto job = [&] {
    for (int i = 0; i < 3; ++i) worker.synchronize([&] { seen.push_back(i); });
    throw platform::Error("im Hintergrund");
  };
  worker.start(job, [&] { seen.push_back(-1); });
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(driver.message(), "im Hintergrund");
  driver.click("OK");
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, -1));

  // Stopping must not wait for a call that only the stopping thread could serve.
  worker.start([&] {
    while (worker.synchronize([] {})) {
    }
  });
  worker.stop();
  EXPECT_FALSE(worker.running());
}

TEST_F(FormTest, FileDialogTakesTheAnswerOnceAndCompletesItsExtension) {
  const ui::FileDialog dialog{.filter = "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg;*.jpeg"};
  driver.answerFileDialog("/nirgends/bild");
  EXPECT_EQ(ui::saveFileDialog(dialog).value().path, "/nirgends/bild.bmp");
  EXPECT_FALSE(ui::saveFileDialog(dialog));
  driver.answerFileDialog("/nirgends/bild.JPEG");
  EXPECT_EQ(ui::saveFileDialog(dialog).value().filterIndex, 1);
}

TEST_F(FormTest, DragGoesFromPressToDrop) {
  std::string log;
  ui::PaintBox& box = window.picture;
  box.onMouseDown = [&](const ui::MouseEvent&) { box.beginDrag(); };
  box.onDragOver = [](const ui::DragEvent& drag) { return drag.x > 100; };
  box.onDragDrop = [&](const ui::DragEvent& drag) { log += std::to_string(drag.x) + "," + std::to_string(drag.y); };
  box.onDragEnd = [&](bool dropped) { log += dropped ? " taken" : " refused"; };
  driver.drag(box, {10, 10}, {150, 20});
  driver.drag(box, {10, 10}, {50, 20});
  EXPECT_EQ(log, "150,20 taken refused");
}

TEST_F(FormTest, HandlerMayDestroyItsOwnControl) {
  auto button = std::make_unique<ui::Button>(window.bar, "Weg");
  button->onClick = [&] { button.reset(); };
  driver.click("Weg");
  EXPECT_FALSE(driver.has("Weg"));
  EXPECT_THAT(driver.dump(), HasSubstr("button \"Abbruch\""));
}

/// Number fields whose defaults are written as German writes them, beside fields of other texts.
struct DefaultsWindow : ui::Form {
  DefaultsWindow() : Form("Voreinstellungen", {400, 300}) {}

  ui::Edit step{*this, "Schritt", "0,05", ui::takesNumber()};
  ui::Edit low{*this, "von", "-2,72", ui::takesNumber()};
  ui::Edit digits{*this, "Ziffern", "1,2,3", ui::takesNumber()};
  ui::Edit term{*this, "f(x) =", "2^0,5", ui::takesTerm()};
  ui::Edit count{*this, "Anzahl", "1,000", ui::takesWholeNumber()};
  ui::Edit note{*this, "Notiz", "0,5", ui::takesText()};
};

TEST(Form, WithTheDecimalPointANumberFieldShowsItsDefaultWithAPoint) {
  ui::Driver driver;
  ui::setDecimalComma(false);
  auto& point = driver.open<DefaultsWindow>();
  ui::setDecimalComma(true);
  EXPECT_EQ(point.step.text(), "0.05");
  EXPECT_EQ(point.low.text(), "-2.72");
  for (const ui::Edit* kept : {&point.digits, &point.term, &point.count, &point.note}) {
    EXPECT_THAT(kept->text(), HasSubstr(",")) << kept->caption();
  }
  driver.close();
  EXPECT_EQ(driver.open<DefaultsWindow>().step.text(), "0,05");
}

}  // namespace
