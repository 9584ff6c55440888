#include "platform/ui/qt/layout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

namespace ui {
namespace {

constexpr int kGapAfterCaption = 6;
constexpr int kGapBelowCaption = 3;
/// Between a field and the caption of the next one in a row, beyond the usual spacing.
constexpr int kGapBeforeCaption = 6;
/// Buttons and number fields fill columns up to this width.
constexpr int kNarrowColumn = 320;
constexpr int kLeastAreaHeight = 30;

using Peers = std::vector<Peer*>;

/// A control together with its caption.
class Item {
 public:
  /// `captionWidth` is the room for a caption in front, gap included; with 0 any caption goes above.
  Item(Peer& peer, int captionWidth) : peer_(&peer), captionWidth_(captionWidth) {}

  /// With the caption in front if that is its place and `widthLimit` leaves room for it.
  static Item within(Peer& peer, int widthLimit) {
    if (peer.captionPlace != CaptionPlace::Before || peer.caption.empty()) return {peer, 0};
    const Item inFront(peer, peer.captionSize(kUnlimited).width() + kGapAfterCaption);
    return inFront.fits(widthLimit) ? inFront : Item(peer, 0);
  }

  Peer& peer() const { return *peer_; }
  int captionWidth() const { return captionWidth_; }

  bool fits(int width) const {
    const int natural = peer_->preferredSize(kUnlimited).width();
    return captionWidth_ + peer_->leastWidth(natural) <= width;
  }

  QSize size(int widthLimit) const {
    const QSize field = peer_->preferredSize(widthLimit - captionWidth_);
    if (captionWidth_ > 0) return {captionWidth_ + field.width(), field.height()};
    const QSize caption = peer_->captionSize(widthLimit);
    return {std::max(field.width(), caption.width()), field.height() + heightAbove(caption)};
  }

  int leastWidth() const {
    const int field = peer_->leastWidth(peer_->preferredSize(kUnlimited).width());
    return captionWidth_ > 0 ? captionWidth_ + field : std::max(field, peer_->captionSize(kUnlimited).width());
  }

  /// Unless `fill` is set, the control is no wider than it asks to be.
  void place(const QRect& cell, bool fill) const {
    QRect field = cell;
    QRect caption(cell.topLeft(), QSize(captionWidth_, cell.height()));
    if (captionWidth_ > 0) {
      field.setLeft(cell.left() + captionWidth_);
    } else {
      const QSize text = peer_->captionSize(cell.width());
      caption.setSize({cell.width(), text.height()});
      field.setTop(cell.top() + heightAbove(text));
    }
    if (!fill) field.setWidth(std::min(field.width(), peer_->preferredSize(field.width()).width()));
    peer_->place(field, caption);
  }

 private:
  static int heightAbove(QSize caption) { return caption.isEmpty() ? 0 : caption.height() + kGapBelowCaption; }

