#include <gmock/gmock.h>

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/earth/places.h"
#include "astro/planets/planet_table.h"
#include "astro/windows/angle_reading.h"
#include "astro/windows/distances/distances_window.h"
#include "astro/windows/ephemeris/ephemeris_rows.h"
#include "astro/windows/sheets/sheet_texts.h"
#include "astro/windows/workbench/moon_texts.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace astro {
namespace {

using support::Override;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const Place kBerlin{"Berlin, D", {52.52, 13.405}, 1};

class EarthWindows : public testing::Test {
 protected:
  EarthWindows() { setObserver(kBerlin); }
  ~EarthWindows() override { setObserver({}); }

  template <class Window = TForm37>
  Window& open(int page) {
    const Override preselection(base::seitenwahl, page);
    return driver.open<Window>();
  }

  void type(std::initializer_list<std::pair<const char*, const char*>> entries) {
    for (const auto& [field, text] : entries) driver.set(field, text);
  }

  /// The text of the open message box, which is then closed.
  std::string dismissMessage() {
    const std::string message = driver.message();
    if (!message.empty()) driver.click("OK");
    return message;
  }

  std::string labelStartingWith(std::string_view start) const {
    for (const ui::ControlInfo& control : driver.controls()) {
      if (control.kind == ui::ControlKind::Label && control.caption.starts_with(start)) return control.caption;
    }
    return {};
  }

