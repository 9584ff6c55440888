#include "shell/main_window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "base/globals.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "base/surface_request.h"
#include "pages/help_viewer.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "platform/ui/launch.h"
#include "platform/ui/printer.h"
#include "shell/lexicon/plot_link.h"
#include "shell/programs.h"
#include "shell/user_folder.h"
#include "shell/windows/about_box.h"
#include "shell/windows/formula_calculator.h"
#include "shell/windows/program_list.h"
#include "shell/windows/search_window.h"
#include "shell/windows/topic_search.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace shell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class MainWindow : public NewUserTest {
 protected:
  MainWindow() { start(); }
  ~MainWindow() override { quit(); }

  void start() {
    driver.run([this] { program = std::make_unique<Workbench>(); });
  }
  void quit() {
    driver.closeAll();
    driver.run([this] { program.reset(); });
  }
  LexiconView& lexicon() { return program->mainWindow().lexicon(); }
  void showPage(const std::string& keyword) {
    driver.run([&] { ASSERT_TRUE(program->showPage(keyword)); });
  }
  void clickLink(const pages::LinkArea& area) { driver.mouse("Lexikonseite", ui::toPoint(area.box.center())); }
  void clickLink(const pages::Link& link) {
    const std::vector<pages::LinkArea> areas = lexicon().pageView().links();
    const auto area = std::ranges::find(areas, link, &pages::LinkArea::link);
    ASSERT_NE(area, areas.end());
    clickLink(*area);
  }
  std::vector<std::string> favourites() {
    std::vector<std::string> captions;
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.visible && platform::contains(item.path, "Favoriten >") && item.caption != "Favoriten löschen") {
        captions.push_back(item.caption);
      }
    }
    return captions;
  }

  ui::Driver driver;
  std::unique_ptr<Workbench> program;
};

TEST_F(MainWindow, TheSmallWindowsOpenTheirHelpPages) {
  const auto helpTitle = [&] {
    driver.key("F1");
    auto* viewer = dynamic_cast<pages::HelpViewer*>(driver.topWindow());
    const std::string title = viewer ? viewer->page().title : "";
    if (viewer) driver.key("Esc");
    driver.key("Esc");
    return title;
  };
  driver.key("F2");
  EXPECT_EQ(helpTitle(), "Hilfe zu Zorvanix");
  driver.open<TFo3>("Kreisfläche", ui::Point{0, 0});
  EXPECT_EQ(helpTitle(), "Berechnungen im Lexikon");
  driver.open<TF35>();
  EXPECT_EQ(helpTitle(), "Hilfe zu Zorvanix");
}

TEST_F(MainWindow, HelpOpensAboveTheWindowAndItsLinksLeadIntoTheLexiconAndBack) {
  driver.key("F1");
  auto* viewer = dynamic_cast<pages::HelpViewer*>(driver.topWindow());
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->page().title, "Hilfe zu Zorvanix");
  const int windows = driver.windowCount();
  driver.key("F1");
  EXPECT_EQ(driver.windowCount(), windows);

  const std::vector<pages::LinkArea> links = viewer->pageView().links();
  const auto primes =
      std::ranges::find(links, pages::Link{pages::LinkKind::Keyword, "Primzahl"}, &pages::LinkArea::link);
  ASSERT_NE(primes, links.end());
  driver.mouse("Lexikonseite", ui::toPoint(primes->box.center()));
  EXPECT_EQ(viewer->page().keyword, "Primzahl");
  driver.click("Zurück");
  EXPECT_EQ(viewer->page().title, "Hilfe zu Zorvanix");
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), windows - 1);

  driver.menu("Einstellungen");
  driver.click("Hilfe");
  EXPECT_EQ(dynamic_cast<pages::HelpViewer&>(*driver.topWindow()).page().title, "Einstellungen");
}

TEST_F(MainWindow, EscSwitchesBetweenTitleAndStartPage) {
  EXPECT_TRUE(driver.has("Titelbild"));
  driver.key("Esc");
  EXPECT_EQ(lexicon().keyword(), "Startseite");
  EXPECT_THAT(driver.text("Lexikonseite"), HasSubstr("Willkommen"));
  driver.key("Esc");
  EXPECT_FALSE(driver.has("Lexikonseite"));
}

