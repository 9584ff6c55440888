#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/paint_box.h"
#include "puzzles/tangram/tangram_pieces.h"

namespace puzzles {

/// Where one piece of the set belongs in a figure.
struct Tfigpieces {
  struct Entry {
    bool used = false;
    int x = 0, y = 0;  ///< grid position of the pivot, from the board's top-left corner
    int turns = 0;     ///< steps of 45 degrees, counted as a list gives them
    int mirror = 0;    ///< mirrored when greater than 0
    ui::Color color = ui::kWhite;
  };
  std::vector<Entry> entries;
};

/// The colours a figure line names by index.
const std::vector<ui::Color>& tangramColours();

/// The list that the tangram window loads ("v003"): level sections "[easy]" ... with a piece-set name and figures,
/// and piece-set sections with the pieces' start places and vertices.
extern platform::Lines tangramliste;

/// The tangram board: a silhouette on the left, the pieces in the tray on the right (18 grid units wide). A click
/// picks up a piece, the pointer carries it in grid steps, the right button turns it by 45 degrees (with Shift it
/// mirrors it), and a second left click drops it, on the figure only where it is covered by the silhouette and
/// overlaps no placed piece.
class tTangram {
 public:
  tTangram(ui::Container& owner, ui::Rect bounds);

  /// Loads a level, its piece set and its figures; no figure is chosen yet. A damaged list changes nothing.
  void figurensatzladen(std::string_view level);
  void teilsatzladen(std::string_view name);
  /// Figure n, 1-based; 0 and F + 1 wrap around.
  void figurwaehlen(int n);
  void teilezuruecksetzen();
  void loesungzeigen();
  /// Whether the held piece may be dropped where it is.
  bool ablagetest() const;
  /// New bounds; the pieces keep their places on the grid, and those in the tray stay in it.
  void setBounds(ui::Rect bounds);

  int figure() const { return figure_; }
  int figureCount() const { return static_cast<int>(figures_.size()); }
  const std::string& figureName() const;
  int placedCount() const { return placed_; }
  int targetCount() const { return static_cast<int>(targets_.size()); }
  int held() const { return held_; }
  int scale() const { return scale_; }
  int divider() const { return divider_; }
  const std::vector<tpiece>& pieces() const { return pieces_; }
  const std::vector<tpiece>& targets() const { return targets_; }
  const std::vector<tpiece>& startPieces() const { return start_; }
  ui::PaintBox& box() { return box_; }

 private:
  struct Figure {
    std::string name;
    Tfigpieces pieces;
  };

  void paint();
  void mouseDown(const ui::MouseEvent& mouse);
  void mouseMove(const ui::MouseEvent& mouse);
  void pickUp(const ui::MouseEvent& mouse);
  void drop();
  bool verticesCovered(const tpiece& piece) const;
  bool crossesPlaced(const tpiece& piece) const;
  bool areaFits(const tpiece& piece) const;
  void placeOnTarget(tpiece& piece, const Tfigpieces::Entry& entry) const;
  std::vector<tpiece> readPieceSet(std::string_view name) const;

  ui::PaintBox box_;
  std::string set_;
  std::vector<tpiece> pieces_;
  std::vector<tpiece> start_;
  std::vector<Figure> figures_;
  std::vector<tpiece> targets_;
  std::vector<bool> placed_flags_;  ///< which pieces lie accepted on the figure
  int placed_ = 0;
  int figure_ = 0;
  int held_ = -1;
  int scale_ = 1;
  int divider_ = 0;
};

}  // namespace puzzles
