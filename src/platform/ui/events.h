// What controls tell their handlers about the mouse and the keyboard.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/geometry.h"

namespace ui {

class Control;

/// Reacts to an event. An exception that leaves it is shown in a message box and the program goes on.
using Handler = std::function<void()>;

enum class MouseButton { None, Left, Right, Middle };

/// Positions are logical pixels from the top-left corner of the control.
struct MouseEvent {
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::None;  ///< The button that went down or up; None for a move.
  bool left = false;                       ///< The left button is held.
  bool right = false;                      ///< The right button is held.
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  int wheel = 0;  ///< Notches the wheel was turned; positive is away from the user.

  Point position() const { return {x, y}; }
};
using MouseHandler = std::function<void(const MouseEvent&)>;

/// A drag that is over a control or dropped on it. The position is relative to that control.
struct DragEvent {
  Control& source;
  int x = 0;
  int y = 0;
};

// clang-format off
enum class Key {
  Other,      ///< A key that has no name here and types nothing.
  Character,  ///< A letter, digit or sign: see KeyEvent::text.
  Enter, Escape, Tab, Backspace, Delete, Insert, Space,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Alt,        ///< Alone: pressed and let go, it opens the menu bar.
};
// clang-format on

struct KeyEvent {
  Key key = Key::Other;
  std::string text = {};  ///< The character typed; with Ctrl or Alt held, the one on the key.
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool handled = false;  ///< Set it to keep the key from shortcuts and from the control itself.
};
using KeyHandler = std::function<void(KeyEvent&)>;

enum class Cursor { Default, Arrow, Hand, Cross, Wait, Text, Move, SizeHorizontal, SizeVertical, SizeDiagonal, Grab };

}  // namespace ui
