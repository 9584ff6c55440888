#pragma once

#include "base/tool_button.h"
#include "chess/board/chess_board.h"
#include "chess/problem_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

namespace chess {

/// The stored mate problems, the solver, and a grid in which to enter new ones.
class ProblemsPanel : public ui::SidePanel {
 public:
  ProblemsPanel(ui::Container& parent, TSchachBrett& board, const ui::Options& options);

  void load();
  void chooseFirst();
  /// Shows or hides the part for new problems and returns whether it is shown.
  bool toggleEntry();
  void hideEntry() { p15.setVisible(false); }
  /// The position on the board into the entry grid, or an empty grid, in place of one the user has typed there, which
  /// they let go first.
  void boardToGrid();
  void clearGrid();
  /// Whether a position typed into the entry grid and not stored as a problem may be lost: there is none, or the user
  /// lets it go.
  bool mayDropEntry() const;
  void abortSolving() { aborted_ = true; }

  /// A problem stands on the board; the argument is a heading for it.
  std::function<void(const std::string&)> onChosen;
  /// The user has set up a position of their own in the entry grid.
  ui::Handler onOwnPosition;
  ui::Handler onSolvingStarts;
  /// Whether a problem or a position of the grid may take the place of the game on the board.
  std::function<bool()> mayReplaceGame;

 private:
  static constexpr int kDefaultMoves = 3;

  void choose();
  void solveOrAbort();
  void clearResult();
  void showSolvingTime();
  void store();
  /// The number of moves typed for a new problem, as the list keeps it; the field shows what is used.
  int typedMoves();
  void gridToBoard();

  TSchachBrett& board_;
  ProblemList list_;
  int moves_ = kDefaultMoves;  ///< A stored problem may ask for a number that `t2` cannot show.
  bool solving_ = false;
  bool aborted_ = false;
  bool entryTyped_ = false;  ///< The user has typed into the entry grid since it was last filled, emptied or stored.
  std::int64_t solvingStart_ = 0;

  ui::Heading L10{*this, "Schachprobleme"};
  ui::ListBox LB2{*this, "", {}, [this] { choose(); }, ui::name("Probleme")};
  ui::SpinEdit t2{*this, "Zugzahl", {2, 8, kDefaultMoves}, [this] { moves_ = t2.value(); }};
  ui::Row solve_{*this};
  ui::Button D7{solve_, "Lösung", [this] { solveOrAbort(); }, ui::width(100)};
  ui::Label L14{solve_, "",
                ui::name("Rechenzeit") | ui::textColor(ui::theme::kMutedText) | ui::alignRight() | ui::grow()};
  ui::Label L11{*this, "", ui::name("Ergebnis") | ui::height(16)};
  ui::Label L12{*this, "", ui::name("Schlüsselzug") | ui::bold() | ui::height(16)};

  ui::Column p15{*this, ui::hidden() | ui::spacing(4)};  // the entry part
  ui::Separator aboveEntry_{p15};
  ui::Heading entryHeading_{p15, "Neues Problem eingeben"};
  ui::Grid SG1{p15, {8, 8, 0, 0}, ui::editable() | ui::alignCenter() | ui::size(180, 164) | ui::name("Eingabefeld")};
  ui::Edit E1{p15, "Name", "", ui::takesText()};
  /// Empty or below 1 stands for 3 and above 12 for 12, which the field then shows.
  ui::Edit E2{p15, "Zugzahl", "3", ui::takesWholeNumber() | ui::mayBeEmpty()};
  ui::Row entryButtons_{p15, ui::spacing(2)};
  ui::Button D1{entryButtons_, "Speichern", [this] { store(); }, ui::grow()};
  base::ToolButton S11{entryButtons_, base::Glyph::Paste, "Spielstand übernehmen", [this] { boardToGrid(); }};
  base::ToolButton S12{entryButtons_, base::Glyph::Delete, "Eingabefeld löschen", [this] { clearGrid(); }};
  ui::Label Me1{p15,
                "Abkürzungen:\nB = Bauer, L = Läufer,\nS = Springer, T = Turm,\nK = König, D = Dame\n"
                "Weiß = Großbuchstaben\nSchwarz = Kleinbuchstaben",
                ui::fontSize(8) | ui::textColor(ui::theme::kMutedText)};

  ui::Timer solvingTimer_{form(), [this] { showSolvingTime(); }};
};

}  // namespace chess
