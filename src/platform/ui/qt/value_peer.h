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

/// The number of a control, whatever widget shows it. Whole numbers pass through a double unchanged.
class NumberAccess {
 public:
  virtual double number() const = 0;
  virtual void setNumber(double number) = 0;
  virtual double minimum() const = 0;
  virtual double maximum() const = 0;
  virtual void setRange(double min, double max) = 0;

  ChoiceMemory<double> memory;

 protected:
  ~NumberAccess() = default;
};

/// For a widget with a value between a minimum and a maximum.
template <class Widget>
class NumberPeer : public WidgetPeer<Widget>, public NumberAccess {
 public:
  using WidgetPeer<Widget>::WidgetPeer;
  using WidgetPeer<Widget>::view;
  using Value = decltype(std::declval<Widget>().value());

  double number() const override { return view->value(); }
  void setNumber(double number) override { view->setValue(static_cast<Value>(number)); }
  double minimum() const override { return view->minimum(); }
  double maximum() const override { return view->maximum(); }
  void setRange(double min, double max) override { view->setRange(static_cast<Value>(min), static_cast<Value>(max)); }

  void describe(ControlInfo& info) override {
    info.content = QString::number(static_cast<double>(view->value()), 'g', 15).toStdString();
    info.min = view->minimum();
    info.max = view->maximum();
    info.editable = true;
  }

  bool userSet(const std::string& value) override {
    const auto number = parseNumber(value);
    if (!number) return false;
    view->setValue(static_cast<Value>(std::clamp<double>(*number, view->minimum(), view->maximum())));
    return true;
  }
};

}  // namespace ui
