#include "platform/ui/panels.h"

#include <QPainter>
#include <QTabBar>

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/layout.h"
#include "platform/ui/qt/scroll_frame.h"
#include "platform/ui/qt/style.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

constexpr int kCaptionInset = 8;

PaintedWidget& painted(const Peer& peer) { return static_cast<PaintedWidget&>(*peer.widget); }

void paintBackdrop(QPainter& painter, const Peer& peer) {
  if (peer.background) painter.fillRect(peer.widget->rect(), toQColor(*peer.background));
  if (peer.framed) drawFrame(painter, peer.widget->rect());
}

class PanelPeer : public ContainerPeer {
 public:
  explicit PanelPeer(ControlKind kind = ControlKind::Panel) : ContainerPeer(kind, new PaintedWidget) {
    painted(*this).onPaint = [this](QPainter& painter) { paint(painter); };
  }

  QMargins frameMargins() const override { return framed ? QMargins(1, 1, 1, 1) : edgeMargins(); }
  int standardPadding() const override { return bare && placement.flows() && !framed && !background ? 0 : 8; }

  void setAlign(Align newAlign) override {
    captionAlign_ = newAlign;
    ContainerPeer::setAlign(newAlign);
  }

  void describe(ControlInfo& info) override {
    info.clipped |= !caption.empty() && captionExtent().width() > captionArea().width();
  }

  bool bare = false;   ///< Without a margin of its own inside a flow.
  bool edged = false;  ///< With a line towards the area it is docked beside.

 protected:
  QSize naturalSize(int widthLimit) override {
    const QSize children = ContainerPeer::naturalSize(widthLimit);
    return caption.empty() ? children : children.expandedTo(captionExtent() + QSize(2 * kCaptionInset, 10));
  }

  virtual void paint(QPainter& painter) {
    paintBackdrop(painter, *this);
    const QRegion edge = QRegion(widget->rect()) - widget->rect().marginsRemoved(edgeMargins());
    for (const QRect& line : edge) painter.fillRect(line, toQColor(theme::kBorder));
    if (caption.empty()) return;
    painter.setFont(captionFont());
    painter.setPen(captionColor());
    const QRect area = captionArea();
    const bool oneLine = caption.find('\n') == std::string::npos;
    painter.drawText(
        area, toAlignment(captionAlign_) | Qt::AlignVCenter,
        oneLine ? painter.fontMetrics().elidedText(qs(caption), Qt::ElideRight, area.width() + 1) : qs(caption));
  }

  virtual QFont captionFont() const { return widget->font(); }
  virtual QColor captionColor() const { return widget->palette().color(QPalette::WindowText); }
  QSize captionExtent() const { return QFontMetrics(captionFont()).size(0, qs(caption)); }

  /// The whole width if the caption is clear of the children there, else the widest gap between them.
  QRect captionArea() const {
    const QRect whole = widget->rect();
    QRegion gaps(whole);
    for (const Control* child : children) {
      const Peer& peer = child->peer();
      if (!peer.takesPart() || peer.isFiller) continue;
      const QRect taken = peer.captionWidget ? peer.bounds | peer.captionWidget->geometry() : peer.bounds;
      gaps -= QRect(taken.left(), 0, taken.width(), whole.height());
    }
    QRect widest;
    for (const QRect& gap : gaps) {
      if (gap.width() > widest.width()) widest = gap;
    }
    const int width = captionExtent().width();
    const int inset = std::clamp((widest.width() - width) / 2, 0, kCaptionInset);
    const QRect middle((whole.width() - width) / 2 - inset, 0, width + 2 * inset, whole.height());
    const bool useWhole = widest.isEmpty() || (captionAlign_ == Align::Center && widest.contains(middle));
    return (useWhole ? whole : widest).adjusted(inset, 0, -inset, 0);
  }

  void arrange() override {
    ContainerPeer::arrange();
    if (!caption.empty()) widget->update();
  }

 private:
  QMargins edgeMargins() const {
    const Dock dock = edged ? placement.dock : Dock::None;
    return {dock == Dock::Right, dock == Dock::Bottom, dock == Dock::Left, dock == Dock::Top};
  }

  Align captionAlign_ = Align::Center;
};

std::unique_ptr<PanelPeer> makeFlow(Flow flow, int columns = 1) {
  auto peer = std::make_unique<PanelPeer>();
  peer->flow = flow;
  peer->tableColumns = std::max(columns, 1);
  peer->bare = true;
  return peer;
}

