#include "platform/ui/buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>

#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/style.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

constexpr int kSpeedButtonSize = 28;

/// A button whose checked state only the layer changes.
template <class Base>
class Unswitched : public Base {
 protected:
  void nextCheckState() override {}
};

void setIcon(Peer& peer, QAbstractButton& button, const Bitmap& glyph) {
  button.setIcon(glyph.empty() ? QIcon() : QIcon(QPixmap::fromImage(toQImage(glyph).copy())));
  button.setIconSize({glyph.width(), glyph.height()});
  peer.invalidateLayout();
}

template <class Widget>
class ButtonPeer : public WidgetPeer<Widget> {
 public:
  using WidgetPeer<Widget>::WidgetPeer;
  using WidgetPeer<Widget>::view;

  void captionChanged() override {
    QString text = shownCaption().replace(u'&', QStringLiteral("&&"));
    if (accessAt >= 0 && accessAt < qs(this->caption).size()) text.insert(positionInEscaped(accessAt), u'&');
    view->setText(text);
    // The letter is only underlined: what it does is the form's to say, as for any shortcut.
    view->setShortcut(QKeySequence());
    this->invalidateLayout();
  }

  void describe(ControlInfo& info) override {
    const bool hasIndicator = this->kind == ControlKind::CheckBox || this->kind == ControlKind::RadioButton;
    info.clipped |= !this->caption.empty() && contentSize().width() + (hasIndicator ? 20 : 2) > this->bounds.width();
    info.editable = view->isCheckable();
    if (info.editable) info.content = view->isChecked() ? "1" : "0";
  }

  bool userClick() override {
    view->click();
    return true;
  }

  qsizetype accessAt = -1;  ///< the character of the caption that is underlined; none if negative

  bool userSet(const std::string& value) override {
    const auto checked = parseSwitch(value);
    if (!checked || !view->isCheckable()) return false;
    return *checked == view->isChecked() || userClick();
  }

 protected:
  /// The characters of the Symbol and Wingdings fonts as their Unicode equivalents, as a label shows them.
  QString shownCaption() const {
    const std::string& family = this->translatedFamily;
    return family.empty() ? qs(this->caption) : displayText({.name = family}, this->caption);
  }

  /// Where a character of the caption stands once each marker sign in front of it has been doubled.
  qsizetype positionInEscaped(qsizetype at) const { return at + qs(this->caption).left(at).count(u'&'); }

  /// Of caption and glyph.
  QSize contentSize() const {
    const QSize text = this->caption.empty() ? QSize(0, 0) : measureText(*view, shownCaption(), kUnlimited);
    if (view->icon().isNull()) return text;
    const int gap = this->caption.empty() ? 0 : 6;
    return {text.width() + gap + view->iconSize().width(), std::max(text.height(), view->iconSize().height())};
  }
};

class PushButtonPeer : public ButtonPeer<QPushButton> {
 public:
  explicit PushButtonPeer(ControlKind kind = ControlKind::Button) : ButtonPeer(kind, Stretch::NarrowColumn) {}

 protected:
  QSize naturalSize(int) override {
    constexpr int kLongestSign = 3;
    const int leastWidth = qs(caption).size() > kLongestSign || caption == "OK" || caption == "Ja" ? 84 : 32;
    return (contentSize() + QSize(22, 10)).expandedTo({leastWidth, kFieldHeight});
  }
};

class SpeedButtonPeer : public ButtonPeer<Unswitched<QToolButton>> {
 public:
  SpeedButtonPeer() : ButtonPeer(ControlKind::SpeedButton, Stretch::Never) {
    view->setAutoRaise(true);
    view->setFocusPolicy(Qt::NoFocus);
  }

