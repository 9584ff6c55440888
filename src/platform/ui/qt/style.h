// The application's look: flat, light and the same on every desktop.
#pragma once

#include <QRect>
#include <Qt>
#include <optional>

#include "platform/ui/panels.h"

class QPainter;
class QWidget;

namespace ui {

/// Sets the style, palette and font of the application.
void installStyle();

/// The outline of fields and buttons.
inline constexpr Color kOutline{190, 198, 209};

// For the controls that the layer draws itself.

void drawRoundedBox(QPainter& painter, const QRect& box, Color fill, Color outline);
void drawCheckBox(QPainter& painter, const QRect& box, bool checked, bool enabled, bool highlighted = false);
void drawChevron(QPainter& painter, const QRectF& box, Qt::ArrowType direction, bool enabled);
/// A sharp line, one logical pixel wide, just inside the box.
void drawFrame(QPainter& painter, const QRect& box, Color color = theme::kBorder);

// The frame and title of a group box or radio group that fills `widget`.

int groupTitleHeight(const QWidget& widget, const std::string& title);
/// The least width at which the title is whole.
int groupTitleWidth(const QWidget& widget, const std::string& title);
void drawGroup(QPainter& painter, const QWidget& widget, const std::string& title, std::optional<Color> background);

}  // namespace ui