std::unique_ptr<PanelPeer> makeSidePanel() {
  auto peer = std::make_unique<PanelPeer>();
  peer->background = theme::kPanel;
  peer->edged = true;
  return peer;
}

class ToolBarPeer : public PanelPeer {
 public:
  ToolBarPeer() {
    background = theme::kPanel;
    edged = true;
    flow = Flow::Row;
    spacing = 2;
    placement.dock = Dock::Top;
  }

  int standardPadding() const override { return 3; }

 protected:
  QFont captionFont() const override {
    QFont font = widget->font();
    font.setBold(true);
    font.setPixelSize(std::max(font.pixelSize(), 15));
    return font;
  }

  QColor captionColor() const override { return toQColor(theme::kHeading); }
};

class GroupPeer : public PanelPeer {
 public:
  GroupPeer() : PanelPeer(ControlKind::Group) {}

  QMargins frameMargins() const override { return {1, groupTitleHeight(*widget, caption), 1, 1}; }
  void describe(ControlInfo& info) override { info.clipped |= groupTitleWidth(*widget, caption) > bounds.width(); }

 protected:
  QSize naturalSize(int widthLimit) override {
    return ContainerPeer::naturalSize(widthLimit).expandedTo({groupTitleWidth(*widget, caption), 0});
  }

  void paint(QPainter& painter) override { drawGroup(painter, *widget, caption, background); }
};

class ScrollBoxPeer : public ContainerPeer {
 public:
  ScrollBoxPeer()
      : ContainerPeer(ControlKind::Panel, new ScrollFrame),
        frame(static_cast<ScrollFrame*>(widget.data())),
        content_(new PaintedWidget(frame->viewport)) {
    frame->bordered = false;
    frame->onScroll = [this] { content_->move(-frame->offset()); };
    frame->contentSize = [this](QSize view) {
      contentSize_ = measureChildren(*this, view.width()).expandedTo(view);
      return contentSize_;
    };
    content_->onPaint = [this](QPainter& painter) {
      if (background) painter.fillRect(content_->rect(), toQColor(*background));
    };
  }

  QWidget* childHost() const override { return content_; }
  QWidget* surface() const override { return content_; }
  bool expands(Qt::Orientation) const override { return true; }
  void setTrait(Trait trait) override { frame->bordered |= trait == Trait::Framed; }
  void bringIntoView(const QWidget& part) override {
    frame->reveal({part.mapTo(content_, QPoint()), part.size()}, {0, 0});
  }

  ScrollFrame* const frame;

 protected:
  QSize naturalSize(int widthLimit) override {
    constexpr int kNaturalHeight = 200;
    constexpr int kRoomForBar = 14;
    return (ContainerPeer::naturalSize(widthLimit) + QSize(kRoomForBar, 2)).boundedTo({widthLimit, kNaturalHeight});
  }

  void arrange() override {
    frame->refresh();
    content_->setGeometry({-frame->offset(), contentSize_});
    placeChildren(*this, content_->rect());
  }

 private:
  PaintedWidget* const content_;
  QSize contentSize_;
};

class TabsPeer : public ContainerPeer {
 public:
  TabsPeer() : ContainerPeer(ControlKind::Tabs, new PaintedWidget), bar(new QTabBar(widget)) {
    bar->setExpanding(false);
    bar->setDrawBase(false);
    bar->setElideMode(Qt::ElideNone);
    bar->setFocusPolicy(Qt::TabFocus);
    painted(*this).onPaint = [this](QPainter& painter) {
      paintBackdrop(painter, *this);
      const int line = below_ ? widget->height() - bar->height() : bar->height() - 1;
      painter.fillRect(0, line, widget->width(), 1, toQColor(theme::kBorder));
    };
  }

  void setTrait(Trait trait) override {
    if (trait != Trait::TabsBelow) {
      ContainerPeer::setTrait(trait);
      return;
    }
    below_ = true;
    bar->setShape(QTabBar::RoundedSouth);
    invalidateLayout();
  }

  QWidget* tabStop() const override { return bar; }

  QMargins frameMargins() const override {
    const int tabs = bar->sizeHint().height();
    return below_ ? QMargins(0, 0, 0, tabs) : QMargins(0, tabs, 0, 0);
  }
  int standardPadding() const override { return 6; }

  void addTab(std::string_view text, Peer* page) {
    const Muted muted;
    captions.emplace_back(text);
    pages_.push_back(page ? page->weak() : std::weak_ptr<Peer>());
    bar->addTab(literal(text));
    showCurrentPage();
  }

