#pragma once

namespace ui {

/// Makes sure that Qt's application object exists, which fonts, printers and the clipboard need.
void requireGui();
/// True without a display: in tests, tools and the probe. Nothing may then block, sound or start a program.
bool withoutDisplay();

}  // namespace ui
