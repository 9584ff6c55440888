#pragma once

#include <optional>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/paint_box.h"
#include "topics/simulations/nine_topics/sliding_blocks.h"

namespace topics::simulations {

/// The sliding-block puzzle of Sam Loyd and three others on 5 by 4 cells; a click moves a piece towards the side
/// clicked, and "Lösungen" plays back stored solutions.
class LoydPage : public base::Page {
 public:
  explicit LoydPage(base::PageWindow& window);

  const SlidingPuzzle& puzzle() const { return puzzle_; }
  /// Where a piece lies in the paint box; none if the start position does not use it.
  std::optional<ui::Box> pieceBox(int code) const;

 private:
  /// Where the board lies in the paint box, and the edge of a cell.
  struct Layout {
    int left;
    int top;
    int cell;
  };
  Layout layout() const;

  void lD10Click();  ///< A new game in the chosen start position.
  void choose(int start);
  void boardMouseDown(const ui::MouseEvent& event);
  void paintBoard();
  void B2C();  ///< The sample solutions.

  SlidingPuzzle puzzle_;
  int start_ = 0;
  bool moved_ = false;  ///< A piece has moved since the start position was set up.

  ui::SidePanel side_{*this, ui::dockLeft(250)};
  ui::Button lD10{side_, "Neues Spiel", window().replacing([this] { lD10Click(); })};
  ui::RadioButton lR1{side_, std::string(SlidingPuzzle::kStarts[0]), true, [this] { choose(0); }};
  ui::RadioButton lR2{side_, std::string(SlidingPuzzle::kStarts[1]), false, [this] { choose(1); }};
  ui::RadioButton lR3{side_, std::string(SlidingPuzzle::kStarts[2]), false, [this] { choose(2); }};
  ui::RadioButton lR4{side_, std::string(SlidingPuzzle::kStarts[3]), false, [this] { choose(3); }};
  ui::Label M8{side_,
               "Bringen Sie das große Quadrat 1 an die Stelle der Rechtecke 8 und 9, unten rechts; im Puzzle von "
               "Fleming soll es an den rechten Rand.\n\nEin Klick verschiebt einen Stein um ein Feld in eine freie "
               "Lücke: ein Klick auf seinen linken Teil nach links, auf seinen oberen Teil nach oben und so weiter. "
               "Das große Quadrat rückt dorthin, wo Platz ist.\n\nFür das erste Puzzle genügen 59 Züge.",
               ui::textColor(ui::theme::kMutedText)};
  ui::Button B2{side_, "Lösungen", [this] { B2C(); }};
  ui::PaintBox board_{*this, [this] { paintBoard(); }, ui::dockClient() | ui::name("Spielfeld")};
};

}  // namespace topics::simulations
