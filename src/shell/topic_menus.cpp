#include "shell/topic_menus.h"

#include "base/globals.h"
#include "platform/format.h"

namespace shell {
namespace {

constexpr std::size_t kFavourites = 20;
constexpr std::size_t kFavouritesPerGroup = 5;

constexpr std::pair<std::string_view, std::string_view> kShortcuts[] = {
    {"Grafische Darstellung von Funktionen", "F4"},
    {"Langzahlrechner", "F5"},
    {"Kalenderrechnung", "F7"},
    {"Aktueller Sternhimmel", "F8"},
};

std::string_view shortcutOf(std::string_view caption) {
  for (const auto& [topic, key] : kShortcuts) {
    if (topic == caption) return key;
  }
  return {};
}

std::string countersPath() { return base::nutzerordner + "mfavor.c00"; }

}  // namespace

TopicMenus::TopicMenus(ui::Form& window, ui::Menu& lexiconMenu, ui::Menu& favouritesMenu, Launcher& launcher)
    : window_(window), launcher_(launcher), menus_{{{lexiconMenu.caption()}, &lexiconMenu}} {
  for (const MenuEntry& entry : launcher.captions().menu()) {
    if (!launcher.opens(entry.caption)) continue;
    captionOfItem_.emplace(entry.item, entry.caption);
    menuAt(entry.path)
        .add(
            entry.caption, [this, &entry] { open(entry.caption); }, shortcutOf(entry.caption));
  }
  addFavouriteItems(favouritesMenu);
  counters_.load(countersPath());
  favoritensetzen();
}

ui::Menu& TopicMenus::menuAt(const std::vector<std::string>& path) {
  if (path.empty()) return window_.menuBar();
  ui::Menu*& menu = menus_[path];
  if (menu == nullptr) menu = &menuAt({path.begin(), path.end() - 1}).addMenu(path.back());
  return *menu;
}

bool TopicMenus::open(const std::string& caption) {
  const CaptionEntry* topic = launcher_.captions().find(caption);
  if (topic == nullptr) return false;
  for (const auto& [item, itemCaption] : captionOfItem_) {
    if (itemCaption == topic->caption) counters_.count(item);
  }
  favoritensetzen();
  launcher_.teilprogrammstarten(*topic);
  return true;
}

void TopicMenus::saveCounters() const { counters_.save(countersPath()); }

void TopicMenus::addFavouriteItems(ui::Menu& menu) {
  for (std::size_t place = 0; place < kFavourites; ++place) {
    favouriteItems_.push_back(&menu.add("(leer)", [this, place] { open(favouriteCaptions_.at(place)); }));
    if ((place + 1) % kFavouritesPerGroup == 0) menu.addSeparator();
  }
  menu.add("Favoriten löschen", [this] {
    counters_.clear();
    favoritensetzen();
  });
}

void TopicMenus::favoritensetzen() {
  favouriteCaptions_.clear();
  for (const auto [item, count] : counters_.ranking()) {
    const std::size_t place = favouriteCaptions_.size();
    if (place == kFavourites || !captionOfItem_.contains(item)) continue;
    favouriteCaptions_.push_back(captionOfItem_.at(item));
    favouriteItems_[place]->setCaption(fmt::format("{}) {} : {}", place + 1, favouriteCaptions_.back(), count));
  }
  for (std::size_t place = 0; place < kFavourites; ++place) {
    favouriteItems_[place]->setVisible(place < favouriteCaptions_.size());
  }
}

}  // namespace shell
