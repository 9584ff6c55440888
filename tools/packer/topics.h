#pragma once

#include <string>
#include <vector>

#include "packer/output.h"

namespace tools {

/// A row of a topic table; data/topics/README.md describes the columns.
struct Topic {
  int item = 0;          ///< 0 if it has no menu item
  platform::Lines menu;  ///< the menu and its submenus
  std::string caption;
  platform::Lines synonyms;
  int program = 0;
  int page = 0;
  int subIndex = 0;
};

/// Reads and checks all topic tables. The topics come in the order of the menus, those without an item last.
std::vector<Topic> readTopics(const std::string& data);

/// Writes the main menu and the caption table.
void packTopics(const std::vector<Topic>& topics, const Output& output);

}  // namespace tools
