// Menus are declared as members where an item is needed later, and built with add() where it is not:
//
//   ui::Menu options_{*this, "Einstellungen"};
//   ui::MenuItem grid_{options_, "Gitter", [this] { toggleGrid(); }, "Ctrl+G"};
//   ...
//   options_.add("Grundeinstellung", [this] { reset(); }, "Space");
//
// A shortcut is any of "Ctrl+", "Shift+" and "Alt+" followed by a character or by one of Enter, Esc, Tab, Backspace,
// Delete, Insert, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown and F1 to F12. It works while the item is
// enabled, even if it is hidden. Keys that a focused text field needs for editing stay with that field.
//
// Every visible entry gets an access letter of its own within its menu, an initial of its caption where one is free,
// and shows it underlined. F10, and Alt pressed and let go alone, open the first menu of the bar; Alt with a letter
// opens that menu, before the window or a control sees the key.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/events.h"

namespace ui {

class Form;
class Menu;
struct MenuPeer;

class MenuItem {
 public:
  MenuItem(Menu& parent, std::string_view caption, Handler onClick = {}, std::string_view shortcut = {});
  /// A command that stands directly in the menu bar, such as "?".
  MenuItem(Form& form, std::string_view caption, Handler onClick = {}, std::string_view shortcut = {});
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem();

  const std::string& caption() const;
  void setCaption(std::string_view caption);
  void setShortcut(std::string_view shortcut);
  /// The tick changes only through setChecked() and toggle(), never by itself.
  bool checked() const;
  MenuItem& setChecked(bool checked);
  /// Turns the tick over and returns the new state.
  bool toggle();
  bool enabled() const;
  MenuItem& setEnabled(bool enabled);
  bool visible() const;
  MenuItem& setVisible(bool visible);
  /// Entries stand in rising order, and within one order (0 at first) as they were added. So a base class can keep
  /// "Beenden" or "?" behind whatever derived classes add.
  MenuItem& setOrder(int order);

  Handler onClick;

  /// Of use to the platform layer only.
  MenuPeer& peer() const { return *peer_; }

 protected:
  explicit MenuItem(std::unique_ptr<MenuPeer> peer);

 private:
  std::unique_ptr<MenuPeer> peer_;
};

class MenuSeparator : public MenuItem {
 public:
  explicit MenuSeparator(Menu& parent);
};

/// An entry that holds other entries. Those made by its add functions belong to it.
class Menu : public MenuItem {
 public:
  Menu(Form& form, std::string_view caption);
  Menu(Menu& parent, std::string_view caption);
  /// Of use to the platform layer only.
  explicit Menu(std::unique_ptr<MenuPeer> peer);

  MenuItem& add(std::string_view caption, Handler onClick, std::string_view shortcut = {});
  Menu& addMenu(std::string_view caption);
  MenuItem& addSeparator();
  /// Destroys the entries made by the add functions.
  void clear();
  const std::vector<MenuItem*>& items() const;

  Handler onOpen;  ///< Just before the menu drops down: the moment to bring its entries up to date.
};

/// A context menu: see Control::setPopupMenu(). Its shortcuts work in the whole form.
class PopupMenu : public Menu {
 public:
  explicit PopupMenu(Form& form);

  /// Opens the menu at the mouse and returns at once.
  void popup();
};

}  // namespace ui
