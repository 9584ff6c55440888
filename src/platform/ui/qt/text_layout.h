#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

#include "platform/ui/font.h"

namespace ui {

/// One line of text, shaped and ready to draw.
struct TextLayout {
  QList<QGlyphRun> runs;
  QPointF offset;  ///< From the text's top-left corner to the origin of the runs.
  int width = 0;
};

/// Shaping is slow and pictures repeat their texts, so layouts are kept. The result is valid until the next call.
const TextLayout& layoutText(const Font& font, std::string_view text);

/// The characters that stand for `text` in this font.
QString displayText(const Font& font, std::string_view text);

}  // namespace ui
