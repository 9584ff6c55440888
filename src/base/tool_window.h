#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/output.h"
#include "base/tool_button.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/panels.h"

namespace ui {
class ComboBox;
class ListBox;
class RadioGroup;
class SpinEdit;
}  // namespace ui

namespace base {

class ToolWindow;

/// One action as a tool button and as a menu item. The caption is also the button's hint.
class Command {
 public:
  /// In the window's menu "Datei", above the frame's own entries.
  Command(ToolWindow& window, Glyph glyph, std::string_view caption, ui::Handler run, std::string_view shortcut = {});
  Command(ToolWindow& window, ui::Menu& menu, Glyph glyph, std::string_view caption, ui::Handler run,
          std::string_view shortcut = {});

  void setVisible(bool visible);
  void setEnabled(bool enabled);
  /// The button is down and the item ticked. That changes only through `setChecked` and `toggle`.
  bool checked() const { return item.checked(); }
  void setChecked(bool checked);
  /// Turns the state over and returns the new one.
  bool toggle();

  ToolButton button;
  ui::MenuItem item;
};

/// What a window holds that the user has made by hand and not saved, as the sum of what its parts report: a
/// construction, data typed into a table or a text, a game in progress. Each part adds its own report, and none
/// replaces another's, so a page, a board and a watcher of typed work (`TypedWork`) may all report in one window.
///
///   window.holdsUnsavedWork.add([this] { return played_ && !solved_; });
class UnsavedWork {
 public:
  UnsavedWork() = default;
  UnsavedWork(const UnsavedWork&) = delete;
  UnsavedWork& operator=(const UnsavedWork&) = delete;

  /// A part of the window that may hold unsaved work, for as long as the window lives.
  void add(std::function<bool()> part) { parts_.push_back(std::move(part)); }
  /// Whether any part holds unsaved work now.
  bool operator()() const;
  /// Whether any part reports at all; a viewer has none.
  explicit operator bool() const { return !parts_.empty(); }

 private:
  std::vector<std::function<bool()>> parts_;
};

/// How a `ToolWindow` differs from the usual one: `ToolWindow({.title = "Rally", .outputMenu = "Abbildung"})`.
struct Frame {
  std::string_view title = {};
  int helpContext = 0;
  ui::Size size = {};                   ///< If empty, the main window's size.
  std::string_view outputSubject = {};  ///< "Ergebnisse" turns the item "Speichern" into "Ergebnisse speichern".
  std::string_view outputMenu = {};     ///< A menu of their own for save, copy and print, instead of "Datei".
  std::string_view closeCaption = "Beenden";
};

/// The frame of every topic window: the product's caption, the main window's size, a tool bar with the title and
/// buttons to close, print, copy and save, the menu "Datei" with the same commands, "?" (F1), and Esc to close.
///
///   class Spiral : public base::ToolWindow {
///    public:
///     Spiral() : ToolWindow("Archimedische Spirale", 412) {
///       setOutput(base::outputOf(PB1));
///       setEnterAction([this] { PB1.invalidate(); });
///       zoom_.zoomsWithWheel();  // it changes only the view
///     }
///
///    private:
///     base::Command run_{*this, base::Glyph::Animation, "Animation", [this] { animate(); }, "F2"};  // button + item
///     base::ToolButton zoom_{toolBar, base::Glyph::ZoomIn, [this] { zoom(2); }};                    // button only
///     ui::MenuItem example_{fileMenu, "Beispiel", [this] { showExample(); }};                       // item only
///     ui::Menu view_{*this, "Ansicht"};                                                             // before "?"
///     ui::SidePanel P2{*this, ui::dockLeft(220)};
///     ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::smooth()};
///   };
///
/// The frame uses none of the form's events but onMouseWheel, which a window that zooms in its own way replaces, and
/// onCloseBox. Every
/// way of closing asks `onCloseQuery`, so that is the place to stop a running computation first.
class ToolWindow : public ui::Form {
 public:
  explicit ToolWindow(std::string_view title, int helpContext = 0);
  explicit ToolWindow(const Frame& frame);

