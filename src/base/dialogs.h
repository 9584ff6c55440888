#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/ui/events.h"

/// The small modal dialogs that every window can open.
namespace base {

/// Line `number` of the text list "fehlerm"; "Allgemeiner Fehler" if there is none.
std::string errorText(int number);
/// Shows `errorText(number)` in a message box.
void fehlermeldung(int number);

/// Runs the settings dialog `TForm33`, which changes the shared variables.
void einstellungenzeigen();
/// Set by the main window, to redraw its page when the settings dialog has changed the lexicon font.
inline ui::Handler onLexiconFontChange;

enum PictureKind { kCancelled = 0, kAsBitmap = 1, kAsVectors = 2 };

/// Ask whether a picture is to be printed, or copied, as pixels or as vectors.
PictureKind druckartwaehlen();
PictureKind kopierartwaehlen();

/// The path chosen in the last of the two dialogs below; empty if it was cancelled.
inline std::string dateiname;

/// Ask for a text file to read or to write; true if `dateiname` now holds one.
bool textladendialog();
bool datenspeicherndialog();

/// "Text laden" for every window that loads a text of the user's: the lines of the file chosen, read by the one rule
/// of `platform::kShownTextLimits`, with at most `bytes` bytes; nothing when the dialog is cancelled. A file that
/// breaks the rule, a file of random bytes among them, throws a `platform::FileError` that says why.
std::optional<platform::Lines> loadText(std::size_t bytes = platform::kShownTextLimits.bytes);

}  // namespace base
