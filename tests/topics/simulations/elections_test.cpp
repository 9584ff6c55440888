#include "topics/simulations/nine_topics/elections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/elections_page.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {
namespace {

using Seats = std::vector<std::int64_t>;

TEST(SeatAllocation, TheThreeMethodsOnTextbookCases) {
  // Four parties, eight seats: d'Hondt gives 4, 3, 1, 0; the largest remainders of 3.48, 2.78, 1.04, 0.70 go to B and
  // D.
  const Allocation four = allocateSeats({.votes = {100000, 80000, 30000, 20000}, .seats = 8, .threshold = 0});
  EXPECT_EQ(four.dHondt, (Seats{4, 3, 1, 0}));
  EXPECT_EQ(four.hareNiemeyer, (Seats{3, 3, 1, 1}));
  EXPECT_EQ(four.hagenbachBischoff, (Seats{4, 3, 1, 0}));
  // A large list keeps the remainder seats under d'Hondt. Hagenbach-Bischoff's quota of 91 gives it 7, and the three
  // seats left go one to a party by 710/8, 75/1, 74/1; Hare-Niemeyer shares them out by remainders.
  const Allocation five = allocateSeats({.votes = {710, 75, 74, 71, 70}, .seats = 10, .threshold = 0});
  EXPECT_EQ(five.dHondt, (Seats{9, 1, 0, 0, 0}));
  EXPECT_EQ(five.hagenbachBischoff, (Seats{8, 1, 1, 0, 0}));
  EXPECT_EQ(five.hareNiemeyer, (Seats{7, 1, 1, 1, 0}));
  // 312 votes for 27 seats: the quota 12 gives 4 and 21; of the two seats left no party gets both.
  EXPECT_EQ(hagenbachBischoff({50, 262}, 27), (Seats{5, 22}));
  EXPECT_EQ(highestQuotients({50, 262}, 27, {0, 0}), (Seats{4, 23}));
  // Equal quotients: the row above wins.
  EXPECT_EQ(highestQuotients({300, 300}, 1, {0, 0}), (Seats{1, 0}));
  // With 1000 votes and 9 seats the quota is 101, which 700 votes hold six times and 300 twice; a quota of 100
  // would give ten seats.
  EXPECT_EQ(hagenbachBischoff({700, 300}, 9), (Seats{7, 2}));
}

TEST(SeatAllocation, RemainderSeatsGoOneToAParty) {
  platform::Random random(4711);
  for (int election = 0; election < 300; ++election) {
    Seats votes;
    for (int party = 0; party < 2 + random.below(8); ++party) votes.push_back(random.below(100000));
    const std::int64_t seats = 1 + random.below(120);
    std::int64_t total = 0, given = 0;
    for (std::size_t i = 0; i < votes.size(); ++i) total += votes[i];
    if (total == 0) continue;
    const Seats bischoff = hagenbachBischoff(votes, seats);
    const std::int64_t quota = total / (seats + 1) + 1;
    for (std::size_t i = 0; i < votes.size(); ++i) {
      EXPECT_GE(bischoff[i], votes[i] / quota);
      EXPECT_LE(bischoff[i], votes[i] / quota + 1);
    }
    const Seats largestRemainders = hareNiemeyer(votes, seats);
    for (std::size_t i = 0; i < votes.size(); ++i) {
      const double quota = static_cast<double>(seats) * votes[i] / total;
      EXPECT_LE(std::abs(largestRemainders[i] - quota), 1.0);
      given += largestRemainders[i];
    }
    EXPECT_EQ(given, seats);
  }
}

TEST(SeatAllocation, TheThresholdAndTheNonVoters) {
  // Of 100000 votes, 5000 are exactly 5 % and stay; 4990 are below.
  const ElectionInput input{.votes = {30000, 25000, 20000, 10000, 5000, 4990, 5010}, .seats = 100, .eligible = 140000};
  const Allocation plain = allocateSeats(input);
  EXPECT_EQ(plain.belowThreshold, 4990);
  EXPECT_EQ(plain.dHondt[4], 5);
  EXPECT_EQ(plain.dHondt[5], 0);
  EXPECT_EQ(plain.automatic, (Seats{21, 17, 14, 7, 3, 3, 3}));  // 1400 votes a seat
  // Shares of the electorate; the seats still go by the votes cast, all 100 of them.
  ElectionInput electorate = input;
  electorate.countNonVoters = true;
  electorate.threshold = 0;
  const Allocation all = allocateSeats(electorate);
  EXPECT_EQ(all.total, 140000);
  EXPECT_NEAR(all.shares[0], 30000.0 / 140000, 1e-15);
  std::int64_t sum = 0;
  for (const std::int64_t s : all.hareNiemeyer) sum += s;
  EXPECT_EQ(sum, 100);
  EXPECT_EQ(all.hareNiemeyer, hareNiemeyer(input.votes, 100));
  EXPECT_EQ(all.hagenbachBischoff, hagenbachBischoff(input.votes, 100));
  // "Sonstige" sums up many small lists: it has no seat, whatever its share.
  const Allocation others =
      allocateSeats({.votes = {50, 30, 20}, .names = {"A", "B", "Sonstige"}, .seats = 10, .threshold = 5});
  EXPECT_EQ(others.dHondt, (Seats{6, 4, 0}));
  EXPECT_EQ(others.hareNiemeyer[2], 0);
  EXPECT_EQ(others.hagenbachBischoff[2], 0);
  EXPECT_EQ(others.belowThreshold, 20);
  EXPECT_EQ(others.automatic, (Seats{5, 3, 0}));
  // No party passes: no seats, and nothing divides by zero.
  const Allocation none = allocateSeats({.votes = {10, 10, 10}, .seats = 5, .threshold = 50});
  EXPECT_TRUE(none.dHondt.empty());
  EXPECT_TRUE(allocateSeats({.votes = {0, 0}, .seats = 5}).shares.empty());
}

TEST(SeatAllocation, TheChartLeavesOutSmallPartiesAndTheLastRowOfOthers) {
  const std::vector<std::string> names = {"A", "B", "C", "Sonstige"};
  const std::vector<double> shares = {0.5, 0.3, 0.01, 0.19};
  const std::vector<ChartSlice> slices = chartSlices(names, shares, 0.25, 0, false);
  ASSERT_EQ(slices.size(), 2U);
  EXPECT_DOUBLE_EQ(slices[0].to, 180 * 0.5 / 0.81);
  EXPECT_DOUBLE_EQ(slices[1].to, 180 * 0.8 / 0.81);
  const std::vector<ChartSlice> withNonVoters = chartSlices({"A", "B", "C"}, {0.4, 0.2, 0.1}, 0.3, 0, true);
  ASSERT_EQ(withNonVoters.size(), 3U);
  EXPECT_EQ(withNonVoters[1].name, "Nichtwähler");
  EXPECT_DOUBLE_EQ(withNonVoters.back().to, 180);
  EXPECT_EQ(electionYear("Bundestag D 1949"), 1949);
  EXPECT_FALSE(electionYear("ohne Jahr"));
}

class ElectionsWindow : public testing::Test {
 protected:
  ElectionsWindow() {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kElections);
    window = &driver.open<TFphy>();
  }
  const ElectionsPage& page() { return static_cast<ElectionsPage&>(window->page()); }
  platform::TemporaryFolder folder;
  ui::Driver driver;
  TFphy* window = nullptr;
};

