#include "platform/ui/control.h"

#include <QTextDocument>
#include <algorithm>

#include "platform/ui/panels.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/input.h"

namespace ui {
namespace {

const QRect& boundsOf(const Peer& peer) {
  if (peer.form) peer.form->ensureLayout();
  return peer.bounds;
}

void setExtent(Peer& peer, int& extent, int pixels) {
  if (pixels != kAuto) pixels = std::max(pixels, 0);
  if (std::exchange(extent, pixels) != pixels) peer.invalidateLayout();
}

/// Changes only the attributes that `change` sets; the others are still inherited.
void changeFont(Peer& peer, const std::function<void(QFont&)>& change) {
  QFont font = peer.widget->font();
  change(font);
  if (font == peer.widget->font() && font.resolveMask() == peer.widget->font().resolveMask()) return;
  peer.widget->setFont(font);
  peer.invalidateDeep();
}

Qt::CursorShape shapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::Cross: return Qt::CrossCursor;
    case Cursor::Wait: return Qt::WaitCursor;
    case Cursor::Text: return Qt::IBeamCursor;
    case Cursor::Move: return Qt::SizeAllCursor;
    case Cursor::SizeHorizontal: return Qt::SizeHorCursor;
    case Cursor::SizeVertical: return Qt::SizeVerCursor;
    case Cursor::SizeDiagonal: return Qt::SizeFDiagCursor;
    case Cursor::Grab: return Qt::ClosedHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

Control::Control(Container* parent, std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
  peer_->control = this;
  if (parent) peer_->joinParent(peerOf<ContainerPeer>(*parent));
}

Control::~Control() {
  const Muted muted;
  peer_->leaveParent();
  // The widget goes first, so that it cannot call into a peer that is half destroyed.
  delete peer_->widget;
  peer_.reset();
}

const std::string& Control::caption() const { return peer_->caption; }

void Control::setCaption(std::string_view caption) {
  if (peer_->caption == caption) return;
  peer_->caption = caption;
  peer_->captionChanged();
}

const FieldRule& Control::fieldRule() const { return peer_->fieldRule; }

void Control::setFieldRule(const FieldRule& rule) {
  const int longest = peer_->fieldRule.longest;
  peer_->fieldRule = rule;
  if (rule.longest == 0) peer_->fieldRule.longest = longest;
}

void Control::learnFieldRule(const FieldRule& rule) const {
  if (peer_->fieldRule.takes != Takes::Unknown) return;
  const int longest = peer_->fieldRule.longest;
  peer_->fieldRule = rule;
  peer_->fieldRule.learned = true;
  if (rule.longest == 0) peer_->fieldRule.longest = longest;
}

const std::string& Control::hint() const { return peer_->hint; }

void Control::setHint(std::string_view hint) {
  peer_->hint = hint;
  const QString text = qs(hint);
  peer_->widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

bool Control::visible() const { return peer_->visible; }

void Control::setVisible(bool visible) {
  if (std::exchange(peer_->visible, visible) != visible) peer_->invalidateLayout();
}

bool Control::showing() const { return peer_->showing(); }
bool Control::enabled() const { return peer_->enabled; }

void Control::setEnabled(bool enabled) {
  const Muted muted;
  peer_->enabled = enabled;
  if (!enabled && peer_->form) peer_->form->handFocusBack(*peer_->widget);
  peer_->widget->setEnabled(enabled);
  if (peer_->captionWidget) peer_->captionWidget->setEnabled(enabled);
}

int Control::width() const { return boundsOf(*peer_).width(); }
int Control::height() const { return boundsOf(*peer_).height(); }
Size Control::size() const { return {width(), height()}; }
int Control::left() const { return boundsOf(*peer_).x(); }
int Control::top() const { return boundsOf(*peer_).y(); }
void Control::setWidth(int width) { setExtent(*peer_, peer_->placement.width, width); }
void Control::setHeight(int height) { setExtent(*peer_, peer_->placement.height, height); }

void Control::setSize(int width, int height) {
  setWidth(width);
  setHeight(height);
}

void Control::setPosition(int x, int y) {
  if (peer_->placement.position == QPoint(x, y)) return;
  setDock(Dock::None);
  peer_->placement.position = QPoint(x, y);
}

void Control::setBounds(int x, int y, int width, int height) {
  setPosition(x, y);
  setSize(width, height);
}

void Control::setDock(Dock dock) {
  peer_->placement.dock = dock;
  peer_->placement.position.reset();
  peer_->placement.centered = false;
  peer_->invalidateLayout();
}

void Control::setParent(Container& parent) { peer_->joinParent(peerOf<ContainerPeer>(parent)); }
void Control::bringToFront() { peer_->widget->raise(); }

Font Control::font() const {
  Font font = fromQFont(peer_->widget->font());
  if (!peer_->translatedFamily.empty()) font.name = peer_->translatedFamily;
  font.color = fromQColor(peer_->widget->palette().color(QPalette::Active, QPalette::WindowText));
  return font;
}

void Control::setFont(const Font& font) {
  const std::string translated = font.name == "Symbol" || font.name == "Wingdings" ? font.name : "";
  const bool retranslate = translated != peer_->translatedFamily;
  peer_->translatedFamily = translated;
  changeFont(*peer_, [&](QFont& own) { own = toQFont(font); });
  setTextColor(font.color);
  if (retranslate && !peer_->caption.empty()) peer_->captionChanged();
}

void Control::setFontSize(int points) {
  changeFont(*peer_, [=](QFont& font) { font.setPixelSize(std::max(1, qRound(points * 4.0 / 3))); });
}

void Control::setBold(bool bold) {
  changeFont(*peer_, [=](QFont& font) { font.setBold(bold); });
}

void Control::setTextColor(Color color) {
  QPalette palette = peer_->widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, toQColor(color));
    // Fields and buttons keep their own background, so a container's text colour must not reach them.
    if (peer_->asContainer()) continue;
    palette.setColor(group, QPalette::Text, toQColor(color));
    palette.setColor(group, QPalette::ButtonText, toQColor(color));
  }
  peer_->widget->setPalette(palette);
}

Color Control::background() const {
  if (peer_->background) return *peer_->background;
  return peer_->parent ? peer_->parent->control->background() : theme::kWindow;
}

void Control::setBackground(Color color) {
  if (std::exchange(peer_->background, color) != color) peer_->backgroundChanged();
}

void Control::setCursor(Cursor cursor) {
  if (cursor == Cursor::Default) return peer_->surface()->unsetCursor();
  peer_->surface()->setCursor(shapeOf(cursor));
}

void Control::apply(const Options& options) { options.applyTo(*this); }

void Control::setFocus() {
  if (peer_->form && peer_->form->isOpen) peer_->form->ensureLayout();
  peer_->widget->setFocus();
}

bool Control::focused() const { return peerAt(peer_->widget->window()->focusWidget()) == peer_.get(); }
void Control::setPopupMenu(PopupMenu* menu) { peer_->popupMenu = menu; }
void Control::beginDrag() { startDrag(*peer_); }
Container* Control::parent() const { return peer_->parent ? static_cast<Container*>(peer_->parent->control) : nullptr; }
Form& Control::form() const { return peer_->form->owner(); }

const std::vector<Control*>& Container::children() const { return peerOf<ContainerPeer>(*this).children; }

}  // namespace ui
