#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "chess/main_window.h"
#include "chess/problem_list.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "platform/ui/printer.h"
#include "platform/ui/sound.h"
#include "positions.h"

namespace chess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

std::string userFile(std::string_view name) { return platform::joinPath(base::datenordner(), name); }

/// Each test starts as if no program of the product had ever run.
class ChessWindow : public testing::Test {
 protected:
  ChessWindow() {
    for (const char* name : {"qindor.ini", "mschach.c00"}) platform::removeFile(userFile(name));
    open();
  }

  void open() { board = &driver.open<Tform45>().board(); }
  void drag(Square from, Square to) { driver.drag(*board, board->rectOf(from).center(), board->rectOf(to).center()); }
  std::vector<std::string> moveList() const { return driver.items("Zugliste"); }

  ui::Driver driver;
  TSchachBrett* board = nullptr;
};

TEST_F(ChessWindow, TakesLegalDragsAndGoesBackAndForth) {
  EXPECT_GT(board->SizeOfSquare(), 70);  // the window is as tall as the main program's, 48 pixels more than 720
  drag(E2, E5);
  drag(E2, E4);
  driver.set("Weiß oben darstellen", "1");
  EXPECT_EQ(board->SquareAt({30, 30}), H1);
  drag(E7, E5);
  driver.click("Zug zurück");
  EXPECT_FALSE(board->WhiteToMove());
  driver.click("Zug weiter");
  EXPECT_EQ(board->game().CurrentMove(), 2);
  driver.select("Zugliste", 0);
  drag(C7, C5);
  EXPECT_THAT(moveList(), ElementsAre("1. e2-e4", "\tc7-c5"));

  driver.drag(*board, {board->width() - 3, board->height() - 3}, {500, 500});
  EXPECT_LT(board->SizeOfSquare(), 70);
  EXPECT_THAT(moveList(), SizeIs(2));
}

TEST_F(ChessWindow, TheClocksStartWithTheFirstMove) {
  driver.tick(10);
  EXPECT_EQ(driver.text("Uhr Weiß"), "0:00");
  drag(E2, E4);
  driver.tick(10);
  EXPECT_EQ(driver.text("Uhr Weiß"), "0:00");
  EXPECT_EQ(driver.text("Uhr Schwarz"), "0:02");
}

TEST_F(ChessWindow, ComputerAnswersWithASoundAndThenRests) {
  driver.menu("Tonausgabe bei Computerzug");
  driver.set("Spielstufe", 2);
  driver.set("Spieler schwarz", "Computer");
  EXPECT_FALSE(board->Thinking());
  const int sounds = ui::playedSoundCount();
  drag(E2, E4);
  ASSERT_TRUE(driver.finish());
  driver.tick(5);
  EXPECT_THAT(moveList(), SizeIs(2));
  EXPECT_EQ(ui::playedSoundCount(), sounds + 1);
  EXPECT_EQ(driver.text("Uhr Weiß"), "0:01");
  EXPECT_FALSE(board->Thinking());
}

TEST_F(ChessWindow, ComputerPlaysItselfToTheEnd) {
  driver.menu("Schwarz ohne Dame");
  driver.set("Spielstufe", 2);
  driver.set("Spieler schwarz", "Computer");
  driver.set("Spieler weiß", "Computer");
  ASSERT_TRUE(driver.waitUntil([&] { return !driver.message().empty(); }));
  driver.click("OK");
  EXPECT_EQ(driver.text("Spieler weiß"), "Mensch");
  EXPECT_FALSE(driver.has("Abbruch"));
  driver.set("Spieler schwarz", "Computer");
  EXPECT_THAT(moveList(), SizeIs(0));
}

TEST_F(ChessWindow, SearchEndsWithNewGameTakeBackAndQuitting) {
  driver.set("Spielstufe", 12);
  EXPECT_EQ(driver.text("Stufenname"), "Profi 3");
  EXPECT_EQ(board->SearchDepth(), 8);
  driver.set("Spieler schwarz", "Computer");
  for (const char* command : {"Neues Spiel", "1 Zug zurück", "Abbruch des automatischen Spiels", "Beenden"}) {
    driver.menu("Spanische Eröffnung");
    driver.set("Spieler schwarz", "Computer");
    driver.menu("Zug ausführen");
    ASSERT_TRUE(board->Thinking());
    driver.menu(command);
    EXPECT_FALSE(board->Thinking());
    ASSERT_TRUE(driver.finish());
    EXPECT_LE(board->game().halfMove(), 25);
  }
}

TEST_F(ChessWindow, PromotesToTheChosenPieceAndAnnouncesMate) {
  board->SetPosition(placementOf("6rk/5Ppp/8/8/8/8/8/K7").text());
  driver.click("Turm");
  drag(F7, F8);
  EXPECT_EQ(board->game().setup().Position[F8], 'R');
  drag(G8, F8);
  driver.click("Neues Spiel");
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));  // the game in progress is given up only on "Ja"
  driver.click("Ja");
  for (const auto [from, to] : {SquarePair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}) drag(from, to);
  EXPECT_THAT(driver.message(), HasSubstr("Matt !!!"));
}

