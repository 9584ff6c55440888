#include <gmock/gmock.h>

#include <filesystem>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/high_scores.h"
#include "base/launch.h"
#include "base/list_loaders.h"
#include "base/tool_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "platform/ui/launch.h"
#include "platform/ui/printer.h"
#include "support/override.h"

namespace base {
namespace {

using support::Override;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class WithUserFolder : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  Override<std::string> userFolder{nutzerordner, folder.path()};
  ui::Driver driver;
};

struct Squares : ToolWindow {
  Squares() : ToolWindow({.title = "Quadratzahlen", .outputSubject = "Ergebnisse"}) {
    setOutput(outputOf(results));
    setEnterAction([this] { addNext(); });
  }

  void addNext() {
    const int n = results.count() + 1;
    results.add(std::to_string(n) + '\t' + std::to_string(n * n));
  }

  Command next{*this, Glyph::Step, "Weiter", [this] { addNext(); }, "F2"};
  ui::ListBox results{*this, ui::dockClient()};
};

using ToolWindowTest = WithUserFolder;

TEST_F(ToolWindowTest, KeepsItsOwnMenuEntriesBehindTheWindows) {
  const Squares& window = driver.open<Squares>();
  EXPECT_EQ(driver.title(), "Zorvanix");
  EXPECT_EQ(window.size(), (ui::Size{fensterbreite, fensterhoehe}));
  std::vector<std::string> captions;
  for (const ui::MenuInfo& item : driver.menuItems()) {
    if (item.visible) captions.push_back(item.caption);
  }
  EXPECT_THAT(captions, ElementsAre("Weiter", "Ergebnisse speichern", "Ergebnisse kopieren", "Ergebnisse drucken",
                                    "Druckeinstellung", "Beenden", "?"));
}

TEST_F(ToolWindowTest, OffersPrintSettingsOnlyWhereSomethingPrints) {
  const auto visibleCaptions = [this] {
    std::vector<std::string> captions;
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.visible) captions.push_back(item.caption);
    }
    return captions;
  };
  ToolWindow& window = driver.open<ToolWindow>("Ohne Ausgabe");
  EXPECT_THAT(visibleCaptions(), ElementsAre("Beenden", "?"));
  window.setOutput({.print = [] {}});
  EXPECT_THAT(visibleCaptions(), ElementsAre("Drucken", "Druckeinstellung", "Beenden", "?"));
}

TEST_F(ToolWindowTest, RunsCommandsAndPutsOutTheResults) {
  Squares& window = driver.open<Squares>();
  driver.key("Enter");
  driver.key("F2");
  driver.click("Weiter");
  driver.click("Kopieren");
  EXPECT_EQ(ui::clipboard::text(), "1\t1\n2\t4\n3\t9\n");

  driver.answerFileDialog(folder.path("squares.txt"));
  driver.menu("Ergebnisse speichern");
  EXPECT_EQ(platform::readFile(folder.path("squares.txt")), "1\t1\n2\t4\n3\t9\n");  // as an editor here writes it

  const std::size_t jobs = ui::printer::printedFiles().size();
  driver.click("Drucken");
  EXPECT_EQ(ui::printer::printedFiles().size(), jobs + 1);

  window.setOutput({});
  EXPECT_FALSE(driver.has("Drucken"));
}

TEST_F(ToolWindowTest, EscAndTheButtonAskBeforeClosing) {
  Squares& window = driver.open<Squares>();
  bool running = true;
  window.onCloseQuery = [&running] { return !std::exchange(running, false); };
  driver.key("Esc");
  EXPECT_TRUE(window.isOpen());
  driver.click("Beenden");
  EXPECT_FALSE(window.isOpen());
}

TEST_F(ToolWindowTest, EscAsksFirstWhereTheWindowHoldsUnsavedWork) {
  Squares& window = driver.open<Squares>();
  bool saved = false;
  window.holdsUnsavedWork.add([&] { return window.results.count() > 0 && !saved; });
  driver.key("Esc");  // nothing made yet: it closes at once
  EXPECT_FALSE(window.isOpen());

  Squares& again = driver.open<Squares>();
  again.holdsUnsavedWork.add([&] { return again.results.count() > 0 && !saved; });
  driver.key("F2");
  driver.key("Esc");
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
  driver.click("Nein");
  EXPECT_TRUE(again.isOpen());
  driver.click("Beenden");
  driver.click("Ja");
  EXPECT_FALSE(again.isOpen());

  Squares& boxed = driver.open<Squares>();
  boxed.holdsUnsavedWork.add([&] { return boxed.results.count() > 0 && !saved; });
  driver.key("F2");
  driver.close();  // the close box asks as well
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
  driver.click("Ja");
  EXPECT_FALSE(boxed.isOpen());

  Squares& third = driver.open<Squares>();
  third.holdsUnsavedWork.add([&] { return third.results.count() > 0 && !saved; });
  driver.key("F2");
  saved = true;
  driver.key("Esc");
  EXPECT_EQ(driver.message(), "");
  EXPECT_FALSE(third.isOpen());
}

