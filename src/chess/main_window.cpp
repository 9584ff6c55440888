#include "chess/main_window.h"

#include <algorithm>
#include <utility>

#include "base/folders.h"
#include "base/info_box.h"
#include "base/launch.h"
#include "base/picture_output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/user_files.h"
#include "chess/print_settings.h"
#include "pages/help_viewer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/sound.h"

namespace chess {
namespace {

constexpr base::PictureLibrary kPictures{"qindorc"};
constexpr int kHelpContext = 333;
constexpr int kTickMilliseconds = 200;
constexpr int kHintDepth = 3;
constexpr int kPrintMargin = 25;  // mm
constexpr int kMoveListTab = 42;
constexpr int kSmallestBoard = 100;
constexpr int kRoomAroundBoard = 12;
constexpr ui::Size kWindowSize{1024, 768};  // the main program's, so that it opens in the same place
constexpr ui::Size kFrame{8, 64};           // the window manager's frame and title, and the menu bar

constexpr char kSection[] = "Schach";
constexpr char kOpeningFile[] = "000.spa";
constexpr char kHintFile[] = "schach.tip";

std::string userFile(const char* name) { return base::nutzerordner + name; }
std::string resource(std::string_view name) { return base::readResource(base::ressourcenordner + "qindorc", name); }
ui::FileDialog gameDialog() { return {.filter = "Schachpartie (*.spa)|*.spa", .defaultExtension = "spa"}; }
std::string minutesAndSeconds(std::int64_t seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

std::string levelName(int level) {
  constexpr int kLowest = 2;
  constexpr const char* kNames[] = {"Anfänger",      "sehr leicht",  "leicht", "normal",
                                    "anspruchsvoll", "mittelschwer", "schwer", "sehr schwer"};
  const int beyond = level - kLowest - static_cast<int>(std::size(kNames));
  return beyond < 0 ? kNames[level - kLowest] : fmt::format("Profi {}", beyond + 1);
}

BoardLook woodenBoard() {
  return {.BorderColor = ui::theme::kPanel,
          .BorderBitmap = kPictures("frame"),
          .SquareLight = kPictures("light"),
          .SquareDark = kPictures("dark"),
          .BoardLines = true,
          .LineStyle = {ui::Color(60, 34, 14, 60)},
          .DisplayCoords = West | North | East | South,
          .CoordFont = {.size = 8, .color = ui::Color(240, 220, 180), .bold = true}};
}

/// The program runs on its own, so nobody has set the shared variables for it.
void setUpEnvironment() {
  base::nutzerordner = base::datenordner();
  if (platform::createFolder(base::nutzerordner)) platform::removeStaleTemporaries(base::nutzerordner);
  base::linksdruck = base::rechtsdruck = base::obendruck = base::untendruck = kPrintMargin;
  base::bildschirmdpi = ui::kPrinterDpi;
}

}  // namespace

Tform45::Tform45() : Form(kProgramTitle, kWindowSize) {
  setUpEnvironment();
  pages::installHelpViewer();
  // The window keeps its size, unless the screen is too small for it (as at 200 % on a laptop): there the board
  // shrinks, and the side panel stays in view.
  const ui::Size screen = ui::screenSize();
  setResizable(screen.width < kWindowSize.width + kFrame.width || screen.height < kWindowSize.height + kFrame.height);
  setIcon(kPictures("icon"));
  P7.setCaption(kProgramTitle);
  G1.setColumns(2);
  G2.setColumns(2);
  LB1.setTabWidth(kMoveListTab);
  setUpBoards();
  fillFileMenu();
  fillGameMenu();
  fillStartMenus();
  for (ui::MenuItem* item : {&enterProblem_, &copyToGrid_, &clearGrid_}) item->setEnabled(false);
  helpMenu_.add(
      "Hilfe", [] { base::hilfeaufrufen(kHelpContext); }, "F1");
  helpMenu_.add("Info über ...", [] { base::TInfo2Form(kPictures("icon")).showModal(); });

  probleme.onChosen = [this](const std::string& heading) {
    P7.setCaption(heading);
    gameEnded_ = false;
    UpdateListBox();
  };
  probleme.onOwnPosition = [this] { P7.setCaption("Eigene Stellung"); };
  probleme.mayReplaceGame = [this] { return mayReplaceGame(); };
  probleme.onSolvingStarts = [this] { P8.setCaption(""); };
  P12.onResize = [this] { fitBoard(); };
  onActivate = [this] { probleme.load(); };
  onShow = [this] { loadSettings(); };
  onCloseQuery = [this] { return mayEndGame() && probleme.mayDropEntry(); };
  onClose = [this] { shutDown(); };

  changeLevel();
  newGame();
  Timer1.start(kTickMilliseconds);
}

void Tform45::setUpBoards() {
  SchachBrett1.setLook(woodenBoard());
  SchachBrett1.Resizable = true;
  SchachBrett1.OnLegalMove = [this](SquarePair) {
    const bool answeredHuman = SchachBrett1.WhiteToMove() && G2.index() == kHuman && G1.index() == kComputer;
    soundPending_ = answeredHuman && sound_.checked();
    UpdateListBox();
  };
  SchachBrett1.OnPromotion = [this](SquarePair, char& NewPiece) { NewPiece = promotionLetter(); };
  SchachBrett1.OnCheck = [this](SquarePair) { P8.setCaption("Schach!"); };
  SchachBrett1.OnMate = [this](SquarePair) {
    whiteClock_ = blackClock_ = 0;
    endGame("      ******** Matt !!! ********      ");
  };
  SchachBrett1.OnDraw = [this] { endGame("Remis durch 3-mal gleiche Stellung bzw. Patt!"); };
  SchachBrett1.OnCalculateMove = [this](SquarePair& move) { chooseRandomMove(move); };
  SchachBrett1.OnCalculationFailed = [this](SquarePair) {
    endGame("Computer kann keinen Zug ermitteln! Sie haben gewonnen!");
  };

  SchachBrett2.setSearchDepth(kHintDepth);
  SchachBrett2.AnimateMoves = false;
  SchachBrett2.OnLegalMove = [this](SquarePair move) { showHint(move); };
}

void Tform45::fillFileMenu() {
  fileMenu_.add("Fenster drucken", [this] { printWindow(); });
  fileMenu_.add("Fenster kopieren", [this] { copyWindow(); });
  fileMenu_.add("Druckeinstellung", [] { Tdruckein().showModal(); });
  fileMenu_.addSeparator();
  fileMenu_.add(
      "Beenden", [this] { close(); }, "Esc");
}

void Tform45::fillGameMenu() {
  gameMenu_.add("Neues Spiel", replacingGame([this] { newGame(); }));
  gameMenu_.add(
      "Abbruch des automatischen Spiels", [this] { stopPlaying(); }, "Delete");
  gameMenu_.addSeparator();
  gameMenu_.add("Zug ausführen", [this] { SchachBrett1.StartThinking(); });
  gameMenu_.add("1 Zug zurück", [this] { moveBack(); });
  gameMenu_.add("1 Zug vorwärts", [this] { moveForward(); });
  gameMenu_.addSeparator();
  gameMenu_.add("Spielstand speichern", [this] { saveGame(); });
  gameMenu_.add("Spielstand laden", replacingGame([this] { loadGame(); }));
  gameMenu_.add("Zugliste drucken", [this] { printMoveList(); });
  gameMenu_.add("Zugliste als Textdatei speichern", [this] { saveMoveList(); });
  gameMenu_.addSeparator();

  markHint_.setOrder(1).setChecked(true).onClick = [this] {
    if (!markHint_.toggle()) SchachBrett1.highlightHint({});
  };
  markLastMove_.setOrder(1).setChecked(true).onClick = [this] {
    SchachBrett1.highlightLastMove(markLastMove_.toggle() ? SchachBrett1.game().previousMove() : std::nullopt);
  };
  sound_.setOrder(1).onClick = [this] { sound_.toggle(); };
}

void Tform45::fillStartMenus() {
  variantsMenu_.add("Schach 960", replacingGame([this] { startVariant(randomStart(platform::randomSource())); }));
  for (const std::span<const Variant> group : {std::span<const Variant>(kHandicaps), {kVariants}}) {
    variantsMenu_.addSeparator();
    for (const Variant& variant : group) {
      variantsMenu_.add(variant.caption, replacingGame([this, variant] { startVariant(variant.position); }));
    }
  }

  std::vector sorted(openings().begin(), openings().end());
  std::ranges::sort(sorted, platform::germanLess, &Opening::caption);
  for (const Opening& opening : sorted)
    openingsMenu_.add(opening.caption, replacingGame([this, opening] { loadOpening(opening); }));
}

void Tform45::fitBoard() {
  const int room = std::min(P12.width(), P12.height());
  SchachBrett1.setResizeLimits(kSmallestBoard, room);
  SchachBrett1.setSide(room - kRoomAroundBoard);
}

// Settings are kept only once the main program has made its settings file.

void Tform45::loadSettings() {
  if (!base::inivorhanden()) return;
  const std::optional<platform::IniFile> read = base::loadUserSettings(
      base::userSettingsFile(), {.unreadable = "Es gelten die Voreinstellungen, und sie werden nicht gespeichert.",
                                 .damaged = "Es gelten die lesbaren Einstellungen."});
  if (!read) return;
  settingsRead_ = true;  // only then may they be written back
  base::SettingsSection settings(*read, kSection);
  Rx1.setValue(settings.integer("Spielstufe", kDefaultLevel, Rx1.min(), Rx1.max()));
  // Without a stored value each item keeps the state it starts with: both marks ticked, no sound.
  markLastMove_.setChecked(settings.flag("Zug", markLastMove_.checked()));
  sound_.setChecked(settings.flag("Ton", sound_.checked()));
  markHint_.setChecked(settings.flag("Tip", markHint_.checked()));
  settings.reportUnusable(base::userSettingsFile());
}

void Tform45::saveSettings() {
  if (!settingsRead_ || !base::inivorhanden()) return;
  auto settings = platform::IniFile::load(base::userSettingsFile());
  settings.setInteger(kSection, "Spielstufe", Rx1.value());
  settings.setFlag(kSection, "Zug", markLastMove_.checked());
  settings.setFlag(kSection, "Ton", sound_.checked());
  settings.setFlag(kSection, "Tip", markHint_.checked());
  settings.save(base::userSettingsFile());
}

bool Tform45::gameInProgress() const {
  return !gameEnded_ && SchachBrett1.game().records().size() > 1 && SchachBrett1.game().GetMoveList() != keptMoves_;
}

bool Tform45::mayEndGame() {
  return mayLoseGame("Die Partie ist nicht gespeichert und geht beim Beenden verloren.\n\nSchach trotzdem beenden?");
}

bool Tform45::mayReplaceGame() {
  return mayLoseGame("Die Partie ist nicht gespeichert und geht dabei verloren.\n\nTrotzdem fortfahren?");
}

bool Tform45::mayLoseGame(std::string_view question) {
  if (!gameInProgress()) return true;
  // The clocks stand while the user reads the question.
  const bool ticking = Timer1.enabled();
  Timer1.setEnabled(false);
  const bool yes = ui::confirmLoss(question, "Partie nicht gespeichert");
  Timer1.setEnabled(ticking);
  return yes;
}

ui::Handler Tform45::replacingGame(ui::Handler action) {
  return [this, action = std::move(action)] {
    if (mayReplaceGame()) action();
  };
}

void Tform45::shutDown() {
  SchachBrett1.StopThinking();
  SchachBrett2.StopThinking();
  probleme.abortSolving();
  platform::removeFile(userFile(kOpeningFile));
  saveSettings();
}

// Games

void Tform45::newGame() {
  SchachBrett1.NewGame();
  beginGame();
}

/// For the game that has just been put on the board.
void Tform45::beginGame() {
  whiteClock_ = blackClock_ = 0;
  gameEnded_ = clocksStopped_ = false;
  keptMoves_ = SchachBrett1.game().GetMoveList();
  showClocks();
  UpdateListBox();
}

void Tform45::startVariant(std::string_view position) {
  newGame();
  SchachBrett1.SetPosition(position);
}

void Tform45::loadOpening(const Opening& opening) {
  platform::writeFile(userFile(kOpeningFile), resource(opening.resource));
  SchachBrett1.LoadGame(userFile(kOpeningFile));
  beginGame();
}

void Tform45::loadGame() {
  const auto file = ui::openFileDialog(gameDialog());
  if (!file) return;
  SchachBrett1.LoadGame(file->path);
  beginGame();
}

void Tform45::saveGame() {
  const auto file = ui::saveFileDialog(gameDialog());
  if (!file) return;
  SchachBrett1.SaveGame(file->path);
  keptMoves_ = SchachBrett1.game().GetMoveList();
}

void Tform45::UpdateListBox() {
  LB1.setItems(SchachBrett1.game().GetMoveList());
  showPosition();
}

/// Brings everything up to date that speaks of the position on the board.
void Tform45::showPosition() {
  const Game& game = SchachBrett1.game();
  LB1.setIndex(game.halfMove() - 1);
  if (markLastMove_.checked()) SchachBrett1.highlightLastMove(game.previousMove());
  SchachBrett2.StopThinking();
  Label2.setCaption("");
  P8.setCaption("");
  thinkingStart_ = platform::ticks();
}

void Tform45::showChosenLine() {
  const int line = LB1.index();
  if (line < 0 || !SchachBrett1.GotoMove((line + 1) / 2 + 1, line % 2 == 1)) return;
  showPosition();
  if (atEndOfGame()) SchachBrett1.StartThinking();
}

// Against the computer a take-back takes its reply together with the user's move before it, so that the user moves
// anew, and the computer waits for that move. Going forward or to a line of the list only looks at the game, and the
// computer plays on only at its end, where no later move of the record is lost by it.

void Tform45::moveBack() {
  if (!SchachBrett1.MoveBack()) return;
  const bool computerPlaysBoth = G1.index() == kComputer && G2.index() == kComputer;
  if (computerToMove() && !computerPlaysBoth) SchachBrett1.MoveBack();
  showPosition();
}

void Tform45::moveForward() {
  if (!SchachBrett1.MoveForward()) return;
  showPosition();
  if (atEndOfGame()) SchachBrett1.StartThinking();
}

bool Tform45::atEndOfGame() const {
  const Game& game = SchachBrett1.game();
  return game.halfMove() + 1 >= std::ssize(game.records());
}

bool Tform45::computerToMove() const { return (SchachBrett1.WhiteToMove() ? G2 : G1).index() == kComputer; }

// Playing

void Tform45::changePlayers(const ui::RadioGroup& changed) {
  if (gameEnded_ && changed.index() == kComputer) newGame();
  const bool white = G2.index() == kComputer;
  const bool black = G1.index() == kComputer;
  SchachBrett1.setComputerPlays(white, black);
  D4.setVisible(white && black);
}

void Tform45::changeLevel() {
  SchachBrett1.setSearchDepth(Rx1.value());
  L3.setCaption(levelName(Rx1.value()));
}

void Tform45::turnBoard() {
  BoardLook look = SchachBrett1.look();
  look.WhiteOnTop = C1.checked();
  SchachBrett1.setLook(std::move(look));
  (C1.checked() ? G1 : G2).setParent(players_);
}

void Tform45::stopPlaying() {
  clocksStopped_ = true;
  G2.setIndex(kHuman);
  G1.setIndex(kHuman);
  SchachBrett1.StopThinking();
}

void Tform45::endGame(std::string_view message) {
  stopPlaying();
  gameEnded_ = true;
  ui::showMessage(message, kProgramTitle);
}

char Tform45::promotionLetter() const { return R2.checked() ? 'R' : R3.checked() ? 'N' : R4.checked() ? 'B' : 'Q'; }

void Tform45::chooseRandomMove(SquarePair& move) const {
  const Game& game = SchachBrett1.game();
  const auto anySquare = [] { return static_cast<Square>(platform::randomSource().between(A8, H1)); };
  if (!game.HasLegalMove()) return;
  while (!game.IsLegal(move)) move = {anySquare(), anySquare()};
}

void Tform45::askForHint() {
  if (LB1.count() == 0) return;
  SchachBrett1.SaveGameUpTo(userFile(kHintFile), SchachBrett1.game().halfMove() - 1);
  SchachBrett2.LoadGame(userFile(kHintFile));
  SchachBrett2.setComputerPlays(SchachBrett2.WhiteToMove(), !SchachBrett2.WhiteToMove());
}

void Tform45::showHint(SquarePair move) {
  Label2.setCaption(platform::trim(SchachBrett2.game().GetMoveList().back()));
  if (markHint_.checked()) SchachBrett1.highlightHint(move);
}

void Tform45::Timer1Timer() {
  if (SchachBrett1.Thinking()) {
    const std::int64_t seconds = (platform::ticks() - thinkingStart_ + 500) / 1000;
    P10.setCaption("Moment bitte! Computer rechnet ... " + minutesAndSeconds(seconds));
  } else {
    if (std::exchange(soundPending_, false)) ui::playSound(ui::decodeWave(resource("T1")));
    P10.setCaption("");
    thinkingStart_ = platform::ticks();
  }
  // The clocks start with the first move, or with the computer's thinking about it. The computer's clock stands while
  // it does not think, as when the user looks at an earlier position of the game.
  const bool waiting = !SchachBrett1.Thinking() && (SchachBrett1.game().halfMove() == 0 || computerToMove());
  if (clocksStopped_ || waiting) return;
  (SchachBrett1.WhiteToMove() ? whiteClock_ : blackClock_) += kTickMilliseconds;
  showClocks();
}

void Tform45::showClocks() {
  L6.setCaption(minutesAndSeconds(whiteClock_ / 1000));
  L7.setCaption(minutesAndSeconds(blackClock_ / 1000));
}

// Problems and output

void Tform45::toggleProblems() {
  const bool shown = showProblems_.toggle();
  probleme.setVisible(shown);
  probleme.hideEntry();
  enterProblem_.setChecked(false);
  for (ui::MenuItem* item : {&enterProblem_, &copyToGrid_, &clearGrid_}) item->setEnabled(shown);
  D6.setVisible(!shown);
  Timer1.setEnabled(!shown);
  P10.setCaption("");
  P7.setCaption(kProgramTitle);
  shown ? probleme.chooseFirst() : probleme.abortSolving();
}

void Tform45::copyWindow() { ui::clipboard::setBitmap(ui::snapshot(P6)); }

void Tform45::printWindow() {
  const ui::WaitCursor hourglass;
  copyWindow();
  base::bitmapdrucken(ui::snapshot(P6));
}

void Tform45::printMoveList() { base::listboxdrucken(LB1); }

void Tform45::saveMoveList() { base::saveLines(LB1.items()); }

}  // namespace chess
