#pragma once

#include "platform/ui/qt/peer.h"

class QScrollBar;

namespace ui {

/// A viewport with scroll bars where they are needed. Unlike the toolkit's scroll area it is right at once, without the
/// event loop and before it is shown.
class ScrollFrame : public QWidget {
 public:
  ScrollFrame();

  /// Asks for the content's size and arranges the bars.
  void refresh();
  QPoint offset() const;
  void setOffset(QPoint offset);
  /// Scrolls as little as possible to bring a part of the content clear of the edges and of a `frozen` top-left corner.
  void reveal(const QRect& part, QSize frozen);
  void setLineStep(int pixels);

  PaintedWidget* const viewport;
  bool bordered = true;
  std::function<QSize(QSize viewportSize)> contentSize;
  Handler onScroll;
  std::function<void(const QMouseEvent&)> onMouse;
  /// These return whether they have used the key.
  std::function<bool(const QKeyEvent&)> onKey;
  std::function<bool(bool forwards)> onTab;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QScrollBar* const horizontal_;
  QScrollBar* const vertical_;
};

/// A list or grid: it draws its content into a ScrollFrame.
class ScrollingPeer : public Peer {
 public:
  ScrollingPeer(ControlKind kind, CaptionPlace captionPlace);

  QWidget* surface() const override { return frame->viewport; }
  void setTrait(Trait trait) override;
  /// Cheap: the scroll bars follow from the event loop, or when ensureScrolling() is called.
  void contentChanged();
  virtual void ensureScrolling();

  ScrollFrame* const frame;

 protected:
  void arrange() override;
  virtual QSize measureContent(QSize viewportSize) = 0;
  virtual void paint(QPainter& painter) = 0;
  virtual void mouse(const QMouseEvent& event) = 0;
  virtual bool key(const QKeyEvent& event) = 0;

 private:
  bool scrollingDirty_ = false;
  QSize arrangedSize_;
  QFont arrangedFont_;
};

}  // namespace ui
