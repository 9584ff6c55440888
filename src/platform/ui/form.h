#pragma once

#include "platform/ui/control.h"

namespace ui {

class Bitmap;
class Menu;

enum class ModalResult { None, Ok, Cancel, Yes, No };

/// A window. Derive from it and declare the controls as members, in reading order:
///
///   class SquareRoot : public ui::Form {
///    public:
///     SquareRoot() : Form("Wurzel", {640, 400}) {}
///
///    private:
///     ui::SidePanel side_{*this, ui::dockLeft(220)};
///     ui::Edit radicand_{side_, "Radikand", "2"};
///     ui::Button run_{side_, "Berechnen", [this] { compute(); }};
///     ui::ListBox results_{*this, ui::dockClient()};
///   };
///
///   SquareRoot().showModal();
///
/// width(), height() and their setters mean the client area: inside the frame and below the menu bar.
class Form : public Container {
 public:
  /// A dialog of fixed size that is as large as its controls need (or as setWidth() and setHeight() say).
  explicit Form(std::string_view caption = {});
  /// A resizable window.
  Form(std::string_view caption, Size clientSize);
  ~Form() override;

  /// Shows the form and returns when it has been closed and all its handlers have returned. A form may be shown again.
  ModalResult showModal();
  /// Shows the form beside the others; the caller keeps it alive. See also showModeless().
  void show();
  /// Asks onCloseQuery, fires onClose and hides the form. The close box does the same.
  void close(ModalResult result = ModalResult::Cancel);
  /// Whether it is between being shown and being closed.
  bool isOpen() const;

  void setResizable(bool resizable);
  void setMinimumSize(Size clientSize);
  /// The narrowest that the client area can be made: the title bar shows the whole caption, and no tool bar or other
  /// bar along the top or bottom edge breaks a row of its buttons onto a second line.
  int leastWidth() const;
  bool maximized() const;
  void setMaximized(bool maximized);
  void setMinimized(bool minimized);
  void setFullScreen(bool fullScreen);
  /// Where the window stands on the screen. Unless it is moved, it opens centred on the window that opened it.
  Point screenPosition() const;
  void moveTo(Point screenPosition);
  void setIcon(const Bitmap& icon);

  /// The root of the main menu. The bar appears when it has a visible entry.
  Menu& menuBar();
  /// A shortcut without a menu entry; menu.h lists the names of the keys. A later one for the same keys wins.
  void addShortcut(std::string_view keys, Handler handler);

  Handler onShow;                      ///< At each showing, before the window appears. Sizes are valid.
  Handler onActivate;                  ///< Once for each showing, after the window has appeared and has been painted.
  std::function<bool()> onCloseQuery;  ///< Returns whether the form may close.
  /// Asked first when the user closes the window with the title bar's close box; false keeps it open.
  std::function<bool()> onCloseBox;
  Handler onClose;
};

/// Shows a form beside the others and destroys it when it has been closed and none of its handlers is running.
Form& showModeless(std::unique_ptr<Form> form);

}  // namespace ui
