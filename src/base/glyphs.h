#pragma once

#include <string_view>

namespace ui {
class Bitmap;
}

namespace base {

/// The pictures of tool buttons. The first fifteen are numbered as the kinds of `knopfeinrichten`.
// clang-format off
enum class Glyph {
  Close = 1, Print, Copy, Save, LoadData, SaveData, Grid, FineGrid, ZoomIn, ZoomOut, Reset, Axes, Animation,
  Example = 20, Delete,
  // Windows and views
  PanelOpen, PanelClosed, Help, Info, Settings, Calculator, Table, List, Picture, Graph, Cube, Fit, TwoPages,
  // Finding one's way
  Home, Book, Search, Bookmark, Star, Left, Right, Up, Down, First, Last,
  // Running
  Play, Pause, Stop, Step, Random, Check, Hint, Trophy, Sound,
  // Editing
  New, Paste, Edit, Add, Remove, Undo, Redo, Swap, Colors, Font, FontLarger, FontSmaller,
  // Geometry
  Pointer, Move, RotateLeft, RotateRight, Point, Line, Circle, Polygon, HelperLines,
  // Time and place
  Globe, Location, Clock, Calendar,
};
// clang-format on

/// The side of a tool button's glyph in logical pixels.
inline constexpr int kGlyphSize = 20;

/// The glyph on a transparent square, drawn at the screen's real resolution.
ui::Bitmap glyphBitmap(Glyph glyph, int size = kGlyphSize);

/// What a button with this glyph says unless it is given a hint of its own.
std::string_view glyphHint(Glyph glyph);

}  // namespace base