  void removeTabs() {
    const Muted muted;
    while (bar->count() > 0) bar->removeTab(0);
    captions.clear();
    pages_.clear();
  }

  void showCurrentPage() {
    for (int i = 0; i < std::ssize(pages_); ++i) {
      if (Peer* page = pages_[i].lock().get()) page->backgroundPage = i != bar->currentIndex();
    }
    invalidateLayout();
  }

  void describe(ControlInfo& info) override { describeChoice(info, captions, bar->currentIndex()); }

  bool userSelect(int index) override {
    if (!bar->isTabVisible(index)) return false;
    bar->setCurrentIndex(index);
    return true;
  }

  QTabBar* const bar;
  std::vector<std::string> captions;
  bool below_ = false;

 protected:
  /// Room for the largest page, so that nothing jumps when the tab changes.
  QSize naturalSize(int widthLimit) override {
    QSize size = ContainerPeer::naturalSize(widthLimit).expandedTo({std::min(bar->sizeHint().width(), widthLimit), 0});
    for (const auto& weakPage : pages_) {
      if (Peer* page = weakPage.lock().get())
        size = size.expandedTo(page->preferredSize(widthLimit).grownBy(frameMargins()));
    }
    return size;
  }

  void arrange() override {
    if (below_) {
      const int tabs = frameMargins().bottom();
      bar->setGeometry(0, bounds.height() - tabs, bounds.width(), tabs);
    } else {
      bar->setGeometry(0, 0, bounds.width(), frameMargins().top());
    }
    ContainerPeer::arrange();
  }

 private:
  std::vector<std::weak_ptr<Peer>> pages_;
};

class LabelPeer : public WidgetPeer<PaintedWidget> {
 public:
  LabelPeer() : WidgetPeer(ControlKind::Label, Stretch::Column) {
    view->onPaint = [this](QPainter& painter) {
      paintBackdrop(painter, *this);
      const int flags = Qt::TextExpandTabs | Qt::AlignVCenter | (wraps_ ? Qt::TextWordWrap : 0);
      painter.drawText(view->rect().marginsRemoved(inset()), flags | static_cast<int>(toAlignment(align)), shown());
    };
  }

  void backgroundChanged() override { captionChanged(); }

  void setTrait(Trait trait) override {
    wraps_ &= trait != Trait::NoWrap;
    Peer::setTrait(trait);
    invalidateLayout();
  }

  int leastWidth(int naturalWidth) const override {
    constexpr int kNarrowestParagraph = 200;
    return wraps_ && placement.width == kAuto ? std::min(naturalWidth, kNarrowestParagraph) : naturalWidth;
  }

  void describe(ControlInfo& info) override {
    const QSize needed = naturalSize(bounds.width());
    info.clipped |= !caption.empty() && (needed.width() > bounds.width() + 1 || needed.height() > bounds.height() + 2);
  }

 protected:
  QSize naturalSize(int widthLimit) override {
    const int limit = wraps_ ? widthLimit - 2 * inset().left() : kUnlimited;
    return measureText(*view, shown(), std::max(limit, 1)).grownBy(inset());
  }

 private:
  /// The caption as it is drawn: the characters of the Symbol and Wingdings fonts as their Unicode equivalents.
  QString shown() const {
    return translatedFamily.empty() ? qs(caption) : displayText({.name = translatedFamily}, caption);
  }
  QMargins inset() const { return framed || background ? QMargins(6, 3, 6, 3) : QMargins(); }

  bool wraps_ = true;
};

/// A separator or spacer, which takes its direction from the flow it stands in.
class FillerPeer : public WidgetPeer<PaintedWidget> {
 public:
  FillerPeer(int pixels, bool line) : WidgetPeer(ControlKind::Panel, Stretch::Column), pixels_(pixels), line_(line) {
    isFiller = !line;
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!line) return;
    view->onPaint = [this](QPainter& painter) {
      const QRect box = view->rect();
      painter.fillRect(
          inRow() ? QRect(box.width() / 2, 0, 1, box.height()) : QRect(0, box.height() / 2, box.width(), 1),
          toQColor(theme::kBorder));
    };
  }

  bool expands(Qt::Orientation axis) const override { return pixels_ == kAuto && inRow() == (axis == Qt::Horizontal); }

 protected:
  QSize naturalSize(int) override {
    const QSize size(std::max(pixels_, 0), line_ ? 18 : 1);
    return inRow() ? size : size.transposed();
  }

 private:
  bool inRow() const { return parent && parent->flow != Flow::Column; }

  int pixels_;
  bool line_;
};

}  // namespace

