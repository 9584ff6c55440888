#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"

namespace topics::collections {

/// The steps of an axis: labelled ticks every `major`, finer ones every `minor`, and the decimals of the labels.
struct AxisSteps {
  double major = 1, minor = 1;
  int decimals = 0;
};
/// Steps for the range lo to hi on an axis of `length` pixels whose labels need `spacing` pixels each: as many labels
/// as fit, with steps of 1, 2 or 5 times a power of ten, and at least two labels.
AxisSteps xyschritte(double lo, double hi, int spacing, int length);

/// A label: the value with the decimals and the window's decimal mark, without trailing zeros; "-0" is "0".
std::string xyzahltext(double value, int decimals);

/// The channels of two colours mixed in the ratio of the weights.
ui::Color xymischen(ui::Color a, int weightA, ui::Color b, int weightB);

/// How a label stands to its anchor.
enum class XyAlign { Before = -1, Centre = 0, After = 1 };

/// A picture of up to eight graph areas with axes, grids and labels, into which world coordinates are plotted. This
/// system draws polar graphs with it: angles in degrees and radii, clipped at the circle.
///
///   XyGraph graph(canvas, width, height, ui::kWhite, ui::kBlack);
///   graph.xybereich(0, 100, 0, 100, 40, 40, 40, 40);
///   graph.xypolarachsen(ui::kRed, XyAlign::Centre, true, 0, 2.4, 0);
///   graph.xysetzen(0, 1);
///   graph.xyziehen(90, 2);
class XyGraph {
 public:
  /// Starts the picture: filled with the background colour, the pen in the pen colour.
  XyGraph(ui::Canvas& canvas, int width, int height, ui::Color background, ui::Color pen, double textScale = 1);
  ~XyGraph();
  XyGraph(const XyGraph&) = delete;
  XyGraph& operator=(const XyGraph&) = delete;

  /// The next graph area: x1 to x2 and y1 to y2 in percent of the picture (y upward), its plot area inside the
  /// margins in pixels. A ninth area, or one without room, switches drawing off.
  void xybereich(double x1, double x2, double y1, double y2, int left, int right, int top, int bottom);
  /// Makes the area a polar graph from radius rStart at the centre to rEnd on the circle, turned by `angleOffset`
  /// degrees, and draws its circle, the lines every 45° with their angles, the radius labels and, with `grid`, the
  /// circles of the steps and the lines every 15° and 5°.
  void xypolarachsen(ui::Color axis, XyAlign labels, bool grid, double rStart, double rEnd, double angleOffset);
  void xystiftbreite(double width);
  void xystiftfarbe(ui::Color colour) { penColour_ = colour; }
  /// Moves the pen to the point at the angle a in degrees and the radius b (pixels before any axes).
  void xysetzen(double a, double b);
  /// A line from the pen to the point, only what lies inside the circle.
  void xyziehen(double a, double b);

  /// The pixel of a world point of the current area.
  ui::Vec2 pixelOf(double a, double b) const;
  /// The polar circle of the current area.
  ui::Vec2 centre() const { return {cx_, cy_}; }
  double radius() const { return radius_; }
  bool drawing() const { return drawing_; }

 private:
  void flushPendingPixel();
  void angleLine(double angle, double from, double to, ui::Color colour, bool label);
  void ring(double pixels, ui::Color colour, bool circle, double tickHalfWidth);
  void text(ui::Color colour, std::string_view text, ui::Vec2 at, XyAlign horizontal, XyAlign vertical, bool boxed);

  ui::Canvas& canvas_;
  ui::Canvas::Saved saved_;
  int width_, height_;
  ui::Color background_, pen_;
  double charWidth_ = 0, charHeight_ = 0;
  int areas_ = 0;
  // The current area.
  double left_ = 0, bottom_ = 0, areaWidth_ = 0, areaHeight_ = 0;
  bool valid_ = false, drawing_ = false, polar_ = false;
  double cx_ = 0, cy_ = 0, radius_ = 0, offset_ = 0, rStart_ = 0, rEnd_ = 1;
  // The pen.
  ui::Vec2 last_;
  std::optional<ui::Point> pending_;  ///< the end pixel of the last line, which the line leaves out
  double penWidth_ = 1;
  ui::Color penColour_;
};

}  // namespace topics::collections
