#include "platform/ui/qt/input.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <ranges>
#include <stdexcept>

#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/menu_peer.h"

namespace ui {
namespace {

struct KeyName {
  Key key;
  Qt::Key code;
  std::string_view name;
  std::string_view german;
};

constexpr KeyName kKeyNames[] = {
    {Key::Enter, Qt::Key_Return, "Enter", "Eingabe"},
    {Key::Enter, Qt::Key_Enter, "Return", "Eingabe"},
    {Key::Escape, Qt::Key_Escape, "Esc", "Esc"},
    {Key::Escape, Qt::Key_Escape, "Escape", "Esc"},
    {Key::Tab, Qt::Key_Tab, "Tab", "Tab"},
    {Key::Backspace, Qt::Key_Backspace, "Backspace", "Rücktaste"},
    {Key::Delete, Qt::Key_Delete, "Delete", "Entf"},
    {Key::Delete, Qt::Key_Delete, "Del", "Entf"},
    {Key::Insert, Qt::Key_Insert, "Insert", "Einfg"},
    {Key::Space, Qt::Key_Space, "Space", "Leertaste"},
    {Key::Left, Qt::Key_Left, "Left", "Links"},
    {Key::Right, Qt::Key_Right, "Right", "Rechts"},
    {Key::Up, Qt::Key_Up, "Up", "Auf"},
    {Key::Down, Qt::Key_Down, "Down", "Ab"},
    {Key::Home, Qt::Key_Home, "Home", "Pos1"},
    {Key::End, Qt::Key_End, "End", "Ende"},
    {Key::PageUp, Qt::Key_PageUp, "PageUp", "Bild auf"},
    {Key::PageDown, Qt::Key_PageDown, "PageDown", "Bild ab"},
    {Key::F1, Qt::Key_F1, "F1", "F1"},
    {Key::F2, Qt::Key_F2, "F2", "F2"},
    {Key::F3, Qt::Key_F3, "F3", "F3"},
    {Key::F4, Qt::Key_F4, "F4", "F4"},
    {Key::F5, Qt::Key_F5, "F5", "F5"},
    {Key::F6, Qt::Key_F6, "F6", "F6"},
    {Key::F7, Qt::Key_F7, "F7", "F7"},
    {Key::F8, Qt::Key_F8, "F8", "F8"},
    {Key::F9, Qt::Key_F9, "F9", "F9"},
    {Key::F10, Qt::Key_F10, "F10", "F10"},
    {Key::F11, Qt::Key_F11, "F11", "F11"},
    {Key::F12, Qt::Key_F12, "F12", "F12"},
    {Key::Alt, Qt::Key_Alt, "Alt", "Alt"},
};

const KeyName* findKey(const auto& matches) {
  const auto found = std::ranges::find_if(kKeyNames, matches);
  return found == std::end(kKeyNames) ? nullptr : found;
}

template <class Event>
Event withModifiers(Event event, Qt::KeyboardModifiers modifiers) {
  event.shift = modifiers & Qt::ShiftModifier;
  event.ctrl = modifiers & Qt::ControlModifier;
  event.alt = modifiers & Qt::AltModifier;
  return event;
}

KeyEvent fromQKeyEvent(const QKeyEvent& source) {
  KeyEvent event = withModifiers(KeyEvent(), source.modifiers());
  if (const KeyName* named = findKey([&](const KeyName& entry) { return entry.code == source.key(); })) {
    event.key = named->key;
    if (event.key == Key::Space) event.text = " ";
  } else if (!source.text().isEmpty() && source.text()[0].isPrint()) {
    event.key = Key::Character;
    event.text = source.text().toStdString();
  } else if (source.key() > Qt::Key_Space && source.key() <= Qt::Key_ydiaeresis) {
    event.key = Key::Character;
    event.text = QString(QChar(source.key()).toLower()).toStdString();
  }
  return event;
}

bool matches(const KeyEvent& shortcut, const KeyEvent& event) {
  if (shortcut.key != event.key || shortcut.ctrl != event.ctrl || shortcut.alt != event.alt) return false;
  if (shortcut.key != Key::Character) return shortcut.shift == event.shift;
  // Whether a sign needs Shift depends on the keyboard.
  const QString character = qs(shortcut.text);
  return character.compare(qs(event.text), Qt::CaseInsensitive) == 0 &&
         (shortcut.shift == event.shift || !character[0].isLetter());
}

bool runShortcut(FormPeer& form, const KeyEvent& event) {
  for (auto shortcut = form.shortcuts.rbegin(); shortcut != form.shortcuts.rend(); ++shortcut) {
    if (!matches(shortcut->keys, event)) continue;
    form.dispatch(shortcut->handler);
    return true;
  }
  MenuPeer* found = nullptr;
  forEachCommand(form, [&](MenuPeer& item) {
    if (item.shortcut && matches(*item.shortcut, event) && item.usable() && item.item->onClick) found = &item;
  });
  if (found) trigger(*found);
  return found;
}

/// Enter presses the focused button, else the default one.
bool pressButton(FormPeer& form, Peer* focused) {
  Peer* button = focused && focused->kind == ControlKind::Button ? focused : form.defaultButton();
  return button && button->showing() && button->usable() && button->userClick();
}

/// Returns whether the key is used up, which it also is if the handler has destroyed its control.
bool offerKey(Peer& peer, const KeyHandler& handler, KeyEvent& event) {
  if (!handler) return false;
  const auto alive = peer.weak();
  peer.dispatch([&event, handler] { handler(event); });
  return event.handled || alive.expired();
}

/// F10, Alt pressed and let go alone, and Alt with an access letter open the menu bar, before anything else sees the
/// key, as the toolkit's own shortcuts would.
bool openMenuByKey(FormPeer& form, const QKeyEvent& source) {
  static bool altAlone = false;
  const bool pressed = source.type() == QEvent::KeyPress;
  if (source.key() == Qt::Key_Alt) {
    if (pressed) altAlone = !source.isAutoRepeat() && (source.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
    return !pressed && std::exchange(altAlone, false) && openFromMenuBar(form);
  }
  if (!pressed) return false;
  altAlone = false;
  const Qt::KeyboardModifiers modifiers = source.modifiers() & ~Qt::KeypadModifier;
  if (source.key() == Qt::Key_F10 && modifiers == Qt::NoModifier) return openFromMenuBar(form);
  if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier)) return false;
  const KeyEvent keys = fromQKeyEvent(source);
  return keys.key == Key::Character && openFromMenuBar(form, qs(keys.text).front());
}

FormPeer* formShownIn(const QWidget* window) {
  const auto found = std::ranges::find(openForms(), window, [](const FormPeer* form) { return form->window.get(); });
  return found == openForms().end() ? nullptr : *found;
}

/// Up and Down in an edit with a spin button beside it press the button's arrows.
bool stepWithButton(const Peer& focused, const KeyEvent& event) {
  const bool plain = !event.shift && !event.ctrl && !event.alt;
  if (!plain || (event.key != Key::Up && event.key != Key::Down)) return false;
  const std::shared_ptr<Peer> stepper = focused.stepper.lock();
  return stepper && stepper->usable() && stepper->userSet(event.key == Key::Up ? "up" : "down");
}

bool routeKey(QWidget& receiver, const QKeyEvent& source) {
  // A key that nobody takes climbs through the parents; only its first stop counts.
  QWidget* focus = receiver.window()->focusWidget();
  FormPeer* form = formShownIn(receiver.window());
  if (!form || &receiver != (focus ? focus : receiver.window())) return false;
  if (focus == form->menuWidget) return false;
  if (openMenuByKey(*form, source)) return true;

  const bool pressed = source.type() == QEvent::KeyPress;
  const auto handlerOf = [pressed](const Peer& peer) {
    return pressed ? peer.control->onKeyDown : peer.control->onKeyUp;
  };
  const QPointer<QWidget> receiverAlive(&receiver);
  KeyEvent event = fromQKeyEvent(source);
  if (offerKey(*form, handlerOf(*form), event) || !receiverAlive) return true;

  Peer* focused = peerAt(focus);
  const bool free = pressed && !(focused && focused->needsKey(event));
  if (free && runShortcut(*form, event)) return true;
  if (focused && focused != form && offerKey(*focused, handlerOf(*focused), event)) return true;
  if (pressed && focused && stepWithButton(*focused, event)) return true;
  return free && event.key == Key::Enter && pressButton(*form, focused);
}

MouseEvent toMouseEvent(const QSinglePointEvent& source) {
  MouseEvent event = withModifiers(MouseEvent(), source.modifiers());
  event.x = qFloor(source.position().x());
  event.y = qFloor(source.position().y());
  event.left = source.buttons() & Qt::LeftButton;
  event.right = source.buttons() & Qt::RightButton;
  if (source.button() == Qt::LeftButton) event.button = MouseButton::Left;
  if (source.button() == Qt::RightButton) event.button = MouseButton::Right;
  if (source.button() == Qt::MiddleButton) event.button = MouseButton::Middle;
  return event;
}

void notify(const std::weak_ptr<Peer>& target, MouseHandler Control::*member, const MouseEvent& event) {
  const Peer* peer = target.lock().get();
  if (peer && peer->control->*member) peer->dispatch([handler = peer->control->*member, event] { handler(event); });
}

std::weak_ptr<Peer> dragSource;

/// Tells the control under the mouse about the drag, and with `drop` ends it.
void continueDrag(Peer& source, QPoint position, bool drop) {
  QWidget* window = source.widget->window();
  const QPoint inWindow = source.surface()->mapTo(window, position);
  Peer* target = peerAt(window->childAt(inWindow));
  if (drop) dragSource.reset();
  source.dispatch([&source, target, window, inWindow, drop] {
    const auto onDragEnd = source.control->onDragEnd;
    bool accepted = false;
    if (target && target->control->onDragOver) {
      const QPoint at = target->surface()->mapFrom(window, inWindow);
      const DragEvent event{*source.control, at.x(), at.y()};
      accepted = target->control->onDragOver(event);
      if (accepted && drop && target->control->onDragDrop) target->control->onDragDrop(event);
    }
    if (drop && onDragEnd) onDragEnd(accepted);
  });
}

void routeMouse(Peer& peer, const QMouseEvent& source) {
  const MouseEvent event = toMouseEvent(source);
  const auto target = peer.weak();
  const QPoint position(event.x, event.y);
  const bool dragging = dragSource.lock().get() == &peer;
  switch (source.type()) {
    case QEvent::MouseButtonDblClick:
      if (event.button == MouseButton::Left) peer.dispatch(peer.control->onDoubleClick);
      [[fallthrough]];
    case QEvent::MouseButtonPress: dragSource.reset(); return notify(target, &Control::onMouseDown, event);
    case QEvent::MouseMove:
      if (dragging) continueDrag(peer, position, false);
      return notify(target, &Control::onMouseMove, event);
    default:
      if (dragging) {
        continueDrag(peer, position, true);
      } else if (peer.onClick && event.button == MouseButton::Left && peer.surface()->rect().contains(position)) {
        peer.dispatch(*peer.onClick);
      }
      return notify(target, &Control::onMouseUp, event);
  }
}

bool routeWheel(Peer& peer, const QWheelEvent& source) {
  if (!peer.control->onMouseWheel) return false;
  // Touch pads send fractions of a notch.
  static int turned = 0;
  turned += source.angleDelta().y();
  MouseEvent event = toMouseEvent(source);
  event.wheel = turned / QWheelEvent::DefaultDeltasPerStep;
  turned %= QWheelEvent::DefaultDeltasPerStep;
  if (event.wheel != 0) notify(peer.weak(), &Control::onMouseWheel, event);
  return true;
}

class InputFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    auto& widget = static_cast<QWidget&>(*object);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return routeKey(widget, static_cast<QKeyEvent&>(*event));
      case QEvent::FocusIn: return focusTaken(widget), false;
      case QEvent::FocusOut: return focusLost(widget, static_cast<QFocusEvent&>(*event)), false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Leave:
      case QEvent::ContextMenu: return pointerEvent(widget, *event);
      default: return false;
    }
  }

 private:
  static void focusTaken(QWidget& widget) {
    constexpr std::size_t kRemembered = 8;
    const QWidget* holder = &widget;
    while (holder && !peerAt(holder)) holder = holder->parentWidget();
    FormPeer* form = holder ? peerAt(holder)->form : nullptr;
    if (!form || &widget == form->widget) return;
    std::vector<QPointer<QWidget>>& trail = form->focusTrail;
    std::erase_if(trail, [&widget](const QPointer<QWidget>& w) { return !w || w == &widget; });
    trail.emplace_back(&widget);
    if (trail.size() > kRemembered) trail.erase(trail.begin());
  }

  static void focusLost(const QWidget& widget, const QFocusEvent& event) {
    const Peer* peer = peerAt(&widget);
    const bool forGood = event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
    if (peer && forGood && peer->form && peer->form->isOpen) peer->dispatch(peer->control->onFocusLost);
  }

  static bool pointerEvent(const QWidget& widget, QEvent& event) {
    Peer* peer = peerAt(&widget);
    if (!peer || !peer->form || peer->surface() != &widget || !peer->usable()) return false;
    const auto alive = peer->weak();
    switch (event.type()) {
      case QEvent::Wheel:
        event.setAccepted(routeWheel(*peer, static_cast<QWheelEvent&>(event)));
        return event.isAccepted();
      case QEvent::Leave: peer->dispatch(peer->control->onMouseLeave); break;
      case QEvent::ContextMenu:
        if (!peer->popupMenu) return false;
        event.accept();
        peer->popupMenu->popup();
        return true;
      default: routeMouse(*peer, static_cast<QMouseEvent&>(event));
    }
    return alive.expired();
  }
};

}  // namespace

