#include <gmock/gmock.h>

#include <cstdio>

#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/minorplanets/town_page.h"
#include "astro/windows/positions/positions_window.h"
#include "astro/windows/rotatingmap/rotating_map_window.h"
#include "astro/windows/sky/sky_window.h"
#include "astro/windows/starmap/star_map_start.h"
#include "astro/windows/starmap/star_map_window.h"
#include "base/folders.h"
#include "base/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/font.h"
#include "support/damaged_files.h"
#include "support/override.h"

namespace astro {
namespace {

using support::Override;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class SkyWindows : public testing::Test {
 protected:
  SkyWindows() {
    setObserver({"Berlin, D", {52.52, 13.405}, 1});
    platform::fixClock({2025, 1, 10, 21, 0, 0});
  }
  ~SkyWindows() override { setObserver({}); }

  void openTool(TastroF37::Page page) {
    const Override<int> preselection(base::seitenwahl, page);
    driver.open<TastroF37>();
  }

  ui::Point middleOf(const char* box) const {
    const ui::Size size = driver.info(box).size;
    return {size.width / 2, size.height / 2};
  }

  void expectMessage(const char* piece) {
    ASSERT_THAT(driver.message(), HasSubstr(piece));
    driver.click("OK");
  }

  platform::TemporaryFolder folder;
  Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST_F(SkyWindows, TheStarMapOpensAtTheGivenPlaceAndTellsAboutWhatIsClicked) {
  driver.run([] { showStarMapAt({78.68, -8.2}); });
  driver.mouse("Sternkarte", middleOf("Sternkarte"));
  EXPECT_THAT(driver.dump(), testing::AllOf(HasSubstr("Ori Beta,Rigel"), HasSubstr("Sternbild: Orion")));
  driver.click("OK");

  driver.menu("Planetenliste");
  driver.click("Zentrieren");
  expectMessage("Rektaszension");
  for (const auto& [body, sheet] : {std::pair{"Mars", "Planeteninformationen"},
                                    {"Mond", "Aktuelle Mondparameter"},
                                    {"Sonne", "Aktuelle Sonnenparameter"}}) {
    driver.set("Objekte", body);
    driver.click("Zentrieren");
    driver.mouse("Sternkarte", middleOf("Sternkarte"));
    EXPECT_EQ(driver.title(), sheet);
    driver.key("Esc");
  }
}

TEST_F(SkyWindows, TheSheetsOfTheMapsKnowSummerTime) {
  platform::fixClock({2024, 6, 21, 12, 0, 0});
  driver.open<TForm31>();
  driver.menu("Planetenliste");
  driver.set("Objekte", "Mond");
  driver.click("Zentrieren");
  driver.mouse("Sternkarte", middleOf("Sternkarte"));
  EXPECT_THAT(driver.items("Werte"), IsSupersetOf({"Weltzeit\t10:00:00", "Lokale Zeit\t12:00:00 ; 21.06.2024"}));
  driver.key("Esc");
  driver.set("Objekte", " Sonne");
  driver.click("Zentrieren");
  driver.mouse("Sternkarte", middleOf("Sternkarte"));
  // Published for Berlin: sunrise at 4:43 summer time
  EXPECT_THAT(driver.items("Werte"), Contains(testing::MatchesRegex("Sonnenaufgang\t04:4[234]:[0-9]{2} Uhr")));
  EXPECT_THAT(driver.items("Werte"), Contains("Zeit\t12:00:00 Uhr, UT+2 h"));
}

TEST_F(SkyWindows, TheStarMapKeepsTheConstellationLinesAsTheUserLeftThem) {
  const auto linesTicked = [this] {
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.caption == "Sternbildlinien") return item.checked;
    }
    return false;
  };
  driver.open<TForm31>();
  EXPECT_TRUE(linesTicked());
  driver.menu("Sternbildlinien");
  driver.close();
  driver.open<TForm31>();
  EXPECT_FALSE(linesTicked());
  driver.menu("Sternbildlinien");
}

TEST_F(SkyWindows, TheStarMapRunsAtTheSpeedItNamesAndFollowsTheChosenBody) {
  driver.open<TForm31>();
  EXPECT_EQ(driver.text("Zeitschritt"), "6 Stunden");
  driver.set("Zentrum", "Mond");
  driver.key("F2");
  driver.tick(40);
  EXPECT_THAT(driver.items("Sternkarte"), IsSupersetOf({" 20.1.2025 ", "Mond"}));
}

TEST_F(SkyWindows, AYearTheStarMapRefusesIsSaidInLinesThatFitTheMap) {
  driver.open<TForm31>();
  driver.resize({1, 1});  // the smallest the window allows
  driver.menu("Planetenliste");
  driver.set("Jahr", std::string(10'000, '9'));
  driver.click("im Jahr");
  // Each line of the sentence fits the map, however narrow.
  const std::vector<std::string> lines = driver.items("Sternkarte");
  const int mapWidth = driver.info("Sternkarte").size.width;
  for (const std::string& line : lines) EXPECT_LE(ui::textWidth({.size = 11}, line), mapWidth) << line;
  EXPECT_EQ(platform::join(lines, " "), "„9999999999999999999999999999999999999999…“ ist für Jahr zu groß.");
}

TEST_F(SkyWindows, TheCurrentSkyStepsTurnsAndKeepsItsSettings) {
  platform::writeDataLines(folder.path("qindor.ini"), {"[Zorvabuch]", "Ort=Berlin"});
  driver.open<TForm31h>();
  EXPECT_THAT(driver.items("Himmel"), IsSupersetOf({"Berlin, D, 10.01.2025 21:00:00", "Jupiter"}));
  driver.key("F2");
  driver.tick(180);
  EXPECT_THAT(driver.items("Himmel"), Contains("Berlin, D, 11.01.2025 00:00:00"));

  const ui::Size size = driver.info("Himmel").size;
  driver.set("Azimut", -170);
  driver.menu("Sterninformationen anzeigen");
  driver.drag("Himmel", {0, 50}, {size.width / 2, 50});
  driver.close();
  EXPECT_THAT(platform::readLines(folder.path("qindor.ini")),
              IsSupersetOf({"Ort=Berlin", "[Sternhimmel]", "Azimut=100", "Anzeige=0", "Planeten=1"}));
}

TEST_F(SkyWindows, TheCurrentSkyReadsWhatItCanOfADamagedSettingsFileAndOverwritesNothingItCouldNotRead) {
  const support::DamagedFile settings{.path = folder.path(base::kSettingsFile),
                                      .sound = "[Sternhimmel]\r\nAzimut=45\r\n",
                                      .huge = "[Sternhimmel]\r\n" + std::string(5 << 20, 'x'),
                                      .state = [this] {
                                        std::unique_ptr<TForm31h> window;
                                        driver.run([&] {
                                          window = std::make_unique<TForm31h>();
                                          window->show();
                                        });
                                        while (!driver.messages().empty()) driver.click("OK");
                                        const std::string azimuth = driver.text("Azimut");
                                        driver.closeAll();
                                        driver.run([&] { window.reset(); });
                                        return azimuth;
                                      }};
  for (const support::DamageOutcome& outcome : std::vector<support::DamageOutcome>{
           // Read as far as they can be, and written at the close.
           {support::Damage::Empty, "ist leer", true, false},
           {support::Damage::Truncated, "ist beschädigt (Zeile 1 bricht ab", true, false},
           {support::Damage::Random, "ist beschädigt (Zeile 1 ist weder Abschnitt noch Eintrag)", true, false},
           {support::Damage::Nul, "ist beschädigt (Zeile 1 ist weder Abschnitt noch Eintrag)", true, false},
           {support::Damage::Huge, "ist zu groß"},
           {support::Damage::Folder, ""},  // there are no settings to read, nor to write
           {support::Damage::Unreadable, "kann nicht gelesen werden"}}) {
    support::expectDamageHandled(driver, settings, outcome);
  }
}

TEST_F(SkyWindows, TheCurrentSkyNamesUnusableSettingsAndTakesTheirDefaults) {
  const std::string path = folder.path(base::kSettingsFile);
  platform::writeFile(path, "[Sternhimmel]\nAzimut=100000\nHorizont=abc\nMeridian=1\nPlaneten=2\n");
  const std::string bytes = platform::readFile(path);
  std::unique_ptr<TForm31h> window;
  driver.run([&] {
    window = std::make_unique<TForm31h>();
    window->show();
  });
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text,
              HasSubstr("„" + path + "“ sind Werte nicht brauchbar: Azimut=100000, Horizont=abc, Planeten=2."));
  while (!driver.messages().empty()) driver.click("OK");
  EXPECT_EQ(driver.text("Azimut"), "0");
  const auto ticked = [this](std::string_view caption) {
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.caption == caption) return item.checked;
    }
    ADD_FAILURE() << caption;
    return false;
  };
  EXPECT_TRUE(ticked("Meridian"));  // the sound value holds
  EXPECT_EQ(platform::readFile(path), bytes);
  driver.closeAll();
  driver.run([&] { window.reset(); });
  EXPECT_FALSE(platform::fileExists(path + ".beschädigt"));
}

