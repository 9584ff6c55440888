#include "pages/markup.h"

#include <gmock/gmock.h>

#include <random>

#include "pages/formula_layout.h"
#include "pages/page_layout.h"
#include "pages/page_store.h"
#include "pages/search.h"
#include "platform/text.h"

namespace pages {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Page pageOf(platform::Lines body) {
  body.insert(body.begin(), {"Titel", "§Stichwort"});
  return parsePage(body);
}

platform::Lines textsOf(const PageLayout::Row& row) {
  platform::Lines texts;
  for (const Figure::Text& text : row.figure.texts) texts.push_back(text.text);
  return texts;
}

Figure typeset(std::string_view formula) { return layOutFormula(parseFormula(formula), {}, FormulaStyle::Display); }

TEST(Markup, TellsTheKindsOfLinksApart) {
  const std::pair<std::string, Link> cases[] = {
      {"$<Kreis$>", {LinkKind::Keyword, "Kreis"}},
      {"$<Kreis|Kreises$>", {LinkKind::Keyword, "Kreis"}},
      {"$*»Schach$>", {LinkKind::Topic, "Schach"}},
      {"$*»F: ~kCOS(K)|SIN(K)«Kreis$>", {LinkKind::Plot, "~kCOS(K)|SIN(K)"}},
      {"$*»T: 60,tprim«$>", {LinkKind::Table, "60,tprim"}},
      {"$*https://example.org$>", {LinkKind::Web, "https://example.org"}},
      {"$*/bin/sh http$>", {LinkKind::Keyword, "/bin/sh http"}},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(parseSpans(text).at(0).link, link) << text;
}

TEST(Markup, ReadsTheHeaderAndStopsAtTheNextPage) {
  const Page page = pageOf({"]+z001", "]§Interaktiv", "17", "]Rechner", "]a =", " ]b = ", "]=3||5", "$a", "[1]", "x"});
  EXPECT_EQ(page.keyword, "Stichwort");
  EXPECT_EQ(page.picture, "z001");
  EXPECT_EQ(page.calculation->number, 17);
  EXPECT_THAT(page.calculation->captions, ElementsAre("a =", "b ="));
  EXPECT_THAT(page.calculation->example, ElementsAre("3", "", "5"));
  ASSERT_EQ(page.lines.size(), 1);
  EXPECT_EQ(page.lines[0].spans.at(0).text, "α");
}

TEST(PageLayout, WrapsAtBlanksWithAHangingIndentAndKeepsLinksWhole) {
  const Page page = pageOf({"!060", "a$0" + platform::repeated("Wort $<ein langer Verweis$> ", 6)});
  const PageLayout layout = layOutPage(page, {.width = 300});
  ASSERT_GT(layout.rows.size(), 2);
  for (const PageLayout::Row& row : layout.rows) EXPECT_LE(row.figure.width, 300);
  EXPECT_EQ(layout.rows[1].figure.texts.at(0).at.x, 60);
  ASSERT_EQ(layout.links.size(), 6);
  EXPECT_EQ(layout.linkAt(layout.links[5].box.center()), &layout.links[5]);
  EXPECT_EQ(layout.linkAt({1, 5}), nullptr);
}

TEST(PageLayout, ALongLabelPutsItsExplanationOnTheNextRowAndNothingPassesTheEdge) {
  const std::string explanation = platform::repeated("erklärt das Feld ", 12);
  const Page page = pageOf({"!076", "$(Kurz$)$0" + explanation,
                            "$(Drucken, Kopieren, Speichern, Laden und noch viel mehr$)$0" + explanation});
  const PageLayout layout = layOutPage(page, {.width = 500});
  for (const PageLayout::Row& row : layout.rows) EXPECT_LE(row.figure.width, 500);
  // The hanging indent grows for the labels only up to a share of the page, the same for both explanations.
  const double indent = layout.rows[0].figure.texts.at(1).at.x;
  EXPECT_LE(indent, 0.3 * 500 + 1);
  const auto longLabel = std::ranges::find_if(
      layout.rows, [](const PageLayout::Row& row) { return row.figure.texts.at(0).text.starts_with("Drucken"); });
  ASSERT_NE(longLabel, layout.rows.end());
  EXPECT_EQ(longLabel->figure.texts.size(), 1);  // the label alone
  EXPECT_EQ(std::next(longLabel)->figure.texts.at(0).at.x, indent);
}

TEST(PageLayout, AWordWiderThanThePageStaysWhole) {
  const PageLayout layout = layOutPage(pageOf({"Donaudampfschifffahrt ja"}), {.width = 20});
  ASSERT_EQ(layout.rows.size(), 2);
  EXPECT_THAT(textsOf(layout.rows[0]), ElementsAre("Donaudampfschifffahrt "));
}

TEST(PageLayout, ColumnsClearTheirWidestCell) {
  const PageLayout layout = layOutPage(pageOf({"a$1b", "eine ziemlich breite erste Zelle$1c"}), {.width = 600});
  const double column = layout.rows[0].figure.texts.at(1).at.x;
  EXPECT_EQ(layout.rows[1].figure.texts.at(1).at.x, column);
  EXPECT_GT(column, ui::textWidth({}, "eine ziemlich breite erste Zelle"));
}

TEST(PageLayout, AWideTableDrawsItsColumnsCloserToStayOnThePage) {
  const PageLayout layout =
      layOutPage(pageOf({"Zeichen$1I$2V$3X$4L$5C$6D$7M", "Wert$11$25$310$450$5100$6500$71000"}), {.width = 400});
  for (const PageLayout::Row& row : layout.rows) EXPECT_LE(row.figure.width, 400);
  const auto& cells = layout.rows[1].figure.texts;
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_GT(cells[i].at.x, cells[i - 1].at.x + 20) << i;
}

TEST(PageLayout, HighlightsEveryHitInAnyLetterCase) {
  const PageLayout layout =
      layOutPage(pageOf({"Umkreis und KREIS und Inkreis"}), {.width = 600, .searchWords = {"", "Kreis", "kreis"}});
  EXPECT_THAT(textsOf(layout.rows[0]), ElementsAre("Um", "kreis", " und ", "KREIS", " und In", "kreis"));
  EXPECT_TRUE(layout.rows[0].figure.texts[1].highlighted);
  EXPECT_FALSE(layout.rows[0].figure.texts[2].highlighted);
  const PageLayout twins =
      layOutPage(pageOf({"Zwillinge und Primzahlzwillinge"}), {.width = 600, .searchWords = {"Zwilling"}});
  EXPECT_THAT(textsOf(twins.rows[0]), ElementsAre("Zwilling", "e und Primzahl", "zwilling", "e"));
  const PageLayout capitals = layOutPage(pageOf({"ÜBER Übermut"}), {.width = 600, .searchWords = {"über"}});
  EXPECT_THAT(textsOf(capitals.rows[0]), ElementsAre("ÜBER", " ", "Über", "mut"));
  const PageLayout umlauts = layOutPage(pageOf({"Das Möbius-Band"}), {.width = 600, .searchWords = {"Mobius"}});
  EXPECT_THAT(textsOf(umlauts.rows[0]), ElementsAre("Das ", "Möbius", "-Band"));
}

TEST(PageLayout, OnPaperTextContinuesBelowThePicture) {
  const PageLayout layout =
      layOutPage(pageOf(platform::Lines(8, "Zeile")), {.width = 400, .pictureSize = {100, 50}, .forPrinter = true});
  EXPECT_GT(layout.rows.front().figure.texts[0].at.x, 100);
  EXPECT_EQ(layout.rows.back().figure.texts[0].at.x, 0);
}

TEST(Formula, StacksFractionsAndLetsBracketsGrow) {
  const Figure fraction = typeset(R"(\f{1}{2})");
  EXPECT_LT(fraction.texts.at(0).at.y, fraction.strokes.at(0).points[0].y);
  EXPECT_GT(fraction.texts.at(1).at.y, 0);
  EXPECT_TRUE(typeset("(a+b)").strokes.empty());
  EXPECT_EQ(typeset(R"((\f{1}{2})^{n})").strokes.size(), 3);
}

TEST(Formula, SpacesADifferenceButNotASign) { EXPECT_GT(typeset("1−2").width, typeset("−12").width + 3); }

TEST(Formula, SurvivesEveryTruncation) {
  const std::string source = R"(\c{|x|_{1}&\t{für}\\\r{3}{\b{n}{k}}]\}}∑^{\v{a}}})";
  for (std::size_t size = 0; size <= source.size(); ++size) EXPECT_GE(typeset(source.substr(0, size)).width, 0);
}

TEST(Search, FindsEitherCaseOfTheFirstLetterAndTheSecondWordAfterTheFirst) {
  const platform::Lines page{"Ring am Anfang", "Der Kreis und $<Ringe$>", "Ende"};
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"kreis", "", true},     {"KREIS", "", false},       {" Ringe", "", true}, {" Ring am", "", false},
      {"Kreis", "ende", true}, {"Kreis", "Anfang", false}, {"und", "Der", true},
  };
  for (const auto& [first, second, found] : cases) EXPECT_EQ(containsWords(page, first, second), found) << first;
}