TEST_F(MainWindow, BrowsesAndFindsItsWayBack) {
  for (const char* keyword : {"Kreis", "Dreieck", "Primzahl"}) showPage(keyword);
  driver.key("Ctrl+Backspace");
  EXPECT_EQ(lexicon().keyword(), "Dreieck");
  driver.key("Ctrl+Backspace");
  EXPECT_EQ(lexicon().keyword(), "Kreis");
  driver.key("Ctrl+Left");
  EXPECT_EQ(lexicon().keyword(), "Satz des Pythagoras");

  showPage("Brüche");
  driver.key("Shift+Left");
  driver.click("Vorhergehendes Schlagwort");
  EXPECT_EQ(lexicon().keyword(), "Startseite");
}

TEST_F(MainWindow, EveryLinkOfTheBasicPagesLeadsSomewhere) {
  std::set<pages::LinkKind> kinds;
  for (const char* keyword :
       {"Bedienung des Lexikons", "Terme eingeben", "Primzahl", "Funktion", "Sinus und Kosinus"}) {
    showPage(keyword);
    for (const pages::LinkArea& area : std::vector(lexicon().pageView().links())) {
      showPage(keyword);
      const std::size_t launches = ui::recordedLaunches().size();
      clickLink(area);
      EXPECT_TRUE(driver.windowCount() == 2 || lexicon().keyword() != keyword ||
                  ui::recordedLaunches().size() > launches)
          << area.link.target;
      EXPECT_EQ(driver.message(), "");
      if (driver.windowCount() == 2) driver.key("Esc");
      kinds.insert(area.link.kind);
    }
  }
  EXPECT_GE(kinds.size(), 9);
}

TEST_F(MainWindow, NoPageIsCutOff) {
  for (const std::string& keyword : lexiconKeywords()) {
    showPage(keyword);
    EXPECT_FALSE(lexicon().pageView().isCutOff()) << keyword;
  }
}

TEST_F(MainWindow, AFormulaLinkCalculates) {
  showPage("Satz des Pythagoras");
  clickLink({pages::LinkKind::Formula, "Hypotenuse"});
  driver.set("Kathete a", "1");
  driver.set("Kathete b", "2/2");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Wert"), "1,41421");
}

TEST_F(MainWindow, AnAnimationLoops) {
  showPage("Sinus und Kosinus");
  clickLink({pages::LinkKind::Animation, "g001"});
  driver.tick(2);
  EXPECT_EQ(driver.text("Bildnummer"), "2");
  driver.click("Anhalten");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Letztes Bild");
  driver.click("Nächstes Bild");
  EXPECT_EQ(driver.text("Bildnummer"), "0");
}

TEST_F(MainWindow, SearchesAndKeepsBookmarksAndPageForTheNextStart) {
  driver.key("F2");
  driver.set("1. Suchwort", "cavalieri");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains("Rauminhalt"));
  driver.set("Fundstellen", "Rauminhalt");
  driver.click("Lesezeichen");
  driver.click("Lesezeichen aufnehmen");
  driver.click("Lesezeichen aufnehmen");
  quit();

  start();
  driver.key("Esc");
  EXPECT_EQ(lexicon().keyword(), "Rauminhalt");
  driver.key("F11");
  EXPECT_THAT(driver.items("Fundstellen"), ElementsAre("Rauminhalt"));
  EXPECT_EQ(driver.text("Anzahl"), "Lesezeichen: 1 Eintrag");
  driver.select("Fundstellen", 0);
  driver.click("Lesezeichen löschen");
  EXPECT_THAT(readBookmarks(), IsEmpty());
}

TEST_F(MainWindow, FavouritesFollowUseAndSurviveARestart) {
  const std::string plot = "Grafische Darstellung von Funktionen";
  EXPECT_THAT(favourites(), IsEmpty());
  driver.menu(plot);
  driver.close();
  driver.menu("1) " + plot + " : 1");
  EXPECT_EQ(base::menuetext, plot);
  quit();

  start();
  EXPECT_THAT(favourites(), ElementsAre("1) " + plot + " : 2"));
  driver.menu("Favoriten löschen");
  EXPECT_THAT(favourites(), IsEmpty());
}