TEST_F(ToolWindowTest, WhatReplacesTheWorkAsksFirstAndNeinLeavesTheChoiceAsItWas) {
  struct Restartable : Squares {
    Restartable() {
      holdsUnsavedWork.add([this] { return results.count() > 0; });
      replaceOnChange(start, [this] { results.clear(); });
    }
    ui::Button anew{*this, "Neu", replacing([this] { results.clear(); })};
    ui::SpinEdit start{*this, "Start", {1, 9, 1}};
  };
  Restartable& window = driver.open<Restartable>();
  driver.set("Start", 2);  // nothing made yet: no question
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(window.start.value(), 2);

  driver.key("F2");
  driver.click("Neu");
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
  driver.key("Enter");  // the default is "Nein"
  EXPECT_EQ(window.results.count(), 1);
  driver.set("Start", 5);
  driver.click("Nein");
  EXPECT_EQ(window.start.value(), 2);
  EXPECT_EQ(window.results.count(), 1);
  driver.set("Start", 5);
  driver.click("Ja");
  EXPECT_EQ(window.start.value(), 5);
  EXPECT_EQ(window.results.count(), 0);
  driver.key("F2");
  driver.click("Neu");
  driver.key("Alt+J");
  EXPECT_EQ(window.results.count(), 0);
  EXPECT_EQ(driver.message(), "");
}

TEST_F(ToolWindowTest, NeinSetsAChoiceBackToTheValueThatTheProgramLastGaveIt) {
  struct Choices : Squares {
    Choices() {
      holdsUnsavedWork.add([this] { return results.count() > 0; });
      for (int i = 1; i <= 4; ++i) tasks.add("Aufgabe " + std::to_string(i));
      replaceOnChange(size, [this] { ++restarts; });
      replaceOnChange(kind, [this] { ++restarts; });
      replaceOnChange(level, [this] { ++restarts; });
      replaceOnChange(tasks, [this] { ++restarts; });
    }
    /// What loading a game does: it asks once, then sets each choice to what the file says.
    void takeFromFile() {
      size.setValue(4);
      kind.setIndex(3);
      level.setIndex(3);
      tasks.setIndex(3);
    }
    int restarts = 0;
    ui::SpinEdit size{*this, "Größe", {1, 9, 1}};
    ui::ComboBox kind{*this, "Art", {"a", "b", "c", "d"}};
    ui::RadioGroup level{*this, "Stufe", {"1", "2", "3", "4"}};
    ui::ListBox tasks{*this, "Aufgaben", ui::dockRight(120)};
  };
  Choices& window = driver.open<Choices>();
  driver.key("F2");
  driver.run([&] { window.takeFromFile(); });
  EXPECT_EQ(driver.message(), "") << "a value set by the program asks nothing";
  EXPECT_EQ(window.restarts, 0) << "a value set by the program runs nothing";
  const auto values = [&] {
    return std::vector{window.size.value(), window.kind.index(), window.level.index(), window.tasks.index()};
  };
  ASSERT_EQ(values(), (std::vector{4, 3, 3, 3}));
  for (const std::string_view choice : {"Größe", "Art", "Stufe", "Aufgaben"}) {
    SCOPED_TRACE(choice);
    if (choice == "Größe") {
      driver.set(choice, 2);
    } else {
      driver.select(choice, 1);
    }
    EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
    driver.click("Nein");
    EXPECT_EQ(values(), (std::vector{4, 3, 3, 3}));
    EXPECT_EQ(window.restarts, 0);
  }
  driver.select("Stufe", 0);
  driver.click("Ja");
  EXPECT_EQ(window.level.index(), 0);
  EXPECT_EQ(window.restarts, 1);
}

