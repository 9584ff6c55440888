#include <gmock/gmock.h>

#include "base/drawing.h"
#include "base/globals.h"
#include "base/glyphs.h"
#include "base/picture_output.h"
#include "base/pictures.h"
#include "base/text_output.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "platform/ui/printer.h"
#include "support/override.h"

namespace base {
namespace {

using support::Override;
using testing::ElementsAre;
using testing::StartsWith;

int pagesOfLastJob() {
  const std::string pdf = platform::readFile(ui::printer::printedFiles().back());
  constexpr std::string_view kKey = "/Count ";
  return std::stoi(pdf.substr(pdf.find(kKey) + kKey.size(), 8));
}

TEST(PicturePrinting, KeepsTheScreenSizeUnlessThePageIsTooNarrow) {
  const Override dpi(bildschirmdpi, 96), left(linksdruck, 25), right(rechtsdruck, 25), top(obendruck, 1);
  const ui::PageMetrics page{.paper = {808, 1120}, .printable = {788, 1100}, .offset = {10, 10}};
  EXPECT_EQ(printPlacement({200, 100}, page), ui::Box(84, 0, 284, 100));  // 25 mm are 94 pixels
  EXPECT_EQ(printPlacement({1240, 400}, page), ui::Box(84, 0, 704, 200));
  linksdruck = 500;
  EXPECT_EQ(printPlacement({200, 100}, page).width(), 200);
}

TEST(TextPrinting, GivesEveryTabItsColumnAsTheScreenDoes) {
  const auto widthOf = [](std::string_view field) { return static_cast<int>(field.size()); };
  const std::vector<std::string> lines{"a\t\tb", "aaaa\tcc\td", "a long line without any tab", "\tb"};
  EXPECT_THAT(columnPositions(lines, 30, widthOf), ElementsAre(0, 34, 66));
  EXPECT_THAT(fieldStarts(lines, {}, 30, widthOf),
              ElementsAre(ElementsAre(0, 34, 66), ElementsAre(0, 34, 66), ElementsAre(0), ElementsAre(0, 34)));
  EXPECT_THAT(printedFields("\t\tb"), ElementsAre("", "", "b"));
  EXPECT_EQ(columnPositions(std::vector{platform::repeated("x\t", 99)}, 1, widthOf).back(), 198);
}

TEST(TextPrinting, KeepsTheTabStopsOfAList) {
  // The head of a table whose list has a stop every 110 pixels, at 7 pixels a character: an empty field is a
  // stop of its own, and a field that runs past a stop moves the next one to the stop after it.
  const auto widthOf = [](std::string_view field) { return 7 * static_cast<int>(field.size()); };
  const std::vector<std::string> lines{"\tZinseszinsen\tVermehrung\t\tVerminderung",
                                       "Jahr\tKapitalendwert\tnach\tvor\tnach\tvor",
                                       "Tilgungsrate nachschuessig\t1,00"};
  EXPECT_THAT(
      fieldStarts(lines, {110}, 10, widthOf),
      ElementsAre(ElementsAre(0, 110, 220, 330, 440), ElementsAre(0, 110, 220, 330, 440, 550), ElementsAre(0, 220)));
}

/// The text of the rows, and whether each lies within the room.
struct Rows {
  std::vector<std::string> texts;
  bool inside = true;
};

Rows rowsOf(const PrintedText& text) {
  Rows rows;
  for (const PrintedRow& row : text.rows) {
    std::string line;
    for (const PrintedField& field : row) {
      line += (line.empty() ? "" : "|") + field.text;
      rows.inside = rows.inside && field.x >= 0 && field.x + ui::textWidth(text.font, field.text) <= text.room;
    }
    rows.texts.push_back(line);
  }
  return rows;
}

TEST(TextPrinting, KeepsEveryLineInsideThePageWithoutLosingAny) {
  const ui::Font font{.size = 10};
  const int room = 300;
  // A rule is shortened to the page.
  const Rows rule = rowsOf(*layOutPrintedText({std::string(200, '-')}, {}, font, room));
  ASSERT_EQ(rule.texts.size(), 1u);
  EXPECT_TRUE(rule.inside);
  EXPECT_GT(rule.texts[0].size(), 20u);
  // A long term goes on in the next rows, words break at their blanks.
  const std::string term = platform::repeated("(X^2-1)*", 40);
  const Rows broken = rowsOf(*layOutPrintedText({term}, {}, font, room));
  EXPECT_GT(broken.texts.size(), 1u);
  EXPECT_TRUE(broken.inside);
  EXPECT_EQ(platform::join(broken.texts, ""), term);
  const std::string words = platform::repeated("Nullstelle ", 30) + "Ende";
  const Rows sentence = rowsOf(*layOutPrintedText({words}, {}, font, room));
  EXPECT_TRUE(sentence.inside);
  for (const std::string& row : sentence.texts)
    EXPECT_TRUE(row.starts_with("Nullstelle") && (row.ends_with("Nullstelle") || row.ends_with("Ende"))) << row;
  // A table too wide for the page gets a smaller font and keeps its columns.
  const std::vector<std::string> table{platform::repeated("1234567890\t", 4), platform::repeated("-5\t", 4)};
  const std::optional<PrintedText> small = layOutPrintedText(table, {}, font, room);
  EXPECT_LT(small->font.size, font.size);
  EXPECT_TRUE(rowsOf(*small).inside);
  EXPECT_EQ(rowsOf(*small).texts[1], "-5|-5|-5|-5");
}

/// The planet table of the ephemeris: a row of names over rows of values, each row ending in a blank field.
const std::vector<std::string> kPlanetTable{
    "Ephemeride", "Beobachtungsort: Berlin, D; alle Zeiten in UT+1 h",
    "\tMerkur\tVenus\tMars\tJupiter\tSaturn\tUranus\tNeptun\t ",
    "Lichtlaufzeit\t11 min 59 s\t5 min 23 s\t8 min 12 s\t43 min 17 s\t88 min 16 s\t166 min 34 s\t256 min 44 s\t ",
    "Sichtbarkeit\tsichtbar\tsichtbar\tsichtbar\tsichtbar\tunsichtbar\tsichtbar\tsichtbar\t "};

/// What runs into the field after it in the rows of a table, one sentence each.
std::vector<std::string> runsOn(const PrintedText& text) {
  std::vector<std::string> faults;
  for (const PrintedRow& row : text.rows) {
    for (std::size_t i = 1; i < row.size(); ++i) {
      if (row[i].x <= row[i - 1].x + ui::textWidth(text.font, row[i - 1].text))
        faults.push_back(fmt::format("\"{}\" runs into \"{}\"", row[i - 1].text, row[i].text));
    }
  }
  return faults;
}

TEST(TextPrinting, ATableNarrowedToThePageKeepsItsColumnsApart) {
  for (const int room : {1200, 500, 380}) {
    const std::optional<PrintedText> text = layOutPrintedText(kPlanetTable, {}, {.size = 9}, room);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->rows.size(), kPlanetTable.size()) << room;
    EXPECT_THAT(runsOn(*text), testing::IsEmpty()) << room;
  }
  // On the page, between wide margins.
  const Override left(linksdruck, 50), right(rechtsdruck, 50);
  ui::Driver driver;
  driver.run([] { textlistedrucken(kPlanetTable); });
  const std::optional<PrintedText>& printed = lastPrintedText();
  ASSERT_TRUE(printed);
  ASSERT_EQ(printed->rows.size(), kPlanetTable.size());
  EXPECT_EQ(printed->rows[3].size(), 9u) << "the light times in their columns";
  EXPECT_THAT(runsOn(*printed), testing::IsEmpty());
}

TEST(VectorPrinting, IsLaidOutAtThePicturesSize) {
  ui::Size seen;
  vektorgrafikdrucken(1500, 400, [&](ui::Canvas& canvas) { seen = canvas.size(); });
  EXPECT_EQ(seen.width, 1500);
  EXPECT_EQ(seen.height, 400);
}

TEST(TextPrinting, FillsPagesAndReturnsToPortrait) {
  const std::vector<std::string> lines(150, "n\tWert");  // an A4 page takes some 60 lines upright and 40 across
  textlistedrucken(lines);
  EXPECT_EQ(pagesOfLastJob(), 3);
  textlistequerdrucken(lines);
  EXPECT_EQ(pagesOfLastJob(), 2);
  EXPECT_EQ(ui::printer::orientation(), ui::PageOrientation::Portrait);
}

TEST(TextPrinting, ALongListShowsItsProgressAndCanBeStopped) {
  // Lines of a thousand digits, as a long sequence gives them: the font shrinks once to the smallest that fits. The
  // progress shows once the print has taken a moment.
  const std::vector<std::string> lines(20'000, "12345\t" + std::string(1000, '9'));
  ui::Driver driver;
  driver.setPatience({.pumps = 20, .milliseconds = 200});
  const std::size_t jobs = ui::printer::printedFiles().size();
  driver.run([&] { textlistedrucken(lines); });
  ASSERT_TRUE(driver.busy());
  driver.setPatience({.milliseconds = 10'000});
  ASSERT_TRUE(driver.waitUntil([&] { return driver.has("Fortschritt"); }));
  EXPECT_THAT(driver.text("Fortschritt"), testing::MatchesRegex("(Vorbereitung: Zeile|Seite) [0-9.]+ von [0-9.]+"));
  driver.click("Abbruch");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 0);
  EXPECT_EQ(ui::printer::printedFiles().size(), jobs);  // a stopped job reaches no printer

  // Uninterrupted, every page is printed.
  driver.setPatience({.milliseconds = 60'000});
  driver.run([&] { textlistedrucken(std::vector<std::string>(lines.begin(), lines.begin() + 2500)); });
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(ui::printer::printedFiles().size(), jobs + 1);
  EXPECT_GE(pagesOfLastJob(), 2500 / 70);
}

TEST(PictureSaving, WritesTheFormatThatWasAskedFor) {
  ui::Driver driver;
  const platform::TemporaryFolder folder;
  const auto save = [&](std::string_view name) {
    driver.answerFileDialog(folder.path(name));
    driver.run([] { abbildungspeichern(30, 20, [](ui::Canvas& canvas) { canvas.fillRect({0, 0, 9, 9}, ui::kRed); }); });
    return platform::readFile(folder.path(name));
  };
  EXPECT_THAT(save("a.bmp"), StartsWith("BM"));
  EXPECT_THAT(save("a.jpg"), StartsWith("\xFF\xD8"));
  EXPECT_THAT(save("a.gif"), StartsWith("GIF8"));
  EXPECT_EQ(save("a.wmf").substr(40, 4), " EMF");
  const ui::Bitmap picture = ui::decodeImage(save("a.png"));
  EXPECT_EQ(picture.size(), (ui::Size{30, 20}));
  EXPECT_EQ(picture.pixel(4, 4), ui::kRed);
}

TEST(PictureLibraries, ReadAnyFormatAndLeaveTheTargetOnFailure) {
  const platform::TemporaryFolder folder;
  const Override pictures(bildordner, folder.path());
  platform::createFolder(folder.path("nivrat"));
  ui::saveImage(ui::Bitmap(3, 2, ui::kBlue), folder.path("nivrat/s18.png"), ui::ImageFormat::Png);
  platform::writeFile(folder.path("nivrat/damaged.gif"), "GIF89a");

  ui::Bitmap target;
  nivratgifladen("S18", target);
  EXPECT_THROW(nivratgifladen("missing", target), platform::Error);
  EXPECT_THROW(nivratgifladen("damaged", target), platform::Error);
  EXPECT_EQ(target.pixel(2, 1), ui::kBlue);
  EXPECT_FALSE(schriftladen("missing", 1));
}

TEST(Glyphs, EachHasAHintAndAPictureOfItsOwn) {
  std::vector<ui::Bitmap> seen{ui::Bitmap(kGlyphSize, kGlyphSize, ui::kTransparent)};
  for (int number = 1; number <= static_cast<int>(Glyph::Calendar); ++number) {
    const auto glyph = static_cast<Glyph>(number);
    if (glyph > Glyph::Animation && glyph < Glyph::Example) continue;
    EXPECT_NE(glyphHint(glyph), "") << number;
    ui::Bitmap picture = glyphBitmap(glyph);
    EXPECT_EQ(std::ranges::count(seen, picture), 0) << number;
    seen.push_back(std::move(picture));
  }
}

TEST(Drawing, ArrowHasAFilledHeadAtItsEnd) {
  ui::Bitmap picture(120, 20);
  picture.canvas().pen = {ui::kRed};
  pfeilzeichnen(picture.canvas(), {0, 10}, {100, 10});
  for (const int y : {6, 8, 14}) EXPECT_EQ(picture.pixel(83, y), ui::kRed);
  EXPECT_EQ(picture.pixel(81, 8), ui::kWhite);
  EXPECT_TRUE(picture.canvas().brush.isClear());
}

}  // namespace
}  // namespace base
