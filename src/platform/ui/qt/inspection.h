// How the driver finds and describes controls.
#pragma once

#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/menu_peer.h"

namespace ui {

/// Throws DriverError if no window is open.
FormPeer& topForm();
/// Null if no such control is showing.
Peer* findControl(const Target& target);
/// Throws DriverError if no such control is showing.
Peer& requireControl(const Target& target);
/// For error messages.
std::string nameOf(const Target& target);
/// Whether two captions are equal but for blanks around them and a colon at the end.
bool sameCaption(std::string_view a, std::string_view b);

ControlInfo describeControl(Peer& peer);
std::vector<ControlInfo> describeControls(FormPeer& form);
MenuInfo describeCommand(const MenuPeer& item);
std::string formatDump(const Driver& driver, int maxItems);

}  // namespace ui