  Peer* peer_;
  int captionWidth_;
};

struct Slot {
  Item item;
  QRect area;
  bool fill = true;
};

/// The outcome of a flow: the cells relative to its corner, and the size it would have liked.
struct Plan {
  std::vector<Slot> cells;
  QSize natural{0, 0};
};

Qt::Orientation flowAxis(const ContainerPeer& container) {
  return container.flow == Flow::Column ? Qt::Vertical : Qt::Horizontal;
}

/// A flowing control's share of the spare room.
int weightOf(const Peer& peer, Qt::Orientation axis) {
  if (peer.placement.extent(axis) != kAuto) return 0;
  if (peer.placement.grow != kAuto && flowAxis(*peer.parent) == axis) return peer.placement.grow;
  return peer.expands(axis) ? 1 : 0;
}

bool fillsColumn(const Peer& peer, int width) {
  if (peer.placement.width != kAuto || peer.stretch == Stretch::Never) return false;
  return peer.stretch != Stretch::NarrowColumn || width <= kNarrowColumn;
}

/// The extent of one cell along a row or column.
struct Track {
  int size = 0;
  int least = 0;
  int weight = 0;
};

int totalOf(std::span<const Track> tracks, int spacing) {
  int total = tracks.empty() ? 0 : -spacing;
  for (const Track& track : tracks) total += track.size + spacing;
  return total;
}

/// Spare room goes to the tracks by weight; a shortfall is taken from them by how much each can give.
void fitTracks(std::span<Track> tracks, int spacing, int room) {
  long long spare = room - totalOf(tracks, spacing);
  const bool growing = spare >= 0;
  const auto shareOf = [growing](const Track& track) { return growing ? track.weight : track.size - track.least; };
  long long shares = 0;
  for (const Track& track : tracks) shares += shareOf(track);
  if (!growing) spare = std::max(spare, -shares);
  for (Track& track : tracks) {
    const int share = shareOf(track);
    if (share <= 0) continue;
    const auto change = static_cast<int>(spare * share / shares);
    track.size += change;
    spare -= change;
    shares -= share;
  }
}

Track heightTrack(const Peer& peer, int height) {
  const int weight = weightOf(peer, Qt::Vertical);
  return {height, weight > 0 ? std::min(height, kLeastAreaHeight) : height, weight};
}

/// The items of one column, with the captions in front of them equally wide as far as the fields still fit.
std::vector<Item> alignCaptions(const Peers& peers, int width) {
  std::vector<Item> items;
  int widest = 0;
  for (Peer* peer : peers) {
    items.push_back(Item::within(*peer, width));
    widest = std::max(widest, items.back().captionWidth());
  }
  for (Item& item : items) {
    const Item aligned(item.peer(), widest);
    if (item.captionWidth() > 0 && aligned.fits(width)) item = aligned;
  }
  return items;
}

// In the plan functions a height of kAuto in `room` means that the flow is only being measured.

Plan planColumn(const Peers& peers, int spacing, QSize room) {
  Plan plan;
  const std::vector<Item> items = alignCaptions(peers, room.width());
  std::vector<Track> rows;
  for (const Item& item : items) {
    const QSize size = item.size(room.width());
    rows.push_back(heightTrack(item.peer(), size.height()));
    plan.natural.setWidth(std::max(plan.natural.width(), size.width()));
  }
  plan.natural.setHeight(totalOf(rows, spacing));
  if (room.height() == kAuto) return plan;

  fitTracks(rows, spacing, room.height());
  int y = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    plan.cells.push_back({items[i], {0, y, room.width(), rows[i].size}, fillsColumn(items[i].peer(), room.width())});
    y += rows[i].size + spacing;
  }
  return plan;
}

bool fillsLine(Peer& peer) {
  return peer.placement.height == kAuto && (peer.asContainer() || peer.expands(Qt::Vertical));
}

/// Gives the cells of one line their heights. Small controls are centred, but stay at the top beside a tall one.
void alignInLine(std::span<Slot> cells, int top, int height) {
  int band = 0;
  for (const Slot& cell : cells) {
    if (!fillsLine(cell.item.peer())) band = std::max(band, cell.area.height());
  }
  if (height < 2 * band) band = height;
  for (Slot& cell : cells) {
    const int own = fillsLine(cell.item.peer()) ? height : std::min(cell.area.height(), height);
    cell.area.setRect(cell.area.x(), top + std::max(0, (band - own) / 2), cell.area.width(), own);
  }
}

/// One line of a row.
struct Line {
  std::vector<Item> items;
  std::vector<Track> widths;
  std::vector<int> indents;
};

std::vector<Line> breakIntoLines(const Peers& peers, int spacing, int width) {
  std::vector<Line> lines(1);
  int used = 0;
  for (Peer* peer : peers) {
    const Item item = Item::within(*peer, width);
    const int least = std::min(item.leastWidth(), width);
    int indent = item.captionWidth() > 0 && used > 0 ? kGapBeforeCaption : 0;
    if (used > 0 && used + indent + least > width) {
      lines.emplace_back();
      used = indent = 0;
    }
    const int natural = std::max(std::min(item.size(kUnlimited).width(), width), least);
    lines.back().items.push_back(item);
    lines.back().widths.push_back({indent + natural, indent + least, weightOf(*peer, Qt::Horizontal)});
    lines.back().indents.push_back(indent);
    used += indent + least + spacing;
  }
  return lines;
}

/// Appends the line's cells, each with its natural height, and returns the track of the whole line.
Track planLine(Line& line, const ContainerPeer& row, QSize room, Plan& plan) {
  const int natural = totalOf(line.widths, row.spacing);
  plan.natural.setWidth(std::max(plan.natural.width(), std::min(natural, room.width())));
  if (room.height() != kAuto || natural > room.width()) fitTracks(line.widths, row.spacing, room.width());

  const int spare = std::max(0, room.width() - totalOf(line.widths, row.spacing));
  int x = row.align == Align::Left ? 0 : row.align == Align::Center ? spare / 2 : spare;
  Track height;
  for (std::size_t i = 0; i < line.items.size(); ++i) {
    const Item& item = line.items[i];
    const int width = line.widths[i].size - line.indents[i];
    const Track own = heightTrack(item.peer(), item.size(width).height());
    height = {std::max(height.size, own.size), std::max(height.least, own.least), std::max(height.weight, own.weight)};
    plan.cells.push_back({item, {x + line.indents[i], 0, width, own.size}, item.peer().placement.width == kAuto});
    x += line.widths[i].size + row.spacing;
  }
  return height;
}

Plan planRow(const Peers& peers, const ContainerPeer& row, QSize room) {
  Plan plan;
  std::vector<Line> lines = breakIntoLines(peers, row.spacing, room.width());
  std::vector<Track> heights;
  for (Line& line : lines) heights.push_back(planLine(line, row, room, plan));
  plan.natural.setHeight(totalOf(heights, row.spacing));
  if (room.height() == kAuto) return plan;

  fitTracks(heights, row.spacing, room.height());
  // A single line is centred in a bar that is a little higher than it, and may use the margin of one that is lower.
  const bool centred = lines.size() == 1 && room.height() < 2 * heights[0].size;
  int y = centred ? (room.height() - heights[0].size) / 2 : 0;
  std::span<Slot> rest(plan.cells);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    alignInLine(rest.first(lines[i].items.size()), y, heights[i].size);
    rest = rest.subspan(lines[i].items.size());
    y += heights[i].size + row.spacing;
  }
  return plan;
}

