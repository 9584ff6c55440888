#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/ui/menu.h"

namespace ui {

class FormPeer;

struct MenuPeer {
  /// Whether it and the menus above it are enabled.
  bool usable() const;

  MenuItem* item = nullptr;
  MenuPeer* parent = nullptr;
  FormPeer* form = nullptr;
  std::string caption;
  std::string shortcutName;
  std::optional<KeyEvent> shortcut;
  int order = 0;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  bool separator = false;
  bool isMenu = false;
  QChar mnemonic;             ///< The access letter, lower case; null if it has none.
  qsizetype mnemonicAt = -1;  ///< where it stands in the caption
  QPointer<QAction> action;   ///< Null for the root of a menu bar or popup menu.
  QPointer<QWidget> host;     ///< The QMenu or QMenuBar that shows the entries of a menu.
  std::vector<MenuItem*> items;
  std::vector<std::unique_ptr<MenuItem>> ownedItems;
};

/// The root of a form's main menu.
std::unique_ptr<Menu> makeMenuBar(FormPeer& form);
/// Calls `visit` for each command in the form's main menu and popup menus.
void forEachCommand(const FormPeer& form, const std::function<void(MenuPeer&)>& visit);
/// Runs the item's handler as if the user had chosen it.
void trigger(MenuPeer& item);
/// Opens the menu of the bar whose access letter is `letter`, or the first one, as F10 and Alt do, with its first entry
/// lit; an entry of the bar that is a command runs. Returns false if the form has no such entry.
bool openFromMenuBar(FormPeer& form, std::optional<QChar> letter = std::nullopt);
/// The menu of the form that is open in front of it, the innermost one; null if none is.
const MenuPeer* openMenu(const FormPeer& form);

}  // namespace ui
