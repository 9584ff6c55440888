#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace ui {
class ListBox;
}

/// Lines of text to the printer, the clipboard and files. A `ToolWindow` gets all three at once from `output.h`.
namespace base {

/// A list that any window may fill before printing it.
inline std::vector<std::string> drucktextliste;

/// How a list places the fields between the tabs of its lines, so that a printed page shows them as the screen does.
struct TabLayout {
  std::vector<int> stops;  ///< Logical pixels for `font`; none for columns that are as wide as their widest field.
  ui::Font font;
};
TabLayout tabLayoutOf(const ui::ListBox& list);

/// A field of a printed row, `x` logical pixels from the left of the print area.
struct PrintedField {
  int x = 0;
  std::string text;
};
using PrintedRow = std::vector<PrintedField>;

/// How a text print fills its pages: the rows in order, in `font`, none wider than `room`.
struct PrintedText {
  std::vector<std::string> lines;  ///< what was given to print
  ui::Font font;
  int room = 0;
  std::vector<PrintedRow> rows;
};

/// The rows of the lines at most `room` wide: the columns aligned as `tabs` says, in `font` or, for a table too
/// wide, a smaller one; a rule is shortened to the room, and other text too wide for it goes on in further rows.
std::optional<PrintedText> layOutPrintedText(const std::vector<std::string>& lines, const TabLayout& tabs,
                                             const ui::Font& font, int room);
/// What the last text print put on its pages, for the tests that look at every window's print.
const std::optional<PrintedText>& lastPrintedText();

/// Asks for the pages and prints them. Tabs separate the fields, which are aligned as `tabs` says.
void textlistedrucken(const std::vector<std::string>& lines, const TabLayout& tabs = {});
/// The same on landscape pages, in two halves side by side.
void textlistequerdrucken(const std::vector<std::string>& lines, const TabLayout& tabs = {});
/// The list's lines as it shows them, after its column titles if it has any.
void listboxdrucken(const ui::ListBox& list);

/// Puts the lines on the clipboard, each ended by a line break.
void copyLines(const std::vector<std::string>& lines);
void listekopieren(const ui::ListBox& list);

/// Asks for a file name with `datenspeicherndialog` and writes the lines as a text file.
bool saveLines(const std::vector<std::string>& lines);

/// The list's lines, after its column titles if it has any.
std::vector<std::string> linesWithHeader(const ui::ListBox& list);

/// The fields of a printed line. Every tab ends one, so that two tabs in a row leave a column empty, as on the screen.
std::vector<std::string_view> printedFields(std::string_view line);
/// Where each column starts: `gap` behind the widest field before it. Lines without a tab do not count.
std::vector<int> columnPositions(std::span<const std::string> lines, int gap,
                                 const std::function<int(std::string_view)>& widthOf);
/// Where the fields of each line start: in the columns of `columnPositions`, or, where there are `stops`, at the
/// next stop behind the field before, as a list on the screen places them.
std::vector<std::vector<int>> fieldStarts(std::span<const std::string> lines, const std::vector<int>& stops, int gap,
                                          const std::function<int(std::string_view)>& widthOf);

}  // namespace base
