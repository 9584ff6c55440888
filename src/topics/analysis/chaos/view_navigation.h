#pragma once

#include <optional>
#include <string>

#include "platform/ui/geometry.h"
#include "topics/analysis/chaos/escape_time.h"

namespace topics::analysis {

/// "Vergrößern": a tenth off each side, unless the bounds could no longer be told apart in 14 decimals.
std::optional<View> zoomedIn(const View& view);
/// "Verkleinern": a fifth added to each side.
View zoomedOut(const View& view);
/// Moves the view by a fifth of its width or height; positive steps go right and up.
View panned(const View& view, int right, int up);
/// The y range with the centre kept and the aspect of a picture of that size.
View fittedHeight(const View& view, ui::Size picture);
/// The part of the view under a rectangle dragged on a picture of that size, or nothing for one of 10 pixels or less.
std::optional<View> draggedView(const View& view, ui::Point start, ui::Point end, ui::Size picture);
/// The point of the plane under a pixel.
std::complex<double> pointAt(const View& view, ui::Point pixel, ui::Size picture);
/// The magnification of the view against one 5 units wide: "1:1", "1:12", "1:3 Millionen".
std::string magnificationText(const View& view);

}  // namespace topics::analysis
