// Docking and flow, as options.h describes them.
#pragma once

#include "platform/ui/qt/peer.h"

namespace ui {

/// The room that a container's children ask for if they can be at most `widthLimit` wide.
QSize measureChildren(const ContainerPeer& container, int widthLimit);
void placeChildren(const ContainerPeer& container, const QRect& area);
/// Whether one of the children would use spare room along an axis.
bool childrenExpand(const ContainerPeer& container, Qt::Orientation axis);

// A bar is a strip across the whole window, docked at its top or bottom edge, like a tool bar or a row of buttons
// below a list. Its rows keep their children on one line down to the form's least width.

/// The least width of `container` at which every row of the bars in it keeps its children on one line.
int unbrokenBarWidth(const ContainerPeer& container);
/// The rows of the bars of `form` that have broken onto a second line, as laid out last.
std::vector<const ContainerPeer*> brokenBarRows(const ContainerPeer& form);

}  // namespace ui