TEST_F(SkyWindows, TheRotatingMapStepsAcrossMidnightAndRefusesABadDate) {
  driver.open<TpForm8>();
  for (int hour = 0; hour < 3; ++hour) driver.click("1 Stunde weiter");
  EXPECT_EQ(driver.text("Tag") + " " + driver.text("Stunde") + ":" + driver.text("Minute"), "11 0:0");
  driver.menu("Ekliptik");
  EXPECT_THAT(driver.items("Sternkarte"), Not(Contains("Jupiter")));
  driver.menu("Ekliptik");
  driver.set("Monat", "13");
  driver.key("F2");
  driver.tick(3);
  expectMessage("kein gültiges Datum");
  EXPECT_FALSE(driver.hasRunningTimer());
  // The sky of the last good time is no answer to the refused one.
  EXPECT_THAT(driver.items("Sternkarte"), Not(Contains("Nord")));
  EXPECT_THAT(platform::join(driver.items("Sternkarte"), " "), HasSubstr("kein gültiges Datum"));
  driver.set("Monat", "1");
  driver.click("Datum übernehmen");
  EXPECT_THAT(driver.items("Sternkarte"), Contains("Nord"));
}

TEST_F(SkyWindows, PlanetPositionsAreLabelledWithTheirOwnDateInAnyZone) {
  base::zeitzone = -8;
  driver.open<TForm26>();
  EXPECT_EQ(driver.text("gezeigtes Datum"), " 10.1.2025 ");
  EXPECT_EQ(driver.text("JD"), "JD 2460686");
  EXPECT_THAT(driver.items("Positionen"), Contains(StartsWith("Sonne\t19h27\t-21°5")));
  driver.set("Jahr", "2030");
  driver.key("Tab");  // five years and a leap day later
  EXPECT_EQ(driver.text("JD"), "JD 2462512");
}