  void captionChanged() override {
    view->setToolButtonStyle(caption.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    if (view->icon().isNull()) view->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ButtonPeer::captionChanged();
  }

  void setDown(bool down) {
    view->setCheckable(down || toggle || group > 0);
    view->setChecked(down);
    if (!down || group <= 0) return;
    for (const Control* sibling : parent->children) {
      auto* other = dynamic_cast<SpeedButtonPeer*>(&sibling->peer());
      if (other && other != this && other->group == group) other->view->setChecked(false);
    }
  }

  bool toggle = false;
  int group = 0;

 protected:
  QSize naturalSize(int) override {
    return (contentSize() + QSize(caption.empty() ? 6 : 14, 4)).expandedTo({kSpeedButtonSize, kSpeedButtonSize});
  }
};

class ColorButtonPeer : public PushButtonPeer {
 public:
  ColorButtonPeer() : PushButtonPeer(ControlKind::ColorButton) {}

  void show(Color newColor) {
    constexpr QSize kSwatch{24, 14};
    constexpr int kSharpness = 2;
    color = newColor;
    const QSize withGap = kSwatch + QSize(caption.empty() ? 0 : 4, 0);
    QPixmap swatch(withGap * kSharpness);
    swatch.setDevicePixelRatio(kSharpness);
    swatch.fill(Qt::transparent);
    {
      QPainter painter(&swatch);
      drawRoundedBox(painter, {QPoint(), kSwatch}, color, mix(color, kBlack, 0.3));
    }
    view->setIcon(swatch);
    view->setIconSize(withGap);
  }

  void describe(ControlInfo& info) override {
    PushButtonPeer::describe(info);
    info.content = toQColor(color).name().toStdString();
    info.editable = true;
  }

  bool userSet(const std::string& value) override {
    const QColor chosen(qs(value));
    if (chosen.isValid()) dispatch([&] { static_cast<ColorButton*>(control)->setColor(fromQColor(chosen)); });
    return chosen.isValid();
  }

  Color color;
};

template <class Widget>
class BoxPeer : public ButtonPeer<Widget> {
 public:
  explicit BoxPeer(ControlKind kind) : ButtonPeer<Widget>(kind, Stretch::Never) {}

 protected:
  QSize naturalSize(int) override { return (this->contentSize() + QSize(24, 2)).expandedTo({0, 18}); }
};

using CheckBoxPeer = BoxPeer<QCheckBox>;
using RadioButtonPeer = BoxPeer<Unswitched<QRadioButton>>;

class RadioGroupPeer : public WidgetPeer<PaintedWidget> {
 public:
  RadioGroupPeer() : WidgetPeer(ControlKind::RadioGroup, Stretch::Column), group(new QButtonGroup(view)) {
    view->onPaint = [this](QPainter& painter) {
      if (!caption.empty()) drawGroup(painter, *view, caption, background);
    };
  }

  void backgroundChanged() override { view->update(); }

  /// The checked button, as the arrow keys go from there; the first one that can be pressed if none is checked.
  QWidget* tabStop() const override {
    QAbstractButton* checked = group->checkedButton();
    if (checked && checked->isEnabled()) return checked;
    const QList<QAbstractButton*> buttons = group->buttons();
    const auto usable = std::ranges::find_if(buttons, &QWidget::isEnabled);
    return usable == buttons.end() ? nullptr : *usable;
  }

  void check(int index) {
    const Muted muted;
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == index);
    group->setExclusive(true);
  }

  void describe(ControlInfo& info) override {
    describeChoice(info, items, group->checkedId());
    info.clipped |= naturalSize(kUnlimited).width() > bounds.width() + kColumnGap;
  }

  bool userSelect(int index) override {
    if (!group->button(index)->isEnabled()) return false;
    group->button(index)->click();
    return true;
  }

  QButtonGroup* const group;
  std::vector<std::string> items;
  int columns = 1;
  ChoiceMemory<int> memory{-1};

 protected:
  QSize naturalSize(int) override {
    int width = -kColumnGap;
    for (const int column : columnWidths()) width += column + kColumnGap;
    const QSize size = QSize(width, rows() * rowHeight()).grownBy(margins());
    return caption.empty() ? size : size.expandedTo({groupTitleWidth(*view, caption), 0});
  }

