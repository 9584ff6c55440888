#pragma once

#include <functional>
#include <vector>

#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

namespace puzzles {

/// The sizes of one level (0 "Sehr schwer" to 4 "Anfänger"): a unit u = level + 3, pieces of 15u and tabs 4u deep.
struct JigsawLevel {
  int unit;
  int size;
  int tab;

  static JigsawLevel of(int level);
};

/// The kind of one edge of a piece: straight on the picture's border, else one of two tab shapes. A horizontal edge
/// of kind 1 has its knob upwards and one of kind 2 downwards; a vertical edge of kind 1 has it to the right, of kind
/// 2 to the left.
enum EdgeKind : int { kStraight = 0, kTabOne = 1, kTabTwo = 2 };

struct JigsawCell {
  int left = kStraight, top = kStraight, right = kStraight, bottom = kStraight;
  ui::Point start{};  ///< where the piece was scattered
  int rotation = 0;   ///< quarter turns clockwise
  int startRotation = 0;
};

/// How a picture is cut: a grid of columns × rows pieces over a picture scaled to `width` × `height`. The inner
/// cutting lines lie at x = c · S − M and y = r · S − M, so the outer pieces are S − M wide or high.
struct JigsawLayout {
  JigsawLevel level;
  int columns = 3;
  int rows = 3;
  int width = 0;   ///< of the scaled picture: columns · S − 2M
  int height = 0;  ///< rows · S − 2M

  int count() const { return columns * rows; }
  /// The grid for a picture in a paint box. The picture is made smaller to leave room for scattering, though never
  /// wider than the box, and has at least 3 × 3 pieces, so that only the border pieces have straight edges.
  static JigsawLayout of(ui::Size picture, ui::Size box, int level);
};

/// The corner of the cell's square in picture coordinates.
ui::Point cellBase(const JigsawLayout& layout, int row, int column);

/// The edges of all pieces and where they lie. Piece n, from 1, is in row (n − 1) div C and column (n − 1) mod C.
class JigsawCut {
 public:
  explicit JigsawCut(const JigsawLayout& layout);

  const JigsawLayout& layout() const { return layout_; }
  JigsawCell& cell(int row, int column) { return cells_[index(row, column)]; }
  const JigsawCell& cell(int row, int column) const { return cells_[index(row, column)]; }
  JigsawCell& piece(int n) { return cells_[static_cast<std::size_t>(n - 1)]; }
  const JigsawCell& piece(int n) const { return cells_[static_cast<std::size_t>(n - 1)]; }

  /// Gives every inner edge one of the two tab shapes at random; neighbours share the edge between them.
  void drawEdges(platform::Random& random);
  /// The frame and the cutting lines over the scaled picture, with the canvas's pen.
  void drawCuttingLines(ui::Canvas& canvas) const;
  /// The piece's bounding rectangle in picture coordinates; its bitmap is one pixel wider and higher.
  ui::Rect pieceRect(int row, int column) const;
  /// The piece's outline in its own bitmap's coordinates, with the canvas's pen. Neighbours draw a shared edge with
  /// the same curve at the same place of the picture, so the pieces fit exactly.
  void drawOutline(ui::Canvas& canvas, int row, int column) const;
  /// The piece's picture, black outside its outline, with the outline drawn in `outline`. The picture must have no
  /// black pixels, so that black means transparent.
  ui::Bitmap cutPiece(const ui::Bitmap& picture, int row, int column, ui::Color outline) const;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(layout_.columns) + static_cast<std::size_t>(column);
  }

  JigsawLayout layout_;
  std::vector<JigsawCell> cells_;
};

/// The picture stretched to the layout's size, with pure black turned into a dark grey so that no pixel of the
/// picture is transparent.
ui::Bitmap preparedPicture(const ui::Bitmap& loaded, const JigsawLayout& layout);

/// Where a piece is scattered in a box: a random place, moved out of the zone around the picture's place to one of
/// its sides and put on a grid of 16 pixels shifted by 8. `between(a, b)` draws a whole number from a to b.
ui::Point scatterPosition(const JigsawLayout& layout, ui::Size box, const std::function<int(int, int)>& between);

/// Pieces that lie on the picture's border.
bool isBorderPiece(const JigsawLayout& layout, int n);
/// The piece that the computer places next: from piece `from` on, after the last the first, the first one that is
/// not in its place, and only border pieces if `borderOnly`; 0 if there is none. `placed[n − 1]` tells of piece n.
int nextUnplacedPiece(const JigsawLayout& layout, const std::vector<bool>& placed, int from, bool borderOnly);

/// The score of a puzzle solved in that many seconds: 18000 less 10 a second, and nothing with the computer's help.
int jigsawScore(long long seconds, bool helped);

}  // namespace puzzles