TEST_F(MainWindow, TheProgramListFiltersAndStarts) {
  driver.key("F6");
  driver.set("Suchbegriff", "gibt es nicht");
  driver.click("Suche starten");
  EXPECT_EQ(driver.text("Anzahl"), "kein Thema vorhanden");
  driver.set("Suchbegriff", "grafische Darstellung von Funk");
  driver.click("Suche starten");
  EXPECT_THAT(driver.items("Themen"),
              ElementsAre(HasSubstr("Funktionen"), HasSubstr("Darstellung und"), HasSubstr("Grafische")));
  driver.select("Themen", 2);
  driver.set("Fenster automatisch schließen", 1);
  driver.click("Teilprogramm starten");
  EXPECT_EQ(driver.windowCount(), 3);
  driver.close();
  EXPECT_EQ(driver.windowCount(), 1);
}

TEST_F(MainWindow, TheProgramListFindsEveryCaptionByItsName) {
  const Launcher launcher(program->mainWindow(), allTopicPrograms());
  const Outline outline = base::textlisteladen("zliste");
  const OtherNames otherNames = otherNamesOf(outline, captionTable());
  const auto opensTheSame = [&](const CaptionEntry& entry) {
    return [&](const std::string& leaf) {
      const CaptionEntry* found = launcher.captions().find(leaf);
      return found && std::tie(found->program, found->page, found->subIndex) ==
                          std::tie(entry.program, entry.page, entry.subIndex);
    };
  };
  for (const CaptionEntry& entry : captionTable()) {
    const Outline found = findTopics(outline, otherNames, entry.caption);
    EXPECT_TRUE(std::ranges::any_of(leavesOf(found), opensTheSame(entry))) << entry.caption;
    // The first letter counts in either case, umlauts too.
    EXPECT_EQ(findTopics(outline, otherNames, platform::withFirstCaseSwapped(entry.caption)), found) << entry.caption;
  }
  // A name that only a search shows opens its topic.
  driver.key("F6");
  driver.set("Suchbegriff", "neun-Punkte");
  driver.click("Suche starten");
  EXPECT_THAT(driver.items("Themen"), ElementsAre("Dreieckslehre", "Besondere Punkte und Linien", "Neun-Punkte-Kreis"));
  driver.select("Themen", 2);
  driver.click("Teilprogramm starten");
  EXPECT_TRUE(driver.has("Feuerbach-Kreis"));
}

// Both finding windows take a word in any letter case, with or without its umlauts and accents, a heading of the
// topic list, and a line of the keyword list as it stands.
TEST_F(MainWindow, TheFindingWindowsTakeWordsAsUsersTypeThem) {
  driver.key("F6");
  for (const char* word : {"MOEBIUSBAND", "mobiusband", "Möbiusband"}) {
    driver.set("Suchbegriff", word);
    driver.key("Enter");
    EXPECT_THAT(driver.items("Themen"), Contains("Möbiusband als Parameterfläche")) << word;
  }
  driver.set("Suchbegriff", "poincare");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Themen"), Contains("Poincaré-Scheibe"));
  driver.set("Suchbegriff", "Stochastik");
  driver.key("Enter");
  const std::vector<std::string> below = driver.items("Themen");
  ASSERT_FALSE(below.empty());
  EXPECT_EQ(below.front(), "Stochastik");
  EXPECT_GT(below.size(), 20u);
  // A calculator by the title of its page, and Enter shows the page.
  driver.set("Suchbegriff", "standardbuchnummer");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Themen"), Contains("IP ISBN"));
  driver.set("Themen", "IP ISBN");
  driver.click("Teilprogramm starten");
  EXPECT_EQ(lexicon().keyword(), "ISBN");
  EXPECT_TRUE(lexicon().store().page(*lexicon().store().indexOf("ISBN")).calculation);
  driver.key("F6");
  // The calculators' button still lists the calculators alone, although "ip " stands in "Prinzip von …".
  driver.click("Berechnungen im Lexikon");
  const std::vector<std::string> calculators = driver.items("Themen");
  EXPECT_EQ(std::ranges::count_if(calculators, [](const std::string& node) { return node.starts_with("IP "); }), 603);
  for (const std::string& node : calculators) EXPECT_FALSE(platform::contains(node, "Prinzip")) << node;
  driver.set("Suchbegriff", "IP ");  // typed, as the button puts it
  driver.click("Suche starten");
  EXPECT_EQ(driver.items("Themen"), calculators);
  driver.close();

  driver.key("F2");
  driver.set("1. Suchwort", "Feuerbach-Kreis (Thema)");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains(topicLine("Feuerbach-Kreis")));
  driver.set("1. Suchwort", "feuerbach kreis ");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains(topicLine("Feuerbach-Kreis")));
  driver.set("1. Suchwort", "POINCARE");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains(topicLine("Poincaré-Scheibe")));
}