TEST_F(ToolWindowTest, TheWheelPressesOnlyZoomButtonsThatChangeNothingButTheView) {
  struct Zooming : ToolWindow {
    explicit Zooming(bool declared) : ToolWindow("Zoom") {
      if (!declared) return;
      in.zoomsWithWheel();
      out.zoomsWithWheel();
    }
    double scale = 1;
    ToolButton in{toolBar, Glyph::ZoomIn, "Vergrößern", [this] { scale *= 2; }};
    ToolButton out{toolBar, Glyph::ZoomOut, "Verkleinern", [this] { scale /= 2; }};
    ui::PaintBox picture{*this, [] {}, ui::dockClient()};
  };
  Zooming& window = driver.open<Zooming>(true);
  driver.wheel(window.picture, {20, 20}, 2);  // forward, away from the user
  EXPECT_EQ(window.scale, 4);
  driver.wheel(window.picture, {20, 20}, -1);
  EXPECT_EQ(window.scale, 2);
  window.in.setEnabled(false);
  driver.wheel(window.picture, {20, 20}, 1);
  EXPECT_EQ(window.scale, 2);
  window.close();

  // Zoom buttons that make a new field, say, are not declared, and the wheel leaves them alone.
  Zooming& resizing = driver.open<Zooming>(false);
  for (const int notches : {1, -1, 3}) driver.wheel(resizing.picture, {20, 20}, notches);
  EXPECT_EQ(resizing.scale, 1);
}

TEST_F(ToolWindowTest, ADamagedFileGivesAMessageAndLeavesTheList) {
  Squares& window = driver.open<Squares>();
  driver.key("Enter");
  platform::writeFile(folder.path("bad.c00"), "no zlib stream");
  driver.run([&] { texteinlistboxladen(window.results, folder.path("bad.c00")); });
  EXPECT_THAT(driver.message(), HasSubstr("ist beschädigt"));
  EXPECT_EQ(window.results.count(), 1);
}

using Dialogs = WithUserFolder;

TEST_F(Dialogs, ErrorTextsGoByLineNumber) {
  driver.run([] { fehlermeldung(52); });
  EXPECT_THAT(driver.message(), HasSubstr("nicht gefunden"));
  EXPECT_THAT(errorText(104), HasSubstr("Zug"));
  EXPECT_EQ(errorText(-1), "Allgemeiner Fehler");
  EXPECT_EQ(errorText(105), "Allgemeiner Fehler");
}

TEST_F(Dialogs, AMissingProgramIsNamedButMissingHelpIsNot) {
  driver.run([] { hilfeaufrufen(1); });
  EXPECT_EQ(driver.message(), "");
  driver.run(rechnerstarten);
  EXPECT_THAT(driver.message(), HasSubstr("rechner"));
}

TEST_F(Dialogs, AnAddressThatNothingOpensIsNamed) {
  driver.run([] { showWebAddress("ftp://example.org"); });
  EXPECT_EQ(driver.message(), "Die Adresse „ftp://example.org“ kann nicht geöffnet werden.");
  driver.key("Enter");
  driver.takeMessageLog();

  // As the opener of a desktop without a browser does, this one fails after it has been started.
  ui::setDesktopOpener("/bin/false");
  driver.run([] { showWebAddress("example.org"); });
  std::vector<ui::MessageInfo> log;
  const std::int64_t deadline = platform::realTicks() + 5000;
  while (log.empty() && platform::realTicks() < deadline) {
    driver.waitUntil([] { return false; });
    log = driver.takeMessageLog();
  }
  ui::setDesktopOpener("");
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0].text, "Die Adresse „example.org“ kann nicht geöffnet werden.");
}

TEST_F(Dialogs, ChoiceBetweenPixelsAndVectors) {
  PictureKind kind = kAsBitmap;
  driver.run([&] { kind = druckartwaehlen(); });
  driver.close();
  EXPECT_EQ(kind, kCancelled);

  driver.run([&] { kind = kopierartwaehlen(); });
  driver.click("Vektorgrafik kopieren");
  driver.key("Enter");
  EXPECT_EQ(kind, kAsVectors);
}

TEST_F(Dialogs, SettingsChangeOnlyWhenSaved) {
  const Override margin(linksdruck, 25);
  const Override links(querverweise, true);
  for (const bool save : {false, true}) {
    driver.run(einstellungenzeigen);
    driver.set("links", "3,2");
    driver.click("Querverweise hervorheben");
    save ? driver.click("Änderungen speichern") : driver.key("Enter");
    EXPECT_EQ(driver.windowCount(), 0);
    EXPECT_EQ(linksdruck, save ? 32 : 25);
    EXPECT_EQ(querverweise, !save);
    EXPECT_EQ(druckschrift, "Verdana");
  }
}