  /// The heading in the tool bar.
  const std::string& title() const { return toolBar.caption(); }
  void setTitle(std::string_view title) { toolBar.setCaption(title); }
  void setHelpContext(int context) { helpContext_ = context; }
  /// A demonstration's window opens the help page of its program number, if there is one, before its help number's.
  void setHelpDemo(int program) { helpDemo_ = program; }

  /// Offers print, copy and save, which are hidden at first. A window with several topics calls it for each.
  void setOutput(Output output);
  /// Whether print, copy or save is offered.
  bool hasOutput() const { return output_.print || output_.copy || output_.save; }
  /// The window's main action. Without one, Enter presses the default button.
  void setEnterAction(ui::Handler action);
  /// What the window computes as it opens, from its example or the shared term slots: run once the window has shown,
  /// never in its constructor, so that a long computation shows its progress and can be stopped like any other.
  void setFirstWork(ui::Handler work);
  /// The menu that holds save, copy and print.
  ui::Menu& outputMenu() { return ownOutputMenu_ ? *ownOutputMenu_ : fileMenu; }
  /// What "Beenden" and Esc do in place of closing the window. The close box is not affected. An action that may stop
  /// a run in place of closing asks `mayClose()` only when it closes.
  void setCloseAction(ui::Handler action) { closeAction_ = std::move(action); }
  /// Whether the window may close: it holds no unsaved work, or the user lets it go.
  bool mayClose() const;
  /// Whether an action may replace or clear what the window holds, a new game, task, example or field, or a file
  /// loaded: it holds no unsaved work, or the user lets it go. Every such action asks this before it changes anything.
  bool mayReplaceWork() const;
  /// The same for an action that replaces only a part of the window, which holds unsaved work or not.
  bool mayReplaceWork(bool replacesUnsavedWork) const;
  /// `action` run only where `mayReplaceWork()`: `ui::Button B3{P1, "Neues Spiel", window.replacing([this] { … })}`.
  ui::Handler replacing(ui::Handler action) const;
  /// Whether the window holds work that the user has made by hand and not saved, as its parts report it (`add`).
  /// "Beenden", Esc, the close box and every action that replaces it then ask first; viewers add nothing and close at
  /// once.
  UnsavedWork holdsUnsavedWork;
  /// Makes `action` the change handler of a choice whose change starts anew and so replaces what the window holds: it
  /// asks first, and "Nein" sets the choice back to what it was. A value that the program sets runs nothing and is the
  /// one "Nein" goes back to. Called once the control exists, in place of its own handler.
  void replaceOnChange(ui::SpinEdit& choice, ui::Handler action) const;
  void replaceOnChange(ui::ComboBox& choice, ui::Handler action) const;
  void replaceOnChange(ui::RadioGroup& choice, ui::Handler action) const;
  /// A list whose click starts a task: its `onClick`.
  void replaceOnChange(ui::ListBox& choice, ui::Handler action) const;
  /// Holds what runs by itself, a game's clock or its monsters, while the close question is open (true), and lets it go
  /// on afterwards (false), so that the time spent on the question costs the user nothing.
  std::function<void(bool asking)> pauseWhileAsking;

  ui::ToolBar toolBar{*this};
  ui::Menu fileMenu{*this, "Datei"};

 private:
  void arrangeMenus(const Frame& frame);
  /// The one question before unsaved work is lost, with the safe "Nein" as its default.
  bool mayLoseWork(bool unsaved, std::string_view question) const;
  /// "Beenden" and Esc.
  void closeByUser();
  /// What the wheel does in a window that zooms only with its tool buttons: forward presses "Vergrößern", back
  /// "Verkleinern", where the window has said of them that they only zoom (`ToolButton::zoomsWithWheel`); elsewhere
  /// nothing. A window that zooms about the mouse sets onMouseWheel itself.
  void zoomWithButtons(const ui::MouseEvent& event);

  int helpContext_;
  std::optional<int> helpDemo_;
  Output output_;
  ui::Handler enterAction_;
  ui::Handler closeAction_;
  std::unique_ptr<ui::Menu> ownOutputMenu_;
  ui::MenuItem help_;
  ui::MenuItem enter_;
  ui::MenuSeparator aboveOutput_{fileMenu};
  Command close_;
  Command print_;
  Command copy_;
  Command save_;
  ui::MenuItem printSettings_;  // only where something prints
};

}  // namespace base
