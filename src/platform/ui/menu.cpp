#include "platform/ui/menu.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/menu_peer.h"

namespace ui {
namespace {

std::unique_ptr<MenuPeer> makeEntry(Menu& parent) {
  auto peer = std::make_unique<MenuPeer>();
  peer->parent = &parent.peer();
  peer->form = peer->parent->form;
  peer->action = new QAction(peer->parent->host);
  return peer;
}

std::unique_ptr<MenuPeer> makeSeparator(Menu& parent) {
  auto peer = makeEntry(parent);
  peer->separator = true;
  peer->action->setSeparator(true);
  return peer;
}

std::unique_ptr<MenuPeer> makeMenu(FormPeer& form, QWidget* host) {
  auto peer = std::make_unique<MenuPeer>();
  peer->form = &form;
  peer->isMenu = true;
  peer->host = host;
  return peer;
}

std::unique_ptr<MenuPeer> makeSubmenu(Menu& parent) {
  auto* menu = new QMenu(parent.peer().host);
  auto peer = makeMenu(*parent.peer().form, menu);
  peer->parent = &parent.peer();
  peer->action = menu->menuAction();
  return peer;
}

bool inMenuBar(const MenuPeer& entry) { return entry.parent && entry.parent->host == entry.form->menuWidget; }

void assignAccessLetters(MenuPeer& menu);

/// Puts the entry behind the last of its siblings that has no higher order.
void insertInOrder(MenuPeer& entry) {
  auto& siblings = entry.parent->items;
  std::erase(siblings, entry.item);
  const auto next = std::ranges::find_if(siblings, [&](MenuItem* other) { return other->peer().order > entry.order; });
  entry.parent->host->insertAction(next == siblings.end() ? nullptr : (*next)->peer().action.data(), entry.action);
  siblings.insert(next, entry.item);
  assignAccessLetters(*entry.parent);
  if (inMenuBar(entry)) entry.form->invalidateLayout();
}

/// The caption with the access letter marked, and the toolkit's marker sign itself doubled.
QString markedCaption(const MenuPeer& entry) {
  const QString text = qs(entry.caption);
  QString marked;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == entry.mnemonicAt) marked += u'&';
    marked += text[i] == u'&' ? QStringLiteral("&&") : QString(text[i]);
  }
  return marked;
}

void updateText(const MenuPeer& entry) {
  if (!entry.action) return;
  // The shortcut is only text to the toolkit, which would not let a hidden entry have one.
  const bool showsKeys = entry.shortcut && !inMenuBar(entry);
  entry.action->setText(markedCaption(entry) + (showsKeys ? u'\t' + germanName(*entry.shortcut) : QString()));
}

/// The places of the letters that could open an entry, best first: the initials of its words, then its other letters
/// and digits, then any other sign (so that "?" has one).
std::vector<qsizetype> accessCandidates(const QString& caption) {
  std::vector<qsizetype> initials, others, signs;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i].isSpace() || caption[i] == u'&') continue;
    if (!caption[i].isLetterOrNumber()) {
      signs.push_back(i);
    } else if (i == 0 || !caption[i - 1].isLetterOrNumber()) {
      initials.push_back(i);
    } else {
      others.push_back(i);
    }
  }
  initials.insert(initials.end(), others.begin(), others.end());
  initials.insert(initials.end(), signs.begin(), signs.end());
  return initials;
}

/// Gives each visible entry of a menu its own access letter, in the order in which they stand, so that Alt and the
/// letter open it from the menu bar and the letter alone chooses it in an open menu.
void assignAccessLetters(MenuPeer& menu) {
  QString taken;
  for (MenuItem* item : menu.items) {
    MenuPeer& entry = item->peer();
    const qsizetype before = entry.mnemonicAt;
    entry.mnemonic = QChar();
    entry.mnemonicAt = -1;
    const QString caption = qs(entry.caption);
    if (entry.visible && !entry.separator) {
      for (const qsizetype at : accessCandidates(caption)) {
        const QChar letter = caption[at].toLower();
        if (taken.contains(letter)) continue;
        entry.mnemonic = letter;
        entry.mnemonicAt = at;
        taken += letter;
        break;
      }
    }
    if (entry.mnemonicAt != before) updateText(entry);
  }
}