TEST_F(ChessWindow, HintIsForTheChosenLine) {
  for (const auto [from, to] : {SquarePair{F2, F3}, {E7, E5}, {G2, G4}, {A7, A6}}) drag(from, to);
  driver.select("Zugliste", 2);
  driver.click("Zugvorschlag");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Vorschlag"), "Dd8-h4+");
  EXPECT_THAT(moveList(), SizeIs(4));
}

TEST_F(ChessWindow, LoadsWhatItSavedAndSurvivesADamagedFile) {
  const platform::TemporaryFolder folder;
  const auto command = [&](const char* caption) {
    driver.answerFileDialog(folder.path("partie.spa"));
    driver.menu(caption);
  };
  driver.menu("Königsgambit");
  const std::string position = board->GetPosition();
  command("Spielstand speichern");
  driver.click("Neues Spiel");
  command("Spielstand laden");
  platform::writeFile(folder.path("partie.spa"), std::string(4 * 88, 'x'));
  command("Spielstand laden");
  EXPECT_THAT(driver.message(), HasSubstr("beschädigt"));
  driver.click("OK");
  EXPECT_EQ(board->GetPosition(), position);
  EXPECT_THAT(moveList(), SizeIs(8));
}

TEST_F(ChessWindow, KeepsSettingsOnlyInAnExistingFile) {
  driver.close();
  ASSERT_FALSE(platform::fileExists(userFile("qindor.ini")));
  platform::writeDataLines(userFile("qindor.ini"), {"[Schach]", "Spielstufe=3", "Zug=1"});
  open();
  EXPECT_EQ(driver.text("Stufenname"), "sehr leicht");
  driver.menu("Tonausgabe bei Computerzug");
  driver.close();
  EXPECT_THAT(platform::readLines(userFile("qindor.ini")),
              ElementsAre("[Schach]", "Spielstufe=3", "Zug=1", "Ton=1", "Tip=1"));
}

TEST_F(ChessWindow, WithoutStoredSettingsBothMarksAreOnAndTheSoundOff) {
  driver.close();
  platform::writeDataLines(userFile("qindor.ini"), {"[Allgemein]", "Maxfenster=0"});
  open();
  std::map<std::string, bool> ticked;
  for (const ui::MenuInfo& item : driver.menuItems()) ticked[item.caption] = item.checked;
  EXPECT_TRUE(ticked["Letzten Zug markieren"]);
  EXPECT_TRUE(ticked["Zugvorschlag markieren"]);
  EXPECT_FALSE(ticked["Tonausgabe bei Computerzug"]);
}

TEST_F(ChessWindow, ATakeBackReturnsTheMoveToTheUserAndTheComputerWaits) {
  driver.set("Spielstufe", 2);
  driver.set("Spieler schwarz", "Computer");
  drag(E2, E4);
  ASSERT_TRUE(driver.finish());
  ASSERT_THAT(moveList(), SizeIs(2));
  // The computer's reply and the user's move before it go back together, and the computer plays nothing meanwhile.
  driver.click("Zug zurück");
  driver.tick(20);
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(board->game().CurrentMove(), 1);
  EXPECT_THAT(moveList(), SizeIs(2));
  drag(D2, D4);
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(moveList(), ElementsAre("1. d2-d4", testing::StartsWith("\t")));
  // Taken back three times at the start of the game, it stays there.
  for (int k = 0; k < 3; ++k) driver.click("Zug zurück");
  driver.tick(20);
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(board->game().CurrentMove(), 1);
  drag(E2, E4);
  ASSERT_TRUE(driver.finish());
  ASSERT_THAT(moveList(), SizeIs(2));

  // Looking at an earlier position, where black is to move, the computer plays nothing over the rest of the game,
  // and its clock stands.
  driver.select("Zugliste", 0);
  ASSERT_FALSE(board->WhiteToMove());
  const std::string black = driver.text("Uhr Schwarz");
  driver.tick(20);
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(driver.text("Uhr Schwarz"), black);
  EXPECT_THAT(moveList(), SizeIs(2));
}