// The count under the search words says which list it counts, and the whole lists stand under empty fields, so that
// a word left from a search does not seem to have found nothing.
TEST_F(MainWindow, TheSearchWindowNamesTheListItCounts) {
  driver.key("F2");
  driver.set("1. Suchwort", "Kardioide");
  driver.key("Enter");
  EXPECT_THAT(driver.text("Anzahl"), StartsWith("Suche: "));
  driver.key("Esc");
  driver.key("F11");
  EXPECT_EQ(driver.text("1. Suchwort"), "");
  EXPECT_EQ(driver.text("Anzahl"), "Lesezeichen: 0 Einträge");
  driver.set("1. Suchwort", "Kardioide");
  driver.set("2. Suchwort", "Kreis");
  driver.click("Stichwortliste");
  EXPECT_THAT(driver.text("Anzahl"), StartsWith("Stichwortliste: "));
  EXPECT_EQ(driver.text("1. Suchwort"), "");
  EXPECT_EQ(driver.text("2. Suchwort"), "");
}

// A word that names a topic exactly puts it first and chooses it, before the topics that merely hold the word, and
// Enter opens what the search chose.
TEST_F(MainWindow, TheProgramListChoosesTheTopicThatTheWordNames) {
  driver.key("F6");
  driver.set("Fenster automatisch schließen", 0);
  for (const char* word : {"kurvendiskussion", "Kurvendiskussion", "KURVENDISKUSSION "}) {
    driver.set("Suchbegriff", word);
    driver.key("Enter");
    const std::vector<std::string> found = driver.items("Themen");
    const auto exact = std::ranges::find(found, "Kurvendiskussion");
    const auto reverse = std::ranges::find(found, "Umgekehrte Kurvendiskussion");
    ASSERT_NE(exact, found.end()) << word;
    EXPECT_TRUE(reverse == found.end() || exact < reverse) << word;
    EXPECT_EQ(driver.text("Themen"), "Kurvendiskussion") << word;
  }
  driver.key("Enter");
  EXPECT_EQ(driver.windowCount(), 3);
  driver.close();
  // One hit is chosen too, and the second Enter opens it.
  driver.set("Suchbegriff", "hitori");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Themen"), "Hitori");
  driver.key("Enter");
  EXPECT_EQ(driver.info(1).caption, "Hitori");
}

TEST_F(MainWindow, TheProgramListIsUsedByKeyboardAlone) {
  driver.key("F6");
  driver.set("Fenster automatisch schließen", 0);
  driver.set("Suchbegriff", "hitori");
  driver.key("Enter");
  // Down leads from the search field onto the first topic found, and Enter opens it.
  driver.key("Down");
  EXPECT_TRUE(driver.info("Themen").control->focused());
  EXPECT_EQ(driver.text("Themen"), "Hitori");
  EXPECT_THAT(driver.text("Pfad"), HasSubstr("Hitori"));
  // Up over the headings leads back to the search field, and Down onto the topic again.
  for (int press = 0; press < 5 && driver.info("Themen").control->focused(); ++press) driver.key("Up");
  EXPECT_TRUE(driver.info("Suchbegriff").control->focused());
  driver.key("Down");
  EXPECT_EQ(driver.text("Themen"), "Hitori");
  driver.key("Enter");
  EXPECT_EQ(driver.info(1).caption, "Hitori");  // the heading
  driver.close();
  // Tab leads round the side panel into the tree and back to the search field.
  driver.set("Suchbegriff", "Morley");
  driver.key("Enter");
  for (int press = 0; press < 6 && !driver.info("Themen").control->focused(); ++press) driver.key("Tab");
  ASSERT_TRUE(driver.info("Themen").control->focused());
  driver.key("Down");
  driver.key("Down");
  driver.key("Enter");
  EXPECT_TRUE(driver.has("Morley-Dreieck"));
  driver.close();
  driver.key("Tab");
  EXPECT_TRUE(driver.info("Suchbegriff").control->focused());
}