void visitCommands(const Menu& menu, const std::function<void(MenuPeer&)>& visit) {
  for (MenuItem* item : menu.items()) {
    if (item->peer().isMenu) {
      visitCommands(static_cast<Menu&>(*item), visit);
    } else if (!item->peer().separator) {
      visit(item->peer());
    }
  }
}

template <class Entry, class... Arguments>
Entry& addOwned(Menu& menu, Arguments&&... arguments) {
  auto entry = std::make_unique<Entry>(menu, std::forward<Arguments>(arguments)...);
  return static_cast<Entry&>(*menu.peer().ownedItems.emplace_back(std::move(entry)));
}

}  // namespace

bool MenuPeer::usable() const { return enabled && (!parent || parent->usable()); }

std::unique_ptr<Menu> makeMenuBar(FormPeer& form) { return std::make_unique<Menu>(makeMenu(form, form.menuWidget)); }

void forEachCommand(const FormPeer& form, const std::function<void(MenuPeer&)>& visit) {
  visitCommands(*form.menuBar, visit);
  for (const Menu* menu : form.popupMenus) visitCommands(*menu, visit);
}

void trigger(MenuPeer& item) { item.form->dispatch(item.item->onClick); }

bool openFromMenuBar(FormPeer& form, std::optional<QChar> letter) {
  form.ensureLayout();
  if (!form.menuWidget->isVisible()) return false;
  const auto& entries = form.menuBar->items();
  const auto found = std::ranges::find_if(entries, [&](const MenuItem* item) {
    const MenuPeer& entry = item->peer();
    return entry.visible && entry.usable() && !entry.separator && (!letter || entry.mnemonic == letter->toLower());
  });
  if (found == entries.end()) return false;
  MenuPeer& entry = (*found)->peer();
  if (!entry.isMenu) {
    if (entry.item->onClick) trigger(entry);
    return true;
  }
  form.menuWidget->setActiveAction(entry.action);
  // Opened from the keyboard, the menu has its first entry lit, so that Enter or the arrows go on from there.
  auto& menu = static_cast<QMenu&>(*entry.host);
  const QList<QAction*> actions = menu.actions();
  const auto first = std::ranges::find_if(actions, [](const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
  });
  if (first != actions.end()) menu.setActiveAction(*first);
  return true;
}

const MenuPeer* openMenu(const FormPeer& form) {
  const QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return nullptr;
  const MenuPeer* open = nullptr;
  const std::function<void(const Menu&)> visit = [&](const Menu& menu) {
    for (const MenuItem* item : menu.items()) {
      if (!item->peer().isMenu) continue;
      if (item->peer().host == popup) open = &item->peer();
      visit(static_cast<const Menu&>(*item));
    }
  };
  visit(*form.menuBar);
  return open;
}

MenuItem::MenuItem(std::unique_ptr<MenuPeer> peer) : peer_(std::move(peer)) {
  peer_->item = this;
  if (peer_->parent) insertInOrder(*peer_);
}

MenuItem::MenuItem(Menu& parent, std::string_view caption, Handler onClick, std::string_view shortcut)
    : MenuItem(makeEntry(parent)) {
  this->onClick = std::move(onClick);
  peer_->caption = caption;
  setShortcut(shortcut);
  assignAccessLetters(*peer_->parent);
  QObject::connect(peer_->action, &QAction::triggered, [this] {
    peer_->action->setChecked(peer_->checked);
    // From the event loop, when the menu has closed: the handler may take long, or destroy the menu.
    postFor(*peer_->form, this->onClick);
  });
}

