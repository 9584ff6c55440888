#include "base/typed_work.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/files.h"
#include "platform/ui/buttons.h"
#include "platform/ui/driver.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "support/override.h"

namespace base {
namespace {

constexpr std::string_view kQuestion = "nicht gespeichert";

/// A table of value pairs with an example, a result column that the program fills in, a second table, a note whose
/// text the user types, and a game of the window's own that reports its work beside them.
struct Pairs : ToolWindow {
  Pairs() : ToolWindow({.title = "Wertepaare"}) {
    showExample();
    typed.keepAll();
    holdsUnsavedWork.add([this] { return playing; });
  }

  void showExample() {
    pairs.clearBody();
    pairs.setRow(1, {"1", "2", ""});
    pairs.setRow(2, {"3", "4", ""});
  }
  void compute() {
    for (int row = 1; row < 4; ++row) pairs.setCell(2, row, pairs.cell(0, row).empty() ? "" : "Summe");
  }

  ui::Grid pairs{*this, {.columns = 3, .rows = 4}, ui::editable() | ui::name("Paare")};
  ui::Grid other{*this, {.columns = 2, .rows = 3}, ui::editable() | ui::name("Weitere")};
  ui::Memo note{*this, "Notiz", ui::name("Notiz")};
  TypedWork typed{*this, {&pairs, &other, &note}};
  int edits = 0;
  bool playing = false;
  ui::Memo second{*this, "Zweite", ui::name("Zweite")};
  TypedWork more{*this, {&second}};
  ui::Button example{*this, "Beispiel", [this] { typed.replace(pairs, [this] { showExample(); }); }};
  ui::Button result{*this, "Auswertung", [this] { compute(); }};
  ui::Button refused{*this, "Abgelehnt", [this] { typed.replace(pairs, [] {}); }};
  /// Writes the first column alone.
  ui::Button firstColumn{*this, "Erste Spalte", [this] {
                           typed.replace(
                               pairs, [](ui::Cell cell) { return cell.column == 0; },
                               [this] { pairs.setCell(0, 3, pairs.cell(0, 3) + "0"); });
                         }};
  ui::Button sample{*this, "Mustertext", [this] { typed.replace(note, [this] { note.setText("Muster"); }); }};
  /// Writes the note and the first table, asking once.
  ui::Button both{*this, "Beides", [this] {
                    typed.replace({&note, &pairs}, [this] {
                      note.setText("Beides");
                      showExample();
                    });
                  }};
};

class TypedWorkTest : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  support::Override<std::string> userFolder{nutzerordner, folder.path()};
  ui::Driver driver;
  Pairs& window = driver.open<Pairs>();

