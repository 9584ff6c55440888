#include "platform/ui/driver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <algorithm>

#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/inspection.h"
#include "platform/ui/qt/layout.h"
#include "platform/ui/qt/stage.h"

namespace ui {
namespace {

/// What a running computation gets after an action, to notice that it has been stopped.
constexpr long kPumpsAfterAction = 100;
constexpr int kDragSteps = 4;

Qt::MouseButton toQt(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return Qt::LeftButton;
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Middle: return Qt::MiddleButton;
    default: return Qt::NoButton;
  }
}

/// Whether the user could reach the control now.
bool reachable(const Peer& peer) { return peer.showing() && peer.usable() && !isBlocked(*peer.form); }

Peer& requireReachable(const Target& target) {
  Peer& peer = requireControl(target);
  if (!peer.usable()) throw DriverError(fmt::format("control {} is disabled", nameOf(target)));
  if (isBlocked(*peer.form)) {
    const FormPeer& top = topForm();
    throw DriverError(fmt::format("control {} is behind the modal window \"{}\" {}", nameOf(target), top.caption,
                                  top.message ? top.message->text : ""));
  }
  return peer;
}

void takeFocus(const Peer& peer) {
  if (peer.widget->focusPolicy() != Qt::NoFocus) peer.widget->setFocus(Qt::MouseFocusReason);
}

/// The index of the item that a value names: by its text, by its first field, or as a number.
std::optional<int> findItem(const std::vector<std::string>& items, std::string_view value) {
  auto found = std::ranges::find(items, value);
  if (found == items.end()) {
    found = std::ranges::find_if(
        items, [&](std::string_view item) { return sameCaption(item.substr(0, item.find('\t')), value); });
  }
  return found != items.end() ? std::optional<int>(found - items.begin()) : platform::parseInt(value);
}

bool isChoice(ControlKind kind) {
  using enum ControlKind;
  return kind == Tabs || kind == RadioGroup || kind == ComboBox || kind == List || kind == CheckList || kind == Tree;
}

bool choose(Peer& peer, std::optional<int> index) {
  const auto count = std::ssize(describeControl(peer).items);
  return isChoice(peer.kind) && index && *index >= 0 && *index < count && peer.userSelect(*index);
}

/// The radio group or tabs that have an item with this caption.
const Control* ownerOfItem(const std::string& caption) {
  for (const ControlInfo& control : describeControls(topForm())) {
    const bool showsItems = control.kind == ControlKind::RadioGroup || control.kind == ControlKind::Tabs;
    const auto isIt = [&](const std::string& item) { return sameCaption(item, caption); };
    if (showsItems && std::ranges::any_of(control.items, isIt)) return control.control;
  }
  return nullptr;
}

}  // namespace

struct Driver::Impl {
  Patience patienceNow() const {
    return {stage->busy() ? std::min(patience.pumps, kPumpsAfterAction) : patience.pumps, patience.milliseconds};
  }

  void perform(Handler action) { stage->perform(std::move(action), patienceNow()); }

  /// Lets the program catch up with changes that the script has made to its forms directly.
  void catchUp() {
    if (workPending() && !stage->busy() && !stage->canWait()) stage->perform({}, patience);
  }

  Peer& reach(const Target& target) {
    catchUp();
    return requireReachable(target);
  }

  /// Gives a control the focus, and then has it do something that it may refuse.
  /// A message that the control losing the focus puts up takes the gesture, as it would take the user's.
  void act(const Target& target, std::string refusal, std::function<bool(Peer&)> action) {
    perform([this, weak = reach(target).weak(), refusal = std::move(refusal), action = std::move(action)] {
      const long shown = stage->messagesShown;
      takeFocus(*weak.lock());
      if (stage->messagesShown != shown) return;
      if (!weak.expired() && !action(*weak.lock().get())) throw DriverError(refusal);
    });
  }

  /// Does nothing if an earlier part of the gesture has put the control out of reach.
  void sendMouse(const std::weak_ptr<Peer>& weak, QEvent::Type type, Point at, MouseOptions options) {
    const bool isMove = type == QEvent::MouseMove;
    if (!isMove) held = type == QEvent::MouseButtonRelease ? MouseOptions{MouseButton::None} : options;
    if (weak.expired() || !reachable(*weak.lock())) return;
    const Qt::MouseButton button = isMove ? Qt::NoButton : toQt(options.button);
    const Qt::MouseButtons buttons = toQt(held.button);
    perform([=] {
      if (type == QEvent::MouseButtonPress) takeFocus(*weak.lock());
      if (weak.expired()) return;
      QWidget* surface = weak.lock()->surface();
      QMouseEvent event(type, toQPoint(at), surface->mapToGlobal(toQPoint(at)), button, buttons,
                        toModifiers(options.shift, options.ctrl, options.alt));
      QApplication::sendEvent(surface, &event);
    });
  }

