#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/menu.h"
#include "shell/launcher.h"
#include "shell/usage_counters.h"

namespace shell {

/// The topics in the main menu, and the favourites that come from counting their use.
class TopicMenus {
 public:
  TopicMenus(ui::Form& window, ui::Menu& lexiconMenu, ui::Menu& favouritesMenu, Launcher& launcher);

  /// A menu of the bar or, with a longer path, a submenu. It is made at the first call.
  ui::Menu& menuAt(const std::vector<std::string>& path);

  /// Opens a topic, and counts that if the caption is a menu item's. False if there is no such caption.
  bool open(const std::string& caption);
  void saveCounters() const;

 private:
  void addFavouriteItems(ui::Menu& menu);
  void favoritensetzen();

  ui::Form& window_;
  Launcher& launcher_;
  UsageCounters counters_;
  std::map<std::vector<std::string>, ui::Menu*> menus_;
  std::map<int, std::string> captionOfItem_;
  std::vector<ui::MenuItem*> favouriteItems_;
  std::vector<std::string> favouriteCaptions_;
};

}  // namespace shell
