#include "platform/ui/qt/inspection.h"

#include <algorithm>
#include <ranges>

#include "platform/format.h"
#include "platform/text.h"

namespace ui {
namespace {

/// The controls of a form; the number of each is its index.
std::vector<Peer*> numbered(FormPeer& form) {
  std::vector<Peer*> peers;
  forEachPeer(form, [&](Peer& peer) { peers.push_back(&peer); });
  return peers;
}

std::string bareCaption(std::string_view caption) {
  std::string bare = platform::trim(caption);
  if (bare.size() > 1 && bare.ends_with(':')) bare.pop_back();
  return platform::trim(bare);
}

bool isPassive(const Peer& peer) {
  return peer.kind == ControlKind::Label || peer.kind == ControlKind::Panel || peer.kind == ControlKind::Group;
}

/// How well a control answers to a caption; 0 if not at all.
int likeness(const Peer& peer, const std::string& caption) {
  if (caption.empty() || peer.kind == ControlKind::Form) return 0;
  const bool own = sameCaption(peer.caption, caption) || peer.name == caption;
  if (!own && !sameCaption(peer.hint, caption)) return 0;
  return 1 + own + 2 * peer.usable() + 4 * !isPassive(peer);
}

bool takesMouse(const Peer& peer) {
  const Control& control = *peer.control;
  return control.onMouseDown || control.onMouseMove || control.onMouseUp || control.onMouseWheel ||
         control.onDoubleClick || (peer.onClick && *peer.onClick);
}

bool sticksOut(const Peer& peer) { return peer.parent && !peer.parent->childHost()->rect().contains(peer.bounds); }

ControlInfo describeNumbered(Peer& peer, int number) {
  const QPoint position = peer.widget->mapTo(peer.form->widget, QPoint());
  ControlInfo info{.number = number,
                   .kind = peer.kind,
                   .caption = !peer.caption.empty() ? peer.caption
                              : !peer.hint.empty()  ? peer.hint
                                                    : peer.name,
                   .enabled = peer.usable(),
                   .position = {position.x(), position.y()},
                   .size = {peer.bounds.width(), peer.bounds.height()},
                   .takesMouse = takesMouse(peer),
                   .clipped = sticksOut(peer),
                   .control = peer.control};
  if (peer.kind == ControlKind::Edit || peer.kind == ControlKind::ComboBox || peer.kind == ControlKind::Memo)
    info.rule = peer.fieldRule;
  peer.describe(info);
  return info;
}

std::string oneLine(std::string_view text) { return platform::replaceAll(text, "\n", "\\n"); }

/// "number 0..10", or where the body columns of a grid differ "1: text; 2: number (read)"; empty if none is known.
std::string describeRules(const ControlInfo& control) {
  if (control.kind != ControlKind::Grid) return describeRule(control.rule);
  const auto body = control.columnRules | std::views::drop(control.fixedColumns);
  if (body.empty()) return {};
  if (std::ranges::all_of(body, [&](const FieldRule& rule) { return rule == body.front(); }))
    return describeRule(body.front());
  std::string rules;
  for (int column = control.fixedColumns; column < std::ssize(control.columnRules); ++column) {
    const std::string rule = describeRule(control.columnRules[column]);
    if (!rule.empty()) rules += fmt::format("{}{}: {}", rules.empty() ? "" : "; ", column, rule);
  }
  return rules;
}

std::string formatHeadline(const ControlInfo& control) {
  std::string line = fmt::format("{} {}", control.number, kindName(control.kind));
  if (!control.caption.empty()) line += fmt::format(" \"{}\"", oneLine(control.caption));
  if (!control.content.empty()) line += " = " + oneLine(control.content);
  if (control.min != control.max) line += fmt::format(" [{}..{}]", control.min, control.max);
  if (control.kind == ControlKind::Grid) line += fmt::format(" [{}x{}]", control.columns, control.rows);
  if (control.kind == ControlKind::PaintBox) line += fmt::format(" [{}x{}]", control.size.width, control.size.height);
  if (const std::string rules = describeRules(control); !rules.empty()) line += " {" + rules + "}";
  if (!control.enabled) line += " (disabled)";
  if (control.clipped) line += " (clipped)";
  return line + '\n';
}

std::string formatItems(const ControlInfo& control, int maxItems) {
  std::string lines;
  const int count = static_cast<int>(control.items.size());
  for (int i = 0; i < std::min(count, maxItems); ++i) {
    const bool checked = std::ranges::binary_search(control.checked, i);
    const char* box = control.kind != ControlKind::CheckList ? "" : checked ? "[x] " : "[ ] ";
    lines += fmt::format("    {}{}\n", box, oneLine(control.items[i]));
  }
  return count > maxItems ? lines + fmt::format("    ... {} more\n", count - maxItems) : lines;
}

}  // namespace

std::string_view kindName(ControlKind kind) {
  constexpr std::string_view kNames[] = {
      "form",        "panel",    "group",        "tabs",       "label",       "button",   "speedbutton",
      "colorbutton", "checkbox", "radiobutton",  "radiogroup", "spinbutton",  "edit",     "memo",
      "richtext",    "spinedit", "realspinedit", "trackbar",   "progressbar", "combobox", "datepicker",
      "calendar",    "list",     "checklist",    "tree",       "grid",        "paintbox", "image"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(ControlKind::Image) + 1);
  return kNames[static_cast<int>(kind)];
}

FormPeer& topForm() {
  if (openForms().empty()) throw DriverError("no window is open");
  return *openForms().back();
}

Peer* findControl(const Target& target) {
  if (target.control) return target.control->showing() ? &target.control->peer() : nullptr;
  if (openForms().empty()) return nullptr;
  const std::vector<Peer*> peers = numbered(topForm());
  Peer* best = nullptr;
  for (int number = 0, bestScore = 0; number < std::ssize(peers); ++number) {
    Peer& peer = *peers[number];
    const int score = target.kind              ? peer.kind == *target.kind
                      : target.caption.empty() ? number == target.number && number > 0
                                               : likeness(peer, target.caption);
    if (score <= bestScore || !peer.showing()) continue;
    best = &peer;
    bestScore = score;
  }
  return best;
}

Peer& requireControl(const Target& target) {
  if (Peer* peer = findControl(target)) return *peer;
  const FormPeer& form = topForm();
  throw DriverError(fmt::format("no visible control {} in \"{}\"{}", nameOf(target), form.caption,
                                form.message ? ", which says: " + form.message->text : ""));
}

std::string nameOf(const Target& target) {
  if (target.control) return fmt::format("{} \"{}\"", kindName(target.control->peer().kind), target.control->caption());
  if (target.kind) return std::string(kindName(*target.kind));
  return target.caption.empty() ? std::to_string(target.number) : fmt::format("\"{}\"", target.caption);
}

bool sameCaption(std::string_view a, std::string_view b) { return bareCaption(a) == bareCaption(b); }

ControlInfo describeControl(Peer& peer) {
  const std::vector<Peer*> peers = numbered(*peer.form);
  return describeNumbered(peer, static_cast<int>(std::ranges::find(peers, &peer) - peers.begin()));
}

std::vector<ControlInfo> describeControls(FormPeer& form) {
  const std::vector<Peer*> peers = numbered(form);
  std::vector<ControlInfo> controls;
  for (int number = 1; number < std::ssize(peers); ++number) {
    Peer& peer = *peers[number];
    const bool onlyHoldsOthers = peer.kind == ControlKind::Panel && peer.caption.empty() && !takesMouse(peer);
    if (!onlyHoldsOthers && peer.showing()) controls.push_back(describeNumbered(peer, number));
  }
  return controls;
}

MenuInfo describeCommand(const MenuPeer& item) {
  MenuInfo info{item.caption, item.caption, item.shortcutName, item.usable(), item.visible, item.checked};
  for (const MenuPeer* menu = item.parent; menu; menu = menu->parent) {
    if (menu->parent) info.path = menu->caption + " > " + info.path;
    info.visible &= menu->visible;
  }
  return info;
}

namespace {

/// A visible entry of a menu: its path, its shortcut, "= 1" when it is ticked and "(disabled)" when it is not usable.
std::string formatCommand(const MenuInfo& command) {
  if (command.path.empty() || !command.visible) return {};
  return fmt::format("menu \"{}\"{}{}{}\n", command.path, command.shortcut.empty() ? "" : " " + command.shortcut,
                     command.checked ? " = 1" : "", command.enabled ? "" : " (disabled)");
}

}  // namespace

std::string formatDump(const Driver& driver, int maxItems) {
  const Form* window = driver.topWindow();
  if (!window) return "no window\n";
  std::string dump = fmt::format("window \"{}\" [{}x{}]{}\n", window->caption(), window->width(), window->height(),
                                 driver.busy() ? " (busy)" : "");
  for (const ControlInfo& control : driver.controls()) dump += formatHeadline(control) + formatItems(control, maxItems);
  for (const MenuInfo& command : driver.menuItems()) dump += formatCommand(command);
  if (const std::string open = driver.openMenu(); !open.empty()) dump += fmt::format("open menu \"{}\"\n", open);
  for (const MessageInfo& message : driver.messages()) {
    dump += fmt::format("message \"{}\"{}: {}\n", message.title, message.fromException ? " (exception)" : "",
                        oneLine(message.text));
  }
  return dump;
}

}  // namespace ui