  void arrange() override {
    const std::vector<int> widths = columnWidths();
    const int spare = (bounds.width() - naturalSize(kUnlimited).width()) / columns;
    int x = margins().left();
    for (int i = 0; i < std::ssize(items); ++i) {
      const int column = i / rows();
      if (i > 0 && i % rows() == 0) x += widths[column - 1] + kColumnGap + std::min(spare, kWidestExtraGap);
      group->button(i)->setGeometry(x, margins().top() + i % rows() * rowHeight(), widths[column], rowHeight());
    }
  }

 private:
  static constexpr int kColumnGap = 8;
  static constexpr int kWidestExtraGap = 40;

  int rows() const { return (static_cast<int>(items.size()) + columns - 1) / columns; }
  int rowHeight() const { return view->fontMetrics().height() + 8; }
  QMargins margins() const {
    return caption.empty() ? QMargins() : QMargins(9, groupTitleHeight(*view, caption) + 5, 6, 6);
  }

  std::vector<int> columnWidths() const {
    std::vector<int> widths(columns);
    for (int i = 0; i < std::ssize(items); ++i) {
      int& width = widths[i / rows()];
      width = std::max(width, measureText(*view, qs(items[i]), kUnlimited).width() + 24);
    }
    return widths;
  }
};

class ArrowButton : public QToolButton {
 public:
  ArrowButton(QWidget* parent, Qt::ArrowType direction) : QToolButton(parent) {
    setArrowType(direction);
    setAutoRepeat(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (isEnabled() && (isDown() || underMouse())) {
      drawRoundedBox(painter, rect(), theme::kAccent.withAlpha(isDown() ? 60 : 28), kTransparent);
    }
    drawChevron(painter, rect().translated(0, arrowType() == Qt::UpArrow ? 1 : -1), arrowType(), isEnabled());
  }
};

class SpinButtonPeer : public WidgetPeer<PaintedWidget> {
 public:
  SpinButtonPeer()
      : WidgetPeer(ControlKind::SpinButton, Stretch::Never),
        up(new ArrowButton(view, Qt::UpArrow)),
        down(new ArrowButton(view, Qt::DownArrow)) {
    view->onPaint = [this](QPainter& painter) { drawRoundedBox(painter, view->rect(), kWhite, kOutline); };
  }

  void describe(ControlInfo& info) override { info.editable = true; }
  bool userClick() override { return userSet("up"); }

  bool userSet(const std::string& value) override {
    if (value != "up" && value != "down") return false;
    (value == "up" ? up : down)->click();
    return true;
  }

  ArrowButton* const up;
  ArrowButton* const down;

 protected:
  QSize naturalSize(int) override { return {20, kFieldHeight}; }

  void arrange() override {
    const int half = bounds.height() / 2;
    up->setGeometry(0, 0, bounds.width(), half);
    down->setGeometry(0, half, bounds.width(), bounds.height() - half);
  }
};

}  // namespace

Button::Button(Container& parent, std::string_view caption, Handler onClick, const Options& options)
    : Control(&parent, std::make_unique<PushButtonPeer>()), onClick(std::move(onClick)) {
  setCaption(caption);
  apply(options);
  QObject::connect(peerOf<PushButtonPeer>(*this).view, &QPushButton::clicked,
                   [this] { peer().dispatch(this->onClick); });
}

void Button::setDefault(bool isDefault) {
  peerOf<PushButtonPeer>(*this).view->setDefault(isDefault);
  peer().isDefault = isDefault;
}

void Button::setGlyph(const Bitmap& glyph) { setIcon(peer(), *peerOf<PushButtonPeer>(*this).view, glyph); }

void Button::underlineAccessLetter(int at) {
  peerOf<PushButtonPeer>(*this).accessAt = at;
  peer().captionChanged();
}

