#pragma once

#include <string_view>

#include "platform/ui/canvas.h"

/// The drawing sheet of the plane figures: 50 pixels to a unit at zoom 1, the world y axis upwards, a millimetre grid
/// of fifth units, a dotted grid and numbered axes.
namespace topics::constructions {

/// Pixels to a unit at zoom 1.
inline constexpr double kUnitPixels = 50;
/// The zoom stops here in both directions, so that grid and axis steps stay sensible: 5 to 1000 pixels a unit.
inline constexpr double kSmallestZoom = 0.1;
inline constexpr double kLargestZoom = 20;

/// The zoom brought into the range that the sheet can show.
double limitedZoom(double zoom);

/// Which grids and whether the axes are drawn. Switching one grid on switches the other off.
struct SheetOptions {
  bool gitteran = false;     ///< the dotted grid at the numbered steps
  bool millimeteran = true;  ///< a line every fifth of a unit, a stronger one at whole units
  bool achsenan = true;
};

/// World to pixels: a length of l units is round(massstab · l) pixels, halves to even.
struct Sheet {
  double massstab = kUnitPixels;
  ui::Point origin;
  int width = 0;
  int height = 0;

  int length(double worldLength) const;
  ui::Point pixel(ui::Vec2 world) const;
  /// The world point of a pixel, unrounded.
  ui::Vec2 world(ui::Point pixel) const;
};

/// The step between numbered axis marks: the scale in whole pixels, doubled with the count it stands for until the
/// marks are at least 30 pixels apart.
struct AxisStep {
  int pixels = 0;
  int count = 1;
};
AxisStep axisStep(int massstabganz);
/// The spacing of the millimetre grid: a fifth of a unit, doubled until it is at least 6 pixels.
double millimeterSpacing(int massstabganz);

/// White ground, then the grids and the axes that `options` asks for.
void drawSheet(ui::Canvas& canvas, const Sheet& sheet, const SheetOptions& options);

// Small pieces that the figures share, in pixels.

/// A circle of 9 pixels across in the current pen and brush.
void punktkreis(ui::Canvas& canvas, ui::Point at);
/// The yellow circle at the origin, on top of every figure; it leaves a black pen and a white brush.
void ursprungskreis(ui::Canvas& canvas, const Sheet& sheet);
/// "Kreis existiert nicht !" in large red letters.
void existiertnichtschreiben(ui::Canvas& canvas, std::string_view figure);
/// A line of results at the top left of the picture: line 0 at y = 10, then every 16 pixels.
void ergebniszeile(ui::Canvas& canvas, int line, std::string_view text, ui::Color color = ui::kBlack);

}  // namespace topics::constructions
