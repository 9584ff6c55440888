#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace pages {

/// Typeset text and lines. The origin is the left end of the base line, and y grows downwards.
struct Figure {
  struct Text {
    ui::Vec2 at;  ///< on the text's base line
    std::string text;
    ui::Font font;
    bool highlighted = false;
  };
  struct Stroke {
    std::vector<ui::Vec2> points;
    ui::Pen pen;
  };
  /// A filled polygon without an outline, drawn below strokes and texts.
  struct Fill {
    std::vector<ui::Vec2> points;
    ui::Color color;
  };

  double width = 0;
  double ascent = 0;
  double descent = 0;
  std::vector<Text> texts;
  std::vector<Stroke> strokes;
  std::vector<Fill> fills;

  static Figure ofText(std::string text, const ui::Font& font, bool highlighted = false);

  double height() const { return ascent + descent; }
  /// Adds `part` with its origin at `at`, and grows to hold it.
  void place(Figure part, ui::Vec2 at);
  /// Adds `part` at the right end.
  void append(Figure part) { place(std::move(part), {width, 0}); }
  void draw(ui::Canvas& canvas, ui::Vec2 origin) const;
};

}  // namespace pages