  platform::TemporaryFolder folder;
  Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST_F(EarthWindows, AClickOnTheMapBecomesAPlaceInBothFilesAndLeavesTheObserverAlone) {
  const Override comma(base::dezimalkomma, true);
  open(TForm37::kPlaceLibrary);
  driver.mouse("Karte", {23, 21});
  // The north-west corner of the map, off the coast of East Frisia.
  const auto shown = [this](const char* field) {
    return std::stod(platform::replaceAll(driver.text(field), ",", "."));
  };
  const double latitude = shown("geografische Breite in °"), longitude = shown("geografische Länge in °");
  EXPECT_NEAR(latitude, 55, 0.2);
  EXPECT_NEAR(longitude, 6, 0.2);
  type({{"aktueller Ort", "Berlin"}, {"Zeitzone (MOZ=UT+...)", "5,5"}});
  driver.click("Ort einfügen");
  EXPECT_THAT(base::stringsverpacktladen(folder.path("mort.c00")),
              Contains(fmt::format("Berlin\t{}\t{}\t5.5", latitude, longitude)));
  EXPECT_EQ(base::stringsverpacktladen(folder.path("mort1.c00")), PlaceList::load().names());
  EXPECT_EQ(observer(), kBerlin);

  driver.click("Ort einfügen");
  EXPECT_THAT(dismissMessage(), HasSubstr("schon vorhanden"));
  driver.click("Ort löschen");
  EXPECT_EQ(PlaceList::load().lines(), PlaceList::delivered().lines());
}

TEST_F(EarthWindows, ThePlaceLibraryKeepsWhatAnotherCopyOfTheProgramAddedMeanwhile) {
  open(TForm37::kPlaceLibrary);
  const auto otherCopyAdds = [this](const Place& place) {
    std::vector<Place> places;
    for (const std::string& line : base::stringsverpacktladen(folder.path("mort.c00")))
      places.push_back(parsePlace(line));
    places.push_back(place);
    const PlaceList list(places);
    base::stringsverpacktspeichern(list.lines(), folder.path("mort.c00"));
  };
  base::stringsverpacktspeichern(PlaceList::delivered().lines(), folder.path("mort.c00"));
  otherCopyAdds({"Aaland, Finnland", {60.1, 19.9}, 2});
  type({{"aktueller Ort", "Zwischenort"},
        {"geografische Breite in °", "50.5"},
        {"geografische Länge in °", "10"},
        {"Zeitzone (MOZ=UT+...)", "1"}});
  driver.click("Ort einfügen");
  EXPECT_THAT(driver.takeMessageLog(), IsEmpty());
  EXPECT_GE(PlaceList::load().indexOf("Aaland, Finnland"), 0);
  EXPECT_GE(PlaceList::load().indexOf("Zwischenort"), 0);

  otherCopyAdds({"Bbbort, D", {51, 11}, 1});
  driver.set("Beobachtungsorte", "Zwischenort\t50.5\t10\t1");
  driver.click("Ort löschen");
  EXPECT_THAT(driver.takeMessageLog(), IsEmpty());
  EXPECT_GE(PlaceList::load().indexOf("Bbbort, D"), 0);
  EXPECT_EQ(PlaceList::load().indexOf("Zwischenort"), -1);
  EXPECT_EQ(base::stringsverpacktladen(folder.path("mort1.c00")), PlaceList::load().names());
}

TEST_F(EarthWindows, APlaceNameIsOneLineAndTheListShowsEachWholePlace) {
  const Override comma(base::dezimalkomma, true);
  open(TForm37::kPlaceLibrary);
  // A paste may bring line breaks along.
  type({{"aktueller Ort", "Aaa\rBbb\n"},
        {"geografische Breite in °", "10"},
        {"geografische Länge in °", "-20"},
        {"Zeitzone (MOZ=UT+...)", "-1"}});
  driver.click("Ort einfügen");
  driver.close();
  open(TForm37::kPlaceLibrary);
  EXPECT_THAT(driver.takeMessageLog(), IsEmpty());
  const std::vector<ui::ControlInfo> controls = driver.controls();
  const auto list = std::ranges::find(controls, "Beobachtungsorte", &ui::ControlInfo::caption);
  ASSERT_NE(list, controls.end());
  EXPECT_THAT(list->items, Contains("Aaa Bbb\t10\t-20\t-1"));
  EXPECT_THAT(list->items, Contains(StartsWith("Sydney, Australien\t-33,")));
  EXPECT_EQ(PlaceList::load().count(), PlaceList::delivered().count() + 1);
}

TEST_F(EarthWindows, EnterSetsTheObserverUnlessANumberIsBad) {
  open(TForm37::kPlaceLibrary);
  driver.set("Beobachtungsorte", "Sydney, Australien");
  driver.key("Enter");
  EXPECT_NEAR(base::geobreite, -33.87, 0.01);
  type({{"aktueller Ort", "Nirgends"}, {"geografische Länge in °", "200"}});
  driver.key("Enter");
  EXPECT_THAT(dismissMessage(), HasSubstr("Länge"));
  EXPECT_EQ(base::beobachtungsort, "Sydney, Australien");
}

TEST_F(EarthWindows, PlanetPageCarriesItsStepsAndRefusesBadDates) {
  platform::fixClock({2024, 3, 1, 0, 0, 30});
  open(TForm37::kPlanets);
  driver.set("Minute ändern", "down");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), ContainsRegex("Datum 29.2.2024\\s+Zeit 23.59\\s+Julianisches Datum 2460370.4576"));
  type({{"Tag", "31"}, {"Monat", "1"}, {"Monat ändern", "up"}});
  EXPECT_EQ(driver.text("Tag"), "29");
  driver.set("Tag", "30");
  driver.click("Datum übernehmen");
  EXPECT_THAT(dismissMessage(), HasSubstr("kein gültiges Datum"));
  // Nothing of 29 February stays as if it were the table of the refused day.
  EXPECT_EQ(driver.text("JD"), "");
  EXPECT_THAT(driver.items("Planeten").at(1), testing::MatchesRegex("[^\t]+\t*"));
}