TEST_F(SkyWindows, TheMinorPlanetTableStartsWithCeresAndIsClearedByBadInput) {
  openTool(TastroF37::kMinorPlanets);
  const std::vector<std::string> lines = driver.items("Ephemeride");
  ASSERT_EQ(lines.size(), 2 + 366);
  EXPECT_EQ(lines[0], "Ephemeriden für\t1 Ceres");
  EXPECT_THAT(lines.back(), StartsWith("10.01.2026 0h\t"));
  driver.set("Monat", "0");
  driver.key("Enter");
  expectMessage("kein gültiges Datum");
  EXPECT_THAT(driver.items("Ephemeride"), IsEmpty());  // no table of the last date stays as if it answered this one

  // Six-hour steps from the last midnight of the calendar: three lines, and the field says so.
  driver.set("Anfangstag", "31");
  driver.set("Monat", "12");
  driver.set("Jahr", "9999");
  driver.set("Schrittweite in Stunden", "6");
  driver.set("Anzahl der Tabelleneinträge", "10");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Anzahl der Tabelleneinträge"), "2");
  EXPECT_THAT(driver.items("Ephemeride").back(), StartsWith("31.12.9999 12h\t"));
}

TEST_F(SkyWindows, TheObservationsOf1805GiveTheOrbitOfCeres) {
  openTool(TastroF37::kOrbit);
  driver.click("Beispiel von 1805");
  driver.key("Enter");
  EXPECT_THAT(driver.text("Protokoll"),
              testing::AllOf(HasSubstr("Julianisches Datum\t2380570.51\t2380704.42\t2380830.35"),
                             HasSubstr("a[AE]\t2.7"), HasSubstr("Bahnneigung i\t10.6")));

  const auto protocolFor = [this](const char* declination) {
    driver.cell("Beobachtungen", 3, 6, declination);
    driver.key("Enter");
    return driver.text("Protokoll");
  };
  driver.click("Beispiel von 2003");
  EXPECT_EQ(protocolFor("-0 30 0"), protocolFor("0 -30 0,0"));
  EXPECT_NE(protocolFor("-0 30 0"), protocolFor("0 30 0"));
  EXPECT_THAT(protocolFor(""), StartsWith("fehlerhafte Parameter!"));
}

