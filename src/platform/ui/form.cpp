#include "platform/ui/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/layout.h"
#include "platform/ui/qt/menu_peer.h"
#include "platform/ui/qt/tab_order.h"
#include "platform/ui/screen_position.h"

namespace ui {
namespace {

/// A dialog that sizes itself wraps its texts rather than grow beyond this.
constexpr int kWidestDialog = 900;
/// How small the user can make a window that has not said otherwise.
constexpr QSize kStandardMinimum{760, 520};
/// What the window manager's title bar and border are assumed to take from the screen.
constexpr QSize kFrameAllowance{8, 36};
/// The title bar's font is the window manager's. Common desktops use a bold one of about this size.
constexpr int kTitlePoints = 11;
/// What the title bar needs beside the title: icon, buttons to minimise, maximise and close, and margins.
constexpr int kTitleBarButtons = 130;

std::vector<FormPeer*> openFormList;

std::vector<std::unique_ptr<Form>>& modelessForms() {
  static auto& forms = *new std::vector<std::unique_ptr<Form>>;
  return forms;
}

class FormWindow : public QWidget {
 public:
  explicit FormWindow(FormPeer& form) : form_(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    if (event->spontaneous()) form_.windowResized();
  }

  bool focusNextPrevChild(bool forwards) override {
    moveTabFocus(form_, forwards);
    return true;
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    postFor(form_, [&form = form_] { form.closeFromBox(); });
  }

  void changeEvent(QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !form_.isOpen) return;
    const auto before = static_cast<QWindowStateChangeEvent&>(*event).oldState();
    form_.maximized = isMaximized();
    // The size to restore may be that of a larger screen, or the one that the window was made with.
    if (before & Qt::WindowMaximized && windowState() == Qt::WindowNoState) {
      postFor(form_, [&form = form_] { form.fitOntoScreen(); });
    }
  }

 private:
  FormPeer& form_;
};

/// Collects first and calls afterwards, since a handler may add and remove controls.
void forEachShowing(FormPeer& form, const std::function<bool(Peer&)>& isDue, const std::function<void(Peer&)>& run) {
  std::vector<std::weak_ptr<Peer>> due;
  form.ensureLayout();
  forEachPeer(form, [&](Peer& peer) {
    if (isDue(peer) && peer.showing()) due.push_back(peer.weak());
  });
  for (std::size_t i = 0; i < due.size(); ++i) {
    Peer* peer = due[i].lock().get();
    if (!peer || !peer->showing() || !isDue(*peer)) continue;
    // The handler may pump messages or wait in a dialog; the others then run from there.
    if (i + 1 < due.size()) peer->form->handlersDue = true, scheduleWork();
    run(*peer);
  }
}

Peer* firstUsable(FormPeer& form, const std::function<bool(const Peer&)>& matches) {
  Peer* first = nullptr;
  forEachPeer(form, [&](Peer& peer) {
    if (!first && matches(peer) && peer.showing() && peer.usable()) first = &peer;
  });
  return first;
}

/// In a dialog the user can type at once. In a window no field has the focus yet, so that all shortcuts work.
QWidget* firstFocus(FormPeer& form) {
  const Peer* edit = firstUsable(form, [](const Peer& peer) { return peer.kind == ControlKind::Edit; });
  return edit && !form.resizable ? edit->widget : form.widget;
}

/// The window that gets the keyboard when `closed` has gone: the one that opened it, if that can still be used.
QWidget* successorOf(const QWidget& closed) {
  const QWindow* opener = closed.windowHandle() ? closed.windowHandle()->transientParent() : nullptr;
  for (const FormPeer* form : openFormList) {
    if (form->window->windowHandle() == opener && !isBlocked(*form)) return form->window.get();
  }
  return dialogParent();
}

}  // namespace

FormPeer::FormPeer()
    : ContainerPeer(ControlKind::Form, (requireGui(), new PaintedWidget)),
      window(std::make_unique<FormWindow>(*this)),
      menuWidget(new QMenuBar(window.get())) {
  form = this;
  widget->setParent(window.get());
  widget->setFocusPolicy(Qt::ClickFocus);
  static_cast<PaintedWidget&>(*widget).onPaint = [this](QPainter& painter) {
    if (background) painter.fillRect(widget->rect(), toQColor(*background));
  };
  menuWidget->setNativeMenuBar(false);
  menuWidget->hide();
  menuBar = makeMenuBar(*this);
}