// 1 March 2024 at 0:00 of UT+1 is the Julian date 2460370.4583; a minute is 0.000694 of a day.
TEST_F(EarthWindows, PlanetPageTakesATypedTimeWhenItIsConfirmed) {
  platform::fixClock({2024, 3, 1, 0, 0, 30});
  open(TForm37::kPlanets);
  driver.set("Minuten", "4");
  driver.key("Tab");
  EXPECT_EQ(driver.text("JD"), "2460370.4611");
  driver.set("Stunden", "12");
  driver.key("Enter");
  EXPECT_EQ(driver.text("JD"), "2460370.9611");
  driver.set("Minuten", "34");
  driver.menu("Kopieren");  // what is printed or copied is the table of what the fields show
  EXPECT_THAT(ui::clipboard::text(), ContainsRegex("Zeit 12:34\\s+Julianisches Datum 2460370.9819"));
  driver.set("Minuten", "abc");
  driver.key("Tab");
  EXPECT_THAT(dismissMessage(), HasSubstr("Minuten"));
  EXPECT_EQ(driver.text("JD"), "");
  driver.focus("Minuten");
  driver.key("Tab");
  EXPECT_EQ(dismissMessage(), "");  // a refusal is said once
}

TEST_F(EarthWindows, APlanetsPictureOpensItsEphemeris) {
  open(TForm37::kPlanets);
  driver.set("Ort", "Wien, Österreich");
  driver.click("Jupiter");
  type({{"Anfangstag", "7"},
        {"Monat", "12"},
        {"Berechnung in Schritten von", "0"},
        {"Anzahl der Tabelleneinträge", "2"}});
  driver.key("Enter");
  // The opposition of 2024
  EXPECT_THAT(driver.items("Ephemeride"),
              ElementsAre("Jupiterephemeriden für Beobachtungsort: Wien, Österreich; Zeiten in UT+1 h, in der "
                          "Sommerzeit UT+2 h",
                          ContainsRegex("^07.12.2024\t [45]h +[0-9]+\t22° .*\t4.09 AE"), StartsWith("08.12.2024")));
}

TEST_F(EarthWindows, ListsThatWouldRunPastTheLastYearShowTheCountTheyHold) {
  open(TForm37::kMoon);
  type({{"Tag", "25"}, {"Monat", "12"}, {"Jahr", "9999"}, {"Anzahl der Tage", "31"}});
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Anzahl der Tage"), "7");  // 25 to 31 December
  EXPECT_THAT(driver.items("Mondephemeride"), Contains("31.12.99"));
  EXPECT_THAT(driver.items("Mondephemeride"), Not(Contains(HasSubstr(" 1. 1.00"))));
  driver.close();

  open(TForm37::kPlanets);
  driver.click("Jupiter");
  type({{"Anfangstag", "1"},
        {"Monat", "12"},
        {"Jahr", "9999"},
        {"Berechnung in Schritten von", "1"},
        {"Anzahl der Tabelleneinträge", "365"}});
  driver.key("Enter");
  EXPECT_EQ(driver.text("Anzahl der Tabelleneinträge"), "31");
  EXPECT_THAT(driver.items("Ephemeride").back(), StartsWith("31.12.9999\t"));
}

TEST(EphemerisRow, TellsWhenAPlanetNeitherRisesNorSets) {
  const int day = dayNumber({2024, 12, 7});
  const Place north{"", {80, 0}}, south{"", {-80, 0}};
  EXPECT_THAT(ephemerisRow("Jupiter", day, north, false), HasSubstr("\tsichtbar - sichtbar"));
  EXPECT_THAT(ephemerisRow("Jupiter", day, south, false), HasSubstr("\tunsichtbar - unsichtbar"));
  EXPECT_THAT(ephemerisRow("Pluto", day, north, true), testing::EndsWith("\tunbeobachtbar"));
  EXPECT_THAT(ephemerisRow("Pluto", day, south, true), testing::EndsWith("\tständig sichtbar"));
  // At 20h 12m and -23° 17' it culminates at 15:11 in Berlin, 3 h 51 min after it has risen.
  EXPECT_THAT(ephemerisRow("Pluto", day, kBerlin, false), ContainsRegex("\t20h 1.\t-23° 1.\t.*\t11h[12].m - 1[89]h"));
  // In summer time: at 20h 16m and -23° the hour angle of rising is 3 h 50 min, and it culminates at 3:21 summer time
  // on 21 June 2024, so it rises at about 23:30 and sets at about 7:10.
  EXPECT_THAT(ephemerisRow("Pluto", dayNumber({2024, 6, 21}), kBerlin, false),
              ContainsRegex("\t23h[23][0-9]m - 7h[ 1][0-9]m$"));
  EXPECT_EQ(ephemerisZoneText(5.5), "Zeiten in UT+5:30 h, in der Sommerzeit UT+6:30 h");
  EXPECT_EQ(ephemerisZoneText(-5), "Zeiten in UT−5 h, in der Sommerzeit UT−4 h");
}