Track widthTrack(const std::vector<Item>& column) {
  Track track;
  for (const Item& item : column) {
    track = {std::max(track.size, item.size(kUnlimited).width()), std::max(track.least, item.leastWidth()),
             std::max(track.weight, weightOf(item.peer(), Qt::Horizontal))};
  }
  return track;
}

Plan planTable(const Peers& peers, const ContainerPeer& table, QSize room) {
  const std::size_t columnCount = std::min<std::size_t>(table.tableColumns, peers.size());
  std::vector<std::vector<Item>> columns;
  std::vector<Track> widths;
  for (std::size_t column = 0; column < columnCount; ++column) {
    Peers members;
    for (std::size_t i = column; i < peers.size(); i += columnCount) members.push_back(peers[i]);
    columns.push_back(alignCaptions(members, kUnlimited));
    widths.push_back(widthTrack(columns.back()));
  }
  Plan plan;
  const int natural = totalOf(widths, table.spacing);
  plan.natural.setWidth(std::min(natural, room.width()));
  if (room.height() != kAuto || natural > room.width()) fitTracks(widths, table.spacing, room.width());

  std::vector<Track> heights(columns[0].size());
  for (std::size_t i = 0, x = 0; i < peers.size(); ++i) {
    const std::size_t column = i % columnCount;
    const Item& item = columns[column][i / columnCount];
    const int width = widths[column].size;
    const Track own = heightTrack(item.peer(), item.size(width).height());
    Track& row = heights[i / columnCount];
    row = {std::max(row.size, own.size), std::max(row.least, own.least), std::max(row.weight, own.weight)};
    if (column == 0) x = 0;
    plan.cells.push_back({item, {static_cast<int>(x), 0, width, own.size}, fillsColumn(item.peer(), width)});
    x += width + table.spacing;
  }
  plan.natural.setHeight(totalOf(heights, table.spacing));
  if (room.height() == kAuto) return plan;

  fitTracks(heights, table.spacing, room.height());
  int y = 0;
  for (std::size_t row = 0; row < heights.size(); ++row) {
    const std::size_t first = row * columnCount;
    alignInLine(std::span(plan.cells).subspan(first, std::min(columnCount, peers.size() - first)), y,
                heights[row].size);
    y += heights[row].size + table.spacing;
  }
  return plan;
}

Plan planFlow(const ContainerPeer& container, QSize room) {
  Peers peers;
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    const bool hasRoom = peer.placement.width != 0 && peer.placement.height != 0;
    if (peer.takesPart() && peer.placement.flows() && hasRoom) peers.push_back(&peer);
  }
  if (peers.empty()) return {};
  room.setWidth(std::max(room.width(), 1));
  switch (container.flow) {
    case Flow::Column: return planColumn(peers, container.spacing, room);
    case Flow::Row: return planRow(peers, container, room);
    case Flow::Table: return planTable(peers, container, room);
  }
  return {};
}

QMargins uniform(int margin) { return {margin, margin, margin, margin}; }

/// Padding that was asked for surrounds all children.
QMargins outerMargins(const ContainerPeer& container) { return uniform(std::max(container.padding, 0)); }

