#include "base/list_loaders.h"

#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/tree_view.h"

namespace base {
namespace {

bool isNamedText(std::string_view name) { return name.starts_with('t'); }

std::vector<std::string> loadNamedText(std::string_view name) {
  return loadTextResource("texte", name.substr(0, name.find('.')));
}

}  // namespace

void textlisteinlistbox(ui::ListBox& list, std::string_view name) { list.setItems(textlisteladen(name)); }

void textlisteinmemo(ui::Memo& memo, std::string_view name) { memo.setLines(textlisteladen(name)); }

void textlisteincombobox(ui::ComboBox& box, std::string_view name) { box.setItems(textlisteladen(name)); }

void textlisteintreeview(ui::TreeView& tree, std::string_view name) { tree.setOutline(textlisteladen(name)); }

void texteinmemoladen(ui::Memo& memo, std::string_view name) {
  if (isNamedText(name)) memo.setLines(loadNamedText(name));
}

void texteinlistboxladen(ui::ListBox& list, std::string_view name) {
  list.setItems(isNamedText(name) ? loadNamedText(name) : stringsverpacktladen(std::string(name)));
}

void listboxverpacktspeichern(const ui::ListBox& list, const std::string& path) {
  stringsverpacktspeichern(list.items(), path);
}

void listboxverpacktladen(ui::ListBox& list, const std::string& path) { list.setItems(stringsverpacktladen(path)); }

void comboboxverpacktladen(ui::ComboBox& box, const std::string& path) { box.setItems(stringsverpacktladen(path)); }

}  // namespace base
