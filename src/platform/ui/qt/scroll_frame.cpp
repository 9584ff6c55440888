#include "platform/ui/qt/scroll_frame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/style.h"

namespace ui {
namespace {

class Viewport : public PaintedWidget {
 public:
  explicit Viewport(ScrollFrame* frame) : PaintedWidget(frame), frame_(frame) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { forward(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { forward(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { forward(*event); }

 private:
  void forward(const QMouseEvent& event) const {
    if (frame_->onMouse) frame_->onMouse(event);
  }

  ScrollFrame* frame_;
};

void setUpBar(QScrollBar& bar, bool needed, const QRect& place, int content, int view) {
  bar.setGeometry(place);
  bar.setVisible(needed);
  bar.setPageStep(std::max(view, 1));
  bar.setRange(0, std::max(0, content - view));
}

int revealed(int offset, int start, int size, int frozen, int view) {
  return std::min(start - frozen, std::max(offset, start + size - view));
}

}  // namespace

ScrollFrame::ScrollFrame()
    : viewport(new Viewport(this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->hide();
    bar->setRange(0, 0);
    bar->setSingleStep(20);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      viewport->update();
      if (onScroll) onScroll();
    });
  }
}

void ScrollFrame::refresh() {
  const int border = bordered ? 1 : 0;
  const int bar = vertical_->sizeHint().width();
  const QRect inner = rect().adjusted(border, border, -border, -border);
  QRect view = inner;
  QSize content;
  // One bar can make the other necessary.
  for (QRect measured; view != measured || !content.isValid();) {
    measured = view;
    content = contentSize(view.size().expandedTo({0, 0})).expandedTo({0, 0});
    if (content.height() > view.height()) view.setWidth(inner.width() - bar);
    if (content.width() > measured.width() && view == measured) view.setHeight(inner.height() - bar);
  }
  viewport->setGeometry(view);
  setUpBar(*horizontal_, view.height() < inner.height(), {view.left(), view.bottom() + 1, view.width(), bar},
           content.width(), view.width());
  setUpBar(*vertical_, view.width() < inner.width(), {view.right() + 1, view.top(), bar, view.height()},
           content.height(), view.height());
  viewport->update();
}

QPoint ScrollFrame::offset() const { return {horizontal_->value(), vertical_->value()}; }

void ScrollFrame::setOffset(QPoint offset) {
  horizontal_->setValue(offset.x());
  vertical_->setValue(offset.y());
}

void ScrollFrame::reveal(const QRect& part, QSize frozen) {
  setOffset({revealed(offset().x(), part.x(), part.width(), frozen.width(), viewport->width()),
             revealed(offset().y(), part.y(), part.height(), frozen.height(), viewport->height())});
}

void ScrollFrame::setLineStep(int pixels) { vertical_->setSingleStep(pixels); }

void ScrollFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The border shows where the keyboard is, as the frame of a field does.
  if (bordered) drawFrame(painter, rect(), hasFocus() ? theme::kAccent : kOutline);
}

void ScrollFrame::focusInEvent(QFocusEvent*) { update(); }

void ScrollFrame::focusOutEvent(QFocusEvent*) { update(); }

void ScrollFrame::wheelEvent(QWheelEvent* event) {
  const bool sideways = std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y());
  QScrollBar* bar = sideways || vertical_->isHidden() ? horizontal_ : vertical_;
  event->ignore();
  if (!bar->isHidden()) bar->event(event);
}

void ScrollFrame::keyPressEvent(QKeyEvent* event) { event->setAccepted(onKey && onKey(*event)); }

bool ScrollFrame::focusNextPrevChild(bool next) { return (onTab && onTab(next)) || QWidget::focusNextPrevChild(next); }

ScrollingPeer::ScrollingPeer(ControlKind kind, CaptionPlace captionPlace)
    : Peer(kind, new ScrollFrame, Stretch::Everywhere, captionPlace), frame(static_cast<ScrollFrame*>(widget.data())) {
  frame->setFocusPolicy(Qt::StrongFocus);
  frame->contentSize = [this](QSize viewportSize) { return measureContent(viewportSize); };
  frame->onScroll = [this] { contentChanged(); };
  frame->onMouse = [this](const QMouseEvent& event) { mouse(event); };
  frame->onKey = [this](const QKeyEvent& event) { return key(event); };
  frame->viewport->onPaint = [this](QPainter& painter) {
    painter.fillRect(frame->viewport->rect(), frame->palette().base());
    paint(painter);
  };
}

void ScrollingPeer::setTrait(Trait trait) {
  if (trait != Trait::Borderless) return;
  frame->bordered = false;
  contentChanged();
}

void ScrollingPeer::contentChanged() {
  if (std::exchange(scrollingDirty_, true)) return;
  postFor(*this, [this] { ensureScrolling(); });
}

void ScrollingPeer::ensureScrolling() {
  if (form) form->ensureLayout();
  if (std::exchange(scrollingDirty_, false)) frame->refresh();
}

void ScrollingPeer::arrange() {
  if (frame->size() == arrangedSize_ && frame->font() == arrangedFont_) return;
  arrangedSize_ = frame->size();
  arrangedFont_ = frame->font();
  frame->refresh();
}

}  // namespace ui