DefaultButton::DefaultButton(Container& parent, std::string_view caption, Handler onClick, const Options& options)
    : Button(parent, caption, std::move(onClick), options) {
  setDefault();
}

SpeedButton::SpeedButton(Container& parent, Handler onClick, const Options& options)
    : SpeedButton(parent, {}, std::move(onClick), options) {}

SpeedButton::SpeedButton(Container& parent, std::string_view caption, Handler onClick, const Options& options)
    : Control(&parent, std::make_unique<SpeedButtonPeer>()), onClick(std::move(onClick)) {
  auto& button = peerOf<SpeedButtonPeer>(*this);
  setCaption(caption);
  apply(options);
  QObject::connect(button.view, &QToolButton::clicked, [this, &button] {
    if (button.toggle || button.group > 0) button.setDown(!button.toggle || !down());
    button.dispatch(this->onClick);
  });
}

void SpeedButton::setGlyph(const Bitmap& glyph) {
  setIcon(peer(), *peerOf<SpeedButtonPeer>(*this).view, glyph);
  peer().captionChanged();
}

void SpeedButton::setToggle(bool toggle) {
  peerOf<SpeedButtonPeer>(*this).toggle = toggle;
  setDown(down());
}

void SpeedButton::setGroup(int group, bool allowAllUp) {
  peerOf<SpeedButtonPeer>(*this).group = group;
  setToggle(allowAllUp);
}

bool SpeedButton::down() const { return peerOf<SpeedButtonPeer>(*this).view->isChecked(); }
void SpeedButton::setDown(bool down) { peerOf<SpeedButtonPeer>(*this).setDown(down); }

ColorButton::ColorButton(Container& parent, std::string_view caption, Color color, Handler onChange,
                         const Options& options)
    : Control(&parent, std::make_unique<ColorButtonPeer>()), onChange(std::move(onChange)) {
  auto& button = peerOf<ColorButtonPeer>(*this);
  setCaption(caption);
  button.show(color);
  apply(options);
  QObject::connect(button.view, &QPushButton::clicked, [this] {
    peer().dispatch([this] {
      if (const auto chosen = colorDialog(this->color())) setColor(*chosen);
    });
  });
}

Color ColorButton::color() const { return peerOf<ColorButtonPeer>(*this).color; }

void ColorButton::setColor(Color newColor) {
  if (newColor == color()) return;
  peerOf<ColorButtonPeer>(*this).show(newColor);
  fire(onChange);
}

CheckBox::CheckBox(Container& parent, std::string_view caption, bool checked, Handler onChange, const Options& options)
    : Control(&parent, std::make_unique<CheckBoxPeer>(ControlKind::CheckBox)), onChange(std::move(onChange)) {
  QCheckBox* box = peerOf<CheckBoxPeer>(*this).view;
  box->setChecked(checked);
  setCaption(caption);
  apply(options);
  QObject::connect(box, &QCheckBox::clicked, [this] { peer().dispatch(this->onChange); });
}

bool CheckBox::checked() const { return peerOf<CheckBoxPeer>(*this).view->isChecked(); }

void CheckBox::setChecked(bool isChecked) {
  if (isChecked == checked()) return;
  peerOf<CheckBoxPeer>(*this).view->setChecked(isChecked);
  fire(onChange);
}

RadioButton::RadioButton(Container& parent, std::string_view caption, bool checked, Handler onSelect,
                         const Options& options)
    : Control(&parent, std::make_unique<RadioButtonPeer>(ControlKind::RadioButton)) {
  QRadioButton* button = peerOf<RadioButtonPeer>(*this).view;
  button->setAutoExclusive(false);
  setChecked(checked);
  this->onSelect = std::move(onSelect);
  setCaption(caption);
  apply(options);
  QObject::connect(button, &QRadioButton::clicked, [this] { peer().dispatch([this] { setChecked(true); }); });
}