TEST_F(ChessWindow, AsksBeforeAGameInProgressIsLostUntilItIsSaved) {
  drag(E2, E4);
  driver.key("Esc");
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
  driver.click("Nein");
  ASSERT_EQ(driver.windowCount(), 1);
  EXPECT_THAT(moveList(), ElementsAre("1. e2-e4"));

  driver.answerFileDialog(userFile("partie.spa"));
  driver.menu("Spielstand speichern");
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(ChessWindow, SolvesAbortsAndStoresProblems) {
  driver.menu("Problemschach > Schachprobleme");
  driver.select("Probleme", 1);
  driver.click("Lösung");
  EXPECT_EQ(driver.text("Ergebnis") + ": " + driver.text("Schlüsselzug"), "Matt in 2 Zügen: Ta1-a6");

  driver.click("Neues Spiel");
  driver.set("Zugzahl", 8);
  driver.start("Lösung");
  driver.click("Abbruch!");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Schlüsselzug"), "keine Lösung gefunden");

  driver.menu("Neues Problem eingeben");
  const auto heading = [this] {
    for (const ui::ControlInfo& control : driver.controls()) {
      if (control.kind == ui::ControlKind::Panel && !control.caption.empty()) return control.caption;
    }
    return std::string();
  };
  EXPECT_THAT(heading(), HasSubstr("1.Problem : "));
  driver.cell("Eingabefeld", 0, 0, "T");
  driver.cell("Eingabefeld", 4, 0, "k");
  driver.cell("Eingabefeld", 4, 7, "K");
  driver.click("Eingabefeld");
  EXPECT_EQ(heading(), "Eigene Stellung");  // no longer the title of the last problem
  const std::size_t count = driver.items("Probleme").size();
  driver.set("Name", "Übung");
  driver.click("Speichern");
  const platform::Lines lines = base::stringsverpacktladen(userFile("mschach.c00"));
  EXPECT_THAT(std::vector(lines.begin() + 3 * count, lines.end()),
              ElementsAre(std::to_string(count) + ". Übung", "3", "R   k" + std::string(55, ' ') + "K   "));

  // A name longer than the 60 characters of a line of the file is refused by name, and nothing is stored; one of 60
  // is stored whole.
  driver.set("Name", std::string(10'000, 'x') + "\nzwei");
  driver.click("Speichern");
  EXPECT_THAT(driver.message(), HasSubstr("ist für Name zu lang: erlaubt sind bis zu 60 Zeichen."));
  driver.click("OK");
  driver.set("Name", std::string(60, 'x'));
  driver.click("Speichern");
  ProblemList reloaded;
  reloaded.load();
  ASSERT_EQ(reloaded.problems().size(), count + 2);
  EXPECT_EQ(reloaded.problems().back().title, std::to_string(count + 1) + ". " + std::string(60, 'x'));
  EXPECT_EQ(driver.takeMessageLog().size(), 1);

  // The number of moves of a new problem: out of range it is stored as the list keeps it, and the field shows that;
  // a letter is named and stores nothing. The spin edit of the solver has the same caption.
  const std::vector<ui::ControlInfo> controls = driver.controls();
  const ui::Control& moves = *std::ranges::find_if(controls, [](const ui::ControlInfo& control) {
                                return control.kind == ui::ControlKind::Edit && control.caption == "Zugzahl";
                              })->control;
  for (const auto& [typed, stored] : {std::pair{"15", "12"}, std::pair{"0", "3"}, std::pair{"", "3"}}) {
    driver.set(moves, typed);
    driver.click("Speichern");
    EXPECT_EQ(driver.text(moves), stored);
    EXPECT_EQ(base::stringsverpacktladen(userFile("mschach.c00")).end()[-2], stored);
  }
  const std::size_t stored = driver.items("Probleme").size();
  driver.set(moves, "x");
  driver.click("Speichern");
  EXPECT_EQ(driver.message(), "„x“ ist für Zugzahl keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.items("Probleme").size(), stored);
}

TEST_F(ChessWindow, KeepsADamagedProblemFileAsideAndGoesOnWithItsOwnProblems) {
  driver.close();
  platform::writeFile(userFile("mschach.c00"), "kaputt");
  open();
  EXPECT_THAT(driver.message(), testing::HasSubstr("„mschach.c00.beschädigt“"));
  driver.click("OK");
  driver.menu("Problemschach > Schachprobleme");
  const std::size_t count = driver.items("Probleme").size();
  EXPECT_EQ(count, base::loadTextResource("plavine", "mschach").size() / 3);
  driver.menu("Neues Problem eingeben");
  driver.click("Speichern");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(base::stringsverpacktladen(userFile("mschach.c00")).size(), 3 * count + 3);
  EXPECT_EQ(platform::readFile(userFile("mschach.c00.beschädigt")), "kaputt");
}

TEST_F(ChessWindow, PrintsAndCopies) {
  driver.menu("Druckeinstellung");
  driver.set("links", "3,5");
  driver.click("Werte übernehmen");
  EXPECT_EQ(base::linksdruck, 35);
  const std::size_t printed = ui::printer::printedFiles().size();
  driver.menu("Benko-Gambit");
  driver.menu("Zugliste drucken");
  driver.menu("Fenster drucken");
  EXPECT_THAT(ui::printer::printedFiles(), SizeIs(printed + 2));
  const ui::Bitmap copy = ui::clipboard::bitmap().value();
  EXPECT_EQ(copy.size(), (ui::Size{824, 768}));
  EXPECT_NE(copy.pixel(412, 380), ui::kWhite);
}

TEST_F(ChessWindow, BoardTakesACustomEngineAndPieceSet) {
  EXPECT_TRUE(board->setCustomPieceSet(ui::Bitmap(300, 200, ui::kBlack)));
  EXPECT_FALSE(board->setCustomPieceSet(ui::Bitmap(300, 300)));
  board->setCustomEngine(true);
  driver.set("Spieler weiß", "Computer");
  driver.tick(2);
  EXPECT_THAT(moveList(), SizeIs(1));
  EXPECT_EQ(board->bitmap().pixel(board->rectOf(H1).center().x, board->rectOf(H1).center().y), ui::kBlack);
}

}  // namespace
}  // namespace chess
