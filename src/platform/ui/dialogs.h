// The standard dialogs, all modal and in German.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/form.h"

namespace ui {

enum class MessageKind { Plain, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

/// The buttons read "OK", "Abbrechen", "Ja" and "Nein", each with its initial as access letter (Alt+O, Alt+A, Alt+J,
/// Alt+N). Esc and the close box answer as the last button does. An empty title is chosen by the kind.
ModalResult messageBox(std::string_view text, MessageKind kind, MessageButtons buttons = MessageButtons::Ok,
                       std::string_view title = {});
void showMessage(std::string_view text, std::string_view title = {});
/// The same with the top left corner of the box at a point of the screen, so that it leaves a picture in sight.
void showMessageAt(std::string_view text, Point screenPosition, std::string_view title = {});
void showWarning(std::string_view text, std::string_view title = {});
void showError(std::string_view text, std::string_view title = {});
/// Asks a question with "Ja" and "Nein".
bool confirm(std::string_view question, std::string_view title = {});
/// Asks a question whose "Ja" gives up something of the user's. "Nein" is the default button and has the focus, so that
/// Enter, Space or a stray key keeps it; Alt+J and Alt+N answer as the underlined letters say.
bool confirmLoss(std::string_view question, std::string_view title = {});

/// Asks for a line of text; nothing if cancelled.
std::optional<std::string> inputBox(std::string_view title, std::string_view prompt, std::string_view text = {});

/// `ui::openFileDialog({.title = "Text laden", .filter = "Textdatei (*.txt)|*.txt"})`
struct FileDialog {
  std::string title = {};
  /// Descriptions and patterns in turn: "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg;*.jpeg".
  std::string filter = {};
  /// Added, without a dot here, to a name that has none, unless the chosen filter names an extension.
  std::string defaultExtension = {};
  std::string folder = {};    ///< Where it starts; if empty, where the last one ended.
  std::string fileName = {};  ///< The name proposed.
  int filterIndex = 0;        ///< The filter it starts with, from 0.
};

/// What a file dialog under the driver was answered with.
struct AnsweredFileDialog {
  bool opens = false;  ///< an open dialog rather than a save dialog
  std::string path;
  std::string filter;  ///< as the dialog offered it
};

struct FileChoice {
  std::string path;
  int filterIndex = 0;  ///< The filter that fits the name's extension, else the one that was chosen.
};

std::optional<FileChoice> openFileDialog(const FileDialog& dialog);
/// Asks before an existing file is chosen.
std::optional<FileChoice> saveFileDialog(const FileDialog& dialog);
std::optional<Color> colorDialog(Color initial);
std::optional<Font> fontDialog(const Font& initial);

}  // namespace ui