// A print font size outside 5 to 16 points becomes 9, which the field shows before it is saved.
TEST_F(Dialogs, APrintFontSizeOutOfRangeBecomesNine) {
  const Override size(druckschriftgroesse, 12);
  for (const auto& [typed, used] : {std::pair{"17", 9}, {"4", 9}, {"16", 16}, {"5", 5}}) {
    driver.run(einstellungenzeigen);
    driver.set("Schriftgröße", typed);
    EXPECT_EQ(driver.info("Schriftgröße").content, std::to_string(used));
    driver.click("Änderungen speichern");
    EXPECT_EQ(druckschriftgroesse, used) << typed;
  }
}

// The print font is a name, taken as typed, even where it looks like a number or is empty.
TEST_F(Dialogs, ThePrintFontIsStoredAsTyped) {
  const Override font(druckschrift, "Verdana");
  for (const std::string& typed : {std::string(), std::string("abc"), std::string("1/0"), std::string(10'000, '9')}) {
    driver.run(einstellungenzeigen);
    driver.set("Druck", typed);
    driver.click("Änderungen speichern");
    EXPECT_EQ(driver.messages().size(), 0u);
    EXPECT_EQ(druckschrift, typed);
  }
}

TEST_F(Dialogs, TheLexiconFontSurvivesCancelling) {
  int redraws = 0;
  const Override redraw(onLexiconFontChange, [&redraws] { ++redraws; });
  const Override name(bildschirmschrift, "Verdana");
  const Override size(lexikonschrift, 10);
  driver.run(einstellungenzeigen);
  driver.answerFontDialog({.name = "DejaVu Serif", .size = 13});
  driver.click("Lexikon");
  driver.click("Abbruch");
  EXPECT_EQ(std::tie(bildschirmschrift, lexikonschrift, redraws), std::tuple("DejaVu Serif", 13, 1));
}

class HighScores : public WithUserFolder {
 protected:
  void open(int score, std::string player) {
    spielername = std::move(player);
    driver.run([score] { showHighScores("Mühle", score); });
  }

  void play(int score, std::string player) {
    open(score, std::move(player));
    driver.close();
  }

  std::string stored(int rank) const {
    return platform::IniFile::load(folder.path("spiele.ini")).text("Mühle", std::to_string(rank));
  }
};

TEST_F(HighScores, ANewScoreRanksAboveAnEqualOneAndTheCloseBoxSaves) {
  play(120, "Ada");
  play(1234567, "Emmy");
  play(120, "Sofja");
  EXPECT_THAT(stored(1), StartsWith("1234567\t"));
  EXPECT_THAT(stored(2), testing::MatchesRegex("000120\t[0-9.]{10} [0-9:]{8}\tSofja"));
  EXPECT_THAT(stored(3), EndsWith("Ada"));
  EXPECT_EQ(neuepunkte, 0);
}

TEST_F(HighScores, AFullListDropsItsLastRankOrTheNewScore) {
  for (int score = 10; score <= 35; ++score) play(score, "Ada");
  open(5, "Ada");
  driver.set("Spielername", "Emmy");
  driver.click("Spielername übernehmen");
  driver.key("Esc");
  EXPECT_THAT(stored(25), testing::AllOf(StartsWith("000011"), EndsWith("Ada")));
  EXPECT_EQ(spielername, "Emmy");
}

TEST_F(HighScores, ViewingWritesNothingAndDamagedLinesAreReportedAndStay) {
  const platform::Lines file = {"[Mühle]", "1=99999999999\tgestern\tAda", "2= 000050\theute\t", "3=-7\theute\tEmmy",
                                "4= 000040"};
  platform::writeDataLines(folder.path("spiele.ini"), file);
  const std::string before = platform::readFile(folder.path("spiele.ini"));
  open(0, "Ada");
  EXPECT_THAT(driver.message(), HasSubstr("sind die Ränge 1, 3, 4 der Bestenliste „Mühle“ nicht lesbar"));
  driver.key("Enter");
  // The readable rank moves up; the others are shown as empty ranks.
  EXPECT_THAT(driver.dump(), HasSubstr("1\t000050\theute"));
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("gestern")));
  driver.key("Esc");
  EXPECT_EQ(platform::readFile(folder.path("spiele.ini")), before);
  // A score too low for the full list changes nothing either.
  for (int score = 10; score <= 34; ++score) play(score, "Ada");
  const std::string full = platform::readFile(folder.path("spiele.ini"));
  play(1, "Ada");
  EXPECT_EQ(platform::readFile(folder.path("spiele.ini")), full);
}

