#pragma once

#include "platform/ui/control.h"

namespace ui {

class Bitmap;

class Button : public Control {
 public:
  Button(Container& parent, std::string_view caption, Handler onClick = {}, const Options& options = {});

  /// Shows it in the accent colour and lets Enter press it, unless a shortcut or the focused control takes the key.
  void setDefault(bool isDefault = true);
  /// A picture in front of the caption.
  void setGlyph(const Bitmap& glyph);
  /// Underlines the character of the caption at `at` (counted in characters) as the button's access letter. It only
  /// marks the letter: the form gives it a shortcut, usually Alt with the letter, that presses the button.
  void underlineAccessLetter(int at = 0);

  Handler onClick;
};

/// The main command of a form: a button that is the default from the start.
class DefaultButton : public Button {
 public:
  DefaultButton(Container& parent, std::string_view caption, Handler onClick = {}, const Options& options = {});
};

/// A flat button with a glyph, a caption or both, which never takes the focus.
class SpeedButton : public Control {
 public:
  explicit SpeedButton(Container& parent, Handler onClick = {}, const Options& options = {});
  SpeedButton(Container& parent, std::string_view caption, Handler onClick = {}, const Options& options = {});

  /// The glyph is copied, with its transparency and at its display scale.
  void setGlyph(const Bitmap& glyph);
  /// Makes it a switch: each click turns down() over before onClick runs.
  void setToggle(bool toggle = true);
  /// Of the sibling buttons with the same group number (above 0), a click puts this one down and the others up.
  void setGroup(int group, bool allowAllUp = false);
  bool down() const;
  /// Works for any speed button, and fires nothing.
  void setDown(bool down);

  Handler onClick;
};

/// A button that shows a colour and lets the user choose another in the colour dialog.
class ColorButton : public Control {
 public:
  ColorButton(Container& parent, std::string_view caption, Color color, Handler onChange = {},
              const Options& options = {});

  Color color() const;
  void setColor(Color color);

  Handler onChange;
};

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, std::string_view caption, bool checked = false, Handler onChange = {},
           const Options& options = {});

  bool checked() const;
  void setChecked(bool checked);

  Handler onChange;
};

/// Checking one clears the others in the same container.
class RadioButton : public Control {
 public:
  RadioButton(Container& parent, std::string_view caption, bool checked = false, Handler onSelect = {},
              const Options& options = {});

  bool checked() const;
  void setChecked(bool checked);

  Handler onSelect;  ///< It has become checked.
};

/// A choice of one among a few items, framed if it has a caption.
class RadioGroup : public Control {
 public:
  RadioGroup(Container& parent, std::string_view caption, const std::vector<std::string>& items, int index = 0,
             Handler onChange = {}, const Options& options = {});

  /// -1 if none is chosen.
  int index() const;
  void setIndex(int index);
  /// In `onChange`, the index before the user chose another item; after a change by the program, the new index.
  int indexBeforeChange() const;
  int count() const;
  std::string item(int index) const;
  /// Keeps the index if there still is such an item.
  void setItems(const std::vector<std::string>& items);
  void setItemEnabled(int index, bool enabled);
  /// The items fill the first column, then the second, and so on.
  void setColumns(int columns);

  Handler onChange;
};

/// A pair of small arrows that repeat while held. Declared right after an edit, it steps that edit: Up and Down
/// typed there press its arrows.
class SpinButton : public Control {
 public:
  /// `onStep` gets +1 for the upper arrow and -1 for the lower.
  explicit SpinButton(Container& parent, std::function<void(int)> onStep = {}, const Options& options = {});

  std::function<void(int)> onStep;
};

}  // namespace ui