TEST_F(MainWindow, TheSearchFindsTheTopicsWhoseCaptionsHoldTheWords) {
  driver.key("F2");
  driver.set("1. Suchwort", "Feuerbach");
  driver.key("Enter");
  const std::vector<std::string> hits = driver.items("Fundstellen");
  for (const char* topic : {"Feuerbach-Kreis", "Feuerbach-Hyperbel", "Feuerbach-Hypozykloiden"})
    EXPECT_THAT(hits, Contains(topicLine(topic)));
  // The pages that hold the word stay among the hits.
  driver.set("1. Suchwort", "Kardioide");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"),
              testing::IsSupersetOf({std::string("Epizykloide"), topicLine("Kardioidenkonstruktion")}));
  // Both words in one caption, the first letter in either case; Enter opens the topic.
  driver.set("1. Suchwort", "hitori");
  driver.set("2. Suchwort", "");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains(topicLine("Hitori")));
  driver.set("1. Suchwort", "Feuerbach");
  driver.set("2. Suchwort", "Kreis");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains(topicLine("Feuerbach-Kreis")));
  EXPECT_THAT(driver.items("Fundstellen"), testing::Not(Contains(topicLine("Feuerbach-Hyperbel"))));
  driver.set("Fundstellen", "Feuerbach-Kreis (Thema)");
  driver.key("Enter");
  EXPECT_TRUE(driver.has("Feuerbach-Kreis"));
}

TEST_F(MainWindow, TheKeywordListHoldsEveryCaptionAndOpensItsTopic) {
  driver.key("F3");
  const std::vector<std::string> lines = driver.items("Fundstellen");
  const std::set<std::string> shown(lines.begin(), lines.end());
  // Every caption that opens something: all of them, where the side programs are installed.
  const Launcher launcher(program->mainWindow(), allTopicPrograms());
  for (const CaptionEntry& entry : captionTable()) {
    EXPECT_EQ(shown.contains(topicLine(entry.caption)), launcher.opens(entry.caption)) << entry.caption;
  }
  // The keywords are all there still, and the list stays in its order.
  for (const std::string& keyword : lexicon().store().keywords()) EXPECT_TRUE(shown.contains(keyword)) << keyword;
  EXPECT_TRUE(std::ranges::is_sorted(lines, platform::germanLess));

  // A click on a topic leaves the page; a double click or Enter opens the topic.
  const std::string page = lexicon().keyword();
  driver.set("Fundstellen", "Feuerbach-Kreis (Thema)");
  EXPECT_EQ(lexicon().keyword(), page);
  driver.doubleClick("Fundstellen");
  EXPECT_TRUE(driver.has("Feuerbach-Kreis"));
  driver.close();
  driver.set("Fundstellen", "Morley-Dreieck (Thema)");
  driver.key("Enter");
  EXPECT_TRUE(driver.has("Morley-Dreieck"));
  driver.close();
  // On a keyword, Enter still searches.
  driver.set("1. Suchwort", "cavalieri");
  driver.set("Fundstellen", "Rauminhalt");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Fundstellen"), Contains("Rauminhalt"));
}

/// The number after "name = " among the texts drawn on the window's picture; nothing if none is drawn.
std::optional<double> drawnNumber(const ui::Driver& driver, std::string_view name) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind != ui::ControlKind::PaintBox) continue;
    for (const std::string& text : control.items) {
      if (!text.starts_with(std::string(name) + " = ")) continue;
      const std::string number = text.substr(name.size() + 3, text.find(' ', name.size() + 3) - name.size() - 3);
      if (const auto value = platform::parseReal(number)) return static_cast<double>(*value);
    }
  }
  return std::nullopt;
}

double fieldNumber(const ui::Driver& driver, std::string_view field) {
  return static_cast<double>(platform::parseReal(driver.text(field)).value_or(-1));
}

/// The heading of the top window, which names the solid and any scale.
std::string heading(const ui::Driver& driver) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == ui::ControlKind::Panel && !control.caption.empty()) return control.caption;
  }
  return {};
}

