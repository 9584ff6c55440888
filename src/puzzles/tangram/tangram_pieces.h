#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace ui {
class Canvas;
}

namespace puzzles {

/// One tangram piece: a polygon of up to four grid points, turned and mirrored about its pivot. The pixel points
/// follow the grid points: pixel = grid × scale + origin.
class tpiece {
 public:
  std::vector<ui::Point> vertices;  ///< grid points, relative to the piece's grid origin
  std::vector<ui::Point> pixels;    ///< the same points on the board
  ui::Point pivot{};                ///< grid point about which the piece turns and mirrors
  ui::Point pixelPivot{};
  ui::Point origin{};  ///< board pixel of the piece's grid point 0,0
  ui::Color color = ui::kWhite;
  int scale = 1;  ///< pixels per grid unit
  bool selected = false;
  bool movable = true;
  bool visible = true;

  /// One step of 45 degrees about the pivot, clockwise on the screen; every vertex is rounded to the grid.
  void teildrehen();
  /// Mirrored about the vertical line through the pivot.
  void teilspiegeln();
  /// Moved by a grid vector.
  void teilverschieben(ui::Point d);
  /// Moved so that the pivot lands on grid point p.
  void teilversetzen(ui::Point p);
  void teilbildpunkte();
  void teilzeichnen(ui::Canvas& canvas) const;
  /// Takes over everything but the selection from another piece.
  void teilkopieren(const tpiece& source);

  /// Turns `turns` steps as a list or a figure gives them (a count of 0 is a full turn), then mirrors if asked.
  void orient(int turns, int mirror);
};

/// A segment between two integer points.
struct Segment {
  ui::Point s1, s2;
};

/// The product of the sides on which P and Q lie of the line through S: negative when S separates them, 0 when one
/// lies on it. `touch` is set when that product is 0 and S is no single point.
std::int64_t seitenprodukt(const Segment& s, ui::Point p, ui::Point q, bool& touch);
/// Ten times the slope, rounded; 10,000,000,000 for a vertical segment.
std::int64_t steigungswert(const Segment& s);
/// Whether A and B intersect; touching ones and collinear ones do, even when they lie apart on their line.
bool kantenschnitt(const Segment& a, const Segment& b, bool& touch, bool& sameSlope);
/// Whether two collinear segments share more than one point.
bool streckenueberlappung(const Segment& a, const Segment& b);
/// Whether a board pixel lies inside the piece, by the crossings of a ray to the right; `onVertex` says whether it
/// is one of the piece's vertices.
bool punktinteil(const tpiece& piece, int x, int y, bool& onVertex);

/// The area that two pieces' pixel polygons share; pieces that only touch share none.
double sharedArea(const std::vector<ui::Point>& a, const std::vector<ui::Point>& b);
/// The area of a polygon, whichever its orientation.
double polygonArea(const std::vector<ui::Point>& polygon);

}  // namespace puzzles