TEST_F(EarthWindows, ClocksShowZoneSolarAndSiderealTime) {
  platform::fixClock({1987, 4, 10, 21, 21});  // 19:21 UT in summer time: 8:34:57 sidereal time at Greenwich
  setObserver({"Greenwich", {51.48, 0}, 0});
  open(TForm37::kSiderealTime);
  EXPECT_THAT(driver.items(ui::ControlKind::PaintBox), testing::IsSupersetOf({"Greenwich", "19:21:00", "08:34:57"}));
  driver.close();

  // 10:00 UT; Berlin's mean solar time is 53 min 37 s ahead of it. London keeps summer time as well, Delhi has none,
  // and Havana's summer time is not known here.
  platform::fixClock({2024, 6, 21, 12, 0});
  setObserver(kBerlin);
  open(TForm37::kWorldClock);
  EXPECT_THAT(driver.items(ui::ControlKind::PaintBox),
              testing::IsSupersetOf({"12:00:00", "10:53:37", "11:00:00", "15:30:00", "05:00:00"}));
  driver.close();

  platform::fixClock({2024, 1, 15, 23, 0});
  setObserver({"Görlitz", {51.15, 15}, 1});
  open(TForm37::kWorldClock);
  EXPECT_THAT(driver.items(ui::ControlKind::PaintBox),
              testing::IsSupersetOf({"23:00:00", "+00:00:00", "22:00:00", "03:30:00", "17:00:00", "-00:29:31"}));
}

TEST(SummerTime, EuropeChangesItsClocksAtOneUniversalHourOnItsSundays) {
  const auto at = [](CalendarDate date, double hours) { return midnightDate(dayNumber(date)) + hours / 24; };
  const struct {
    TDateTime universal;
    bool summer;
  } kCases[] = {{at({2024, 3, 31}, 0.99), false},  {at({2024, 3, 31}, 1.01), true},  {at({2024, 10, 27}, 0.99), true},
                {at({2024, 10, 27}, 1.01), false}, {at({1995, 9, 24}, 1.01), false}, {at({1995, 9, 23}, 12), true},
                {at({1979, 7, 1}, 12), false}};
  for (const auto& [universal, summer] : kCases) EXPECT_EQ(isEuropeanSummerTime(universal), summer) << universal;
  EXPECT_TRUE(keepsEuropeanSummerTime(countryOf({"London, GB"})));
  EXPECT_FALSE(keepsEuropeanSummerTime(countryOf({"Moskau, Russland"})));
  EXPECT_FALSE(keepsEuropeanSummerTime(countryOf({"Görlitz"})));
}

TEST(MoonFacts, ShowTheLunationOfJune2024) {
  const MoonFacts facts = moonFacts(midnightDate(dayNumber({2024, 6, 21})) + 0.5, kBerlin);
  EXPECT_THAT(facts.phases, ElementsAre("06.06.2024", "14.06.2024", "22.06.2024", "28.06.2024", "05.07.2024"));
  EXPECT_EQ(facts.lunation, "1255");
  EXPECT_THAT(facts.age, StartsWith("14 d 22 h 2"));  // since 12:38 UT
  EXPECT_EQ(facts.julianDay, "2460482.95833 JD");
  EXPECT_THAT(facts.perigee, ContainsRegex("UT 11:.. 27. Juni 2024"));
}