/// By how much the lengths of the picture are smaller than those of the solid, as the heading says.
double reduction(const ui::Driver& driver) {
  const std::string text = heading(driver);
  const std::size_t at = text.find("Maßstab ");
  if (at == std::string::npos) return 1;
  const std::vector<std::string> parts = platform::splitWords(text.substr(at + std::string_view("Maßstab ").size()));
  return parts.size() == 3 ? static_cast<double>(platform::toReal(parts[0]) / platform::toReal(parts[2])) : 0;
}

TEST_F(MainWindow, ShowsEachSolidOfTheCalculatorWithTheMeasuresTyped) {
  // Defining measures by their labels, and the dimension fields of the polyhedra that take them.
  const std::map<std::string, std::string> typed = {{"Grundkante a", "1,2"},
                                                    {"Kante a", "1,2"},
                                                    {"Kante b", "0,8"},
                                                    {"Höhe c", "0,5"},
                                                    {"Höhe h", "1,5"},
                                                    {"Deckkante b", "0,5"},
                                                    {"Radius r", "0,9"},
                                                    {"Radius r₁ der Grundfläche", "1,1"},
                                                    {"Radius r₂ der Deckfläche", "0,4"}};
  const std::map<std::string, std::string> polyhedronFields = {
      {"Kante a", "Kante a"}, {"Länge a", "Kante a"}, {"Breite b", "Kante b"}, {"Höhe c", "Höhe c"}};
  driver.menu("Körperberechnung");
  const int solids = static_cast<int>(driver.items("Körperauswahl").size());
  ASSERT_EQ(solids, 30);
  for (int index = 0; index < solids; ++index) {
    driver.select("Körperauswahl", index);
    const std::string solid = driver.info("Körperauswahl").content;
    if (!driver.info("Körper darstellen").enabled) continue;
    if (driver.has("n =")) driver.set("n =", 7);
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string field = "ke" + std::to_string(slot);
      const auto value = typed.find(driver.info(field).caption);
      if (value != typed.end()) driver.set(field, value->second);
    }
    driver.click("Berechnung");
    const double volume = fieldNumber(driver, "Volumen V");
    driver.click("Körper darstellen");
    ASSERT_EQ(driver.windowCount(), 3) << solid;
    if (const std::optional<double> shown = drawnNumber(driver, "Volumen V")) {
      // The picture computes the volume itself, from sliders in hundredths of a centimetre, and at its scale.
      EXPECT_NEAR(*shown / std::pow(reduction(driver), 3), volume, 0.04 * volume) << solid;
    } else {
      EXPECT_EQ(driver.info("Körper").content, solid);
      for (const auto& [field, label] : polyhedronFields) {
        if (driver.has(field)) {
          EXPECT_EQ(driver.text(field), typed.at(label)) << solid << ": " << field;
        }
      }
    }
    driver.close();
  }
  // Measures beyond the sliders are shown at a scale that the heading names.
  driver.set("Körperauswahl", "Zehnseitige Pyramide");
  driver.set("Grundkante a", "3");
  driver.set("Höhe h", "5");
  driver.click("Berechnung");
  const double volume = fieldNumber(driver, "Volumen V");
  driver.click("Körper darstellen");
  EXPECT_THAT(heading(driver), HasSubstr("Maßstab 1 : 5"));
  EXPECT_EQ(driver.text("Seitenzahl"), "10");
  EXPECT_NEAR(drawnNumber(driver, "Volumen V").value_or(0) / std::pow(reduction(driver), 3), volume, 0.04 * volume);
}

TEST_F(MainWindow, PrintsAndExportsThePage) {
  showPage("Satz des Pythagoras");
  const std::size_t jobs = ui::printer::printedFiles().size();
  driver.menu("Lexikonseite drucken");
  ASSERT_EQ(ui::printer::printedFiles().size(), jobs + 1);
  EXPECT_THAT(platform::readFile(ui::printer::printedFiles().back()), testing::StartsWith("%PDF"));

  driver.menu("Text kopieren");
  EXPECT_THAT(driver.text("Text"), HasSubstr("Quadrate über den Katheten"));
  driver.answerFileDialog(userFile("seite.rtf"));
  driver.menu("RTF-Datei speichern");
  driver.key("Esc");
  EXPECT_THAT(platform::readFile(userFile("seite.rtf")), testing::StartsWith("{\\rtf1"));
  EXPECT_FALSE(platform::fileExists(userFile("rtf.000")));
}

