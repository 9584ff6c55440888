#include "base/tool_window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/launch.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"

namespace base {
namespace {

/// Runs a copy of whatever `action` holds at the time, because an action may replace itself.
ui::Handler forwardTo(const ui::Handler& action) {
  return [&action] {
    if (const ui::Handler current = action) current();
  };
}

}  // namespace

Command::Command(ToolWindow& window, Glyph glyph, std::string_view caption, ui::Handler run, std::string_view shortcut)
    : Command(window, window.fileMenu, glyph, caption, std::move(run), shortcut) {}

Command::Command(ToolWindow& window, ui::Menu& menu, Glyph glyph, std::string_view caption, ui::Handler run,
                 std::string_view shortcut)
    : button(window.toolBar, glyph, caption, run), item(menu, caption, run, shortcut) {}

void Command::setVisible(bool visible) {
  button.setVisible(visible);
  item.setVisible(visible);
}

void Command::setEnabled(bool enabled) {
  button.setEnabled(enabled);
  item.setEnabled(enabled);
}

void Command::setChecked(bool checked) {
  button.setDown(checked);
  item.setChecked(checked);
}

bool Command::toggle() {
  setChecked(!checked());
  return checked();
}

bool UnsavedWork::operator()() const {
  return std::ranges::any_of(parts_, [](const std::function<bool()>& part) { return part(); });
}

ToolWindow::ToolWindow(std::string_view title, int helpContext) : ToolWindow(Frame{title, helpContext}) {}

ToolWindow::ToolWindow(const Frame& frame)
    : Form(kProductTitle, frame.size.empty() ? ui::Size{fensterbreite, fensterhoehe} : frame.size),
      helpContext_(frame.helpContext),
      ownOutputMenu_(frame.outputMenu.empty() ? nullptr : std::make_unique<ui::Menu>(*this, frame.outputMenu)),
      help_(*this, "?", {}, "F1"),
      enter_(fileMenu, "Ausführen", forwardTo(enterAction_), "Enter"),
      close_(
          *this, Glyph::Close, "Beenden", [this] { closeByUser(); }, "Esc"),
      print_(*this, outputMenu(), Glyph::Print, "Drucken", forwardTo(output_.print)),
      copy_(*this, outputMenu(), Glyph::Copy, "Kopieren", forwardTo(output_.copy)),
      save_(*this, outputMenu(), Glyph::Save, "Speichern", forwardTo(output_.save)),
      printSettings_(fileMenu, "Druckeinstellung", einstellungenzeigen) {
  help_.onClick = [this] { hilfeaufrufen({helpContext_, helpDemo_}); };
  setTitle(frame.title);
  arrangeMenus(frame);
  setOutput({});
  setEnterAction({});
  onMouseWheel = [this](const ui::MouseEvent& event) { zoomWithButtons(event); };
  onCloseBox = [this] { return mayClose(); };
}

void ToolWindow::zoomWithButtons(const ui::MouseEvent& event) {
  ToolButton* button = wheelButton(*this, event.wheel > 0 ? Glyph::ZoomIn : Glyph::ZoomOut);
  for (int notch = 0; button && notch < std::abs(event.wheel); ++notch) {
    if (const ui::Handler press = button->onClick) press();
    button = wheelButton(*this, event.wheel > 0 ? Glyph::ZoomIn : Glyph::ZoomOut);
  }
}

void ToolWindow::setOutput(Output output) {
  output_ = std::move(output);
  for (auto [command, action] :
       {std::pair{&print_, &output_.print}, {&copy_, &output_.copy}, {&save_, &output_.save}}) {
    command->setVisible(*action != nullptr);
    command->setEnabled(*action != nullptr);
  }
  printSettings_.setVisible(output_.print != nullptr);
  if (ownOutputMenu_) ownOutputMenu_->setVisible(output_.print || output_.copy || output_.save);
}

void ToolWindow::setFirstWork(ui::Handler work) {
  onActivate = [work = std::move(work), done = false]() mutable {
    if (!std::exchange(done, true)) work();
  };
}

void ToolWindow::setEnterAction(ui::Handler action) {
  enterAction_ = std::move(action);
  enter_.setEnabled(enterAction_ != nullptr);
}

bool ToolWindow::mayClose() const {
  return mayLoseWork(holdsUnsavedWork(),
                     "Die Eingaben in diesem Fenster sind nicht gespeichert und gehen beim Schließen verloren.\n\n"
                     "Fenster trotzdem schließen?");
}

bool ToolWindow::mayReplaceWork() const { return mayReplaceWork(holdsUnsavedWork()); }

bool ToolWindow::mayReplaceWork(bool replacesUnsavedWork) const {
  return mayLoseWork(replacesUnsavedWork,
                     "Die Eingaben in diesem Fenster sind nicht gespeichert und gehen dabei verloren.\n\n"
                     "Trotzdem fortfahren?");
}

ui::Handler ToolWindow::replacing(ui::Handler action) const {
  return [this, action = std::move(action)] {
    if (mayReplaceWork()) action();
  };
}

namespace {

/// The change handler of a choice that asks before it starts anew and is set back on "Nein". A value that the
/// program has set is the one to go back to, and runs nothing: the code that sets it does what follows.
template <class Choice>
void replaceOnChangeOf(const ToolWindow& window, Choice& choice, std::function<int()> get, std::function<int()> before,
                       std::function<void(int)> set, ui::Handler action,
                       ui::Handler Choice::*handler = &Choice::onChange, bool clicks = false) {
  choice.*handler = [&window, clicks, get = std::move(get), before = std::move(before), set = std::move(set),
                     action = std::move(action)] {
    const int previous = before();
    if (!clicks && previous == get()) return;
    if (window.mayReplaceWork()) {
      action();
    } else {
      set(previous);
    }
  };
}

}  // namespace

void ToolWindow::replaceOnChange(ui::SpinEdit& choice, ui::Handler action) const {
  replaceOnChangeOf(
      *this, choice, [&choice] { return choice.value(); }, [&choice] { return choice.valueBeforeChange(); },
      [&choice](int value) { choice.setValue(value); }, std::move(action));
}

void ToolWindow::replaceOnChange(ui::ComboBox& choice, ui::Handler action) const {
  replaceOnChangeOf(
      *this, choice, [&choice] { return choice.index(); }, [&choice] { return choice.indexBeforeChange(); },
      [&choice](int index) { choice.setIndex(index); }, std::move(action));
}

void ToolWindow::replaceOnChange(ui::ListBox& choice, ui::Handler action) const {
  replaceOnChangeOf(
      *this, choice, [&choice] { return choice.index(); }, [&choice] { return choice.indexBeforeClick(); },
      [&choice](int index) { choice.setIndex(index); }, std::move(action), &ui::ListBox::onClick, true);
}

void ToolWindow::replaceOnChange(ui::RadioGroup& choice, ui::Handler action) const {
  replaceOnChangeOf(
      *this, choice, [&choice] { return choice.index(); }, [&choice] { return choice.indexBeforeChange(); },
      [&choice](int index) { choice.setIndex(index); }, std::move(action));
}

bool ToolWindow::mayLoseWork(bool unsaved, std::string_view question) const {
  if (!unsaved) return true;
  if (pauseWhileAsking) pauseWhileAsking(true);
  const bool yes = ui::confirmLoss(question, "Nicht gespeichert");
  if (pauseWhileAsking) pauseWhileAsking(false);
  return yes;
}

void ToolWindow::closeByUser() {
  if (closeAction_) {
    closeAction_();
  } else if (mayClose()) {
    close(ui::ModalResult::Cancel);
  }
}

void ToolWindow::arrangeMenus(const Frame& frame) {
  // Whatever a window adds has order 0 and so stands in front of all these.
  int order = 0;
  for (ui::MenuItem* item :
       std::initializer_list<ui::MenuItem*>{&aboveOutput_, &save_.item, &copy_.item, &print_.item, &printSettings_,
                                            &fileMenu.addSeparator(), &close_.item, &help_}) {
    item->setOrder(++order);
  }
  enter_.setVisible(false);
  close_.item.setCaption(frame.closeCaption);
  if (!frame.outputSubject.empty()) {
    const std::string subject(frame.outputSubject);
    save_.item.setCaption(subject + " speichern");
    copy_.item.setCaption(subject + " kopieren");
    print_.item.setCaption(subject + " drucken");
  }
}

}  // namespace base
