#include "platform/ui/options.h"

#include "platform/format.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/peer.h"

namespace ui {
namespace {

/// An option that changes something the layout depends on.
Options forPeer(std::function<void(Peer&)> change) {
  return Options([change = std::move(change)](Control& control) {
    change(control.peer());
    control.peer().invalidateDeep();
  });
}

Options forContainer(int ContainerPeer::*field, int pixels) {
  return forPeer([=](Peer& peer) {
    if (ContainerPeer* container = peer.asContainer()) container->*field = pixels;
  });
}

Options docked(Dock dock) {
  return Options([=](Control& control) { control.setDock(dock); });
}

Options aligned(Align align) {
  return Options([=](Control& control) { control.peer().setAlign(align); });
}

Options having(Trait trait) {
  return Options([=](Control& control) { control.peer().setTrait(trait); });
}

}  // namespace

Options::Options() = default;
Options::Options(std::function<void(Control&)> step) : steps_{std::move(step)} {}
Options::Options(Options&& other) noexcept = default;
Options::Options(const Options& other) = default;
Options::~Options() = default;

void Options::applyTo(Control& control) const {
  for (const auto& step : steps_) step(control);
}

Options operator|(Options first, const Options& second) {
  first.steps_.insert(first.steps_.end(), second.steps_.begin(), second.steps_.end());
  return first;
}

Options dockTop(int pixels) { return docked(Dock::Top) | height(pixels); }
Options dockBottom(int pixels) { return docked(Dock::Bottom) | height(pixels); }
Options dockLeft(int pixels) { return docked(Dock::Left) | width(pixels); }
Options dockRight(int pixels) { return docked(Dock::Right) | width(pixels); }
Options dockClient() { return docked(Dock::Client); }

Options at(int x, int y, int width, int height) {
  return Options([=](Control& control) {
    control.setPosition(x, y);
    if (width != kAuto) control.setWidth(width);
    if (height != kAuto) control.setHeight(height);
  });
}

Options centered() {
  return docked(Dock::None) | forPeer([](Peer& peer) { peer.placement.centered = true; });
}

Options width(int pixels) {
  return Options([=](Control& control) { control.setWidth(pixels); });
}

Options height(int pixels) {
  return Options([=](Control& control) { control.setHeight(pixels); });
}

Options size(int pixelsWide, int pixelsHigh) { return width(pixelsWide) | height(pixelsHigh); }

Options grow(int weight) {
  return forPeer([=](Peer& peer) { peer.placement.grow = weight; });
}

Options padding(int pixels) { return forContainer(&ContainerPeer::padding, pixels); }
Options spacing(int pixels) { return forContainer(&ContainerPeer::spacing, pixels); }
Options framed() { return having(Trait::Framed); }
Options borderless() { return having(Trait::Borderless); }

Options hidden() {
  return Options([](Control& control) { control.setVisible(false); });
}

Options disabled() {
  return Options([](Control& control) { control.setEnabled(false); });
}

Options hint(std::string_view text) {
  return Options([text = std::string(text)](Control& control) { control.setHint(text); });
}

Options name(std::string_view text) {
  return Options([text = std::string(text)](Control& control) { control.peer().name = text; });
}

Options bold() {
  return Options([](Control& control) { control.setBold(true); });
}

Options italic() {
  return forPeer([](Peer& peer) {
    QFont font = peer.widget->font();
    font.setItalic(true);
    peer.widget->setFont(font);
  });
}

Options monospace() {
  return forPeer([](Peer& peer) {
    QFont font = peer.widget->font();
    font.setFamilies({"DejaVu Sans Mono", "monospace"});
    peer.widget->setFont(font);
  });
}

Options fontSize(int points) {
  return Options([=](Control& control) { control.setFontSize(points); });
}

Options font(const Font& font) {
  return Options([=](Control& control) { control.setFont(font); });
}

Options textColor(Color color) {
  return Options([=](Control& control) { control.setTextColor(color); });
}

Options background(Color color) {
  return Options([=](Control& control) { control.setBackground(color); });
}

Options alignLeft() { return aligned(Align::Left); }
Options alignCenter() { return aligned(Align::Center); }
Options alignRight() { return aligned(Align::Right); }
Options readOnly() { return having(Trait::ReadOnly); }
Options editable() { return having(Trait::Editable); }
Options upperCase() { return having(Trait::UpperCase); }
Options noWrap() { return having(Trait::NoWrap); }
Options wrapAnywhere() { return having(Trait::WrapAnywhere); }
Options sorted() { return having(Trait::Sorted); }
Options multiSelect() { return having(Trait::MultiSelect); }
Options vertical() { return having(Trait::Vertical); }
Options tabsBelow() { return having(Trait::TabsBelow); }

Options takes(const FieldRule& rule) {
  return Options([=](Control& control) { control.setFieldRule(rule); });
}

Options takesNumber(double min, double max) { return takes({.takes = Takes::Number, .min = min, .max = max}); }

Options takesNumberAbove(double min, double max) {
  return takes({.takes = Takes::Number, .min = min, .max = max, .aboveMin = true});
}

Options takesWholeNumber(std::int64_t min, std::int64_t max) {
  return takes({.takes = Takes::WholeNumber, .min = static_cast<double>(min), .max = static_cast<double>(max)});
}

Options takesLongWholeNumber() { return takes({.takes = Takes::WholeNumber, .anyLength = true}); }

Options takesWholeNumberOrFormula() {
  return takes({.takes = Takes::WholeNumber, .anyLength = true, .orFormula = true});
}

Options mayBeEmpty() {
  return Options([](Control& control) {
    FieldRule rule = control.fieldRule();
    rule.mayBeEmpty = true;
    control.setFieldRule(rule);
  });
}

Options filledWhenEmpty() {
  return Options([](Control& control) {
    FieldRule rule = control.fieldRule();
    rule.mayBeEmpty = true;
    rule.filledWhenEmpty = true;
    control.setFieldRule(rule);
  });
}

Options rewrittenByPress() {
  return Options([](Control& control) {
    FieldRule rule = control.fieldRule();
    rule.rewrittenByPress = true;
    control.setFieldRule(rule);
  });
}

Options messageName(std::string_view name) {
  return Options([name = std::string(name)](Control& control) {
    FieldRule rule = control.fieldRule();
    rule.messageName = name;
    control.setFieldRule(rule);
  });
}

Options takesTerm() { return takes({.takes = Takes::Term}); }
Options takesText() { return takes({.takes = Takes::Text}); }

std::string describeRule(const FieldRule& rule) {
  static constexpr const char* kNames[] = {"", "number", "whole number", "term", "text"};
  std::string text = kNames[static_cast<int>(rule.takes)];
  const std::string length = fmt::format("at most {} character{}", rule.longest, rule.longest == 1 ? "" : "s");
  if (text.empty()) return rule.longest > 0 ? length : text;
  // A whole number's range ends at ±2^63 where it has none.
  const double none = rule.takes == Takes::WholeNumber ? 0x1p63 : std::numeric_limits<double>::max();
  const bool bounded = rule.min > -none || rule.max < none;
  if (rule.anyLength) text += " of any length";
  if (rule.orFormula) text += " or a formula of one";
  if (rule.takesNumber() && bounded && !rule.anyLength) {
    text += fmt::format(" {}{}..{}", rule.aboveMin ? ">" : "", rule.min, rule.max);
  }
  if (rule.mayBeEmpty) text += rule.filledWhenEmpty ? " or empty, then filled in" : " or empty";
  if (rule.longest > 0) text += " of " + length;
  return rule.learned ? text + " (read)" : text;
}

}  // namespace ui