FormPeer::~FormPeer() {
  menuBar.reset();
  window.reset();
}

void FormPeer::closeFromBox() {
  Form& form = owner();
  bool allowed = true;
  if (form.onCloseBox) dispatch([&] { allowed = form.onCloseBox(); });
  if (allowed) form.close();
}

Peer* FormPeer::defaultButton() { return firstUsable(*this, &Peer::isDefault); }

void FormPeer::captionChanged() {
  window->setWindowTitle(qs(caption));
  invalidateLayout();
}

int FormPeer::titleBarWidth() const {
  if (caption.empty()) return 0;
  QFont font = widget->font();
  font.setBold(true);
  font.setPointSize(kTitlePoints);
  return QFontMetrics(font).horizontalAdvance(qs(caption)) + kTitleBarButtons;
}

int FormPeer::leastWidth() {
  const int least = std::max(titleBarWidth(), unbrokenBarWidth(*this));
  return headless() ? least : std::min(least, screenSize().width - kFrameAllowance.width());
}

int FormPeer::menuHeight() const {
  const bool any = std::ranges::any_of(menuBar->items(), &MenuItem::visible);
  return any ? menuWidget->sizeHint().height() : 0;
}

void FormPeer::layOut() {
  const Muted muted;
  const QSize least(leastWidth(), 1);
  const QSize client = preferredSize(kWidestDialog).expandedTo(least);
  const QSize menu(0, menuHeight());
  if (!resizable) {
    window->setFixedSize(client + menu);
  } else {
    window->setMinimumSize(minimumSize.boundedTo(client).expandedTo(least) + menu);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!window->isMaximized() && !window->isFullScreen()) window->resize(client + menu);
  }
  menuWidget->setGeometry(0, 0, window->width(), menu.height());
  menuWidget->setVisible(menu.height() > 0);
  layoutDirty = false;
  place({QPoint(0, menu.height()), window->size() - menu});
  handlersDue = true;
  if (isOpen) scheduleWork();
}

void FormPeer::windowResized() {
  if (!resizable || !control) return;
  owner().setSize(window->width(), window->height() - menuHeight());
  ensureLayout();
}

void FormPeer::fitOntoScreen() {
  // Before the window manager has framed a window, its frame is that of a usual title bar and border.
  constexpr QMargins kUsualFrame{4, 32, 4, 4};
  if (headless() || window->isMaximized() || window->isFullScreen()) return;
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry() == inner ? inner.marginsAdded(kUsualFrame) : window->frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const QRect freeArea = window->screen()->availableGeometry();
  const QSize least = resizable ? window->minimumSize().grownBy(frame) : outer.size();
  const Rect fitted = fitOnScreen({outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1},
                                  {freeArea.left(), freeArea.top(), freeArea.right() + 1, freeArea.bottom() + 1},
                                  {least.width(), least.height()});
  const QRect placed = QRect(fitted.left, fitted.top, fitted.width(), fitted.height()).marginsRemoved(frame);
  if (placed == inner) return;
  window->setGeometry(placed);
  if (placed.size() != inner.size()) windowResized();
}

void FormPeer::runDueHandlers() {
  ensureLayout();
  if (!isOpen || !std::exchange(handlersDue, false)) return;
  const auto alive = weak();
  forEachShowing(
      *this, [](Peer& peer) { return peer.control->onResize && peer.reportedSize != peer.bounds.size(); },
      [](Peer& peer) {
        peer.reportedSize = peer.bounds.size();
        peer.dispatch(peer.control->onResize);
      });
  if (alive.expired()) return;
  forEachShowing(
      *this, [](Peer& peer) { return peer.stale && !peer.painting; },
      [](Peer& peer) {
        peer.stale = false;  // also for controls without a paint handler, or the event loop would never rest
        peer.dispatch([&peer] { peer.paintNow(); });
      });
  if (alive.expired() || !std::exchange(activationDue_, false)) return;
  postFor(*this, [this, showing = showings] {
    if (isOpen && showings == showing) fire(owner().onActivate);
  });
}

