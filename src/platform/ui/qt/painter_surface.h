#pragma once

#include <memory>

#include "platform/ui/drawing/raster.h"

class QImage;
class QPainter;

// Surfaces that draw with Qt's painter.
namespace ui {

enum class Edges { Smooth, Aliased };

std::unique_ptr<Surface> makeRasterSurface(Raster& raster, Edges edges);
/// Draws with an active painter whose device has `scale` dots for each logical pixel.
std::unique_ptr<Surface> makePageSurface(QPainter& painter, double scale);

/// The raster's own pixels as an image; nothing is copied.
QImage viewOf(const Raster& raster);
QImage writableViewOf(Raster& raster);

}  // namespace ui