  void sendKey(QEvent::Type type, const KeyEvent& keys) {
    QWidget* window = topForm().window.get();
    perform([=] {
      // An open menu takes the keys, as it holds the keyboard.
      QWidget* focus = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->focusWidget();
      QApplication::sendEvent(focus ? focus : window, toQKeyEvent(type, keys).get());
    });
  }

  std::vector<std::unique_ptr<Form>> forms;
  std::optional<Stage> stage{std::in_place};
  Patience patience;
  MouseOptions held{MouseButton::None};
};

Driver::Driver() : impl_(std::make_unique<Impl>()) { Bitmap::logTexts(true); }

Driver::~Driver() {
  impl_->stage.reset();
  while (!impl_->forms.empty()) impl_->forms.pop_back();
  Bitmap::logTexts(false);
}

void Driver::run(Handler code) {
  impl_->perform([code = std::move(code)] { dispatchFor(nullptr, code); });
}

Form& Driver::open(const std::function<std::unique_ptr<Form>()>& makeForm) {
  const auto made = std::make_shared<Form*>();
  run([this, made, makeForm] {
    *made = impl_->forms.emplace_back(makeForm()).get();
    (*made)->showModal();
  });
  if (!*made) throw DriverError("the form was not made: " + message());
  return **made;
}

Form* Driver::topWindow() const { return windowCount() == 0 ? nullptr : &topForm().owner(); }

int Driver::windowCount() const {
  impl_->catchUp();
  return static_cast<int>(openForms().size());
}

std::vector<std::string> Driver::layoutFaults() const {
  impl_->catchUp();
  if (!topWindow()) return {};
  FormPeer& form = topForm();
  form.ensureLayout();
  std::vector<std::string> faults;
  if (form.titleBarWidth() > form.bounds.width()) {
    faults.push_back(fmt::format("the title \"{}\" needs {} pixels, the window is {} wide", form.caption,
                                 form.titleBarWidth(), form.bounds.width()));
  }
  for (const ContainerPeer* row : brokenBarRows(form)) {
    std::vector<std::string> captions;
    for (const Control* child : row->children) {
      const Peer& peer = child->peer();
      if (peer.takesPart()) captions.push_back(fmt::format("\"{}\"", peer.caption.empty() ? peer.hint : peer.caption));
    }
    faults.push_back(fmt::format("a bar at {}x{} breaks its row of {} onto a second line", form.bounds.width(),
                                 form.bounds.height(), platform::join(captions, ", ")));
  }
  return faults;
}

std::string Driver::title() const { return topWindow() ? topWindow()->caption() : std::string(); }
std::vector<ControlInfo> Driver::controls() const {
  return topWindow() ? describeControls(topForm()) : std::vector<ControlInfo>();
}

ControlInfo Driver::info(const Target& target) const {
  impl_->catchUp();
  return describeControl(requireControl(target));
}

bool Driver::has(const Target& target) const { return topWindow() && findControl(target); }

std::string Driver::text(const Target& target) const {
  using enum ControlKind;
  const ControlInfo control = info(target);
  const auto isOneOf = [&](std::initializer_list<ControlKind> kinds) {
    return std::ranges::count(kinds, control.kind) > 0;
  };
  if (isOneOf({List, CheckList, Grid, PaintBox, Image})) return platform::join(control.items, "\n");
  return isOneOf({Form, Panel, Group, Label, Button, SpeedButton}) ? control.control->caption() : control.content;
}

std::vector<std::string> Driver::items(const Target& target) const { return info(target).items; }

std::vector<MenuInfo> Driver::menuItems() const {
  std::vector<MenuInfo> commands;
  if (!topWindow()) return commands;
  forEachCommand(topForm(), [&](const MenuPeer& item) { commands.push_back(describeCommand(item)); });
  for (const FormShortcut& shortcut : topForm().shortcuts)
    commands.push_back({.shortcut = shortcut.name, .visible = false});
  return commands;
}

std::string Driver::openMenu() const {
  impl_->catchUp();
  if (!topWindow()) return {};
  const MenuPeer* open = ui::openMenu(topForm());
  std::string path;
  for (const MenuPeer* menu = open; menu && menu->parent; menu = menu->parent) {
    path = path.empty() ? menu->caption : menu->caption + " > " + path;
  }
  return path;
}