Panel::Panel(Container& parent, std::unique_ptr<Peer> peer, const Options& options)
    : Container(&parent, std::move(peer)) {
  apply(options);
}

Panel::Panel(Container& parent, const Options& options) : Panel(parent, std::make_unique<PanelPeer>(), options) {}

Panel::Panel(Container& parent, std::string_view caption, const Options& options) : Panel(parent, options) {
  setCaption(caption);
}

SidePanel::SidePanel(Container& parent, const Options& options) : Panel(parent, makeSidePanel(), options) {}
Column::Column(Container& parent, const Options& options) : Panel(parent, makeFlow(Flow::Column), options) {}
Row::Row(Container& parent, const Options& options) : Panel(parent, makeFlow(Flow::Row), options) {}

Table::Table(Container& parent, int columns, const Options& options)
    : Panel(parent, makeFlow(Flow::Table, columns), options) {}

ToolBar::ToolBar(Container& parent, const Options& options) : Panel(parent, std::make_unique<ToolBarPeer>(), options) {}

GroupBox::GroupBox(Container& parent, std::string_view caption, const Options& options)
    : Panel(parent, std::make_unique<GroupPeer>(), options) {
  setCaption(caption);
}

ScrollBox::ScrollBox(Container& parent, const Options& options)
    : Panel(parent, std::make_unique<ScrollBoxPeer>(), options) {}

Point ScrollBox::scrollPosition() const {
  const QPoint offset = peerOf<ScrollBoxPeer>(*this).frame->offset();
  return {offset.x(), offset.y()};
}

void ScrollBox::scrollTo(Point position) {
  peer().form->ensureLayout();
  peerOf<ScrollBoxPeer>(*this).frame->setOffset(toQPoint(position));
}

Tabs::Tabs(Container& parent, const Options& options) : Tabs(parent, {}, {}, options) {}

Tabs::Tabs(Container& parent, const std::vector<std::string>& captions, Handler onChange, const Options& options)
    : Container(&parent, std::make_unique<TabsPeer>()), onChange(std::move(onChange)) {
  auto& tabs = peerOf<TabsPeer>(*this);
  setTabs(captions);
  apply(options);
  QObject::connect(tabs.bar, &QTabBar::currentChanged, [this, &tabs] {
    tabs.showCurrentPage();
    tabs.dispatch(this->onChange);
  });
}

int Tabs::count() const { return peerOf<TabsPeer>(*this).bar->count(); }
int Tabs::index() const { return peerOf<TabsPeer>(*this).bar->currentIndex(); }

void Tabs::setIndex(int index) {
  const Muted muted;
  peerOf<TabsPeer>(*this).bar->setCurrentIndex(index);
}

std::string Tabs::tabCaption(int index) const {
  return index >= 0 && index < count() ? peerOf<TabsPeer>(*this).captions[index] : std::string();
}

void Tabs::setTabs(const std::vector<std::string>& captions) {
  auto& tabs = peerOf<TabsPeer>(*this);
  tabs.removeTabs();
  for (const std::string& caption : captions) tabs.addTab(caption, nullptr);
}

void Tabs::setTabVisible(int index, bool visible) {
  const Muted muted;
  peerOf<TabsPeer>(*this).bar->setTabVisible(index, visible);
  peerOf<TabsPeer>(*this).showCurrentPage();
}

TabPage::TabPage(Tabs& tabs, std::string_view caption, const Options& options) : Panel(tabs, dockClient() | options) {
  peerOf<TabsPeer>(tabs).addTab(caption, &peer());
}

Label::Label(Container& parent, std::string_view caption, const Options& options)
    : Control(&parent, std::make_unique<LabelPeer>()) {
  peer().onClick = &onClick;
  setCaption(caption);
  apply(options);
}

Heading::Heading(Container& parent, std::string_view caption, const Options& options)
    : Label(parent, caption, bold() | textColor(theme::kHeading) | options) {}

Separator::Separator(Container& parent, const Options& options)
    : Control(&parent, std::make_unique<FillerPeer>(7, true)) {
  apply(options);
}

Spacer::Spacer(Container& parent, int pixels) : Control(&parent, std::make_unique<FillerPeer>(pixels, false)) {}

}  // namespace ui