// In Tromsø the Moon rises at 00:09 and at 23:58 of summer time on 16 June 2031.
TEST(MoonFacts, ShowBothRisesOfADayFarNorth) {
  const Place tromso{"Tromsø, Norwegen", {69.65, 18.96}, 2};
  const TDateTime noon = midnightDate(dayNumber({2031, 6, 16})) + 0.5;
  EXPECT_EQ(moonFacts(noon, tromso).rise.local, "0 h  9 min; 23 h 58 min");
  const platform::Lines sheet = moonSheetText(noon, tromso);
  EXPECT_EQ(std::ranges::count_if(sheet, [](const std::string& line) { return line.starts_with("Aufgangszeit\t"); }),
            2);
}

TEST_F(EarthWindows, MoonAndPlanetPagesKeepSummerTime) {
  platform::fixClock({2024, 6, 21, 12, 0});
  open(TForm37::kMoon);
  EXPECT_THAT(driver.items("Mondparameter"),
              testing::IsSupersetOf({"10:00:00", "2460482.91667 JD", "Lokale Zeit MESZ"}));
  driver.close();

  open(TForm37::kPlanets);  // 10:00 UT is 4:53:59.9 local sidereal time in Berlin
  EXPECT_EQ(driver.text("JD"), "2460482.9167");
  EXPECT_EQ(driver.text("Ortssternzeit"), "04:53:59");
  EXPECT_THAT(driver.text("Beobachtungsort"), HasSubstr("alle Zeiten in UT+2 h (Sommerzeit)"));
  // Mercury rose at 5:14 summer time (published); the table leaves out refraction and the planet's motion.
  const PlanetTable table = planetentabelle(2460482.9167, 12, 2460482.5, 2);
  EXPECT_THAT(table.columns[0][11], testing::MatchesRegex("5h([6-9]|1[0-9]|2[0-2])m"));
}

TEST(MoonEphemeris, KeepsTheSignJustSouthOfTheEquatorAndCarriesTheDate) {
  const std::vector<std::string> lines = moonEphemeris({2100, 2, 28}, 28, 0);
  EXPECT_EQ(lines.at(97), " 1. 3.00");
  EXPECT_THAT(lines, Contains(HasSubstr("\t-0° ")));
  EXPECT_THAT(lines, Each(Not(ContainsRegex(" 60[ms'\"]"))));
}

TEST_F(EarthWindows, EclipsesAreListedInTheCalendarOfTheirTime) {
  open(TForm37::kEclipses);
  // The greatest eclipse of 1999 was at 11:03:04 UT; the one of 1715 was total in London.
  for (const auto& [year, line] : {std::pair{1999, "total\t11.08.1999 11:03:"},
                                   {1560, "total\t21.08.1560 12:"},
                                   {1715, "total\t03.05.1715 09:"}}) {
    driver.set("Von Jahr", year);
    driver.set("bis", year + 1);
    driver.key("Enter");
    EXPECT_THAT(driver.items("Finsternisse"), Contains(StartsWith(line)));
  }
  driver.set("Ort", "London, GB");
  driver.select("Finsternisse", 0);
  EXPECT_THAT(driver.items("Örtliche Umstände"), testing::SizeIs(6));
  EXPECT_THAT(driver.items("Örtliche Umstände").at(0), StartsWith("Totale Finsternis mit M=1.0"));
  driver.click("Orte suchen");
  EXPECT_THAT(driver.items("Globus"), Contains(ContainsRegex("^[0-9]+ .*, GB")));
}

