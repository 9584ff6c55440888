#pragma once

// A window whose list, choice or radio group has an item for each of several menu captions opens on the item that
// the chosen caption names:
//
//   base::selectMenuItem(figures_);   // "Ikosaeder" chooses the icosahedron
//   base::checkMenuButton(kinds_);    // "Lucas-Zahlen" checks the button of that caption

#include <array>
#include <string>
#include <string_view>

#include "base/globals.h"

namespace base {

/// Whether two names are written the same way, up to letter case, blanks and hyphens: "Julia-Menge", "Juliamenge".
bool sameName(std::string_view a, std::string_view b);

/// Whether a caption names an item: by the same name, or where the item counts something ("4 Stangen"), by the words
/// that end the caption, with the count in digits or as a word ("Hanoi mit vier Stangen").
bool namesItem(std::string_view caption, std::string_view item);

/// Whether the caption of the menu item that opens the window names this item.
bool menuNames(std::string_view item);

/// The first item of a list, choice or radio group that the menu caption names, or -1.
template <class Choice>
int menuItemIndex(const Choice& choice) {
  for (int i = 0; i < choice.count(); ++i) {
    if (menuNames(choice.item(i))) return i;
  }
  return -1;
}

/// The item that the menu caption names, or else the one that the sub-index gives, as a caption has it that names its
/// item in other words; -1 if there is neither.
template <class Choice>
int preselectedItem(const Choice& choice) {
  if (const int named = menuItemIndex(choice); named >= 0) return named;
  return unterwahl >= 0 && unterwahl < choice.count() ? unterwahl : -1;
}

/// Chooses that item, if there is one, and tells whether there was. A radio group fires its change event.
template <class Choice>
bool selectMenuItem(Choice& choice) {
  const int index = menuItemIndex(choice);
  if (index >= 0) choice.setIndex(index);
  return index >= 0;
}

/// Checks the first shown radio button among `buttons` (pointers) that the menu caption names, and tells whether there
/// was one.
template <class Buttons>
bool checkMenuButton(const Buttons& buttons) {
  for (const auto& button : buttons) {
    if (button->visible() && menuNames(button->caption())) {
      button->setChecked(true);
      return true;
    }
  }
  return false;
}

/// Checks the radio button that the menu caption names, or else the one that the sub-index gives among `buttons`, and
/// tells whether there was one.
template <class Buttons>
bool checkPreselectedButton(const Buttons& buttons) {
  if (checkMenuButton(buttons)) return true;
  if (unterwahl < 0 || unterwahl >= std::ssize(buttons)) return false;
  buttons[static_cast<std::size_t>(unterwahl)]->setChecked(true);
  return true;
}

}  // namespace base
