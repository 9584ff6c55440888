#include "platform/ui/qt/style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include "platform/ui/qt/bitmap_access.h"

namespace ui {
namespace {

constexpr double kRadius = 4;
constexpr int kIndicatorSize = 16;
constexpr int kScrollBarWidth = 12;
constexpr int kSliderKnob = 16;
constexpr QPoint kGroupTitleCorner{9, 7};
constexpr Color kDisabledText{160, 167, 177};
constexpr Color kGroove{216, 221, 228};
constexpr Color kIndicatorOutline{146, 156, 170};

/// Anti-aliased drawing that leaves the painter as it found it.
class Smoothing {
 public:
  explicit Smoothing(QPainter& painter) : painter_(painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
  }
  ~Smoothing() { painter_.restore(); }

 private:
  QPainter& painter_;
};

QPen roundPen(Color color, double width) {
  return {toQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QRectF onPixelCenters(const QRect& box) { return QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5); }

void fillPill(QPainter& painter, const QRectF& box, Color color) {
  const Smoothing smoothing(painter);
  const double radius = std::min(box.width(), box.height()) / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(toQColor(color));
  painter.drawRoundedRect(box, radius, radius);
}

QFont titleFont(const QWidget& group) {
  QFont font = group.font();
  font.setBold(true);
  return font;
}

bool isEnabled(const QStyleOption& option) { return option.state & QStyle::State_Enabled; }
bool isHovered(const QStyleOption& option) { return isEnabled(option) && option.state & QStyle::State_MouseOver; }
bool hasFocus(const QStyleOption& option) { return option.state & QStyle::State_HasFocus; }
bool hasKeyboardFocus(const QStyleOption& option) {
  return hasFocus(option) && option.state & QStyle::State_KeyboardFocusChange;
}

bool isDefaultButton(const QStyleOption& option) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
  return button && isEnabled(option) && button->features & QStyleOptionButton::DefaultButton;
}

void drawField(QPainter& painter, const QStyleOption& option) {
  const Color outline = hasFocus(option) ? theme::kAccent : isHovered(option) ? kIndicatorOutline : kOutline;
  drawRoundedBox(painter, option.rect, fromQColor(option.palette.base().color()),
                 isEnabled(option) ? outline : theme::kBorder);
}

void drawButton(QPainter& painter, const QStyleOption& option) {
  const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
  if (isDefaultButton(option)) {
    const Color fill = mix(theme::kAccent, kBlack, pressed ? 0.25 : isHovered(option) ? 0.12 : 0);
    return drawRoundedBox(painter, option.rect, fill, hasKeyboardFocus(option) ? theme::kHeading : fill);
  }
  const double tint = pressed ? 0.18 : isHovered(option) ? 0.07 : 0;
  const bool lit = hasKeyboardFocus(option) || isHovered(option) || pressed;
  const Color outline = !isEnabled(option) ? theme::kBorder : lit ? theme::kAccent : kOutline;
  drawRoundedBox(painter, option.rect, mix(fromQColor(option.palette.button().color()), theme::kAccent, tint), outline);
}

void drawFlatButton(QPainter& painter, const QStyleOption& option) {
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
    drawRoundedBox(painter, option.rect, theme::kSelection, mix(theme::kAccent, kWhite, 0.45));
  } else if (isHovered(option)) {
    drawRoundedBox(painter, option.rect, theme::kAccent.withAlpha(28), kTransparent);
  }
}

void drawRadio(QPainter& painter, const QStyleOption& option) {
  const Smoothing smoothing(painter);
  const bool on = option.state & QStyle::State_On;
  const Color accent = isEnabled(option) ? theme::kAccent : kOutline;
  const bool lit = on || isHovered(option) || hasKeyboardFocus(option) || !isEnabled(option);
  painter.setPen(toQColor(lit ? accent : kIndicatorOutline));
  painter.setBrush(Qt::white);
  painter.drawEllipse(onPixelCenters(option.rect));
  if (on) fillPill(painter, QRectF(option.rect).adjusted(3.5, 3.5, -3.5, -3.5), accent);
}

void drawTab(QPainter& painter, const QStyleOption& option) {
  const QRect& box = option.rect;
  if (isHovered(option)) painter.fillRect(box, toQColor(theme::kAccent.withAlpha(18)));
  if (option.state & QStyle::State_Selected) {
    painter.fillRect(box.left(), box.bottom() - 1, box.width(), 2, toQColor(theme::kAccent));
  }
}

void drawProgress(QPainter& painter, const QStyleOptionProgressBar& bar) {
  const double span = std::max(1.0, static_cast<double>(bar.maximum) - bar.minimum);
  const double done = (static_cast<double>(bar.progress) - bar.minimum) / span;
  QRectF box(bar.rect.left(), QRectF(bar.rect).center().y() - 4, bar.rect.width(), 8);
  fillPill(painter, box, kGroove);
  box.setWidth(box.width() * done);
  if (done > 0) fillPill(painter, box, theme::kAccent);
}

class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_PanelButtonCommand: return drawButton(*painter, *option);
      case PE_PanelButtonTool: return drawFlatButton(*painter, *option);
      case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth == 0)
          return painter->fillRect(option->rect, option->palette.base());  // a borderless edit
        if (!isPartOfField(widget)) drawField(*painter, *option);
        return;
      case PE_Frame: return drawFrame(*painter, option->rect, kOutline);
      case PE_FrameMenu: return drawFrame(*painter, option->rect, kOutline);
      case PE_PanelMenu: return painter->fillRect(option->rect, Qt::white), drawFrame(*painter, option->rect, kOutline);
      case PE_IndicatorCheckBox:
        return drawCheckBox(*painter, option->rect, option->state & State_On, isEnabled(*option),
                            isHovered(*option) || hasKeyboardFocus(*option));
      case PE_IndicatorRadioButton: return drawRadio(*painter, *option);
      case PE_IndicatorBranch:
        if (!(option->state & State_Children)) return;
        return drawChevron(*painter, option->rect, option->state & State_Open ? Qt::DownArrow : Qt::RightArrow, true);
      case PE_IndicatorArrowDown:
        if (option->rect.width() >= 8) drawChevron(*painter, option->rect, Qt::DownArrow, isEnabled(*option));
        return;
      case PE_FrameFocusRect:
      case PE_FrameLineEdit:
      case PE_FrameTabBarBase: return;
      default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    switch (element) {
      case CE_PushButtonLabel: return drawButtonLabel(*static_cast<const QStyleOptionButton*>(option), painter, widget);
      case CE_TabBarTabShape: return drawTab(*painter, *option);
      case CE_ProgressBar: return drawProgress(*painter, *static_cast<const QStyleOptionProgressBar*>(option));
      case CE_MenuBarEmptyArea: return painter->fillRect(option->rect, toQColor(theme::kPanel));
      case CE_MenuBarItem: return drawMenuTitle(*static_cast<const QStyleOptionMenuItem*>(option), painter);
      default: QProxyStyle::drawControl(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto part = [&](SubControl which) { return subControlRect(control, option, which, widget); };
    switch (control) {
      case CC_SpinBox: {
        const auto steps = static_cast<const QStyleOptionSpinBox*>(option)->stepEnabled;
        drawField(*painter, *option);
        drawChevron(*painter, part(SC_SpinBoxUp).translated(0, 2), Qt::UpArrow,
                    steps & QAbstractSpinBox::StepUpEnabled);
        drawChevron(*painter, part(SC_SpinBoxDown).translated(0, -2), Qt::DownArrow,
                    steps & QAbstractSpinBox::StepDownEnabled);
        return;
      }
      case CC_ComboBox:
        drawField(*painter, *option);
        return drawChevron(*painter, part(SC_ComboBoxArrow), Qt::DownArrow, isEnabled(*option));
      case CC_Slider:
        return drawSlider(*static_cast<const QStyleOptionSlider*>(option), part(SC_SliderHandle), painter);
      case CC_ScrollBar:
        painter->fillRect(option->rect, toQColor(theme::kPanel));
        return fillPill(*painter, QRectF(part(SC_ScrollBarSlider)).adjusted(3, 3, -3, -3),
                        isHovered(*option) || option->state & State_Sunken ? kIndicatorOutline : kOutline);
      default: QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control == CC_ScrollBar) return scrollBarPart(*static_cast<const QStyleOptionSlider*>(option), part);
    const QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    return control == CC_SpinBox && part == SC_SpinBoxEditField ? area.adjusted(2, 0, 0, 0) : area;
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    const QRect area = QProxyStyle::subElementRect(element, option, widget);
    return element == SE_LineEditContents && !isPartOfField(widget) ? area.adjusted(3, 0, -3, 0) : area;
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                         const QWidget* widget) const override {
    const QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
    switch (type) {
      case CT_MenuBarItem: return content + QSize(12, 10);
      case CT_MenuItem: {
        const auto type = static_cast<const QStyleOptionMenuItem*>(option)->menuItemType;
        return type == QStyleOptionMenuItem::Separator ? QSize(size.width(), 9) : size.expandedTo({0, 23});
      }
      case CT_TabBarTab: return size.expandedTo({0, 28});
      case CT_ItemViewItem: return size.expandedTo({0, 20});
      default: return size;
    }
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return kIndicatorSize;
      case PM_ScrollBarExtent: return kScrollBarWidth;
      case PM_SliderLength:
      case PM_SliderThickness:
      case PM_SliderControlThickness: return kSliderKnob;
      case PM_MenuButtonIndicator:
      case PM_MenuBarItemSpacing:
      case PM_TabBarTabOverlap:
      case PM_TabBarTabShiftVertical: return 0;
      case PM_MenuVMargin: return 4;
      case PM_MenuPanelWidth: return 1;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    switch (hint) {
      case SH_Slider_AbsoluteSetButtons: return Qt::LeftButton;
      case SH_Menu_Scrollable: return false;
      case SH_ComboBox_Popup:
      case SH_EtchDisabledText:
      case SH_DialogButtonBox_ButtonsHaveIcons:
      case SH_ItemView_ActivateItemOnSingleClick:
      case SH_MenuBar_AltKeyNavigation: return false;
      case SH_UnderlineShortcut: return true;  // the access letters of the menus are always shown
      default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
  }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    switch (icon) {
      case SP_ArrowLeft:
      case SP_ArrowBack: return chevronIcon(Qt::LeftArrow);
      case SP_ArrowRight:
      case SP_ArrowForward: return chevronIcon(Qt::RightArrow);
      case SP_FileDialogToParent: return chevronIcon(Qt::UpArrow);
      default: return QProxyStyle::standardIcon(icon, option, widget);
    }
  }

 private:
  static QIcon chevronIcon(Qt::ArrowType direction) {
    constexpr int kPixels = 48;
    constexpr int kUnits = 12;
    QPixmap picture(kPixels, kPixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setWindow(0, 0, kUnits, kUnits);
    drawChevron(painter, QRect(0, 0, kUnits, kUnits), direction, true);
    painter.end();
    return picture;
  }

  /// The text line of a spin box or combo box, which draws the frame itself.
  static bool isPartOfField(const QWidget* line) {
    const QWidget* owner = line ? line->parentWidget() : nullptr;
    return qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner);
  }

  void drawButtonLabel(QStyleOptionButton button, QPainter* painter, const QWidget* widget) const {
    if (isDefaultButton(button)) button.palette.setColor(QPalette::ButtonText, Qt::white);
    QProxyStyle::drawControl(CE_PushButtonLabel, &button, painter, widget);
  }

  static void drawMenuTitle(const QStyleOptionMenuItem& title, QPainter* painter) {
    painter->fillRect(title.rect, toQColor(theme::kPanel));
    if (title.state & State_Selected)
      drawRoundedBox(*painter, title.rect.adjusted(1, 2, -1, -2), theme::kSelection, kTransparent);
    painter->setPen(toQColor(isEnabled(title) ? theme::kText : kDisabledText));
    painter->drawText(title.rect, Qt::AlignCenter | Qt::TextShowMnemonic, title.text);
  }

  static void drawSlider(const QStyleOptionSlider& slider, const QRect& handle, QPainter* painter) {
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const QRectF area(slider.rect);
    const QPointF knob = horizontal ? QPointF(QRectF(handle).center().x(), area.center().y())
                                    : QPointF(area.center().x(), QRectF(handle).center().y());
    QRectF groove = horizontal ? QRectF(area.left() + 2, knob.y() - 2, area.width() - 4, 4)
                               : QRectF(knob.x() - 2, area.top() + 2, 4, area.height() - 4);
    const Color accent = isEnabled(slider) ? theme::kAccent : kOutline;
    fillPill(*painter, groove, kGroove);
    horizontal ? groove.setRight(knob.x()) : groove.setBottom(knob.y());
    fillPill(*painter, groove, accent);

    const Smoothing smoothing(*painter);
    painter->setPen(roundPen(accent, 2));
    painter->setBrush(toQColor(isHovered(slider) || hasKeyboardFocus(slider) ? theme::kSelection : kWhite));
    painter->drawEllipse(knob, 6.5, 6.5);
  }

  /// A scroll bar without arrows.
  static QRect scrollBarPart(const QStyleOptionSlider& bar, SubControl part) {
    constexpr int kShortestThumb = 28;
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const int length = horizontal ? bar.rect.width() : bar.rect.height();
    const qint64 whole = std::max<qint64>(1, qint64{bar.maximum} - bar.minimum + bar.pageStep);
    const int thumb =
        std::min(length, std::max(kShortestThumb, static_cast<int>(qint64{length} * bar.pageStep / whole)));
    const int start =
        sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);
    const auto span = [&](int from, int size) {
      return horizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
      case SC_ScrollBarGroove: return span(0, length);
      case SC_ScrollBarSlider: return span(start, thumb);
      case SC_ScrollBarSubPage: return span(0, start);
      case SC_ScrollBarAddPage: return span(start + thumb, length - start - thumb);
      default: return {};
    }
  }
};

