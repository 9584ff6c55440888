#include "shell/windows/table_viewer.h"

#include "base/list_loaders.h"
#include "base/number_text.h"
#include "base/text_output.h"

namespace shell {

Tftabelle::Tftabelle(std::string_view tabellenname) : ToolWindow({.size = {700, 560}}) {
  const std::size_t comma = tabellenname.find(',');
  const std::string name(tabellenname.substr(comma + 1));
  if (comma != tabellenname.npos) LB1.setTabWidth(base::textzuganz(tabellenname.substr(0, comma)));
  base::texteinlistboxladen(LB1, name);
  LB1.add("Datei: " + name);
  setTitle(LB1.item(0));
  LB1.remove(0);

  base::Output output = base::outputOf(LB1);
  output.save = [this] { save(); };
  setOutput(output);
}

void Tftabelle::save() {
  std::vector<std::string> lines = LB1.items();
  lines.insert(lines.begin(), title());
  base::saveLines(lines);
}

}  // namespace shell
