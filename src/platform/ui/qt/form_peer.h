#pragma once

#include <QPointer>

#include "platform/ui/form.h"
#include "platform/ui/qt/peer.h"

class QEventLoop;
class QMenuBar;

namespace ui {

struct FormShortcut {
  KeyEvent keys;
  std::string name;
  Handler handler;
};

/// Its `widget` is the client area, a child of `window`.
class FormPeer : public ContainerPeer {
 public:
  FormPeer();
  ~FormPeer() override;

  Form& owner() const { return static_cast<Form&>(*control); }
  /// Cheap when nothing has changed.
  void ensureLayout() {
    if (layoutDirty) layOut();
  }
  void captionChanged() override;
  /// What the window manager's title bar needs to show the whole caption.
  int titleBarWidth() const;
  /// The narrowest the client area may be: the title bar shows the whole caption, and no bar breaks a row.
  int leastWidth();
  int standardPadding() const override { return 12; }
  /// Runs the resize and paint handlers that are due, and then the activation.
  void runDueHandlers();
  /// What the close box of the title bar does: asks onCloseBox, then closes.
  void closeFromBox();
  /// Hides the form without asking it.
  void finishClosing(ModalResult closedWith);
  /// Takes the client size from the window, which the user has resized.
  void windowResized();
  /// Moves the window into the free area of its screen, and shrinks one that can be resized where it is larger, so
  /// that its title bar and its bottom can be reached.
  void fitOntoScreen();
  void open(bool asModal);
  /// The first default button that can be pressed, or null.
  Peer* defaultButton();

  std::unique_ptr<QWidget> window;
  QMenuBar* const menuWidget;
  std::unique_ptr<Menu> menuBar;
  std::vector<Menu*> popupMenus;
  std::vector<FormShortcut> shortcuts;
  std::optional<MessageInfo> message;  ///< Set if the form is a message box.
  /// The widgets that had the focus, the latest last, so that it goes back to where the user was when the control
  /// that holds it disappears.
  std::vector<QPointer<QWidget>> focusTrail;
  /// Before `leaving` is hidden or disabled: if it holds the focus, the focus goes back to the latest widget of the
  /// trail that can take it, else to the form itself, and not on to whatever control follows in the tab order.
  void handFocusBack(const QWidget& leaving);

  bool layoutDirty = true;
  bool handlersDue = false;
  bool isOpen = false;
  bool closing = false;
  bool modal = false;
  bool resizable = false;
  bool maximized = false;
  bool moved = false;
  QSize minimumSize{0, 0};
  int showings = 0;
  int runningHandlers = 0;
  ModalResult result = ModalResult::None;
  QEventLoop* modalLoop = nullptr;

 private:
  void layOut();
  void appear();
  int menuHeight() const;

  bool activationDue_ = false;
};

/// The open forms, oldest first.
const std::vector<FormPeer*>& openForms();
/// Whether a newer modal form keeps input from this one.
bool isBlocked(const FormPeer& form);
/// The window that a dialog belongs to; null if none is open.
QWidget* dialogParent();
/// Destroys the forms given to showModeless() that have been closed and are not in use.
void destroyClosedForms();

}  // namespace ui
