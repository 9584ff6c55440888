// What the controls that hold a value share.
#pragma once

#include <algorithm>

#include "platform/ui/panels.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/peer.h"

namespace ui {

/// Makes a change with the toolkit's events muted, and fires `onChange` if what `read` gives differs afterwards.
void changeFromCode(const auto& read, const Handler& change, const Handler& onChange) {
  const auto before = read();
  {
    const Muted muted;
    change();
  }
  if (read() != before) fire(onChange);
}

/// Whether the key belongs to typing in a field with arrows.
inline bool isSteppingKey(const KeyEvent& event) {
  return isTypingKey(event) || event.key == Key::Up || event.key == Key::Down;
}

/// Greys the background of a field that has no colour of its own.
inline void showAsReadOnly(const Peer& peer, bool readOnly) {
  if (peer.background) return;
  QPalette palette = peer.widget->palette();
  palette.setColor(QPalette::Base, toQColor(readOnly ? theme::kPanel : kWhite));
  peer.widget->setPalette(palette);
}

/// For a widget with a value between a minimum and a maximum.
template <class Widget>
class NumberPeer : public WidgetPeer<Widget> {
 public:
  using WidgetPeer<Widget>::WidgetPeer;
  using WidgetPeer<Widget>::view;

  void describe(ControlInfo& info) override {
    info.content = QString::number(static_cast<double>(view->value()), 'g', 15).toStdString();
    info.min = view->minimum();
    info.max = view->maximum();
    info.editable = true;
  }

  bool userSet(const std::string& value) override {
    const auto number = parseNumber(value);
    if (!number) return false;
    using Value = decltype(view->value());
    view->setValue(static_cast<Value>(std::clamp<double>(*number, view->minimum(), view->maximum())));
    return true;
  }
};

}  // namespace ui
