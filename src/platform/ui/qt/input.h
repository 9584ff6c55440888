// Routes the mouse and the keyboard to handlers, shortcuts and popup menus.
#pragma once

#include <QKeyEvent>
#include <optional>
#include <string_view>

#include "platform/ui/events.h"

namespace ui {

class Peer;

/// Starts watching all events of the application.
void installInputFilter();
void startDrag(Peer& source);

/// Reads a key name such as "Ctrl+Left".
std::optional<KeyEvent> parseKeys(std::string_view keys);
/// The same for a name written in the program: throws std::invalid_argument if it is none.
KeyEvent requireKeys(std::string_view keys);
/// The name that a German menu shows: "Strg+Links".
QString germanName(const KeyEvent& keys);
std::unique_ptr<QKeyEvent> toQKeyEvent(QEvent::Type type, const KeyEvent& keys);
Qt::KeyboardModifiers toModifiers(bool shift, bool ctrl, bool alt);

}  // namespace ui
