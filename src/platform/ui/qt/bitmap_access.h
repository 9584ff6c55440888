#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "platform/ui/bitmap.h"

// Where the drawing types meet Qt's.
namespace ui {

/// A view of the bitmap's real pixels, with its scale as the device pixel ratio. It copies nothing, so it is valid
/// only until the bitmap is resized, assigned to or destroyed; `copy()` it to keep it.
QImage toQImage(const Bitmap& bitmap);
/// Copies the image; its device pixel ratio becomes the scale.
Bitmap fromQImage(const QImage& image);

inline QColor toQColor(Color color) { return QColor::fromRgba(color.argb()); }
inline Color fromQColor(const QColor& color) { return Color::fromArgb(color.rgba()); }

/// With the replacement families and a size in logical pixels. Colour and angle are not part of a `QFont`.
QFont toQFont(const Font& font);
Font fromQFont(const QFont& font);

}  // namespace ui
