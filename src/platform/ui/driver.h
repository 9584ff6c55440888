// Works real windows without a display, as a user would, for tests and the probe:
//
//   ui::Driver driver;
//   driver.open<SquareRoot>();
//   driver.set("Radikand", "16");
//   driver.click("Berechnen");
//   EXPECT_EQ(driver.items("Ergebnisse").at(0), "4");
//
// The program runs on a stack of its own. Every action returns when the program waits for the user again, be that in
// a modal window or a message box that the action has opened; all painting has been done by then. Timers and idle
// calls fire only in tick(). File, colour and font dialogs never appear: they take the answer given in advance, or
// count as cancelled.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace ui {

class Bitmap;

/// An action that no user could perform: the control is missing, hidden or disabled, or cannot take the value.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// clang-format off
enum class ControlKind {
  Form, Panel, Group, Tabs, Label, Button, SpeedButton, ColorButton, CheckBox, RadioButton, RadioGroup, SpinButton,
  Edit, Memo, RichText, SpinEdit, RealSpinEdit, TrackBar, ProgressBar, ComboBox, DatePicker, Calendar, List, CheckList,
  Tree, Grid, PaintBox, Image,
};
// clang-format on

/// "button", "edit", "paintbox" and so on.
std::string_view kindName(ControlKind kind);

struct ControlInfo {
  int number = 0;  ///< From 1, in the order of declaration. It stays the same when other controls are hidden.
  ControlKind kind = ControlKind::Panel;
  std::string caption;  ///< Without one, the hint or else the name.
  bool enabled = true;
  bool editable = false;  ///< Whether set() applies, or cell() for a grid.
  /// The text, number or date; "1" or "0" for a box or switch; the current item of a list, choice or tree.
  std::string content;
  /// The items of a list, choice, tree or tabs; the rows of a grid with tabs between the cells; the texts drawn on a
  /// paint box or image.
  std::vector<std::string> items;
  int index = -1;             ///< The current one among the items.
  std::vector<int> checked;   ///< The checked items of a check list.
  double min = 0, max = 0;    ///< The range of a spin edit, track bar or progress bar.
  FieldRule rule;             ///< What an edit, combo box or memo takes.
  int columns = 0, rows = 0;  ///< The size of a grid,
  int fixedColumns = 0, fixedRows = 0;
  std::vector<FieldRule> columnRules;  ///< What each column of a grid takes, by Grid::columnRule().
  Point position;                      ///< In the form's client area.
  Size size;
  bool takesMouse = false;  ///< It has a mouse or click handler.
  bool clipped = false;     ///< Its text does not fit, or it sticks out of its parent.
  Control* control = nullptr;
};

struct MenuInfo {
  std::string path;  ///< "Datei > Speichern"; empty for a shortcut without a menu entry.
  std::string caption;
  std::string shortcut;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
};

struct MessageInfo {
  std::string title;
  std::string text;
  MessageKind kind = MessageKind::Plain;
  bool fromException = false;      ///< It reports an exception that left a handler,
  bool fromPlatformError = false;  ///< and that was a platform::Error.
};

/// Names a control of the top window: by its number, by itself, or by its caption, hint or name. Blanks around a
/// caption and a colon after it do not count, and of two controls with one caption a label is the second choice.
struct Target {
  Target(int number) : number(number) {}
  Target(const char* caption) : caption(caption) {}
  Target(std::string caption) : caption(std::move(caption)) {}
  Target(std::string_view caption) : caption(caption) {}
  Target(const Control& control) : control(&control) {}
  /// The first visible control of a kind.
  Target(ControlKind kind) : kind(kind) {}

  int number = 0;
  std::string caption;
  const Control* control = nullptr;
  std::optional<ControlKind> kind;
};

/// The button and keys held during a mouse action.
struct MouseOptions {
  MouseButton button = MouseButton::Left;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// How long an action lets a computation that pumps messages run before it returns with Driver::busy().
struct Patience {
  long pumps = LONG_MAX;       ///< Rounds of messages: calls of wait(), and of processMessages() as it pumps.
  int milliseconds = 120'000;  ///< Real time.
};

/// Only one driver exists at a time. It closes all windows when it is destroyed; a form that it does not own must
/// therefore outlive it or be closed first.
class Driver {
 public:
  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Starting things.

  /// Runs program code as if it were a handler: it may open modal windows, pump messages and throw.
  void run(Handler code);
  /// Makes a form and shows it modally; the driver keeps it until it is destroyed itself. Throws DriverError if
  /// making the form throws or waits in a dialog; use run() for such a form.
  Form& open(const std::function<std::unique_ptr<Form>()>& makeForm);
  template <class F, class... Arguments>
  F& open(Arguments&&... arguments) {
    return static_cast<F&>(open([&] { return std::make_unique<F>(std::forward<Arguments>(arguments)...); }));
  }

  // Looking.

