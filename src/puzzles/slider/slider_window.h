#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/slider/slider_search.h"

namespace puzzles {

/// The sliding puzzle: numbered tiles on a board of 2 × 2 to 5 × 5 fields with one blank are moved into reading
/// order by clicks, or set up by dragging one onto another; the window shuffles, restores the start and lets a
/// best-first search find a solution, which it plays and replays move by move.
class Theu15 : public base::ToolWindow {
 public:
  Theu15();

  SliderSize boardSize() const { return size_; }
  const SliderTiles& tiles() const { return tiles_; }
  const base::BoardView& board() const { return board_; }

 private:
  enum class Mode { Click, Drag, Replay };

  /// The solution last played, with the arrangement it starts from, for "Zug wiederholen".
  struct Solution {
    SliderTiles start;
    std::vector<int> blankFields;  ///< Where the blank stands after each move.
  };

  void g1C();  ///< Another size: an ordered board of that size.
  void G3C();  ///< Click or drag mode.
  void B3C();  ///< "Spielfeld mischen".
  void B5C();  ///< "Anfangsstellung": the saved start arrangement again.
  void B2C();  ///< "Zurücksetzen": the ordered board.
  void B4C();  ///< "Puzzle lösen".
  void B1C();  ///< "Zug wiederholen": one move of the last solution.

  void reset();
  void search();
  void playPath(const std::string& moves);
  /// Slides the tile at a field into the blank, with an animation unless `animated` is false. False once the window
  /// has been closed.
  bool moveTile(int field, bool animated = true);
  bool isNeighbour(int field) const;
  /// Ordered by a move, not merely shown so.
  bool isSolved() const { return moveCount_ > 0 && tiles_ == orderedTiles(size_); }
  void tileClick(base::Cell cell);
  void drop(base::Cell from, base::Cell to);
  void placeTiles(const SliderTiles& tiles);
  Mode chosenMode() const { return G3.index() == 1 ? Mode::Drag : Mode::Click; }
  void setBusy(bool busy);

  void showMoves();
  void saveStart() { startTiles_ = tiles_; }
  void showReport();
  void drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawTile(ui::Canvas& canvas, int tile, const ui::Box& box) const;
  int fieldOf(base::Cell cell) const { return cell.row * size_.columns + cell.column; }
  base::Cell cellOf(int field) const { return {size_.column(field), size_.row(field)}; }

  ui::SidePanel P1{*this, ui::dockLeft(300)};
  ui::Column G1{P1};  // what a search must not change
  ui::RadioGroup G2{G1, "Spielfeldgröße", {"2 x 2", "3 x 3", "4 x 4", "5 x 5", "4 x 2", "4 x 3"}, 2};
  ui::RadioGroup G3{
      G1, "Eingabe", {"Mausklick bewegt auf freies Feld", "Klick und Verschieben tauscht Felder"}, 0, [this] {
        G3C();
      }};
  ui::SpinEdit rx1{G1, "Zufallszüge", {1, 100, 20}, {}, ui::readOnly()};
  ui::Edit Ed2{G1, "Suchtiefe", "50", ui::takesWholeNumber(0, INT_MAX)};
  ui::Button B3{G1, "Spielfeld mischen", replacing([this] { B3C(); })};
  ui::Row startButtons_{G1};
  ui::Button B5{startButtons_, "Anfangsstellung", replacing([this] { B5C(); })};
  ui::Button B2{startButtons_, "Zurücksetzen", replacing([this] { B2C(); })};
  ui::Row searchButtons_{P1};
  ui::Button B4{searchButtons_, "Puzzle lösen", [this] { B4C(); }};
  ui::Button D1{searchButtons_, "Abbruch", [this] { abort_ = true; }, ui::hidden()};
  ui::Column P8{P1, ui::hidden()};  // replay
  ui::Button B1{P8, "Zug wiederholen", [this] { B1C(); }};
  ui::Edit E1{P1, "Züge", "0", ui::readOnly() | ui::bold() | ui::textColor({255, 0, 0})};
  ui::Memo Me1{P1, "Auswertung", ui::readOnly() | ui::grow()};
  base::BoardView board_{*this, {.columns = 4, .rows = 4, .cursor = false}, ui::dockClient() | ui::name("Spielfeld")};

  SliderSize size_{4, 4};
  SliderTiles tiles_ = orderedTiles(size_);
  SliderTiles startTiles_;  ///< Empty until something saves a start.
  std::optional<Solution> solution_;
  SliderStats stats_;
  Mode mode_ = Mode::Click;
  int moveCount_ = 0;
  int replayIndex_ = 0;      ///< The number of the next move to replay; 0 when no replay runs.
  SliderTiles replayTiles_;  ///< Where the replay left the board.
  bool solving_ = false;
  bool busy_ = false;  ///< A move is shown, or the search runs: the board takes no input.
  bool abort_ = false;
};

}  // namespace puzzles