std::vector<MessageInfo> Driver::messages() const {
  impl_->catchUp();
  std::vector<MessageInfo> open;
  for (const FormPeer* form : openForms()) {
    if (form->message) open.push_back(*form->message);
  }
  return open;
}

std::string Driver::message() const {
  const std::vector<MessageInfo> open = messages();
  return open.empty() ? std::string() : open.back().text;
}

std::vector<MessageInfo> Driver::takeMessageLog() { return std::exchange(impl_->stage->messageLog, {}); }
std::string Driver::dump(int maxItems) const { return formatDump(*this, maxItems); }

Bitmap Driver::screenshot() const {
  impl_->catchUp();
  FormPeer& form = topForm();
  form.ensureLayout();
  form.window->setUpdatesEnabled(true);
  const QImage image = form.window->grab().toImage();
  form.window->setUpdatesEnabled(false);
  return fromQImage(image);
}

bool Driver::hasRunningTimer() const { return shortestTimerInterval().has_value(); }

void Driver::set(const Target& target, std::string_view value) {
  const std::string refusal = fmt::format("control {} cannot be set to \"{}\"", nameOf(target), value);
  impl_->act(target, refusal, [value = std::string(value)](Peer& peer) {
    const ControlInfo control = describeControl(peer);
    return control.editable && (peer.userSet(value) || choose(peer, findItem(control.items, value)));
  });
}

void Driver::set(const Target& target, int value) {
  isChoice(impl_->reach(target).kind) ? select(target, value) : set(target, std::to_string(value));
}

void Driver::select(const Target& target, int index) {
  impl_->act(target, fmt::format("control {} has no item {}", nameOf(target), index),
             [index](Peer& peer) { return choose(peer, index); });
}

void Driver::cell(const Target& target, int column, int row, std::string_view text) {
  impl_->act(target, fmt::format("cell {} {} of control {} cannot be edited", column, row, nameOf(target)),
             [column, row, text = std::string(text)](Peer& peer) { return peer.userEditCell(column, row, text); });
}

void Driver::click(const Target& target) {
  using enum ControlKind;
  if (!target.caption.empty() && !has(target)) {
    if (const Control* owner = ownerOfItem(target.caption)) return set(*owner, target.caption);
  }
  Peer& peer = impl_->reach(target);
  constexpr ControlKind kButtons[] = {Button, SpeedButton, ColorButton, CheckBox, RadioButton, SpinButton};
  if (std::ranges::count(kButtons, peer.kind) > 0) return impl_->act(target, {}, &Peer::userClick);
  const QPoint middle = peer.surface()->rect().center();
  mouse(target, {middle.x(), middle.y()});
}

void Driver::start(const Target& target) {
  const long pumps = std::exchange(impl_->patience.pumps, 1);
  const auto restore = qScopeGuard([&] { impl_->patience.pumps = pumps; });
  click(target);
}

void Driver::menu(std::string_view caption) {
  impl_->catchUp();
  MenuPeer* found = nullptr;
  int bestScore = 0;
  forEachCommand(topForm(), [&](MenuPeer& item) {
    const MenuInfo info = describeCommand(item);
    const bool named =
        sameCaption(item.caption, caption) || (" > " + info.path).ends_with(" > " + std::string(caption));
    const int score = named ? 1 + info.visible + 2 * info.enabled : 0;
    if (score > bestScore) found = &item, bestScore = score;
  });
  if (!found) throw DriverError(fmt::format("no menu item \"{}\" in \"{}\" {}", caption, title(), message()));
  if (!found->usable()) throw DriverError(fmt::format("menu item \"{}\" is disabled", caption));
  impl_->perform([found] { trigger(*found); });
}

void Driver::key(std::string_view keys) {
  const std::optional<KeyEvent> event = parseKeys(keys);
  if (!event) throw DriverError(fmt::format("unknown key \"{}\"", keys));
  const Form* window = topWindow();
  impl_->sendKey(QEvent::KeyPress, *event);
  if (!busy() && topWindow() == window) impl_->sendKey(QEvent::KeyRelease, *event);
}

void Driver::focus(const Target& target) {
  impl_->act(target, {}, [](Peer&) { return true; });
}

void Driver::mouse(const Target& target, Point at, MouseOptions options) { drag(target, at, at, options); }

void Driver::drag(const Target& target, Point from, Point to, MouseOptions options) {
  const auto peer = impl_->reach(target).weak();
  impl_->sendMouse(peer, QEvent::MouseButtonPress, from, options);
  for (int step = 1; step <= kDragSteps && from != to; ++step) {
    impl_->sendMouse(peer, QEvent::MouseMove, toPoint(lerp(from, to, 1.0 * step / kDragSteps)), options);
  }
  impl_->sendMouse(peer, QEvent::MouseButtonRelease, to, options);
}