TEST_F(HighScores, ADamagedLineIsAnEmptyRankAndThePlayerNamesTheNewEntry) {
  platform::writeDataLines(folder.path("spiele.ini"), {"[Mühle]", "1=kaputt\tgestern\tAda", "2= 000050\theute\t"});
  open(70, "");
  EXPECT_THAT(driver.message(), HasSubstr("ist Rang 1 der Bestenliste „Mühle“ nicht lesbar"));
  driver.key("Enter");
  driver.set("Spielername", "Emmy");
  driver.click("Spielername übernehmen");
  driver.key("Enter");
  EXPECT_THAT(stored(1), EndsWith("\tEmmy"));
  EXPECT_THAT(stored(2), StartsWith("000050\theute"));
}

TEST_F(HighScores, ADamagedFileIsNamedAndKeptAsideAndTheNewListIsUtf8) {
  const std::string path = folder.path("spiele.ini");
  const std::string bytes = "[Mühle]\r\n1= 000070\theute\tAda\r\n\x01\x02\x1b\x7f\r\n";
  platform::writeFile(path, bytes);
  open(0, "Ada");
  EXPECT_THAT(driver.message(), HasSubstr("„" + path + "“ ist beschädigt"));
  EXPECT_THAT(driver.message(), HasSubstr("„spiele.ini.beschädigt“"));
  driver.key("Enter");
  EXPECT_THAT(driver.dump(), HasSubstr("1\t000070\theute\tAda"));  // what can be read is shown
  driver.key("Esc");
  EXPECT_EQ(platform::readFile(path + ".beschädigt"), bytes);
  EXPECT_EQ(platform::readFile(path), "[Mühle]\n1= 000070\theute\tAda\n");  // read again without a word

  open(80, "Jörg");
  EXPECT_THAT(driver.messages(), testing::IsEmpty());
  driver.close();
  EXPECT_THAT(platform::readFile(path), StartsWith("[Mühle]\n1= 000080\t"));
  EXPECT_THAT(platform::readFile(path), HasSubstr("\tJörg\n2= 000070\theute\tAda\n3= 000000\t\n"));

  std::filesystem::remove(path);
  platform::createFolder(path);
  open(0, "Ada");
  EXPECT_THAT(driver.message(), HasSubstr("ist ein Ordner und keine Datei. Die Bestenliste beginnt leer."));
}

// A name of ten thousand characters would make each of the 25 ranks of every game as long, until the file grew
// beyond what may be read; a tab would split the rank into another field.
TEST_F(HighScores, ANameIsKeptOnOneLineAndAtMostFortyCharacters) {
  const std::string given = "Émilie du Châtelet\t" + platform::replaceAll(std::string(10'000, 'u'), "u", "ü");
  const std::string kept = "Émilie du Châtelet " + platform::replaceAll(std::string(21, 'u'), "u", "ü");
  // A file written before names were cut keeps its long name, which the list shows cut.
  const std::string older = " 000099\theute\t" + std::string(10'000, 'x');
  platform::writeDataLines(folder.path("spiele.ini"), {"[Mühle]", "1=" + older});
  play(50, given);
  EXPECT_EQ(stored(1), platform::trim(older));
  EXPECT_THAT(stored(2), EndsWith("\t" + kept));
  EXPECT_EQ(spielername, kept);

  open(60, "Ada");
  EXPECT_THAT(driver.dump(), HasSubstr("\t" + std::string(40, 'x') + "…\n"));
  // The field keeps what is typed, and a name too long for the list is refused when it is taken.
  driver.set("Spielername", std::string(10'000, 'y'));
  EXPECT_EQ(driver.text("Spielername"), std::string(10'000, 'y'));
  driver.click("Spielername übernehmen");
  EXPECT_THAT(driver.message(), EndsWith("ist für Spielername zu lang: erlaubt sind bis zu 40 Zeichen."));
  driver.click("OK");
  driver.set("Spielername", std::string(40, 'y'));
  driver.click("Spielername übernehmen");
  driver.click("Schließen");
  EXPECT_THAT(stored(2), EndsWith("\t" + std::string(40, 'y')));
  EXPECT_THAT(stored(3), EndsWith("\t" + kept));
}

TEST_F(HighScores, DeletingMayKeepTheBest) {
  play(90, "Ada");
  open(10, "Emmy");
  driver.click("Löschen");
  driver.click("Ja");
  driver.click("Spielername übernehmen");  // its entry is gone
  driver.click("Schließen");
  EXPECT_THAT(stored(1), EndsWith("Ada"));
  EXPECT_EQ(stored(2), "");

  open(0, "");
  driver.click("Bestwert");
  driver.click("Löschen");
  driver.click("Ja");
  driver.click("Schließen");
  EXPECT_EQ(stored(1), "");
}

}  // namespace
}  // namespace base
