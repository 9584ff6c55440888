#pragma once

#include <optional>

#include "chess/board/piece_set.h"
#include "platform/ui/paint_box.h"

namespace chess {

/// The sides of the frame that can carry coordinates.
enum DisplayCoords { West = 1, North = 2, East = 4, South = 8 };

struct BoardLook {
  int SizeOfBorder = 24;
  ui::Color BorderColor = ui::kBlack;
  ui::Color SquareColorLight = ui::kSilver;
  ui::Color SquareColorDark = ui::kGray;
  // Tiles that replace the three colours unless they are empty.
  ui::Bitmap BorderBitmap = {};
  ui::Bitmap SquareLight = {};
  ui::Bitmap SquareDark = {};
  bool BoardLines = false;  ///< Without the lines no move is highlighted either.
  ui::Pen LineStyle = {};
  int DisplayCoords = 0;  ///< A sum of `chess::DisplayCoords`.
  ui::Font CoordFont = {.name = "Arial", .size = 7, .color = ui::kWhite};
  bool WhiteOnTop = false;
};

/// The visible side of a chess board: it draws a position and lets the user drag pieces, but knows no rules.
class BoardView : public ui::PaintBox {
 public:
  const BoardLook& look() const { return look_; }
  void setLook(BoardLook look);
  /// See `PieceSet::useSheet`.
  bool setCustomPieceSet(const ui::Bitmap& sheet);

  int SizeOfSquare() const { return sizeOfSquare_; }
  void setSizeOfSquare(int pixels);
  /// Becomes the largest board that is no wider than this.
  void setSide(int pixels) { setSizeOfSquare((pixels - 2 * look_.SizeOfBorder) / 8); }
  /// The sides between which the user can resize a `Resizable` board.
  void setResizeLimits(int minSize, int maxSize);

  /// `None` outside the squares.
  Square SquareAt(ui::Point point) const;
  ui::Rect rectOf(Square square) const;

  /// A highlight lasts until the position changes.
  void highlightHint(std::optional<SquarePair> move);
  void highlightLastMove(std::optional<SquarePair> move);

  bool Resizable = false;  ///< By dragging the bottom right corner.
  bool AnimateMoves = true;
  int AnimationDelay = 0;  ///< Milliseconds that a moving piece takes longer for each pixel.

  ui::Handler OnPaint;
  std::function<void(Square)> OnIllegalMove;  ///< A dragged piece has returned to this square.

 protected:
  BoardView(ui::Container& parent, const ui::Options& options);

  virtual bool acceptsDrop(SquarePair move) const = 0;
  virtual void dropped(SquarePair move) = 0;

  void show(const Placement& position);
  /// Lets a piece glide to its target while messages are processed. False if that was cancelled meanwhile.
  bool AnimateMove(SquarePair move);
  void cancelAnimation();
  bool animating() const { return gliding_.has_value(); }

 private:
  /// A piece that has left its square.
  struct Lifted {
    Square from = None;
    ui::Vec2 center;
  };

  void Paint();
  void paintBorder(ui::Canvas& canvas) const;
  void paintCoordinates(ui::Canvas& canvas) const;
  void RefreshLines(ui::Canvas& canvas) const;
  void paintEmptyBoard();
  void paintHighlight(Square square, ui::Color color);
  void DrawPiece(ui::Vec2 center, char letter);
  ui::Rect field() const;
  ui::Vec2 centerOf(Square square) const { return ui::Box(rectOf(square)).center(); }

  void mouseDown(const ui::MouseEvent& mouse);
  void mouseMove(const ui::MouseEvent& mouse);
  void mouseUp(const ui::MouseEvent& mouse);
  bool overGrip(ui::Point point) const;

  BoardLook look_;
  int sizeOfSquare_ = 40;
  int resizeMinSize_ = 100;
  int resizeMaxSize_ = 1000;
  PieceSet pieces_;
  ui::Bitmap emptyBoard_;  ///< Kept, so that a moving piece costs little.

  Placement position_;
  std::optional<SquarePair> hint_;
  std::optional<SquarePair> lastMove_;
  std::optional<Lifted> dragged_;
  std::optional<Lifted> gliding_;
  int cancellations_ = 0;
  bool resizing_ = false;
};

}  // namespace chess