// The doubt about an eccentricity beyond 1.1 writes its bound with the decimal mark, as the elements above it do.
TEST_F(SkyWindows, TheDoubtAboutAnUnphysicalOrbitFollowsTheDecimalMark) {
  const Override<bool> decimalComma(base::dezimalkomma, true);
  openTool(TastroF37::kOrbit);
  driver.click("Beispiel von 1805");
  driver.cell("Beobachtungen", 2, 6, "1");
  driver.set("Äquinoktium der Koordinaten", "0");
  driver.set("gewünschtes Äquinoktium", "0");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Protokoll"), Contains("vermutlich unphysikalische Lösung (e>1,1)"));
}

/// Clicks a button that replaces the observations, letting go of what the test has typed into them.
void clickLettingGo(ui::Driver& driver, std::string_view button) {
  driver.click(button);
  if (driver.message().find("nicht gespeichert") != std::string::npos) driver.click("Ja");
}

TEST_F(SkyWindows, AnObservationCellThatHoldsNoValueIsNamed) {
  openTool(TastroF37::kOrbit);
  const std::tuple<int, int, std::string, const char*> cases[] = {
      {1, 1, "abc", "„abc“ ist für Tag der Beobachtung 1 keine ganze Zahl."},
      {2, 4, "1/0", "„1/0“ ist für Uhrzeit der Beobachtung 2 keine Zahl."},
      {2, 4, "1e308", "Uhrzeit der Beobachtung 2: erlaubt sind Werte von -8784 bis 8784."},
      {3, 5, "6 x 57", "„6 x 57“ ist für Rektaszension der Beobachtung 3 keine Koordinate."},
      {3, 6, "22 75 0", "„22 75 0“ ist für Deklination der Beobachtung 3 keine Koordinate."},
      {1, 6, std::string(10'000, '9'),
       "„9999999999999999999999999999999999999999…“ ist für Deklination der Beobachtung 1 keine Koordinate."},
  };
  for (const auto& [column, row, text, message] : cases) {
    clickLettingGo(driver, "Beispiel von 1805");
    driver.cell("Beobachtungen", column, row, text);
    driver.key("Enter");
    expectMessage(message);
    EXPECT_EQ(driver.text("Protokoll"), "") << text;
  }
  clickLettingGo(driver, "Beispiel von 1805");
  driver.set("gewünschtes Äquinoktium", "zweitausend");
  driver.key("Enter");
  expectMessage("„zweitausend“ ist für gewünschtes Äquinoktium keine ganze Zahl.");
}

TEST_F(SkyWindows, ObservationFilesComeBackAndDamagedOnesChangeNothing) {
  openTool(TastroF37::kOrbit);
  const std::string saved = driver.text("Beobachtungen");
  driver.answerFileDialog(folder.path("mars.gau"));
  driver.click("Beobachtungen speichern");
  clickLettingGo(driver, "Beispiel von 1805");
  driver.answerFileDialog(folder.path("mars.gau"));
  driver.click("Beobachtungen laden");
  EXPECT_EQ(driver.text("Beobachtungen"), saved);

  platform::writeDataLines(folder.path("short.owa"), {"1", "2", "3"});
  driver.answerFileDialog(folder.path("short.owa"));
  driver.click("Beobachtungen laden");
  expectMessage("keine Beobachtungsdaten");
  EXPECT_EQ(driver.text("Beobachtungen"), saved);

  // What loading would refuse is not saved, so that no file of observations is written that cannot be opened again.
  const std::tuple<int, int, std::string, const char*> unstorable[] = {
      {2, 5, "6h 23m", "Rektaszension der Beobachtung 2 enthält „6h 23m“"},
      {3, 1, std::string(101, '1'), "Tag der Beobachtung 3 ist länger als 100 Zeichen"},
  };
  for (const auto& [column, row, text, message] : unstorable) {
    clickLettingGo(driver, "Beispiel von 2003");
    driver.cell("Beobachtungen", column, row, text);
    driver.answerFileDialog(folder.path("typo.gau"));
    driver.click("Beobachtungen speichern");
    expectMessage(message);
    EXPECT_FALSE(platform::fileExists(folder.path("typo.gau"))) << text;
  }
  clickLettingGo(driver, "Beispiel von 2003");
  driver.set("gewünschtes Äquinoktium", "J2000");
  driver.click("Beobachtungen speichern");
  expectMessage("gewünschtes Äquinoktium enthält „J2000“");
}

TEST_F(SkyWindows, TownsShowTheirTimesOrADash) {
  openTool(TastroF37::kGermanPlaces);
  EXPECT_EQ(driver.text("Ort"), "Berlin, D");
  EXPECT_THAT(driver.items("Daten").at(0), StartsWith("Sonnenaufgang\t08:13"));
  EXPECT_EQ(driver.text("Sonnenzeit"), "20:53:38");  // 20 h UT, and Berlin lies 13.4105° east
  platform::fixClock({2024, 6, 21, 12, 0, 0});       // summer time: 10 h UT
  driver.set("Datum", "2024-06-21");
  EXPECT_EQ(driver.text("Sonnenzeit"), "10:53:38");
  EXPECT_TRUE(driver.has("Daten für den 21.Juni 2024, Zeiten in MESZ"));
  EXPECT_THAT(driver.items("Daten"), Contains("Astronomische Abenddämmerung\t-"));
  EXPECT_THAT(townFacts({50, 15}, {2024, 6, 21}, {50, 0}), Contains("Sonnenzeitdifferenz\t-01:00:00 h"));
}

/// The minutes after midnight of a time line "caption\t4:9 Uhr" or "caption\t04:43:07  Uhr".
int minutesOf(const platform::Lines& lines, std::string_view caption) {
  const auto line =
      std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(std::string(caption) + "\t"); });
  int hours = -1, minutes = -1;
  if (line == lines.end() || std::sscanf(line->c_str() + caption.size() + 1, "%d:%d", &hours, &minutes) != 2) return -1;
  return 60 * hours + minutes;
}