TEST(Search, FindsAWordWithOrWithoutItsUmlautsAndTheirTranscription) {
  const platform::Lines page{"Das $<Möbius-Band$> und die Fläche", "von Gauss, auch Gauß geschrieben", "Moebiusband"};
  const std::tuple<std::string, bool> cases[] = {
      {"Mobius", true},   {"Moebius", true},      {"Möbius", true},     {"möbius", true},
      {"MOBIUS", false},  {"Flache", true},       {"Flaeche", true},    {"Gaußsche", false},
      {"Strasse", false}, {" Mobius-Band", true}, {"Mobiusband", true},
  };
  for (const auto& [word, found] : cases) EXPECT_EQ(containsWords(page, word, ""), found) << word;
  EXPECT_EQ(ohneUmlaute("Größe, Übermaß, Quelle"), "Grosse, Ubermass, Qulle");
  // The first letter counts in either case, umlaut or not.
  const platform::Lines umlauts{"Die Ähnlichkeit und das Öl über dem Wasser"};
  const std::tuple<std::string, bool> firstLetters[] = {
      {"ähnlichkeit", true}, {"Ähnlichkeit", true}, {"öl", true}, {"Über", true}, {"ÜBER", false}, {"äHNLICH", false},
  };
  for (const auto& [word, found] : firstLetters) EXPECT_EQ(containsWords(umlauts, word, ""), found) << word;
}