/// The standard padding surrounds only the flowing ones.
QMargins flowMargins(const ContainerPeer& container) {
  return uniform(container.padding == kAuto ? container.standardPadding() : 0);
}

bool isSideways(Dock dock) { return dock == Dock::Left || dock == Dock::Right; }
bool isAtEdge(Dock dock) { return dock != Dock::None && dock != Dock::Client; }

/// The size that a control docked at an edge asks for, if `width` is still free.
QSize dockedSize(Peer& peer, int width) {
  const Item item = Item::within(peer, width);
  if (isSideways(peer.placement.dock)) return item.size(std::min(width, kUnlimited));
  // Its own width does not count, so the height follows from the width it will get.
  const int ownWidth = std::exchange(peer.placement.width, kAuto);
  const QSize size = item.size(width);
  peer.placement.width = ownWidth;
  return size;
}

/// Cuts the strip for a docked control off `free`.
QRect takeStrip(QRect& free, Dock dock, QSize wanted) {
  const int width = std::min(wanted.width(), free.width());
  const int height = std::min(wanted.height(), free.height());
  QRect strip = free;
  switch (dock) {
    case Dock::Top: strip.setHeight(height), free.setTop(free.top() + height); break;
    case Dock::Bottom: free.setHeight(free.height() - height), strip.setTop(free.bottom() + 1); break;
    case Dock::Left: strip.setWidth(width), free.setLeft(free.left() + width); break;
    default: free.setWidth(free.width() - width), strip.setLeft(free.right() + 1); break;
  }
  return strip;
}

QRect withoutMargins(const QRect& area, const QMargins& margins) {
  const QRect inner = area.marginsRemoved(margins);
  return {inner.topLeft(), inner.size().expandedTo({0, 0})};
}

/// Places a control that neither flows nor is docked at an edge.
void placeFree(Peer& peer, const QRect& area, const QRect& free) {
  if (peer.placement.dock == Dock::Client) return Item::within(peer, free.width()).place(free, true);
  const Item item = Item::within(peer, kUnlimited);
  const QSize size = item.size(kUnlimited);
  const QSize slack = (free.size() - size).expandedTo({0, 0});
  const QPoint corner = peer.placement.position ? area.topLeft() + *peer.placement.position
                                                : free.topLeft() + QPoint(slack.width() / 2, slack.height() / 2);
  item.place({corner, size}, false);
}

}  // namespace

QSize measureChildren(const ContainerPeer& container, int widthLimit) {
  const QMargins outer = outerMargins(container);
  widthLimit -= outer.left() + outer.right();
  QSize taken(0, 0);
  QSize needed(0, 0);
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (!peer.takesPart() || !isAtEdge(peer.placement.dock)) continue;
    const QSize size = dockedSize(peer, widthLimit - taken.width());
    const bool sideways = isSideways(peer.placement.dock);
    if ((sideways ? size.width() : size.height()) == 0) continue;
    needed = needed.expandedTo(taken + size);
    taken += sideways ? QSize(size.width(), 0) : QSize(0, size.height());
  }

  const int freeWidth = widthLimit - taken.width();
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (!peer.takesPart() || peer.placement.flows() || isAtEdge(peer.placement.dock)) continue;
    const int limit = peer.placement.dock == Dock::Client ? freeWidth : kUnlimited;
    const auto& position = peer.placement.position;
    const QSize offset = position ? QSize(position->x(), position->y()) : taken;
    needed = needed.expandedTo(offset + Item::within(peer, limit).size(limit));
  }

  const QMargins inner = flowMargins(container);
  const QSize flowing = planFlow(container, {freeWidth - inner.left() - inner.right(), kAuto}).natural;
  if (!flowing.isNull()) needed = needed.expandedTo(taken + flowing.grownBy(inner));
  return needed.grownBy(outer);
}

void placeChildren(const ContainerPeer& container, const QRect& area) {
  QRect free = withoutMargins(area, outerMargins(container));
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (!isAtEdge(peer.placement.dock)) continue;
    // A hidden control gets the size it would have, but takes no room.
    QRect rest = free;
    const QRect strip = takeStrip(rest, peer.placement.dock, dockedSize(peer, free.width()));
    Item::within(peer, strip.width()).place(strip, true);
    if (peer.takesPart()) free = rest;
  }

  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (isAtEdge(peer.placement.dock)) continue;
    if (!peer.placement.flows()) {
      placeFree(peer, area, free);
    } else if (peer.placement.width == 0 || peer.placement.height == 0) {
      peer.place({});
    } else if (!peer.takesPart()) {
      peer.place({peer.bounds.topLeft(), peer.bounds.isEmpty() ? peer.preferredSize(kUnlimited) : peer.bounds.size()});
    }
  }

  const QRect flowArea = withoutMargins(free, flowMargins(container));
  for (const Slot& cell : planFlow(container, flowArea.size()).cells) {
    cell.item.place(cell.area.translated(flowArea.topLeft()), cell.fill);
  }
}