void Driver::mouseDown(const Target& target, Point at, MouseOptions options) {
  impl_->sendMouse(impl_->reach(target).weak(), QEvent::MouseButtonPress, at, options);
}

void Driver::mouseMove(const Target& target, Point to) {
  impl_->sendMouse(impl_->reach(target).weak(), QEvent::MouseMove, to, impl_->held);
}

void Driver::mouseUp(const Target& target, Point at, MouseOptions options) {
  impl_->sendMouse(impl_->reach(target).weak(), QEvent::MouseButtonRelease, at, options);
}

void Driver::doubleClick(const Target& target, Point at) {
  const auto peer = impl_->reach(target).weak();
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                    QEvent::MouseButtonRelease}) {
    impl_->sendMouse(peer, type, at, {});
  }
}

void Driver::doubleClick(const Target& target) {
  const QPoint at = impl_->reach(target).focusPoint();
  doubleClick(target, {at.x(), at.y()});
}

void Driver::wheel(const Target& target, Point at, int notches) {
  Peer* peer = &impl_->reach(target);
  QPoint position = toQPoint(at);
  // The toolkit passes only the mouse's own wheel events on to the parents.
  for (Peer* holder = peer; holder; holder = holder->parent) {
    if (!holder->control->onMouseWheel) continue;
    position = holder->surface()->mapFromGlobal(peer->surface()->mapToGlobal(position));
    peer = holder;
    break;
  }
  impl_->perform([surface = peer->surface(), position, notches] {
    QWheelEvent event(position, surface->mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
  });
}

void Driver::tick(int count) {
  constexpr int kStepWithoutTimer = 10;
  impl_->catchUp();
  const bool wasBusy = busy();
  const std::vector<FormPeer*> windows = openForms();
  for (int i = 0; i < count && openForms() == windows && (wasBusy || !busy()); ++i) {
    const int interval = shortestTimerInterval().value_or(0);
    if (platform::isClockFixed()) platform::advanceClock(interval > 0 ? interval : kStepWithoutTimer);
    if (workersActive()) awaitWorkerCall();
    impl_->perform([] {
      runWorkerCalls();
      fireTimers();
    });
  }
}

void Driver::resize(Size clientSize) {
  impl_->catchUp();
  FormPeer& form = topForm();
  if (!form.resizable) return;
  const QSize size =
      QSize(clientSize.width, clientSize.height).expandedTo(form.minimumSize).expandedTo({form.leastWidth(), 1});
  impl_->perform([&form, size] { form.owner().setSize(size.width(), size.height()); });
}

void Driver::close() {
  impl_->catchUp();
  impl_->perform([&form = topForm()] { form.closeFromBox(); });
}

void Driver::closeAll() {
  constexpr int kLongestMs = 20'000;
  if (!impl_->stage->unwind({.milliseconds = kLongestMs}))
    throw DriverError("a computation went on after its window had been closed");
}

void Driver::answerFileDialog(std::string_view path) { impl_->stage->fileAnswer = path; }
std::vector<AnsweredFileDialog> Driver::takeFileDialogLog() { return std::exchange(impl_->stage->fileDialogLog, {}); }
void Driver::answerColorDialog(Color color) { impl_->stage->colorAnswer = color; }
void Driver::answerFontDialog(const Font& font) { impl_->stage->fontAnswer = font; }

bool Driver::busy() const { return impl_->stage->busy(); }
void Driver::setPatience(Patience patience) { impl_->patience = patience; }
Patience Driver::patience() const { return impl_->patience; }
void Driver::setPumpingByTime(bool byTime) { impl_->stage->pumpsByTime = byTime; }

bool Driver::finish() {
  const int windows = windowCount();
  return waitUntil([&] { return !busy() && (!workersActive() || std::ssize(openForms()) > windows); });
}

bool Driver::waitUntil(const std::function<bool()>& condition) {
  const std::int64_t deadline = platform::realTicks() + impl_->patience.milliseconds;
  for (long round = 0; !condition(); ++round) {
    const auto timeLeft = static_cast<int>(deadline - platform::realTicks());
    const bool nothingRuns = round > 0 && !busy() && !workersActive();
    if (timeLeft <= 0 || nothingRuns || (round > 0 && busy())) return false;
    if (!busy()) awaitWorkerCall();
    impl_->stage->perform(runWorkerCalls, {impl_->patience.pumps, timeLeft}, condition);
  }
  return true;
}

}  // namespace ui