TEST_F(EarthWindows, ABadYearOrCountIsQuotedAndAReplacedOneShown) {
  open(TForm37::kMoon);
  type({{"Jahr", "20x4"}});
  driver.click("Berechnung");
  EXPECT_EQ(dismissMessage(), "„20x4“ ist für Jahr keine ganze Zahl.");
  type({{"Jahr", "2024"}, {"Anzahl der Tage", "zwei"}});
  driver.click("Berechnung");
  EXPECT_EQ(dismissMessage(), "„zwei“ ist für Anzahl der Tage keine ganze Zahl.");
  type({{"Anzahl der Tage", "99"}});
  driver.click("Berechnung");
  EXPECT_EQ(dismissMessage(), "");
  EXPECT_EQ(driver.text("Anzahl der Tage"), "31");
  driver.close();

  open(TForm37::kEclipses);
  ASSERT_THAT(driver.items("Zentrallinie"), Not(IsEmpty()));  // of the first eclipse, chosen at the start
  type({{"Von Jahr", "abc"}});
  driver.key("Enter");
  EXPECT_THAT(dismissMessage(), HasSubstr("„abc“ ist für erstes Jahr keine ganze Zahl."));
  EXPECT_THAT(driver.items("Zentrallinie"), IsEmpty());
  EXPECT_THAT(driver.items("Örtliche Umstände"), IsEmpty());
  type({{"Von Jahr", "17"}, {"bis", "1001"}});
  driver.key("Enter");
  EXPECT_EQ(driver.text("Von Jahr"), "1000");
  EXPECT_THAT(driver.items("Zentrallinie"), Not(IsEmpty()));  // of the first eclipse of the new list
  type({{"Von Jahr", "2030"}, {"bis", "2020"}});
  driver.key("Enter");
  EXPECT_EQ(dismissMessage(), "Das letzte Jahr 2020 liegt vor dem ersten, 2030.");
  EXPECT_THAT(driver.items("Zentrallinie"), IsEmpty());
}

TEST_F(EarthWindows, CoordinatePageTransformsFromTheChosenSystem) {
  platform::fixClock({2024, 5, 5, 1, 0});  // halfway to the solstice, where longitude and right ascension differ most
  open(TForm37::kCoordinates);
  driver.set("Objekte", " Sonne");
  EXPECT_THAT(driver.text("Rektaszension"), StartsWith("2h49'5"));  // at 23:00 UT, as the clock keeps summer time
  // The stars are moved from their catalogue's equinox to the date, as the Sun is given: Regulus stands at 10h 8m 22s
  // and +11° 58' for J2000, and precession adds 3.21 s and -18" a year.
  driver.set("Objekte", "Regulus");
  EXPECT_THAT(driver.text("Rektaszension"), StartsWith("10h9'4"));
  EXPECT_THAT(driver.text("Deklination"), StartsWith("11°50'"));
  driver.set("Objekte", "Rigel");  // 5h 14m 32s and -8° 12' 6" for J2000
  EXPECT_THAT(driver.text("Deklination"), StartsWith("-8°10'"));

  driver.click("Horizontkoordinaten");
  type({{"Azimut", "0"}, {"Höhe", "37°0'"}});
  driver.key("Enter");
  EXPECT_EQ(driver.text("Stundenwinkel"), "0h0'0\"");
  EXPECT_EQ(driver.text("Deklination"), "-0°28'48\"");
  EXPECT_EQ(driver.text("Höhe"), "37°0'");
}

TEST_F(EarthWindows, TwoComputedAltitudesLeadBackToTheObserver) {
  platform::fixClock({2024, 1, 15, 20, 0});
  open(TForm37::kCoordinates);
  for (const auto& [star, field] : {std::pair{"Beteigeuze", "Höhe 1 in °"}, {"Rigel", "Höhe 2 in °"}}) {
    driver.set("Objekte", star);
    driver.click("Berechnung");
    driver.set(field, std::to_string(base::textzugrad(platform::replaceAll(driver.text("Höhe"), "°", " "))));
  }
  driver.click("Auswertung");
  EXPECT_THAT(labelStartingWith("geografische Breite"), HasSubstr("52°31'"));
  EXPECT_THAT(labelStartingWith("geografische Länge"), HasSubstr("13°24'"));
  driver.set("Höhe 1 in °", "89");
  driver.click("Auswertung");
  EXPECT_TRUE(driver.has("keine Lösung für Sternzeit"));
}

