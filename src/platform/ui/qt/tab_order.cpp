#include "platform/ui/qt/tab_order.h"

#include <algorithm>
#include <span>

#include "platform/ui/qt/form_peer.h"

namespace ui {
namespace {

/// Controls that overlap by this much still stand in different rows or columns.
constexpr int kOverlap = 3;

using Peers = std::span<Peer*>;

int start(const Peer* peer, Qt::Orientation axis) {
  return axis == Qt::Vertical ? peer->bounds.top() : peer->bounds.left();
}

int end(const Peer* peer, Qt::Orientation axis) {
  return axis == Qt::Vertical ? peer->bounds.bottom() + 1 : peer->bounds.right() + 1;
}

/// Sorts the peers along an axis and splits them where a gap runs across all of them: into rows for Qt::Vertical,
/// into columns for Qt::Horizontal.
std::vector<Peers> strips(Peers peers, Qt::Orientation axis) {
  std::ranges::stable_sort(peers, {}, [axis](const Peer* peer) { return start(peer, axis); });
  std::vector<Peers> result;
  std::size_t first = 0;
  int reach = end(peers.front(), axis);
  for (std::size_t i = 1; i < peers.size(); ++i) {
    if (start(peers[i], axis) > reach - kOverlap) {
      result.push_back(peers.subspan(first, i - first));
      first = i;
    }
    reach = std::max(reach, end(peers[i], axis));
  }
  result.push_back(peers.subspan(first));
  return result;
}

int area(const Peer* peer) { return peer->bounds.width() * peer->bounds.height(); }

/// Rows that no control crosses come one after the other, and in each row the columns. Where controls overlap so that
/// there are neither, the largest comes first, as the others lie on it, like fields on a picture.
void sortForReading(Peers peers) {
  if (peers.size() < 2) return;
  for (const Qt::Orientation axis : {Qt::Vertical, Qt::Horizontal}) {
    const std::vector<Peers> parts = strips(peers, axis);
    if (parts.size() < 2) continue;
    for (const Peers part : parts) sortForReading(part);
    return;
  }
  const auto largest = std::ranges::max_element(peers, {}, area);
  std::rotate(peers.begin(), largest, largest + 1);
  sortForReading(peers.subspan(1));
}

void appendInReadingOrder(ContainerPeer& container, std::vector<Peer*>& order) {
  std::vector<Peer*> children;
  for (Control* child : container.children) {
    if (child->peer().showing()) children.push_back(&child->peer());
  }
  sortForReading(children);
  for (Peer* child : children) {
    order.push_back(child);
    if (ContainerPeer* inner = child->asContainer()) appendInReadingOrder(*inner, order);
  }
}

}  // namespace

std::vector<Peer*> readingOrder(ContainerPeer& container) {
  std::vector<Peer*> order;
  appendInReadingOrder(container, order);
  return order;
}

void moveTabFocus(FormPeer& form, bool forwards) {
  form.ensureLayout();
  std::vector<Peer*> order = readingOrder(form);
  if (!forwards) std::ranges::reverse(order);
  // From the control that has the focus, or from the beginning when the form itself has it.
  const auto from = std::ranges::find(order, peerAt(form.window->focusWidget()));
  const std::size_t next = from == order.end() ? 0 : from - order.begin() + 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    Peer& peer = *order[(next + i) % order.size()];
    QWidget* stop = peer.usable() ? peer.tabStop() : nullptr;
    if (!stop) continue;
    stop->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (ContainerPeer* container = peer.parent; container; container = container->parent) {
      container->bringIntoView(*stop);
    }
    return;
  }
}

}  // namespace ui