/// Every role is set, so that nothing comes from a dark desktop.
QPalette lightPalette() {
  QPalette palette(toQColor(theme::kPanel), toQColor(theme::kWindow));
  const std::pair<QPalette::ColorRole, Color> colors[] = {
      {QPalette::Window, theme::kWindow},
      {QPalette::WindowText, theme::kText},
      {QPalette::Base, kWhite},
      {QPalette::AlternateBase, theme::kPanel},
      {QPalette::Text, theme::kText},
      {QPalette::PlaceholderText, kDisabledText},
      {QPalette::Button, kWhite},
      {QPalette::ButtonText, theme::kText},
      {QPalette::Highlight, theme::kSelection},
      {QPalette::HighlightedText, theme::kText},
      {QPalette::ToolTipBase, kWhite},
      {QPalette::ToolTipText, theme::kText},
      {QPalette::Link, theme::kAccent},
      {QPalette::LinkVisited, theme::kHeading},
  };
  for (const auto& [role, color] : colors) palette.setColor(role, toQColor(color));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, toQColor(kDisabledText));
  }
  for (auto role : {QPalette::Base, QPalette::Button})
    palette.setColor(QPalette::Disabled, role, toQColor(theme::kPanel));
  return palette;
}

}  // namespace

void installStyle() {
  QApplication::setStyle(new Style);
  QApplication::setPalette(lightPalette());
  QToolTip::setPalette(lightPalette());
  QApplication::setFont(toQFont({.size = 9}));
}

