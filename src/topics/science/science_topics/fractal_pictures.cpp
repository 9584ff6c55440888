#include "topics/science/science_topics/fractal_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/paint_box.h"

namespace topics::science {
namespace {

constexpr double kOverviewWidth = kOverviewPlane.xmax - kOverviewPlane.xmin;
constexpr double kOverviewHeight = kOverviewPlane.ymax - kOverviewPlane.ymin;

bool keepGoing(const base::RowsDone&) { return true; }

}  // namespace

ui::Point overviewPixel(Complex c, ui::Size size) {
  return {static_cast<int>(std::lround(size.width * (c.real() - kOverviewPlane.xmin) / kOverviewWidth)),
          static_cast<int>(std::lround((kOverviewPlane.ymax - c.imag()) * size.height / kOverviewHeight))};
}

Complex overviewPoint(ui::Point pixel, ui::Size size) {
  if (size.empty()) return {};
  return {kOverviewWidth * pixel.x / size.width + kOverviewPlane.xmin,
          kOverviewPlane.ymax - kOverviewHeight * pixel.y / size.height};
}

ui::Bitmap overviewPicture(ui::Size size) {
  base::IndexField field(size.width, size.height);
  base::mandelbrotIndices(kOverviewPlane, {.limit = 60, .paletteStep = 4}, field, keepGoing, kPictureThreads);
  return palettePicture(field, base::loadPalette("defaultw"));
}

base::Palette fractalPalette(int number) {
  return base::loadPalette(kFractalPalettes.at(std::clamp(number, 1, 4) - 1));
}

base::IndexField juliaField(Complex c, double width, ui::Size size) {
  base::IndexField field(size.width, size.height);
  if (size.empty()) return field;
  const double half = width / 2, aspect = double(size.height) / size.width;
  const base::View view{.xmin = -half, .xmax = half, .ymin = -aspect * half, .ymax = aspect * half};
  base::juliaIndices(view, {.limit = 100, .c = c}, field, keepGoing, kPictureThreads);
  return field;
}

JuliaAnimation animationStep(int path, JuliaAnimation state) {
  constexpr double s = 0.02;
  const double k = state.direction;
  double re = state.c.real(), im = state.c.imag();
  double& phi = state.angle;
  switch (path) {
    case 0: re += k * s; break;
    case 1: im += k * s; break;
    case 2: re += k * s, im += k * s; break;
    case 3: phi += s, re = 0.25001 * std::cos(phi) - 1, im = -0.25001 * std::sin(phi); break;
    case 4:
      phi += s;
      re = 0.27 - 0.525 * std::cos(phi) * (std::cos(phi) + 1);
      im = 0.525 * std::sin(phi) * (std::cos(phi) + 1);
      break;
    case 5: im = 0, re += k * s; break;
    case 6: re = 0, im += k * s; break;
    case 7: phi += s, re = std::cos(phi), im = std::sin(phi); break;
    case 8: phi += s, re = 0.5 * std::cos(phi), im = 0.5 * std::sin(phi); break;
    default: break;
  }
  // Leaving the overview on one side turns the way back; a corner turns it twice and so lets it go on.
  if (re > kOverviewPlane.xmax || re < kOverviewPlane.xmin) state.direction = -state.direction;
  if (im > kOverviewPlane.ymax || im < kOverviewPlane.ymin) state.direction = -state.direction;
  state.c = {re, im};
  return state;
}

double sectionFactor(double factor) {
  if (!std::isfinite(factor) || std::abs(factor) < 0.1) return 1;
  return std::min(factor, 1e8);
}

int sectionLimit(double factor) {
  return static_cast<int>(std::clamp(std::nearbyint(2 * sectionFactor(factor)), 200.0, 10000.0));
}

base::View sectionView(const Section& section, ui::Size size) {
  const double width = (section.wide ? 5 : 4) / sectionFactor(section.factor);
  const double height = size.width > 0 ? width * size.height / size.width : width;
  const Complex c = section.target;
  return {.xmin = c.real() - width / 2,
          .xmax = c.real() + width / 2,
          .ymin = c.imag() - height / 2,
          .ymax = c.imag() + height / 2};
}

Complex sectionPoint(const Section& section, ui::Size size, ui::Point pixel) {
  const base::View view = sectionView(section, size);
  if (size.empty()) return section.target;
  const double step = (view.xmax - view.xmin) / size.width;
  return {view.xmin + pixel.x * step, view.ymax - pixel.y * step};
}

ui::Bitmap palettePicture(const base::IndexField& field, const base::Palette& palette) {
  ui::Bitmap picture(field.width(), field.height());
  base::paintIndices(picture, field, palette);
  return picture;
}

ui::Bitmap sixPictures(const std::array<ui::PaintBox*, 6>& boxes) {
  const ui::Size size = boxes[0]->bitmap().size();
  ui::Bitmap sheet(2 * size.width + 1, 3 * size.height + 2);
  for (int i = 1; i <= 6; ++i) {
    sheet.canvas().draw((size.width + 1) * (i / 4), (size.height + 1) * ((i - 1) % 3), boxes[i - 1]->bitmap());
  }
  return sheet;
}

}  // namespace topics::science
