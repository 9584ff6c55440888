#pragma once

#include <optional>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/macmahon/macmahon_tiles.h"

namespace puzzles {

/// MacMahon squares: the user drags 16 of the 24 three-coloured tiles into a framed 4 × 4 square so that touching
/// edges and the frame agree in colour, and turns a tile with the right button.
class Tmemory : public base::ToolWindow {
 public:
  /// The board is drawn in these coordinates, scaled down when the window is smaller.
  static constexpr int kBoardWidth = 960;
  static constexpr int kBoardHeight = 570;
  /// The left bar of the frame; the cells begin 8 pixels to the right of it.
  static constexpr int kFrameLeft = 600;

  struct Tile {
    ui::Bitmap picture;
    ui::Point place;                ///< Top-left corner on the board.
    std::optional<ui::Point> cell;  ///< Column and row 1 … 4 while it lies in the target.
  };

  Tmemory();

  const MacMahonBoard& target() const { return target_; }
  const std::vector<Tile>& tiles() const { return tiles_; }
  /// Where a board point appears in the paint box.
  ui::Point toScreen(ui::Point board) const;

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void newGame();
  void frameChosen();
  void press(const ui::MouseEvent& mouse);
  void carry(const ui::MouseEvent& mouse);
  void release(const ui::MouseEvent& mouse);
  void turn(int tile);
  void countErrors();
  void paint();

  /// The tile on top at a board point, as an index into `tiles_`.
  std::optional<int> tileAt(ui::Point board) const;
  ui::Point toBoard(ui::Point screen) const;
  double scale() const;
  ui::Point origin() const;

  ui::SidePanel P7{*this, ui::dockBottom()};
  ui::Row row_{P7};
  ui::RadioGroup R1{row_, "Rahmen", {"roter Rahmen", "gelber Rahmen", "mehrfarbiger Rahmen"}, 0};
  ui::Column column_{row_};
  ui::Button D1{column_, "Neues Spiel", replacing([this] { newGame(); })};
  ui::Label L1{column_, "0 Fehler", ui::name("Fehler")};
  ui::Label L2{row_,
               "Verschieben Sie die kleinen Quadrate so in das Zielquadrat, dass nur gleiche Farben aneinanderstoßen. "
               "Die äußeren Felder müssen die Farbe des Rahmens haben.\nEin Klick mit der rechten Maustaste dreht "
               "ein Quadrat um 90°.",
               ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox P8{*this, [this] { paint(); }, ui::dockClient() | ui::name("Brett")};

  MacMahonBoard target_;
  std::vector<Tile> tiles_;
  std::vector<int> order_;  ///< Indices into `tiles_`, the top one last.
  std::optional<int> held_;
  ui::Point grab_;  ///< The pointer inside the held tile.
  bool congratulated_ = false;
};

}  // namespace puzzles