void drawRoundedBox(QPainter& painter, const QRect& box, Color fill, Color outline) {
  const Smoothing smoothing(painter);
  painter.setPen(toQColor(outline));
  painter.setBrush(toQColor(fill));
  painter.drawRoundedRect(onPixelCenters(box), kRadius, kRadius);
}

void drawCheckBox(QPainter& painter, const QRect& box, bool checked, bool enabled, bool highlighted) {
  const Smoothing smoothing(painter);
  const Color accent = !enabled ? kOutline : highlighted && checked ? theme::kHeading : theme::kAccent;
  painter.setPen(toQColor(checked || highlighted || !enabled ? accent : kIndicatorOutline));
  painter.setBrush(toQColor(checked ? accent : kWhite));
  painter.drawRoundedRect(onPixelCenters(box), 3, 3);
  if (!checked) return;
  const auto at = [&](double x, double y) { return QPointF(box.x() + x * box.width(), box.y() + y * box.height()); };
  const QPointF tick[] = {at(0.26, 0.52), at(0.43, 0.69), at(0.75, 0.33)};
  painter.setPen(roundPen(kWhite, 1.7));
  painter.drawPolyline(tick, std::size(tick));
}

void drawChevron(QPainter& painter, const QRectF& box, Qt::ArrowType direction, bool enabled) {
  const Smoothing smoothing(painter);
  painter.translate(box.center());
  painter.rotate(direction == Qt::DownArrow   ? 0
                 : direction == Qt::UpArrow   ? 180
                 : direction == Qt::LeftArrow ? 90
                                              : 270);
  const QPointF chevron[] = {{-3.2, -1.6}, {0, 1.6}, {3.2, -1.6}};
  painter.setPen(roundPen(enabled ? theme::kMutedText : theme::kBorder, 1.4));
  painter.drawPolyline(chevron, std::size(chevron));
}

