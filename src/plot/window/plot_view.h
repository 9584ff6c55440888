#pragma once

#include "platform/ui/paint_box.h"
#include "plot/mapping.h"

namespace plot {

/// The plot window's picture, and all that the mouse does in it.
class PlotView : public ui::PaintBox {
 public:
  explicit PlotView(ui::Container& parent);

  /// Paints the whole picture at this box's size on any canvas.
  void draw(ui::Canvas& canvas) const;

  void show(const Interval& interval);
  /// Moves the edges outwards by these shares of the spans, or inwards. False if a limit of zooming forbids it.
  bool widen(double xShare, double yShare);
  /// Magnifies about the point under this pixel, which stays where it is; as the wheel does.
  void zoomAbout(ui::Point pixel, double magnification);

  bool freiparameter = false;  ///< dragging changes P and Q instead of the interval

  ui::Handler onPainted;
  std::function<void(const std::string&)> onPointerText;  ///< gets the coordinates under the mouse, or nothing

 private:
  enum class Drag { None, Caption, Parameters, Pan, ZoomBox };
  enum class Arrowhead { None, X, Y };

  void paint();
  void press(const ui::MouseEvent& mouse);
  void pressLeft(const ui::MouseEvent& mouse);
  void pressRight(const ui::MouseEvent& mouse);
  void move(const ui::MouseEvent& mouse);
  void release();
  void zoomToBox();
  void moveOriginToPointer();
  void showHover();

  ui::Vec2 worldAt(ui::Point pixel) const;
  Arrowhead arrowheadAt(ui::Point pixel) const;
  void widenAlong(Arrowhead axis, double share);

  Drag drag_ = Drag::None;
  ui::Point start_;  // where the drag began
  ui::Point last_;   // where the mouse was last seen
  Interval panStart_;
  int ziehindex_ = 0;  // the caption being dragged
};

}  // namespace plot
