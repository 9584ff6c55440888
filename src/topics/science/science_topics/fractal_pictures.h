#pragma once

#include <array>
#include <complex>
#include <string_view>

#include "base/escape_time.h"
#include "base/index_field.h"
#include "base/palettes.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

namespace ui {
class PaintBox;
}

namespace topics::science {

using Complex = std::complex<double>;

/// The threads of a picture: enough to be quick, few enough that the desktop stays lively while one is drawn.
inline constexpr int kPictureThreads = 4;

/// The part of the plane that the overview of both fractal pages shows.
inline constexpr base::View kOverviewPlane{.xmin = -2.5, .xmax = 1.5, .ymin = -2, .ymax = 2};

/// The pixel of the overview at which the point c lies.
ui::Point overviewPixel(Complex c, ui::Size size);
/// The point of the plane under a pixel of the overview.
Complex overviewPoint(ui::Point pixel, ui::Size size);
/// The Mandelbrot set over `kOverviewPlane`, drawn once for the overview.
ui::Bitmap overviewPicture(ui::Size size);

/// The palettes of the spin edit "Farbe", numbered from 1.
inline constexpr std::array<std::string_view, 4> kFractalPalettes = {"vertigo", "defaultw", "neon", "rgb"};
base::Palette fractalPalette(int number);

/// The Julia set of z² + c in a picture of the given size that is `width` wide in the plane and centred on 0: index n
/// for an orbit that leaves |z| < 2 at step n, 0 for one that stays within 99 steps.
base::IndexField juliaField(Complex c, double width, ui::Size size);

/// Where the animation of the Julia page has taken its first point c.
struct JuliaAnimation {
  Complex c;
  int direction = 1;  ///< +1 or -1 on the straight paths; it turns where c leaves the overview
  double angle = 0;   ///< φ on the curved paths
};
/// The paths of the animation, in the order of the path box.
inline constexpr std::array<std::string_view, 9> kAnimationPaths = {"waagerecht",
                                                                    "senkrecht",
                                                                    "diagonal",
                                                                    "entlang des \"Kopfes\"",
                                                                    "entlang der Kardioide",
                                                                    "auf der reellen Achse",
                                                                    "auf der imaginären Achse",
                                                                    "Kreis mit Radius 1",
                                                                    "Kreis mit Radius 0,5"};
/// One step of 0.02 along the path.
JuliaAnimation animationStep(int path, JuliaAnimation state);

/// The section of the Mandelbrot set around `target`, magnified by `factor`.
struct Section {
  Complex target;
  double factor = 1;
  bool wide = false;  ///< On a wide screen the section is a quarter wider.
};
/// The factor as it is drawn: below 0.1 in size it is 1, above 10⁸ it is 10⁸.
double sectionFactor(double factor);
/// The most steps of an orbit: 2 f, within 200 and 10,000.
int sectionLimit(double factor);
/// The part of the plane that a picture of that size shows.
base::View sectionView(const Section& section, ui::Size size);
/// The point of the plane under a pixel of the section picture.
Complex sectionPoint(const Section& section, ui::Size size, ui::Point pixel);

/// The picture of an index field in a palette.
ui::Bitmap palettePicture(const base::IndexField& field, const base::Palette& palette);
/// The six pictures of a page in two columns of three, one pixel apart, for printing, copying and saving.
ui::Bitmap sixPictures(const std::array<ui::PaintBox*, 6>& boxes);

}  // namespace topics::science
