#pragma once

#include <span>
#include <string>
#include <vector>

#include "pages/figure.h"

namespace pages {

/// A picture of a lexicon page, drawn from a few lines of commands; data/lexicon/README.md describes them. Shapes are
/// kept in the coordinates of the picture, so that it can be laid out at any width.
struct Drawing {
  struct Style {
    ui::Color color = ui::kBlack;
    ui::PenStyle line = ui::PenStyle::Solid;
    double width = 1.3;
    bool fill = false;
  };
  /// Lines and outlines; a closed path with `fill` is filled with a light shade of its colour.
  struct Shape {
    std::vector<std::vector<ui::Vec2>> paths;
    Style style;
    bool closed = false;
    bool isDot = false;  ///< drawn as a small disc at its first point, whatever the scale
    bool isArrow = false;
    bool clipped = false;  ///< cut at the edge of the range, as curves and whole lines are
  };
  /// Text in the packed page mark-up, so that it may hold formulas.
  struct Label {
    ui::Vec2 at;
    std::string text;
    ui::Color color = ui::kBlack;
    ui::Vec2 side;  ///< the direction in which it stands off `at`; zero centres it there
  };
  /// Marks the angle at `vertex` from the direction `from` counter-clockwise to `to`, in pixels around the vertex.
  struct AngleMark {
    ui::Vec2 vertex, from, to;
    Style style;
  };

  double left = 0, right = 1, bottom = 0, top = 1;
  bool axes = false;
  bool grid = false;
  ui::Vec2 ticks;          ///< zero chooses a step by itself
  bool ticksInPi = false;  ///< the numbers on the x axis are multiples of π
  std::string xName = "x", yName = "y";
  double height = 0;  ///< in pixels at a font size of 10; zero keeps one unit as long on both axes
  std::vector<Shape> shapes;
  std::vector<Label> labels;
  std::vector<AngleMark> angles;
};

/// Reads the packed lines of a picture: "figure" or "solid" and the range, then one command a line. Throws
/// `platform::Error` with the line and what is wrong with it.
Drawing parseDrawing(std::span<const std::string> lines);

/// The picture as wide as it may be up to `room`, for text in `font`. The origin is its bottom left corner.
Figure layOutDrawing(const Drawing& drawing, double room, const ui::Font& font);

}  // namespace pages