void installInputFilter() { qApp->installEventFilter(new InputFilter(qApp)); }

void startDrag(Peer& source) { dragSource = source.weak(); }

std::optional<KeyEvent> parseKeys(std::string_view keys) {
  KeyEvent event;
  const auto takePrefix = [&keys](std::string_view prefix, bool& flag) {
    if (!keys.starts_with(prefix)) return false;
    keys.remove_prefix(prefix.size());
    return flag = true;
  };
  while (takePrefix("Ctrl+", event.ctrl) || takePrefix("Shift+", event.shift) || takePrefix("Alt+", event.alt)) {
  }
  if (const KeyName* named = findKey([&](const KeyName& entry) { return entry.name == keys; })) {
    event.key = named->key;
    return event;
  }
  if (qs(keys).size() != 1) return std::nullopt;
  event.key = Key::Character;
  event.text = keys;
  return event;
}

KeyEvent requireKeys(std::string_view keys) {
  if (auto event = parseKeys(keys)) return *event;
  throw std::invalid_argument("Unbekannte Taste: " + std::string(keys));
}

QString germanName(const KeyEvent& keys) {
  const KeyName* named = findKey([&](const KeyName& entry) { return entry.key == keys.key; });
  return qs(keys.ctrl ? "Strg+" : "") + qs(keys.alt ? "Alt+" : "") + qs(keys.shift ? "Umschalt+" : "") +
         (named ? qs(named->german) : qs(keys.text).toUpper());
}

Qt::KeyboardModifiers toModifiers(bool shift, bool ctrl, bool alt) {
  Qt::KeyboardModifiers modifiers;
  return modifiers.setFlag(Qt::ShiftModifier, shift).setFlag(Qt::ControlModifier, ctrl).setFlag(Qt::AltModifier, alt);
}

std::unique_ptr<QKeyEvent> toQKeyEvent(QEvent::Type type, const KeyEvent& keys) {
  const KeyName* named = findKey([&](const KeyName& entry) { return entry.key == keys.key; });
  const int code = named ? static_cast<int>(named->code) : qs(keys.text).toUpper()[0].unicode();
  const QString text = keys.ctrl || keys.alt ? QString() : qs(keys.key == Key::Space ? " " : keys.text);
  return std::make_unique<QKeyEvent>(type, code, toModifiers(keys.shift, keys.ctrl, keys.alt), text);
}

}  // namespace ui
