// Docking and flow, as options.h describes them.
#pragma once

#include "platform/ui/qt/peer.h"

namespace ui {

/// The room that a container's children ask for if they can be at most `widthLimit` wide.
QSize measureChildren(const ContainerPeer& container, int widthLimit);
void placeChildren(const ContainerPeer& container, const QRect& area);
/// Whether one of the children would use spare room along an axis.
bool childrenExpand(const ContainerPeer& container, Qt::Orientation axis);

}  // namespace ui