bool childrenExpand(const ContainerPeer& container, Qt::Orientation axis) {
  return std::ranges::any_of(container.children, [axis](const Control* child) {
    const Peer& peer = child->peer();
    if (!peer.visible) return false;
    return peer.placement.dock == Dock::Client ? peer.expands(axis)
                                               : peer.placement.flows() && weightOf(peer, axis) > 0;
  });
}

namespace {

bool isAtTopOrBottom(const Peer& peer) {
  return peer.placement.dock == Dock::Top || peer.placement.dock == Dock::Bottom;
}

int horizontal(const QMargins& margins) { return margins.left() + margins.right(); }

std::vector<Peer*> flowingPeers(const ContainerPeer& container) {
  std::vector<Peer*> peers;
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (peer.takesPart() && peer.placement.flows() && peer.placement.width != 0) peers.push_back(&peer);
  }
  return peers;
}

/// A row of a bar that holds buttons. Rows of other controls, such as a legend of pictures, may break.
bool isButtonRow(const ContainerPeer& container) {
  if (container.flow != Flow::Row) return false;
  return std::ranges::any_of(flowingPeers(container), [](const Peer* peer) {
    return peer->kind == ControlKind::Button || peer->kind == ControlKind::SpeedButton;
  });
}

/// The width that a row needs to hold its flowing children on one line, each as narrow as a crowded row makes it.
int oneLineWidth(const ContainerPeer& row) {
  int width = 0;
  for (Peer* peer : flowingPeers(row)) {
    const Item item = Item::within(*peer, kUnlimited);
    const int indent = item.captionWidth() > 0 && width > 0 ? kGapBeforeCaption : 0;
    width += (width > 0 ? row.spacing : 0) + indent + item.leastWidth();
  }
  return width;
}

/// `inBar` says that the container spans the bar that it lies in. A bar docked after a side panel is that much
/// narrower than its container.
int unbrokenWidth(const ContainerPeer& container, bool inBar) {
  int inner = inBar && isButtonRow(container) ? oneLineWidth(container) + horizontal(flowMargins(container)) : 0;
  int besideSides = 0;
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    if (!peer.takesPart()) continue;
    if (isSideways(peer.placement.dock)) besideSides += dockedSize(peer, kUnlimited).width();
    const ContainerPeer* nested = peer.asContainer();
    if (!nested) continue;
    if (isAtTopOrBottom(peer)) {
      inner = std::max(inner, besideSides + unbrokenWidth(*nested, true));
    } else if (inBar && peer.placement.flows() && container.flow != Flow::Row) {
      inner = std::max(inner, besideSides + unbrokenWidth(*nested, true) + horizontal(flowMargins(container)));
    }
  }
  return inner == 0 ? 0 : inner + horizontal(outerMargins(container)) + horizontal(container.frameMargins());
}

/// Whether the flowing children of a row stand on more than one line.
bool breaksLine(const ContainerPeer& row) {
  int right = std::numeric_limits<int>::min();
  for (const Peer* peer : flowingPeers(row)) {
    if (peer->bounds.isEmpty()) continue;
    if (peer->bounds.left() < right) return true;
    right = peer->bounds.left() + 1;
  }
  return false;
}

void collectBrokenRows(const ContainerPeer& container, bool inBar, std::vector<const ContainerPeer*>& rows) {
  if (inBar && isButtonRow(container) && breaksLine(container)) rows.push_back(&container);
  for (const Control* child : container.children) {
    Peer& peer = child->peer();
    const ContainerPeer* nested = peer.asContainer();
    if (!nested || !peer.takesPart()) continue;
    if (isAtTopOrBottom(peer) || (inBar && peer.placement.flows())) collectBrokenRows(*nested, true, rows);
  }
}

}  // namespace

int unbrokenBarWidth(const ContainerPeer& container) { return unbrokenWidth(container, false); }

std::vector<const ContainerPeer*> brokenBarRows(const ContainerPeer& form) {
  std::vector<const ContainerPeer*> rows;
  collectBrokenRows(form, false, rows);
  return rows;
}

}  // namespace ui