TEST(TownFacts, EveryTimeIsOnTheLocalDateAndItsSummerTime) {
  constexpr GeoPoint kBerlin{52.52, 13.405};
  const platform::Lines june21 = townFacts(kBerlin, {2024, 6, 21}, kBerlin);
  EXPECT_NEAR(minutesOf(june21, "Sonnenaufgang"), 4 * 60 + 43, 1);  // published, summer time
  // Published 5:14; the planets' times take them to stand still for the day and leave out refraction.
  EXPECT_NEAR(minutesOf(june21, "Merkur Aufgangszeit"), 5 * 60 + 14, 8);
  // The Moon was full at 1:08 UT on 22 June, so it culminates about midnight: on 21 June shortly after 0:00, not on the
  // next night, and a lunar day of about 24 h 50 min later on 22 June.
  const int transit21 = minutesOf(june21, "Mondkulmination");
  const int transit22 = minutesOf(townFacts(kBerlin, {2024, 6, 22}, kBerlin), "Mondkulmination");
  EXPECT_GE(transit21, 0);
  EXPECT_LT(transit21, 60);
  EXPECT_NEAR(24 * 60 + transit22 - transit21, 24 * 60 + 50, 20);
}

TEST_F(SkyWindows, TheDiscMultiplies) {
  openTool(TastroF37::kDisc);
  EXPECT_EQ(driver.text("Rechnung"), "1 · 1-3-3");
  const ui::Point middle = middleOf("Scheibe");
  const int outerDisc = middle.y * 4 / 5;
  driver.drag("Scheibe", middle + ui::Point{-outerDisc, 0}, middle + ui::Point{0, -outerDisc});
  EXPECT_EQ(driver.text("Rechnung"), "1-7-8 · 7-5");  // a quarter of a turn is the fourth root of 10
  EXPECT_EQ(driver.text("Ergebnis"), "= 1-3-3");
}

TEST_F(SkyWindows, ThePlanetCalendarCountsYearsAndFindsTheNextBirthday) {
  openTool(TastroF37::kPlanetCalendar);
  driver.set("Geburtsdatum", "2000-02-29");
  driver.set("Zieldatum", "2000-05-27");
  EXPECT_THAT(driver.items("Planeten"), IsSupersetOf({"1 Merkurjahre", "88 Erdtage", "28.02.2001"}));
}

TEST_F(SkyWindows, WorkDaysAndTheHolidaysOfARegion) {
  openTool(TastroF37::kWorkDays);
  driver.set("Arbeitstage", "Sachsen");
  EXPECT_THAT(driver.items("Arbeitstage"), Contains("Sachsen\t253   (8)"));
  EXPECT_THAT(driver.items("Liste der Feiertage"), Contains("2015/11/18  Mi\tBuß- und Bettag"));
  // Saturday, not the two letters of "Sonnabend"
  EXPECT_THAT(driver.items("Liste der Feiertage"), Contains(StartsWith("2015/12/26  Sa\t")));
  // A range that ends before it begins holds no working days, and says why.
  driver.set("ab", "2016-01-01");
  EXPECT_THAT(driver.items("Arbeitstage"),
              testing::ElementsAre(testing::_, "Der letzte Tag, 31.12.2015, liegt vor dem ersten, 01.01.2016."));
  EXPECT_THAT(driver.items("Liste der Feiertage"), IsEmpty());
}

}  // namespace
}  // namespace astro