int groupTitleHeight(const QWidget& widget, const std::string& title) {
  return title.empty() ? 1 : kGroupTitleCorner.y() + widget.fontMetrics().height() - 1;
}

int groupTitleWidth(const QWidget& widget, const std::string& title) {
  return QFontMetrics(titleFont(widget)).horizontalAdvance(QString::fromStdString(title)) + 2 * kGroupTitleCorner.x();
}

void drawGroup(QPainter& painter, const QWidget& widget, const std::string& title, std::optional<Color> background) {
  drawRoundedBox(painter, widget.rect(), background.value_or(kTransparent), theme::kBorder);
  painter.setFont(titleFont(widget));
  painter.setPen(toQColor(widget.isEnabled() ? theme::kHeading : kDisabledText));
  painter.drawText(QRect(kGroupTitleCorner, widget.size()), Qt::AlignTop, QString::fromStdString(title));
}

void drawFrame(QPainter& painter, const QRect& box, Color color) {
  const QRect sides[] = {{box.left(), box.top(), box.width(), 1},
                         {box.left(), box.bottom(), box.width(), 1},
                         {box.left(), box.top(), 1, box.height()},
                         {box.right(), box.top(), 1, box.height()}};
  for (const QRect& side : sides) painter.fillRect(side, toQColor(color));
}

}  // namespace ui