void FormPeer::open(bool asModal) {
  modal = asModal;
  isOpen = true;
  result = ModalResult::None;
  ++showings;
  if (resizable && !headless()) {
    const Size screen = screenSize();
    owner().setSize(std::min(owner().width(), screen.width - kFrameAllowance.width()),
                    std::min(owner().height(), screen.height - kFrameAllowance.height() - menuHeight()));
  }
  forEachPeer(*this, [](Peer& peer) { peer.stale = true; });
  dispatch(owner().onShow);
  if (isOpen) appear();
}

void FormPeer::handFocusBack(const QWidget& leaving) {
  const QWidget* focus = window->focusWidget();
  const auto within = [&leaving](const QWidget* w) { return w == &leaving || leaving.isAncestorOf(w); };
  if (!focus || !within(focus)) return;
  std::erase_if(focusTrail, [&](const QPointer<QWidget>& w) { return !w || within(w); });
  for (auto w = focusTrail.rbegin(); w != focusTrail.rend(); ++w) {
    if ((*w)->isVisibleTo(window.get()) && (*w)->isEnabled() && (*w)->focusPolicy() != Qt::NoFocus) {
      return (*w)->setFocus(Qt::OtherFocusReason);
    }
  }
  widget->setFocus(Qt::OtherFocusReason);
}

void FormPeer::appear() {
  const Muted muted;
  QWidget* opener = dialogParent();
  openFormList.push_back(this);
  ensureLayout();
  QWidget* focus = window->focusWidget();
  // Window managers keep a dialog in front of its opener, which a side window needs as well.
  const bool isSideWindow = opener && !modal;
  window->setWindowFlags(resizable && !isSideWindow ? Qt::Window : Qt::Dialog);
  // The main form runs modally too, but has nothing to block.
  window->setWindowModality(modal && opener ? Qt::ApplicationModal : Qt::NonModal);
  window->setUpdatesEnabled(!headless());
  window->winId();
  window->windowHandle()->setTransientParent(opener ? opener->windowHandle() : nullptr);
  if (!moved) {
    const QRect screen = (opener ? opener : window.get())->screen()->availableGeometry();
    window->move((opener ? opener->geometry() : screen).center() - window->rect().center());
  }
  fitOntoScreen();
  (focus ? focus : firstFocus(*this))->setFocus(Qt::TabFocusReason);
  if (maximized && resizable && !headless()) window->setWindowState(Qt::WindowMaximized);
  window->show();
  window->activateWindow();
  activationDue_ = handlersDue = true;
  scheduleWork();
  updateTimers();
}

void FormPeer::finishClosing(ModalResult closedWith) {
  const Muted muted;
  result = closedWith;
  isOpen = false;
  std::erase(openFormList, this);
  window->hide();
  if (QWidget* successor = successorOf(*window)) successor->activateWindow();
  if (modalLoop) modalLoop->quit();
  scheduleWork();
  updateTimers();
}

const std::vector<FormPeer*>& openForms() { return openFormList; }

bool isBlocked(const FormPeer& form) {
  const auto own = std::ranges::find(openFormList, &form);
  return own == openFormList.end() || std::any_of(own + 1, openFormList.end(), std::mem_fn(&FormPeer::modal));
}

QWidget* dialogParent() {
  for (const FormPeer* form : openFormList) {
    if (form->window->isActiveWindow() && !isBlocked(*form)) return form->window.get();
  }
  return openFormList.empty() ? nullptr : openFormList.back()->window.get();
}

void destroyClosedForms() {
  const auto isDone = [](const std::unique_ptr<Form>& form) {
    return !form->isOpen() && peerOf<FormPeer>(*form).runningHandlers == 0;
  };
  auto& forms = modelessForms();
  for (auto done = std::ranges::find_if(forms, isDone); done != forms.end();
       done = std::ranges::find_if(forms, isDone)) {
    // Its destructor runs when the list is in order again.
    const std::unique_ptr<Form> form = std::move(*done);
    forms.erase(done);
  }
}

Form::Form(std::string_view caption) : Container(nullptr, std::make_unique<FormPeer>()) { setCaption(caption); }

Form::Form(std::string_view caption, Size clientSize) : Form(caption) {
  setSize(clientSize.width, clientSize.height);
  setResizable(true);
  peerOf<FormPeer>(*this).minimumSize = kStandardMinimum.boundedTo({clientSize.width, clientSize.height});
}

Form::~Form() {
  if (isOpen()) peerOf<FormPeer>(*this).finishClosing(ModalResult::Cancel);
}

