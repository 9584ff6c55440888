#include "platform/ui/qt/peer.h"

#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/layout.h"

namespace ui {
namespace {

constexpr int kLeastFieldWidth = 52;
constexpr int kLeastAreaWidth = 120;
constexpr int kLargestExtent = 16'000;

std::unordered_map<const QWidget*, Peer*>& peersByWidget() {
  static auto& peers = *new std::unordered_map<const QWidget*, Peer*>;
  return peers;
}

void setShown(QWidget& widget, bool shown) {
  if (widget.isHidden() == shown || !widget.testAttribute(Qt::WA_WState_ExplicitShowHide)) widget.setVisible(shown);
}

}  // namespace

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PaintedWidget::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  onPaint(painter);
}

Peer::Peer(ControlKind kind, QWidget* widget, Stretch stretch, CaptionPlace captionPlace)
    : kind(kind), stretch(stretch), captionPlace(captionPlace), widget(widget), self_(this, [](Peer*) {}) {
  peersByWidget()[widget] = this;
  QObject::connect(widget, &QObject::destroyed, [widget] { peersByWidget().erase(widget); });
}

Peer::~Peer() {
  const Muted muted;
  peersByWidget().erase(widget);
  delete captionWidget;
  delete widget;
}

void Peer::dispatch(const Handler& handler) const { dispatchFor(form, handler); }

void Peer::joinParent(ContainerPeer& newParent) {
  const Muted muted;
  leaveParent();
  parent = &newParent;
  parent->children.push_back(control);
  forEachPeer(*this, [&](Peer& peer) { peer.form = newParent.form; });
  widget->setParent(parent->childHost());
  if (captionWidget) captionWidget->setParent(parent->childHost());
  invalidateDeep();
}

void Peer::leaveParent() {
  if (!parent) return;
  std::erase(parent->children, control);
  parent->invalidateLayout();
  parent = nullptr;
}

bool Peer::showing() const {
  if (!form || !form->isOpen) return false;
  form->ensureLayout();
  for (const Peer* peer = this; peer; peer = peer->parent) {
    if (!peer->takesPart() || peer->bounds.isEmpty()) return false;
  }
  return true;
}

QSize Peer::preferredSize(int widthLimit) {
  if (placement.width != kAuto) widthLimit = placement.width;
  for (const auto& [limit, size] : sizeByLimit_) {
    if (limit == widthLimit) return size;
  }
  const bool fixed = placement.width != kAuto && placement.height != kAuto;
  QSize size = fixed ? QSize() : naturalSize(std::max(widthLimit, 1));
  if (placement.width != kAuto) size.setWidth(placement.width);
  if (placement.height != kAuto) size.setHeight(placement.height);
  size = size.boundedTo({kLargestExtent, kLargestExtent});

  constexpr std::size_t kRememberedSizes = 6;
  if (sizeByLimit_.size() == kRememberedSizes) sizeByLimit_.clear();
  sizeByLimit_.emplace_back(widthLimit, size);
  return size;
}

QSize Peer::naturalSize(int) { return widget->sizeHint(); }

int Peer::leastWidth(int naturalWidth) const {
  if (placement.width != kAuto) return naturalWidth;
  if (expands(Qt::Horizontal)) return std::min(naturalWidth, kLeastAreaWidth);
  return kind == ControlKind::Edit ? std::min(naturalWidth, kLeastFieldWidth) : naturalWidth;
}

void Peer::invalidateLayout() {
  for (Peer* peer = this; peer; peer = peer->parent) peer->sizeByLimit_.clear();
  if (!form) return;
  form->layoutDirty = true;
  if (form->isOpen) scheduleWork();
}

void Peer::invalidateDeep() {
  forEachPeer(*this, [](Peer& peer) { peer.sizeByLimit_.clear(); });
  invalidateLayout();
}

QSize Peer::captionSize(int widthLimit) const {
  if (captionPlace == CaptionPlace::Inside || caption.empty()) return {0, 0};
  return measureText(*captionWidget, qs(caption), widthLimit);
}

void Peer::place(const QRect& area, const QRect& captionArea) {
  bounds = QRect(area.topLeft(), area.size().expandedTo({0, 0}));
  const bool shown = takesPart() && !bounds.isEmpty();
  widget->setGeometry(bounds);
  if (!shown && form) form->handFocusBack(*widget);
  setShown(*widget, shown);
  if (captionWidget) {
    captionWidget->setGeometry(captionArea);
    setShown(*captionWidget, shown && !captionArea.isEmpty());
  }
  arrange();
}

void Peer::paintCaption(QPainter& painter, const QRect& area) const {
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, qs(caption));
}

