#pragma once

#include "chess/problems_panel.h"
#include "chess/starts.h"

namespace chess {

inline constexpr char kProgramTitle[] = "Schach";

/// The chess program's window: the board in the middle, the game's controls to its right and, on request, the problems
/// to its left.
class Tform45 : public ui::Form {
 public:
  Tform45();

  TSchachBrett& board() { return SchachBrett1; }

 private:
  static constexpr int kPanelWidth = 200;
  static constexpr int kDefaultLevel = 5;
  enum Player { kHuman, kComputer };

  void setUpBoards();
  void fillFileMenu();
  void fillGameMenu();
  void fillStartMenus();
  void fitBoard();
  void loadSettings();
  void saveSettings();
  bool settingsRead_ = false;  ///< the chess settings of the file, which are written back only then
  void shutDown();
  /// Moves have been played since the game was begun, loaded or saved, and it has not ended.
  bool gameInProgress() const;
  /// Whether the program may close: no game is in progress, or the user lets it go.
  bool mayEndGame();
  /// Whether another game, position or problem may take the board: the same, before the game is replaced.
  bool mayReplaceGame();
  /// `action` run only where `mayReplaceGame()`.
  ui::Handler replacingGame(ui::Handler action);
  /// The question of both, with the safe "Nein" as its default.
  bool mayLoseGame(std::string_view question);

  void newGame();
  void beginGame();
  void startVariant(std::string_view position);
  void loadOpening(const Opening& opening);
  void loadGame();
  void saveGame();
  void UpdateListBox();
  void showPosition();
  void showChosenLine();
  void moveBack();
  void moveForward();
  /// Whether the board shows the position after the last move of the record.
  bool atEndOfGame() const;
  /// Whether the side to move is played by the computer.
  bool computerToMove() const;

  void changePlayers(const ui::RadioGroup& changed);
  void changeLevel();
  void turnBoard();
  void stopPlaying();
  void endGame(std::string_view message);
  char promotionLetter() const;
  void chooseRandomMove(SquarePair& move) const;
  void askForHint();
  void showHint(SquarePair move);
  void Timer1Timer();
  void showClocks();

  void toggleProblems();
  void copyWindow();
  void printWindow();
  void printMoveList();
  void saveMoveList();

  // Milliseconds
  std::int64_t whiteClock_ = 0;
  std::int64_t blackClock_ = 0;
  std::int64_t thinkingStart_ = 0;
  bool clocksStopped_ = false;
  bool gameEnded_ = false;
  bool soundPending_ = false;
  std::vector<std::string> keptMoves_;  ///< The move list as the game was begun, loaded or saved.

  ui::Menu fileMenu_{*this, "Datei"};
  ui::Menu gameMenu_{*this, "Spielsteuerung"};
  ui::MenuItem markHint_{gameMenu_, "Zugvorschlag markieren"};
  ui::MenuItem markLastMove_{gameMenu_, "Letzten Zug markieren"};
  ui::MenuItem sound_{gameMenu_, "Tonausgabe bei Computerzug"};
  ui::Menu problemsMenu_{*this, "Problemschach"};
  ui::MenuItem showProblems_{problemsMenu_, "Schachprobleme", [this] { toggleProblems(); }};
  ui::MenuSeparator aboveEntry_{problemsMenu_};
  ui::MenuItem enterProblem_{problemsMenu_, "Neues Problem eingeben",
                             [this] { enterProblem_.setChecked(probleme.toggleEntry()); }};
  ui::MenuItem copyToGrid_{problemsMenu_, "Spielfeld kopieren", [this] { probleme.boardToGrid(); }};
  ui::MenuItem clearGrid_{problemsMenu_, "Eingabefeld löschen", [this] { probleme.clearGrid(); }};
  ui::Menu variantsMenu_{*this, "Varianten"};
  ui::Menu openingsMenu_{*this, "Eröffnungen"};
  ui::Menu helpMenu_{*this, "?"};

