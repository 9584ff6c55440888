#include "base/picture_output.h"

#include <algorithm>
#include <array>

#include "base/folders.h"
#include "base/globals.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "platform/ui/metafile.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/printer.h"

namespace base {
namespace {

constexpr int kDefaultFontSize = 10;

/// The entries of the save dialog's filter, and the format of each.
constexpr char kBitmapFilter[] =
    "Abbildung (*.bmp)|*.bmp|Abbildung, 16 Farben (*.bmp)|*.bmp|Abbildung (*.jpg)|*.jpg|"
    "GIF-Abbildung (*.gif)|*.gif|PNG-Abbildung (*.png)|*.png";
constexpr std::array kBitmapFormats = {ui::ImageFormat::Bmp, ui::ImageFormat::Bmp16, ui::ImageFormat::Jpeg,
                                       ui::ImageFormat::Gif, ui::ImageFormat::Png};
constexpr int kGifEntry = 3;
constexpr char kMetafileFilter[] = "|Vektorgrafik (*.wmf)|*.wmf";

std::optional<ui::FileChoice> askForPictureFile(const std::string& filter) {
  return ui::saveFileDialog({.title = "Abbildung speichern",
                             .filter = filter,
                             .defaultExtension = "gif",
                             .folder = dokumentenordner(),
                             .filterIndex = kGifEntry});
}

void paint(ui::Canvas& canvas, int fontSize, const Drawing& draw) {
  canvas.font.size = fontSize;
  canvas.brush = ui::Brush::clear();
  draw(canvas);
}

/// How far a margin reaches into the printable area, which begins `offset` from the paper's edge.
int marginPixels(int millimeters, int offset) {
  return std::max(ui::toPixel(ui::millimetersToPixels(millimeters)) - offset, 0);
}

ui::Box scaledAt(ui::Vec2 corner, ui::Size size, double scale) {
  return {corner, corner + ui::Vec2{size.width, size.height} * (scale > 0 ? scale : 1)};
}

void printFitted(const ui::Bitmap& bitmap, ui::PageOrientation druckausrichtung) {
  ui::PrintJob job(kProductTitle, druckausrichtung);
  dibzeichnen(job.canvas(), printPlacement(bitmap.size(), job.metrics()), bitmap);
}

}  // namespace

ui::Rect printArea(const ui::PageMetrics& page) {
  return {marginPixels(linksdruck, page.offset.x), marginPixels(obendruck, page.offset.y),
          page.printable.width - marginPixels(rechtsdruck, page.offset.x),
          page.printable.height - marginPixels(untendruck, page.offset.y)};
}

ui::Box printPlacement(ui::Size picture, const ui::PageMetrics& page) {
  const ui::Rect area = printArea(page);
  const double screenScale = static_cast<double>(ui::kPrinterDpi) / std::max(bildschirmdpi, 1);
  const double fittingScale = static_cast<double>(area.width()) / std::max(picture.width, 1);
  return scaledAt(area.topLeft(), picture, std::min(screenScale, fittingScale));
}

void bitmapdrucken(const ui::Bitmap& bitmap) { printFitted(bitmap, ui::PageOrientation::Portrait); }

void bilddrucken(ui::Image& image) { bitmapdrucken(image.picture()); }

void paintboxdrucken(ui::PaintBox& box) {
  printFitted(box.bitmap(), senkrechtdrucken ? ui::PageOrientation::Landscape : ui::PageOrientation::Portrait);
}

void bildmassstabdrucken(const ui::Bitmap& bitmap, double factor) {
  ui::PrintJob job(kProductTitle);
  const ui::Point corner = printArea(job.metrics()).topLeft();
  dibzeichnen(job.canvas(), scaledAt(corner, bitmap.size(), ui::millimetersToPixels(factor / 10)), bitmap);
}

void bildmassstabdrucken(ui::Image& image, double factor) { bildmassstabdrucken(image.picture(), factor); }

void vektorgrafikdrucken(int width, int height, const Drawing& draw) {
  vektorgrafikdruckengroesse(width, height, kDefaultFontSize, draw);
}

void vektorgrafikdruckengroesse(int width, int height, int fontSize, const Drawing& draw) {
  const ui::Size size{std::max(width, 1), std::max(height, 1)};
  ui::PrintJob job(kProductTitle);
  const double zoom = static_cast<double>(job.metrics().printable.width) / size.width;
  ui::Canvas& page = job.pictureCanvas(size, zoom);
  page.clipTo({0, 0, width, height});
  paint(page, fontSize, draw);
}

void vektorgrafikmassstabdrucken(int width, int height, double factor, const Drawing& draw) {
  const ui::Size size{std::max(width, 1), std::max(height, 1)};
  ui::PrintJob job(kProductTitle);
  ui::Canvas& page = job.pictureCanvas(size, ui::millimetersToPixels(factor / 10));
  page.clipTo({0, 0, width, height});
  paint(page, kDefaultFontSize, draw);
}

void dibzeichnen(ui::Canvas& canvas, const ui::Box& target, const ui::Bitmap& bitmap) {
  const auto saved = canvas.save();
  canvas.copyMode = ui::CopyMode::Copy;
  canvas.stretchDraw(target, bitmap);
}

void bildkopieren(ui::Image& image) { ui::clipboard::setBitmap(image.picture()); }

void paintboxkopieren(ui::PaintBox& box) { ui::clipboard::setBitmap(box.bitmap()); }

void vektorgrafikkopieren(int width, int height, const Drawing& draw) {
  vektorgrafikkopierengroesse(width, height, kDefaultFontSize, draw);
}

void vektorgrafikkopierengroesse(int width, int height, int fontSize, const Drawing& draw) {
  ui::Metafile metafile(width, height);
  paint(metafile.canvas(), fontSize, draw);
  ui::clipboard::setMetafile(metafile);
}

void bitmapspeichern(const ui::Bitmap& bitmap) {
  if (const auto file = askForPictureFile(kBitmapFilter)) {
    ui::saveImage(bitmap, file->path, kBitmapFormats.at(file->filterIndex));
  }
}

void bildspeichern(ui::Image& image) { bitmapspeichern(ui::Bitmap(image.picture())); }

// The copy is what the user saw when asking, even if an animation goes on behind the dialog.
void paintboxspeichern(ui::PaintBox& box) { bitmapspeichern(ui::Bitmap(box.bitmap())); }

void abbildungspeichern(int width, int height, const Drawing& draw) {
  const auto file = askForPictureFile(std::string(kBitmapFilter) + kMetafileFilter);
  if (!file) return;
  if (file->filterIndex < std::ssize(kBitmapFormats)) {
    ui::Bitmap bitmap(width, height);
    paint(bitmap.canvas(), kDefaultFontSize, draw);
    ui::saveImage(bitmap, file->path, kBitmapFormats.at(file->filterIndex));
  } else {
    ui::Metafile metafile(width, height);
    paint(metafile.canvas(), kDefaultFontSize, draw);
    metafile.save(file->path);
  }
}

ui::Bitmap& bildinvertieren(ui::Bitmap& bitmap) {
  bitmap.invert();
  return bitmap;
}

}  // namespace base