void Peer::updateCaptionWidget() {
  if (!captionWidget) {
    captionWidget = new PaintedWidget(widget->parentWidget());
    captionWidget->onPaint = [this](QPainter& painter) { paintCaption(painter, captionWidget->rect()); };
    captionWidget->setEnabled(enabled);
  }
  captionWidget->update();
  invalidateLayout();
}

void Peer::captionChanged() {
  widget->setAccessibleName(qs(caption));
  if (captionPlace != CaptionPlace::Inside) return updateCaptionWidget();
  widget->update();
  invalidateLayout();
}

void Peer::backgroundChanged() {
  QPalette palette = widget->palette();
  for (auto role : {QPalette::Base, QPalette::Button}) palette.setColor(role, toQColor(*background));
  widget->setPalette(palette);
}

void Peer::setTrait(Trait trait) {
  if (trait != Trait::Framed) return;
  framed = true;
  widget->update();
  invalidateLayout();
}

void Peer::setAlign(Align newAlign) {
  align = newAlign;
  widget->update();
  invalidateLayout();
}

void Peer::markStale() {
  stale = true;
  if (!form) return;
  form->handlersDue = true;
  if (form->isOpen) scheduleWork();
}

void Peer::whilePainting(const Handler& paint) {
  painting = true;
  const auto done = qScopeGuard([alive = weak()] {
    Peer* peer = alive.lock().get();
    if (!peer) return;
    peer->painting = false;
    if (peer->stale) peer->markStale();
  });
  paint();
}

ContainerPeer::ContainerPeer(ControlKind kind, QWidget* widget) : Peer(kind, widget, Stretch::Column) {}

ContainerPeer::~ContainerPeer() {
  for (Control* child : children) {
    child->peer().parent = nullptr;
    forEachPeer(child->peer(), [](Peer& peer) { peer.form = nullptr; });
  }
}

bool ContainerPeer::expands(Qt::Orientation axis) const { return childrenExpand(*this, axis); }

QSize ContainerPeer::naturalSize(int widthLimit) {
  const QMargins frame = frameMargins();
  return measureChildren(*this, widthLimit - frame.left() - frame.right()).grownBy(frame);
}

void ContainerPeer::arrange() { placeChildren(*this, QRect(QPoint(), bounds.size()).marginsRemoved(frameMargins())); }

void forEachPeer(Peer& root, const std::function<void(Peer&)>& visit) {
  visit(root);
  if (const ContainerPeer* container = root.asContainer()) {
    for (Control* child : container->children) forEachPeer(child->peer(), visit);
  }
}

Peer* peerAt(const QWidget* widget) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (const auto found = peersByWidget().find(widget); found != peersByWidget().end()) return found->second;
  }
  return nullptr;
}

Qt::Alignment toAlignment(Align align) {
  return align == Align::Left ? Qt::AlignLeft : align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
}

int fieldHeight(const QWidget& widget) { return std::max(kFieldHeight, widget.fontMetrics().height() + 10); }

QSize measureText(const QWidget& widget, const QString& text, int widthLimit) {
  const QFontMetricsF metrics(widget.font());
  const QRectF box =
      metrics.boundingRect(QRectF(0, 0, widthLimit, kUnlimited), Qt::TextWordWrap | Qt::TextExpandTabs, text);
  // Italics lean out of their box.
  const int overhang = widget.font().italic() ? static_cast<int>(metrics.height() / 6) : 0;
  const int width = static_cast<int>(std::ceil(box.width())) + overhang;
  return {width, static_cast<int>(std::ceil(std::max(box.height(), metrics.height())))};
}

bool isTypingKey(const KeyEvent& event) {
  if (event.alt) return false;
  switch (event.key) {
    case Key::Character: return !event.ctrl || event.text.find_first_of("aAcCvVxXyYzZ") == 0;
    case Key::Space:
    case Key::Backspace:
    case Key::Delete:
    case Key::Insert:
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End: return true;
    default: return false;
  }
}

void describeChoice(ControlInfo& info, std::vector<std::string> items, int index) {
  info.items = std::move(items);
  info.index = index;
  info.editable = true;
  if (index >= 0 && index < std::ssize(info.items)) info.content = info.items[index];
}

std::optional<double> parseNumber(const std::string& text) {
  bool valid = false;
  const double value = qs(text).replace(u',', u'.').toDouble(&valid);
  return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<bool> parseSwitch(const std::string& text) {
  if (text == "1" || text == "on" || text == "true") return true;
  if (text == "0" || text == "off" || text == "false") return false;
  return std::nullopt;
}

}  // namespace ui
