#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/events.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/options.h"

namespace ui {

class Container;
class Form;
class Peer;
class PopupMenu;

/// What all controls share. A control is a member of its form (or of any object that dies before the form does),
/// joins its parent when constructed and leaves it when destroyed. All of them belong to the user-interface thread.
///
/// Values given to a constructor fire no event. A value set later fires the change event if it differs, except the
/// index of a list, combo box or tabs and the selection of a tree or grid.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  /// The text of a label or button, the title of a form or group, the label in front of or above a field.
  const std::string& caption() const;
  void setCaption(std::string_view caption);
  const std::string& hint() const;
  void setHint(std::string_view hint);

  bool visible() const;
  void setVisible(bool visible);
  /// Whether it is on the screen: visible itself, inside visible parents that have room, on a shown form.
  bool showing() const;
  bool enabled() const;
  void setEnabled(bool enabled);

  /// Sizes are always up to date, also in a form's constructor. They do not include a field's caption.
  int width() const;
  int height() const;
  Size size() const;
  int left() const;
  int top() const;
  /// Fixes an extent, or frees it with kAuto. A docked panel of extent 0 gives up its room.
  void setWidth(int width);
  void setHeight(int height);
  void setSize(int width, int height);
  /// Takes the control out of docking and flow, and puts it at a place in its parent.
  void setPosition(int x, int y);
  void setBounds(int x, int y, int width, int height);
  void setDock(Dock dock);
  /// Moves the control behind the last child of another container.
  void setParent(Container& parent);
  /// Shows it above the siblings it overlaps.
  void bringToFront();

  Font font() const;
  void setFont(const Font& font);
  void setFontSize(int points);
  void setBold(bool bold);
  void setTextColor(Color color);
  Color background() const;
  void setBackground(Color color);
  void setCursor(Cursor cursor);
  /// Changes anything that could have been given to the constructor.
  void apply(const Options& options);
  /// What a field takes, as declared with takesNumber() and the like.
  const FieldRule& fieldRule() const;
  void setFieldRule(const FieldRule& rule);
  /// Records what a reader took from a field that declared nothing, so that the driver can report it. It changes
  /// nothing that the user sees, and a declared rule stays.
  void learnFieldRule(const FieldRule& rule) const;

  void setFocus();
  bool focused() const;
  /// The menu that opens on a right click; it must live as long as the control can be clicked.
  void setPopupMenu(PopupMenu* menu);
  /// Called from onMouseDown: until the button is released, the control under the mouse (this one included) gets
  /// onDragOver and onDragDrop, and finally this one gets onDragEnd.
  void beginDrag();

  Container* parent() const;
  Form& form() const;

  MouseHandler onMouseDown;  ///< Also for the second press of a double click, after onDoubleClick.
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;
  MouseHandler onMouseWheel;  ///< Passed on to the parents until one has a handler.
  Handler onMouseLeave;
  Handler onDoubleClick;
  /// The focused control gets a key after its form and the shortcuts. A form gets every key first.
  KeyHandler onKeyDown;
  KeyHandler onKeyUp;
  Handler onFocusLost;
  /// Runs from the event loop, before any painting, when the control is first shown and after its size has changed.
  Handler onResize;
  std::function<bool(const DragEvent&)> onDragOver;  ///< Returns whether a drop here would be accepted.
  std::function<void(const DragEvent&)> onDragDrop;
  std::function<void(bool dropped)> onDragEnd;

  /// The toolkit's side of the control; of use to the platform layer only.
  Peer& peer() const { return *peer_; }

 protected:
  Control(Container* parent, std::unique_ptr<Peer> peer);

 private:
  std::unique_ptr<Peer> peer_;
};

/// A control with children. options.h says how they are placed.
class Container : public Control {
 public:
  const std::vector<Control*>& children() const;

 protected:
  using Control::Control;
};

}  // namespace ui
