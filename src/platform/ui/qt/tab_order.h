// The order in which Tab visits the controls of a form.
#pragma once

#include "platform/ui/qt/peer.h"

namespace ui {

/// The controls in a container that are showing, as the screen is read: each control before what it holds, what a
/// panel or page holds together, rows top to bottom and the controls of one row from left to right.
std::vector<Peer*> readingOrder(ContainerPeer& container);
/// What Tab (or Shift+Tab) does: the focus goes to the next control in reading order that takes it, from the last to
/// the first. It never rests on a hidden or disabled one.
void moveTabFocus(FormPeer& form, bool forwards);

}  // namespace ui