// Down leads from a search field into the hits and on, Up back to the field, Enter opens the line, Esc closes.
TEST_F(MainWindow, TheSearchWindowIsUsedByKeyboardAlone) {
  driver.key("F2");
  driver.set("1. Suchwort", "Wochentag");
  driver.key("Enter");
  const std::vector<std::string> hits = driver.items("Fundstellen");
  ASSERT_GE(hits.size(), 2u);
  driver.key("Down");
  EXPECT_TRUE(driver.info("Fundstellen").control->focused());
  EXPECT_EQ(driver.info("Fundstellen").index, 0);
  EXPECT_EQ(lexicon().keyword(), hits[0]);
  driver.key("Down");
  EXPECT_EQ(lexicon().keyword(), hits[1]);
  driver.key("Enter");  // shows the page, and does not search again
  EXPECT_EQ(driver.items("Fundstellen"), hits);
  EXPECT_EQ(lexicon().keyword(), hits[1]);
  driver.key("Up");
  driver.key("Up");
  EXPECT_TRUE(driver.info("1. Suchwort").control->focused());
  // A topic's line opens its window.
  driver.set("1. Suchwort", "Feuerbach-Kreis");
  driver.key("Enter");
  driver.key("Down");
  ASSERT_EQ(driver.info("Fundstellen").items.at(driver.info("Fundstellen").index), topicLine("Feuerbach-Kreis"));
  driver.key("Enter");
  EXPECT_TRUE(driver.has("Feuerbach-Kreis"));
  driver.close();
  driver.key("F3");
  driver.key("Esc");
  EXPECT_EQ(driver.topWindow(), &program->mainWindow());
}

TEST_F(MainWindow, EscClosesTheSearchWindow) {
  showPage("Wochentag eines Datums");
  driver.click("Suche");
  ASSERT_EQ(driver.topWindow()->caption(), "Lexikon (Stichwortliste, Suche)");
  driver.key("Esc");
  EXPECT_EQ(driver.topWindow(), &program->mainWindow());
}

TEST(SearchWindowPlace, KeepsTheRememberedPlaceUnlessItCoversThePage) {
  using ui::Rect;
  constexpr ui::Size kScreen{1920, 1080};
  const Rect page = Rect::fromSize(0, 60, 780, 700);  // text and calculation, left of the keyword list
  const struct {
    ui::Point remembered;
    Rect page;
    ui::Size screen;
    Rect expected;
  } kCases[] = {
      {{1200, 100}, page, kScreen, Rect::fromSize(1200, 100, 400, 520)},    // clear of the page
      {{800, 100}, {}, kScreen, Rect::fromSize(800, 100, 400, 520)},        // no page shown
      {{1800, 900}, page, kScreen, Rect::fromSize(1520, 560, 400, 520)},    // pulled onto the screen
      {{600, 100}, page, kScreen, Rect::fromSize(780, 60, 400, 520)},       // beside the page
      {{600, 100}, page, {1130, 1080}, Rect::fromSize(780, 60, 350, 520)},  // narrower
      {{600, 100}, page.translated({700, 0}), {1500, 900}, Rect::fromSize(300, 60, 400, 520)},  // on the left
      {{600, 100}, page, {1000, 700}, Rect::fromSize(670, 60, 330, 520)},                       // no room: at the edge
  };
  for (const auto& [remembered, shown, screen, expected] : kCases) {
    const Rect place = searchWindowPlace(remembered, shown, screen, 330);
    EXPECT_EQ(place, expected) << remembered.x << "," << remembered.y;
  }
}

TEST_F(MainWindow, AnEmptyListOfAdditionalTextsHasNoMenuEntry) {
  ASSERT_FALSE(hasDocuments());  // the library holds none
  for (const ui::MenuInfo& item : driver.menuItems()) EXPECT_FALSE(item.visible && item.caption == "Zusatztexte");
}

