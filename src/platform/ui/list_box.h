#pragma once

#include "platform/ui/control.h"

namespace ui {

/// Lines of text, of which only the visible ones cost time. Tabs in the lines form columns that are as wide as their
/// content, unless tab stops are set. Reading a line that does not exist gives an empty text; changing one does
/// nothing.
class ListBox : public Control {
 public:
  explicit ListBox(Container& parent, const Options& options = {});
  /// The caption stands above the list.
  ListBox(Container& parent, std::string_view caption, const Options& options = {});
  ListBox(Container& parent, std::string_view caption, std::vector<std::string> items, Handler onClick = {},
          const Options& options = {});

  int count() const;
  const std::string& item(int index) const;
  std::vector<std::string> items() const;
  /// All lines, each ended by a line feed.
  std::string text() const;
  /// The first line equal to `item`, or -1.
  int indexOf(std::string_view item) const;
  void add(std::string_view item);
  /// A sorted list puts the line where it belongs instead.
  void insert(int index, std::string_view item);
  void setItem(int index, std::string_view item);
  void remove(int index);
  void setItems(std::vector<std::string> items);
  void clear();
  void setSorted(bool sorted);

  /// The current line, or -1.
  int index() const;
  /// Selects the line and scrolls to it.
  void setIndex(int index);
  /// In `onClick`, the line that was current before, as the program set it or the user last chose it.
  int indexBeforeClick() const;
  /// The text of the current line.
  const std::string& currentItem() const { return item(index()); }
  bool selected(int index) const;
  /// For lists with multiSelect().
  void setSelected(int index, bool selected);
  int topIndex() const;
  void setTopIndex(int index);
  void scrollToEnd();
  /// The line at a mouse position, or -1.
  int indexAt(Point position) const;

  /// Column titles, separated by tabs, that stay in place above the lines.
  void setHeader(std::string_view titles);
  const std::string& header() const;
  /// A tab stop every so many pixels; 0 returns to columns that fit their content.
  void setTabWidth(int pixels);
  /// Tab stops in pixels from the left edge. The last distance repeats.
  void setTabStops(std::vector<int> pixels);
  /// Empty for columns that fit their content.
  const std::vector<int>& tabStops() const;
  /// Shows only the first so many tab-separated fields of each line; the others carry data.
  void setVisibleFields(int count);
  /// Breaks a line without tabs that is wider than the list between its words, over several rows, so that a message
  /// is read whole.
  void setWrapsLines(bool wraps);
  /// Lets the lines run down several columns of equal width, like a newspaper's.
  void setColumns(int columns);
  void setItemColor(int index, Color color);

  Handler onClick;  ///< The user has clicked a line or moved to it with the keyboard.

 protected:
  ListBox(Container& parent, std::unique_ptr<Peer> peer);
};

/// Where a tab behind `x` leads to: the first of the sorted `stops` beyond it; past the last, the last distance
/// repeats.
int nextTabStop(const std::vector<int>& stops, int x);

/// A list with a check box in front of each line.
class CheckListBox : public ListBox {
 public:
  explicit CheckListBox(Container& parent, std::string_view caption = {}, std::vector<std::string> items = {},
                        Handler onCheck = {}, const Options& options = {});

  bool checked(int index) const;
  /// Fires nothing.
  void setChecked(int index, bool checked);
  void setAllChecked(bool checked);

  Handler onCheck;  ///< The user has turned over the box of line index().
};

}  // namespace ui
