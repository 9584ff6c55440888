#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListBox;
}

/// Lines of text to the printer, the clipboard and files. A `ToolWindow` gets all three at once from `output.h`.
namespace base {

/// A list that any window may fill before printing it.
inline std::vector<std::string> drucktextliste;

/// Asks for the pages and prints them. Tabs separate columns, which are aligned over the whole list.
void textlistedrucken(const std::vector<std::string>& lines);
/// The same on landscape pages, in two halves side by side.
void textlistequerdrucken(const std::vector<std::string>& lines);
void listboxdrucken(const ui::ListBox& list);

/// Puts the lines on the clipboard, each ended by a line break.
void copyLines(const std::vector<std::string>& lines);
void listekopieren(const ui::ListBox& list);

/// Asks for a file name with `datenspeicherndialog` and writes the lines as a text file.
void saveLines(const std::vector<std::string>& lines);

/// The list's lines, after its column titles if it has any.
std::vector<std::string> linesWithHeader(const ui::ListBox& list);

/// The fields of a printed line. A run of tabs is one separator; a leading one leaves the first field empty.
std::vector<std::string_view> printedFields(std::string_view line);
/// Where each column starts: `gap` behind the widest field before it. Lines without a tab do not count.
std::vector<int> columnPositions(std::span<const std::string> lines, int gap,
                                 const std::function<int(std::string_view)>& widthOf);

}  // namespace base
