#include "topics/explanations/timeline/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/globals.h"
#include "base/launch.h"
#include "base/resources.h"
#include "pages/page_store.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/explanations/timeline/timeline_window.h"

namespace topics::explanations {
namespace {

TEST(Timeline, LinesAreLifeSpansOrEvents) {
  const auto entries =
      parseTimeline({"#1707 1783 5 E01 Euler", "§-300 -300 -7 EU1 Euklid von Alexandria", "m1801 Gauß: Disquisitiones",
                     " -44 Caesar wird ermordet", "#17x7 1783 5 E01 X", "Ohne Jahr", ""});
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(std::get<LifeSpan>(entries[0]), (LifeSpan{1707, 1783, 5, "E01", "Euler", true}));
  EXPECT_EQ(std::get<LifeSpan>(entries[1]), (LifeSpan{-300, -300, -7, "EU1", "Euklid von Alexandria", false}));
  EXPECT_EQ(std::get<Event>(entries[2]), (Event{1801, "1801 Gauß: Disquisitiones", true}));
  EXPECT_EQ(std::get<Event>(entries[3]).year, -44);
  EXPECT_EQ(lifeSpanLine(std::get<LifeSpan>(entries[0])), "#1707 1783 5 E01 Euler");
}

TEST(Timeline, EpochsCentreOnTheirMiddle) {
  EXPECT_EQ(epochCentre(parseEpoch("Barock…1600…1750")), 1675);
  EXPECT_EQ(epochCentre(parseEpoch("Antike…-500…-337")), -418);  // truncating
  EXPECT_EQ(epochCentre(parseEpoch("Moderne…1900…")), 1936);
  EXPECT_EQ(epochCentre(parseEpoch("Epoche wählen")), std::nullopt);
  EXPECT_EQ(parseEpoch("Moderne…1900…").name, "Moderne");
}

TEST(Timeline, GeometryOfTheScale) {
  const int start = firstYearShown(1940, 1008);
  EXPECT_EQ(start, 1856);
  EXPECT_EQ(xOfYear(1900, start), 264);
  EXPECT_EQ(xOfYear(1950, start), 564);
  EXPECT_EQ(xOfYear(2000, start), 864);
  EXPECT_EQ(draggedYear(1800, 500, 400), 1850);  // 100 pixels to the left: 50 years on
  EXPECT_EQ(draggedYear(1800, 500, 501), 1800);
  EXPECT_EQ(rowY(4, 30), 110);
  EXPECT_EQ(rowY(-5, 30), 130);
  // shown only when wholly within a stretch around the box
  EXPECT_TRUE(lifeSpanShown({.born = 1800, .died = 1856 + 300}, 1856));
  EXPECT_FALSE(lifeSpanShown({.born = 1800, .died = 1856 + 301}, 1856));
  EXPECT_FALSE(lifeSpanShown({.born = 1755, .died = 1800}, 1856));
}

int fixedWidth(std::string_view name) { return static_cast<int>(name.size()) * 7; }

TEST(Timeline, RowsKeepLivesApart) {
  const std::vector<LifeSpan> spans{{.born = 1700, .died = 1780, .name = "A"},
                                    {.born = 1750, .died = 1800, .name = "B"},
                                    {.born = 1790, .died = 1850, .name = "C"},
                                    {.born = 1900, .died = 1950, .name = "D"}};
  const auto rows = assignRows(spans, fixedWidth);
  EXPECT_EQ(rows[0], 4);
  EXPECT_NE(rows[1], rows[0]);
  EXPECT_NE(rows[2], rows[1]);
  EXPECT_EQ(rows[3], 4);
}

TEST(Timeline, ClickableNamesBeginKeywordsOfTheLexicon) {
  pages::PageStore store;
  int people = 0;
  for (const auto& entry : parseTimeline(base::textlisteladen("zeitst0"))) {
    const auto* span = std::get_if<LifeSpan>(&entry);
    if (!span) continue;
    ++people;
    EXPECT_LE(span->row, 14) << span->name;
    if (span->clickable) {
      EXPECT_TRUE(std::any_of(store.keywords().begin(), store.keywords().end(), [&](const std::string& k) {
        return k.starts_with(span->name);
      })) << span->name;
    }
  }
  EXPECT_GE(people, 40);
}

TEST(Timeline, AClickOnANameShowsItsPageAndTheYearIsKept) {
  support::Override<int> start(base::zeitstrahlstart, 1700);
  std::string shown;
  support::Override<std::function<bool(std::string_view)>> lexicon(base::lexikonstichwortzeigen,
                                                                   [&](std::string_view text) {
                                                                     shown = text;
                                                                     return true;
                                                                   });
  ui::Driver driver;
  driver.open<Tfzeitst>();
  EXPECT_EQ(driver.text("Jahr"), "1700");
  // Dragging 100 pixels to the left moves 50 years on.
  driver.drag("Zeitstrahl", {600, 600}, {500, 600});
  EXPECT_EQ(driver.text("Jahr"), "1750");
  driver.set("Jahr", 1700);
  // Euler's plate: born 1707, 42 pixels from the left at 1700 in a box 1024 wide; the click target lies right of it.
  const int x = xOfYear(1707, firstYearShown(1700, 1024)) + 70;
  for (int y = 40; y < 600 && shown.empty(); y += 20) {
    driver.mouseMove("Zeitstrahl", {x, y});
    driver.mouse("Zeitstrahl", {x, y});
  }
  EXPECT_EQ(shown, "Euler");
  EXPECT_EQ(driver.windowCount(), 0);
  EXPECT_EQ(base::zeitstrahlstart, 1700);
}

TEST(Timeline, AClickFindsTheNameUnderItAfterThePictureHasMovedOn) {
  support::Override<int> start(base::zeitstrahlstart, 1700);
  std::vector<std::string> shown;
  support::Override<std::function<bool(std::string_view)>> lexicon(base::lexikonstichwortzeigen,
                                                                   [&](std::string_view text) {
                                                                     shown.emplace_back(text);
                                                                     return false;
                                                                   });
  ui::Driver driver;
  driver.open<Tfzeitst>();
  const int x = xOfYear(1707, firstYearShown(1700, 1024)) + 70;
  int y = 40;
  for (; y < 600 && shown.empty(); y += 20) {
    driver.mouseMove("Zeitstrahl", {x, y});
    driver.mouse("Zeitstrahl", {x, y});
  }
  ASSERT_EQ(shown, std::vector<std::string>{"Euler"});
  // The mouse rests on Euler's plate while the years run back to antiquity, where Euler has none.
  driver.set("Jahr", -520);
  driver.mouse("Zeitstrahl", {x, y - 20});
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(shown.size(), 1U);
}

}  // namespace
}  // namespace topics::explanations
