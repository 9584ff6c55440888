#pragma once

#include <functional>
#include <vector>

#include "base/view3d.h"
#include "platform/ui/paint_box.h"

namespace base {

/// A closed interval of one axis.
struct AxisRange {
  double low = -1;
  double high = 1;
};

/// What a `SurfaceChart` draws and how.
struct SurfaceChartSetting {
  AxisRange x = {-4, 4}, y = {-4, 4}, z = {-4, 4};
  /// Degrees. `tilt` 0 looks straight down on the x-y plane, 90 along it; `turn` goes about the z axis.
  double tilt = 66;
  double turn = 115;
  double magnification = 1;

  /// Heights at `colorHigh` and above take `highColor`, at `colorLow` and below `lowColor`, with `middleColor` halfway.
  ui::Color highColor = ui::kYellow, middleColor = ui::kWhite, lowColor = ui::kFuchsia;
  double colorHigh = 8;
  double colorLow = -7;

  bool mesh = true;
  ui::Color meshColor = ui::kMaroon;
  /// The back walls and floor of the bounding box behind the surface, and its front edges in a pale pen.
  bool box = false;
  ui::Color boxFrame = ui::Color::fromBgr(0x404040), hiddenLines = ui::Color::fromBgr(0xB0B0B0);
  ui::Color floorColor = ui::kSilver, wallColor = ui::Color::fromBgr(0xFEF0EE);
  /// Three edges of the box in the axis colours, with their scales.
  bool axes = false;
  ui::Color xColor = ui::kRed, yColor = ui::kBlue, zColor = ui::kGreen;
  int decimals = 1;
  int minimumTicks = 3;
  ui::Color background = ui::kWhite;
};

/// A grid of heights over a rectangle, drawn in space as a lit surface between two colours, with its mesh, the box
/// around it and scaled axes. Dragging with the mouse turns (across) and tilts (up and down) it.
///
///   base::SurfaceChart P3D1{*this, ui::dockClient()};
///   P3D1.resize(36, 36);
///   P3D1.setCell(i, j, f(x, y));   // 1-based, i along x and j along y
///   P3D1.repaint();
class SurfaceChart {
 public:
  explicit SurfaceChart(ui::Container& parent, const ui::Options& options = {});

  /// Columns along x and rows along y; all heights 0.
  void resize(int columns, int rows);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  /// 1-based; a height outside the z range is drawn at its nearer end.
  void setCell(int column, int row, double height);
  double cell(int column, int row) const;

  const SurfaceChartSetting& setting() const { return setting_; }
  /// Changes the setting and draws again, unless painting is suppressed.
  void change(const std::function<void(SurfaceChartSetting&)>& edit);

  /// While suppressed, changes are kept and drawn when painting is resumed.
  void suppressPainting() { ++suppressed_; }
  void resumePainting();
  void repaint();

  /// The view that the picture uses now.
  View3D view() const;
  /// Draws the chart on any canvas of any size.
  void draw(ui::Canvas& canvas) const;

  ui::PaintBox& paintBox() { return box_; }

  /// After the user has turned or tilted the picture with the mouse.
  ui::Handler onRotate;
  /// After the picture has been drawn, with its canvas, for what a window writes over it.
  std::function<void(ui::Canvas&)> onRendered;

 private:
  Vec3 point(int column, int row) const;
  void drawBox(ui::Canvas& canvas, const View3D& view, bool front) const;
  void drawAxes(ui::Canvas& canvas, const View3D& view) const;
  void drawSurface(ui::Canvas& canvas, const View3D& view) const;
  ui::Color colorOf(double height) const;
  void paint();

  SurfaceChartSetting setting_;
  int columns_ = 0, rows_ = 0;
  std::vector<double> heights_;
  int suppressed_ = 0;
  ui::Point held_{};
  ui::PaintBox box_;
};

}  // namespace base
