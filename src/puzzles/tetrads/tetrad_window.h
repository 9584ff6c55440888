#pragma once

#include <optional>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/tetrads/tetrad_board.h"

namespace puzzles {

/// The tetrad puzzle: the user drags the 16 pieces showing the numbers 0 … 15 in base two into a 4 × 4 target square
/// so that touching small squares of neighbouring pieces always have the same colour.
class Tfdualpuzzle : public base::ToolWindow {
 public:
  /// The play area is drawn in these coordinates, scaled down when the window is smaller.
  static constexpr int kAreaWidth = 1000;
  static constexpr int kAreaHeight = 540;

  struct Piece {
    ui::Bitmap picture;
    ui::Point place;                 ///< Top-left corner in the play area.
    std::optional<ui::Point> field;  ///< Column and row 1 … 4 while it lies in the target.
  };

  Tfdualpuzzle();

  const TetradBoard& target() const { return zielfeld_; }
  const std::vector<Piece>& pieces() const { return pieces_; }
  /// Where a point of the play area appears in the paint box.
  ui::Point toScreen(ui::Point area) const;

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void newGame();
  void press(const ui::MouseEvent& mouse);
  void carry(const ui::MouseEvent& mouse);
  void release(const ui::MouseEvent& mouse);
  void paint();

  /// The piece on top at a point of the play area, as an index into `pieces_`.
  std::optional<int> pieceAt(ui::Point area) const;
  ui::Point toArea(ui::Point screen) const;
  /// Keeps a piece's top-left corner inside the play area.
  static ui::Point heldInside(ui::Point place);
  double scale() const;
  ui::Point origin() const;

  ui::SidePanel P7{*this, ui::dockBottom()};
  ui::Row row_{P7};
  ui::Label L2{row_,
               "Die Quadrate bestehen aus je vier kleineren Quadraten, welche Tetraden (Dualzahlen 0...15) "
               "enthalten.\nAufgabe ist es, diese Quadrate mit der Maus in das rechte Zielquadrat so zu verschieben, "
               "dass stets nur gleiche Farben der kleineren Quadrate aneinandertreffen.",
               ui::textColor(ui::theme::kMutedText)};
  ui::Column column_{row_};
  ui::Button D1{column_, "Neues Spiel", replacing([this] { newGame(); })};
  ui::Label L1{column_, "0 Fehler", ui::name("Fehler")};
  ui::PaintBox P8{*this, [this] { paint(); }, ui::dockClient() | ui::name("Spielfeld")};

  TetradBoard zielfeld_;
  std::vector<Piece> pieces_;
  std::vector<int> order_;  ///< Indices into `pieces_`, the top one last.
  std::optional<int> held_;
  ui::Point grab_;  ///< The pointer inside the held piece.
};

}  // namespace puzzles
