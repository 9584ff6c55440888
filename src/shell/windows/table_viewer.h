#pragma once

#include "base/tool_window.h"
#include "platform/ui/list_box.h"

namespace shell {

/// Shows the text list of a table link, whose first line is its title.
class Tftabelle : public base::ToolWindow {
 public:
  /// `tabellenname` is the tab width, a comma and the name of the list.
  explicit Tftabelle(std::string_view tabellenname);

 private:
  void save();

  ui::ListBox LB1{*this, ui::dockClient() | ui::borderless() | ui::name("Tabelle")};
};

}  // namespace shell
