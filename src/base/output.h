#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/events.h"

namespace ui {
class Bitmap;
class Canvas;
class Image;
class ListBox;
class Memo;
class PaintBox;
}  // namespace ui

namespace base {

/// What "Drucken", "Kopieren" and "Speichern" do in a `ToolWindow`. A command without a handler is not offered.
/// The functions below make the usual sets; each member can be replaced afterwards.
struct Output {
  ui::Handler print = {};
  ui::Handler copy = {};
  ui::Handler save = {};
};

// The picture as pixels.
Output outputOf(ui::PaintBox& box);
Output outputOf(ui::Image& image);
Output bitmapOutput(std::function<ui::Bitmap()> picture);

/// A picture that `draw` paints in the size of `box` on any canvas. Printing and copying ask whether pixels or
/// vectors are wanted; saving offers both.
Output vectorOutput(ui::PaintBox& box, std::function<void(ui::Canvas&)> draw);

// Lines of text with tabs between the columns; saved as a text file.
Output outputOf(ui::ListBox& list);
Output outputOf(ui::Memo& memo);
Output textOutput(std::function<std::vector<std::string>()> lines);

}  // namespace base