  /// Presses the button and answers a question with `answer`; returns whether one came.
  bool asks(std::string_view button, std::string_view answer = "Nein") {
    driver.click(button);
    if (driver.message().find(kQuestion) == std::string::npos) return false;
    driver.click(answer);
    return true;
  }
};

TEST_F(TypedWorkTest, OnlyWhatTheUserTypedAndKeepsIsUnsaved) {
  EXPECT_FALSE(window.typed.anyTyped()) << "the program's own example";
  window.compute();
  EXPECT_FALSE(window.typed.anyTyped()) << "a result the program wrote";
  driver.cell("Paare", 1, 3, "7");
  EXPECT_TRUE(window.typed.typed(window.pairs));
  EXPECT_FALSE(window.typed.typed(window.other));
  EXPECT_TRUE(window.typed.typed(window.pairs, [](ui::Cell cell) { return cell.column == 1; }));
  EXPECT_FALSE(window.typed.typed(window.pairs, [](ui::Cell cell) { return cell.row != 3; }));
  EXPECT_TRUE(window.holdsUnsavedWork());
  window.compute();
  EXPECT_TRUE(window.typed.anyTyped()) << "a result does not save what was typed";
  driver.cell("Paare", 1, 3, "");
  EXPECT_FALSE(window.typed.anyTyped()) << "a cell typed empty again holds nothing";
  driver.cell("Paare", 0, 1, "5");
  driver.cell("Paare", 0, 1, "1");
  EXPECT_FALSE(window.typed.anyTyped()) << "a cell typed back to what it held";
  driver.cell("Weitere", 0, 1, "x");
  EXPECT_TRUE(window.typed.anyTyped());
  window.typed.keep(window.other);
  EXPECT_FALSE(window.typed.anyTyped()) << "saved";
  window.other.setCell(0, 1, "y");
  EXPECT_FALSE(window.typed.anyTyped()) << "written by the program after the user's typing was kept";
}

TEST_F(TypedWorkTest, ReplacingAsksOnlyForTypedCellsAndNeinKeepsThem) {
  EXPECT_FALSE(asks("Beispiel"));
  driver.cell("Weitere", 1, 1, "8");
  EXPECT_FALSE(asks("Beispiel")) << "the example leaves the other table as it is";
  driver.cell("Paare", 1, 1, "9");
  EXPECT_TRUE(asks("Beispiel", "Nein"));
  EXPECT_EQ(window.pairs.cell(1, 1), "9");
  EXPECT_TRUE(asks("Abgelehnt", "Ja"));
  EXPECT_TRUE(window.typed.typed(window.pairs)) << "a refused file or cancelled dialog changed nothing";
  EXPECT_TRUE(asks("Beispiel", "Ja"));
  EXPECT_EQ(window.pairs.cell(1, 1), "2");
  EXPECT_FALSE(window.typed.typed(window.pairs));
  EXPECT_TRUE(window.typed.typed(window.other));
  window.typed.keepAll();
  EXPECT_FALSE(window.holdsUnsavedWork());
}

TEST_F(TypedWorkTest, AnActionOnSomeCellsAsksAndKeepsOnlyForThose) {
  driver.cell("Paare", 1, 1, "9");
  EXPECT_FALSE(asks("Erste Spalte"));
  EXPECT_EQ(window.pairs.cell(0, 3), "0");
  EXPECT_TRUE(window.typed.typed(window.pairs)) << "the typed cell in another column is not kept";
  driver.cell("Paare", 0, 2, "6");
  EXPECT_TRUE(asks("Erste Spalte", "Ja"));
  EXPECT_TRUE(window.typed.typed(window.pairs, [](ui::Cell cell) { return cell.column == 1; }));
  EXPECT_FALSE(window.typed.typed(window.pairs, [](ui::Cell cell) { return cell.column == 0; }));
  driver.cell("Paare", 1, 1, "2");
  EXPECT_FALSE(window.typed.anyTyped()) << "typed back to the example, which the first column did not touch";
}

TEST_F(TypedWorkTest, AHandlerOfTheWindowsOwnRunsAfterEachEdit) {
  window.typed.onEdit(window.pairs, [this](ui::Cell cell) { window.edits += cell.row; });
  driver.cell("Paare", 0, 3, "4");
  EXPECT_EQ(window.edits, 3);
  EXPECT_TRUE(window.typed.anyTyped());
}

TEST_F(TypedWorkTest, AMemoHoldsTypedTextUntilItIsKeptOrReplaced) {
  EXPECT_FALSE(window.typed.typed(window.note)) << "empty";
  EXPECT_FALSE(asks("Mustertext"));
  EXPECT_EQ(window.note.text(), "Muster");
  EXPECT_FALSE(window.typed.typed(window.note)) << "what the program wrote through replace";
  driver.set("Notiz", "Meine Notiz");
  EXPECT_TRUE(window.typed.typed(window.note));
  EXPECT_TRUE(window.holdsUnsavedWork());
  EXPECT_TRUE(asks("Mustertext", "Nein"));
  EXPECT_EQ(window.note.text(), "Meine Notiz");
  window.typed.keep(window.note);
  EXPECT_FALSE(window.holdsUnsavedWork()) << "saved";
  driver.set("Notiz", "");
  EXPECT_FALSE(window.typed.anyTyped()) << "an empty memo holds nothing";
}

TEST_F(TypedWorkTest, AnActionOverMemoAndTableAsksOnceForEither) {
  driver.cell("Paare", 1, 1, "9");
  driver.set("Notiz", "Meine Notiz");
  EXPECT_TRUE(asks("Beides", "Nein"));
  EXPECT_EQ(window.note.text(), "Meine Notiz");
  EXPECT_EQ(window.pairs.cell(1, 1), "9");
  EXPECT_TRUE(asks("Beides", "Ja"));
  EXPECT_EQ(driver.message().find(kQuestion), std::string::npos) << "one question, not one for each";
  EXPECT_EQ(window.note.text(), "Beides");
  EXPECT_FALSE(window.typed.anyTyped());
  driver.set("Notiz", "Noch eine");
  EXPECT_TRUE(asks("Beides", "Ja")) << "the note alone is reason to ask";
}

TEST_F(TypedWorkTest, TheWindowHoldsWhatAnyOfItsPartsReports) {
  EXPECT_FALSE(window.holdsUnsavedWork());
  window.playing = true;
  EXPECT_TRUE(window.holdsUnsavedWork()) << "the window's own game, beside the watcher";
  window.playing = false;
  driver.set("Notiz", "Meine Notiz");
  EXPECT_TRUE(window.holdsUnsavedWork()) << "the watcher, beside the game";
  window.typed.keepAll();
  EXPECT_FALSE(window.holdsUnsavedWork());
  driver.set("Zweite", "getippt");
  EXPECT_TRUE(window.holdsUnsavedWork()) << "a second watcher, which the first does not silence";
  EXPECT_FALSE(window.typed.anyTyped());
}

}  // namespace
}  // namespace base
