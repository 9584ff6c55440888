#include "chess/problems_panel.h"

#include <algorithm>

#include "base/field_reading.h"
#include "chess/solver/mate_solver.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace chess {
namespace {

constexpr int kTimerMilliseconds = 200;
constexpr ui::Size kCellSize{22, 20};
constexpr ui::Color kDarkCell{236, 221, 196};

/// "7. Name" becomes "7.Problem :  Name".
std::string headingOf(const std::string& title) {
  const std::size_t afterNumber = title.find('.') + 1;
  return fmt::format("{}Problem : {}     ", title.substr(0, afterNumber), title.substr(afterNumber));
}

std::string withGermanPieces(std::string move) {
  for (char& c : move) {
    if (c >= 'A' && c <= 'Z' && isPiece(c)) c = toGermanLetter(c);
  }
  return move;
}

}  // namespace

ProblemsPanel::ProblemsPanel(ui::Container& parent, TSchachBrett& board, const ui::Options& options)
    : SidePanel(parent, options), board_(board) {
  SG1.setDefaultColumnWidth(kCellSize.width);
  SG1.setRowHeight(kCellSize.height);
  SG1.styleOf = [](ui::Cell cell) {
    return ui::CellStyle{.background = (cell.column + cell.row) % 2 ? kDarkCell : ui::kWhite};
  };
  SG1.onSelect = [this] { gridToBoard(); };
  SG1.onEdit = [this](ui::Cell) { entryTyped_ = true; };
  E1.setMaxLength(kLongestProblemName);
}

void ProblemsPanel::load() {
  list_.load();
  for (const Problem& problem : list_.problems()) LB2.add(problem.title);
}

void ProblemsPanel::chooseFirst() {
  LB2.setIndex(0);
  choose();
}

void ProblemsPanel::choose() {
  if (solving_) return abortSolving();
  if (LB2.index() < 0 || (mayReplaceGame && !mayReplaceGame())) return;
  const Problem& problem = list_.problems().at(LB2.index());
  const int moves = platform::toInt(problem.moves);
  t2.setValue(moves);
  moves_ = moves;
  clearResult();
  board_.NewGame();
  board_.SetPosition(problem.position);
  onChosen(headingOf(problem.title));
}

void ProblemsPanel::clearResult() {
  for (ui::Label* label : {&L11, &L12, &L14}) label->setCaption("");
}

void ProblemsPanel::solveOrAbort() {
  if (solving_) return abortSolving();
  onSolvingStarts();
  clearResult();
  solving_ = true;
  aborted_ = false;
  solvingStart_ = platform::ticks();
  solvingTimer_.start(kTimerMilliseconds);
  D7.setCaption("Abbruch!");

  const auto solution =
      mattloeser(stellungstext(board_.game().setup().Position), moves_, board_.WhiteToMove() ? kWhite : kBlack,
                 [this] { return ui::processMessages() && !aborted_; });

  solving_ = false;
  solvingTimer_.stop();
  showSolvingTime();
  D7.setCaption("Lösung");
  L12.setCaption(solution ? withGermanPieces(solution->firstMove) : "keine Lösung gefunden");
  if (solution) L11.setCaption(fmt::format("Matt in {} {}", solution->moves, solution->moves == 1 ? "Zug" : "Zügen"));
}

void ProblemsPanel::showSolvingTime() {
  const std::int64_t seconds = (platform::ticks() - solvingStart_) / 1000;
  L14.setCaption(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

int ProblemsPanel::typedMoves() {
  const std::int64_t typed = base::readWholeNumberOr(E2, kDefaultMoves);
  const int used = typed < 1 ? kDefaultMoves : static_cast<int>(std::min<std::int64_t>(typed, kMostMoves));
  if (used != typed) base::showValueUsed(E2, std::to_string(used));
  return used;
}

bool ProblemsPanel::toggleEntry() {
  p15.setVisible(!p15.visible());
  return p15.visible();
}

void ProblemsPanel::store() {
  const bool saved = list_.add(base::readText(E1), typedMoves(), board_.GetPosition());
  LB2.add(list_.problems().back().title);
  LB2.scrollToEnd();
  if (!saved) {
    ui::showMessage("Änderung nicht speicherbar");
    return;
  }
  entryTyped_ = false;
}

bool ProblemsPanel::mayDropEntry() const {
  return !entryTyped_ || ui::confirmLoss(
                             "Die eingegebene Stellung ist nicht gespeichert und geht dabei verloren.\n\n"
                             "Trotzdem fortfahren?",
                             "Problem nicht gespeichert");
}

void ProblemsPanel::clearGrid() {
  if (!mayDropEntry()) return;
  SG1.clear();
  entryTyped_ = false;
}

void ProblemsPanel::gridToBoard() {
  if (mayReplaceGame && !mayReplaceGame()) return;
  std::string position;
  for (int i = 0; i < kSquareCount; ++i) {
    const std::string& cell = SG1.cell(i % 8, i / 8);
    position += cell.empty() ? kNoPiece : fromGermanLetter(cell.front());
  }
  board_.SetPosition(position);
  LB2.setIndex(-1);
  onOwnPosition();
}

void ProblemsPanel::boardToGrid() {
  if (!mayDropEntry()) return;
  entryTyped_ = false;
  const std::string position = board_.GetPosition();
  for (int i = 0; i < kSquareCount; ++i) {
    SG1.setCell(i % 8, i / 8, isPiece(position[i]) ? std::string{toGermanLetter(position[i])} : std::string());
  }
}

}  // namespace chess
