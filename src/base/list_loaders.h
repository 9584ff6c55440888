#pragma once

#include <string>
#include <string_view>

namespace ui {
class ComboBox;
class ListBox;
class Memo;
class TreeView;
}  // namespace ui

/// Text lists straight into controls. A failed load throws `platform::Error` and leaves the control as it was.
namespace base {

// From the library "zulamp".
void textlisteinlistbox(ui::ListBox& list, std::string_view name);
void textlisteinmemo(ui::Memo& memo, std::string_view name);
void textlisteincombobox(ui::ComboBox& box, std::string_view name);
/// Each leading blank or tab puts a node one level deeper.
void textlisteintreeview(ui::TreeView& tree, std::string_view name);

/// A name that begins with "t" is, up to its first point, a text of the library "texte". Others change nothing.
void texteinmemoladen(ui::Memo& memo, std::string_view name);
/// The same, but any other name is the path of a packed file.
void texteinlistboxladen(ui::ListBox& list, std::string_view name);

// Packed files.
void listboxverpacktspeichern(const ui::ListBox& list, const std::string& path);
void listboxverpacktladen(ui::ListBox& list, const std::string& path);
void comboboxverpacktladen(ui::ComboBox& box, const std::string& path);

}  // namespace base
