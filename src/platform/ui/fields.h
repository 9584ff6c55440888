// Controls for entering and showing a value. Each takes a caption, which may be empty. It stands in front of a
// one-line field and above a memo or track bar, and is shown, hidden and disabled with it.
#pragma once

#include "platform/ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  explicit Edit(Container& parent, std::string_view caption = {}, std::string_view text = {},
                const Options& options = {});
  Edit(Container& parent, std::string_view caption, std::string_view text, Handler onChange,
       const Options& options = {});

  std::string text() const;
  void setText(std::string_view text);
  void clear() { setText({}); }
  void setReadOnly(bool readOnly);
  /// The most characters the field takes, 0 for any number: a longer text stays as typed and is refused when read.
  void setMaxLength(int characters);
  /// Grey text shown while the field is empty.
  void setPlaceholder(std::string_view text);
  void selectAll();
  /// Replaces the selection, or inserts at the caret.
  void insert(std::string_view text);

  Handler onChange;
  Handler onEnter;  ///< If set, it takes the Enter key from shortcuts and the default button.
};

/// Text of many lines, separated by line feeds.
class Memo : public Control {
 public:
  explicit Memo(Container& parent, std::string_view caption = {}, const Options& options = {});
  Memo(Container& parent, std::string_view caption, std::string_view text, const Options& options = {});
  Memo(Container& parent, const Options& options);

  std::string text() const;
  /// The text as a watcher compares it, which is no use of what was typed (ui::textReads does not count it).
  std::string content() const;
  /// Shows the start of the new text.
  void setText(std::string_view text);
  void clear() { setText({}); }
  /// Grey text that stands in the memo while it is empty.
  void setPlaceholder(std::string_view text);
  /// Appends a line without scrolling.
  void add(std::string_view line);
  /// Lines as they were entered, however they are wrapped. An empty memo has none.
  int lineCount() const;
  std::string line(int index) const;
  std::vector<std::string> lines() const;
  void setLines(const std::vector<std::string>& lines);
  void setReadOnly(bool readOnly);
  void setWordWrap(bool wrap);
  void selectAll();
  std::string selectedText() const;
  /// Replaces the selection, or inserts at the caret.
  void insert(std::string_view text);
  void scrollToStart();
  void scrollToEnd();

  Handler onChange;
};

/// Formatted text that can be read, selected and copied.
class RichTextView : public Control {
 public:
  explicit RichTextView(Container& parent, const Options& options = {});

  void clear();
  /// Appends a run of text in a font and its colour. A line feed ends the paragraph.
  void append(std::string_view text, const Font& font);
  /// Replaces the content by simple HTML: paragraphs, b, i, u, sub, sup, font, lists and tables.
  void setHtml(std::string_view html);
  std::string text() const;
  void selectAll();
  /// Puts the selection, or everything, on the clipboard with its formatting.
  void copySelection();
  void copyAll();
};

/// The values of a SpinEdit or TrackBar: `{1, 50, 10}` runs from 1 to 50 and starts at 10.
struct Range {
  int min = 0;
  int max = 100;
  int value = 0;
  int step = 1;
};

struct RealRange {
  double min = 0;
  double max = 100;
  double value = 0;
  double step = 0.1;
  int decimals = 2;
};

/// What the number controls share: a value that stays within its range, and an event when it changes.
template <class Number>
class NumberControl : public Control {
 public:
  Number value() const;
  /// Brought into the range; it fires `onChange` if the value differs.
  void setValue(Number value);
  Number min() const;
  Number max() const;
  /// Moves the value into the new range, which fires `onChange` if that changes it.
  void setRange(Number min, Number max);
  /// In `onChange`, the value before the user changed it, which a handler may set back; the value itself where the
  /// program has set it.
  Number valueBeforeChange() const;

  Handler onChange;

 protected:
  NumberControl(Container& parent, std::unique_ptr<Peer> peer, Handler onChange);
};

extern template class NumberControl<int>;
extern template class NumberControl<double>;

/// A whole number that is typed or stepped. The value is always within the range, whatever has been typed.
class SpinEdit : public NumberControl<int> {
 public:
  SpinEdit(Container& parent, std::string_view caption, Range range, Handler onChange = {},
           const Options& options = {});

  void setStep(int step);
  /// A unit shown behind the number, such as " %".
  void setSuffix(std::string_view suffix);
  /// A text shown in place of the minimum, which then stands for "none", such as "–" for a digit not yet chosen.
  void setEmptyText(std::string_view text);
  /// The value that a typed number outside the range becomes, in place of the nearest bound; the field shows it.
  void setStandIn(int value);
};

/// A real number that is typed (with comma or point) or stepped. The value is always within the range.
class RealSpinEdit : public NumberControl<double> {
 public:
  RealSpinEdit(Container& parent, std::string_view caption, RealRange range, Handler onChange = {},
               const Options& options = {});

  void setStep(double step);
  void setDecimals(int decimals);
  void setSuffix(std::string_view suffix);
};

class TrackBar : public NumberControl<int> {
 public:
  TrackBar(Container& parent, std::string_view caption, Range range, Handler onChange = {},
           const Options& options = {});

  void setPageStep(int step);
  /// A text at the right end of the caption's line, for the value as the user should read it.
  void setValueText(std::string_view text);
};

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Container& parent, const Options& options = {});

  int value() const;
  void setValue(int value);
  /// 0 to 100 at first.
  void setRange(int min, int max);
};

/// A drop-down list; with editable(), a text field with suggestions.
class ComboBox : public Control {
 public:
  explicit ComboBox(Container& parent, std::string_view caption = {}, const std::vector<std::string>& items = {},
                    int index = 0, Handler onChange = {}, const Options& options = {});

  int count() const;
  /// Empty if there is no such item.
  std::string item(int index) const;
  int indexOf(std::string_view item) const;
  void add(std::string_view item);
  /// Afterwards no item is chosen.
  void setItems(const std::vector<std::string>& items);
  void clear() { setItems({}); }
  /// -1 if none is chosen.
  int index() const;
  void setIndex(int index);
  /// In `onChange`, the index before the user chose another item; after `setIndex`, that index.
  int indexBeforeChange() const;
  std::string text() const;
  /// Chooses the item with this text; an editable box takes any text. Fires nothing.
  void setText(std::string_view text);

  Handler onChange;  ///< The user has chosen another item or changed the text.
};

}  // namespace ui