TEST(Search, MarksTheSpellingOnThePageThatTheWordStandsFor) {
  const std::string text = "Das Möbius-Band heißt nach Moebius.";
  const std::tuple<std::string, std::string> cases[] = {
      {"Mobius", "Möbius"}, {"Moebius", "Moebius"}, {"heisst", "heißt"}, {"nach", "nach"}, {"Mobius.", "Moebius."},
  };
  for (const auto& [word, marked] : cases) {
    const std::optional<TextRange> found = findSpelling(text, word);
    ASSERT_TRUE(found) << word;
    EXPECT_EQ(text.substr(found->offset, found->length), marked) << word;
  }
  EXPECT_FALSE(findSpelling(text, "Moby"));
  EXPECT_FALSE(findSpelling(text, ""));
}

TEST(Search, FindsAPageOfTheLexiconByAWordOfItsTitleAndByItsSynonyms) {
  PageStore store;
  const std::tuple<std::string, std::string> cases[] = {
      {"mobius", "Möbius-Funktion"},          {"Moebius", "Möbius-Funktion"},
      {"fibonaccis", "Kaninchenaufgabe"},     {"Wechselwegnahme", "Euklidischer Algorithmus"},
      {"Auswahlzahl", "Binomialkoeffizient"}, {"pythagoreischer", "Satz des Pythagoras"},
  };
  for (const auto& [word, keyword] : cases) {
    EXPECT_THAT(searchLexicon(store, word, ""), testing::Contains(keyword)) << word;
  }
}

TEST(Search, FindsTheSamePagesWhicheverCaseTheFirstLetterHas) {
  PageStore store;
  std::vector<std::string> words{"Ähnlichkeit", "Übertrag", "Öffnungswinkel", "Maßzahl", "Äquator"};
  // and keywords of the lexicon, drawn at random
  std::mt19937 random(79);
  std::uniform_int_distribution<int> index(1, store.size() - 1);
  for (int i = 0; i < 20; ++i) words.push_back(platform::splitWords(store.keywords()[index(random)]).front());
  for (const std::string& word : words) {
    const std::vector<std::string> hits = searchLexicon(store, word, "");
    EXPECT_FALSE(hits.empty()) << word;
    EXPECT_EQ(searchLexicon(store, platform::withFirstCaseSwapped(word), ""), hits) << word;
  }
}

}  // namespace
}  // namespace pages
