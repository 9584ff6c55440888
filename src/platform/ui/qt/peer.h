// The toolkit's side of the controls.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "platform/ui/control.h"
#include "platform/ui/driver.h"
#include "platform/ui/qt/event_loop.h"

class QPainter;

namespace ui {

class ContainerPeer;
class FormPeer;

/// The height of buttons and one-line fields in the standard font.
inline constexpr int kFieldHeight = 26;
/// As a limit to a width: none.
inline constexpr int kUnlimited = 1 << 20;

/// What a control's options say about its place.
struct Placement {
  Dock dock = Dock::None;
  std::optional<QPoint> position;
  bool centered = false;
  int width = kAuto;
  int height = kAuto;
  int grow = kAuto;

  bool flows() const { return dock == Dock::None && !position && !centered; }
  int extent(Qt::Orientation axis) const { return axis == Qt::Horizontal ? width : height; }
};

/// How a kind of control uses room beyond its natural size.
enum class Stretch {
  Never,
  NarrowColumn,  ///< Fills the width of a side panel, but not that of a whole window.
  Column,        ///< Fills the width of any column.
  Everywhere,    ///< Takes a share of the spare room in both directions.
};

enum class CaptionPlace { Inside, Before, Above };

/// The options that only some kinds of control understand.
enum class Trait {
  ReadOnly,
  Editable,
  UpperCase,
  NoWrap,
  WrapAnywhere,
  Sorted,
  MultiSelect,
  Vertical,
  TabsBelow,
  Framed,
  Borderless
};

/// A widget whose whole look is one function. It keeps mouse clicks from its parent.
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(QWidget* parent = nullptr);

  std::function<void(QPainter&)> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
};

class Peer {
 public:
  /// Takes over the widget.
  Peer(ControlKind kind, QWidget* widget, Stretch stretch, CaptionPlace captionPlace = CaptionPlace::Inside);
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  virtual ~Peer();

  /// Expires with the peer, which any handler may destroy.
  std::weak_ptr<Peer> weak() const { return self_; }
  /// Runs a handler for an event from the toolkit. The peer may be gone afterwards.
  void dispatch(const Handler& handler) const;
  void joinParent(ContainerPeer& newParent);
  void leaveParent();
  virtual ContainerPeer* asContainer() { return nullptr; }
  /// The widget that gets the mouse events.
  virtual QWidget* surface() const { return widget; }
  bool showing() const;
  /// Whether it and all its parents are enabled.
  bool usable() const { return widget->isEnabled(); }

  // Layout

  /// The size it asks for without its caption, if it can be at most `widthLimit` wide. Fixed extents are applied.
  QSize preferredSize(int widthLimit);
  /// Has the form laid out again, because the size that this control asks for may have changed.
  void invalidateLayout();
  /// The same for a change of font, which reaches the children too.
  void invalidateDeep();
  /// Visible, and not on a tab in the background.
  bool takesPart() const { return visible && !backgroundPage; }
  virtual bool expands(Qt::Orientation) const { return stretch == Stretch::Everywhere; }
  /// How narrow a crowded row may make it.
  virtual int leastWidth(int naturalWidth) const;
  /// The size of the caption outside the widget; empty if there is none.
  virtual QSize captionSize(int widthLimit) const;
  void place(const QRect& area, const QRect& captionArea = {});
  virtual void paintCaption(QPainter& painter, const QRect& area) const;

  // Reactions

  virtual void captionChanged();
  virtual void backgroundChanged();
  virtual void setTrait(Trait trait);
  virtual void setAlign(Align newAlign);
  /// The widget that Tab gives the focus to; null if Tab passes the control by.
  virtual QWidget* tabStop() const { return widget->focusPolicy() & Qt::TabFocus ? widget.data() : nullptr; }
  /// Whether the control needs the key for editing, so that no shortcut may take it.
  virtual bool needsKey(const KeyEvent&) const { return false; }
  /// Runs the paint handler; called from the event loop while `stale` is set.
  virtual void paintNow() {}
  void markStale();

  // For the driver

  virtual void describe(ControlInfo&) {}
  /// These act as the user would, and return false if the control cannot do that.
  virtual bool userSet(const std::string&) { return false; }
  virtual bool userSelect(int) { return false; }
  virtual bool userClick() { return false; }
  virtual bool userEditCell(int, int, const std::string&) { return false; }
  /// Where a click hits what is current in the control.
  virtual QPoint focusPoint() { return surface()->rect().center(); }

  const ControlKind kind;
  const Stretch stretch;
  const CaptionPlace captionPlace;
  Control* control = nullptr;
  ContainerPeer* parent = nullptr;
  FormPeer* form = nullptr;
  QPointer<QWidget> widget;
  QPointer<PaintedWidget> captionWidget;