TEST_F(MainWindow, ASiblingProgramHasAMenuEntryAndAKeyOnlyWhereItIsInstalled) {
  const auto hasEntry = [this] {
    return std::ranges::any_of(
        driver.menuItems(), [](const ui::MenuInfo& item) { return item.visible && item.caption == "Taschenrechner"; });
  };
  driver.key("F9");
  EXPECT_EQ(driver.message(), "");
  EXPECT_FALSE(hasEntry());

  quit();
  const platform::TemporaryFolder folder;
  const support::Override<std::string> programs(base::programmordner, folder.path());
  const std::string calculator = folder.path() + "rechner";
  platform::writeFile(calculator, "#!/bin/sh\n");
  std::filesystem::permissions(calculator, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  start();
  EXPECT_TRUE(hasEntry());
  driver.key("F9");
  EXPECT_EQ(driver.message(), "");
  EXPECT_THAT(ui::recordedLaunches(), Contains(calculator));
  quit();
  start();
}

TEST_F(MainWindow, EveryCaptionOpensSomethingAndNoMenuIsTallerThanASmallScreen) {
  const Launcher launcher(program->mainWindow(), allTopicPrograms());
  // For a window with pages, that includes that the page exists.
  for (const CaptionEntry& entry : captionTable()) {
    EXPECT_TRUE(launcher.opens(entry.caption))
        << entry.caption << ": program " << entry.program << ", page " << entry.page;
  }
  std::map<std::string, std::set<std::string>> itemsOfMenu;
  for (const MenuEntry& entry : launcher.captions().menu()) {
    std::string menu;
    for (const std::string& name : entry.path) {
      itemsOfMenu[menu].insert(name);
      menu += "/" + name;
    }
    itemsOfMenu[menu].insert(entry.caption);
  }
  for (const auto& [menu, items] : itemsOfMenu) EXPECT_LE(items.size(), 26u) << menu;
}

TEST(Launcher, PreselectsForTheWindowAndResetsEvenAfterAFailure) {
  ui::Form mainWindow;
  std::vector<std::string> seen;
  const auto record = [&] {
    seen.push_back(fmt::format("{} {} {}", base::menuetext, base::seitenwahl, base::unterwahl));
    if (base::seitenwahl == 9) throw std::runtime_error("broken");
  };
  Launcher launcher(mainWindow, {base::commandProgram(53, record)});
  launcher.teilprogrammstarten({"Fläche", 53, 3, 4});
  launcher.teilprogrammstarten({"Torus", 205, 7, 7});
  launcher.teilprogrammstarten({"Nichts", 150, 1, 1});
  EXPECT_THROW(launcher.teilprogrammstarten({"Fehler", 53, 9, 0}), std::runtime_error);
  EXPECT_THAT(seen, ElementsAre("Fläche 3 4", "Torus 0 4", "Fehler 9 0"));
  EXPECT_EQ(base::seitenwahl, base::kNoPreselection);
  EXPECT_EQ(base::menuetext, "");
}

TEST(Launcher, MakesAModelessWindowOnce) {
  ui::Form mainWindow;
  bool exists = false;
  Launcher launcher(mainWindow, {base::modelessProgram<ui::Form>(80, exists)});
  ui::Driver driver;
  for (int i = 0; i < 2; ++i) driver.run([&] { launcher.teilprogrammstarten({"Rechner", 80}); });
  EXPECT_TRUE(exists);
  EXPECT_EQ(driver.windowCount(), 1);
}

TEST(PlotLink, FillsThePlotListOrTheSurfaceRequest) {
  const auto listFor = [](std::string_view data) {
    EXPECT_EQ(preparePlot(data).program, 4);
    platform::Lines lines;
    for (base::zeichenlisteanfang(); !base::zeichenlisteende();) lines.push_back(base::zeichenlistetextlesen());
    return platform::join(lines, ",");
  };
  EXPECT_EQ(listFor("X;SIN(X)"), "#F, ,#F,X,#F,SIN(X)");
  EXPECT_THAT(listFor("~kCOS(K)|K"), HasSubstr("#K, ,-3.14159"));
  EXPECT_EQ(terms::termspeicher.terme[7], "K");
  EXPECT_THAT(listFor("~~;2W"), testing::AllOf(HasSubstr("#P, ,-6.28318"), HasSubstr("#W, ,-6.28318")));
  EXPECT_EQ(terms::termspeicher.terme[8], "W");

  EXPECT_EQ(preparePlot("KZ^2").program, 89);
  EXPECT_EQ(base::surfaceRequest.term, "Z^2");
  EXPECT_TRUE(base::surfaceRequest.complex);
}

}  // namespace
}  // namespace shell