TEST_F(ElectionsWindow, LoadsAStoredElectionAndJoinsTheSisterParties) {
  EXPECT_TRUE(driver.has("Drucken"));
  const std::vector<std::string> titles = driver.items("Wahl");
  for (const std::string& title : titles) EXPECT_EQ(title.find("1932"), std::string::npos);
  driver.set("Wahl", "Bundestag D 2021 (Zweitstimmen, auf Tausend gerundet)");
  EXPECT_EQ(driver.text("Anzahl der zu vergebenden Mandate"), "736");
  const std::vector<std::string> rows = driver.items("Wahlergebnis");
  EXPECT_EQ(platform::split(rows.at(1), '\t').at(0), "SPD");
  EXPECT_EQ(platform::split(rows.at(1), '\t').at(7), "206");
  driver.set("CDU/CSU verbinden", "1");
  EXPECT_EQ(platform::split(driver.items("Wahlergebnis").at(2), '\t').at(0), "CDU/CSU");
  // The catalogue holds no election before 1945, so the list stays as it is.
  driver.set("nur Wahlen ab 1945", "0");
  EXPECT_EQ(driver.items("Wahl").size(), titles.size());
}

TEST_F(ElectionsWindow, TheOthersAndThePartiesUnderTheThresholdGetNoSeats) {
  driver.set("Wahl", "Bundestag D 2021 (Zweitstimmen, auf Tausend gerundet)");
  const std::vector<std::string> rows = driver.items("Wahlergebnis");
  ASSERT_EQ(platform::split(rows.at(13), '\t').at(0), "Sonstige");
  EXPECT_EQ(page().allocation().dHondt.at(12), 0);
  EXPECT_EQ(page().allocation().hareNiemeyer.at(12), 0);
  EXPECT_EQ(platform::split(rows.at(7), '\t').at(0), "DIE LINKE");  // 4.9 %
  EXPECT_EQ(page().allocation().dHondt.at(6), 0);
  std::int64_t seats = 0;
  for (const std::int64_t s : page().allocation().dHondt) seats += s;
  EXPECT_EQ(seats, 736);
  for (const std::string& title : driver.items("Wahl")) EXPECT_EQ(title.find("erfunden"), std::string::npos);
}

