#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/events.h"

namespace ui {

class Bitmap;
class Form;

/// The whole of a program's main(): connects to the display, makes the main form and shows it until it is closed.
/// Returns the exit status; an exception from `makeMainForm` is shown and gives 1.
///
///   int main(int argc, char** argv) {
///     return ui::runApplication(argc, argv, "Zorvanix", [] { return std::make_unique<MainWindow>(); });
///   }
///
/// Where it is not called, as in tests and generators, the layer works without a display.
int runApplication(int argc, char** argv, std::string_view title,
                   const std::function<std::unique_ptr<Form>()>& makeMainForm);

/// Where the toolkit keeps what it remembers for itself, such as the last folder of a file dialog: a program keeps it
/// in a configuration folder of its own, apart from the user's data and from the state of other programs.
void keepToolkitSettingsIn(const std::string& folder);

/// The command-line arguments after the program's name.
const std::vector<std::string>& arguments();
/// The icon of every window that has none of its own.
void setApplicationIcon(const Bitmap& icon);
/// Closes all forms, the newest first, until one refuses.
void quit();

/// Lets the user interface work during a long computation. It does so only every few milliseconds (under the driver, at
/// every so many calls) and is cheap enough for an inner loop, so a computation calls it at every step, however short,
/// and never at every so many steps: a step that takes long would keep the window frozen. Returns false once the form
/// whose handler is running has been closed:
///
///   while (!done && ui::processMessages()) step();
bool processMessages();
/// The same, where `show` puts the progress into the window just before the user interface works. It runs only then,
/// so a progress text costs nothing at the steps in between:
///
///   ui::processMessages([&] { status.setCaption(fmt::format("{} %", done * 100 / total)); });
bool processMessages(const Handler& show);
/// The same without the throttle: for a text or picture that has to be seen before the next long step.
bool processMessagesNow();
/// Lets time pass while processing messages. Returns false, early, once the running handler's form has been closed.
/// Under the driver it advances the fixed clock instead of sleeping.
bool wait(int milliseconds);
/// Runs `call` from the event loop after the current handler, unless `form` has been destroyed by then.
void post(Form& form, Handler call);

/// Whether real spin edits show a decimal comma (as they do at first) or a point.
void setDecimalComma(bool comma);

/// The room that windows can use, in logical pixels.
Size screenSize();
/// Device pixels for one logical pixel.
double displayScale();

/// Shows the hourglass while it lives.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

}  // namespace ui