bool RadioButton::checked() const { return peerOf<RadioButtonPeer>(*this).view->isChecked(); }

void RadioButton::setChecked(bool isChecked) {
  if (isChecked == checked()) return;
  peerOf<RadioButtonPeer>(*this).view->setChecked(isChecked);
  if (!isChecked) return;
  for (Control* sibling : parent()->children()) {
    if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other != this) other->setChecked(false);
  }
  fire(onSelect);
}

RadioGroup::RadioGroup(Container& parent, std::string_view caption, const std::vector<std::string>& items, int index,
                       Handler onChange, const Options& options)
    : Control(&parent, std::make_unique<RadioGroupPeer>()), onChange(std::move(onChange)) {
  auto& radios = peerOf<RadioGroupPeer>(*this);
  setCaption(caption);
  setItems(items);
  radios.check(index);
  radios.memory.set(this->index());
  apply(options);
  QObject::connect(radios.group, &QButtonGroup::idToggled, [this](int id, bool on) {
    if (!on) return;
    peerOf<RadioGroupPeer>(*this).memory.changed(id);
    peer().dispatch(this->onChange);
  });
}

int RadioGroup::indexBeforeChange() const { return peerOf<RadioGroupPeer>(*this).memory.before(); }

int RadioGroup::index() const { return peerOf<RadioGroupPeer>(*this).group->checkedId(); }

void RadioGroup::setIndex(int newIndex) {
  const int before = index();
  peerOf<RadioGroupPeer>(*this).check(std::min(newIndex, count() - 1));
  if (index() != before) fire(onChange);
}

int RadioGroup::count() const { return static_cast<int>(peerOf<RadioGroupPeer>(*this).items.size()); }

std::string RadioGroup::item(int index) const {
  return index >= 0 && index < count() ? peerOf<RadioGroupPeer>(*this).items[index] : std::string();
}

void RadioGroup::setItems(const std::vector<std::string>& items) {
  const Muted muted;
  auto& radios = peerOf<RadioGroupPeer>(*this);
  const int before = index();
  // The buttons are reused, since one of them may be in the middle of its click.
  for (int i = count() - 1; i >= std::ssize(items); --i) delete radios.group->button(i);
  for (int i = count(); i < std::ssize(items); ++i) radios.group->addButton(new QRadioButton(radios.view), i);
  radios.items = items;
  for (int i = 0; i < count(); ++i) {
    radios.group->button(i)->setText(literal(items[i]));
    radios.group->button(i)->show();
  }
  radios.check(before);
  radios.invalidateLayout();
}

void RadioGroup::setItemEnabled(int index, bool enabled) {
  if (QAbstractButton* button = peerOf<RadioGroupPeer>(*this).group->button(index)) button->setEnabled(enabled);
}

void RadioGroup::setColumns(int columns) {
  peerOf<RadioGroupPeer>(*this).columns = std::max(columns, 1);
  peer().invalidateLayout();
}

SpinButton::SpinButton(Container& parent, std::function<void(int)> onStep, const Options& options)
    : Control(&parent, std::make_unique<SpinButtonPeer>()), onStep(std::move(onStep)) {
  const auto& arrows = peerOf<SpinButtonPeer>(*this);
  apply(options);
  for (const auto& [arrow, direction] : {std::pair(arrows.up, 1), std::pair(arrows.down, -1)}) {
    QObject::connect(arrow, &QToolButton::clicked, [this, direction = direction] {
      if (this->onStep) peer().dispatch([handler = this->onStep, direction] { handler(direction); });
    });
  }
  // The edit just before the button is the field it steps, whose Up and Down keys press its arrows.
  const std::vector<Control*>& siblings = parent.children();
  if (siblings.size() >= 2 && siblings.back() == this) {
    if (auto* field = dynamic_cast<Edit*>(siblings[siblings.size() - 2])) field->peer().stepper = peer().weak();
  }
}

}  // namespace ui