  /// The window that takes input, which may be a message box; null if none is open.
  Form* topWindow() const;
  int windowCount() const;
  /// The caption of the top window.
  std::string title() const;
  /// The visible controls of the top window, without panels that only hold others.
  std::vector<ControlInfo> controls() const;
  ControlInfo info(const Target& target) const;
  /// Whether such a control is visible.
  bool has(const Target& target) const;
  /// The content; for a label, button or panel the caption; for a list, grid or paint box the items, one a line.
  std::string text(const Target& target) const;
  std::vector<std::string> items(const Target& target) const;
  /// The commands of the top window's main menu and popup menus, and its shortcuts.
  std::vector<MenuInfo> menuItems() const;
  /// The path of the menu that is open in front of the top window, "Datei" or "Datei > Export"; empty if none is.
  std::string openMenu() const;
  /// The open message boxes, the top one last.
  std::vector<MessageInfo> messages() const;
  /// The text of the top message box; empty if none is open.
  std::string message() const;
  /// All message boxes since the last call, closed or not. One opened by code outside run() is listed here and closes
  /// by itself.
  std::vector<MessageInfo> takeMessageLog();
  /// The top window, its controls and the open message boxes as text, with at most `maxItems` items for a control.
  std::string dump(int maxItems = INT_MAX) const;
  /// What the top window's frame does not show whole, one sentence each: a caption wider than the title bar allows, a
  /// row of a tool bar or of another bar along the top or bottom edge that has broken onto a second line.
  std::vector<std::string> layoutFaults() const;
  /// The top window with its menu bar.
  Bitmap screenshot() const;
  /// Whether tick() would fire a timer or idle call.
  bool hasRunningTimer() const;

  // Acting on the top window.

  /// Text for an edit or memo; a number for a spin edit or track bar; "1" or "0" for a box or switch; "2024-06-21" for
  /// a date; "#rrggbb" for a colour button; "up" or "down" for a spin button. For a list, choice, tree or tabs: an
  /// item's text (or its first field), else its index. In a check list, it turns that item's box over.
  void set(const Target& target, std::string_view value);
  void set(const Target& target, int value);
  /// Chooses an item of a list, choice, tree or tabs by its index.
  void select(const Target& target, int index);
  void cell(const Target& target, int column, int row, std::string_view text);
  /// Presses a button, box or switch, or clicks into the middle of anything else. A caption may also be that of an item
  /// of a radio group or of a tab.
  void click(const Target& target);
  /// Like click(), but returns at the first processMessages() of the computation that it starts.
  void start(const Target& target);
  /// Chooses a command by its caption, or by the end of its path: "Datei > Speichern".
  void menu(std::string_view caption);
  /// Presses and releases a key, named as in menu.h.
  void key(std::string_view keys);
  void focus(const Target& target);
  /// Presses and releases a mouse button.
  void mouse(const Target& target, Point at, MouseOptions options = {});
  /// Presses a button, moves in a few steps and releases it.
  void drag(const Target& target, Point from, Point to, MouseOptions options = {});
  void mouseDown(const Target& target, Point at, MouseOptions options = {});
  /// With the button of an unfinished mouseDown() held, else with none.
  void mouseMove(const Target& target, Point to);
  void mouseUp(const Target& target, Point at, MouseOptions options = {});
  void doubleClick(const Target& target, Point at);
  /// On the current item of a list or tree, in the middle of anything else.
  void doubleClick(const Target& target);
  void wheel(const Target& target, Point at, int notches);
  /// So many times: advances the fixed clock by the shortest running interval and fires each running timer and idle
  /// call once. It stops early when a window opens or closes, or a computation outlasts the patience.
  void tick(int count = 1);
  /// Gives a resizable window a new client size, as far as its minimum allows.
  void resize(Size clientSize);
  /// Clicks the close box.
  void close();
  /// Closes every window, refusals or not, and lets their computations return. Throws DriverError if one does not.
  void closeAll();

  // Answers for the next dialog of each kind.

  void answerFileDialog(std::string_view path);
  /// The file dialogs answered since the last call, in their order.
  std::vector<AnsweredFileDialog> takeFileDialogLog();
  void answerColorDialog(Color color);
  void answerFontDialog(const Font& font);

  // Long computations.

  /// Whether the program is inside a computation that pumps messages. Actions work all the same, as they would for a
  /// user, and each lets the computation go on for a hundred pumps at most.
  bool busy() const;
  void setPatience(Patience patience);
  Patience patience() const;
  /// Has processMessages() pump every few milliseconds of real time, as it does for a user, instead of at every so many
  /// calls: for timing when a user would see what a computation shows.
  void setPumpingByTime(bool byTime);
  /// Lets pumped computations and workers run, within the patience, until they have ended or wait in a modal window.
  /// Returns whether they have. Calls from workers are served here, in waitUntil() and in tick().
  bool finish();
  /// The same until a condition holds; returns whether it does.
  bool waitUntil(const std::function<bool()>& condition);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
