#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/palettes.h"

namespace ui {
class Bitmap;
class Canvas;
}  // namespace ui
namespace terms {
class Term;
}

namespace topics::analysis {

/// A circle fractal: the index of pixel (x, y) of the square [−R, R]² is trunc(s·|f(x, y)·k|) mod m, for a term in X
/// and Y. With `invert`, (x, y) is first replaced by (x, y) / (x² + y²). The term is upper-cased and its Y becomes the
/// parameter P. Returns false when stopped; an empty term draws nothing.
struct CircleFractal {
  std::string term;
  int factor = 10;    ///< k, at least 1
  int modulus = 256;  ///< m, 1 to 256
  double radius = 4;
  bool invert = false;
  int paletteStep = 1;
};
bool circleFractalIndices(const CircleFractal& fractal, IndexField& field, const RowProgress& progress);
/// A term in X and Y as the term language reads it: in capitals, with Y as the parameter P.
std::string termInXAndP(const std::string& text);
/// |f·k| folded into 0 … 32767 as the index rule expects.
double foldedValue(double v);

/// Pixels per unit and the pixel of the origin, for pictures that plot points of a view. The origin is a whole pixel
/// but kept in a double: a narrow view far from 0 puts it billions of pixels away.
struct PlotMapping {
  PlotMapping(const View& view, ui::Size size);
  double column(double u) const { return u * ppx + x0; }
  double row(double v) const { return -v * ppy + y0; }
  /// The abscissa of a column.
  double u(double column) const { return (column - x0) / ppx; }
  double ppx, ppy;
  double x0, y0;
};

/// The smallest tick step k ≥ 1 whose ticks lie at least 30 pixels apart for this many pixels per unit, or 0 when no
/// step up to 10⁹ is that wide.
int tickStep(double pixelsPerUnit);

/// Dotted silver lines at the multiples of kx and ky (0: none), labelled with their integer value; the row labels
/// stand right of the y axis or left of it.
void drawTickLines(ui::Canvas& canvas, const PlotMapping& map, ui::Size size, int kx, int ky, bool labelsRight);

/// A bifurcation diagram: for each column X the term is iterated in P from `start`, `transient` times unseen and then
/// up to `plotted` times plotted, until |P| reaches 100.
struct Bifurcation {
  std::string term;
  double start = 0.5;
  int plotted = 100;   ///< at least 10
  int transient = 0;   ///< at least 0
  bool black = false;  ///< black background
  bool grid = false;   ///< grid and axes
};
/// The values of one column X after the transient; the iteration ends early where |P| reaches 100.
std::vector<double> bifurcationValues(const terms::Term& term, double x, const Bifurcation& diagram);
/// Whether any of the columns has a value to plot, so that the term is worth drawing at all.
bool bifurcationHasValues(const Bifurcation& diagram, const View& view, int columns);
/// Draws the diagram into `picture`; `progress` is called after each column and returns false to stop. P is left at
/// the start value.
bool drawBifurcation(ui::Bitmap& picture, const View& view, const Bifurcation& diagram,
                     const std::function<bool()>& progress, const Palette& palette);

}  // namespace topics::analysis