  std::string caption;
  /// "Symbol" or "Wingdings" where the control's font is one of them, whose characters a label shows as Unicode.
  std::string translatedFamily;
  std::string hint;
  std::string name;
  Placement placement;
  FieldRule fieldRule;
  Align align = Align::Left;
  std::optional<Color> background;
  bool visible = true;
  bool enabled = true;
  bool framed = false;
  bool backgroundPage = false;
  bool isDefault = false;  ///< A button that Enter presses.
  /// The spin button beside an edit, which Up and Down in the edit press.
  std::weak_ptr<Peer> stepper;
  bool isFiller = false;  ///< It only takes up room.
  bool stale = false;     ///< Its paint handler is due.
  bool painting = false;  ///< Its paint handler is running.
  QRect bounds;           ///< In the parent, as last laid out.
  QSize reportedSize;     ///< As onResize last saw it.
  PopupMenu* popupMenu = nullptr;
  const Handler* onClick = nullptr;  ///< For controls whose widget knows no clicks of its own.

 protected:
  /// The size that the content needs.
  virtual QSize naturalSize(int widthLimit);
  /// Called when the layout has set `bounds`.
  virtual void arrange() {}
  /// Brings the widgets that show the caption outside the control into being, or up to date.
  void updateCaptionWidget();
  /// Runs a paint handler with `painting` set. The peer may be gone afterwards.
  void whilePainting(const Handler& paint);

 private:
  std::shared_ptr<Peer> self_;
  std::vector<std::pair<int, QSize>> sizeByLimit_;
};

enum class Flow { Column, Row, Table };

class ContainerPeer : public Peer {
 public:
  ContainerPeer(ControlKind kind, QWidget* widget);
  ~ContainerPeer() override;

  ContainerPeer* asContainer() override { return this; }
  bool expands(Qt::Orientation axis) const override;
  void backgroundChanged() override { widget->update(); }
  /// The widget that holds the children's.
  virtual QWidget* childHost() const { return widget; }
  /// The room that frame, title or tabs take from the children.
  virtual QMargins frameMargins() const { return {}; }
  /// The margin around flowing children if none was given.
  virtual int standardPadding() const { return 8; }
  /// Scrolls, if the container can, so that a widget inside it comes into view.
  virtual void bringIntoView(const QWidget&) {}

  std::vector<Control*> children;
  Flow flow = Flow::Column;
  int tableColumns = 1;
  int padding = kAuto;
  int spacing = 6;

 protected:
  QSize naturalSize(int widthLimit) override;
  void arrange() override;
};

/// A peer for one of the toolkit's widgets, which `view` gives with its type.
template <class Widget>
class WidgetPeer : public Peer {
 public:
  WidgetPeer(ControlKind kind, Stretch stretch, CaptionPlace captionPlace = CaptionPlace::Inside)
      : Peer(kind, new Widget, stretch, captionPlace), view(static_cast<Widget*>(widget.data())) {}

  Widget* const view;
};

template <class P>
P& peerOf(const Control& control) {
  return static_cast<P&>(control.peer());
}

/// Calls `visit` for a peer and everything in it, in the order of declaration.
void forEachPeer(Peer& root, const std::function<void(Peer&)>& visit);
/// The peer that a widget is, or is part of; null if there is none.
Peer* peerAt(const QWidget* widget);

/// What a choice held before the change that the user is making, which its handler may set back. After a change by
/// the program it is the program's value, so that a handler sees that nothing has changed on the user's side.
template <class Value>
class ChoiceMemory {
 public:
  explicit ChoiceMemory(Value value = {}) : before_(value), now_(value) {}
  /// Called for each change before its handler runs.
  void changed(Value value) { muted() ? set(value) : chosen(value); }
  void set(Value value) { before_ = now_ = value; }
  void chosen(Value value) { before_ = std::exchange(now_, value); }
  Value before() const { return before_; }

 private:
  Value before_, now_;
};

/// Calls a handler for a change made from code. Exceptions go to the caller.
inline void fire(Handler handler) {
  if (handler) handler();
}

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
/// For buttons, tabs and menus, where a single & would mark an access key.
inline QString literal(std::string_view text) { return qs(text).replace(u'&', QStringLiteral("&&")); }
inline QPoint toQPoint(Point point) { return {point.x, point.y}; }
Qt::Alignment toAlignment(Align align);
/// The height of a button or one-line field in the widget's font.
int fieldHeight(const QWidget& widget);
/// The size of a text that is wrapped at `widthLimit`.
QSize measureText(const QWidget& widget, const QString& text, int widthLimit);
/// Whether the key belongs to typing in a one-line field.
bool isTypingKey(const KeyEvent& event);
/// Fills in the items of a list or choice, and the current one.
void describeChoice(ControlInfo& info, std::vector<std::string> items, int index);
/// The whole text as a number, with a decimal comma or point.
std::optional<double> parseNumber(const std::string& text);
/// "1", "0" and their usual synonyms.
std::optional<bool> parseSwitch(const std::string& text);

}  // namespace ui
