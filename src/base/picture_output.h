#pragma once

#include <functional>

#include "platform/ui/geometry.h"

namespace ui {
class Bitmap;
class Canvas;
class Image;
class PaintBox;
struct PageMetrics;
}  // namespace ui

/// Pictures to the printer, the clipboard and files. A `ToolWindow` gets all three at once from `output.h`.
namespace base {

/// Paints a whole picture on the canvas it is given, which starts white, with a black pen and a clear brush.
using Drawing = std::function<void(ui::Canvas&)>;

/// The part of a print job's canvas inside the user's margins. It is empty if they leave no room.
ui::Rect printArea(const ui::PageMetrics& page);
/// Where a picture of this size is printed: at the top left margins, as large as on the screen or narrow enough to fit.
ui::Box printPlacement(ui::Size picture, const ui::PageMetrics& page);

// On a portrait page, placed as `printPlacement` says.
void bitmapdrucken(const ui::Bitmap& bitmap);
void bilddrucken(ui::Image& image);
/// On a landscape page if `senkrechtdrucken` is on.
void paintboxdrucken(ui::PaintBox& box);
/// One pixel becomes `factor` tenths of a millimetre.
void bildmassstabdrucken(const ui::Bitmap& bitmap, double factor);
void bildmassstabdrucken(ui::Image& image, double factor);
/// As vectors across the whole width of the page.
void vektorgrafikdrucken(int width, int height, const Drawing& draw);
void vektorgrafikdruckengroesse(int width, int height, int fontSize, const Drawing& draw);
/// As vectors at the top left of the page, one pixel of the picture `factor` tenths of a millimetre wide.
void vektorgrafikmassstabdrucken(int width, int height, double factor, const Drawing& draw);
/// Draws a bitmap stretched into `target`.
void dibzeichnen(ui::Canvas& canvas, const ui::Box& target, const ui::Bitmap& bitmap);

void bildkopieren(ui::Image& image);
void paintboxkopieren(ui::PaintBox& box);
/// As an enhanced metafile.
void vektorgrafikkopieren(int width, int height, const Drawing& draw);
void vektorgrafikkopierengroesse(int width, int height, int fontSize, const Drawing& draw);

// These ask for a file name and a format: BMP, BMP with 16 colours, JPEG, GIF or PNG.
void bitmapspeichern(const ui::Bitmap& bitmap);
void bildspeichern(ui::Image& image);
void paintboxspeichern(ui::PaintBox& box);
/// Also offers an enhanced metafile.
void abbildungspeichern(int width, int height, const Drawing& draw);

/// Turns the bitmap into its negative and returns it.
ui::Bitmap& bildinvertieren(ui::Bitmap& bitmap);

}  // namespace base