  ui::SidePanel P5{*this, ui::dockRight(kPanelWidth) | ui::fontSize(9) | ui::padding(9) | ui::spacing(5)};
  ui::Column players_{P5, ui::spacing(4)};  // in the order in which they sit at the board
  ui::RadioGroup G1{players_, "Spieler schwarz", {"Mensch", "Computer"}, kHuman, [this] { changePlayers(G1); }};
  ui::RadioGroup G2{players_, "Spieler weiß", {"Mensch", "Computer"}, kHuman, [this] { changePlayers(G2); }};
  ui::CheckBox C1{P5, "Weiß oben darstellen", false, [this] { turnBoard(); }};
  ui::Heading levelHeading_{P5, "Spielstufe"};
  ui::Row level_{P5};
  ui::SpinEdit Rx1{
      level_, "", {2, 15, kDefaultLevel}, [this] { changeLevel(); }, ui::width(58) | ui::name("Spielstufe")};
  ui::Label L3{level_, "", ui::name("Stufenname")};
  ui::Table clocks_{P5, 2, ui::spacing(2)};
  ui::Label whiteClockCaption_{clocks_, "Zeit für Weiß", ui::grow()};
  ui::Label L6{clocks_, "", ui::bold() | ui::alignRight() | ui::width(60) | ui::name("Uhr Weiß")};
  ui::Label blackClockCaption_{clocks_, "Zeit für Schwarz"};
  ui::Label L7{clocks_, "", ui::bold() | ui::alignRight() | ui::width(60) | ui::name("Uhr Schwarz")};
  ui::Heading listHeading_{P5, "Zugliste"};
  ui::ListBox LB1{P5, "", {}, [this] { showChosenLine(); }, ui::name("Zugliste")};
  ui::Heading controlHeading_{P5, "Spielsteuerung"};
  ui::Row steps_{P5, ui::spacing(4)};
  ui::Button D2{steps_, "Zug zurück", [this] { moveBack(); }, ui::width(88)};
  ui::Button D3{steps_, "Zug weiter", [this] { moveForward(); }, ui::width(88)};
  ui::Button D5{P5, "Neues Spiel", replacingGame([this] { newGame(); })};
  ui::Button D4{P5, "Abbruch", [this] { stopPlaying(); }, ui::hidden()};
  ui::Heading promotionHeading_{P5, "Bauernwandel in ..."};
  ui::Table promotions_{P5, 2, ui::spacing(2)};
  ui::RadioButton R1{promotions_, "Dame", true, {}, ui::width(88)};
  ui::RadioButton R3{promotions_, "Springer"};
  ui::RadioButton R2{promotions_, "Turm"};
  ui::RadioButton R4{promotions_, "Läufer"};
  ui::Button D6{P5, "Zugvorschlag", [this] { askForHint(); }};
  ui::Label Label2{P5, "", ui::bold() | ui::alignCenter() | ui::height(18) | ui::name("Vorschlag")};

  ui::Panel P6{*this, ui::dockClient()};  // the board with its strips
  ui::ToolBar P7{P6};
  base::ToolButton S7{P7, base::Glyph::Close, [this] { close(); }};
  base::ToolButton S15{P7, base::Glyph::Print, "Zugliste drucken", [this] { printMoveList(); }};
  base::ToolButton SpeedButton1{P7, base::Glyph::Save, "Zugliste speichern", [this] { saveMoveList(); }};
  ui::Panel P10{P6, "", ui::dockTop(30) | ui::textColor(ui::theme::kMutedText) | ui::name("Status")};
  ui::Panel P8{P6, "", ui::dockBottom(30) | ui::bold() | ui::fontSize(12) | ui::textColor(ui::kMaroon)};  // "Schach!"
  ui::Panel P12{P6, ui::dockClient()};
  TSchachBrett SchachBrett1{P12, ui::centered() | ui::name("Schachbrett")};
  TSchachBrett SchachBrett2{P8, ui::hidden()};  // works out the hints

  ProblemsPanel probleme{*this, SchachBrett1,
                         ui::dockLeft(kPanelWidth) | ui::hidden() | ui::fontSize(9) | ui::padding(9) | ui::spacing(5)};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace chess