MenuItem::MenuItem(Form& form, std::string_view caption, Handler onClick, std::string_view shortcut)
    : MenuItem(form.menuBar(), caption, std::move(onClick), shortcut) {}

MenuItem::~MenuItem() {
  peer_->ownedItems.clear();
  for (MenuItem* item : peer_->items) item->peer_->parent = nullptr;
  if (inMenuBar(*peer_)) peer_->form->invalidateLayout();
  if (peer_->parent) {
    std::erase(peer_->parent->items, this);
    assignAccessLetters(*peer_->parent);
  }
  if (peer_->isMenu) {
    std::erase(peer_->form->popupMenus, this);
    delete peer_->host;
  } else {
    delete peer_->action;
  }
}

const std::string& MenuItem::caption() const { return peer_->caption; }

void MenuItem::setCaption(std::string_view caption) {
  peer_->caption = caption;
  updateText(*peer_);
  if (peer_->parent) assignAccessLetters(*peer_->parent);
}

void MenuItem::setShortcut(std::string_view shortcut) {
  peer_->shortcutName = shortcut;
  peer_->shortcut = shortcut.empty() ? std::nullopt : std::optional(requireKeys(shortcut));
  updateText(*peer_);
}

bool MenuItem::checked() const { return peer_->checked; }

MenuItem& MenuItem::setChecked(bool checked) {
  peer_->checked = checked;
  if (peer_->action) {
    peer_->action->setCheckable(true);
    peer_->action->setChecked(checked);
  }
  return *this;
}

bool MenuItem::toggle() { return setChecked(!checked()).checked(); }
bool MenuItem::enabled() const { return peer_->enabled; }

MenuItem& MenuItem::setEnabled(bool enabled) {
  peer_->enabled = enabled;
  if (peer_->action) peer_->action->setEnabled(enabled);
  return *this;
}

bool MenuItem::visible() const { return peer_->visible; }

MenuItem& MenuItem::setVisible(bool visible) {
  peer_->visible = visible;
  if (peer_->action) peer_->action->setVisible(visible);
  if (peer_->parent) assignAccessLetters(*peer_->parent);
  if (inMenuBar(*peer_)) peer_->form->invalidateLayout();
  return *this;
}

MenuItem& MenuItem::setOrder(int order) {
  peer_->order = order;
  if (peer_->parent) insertInOrder(*peer_);
  return *this;
}

MenuSeparator::MenuSeparator(Menu& parent) : MenuItem(makeSeparator(parent)) {}

Menu::Menu(std::unique_ptr<MenuPeer> menuPeer) : MenuItem(std::move(menuPeer)) {
  if (auto* menu = qobject_cast<QMenu*>(peer().host)) {
    QObject::connect(menu, &QMenu::aboutToShow, [this] { peer().form->dispatch(onOpen); });
  }
}

Menu::Menu(Menu& parent, std::string_view caption) : Menu(makeSubmenu(parent)) { setCaption(caption); }
Menu::Menu(Form& form, std::string_view caption) : Menu(form.menuBar(), caption) {}

MenuItem& Menu::add(std::string_view caption, Handler onClick, std::string_view shortcut) {
  return addOwned<MenuItem>(*this, caption, std::move(onClick), shortcut);
}

Menu& Menu::addMenu(std::string_view caption) { return addOwned<Menu>(*this, caption); }
MenuItem& Menu::addSeparator() { return addOwned<MenuSeparator>(*this); }
void Menu::clear() { peer().ownedItems.clear(); }
const std::vector<MenuItem*>& Menu::items() const { return peer().items; }

PopupMenu::PopupMenu(Form& form)
    : Menu(makeMenu(peerOf<FormPeer>(form), new QMenu(peerOf<FormPeer>(form).window.get()))) {
  peer().form->popupMenus.push_back(this);
}

void PopupMenu::popup() {
  if (headless()) return peer().form->dispatch(onOpen);
  static_cast<QMenu&>(*peer().host).popup(QCursor::pos());
}

}  // namespace ui
