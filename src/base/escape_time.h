#pragma once

#include <complex>
#include <functional>

#include "base/index_field.h"
#include "base/parallel_rows.h"

namespace base {

/// The part of the plane that a picture shows.
struct View {
  double xmin = -2.5, xmax = 1.5, ymin = -2, ymax = 2;
  friend bool operator==(const View&, const View&) = default;
};

/// What the escape-time pictures read from the window.
struct EscapeSettings {
  int limit = 50;            ///< m: the most steps of an orbit
  int paletteStep = 1;       ///< s: the step through the palette for each step of the orbit
  bool colorInside = false;  ///< points that do not escape are coloured by the size of their orbit
  bool invert = false;       ///< the pixel's number z is replaced by z / |z|²
  std::complex<double> c;    ///< the constant of a Julia picture
  bool julia = false;        ///< the pixel is the start of the orbit, not its constant
  int newtonDegree = 3;      ///< n of the Newton basins
};

/// Called every few milliseconds with the rows done; returns false to stop.
using RowProgress = std::function<bool(const RowsDone&)>;

/// The classic Mandelbrot set z² + c: index (s k) mod 256 for an orbit that leaves |z| < 2 at step k, 0 inside (or,
/// with `colorInside`, from |c|²). The columns are spread over `threads` threads (0: all cores). Returns false when
/// stopped.
bool mandelbrotIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress,
                       int threads = 0);
/// The classic Julia set of z² + c; it ignores `invert`.
bool juliaIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress,
                  int threads = 0);
/// One of the formula variants 1 to 19, 24 to 28 and 32 to 35, as a Mandelbrot or (with `julia`) as a Julia picture.
bool escapeTimeIndices(int variant, const View& view, const EscapeSettings& settings, IndexField& field,
                       const RowProgress& progress, int threads = 0);
/// Biomorphs: the variants 20 to 22 and 29 to 31, orbits that stop when a component exceeds 9.
bool biomorphIndices(int variant, const View& view, const EscapeSettings& settings, IndexField& field,
                     const RowProgress& progress, int threads = 0);
/// The basins of the n-th roots of unity under a Newton-type step. `settings.limit` must lie in 10 … 1025 and
/// `newtonDegree` in 3 … 12.
bool newtonIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress);

/// Whether the formula variant has a step of the escape-time family.
bool isEscapeVariant(int variant);
/// Whether the variant is one of the biomorphs.
bool isBiomorphVariant(int variant);

/// The steps until the orbit of z² + c from z = c leaves the disc of radius 2, or `limit` if it does not: the counting
/// of the classic pictures (the first test after the first new value).
int mandelbrotSteps(std::complex<double> c, int limit);

}  // namespace base