ModalResult Form::showModal() {
  auto& form = peerOf<FormPeer>(*this);
  if (form.isOpen) throw std::logic_error("Das Fenster „" + caption() + "“ ist bereits geöffnet.");
  if (headless() && !(automation && automation->canWait())) {
    throw std::logic_error("Without a display, a modal form can only be shown inside Driver::run().");
  }
  const auto alive = form.weak();
  form.open(true);
  if (automation) {
    automation->waitUntil([&] { return alive.expired() || !form.isOpen; });
  } else if (form.isOpen) {
    QEventLoop loop;
    QEventLoop* const outerLoop = std::exchange(form.modalLoop, &loop);
    loop.exec(QEventLoop::DialogExec);
    if (alive.expired()) return ModalResult::Cancel;
    form.modalLoop = outerLoop;
    // The loop also ends when the desktop session does.
    if (form.isOpen) form.finishClosing(ModalResult::Cancel);
  }
  return alive.expired() ? ModalResult::Cancel : form.result;
}

void Form::show() {
  auto& form = peerOf<FormPeer>(*this);
  if (!form.isOpen) return form.open(false);
  setMinimized(false);
  form.window->raise();
  form.window->activateWindow();
}

void Form::close(ModalResult result) {
  auto& form = peerOf<FormPeer>(*this);
  if (!form.isOpen || std::exchange(form.closing, true)) return;
  // A handler that fails must not leave the user with a window that cannot be closed.
  bool allowed = true;
  if (onCloseQuery) form.dispatch([&] { allowed = onCloseQuery(); });
  if (allowed) form.dispatch(onClose);
  form.closing = false;
  if (allowed && form.isOpen) form.finishClosing(result);
}

bool Form::isOpen() const { return peerOf<FormPeer>(*this).isOpen; }

void Form::setResizable(bool resizable) {
  peerOf<FormPeer>(*this).resizable = resizable;
  peer().invalidateLayout();
}

void Form::setMinimumSize(Size clientSize) {
  peerOf<FormPeer>(*this).minimumSize = {clientSize.width, clientSize.height};
  peer().invalidateLayout();
}

int Form::leastWidth() const { return peerOf<FormPeer>(*this).leastWidth(); }

bool Form::maximized() const { return peerOf<FormPeer>(*this).maximized; }

void Form::setMaximized(bool maximized) {
  auto& form = peerOf<FormPeer>(*this);
  form.maximized = maximized;
  if (!headless()) form.window->setWindowState(form.window->windowState().setFlag(Qt::WindowMaximized, maximized));
}

void Form::setMinimized(bool minimized) {
  QWidget& window = *peerOf<FormPeer>(*this).window;
  if (!headless()) window.setWindowState(window.windowState().setFlag(Qt::WindowMinimized, minimized));
}

void Form::setFullScreen(bool fullScreen) {
  QWidget& window = *peerOf<FormPeer>(*this).window;
  if (!headless()) window.setWindowState(window.windowState().setFlag(Qt::WindowFullScreen, fullScreen));
}

Point Form::screenPosition() const {
  const QWidget& window = *peerOf<FormPeer>(*this).window;
  return {window.x(), window.y()};
}

void Form::moveTo(Point screenPosition) {
  auto& form = peerOf<FormPeer>(*this);
  form.ensureLayout();
  const QRect desktop = form.window->screen()->availableVirtualGeometry();
  form.moved = true;
  form.window->move(std::max(desktop.left(), std::min(screenPosition.x, desktop.right() - form.window->width())),
                    std::max(desktop.top(), std::min(screenPosition.y, desktop.bottom() - form.window->height())));
}

void Form::setIcon(const Bitmap& icon) {
  peerOf<FormPeer>(*this).window->setWindowIcon(QPixmap::fromImage(toQImage(icon).copy()));
}

Menu& Form::menuBar() { return *peerOf<FormPeer>(*this).menuBar; }

void Form::addShortcut(std::string_view keys, Handler handler) {
  peerOf<FormPeer>(*this).shortcuts.push_back({requireKeys(keys), std::string(keys), std::move(handler)});
}

Form& showModeless(std::unique_ptr<Form> form) {
  form->show();
  return *modelessForms().emplace_back(std::move(form));
}

}  // namespace ui