TEST_F(ElectionsWindow, TypedVotesAreComputedAndBadOnesRefused) {
  platform::writeDataLines(folder.path() + "gemeinde.wah",
                           {"Liste 1", "710", "Liste 2", "75", "Liste 3", "74", "Liste 4", "71", "Liste 5", "70"});
  driver.answerFileDialog(folder.path() + "gemeinde.wah");
  driver.menu("Daten laden");
  driver.set("Anzahl der zu vergebenden Mandate", "10");
  driver.set("% Hürde", 0);
  driver.click("Berechnung");
  EXPECT_EQ(page().allocation().hareNiemeyer, (Seats{7, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const struct {
    const char* typed;
    const char* message;
  } refused[] = {
      {"abc", "„abc“ ist für Stimmenzahl in Zeile 2 keine ganze Zahl."},
      {"1e308", "„1e308“ ist für Stimmenzahl in Zeile 2 zu groß."},
      {"-5", "Stimmenzahl in Zeile 2: erlaubt sind ganze Zahlen von 0 bis 10^10."},
      // A party without votes is not counted as one without a single vote.
      {"", "Bitte geben Sie bei Stimmenzahl in Zeile 2 eine ganze Zahl ein."},
  };
  for (const auto& [typed, message] : refused) {
    driver.cell("Wahlergebnis", 1, 2, typed);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_TRUE(page().allocation().hareNiemeyer.empty()) << "no seats of the last votes stay";
    EXPECT_EQ(driver.text("Gesamtstimmen"), "Gesamtstimmen: -");
  }
  driver.cell("Wahlergebnis", 1, 2, "75");
  driver.set("Anzahl der zu vergebenden Mandate", "0");
  driver.click("Berechnung");
  EXPECT_EQ(page().allocation().dHondt[0], 1);  // one seat at least, and the field says so
  EXPECT_EQ(driver.text("Anzahl der zu vergebenden Mandate"), "1");
  for (const char* typed : {"abc", "1/0", "1e308"}) {
    driver.set("Anzahl der zu vergebenden Mandate", typed);
    driver.click("Berechnung");
    EXPECT_NE(driver.message().find(typed), std::string::npos) << typed;
    driver.click("OK");
    EXPECT_TRUE(page().allocation().dHondt.empty());
  }
  driver.set("Anzahl der zu vergebenden Mandate", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei Anzahl der zu vergebenden Mandate eine ganze Zahl ein.");
  driver.click("OK");
  EXPECT_EQ(dynamic_cast<ui::Grid&>(*driver.info("Wahlergebnis").control).cell(3, 1), "");  // no seats stay
}

// Once the user has typed parties of their own, the electorate, the non-voters and the real seats of the loaded
// election are no longer shown, and the automatic method counts a seat for every tenth of the typed votes.
TEST_F(ElectionsWindow, TheResultsBelongToTheTableOnScreen) {
  driver.set("Wahl", "Bundestag D 2013 (Zweitstimmen, auf Tausend gerundet)");
  ASSERT_NE(driver.text("Wahlberechtigte"), "Wahlberechtigte: -");
  const std::vector<std::pair<const char*, const char*>> typed = {{"A", "600"}, {"B", "300"}, {"C", "100"}};
  for (int row = 1; row <= 13; ++row) {
    const bool own = row <= 3;
    driver.cell("Wahlergebnis", 0, row, own ? typed[row - 1].first : "");
    driver.cell("Wahlergebnis", 1, row, own ? typed[row - 1].second : "");
  }
  driver.set("Anzahl der zu vergebenden Mandate", "10");
  driver.set("% Hürde", 0);
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("Wahlberechtigte"), "Wahlberechtigte: -");
  EXPECT_EQ(driver.text("Nichtwähler"), "Nichtwähler: -");
  EXPECT_EQ(page().allocation().automatic, (Seats{6, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto& grid = dynamic_cast<ui::Grid&>(*driver.info("Wahlergebnis").control);
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(grid.cell(7, row), "") << "no seats of 2013 in row " << row;
}

TEST_F(ElectionsWindow, AnElectionFileRoundTripsAndADamagedOneChangesNothing) {
  driver.set("Wahl", "Bundestag D 2013 (Zweitstimmen, auf Tausend gerundet)");
  const std::string path = folder.path() + "bundestag.wah";
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const std::vector<std::string> lines = platform::readLines(path);
  ASSERT_EQ(lines.size(), 30U);
  EXPECT_EQ(lines[0], "CDU");
  EXPECT_EQ(lines[1], "14922000");
  platform::writeDataLines(folder.path() + "kaputt.wah", {"Liste 1", "viele"});
  driver.answerFileDialog(folder.path() + "kaputt.wah");
  driver.menu("Daten laden");
  EXPECT_NE(driver.message().find("Zeile 2"), std::string::npos);
  driver.click("OK");
  EXPECT_EQ(platform::split(driver.items("Wahlergebnis").at(1), '\t').at(1), "14922000");
  platform::writeDataLines(folder.path() + "neu.wah", {"Rot", "60", "Blau", "40"});
  driver.answerFileDialog(folder.path() + "neu.wah");
  driver.menu("Daten laden");
  driver.set("Anzahl der zu vergebenden Mandate", "10");
  driver.click("Berechnung");
  EXPECT_EQ(page().allocation().dHondt[0], 6);
  EXPECT_EQ(page().allocation().dHondt[1], 4);
}

}  // namespace
}  // namespace topics::simulations