TEST_F(EarthWindows, CoordinatesThatAreNoAnglesAreNamedAndLeaveNoPlaceOfTheLastOnes) {
  platform::fixClock({2024, 6, 21, 12, 0});
  open(TForm37::kCoordinates);
  driver.click("Horizontkoordinaten");
  const std::string tenThousandDigits(10'000, '9');
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"Höhe", "", "Bitte geben Sie bei Höhe einen Winkel ein."},
      {"Höhe", "abc", "„abc“ ist für Höhe kein Winkel."},
      {"Höhe", "95", "Höhe: erlaubt sind Werte von -90 bis 90."},
      {"Azimut", "1e308", "Azimut: erlaubt sind Werte von -10^6 bis 10^6."},
      {"Azimut", "1;2", "„1;2“ ist für Azimut kein Winkel."},
      {"Azimut", "1 2", "„1 2“ ist für Azimut kein Winkel."},
      {"Azimut", tenThousandDigits, "„9999999999999999999999999999999999999999…“ ist für Azimut zu groß."},
      {"Azimut", "-" + tenThousandDigits, "„-999999999999999999999999999999999999999…“ ist für Azimut zu klein."},
      {"Azimut", "1,5x", "„1,5x“ ist für Azimut kein Winkel."},
  };
  for (const auto& [field, text, message] : cases) {
    type({{"Azimut", "10"}, {"Höhe", "20"}});
    driver.click("Berechnung");
    ASSERT_EQ(dismissMessage(), "");
    driver.set(field, text);
    driver.click("Berechnung");
    EXPECT_EQ(dismissMessage(), message);
    EXPECT_EQ(driver.text("Rektaszension"), "") << text;
    EXPECT_EQ(labelStartingWith("Julianisches Datum"), "") << text;
  }

  driver.click("Auswertung");
  ASSERT_THAT(labelStartingWith("geografische Breite"), Not(""));
  driver.set("Höhe 1 in °", "abc");
  driver.click("Auswertung");
  EXPECT_EQ(dismissMessage(), "„abc“ ist für Höhe 1 keine Zahl.");
  EXPECT_EQ(labelStartingWith("geografische Breite"), "");
}

TEST_F(EarthWindows, DistancesFollowTheListsAndTheGlobeTurnsByTheClock) {
  PlaceList({{"A", {0, 175}}, {"B", {0, -175}}}).save();
  open<TForm22>(0);
  EXPECT_THAT((std::array{driver.text("Orthodrome"), driver.text("Loxodrome"), driver.text("Kurswinkel")}),
              ElementsAre("1112 km", "1112 km", "90°"));
  driver.set("Zielort", "A");
  EXPECT_EQ(driver.text("Loxodrome"), "-");
  driver.click("entgegengesetzte Richtung");
  driver.click("Simulation");
  driver.tick(8);
  EXPECT_THAT(driver.text("Drehwinkel"), StartsWith("358"));
}

TEST_F(EarthWindows, APlaceFileRestoresTheSelectionAndADamagedOneKeepsIt) {
  PlaceList({kBerlin, {"Köln, D", {50.9, 6.95}, 1}}).save();
  open<TForm22>(2);
  const std::string path = folder.path("reise.ort");
  const auto loadAndSave = [&](const platform::Lines& lines) {
    platform::writeDataLines(path, lines);
    driver.answerFileDialog(path);
    driver.click("Ortsliste laden");
    const std::string message = dismissMessage();
    driver.answerFileDialog(path);
    driver.click("Ortsliste speichern");
    return std::pair(message, platform::readFile(path));
  };
  const std::string cologne = "K\xF6ln, D\t50.9\t6.95\t1\r\n";
  EXPECT_THAT(loadAndSave({"KÖLN, D\t50.9\t6.95\t1"}), testing::Pair("", cologne));
  // A place that the list holds elsewhere would be dropped unseen.
  EXPECT_THAT(loadAndSave({"Berlin, D\t0\t0\t0"}),
              testing::Pair(HasSubstr("nennt in Zeile 1 einen Ort, den die Ortsliste nicht so enthält"), cologne));
  EXPECT_THAT(loadAndSave({"KÖLN, D\t50.9\t6.95\t1", "kein Ort"}),
              testing::Pair(HasSubstr("keine Ortsliste: Zeile 2"), cologne));
}

}  // namespace
}  // namespace astro
