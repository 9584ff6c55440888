#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/form.h"

namespace base {

/// What a program number of the caption table opens. Every folder with windows lists its numbers in one function,
/// and the shell joins those lists:
///
///   base::TopicPrograms topicPrograms() {
///     return {base::modalProgram<Tfaktform>(28), base::modelessProgram<Trechla>(80, base::langrechneroffen)};
///   }
///
/// A window finds its page and item in `seitenwahl` and `unterwahl` while it is made and shown.
struct TopicProgram {
  enum class Kind {
    Modal,       ///< `create` makes a window for one modal run.
    ModalAlone,  ///< The same, while the main window is minimised.
    Modeless,    ///< `create` makes the one instance, which the launcher keeps and shows again when asked.
    Command,     ///< `run` does it all: for a window that its folder keeps itself.
  };
  using Factory = std::function<std::unique_ptr<ui::Form>()>;

  int number = 0;
  Kind kind = Kind::Modal;
  Factory create = {};
  bool* instanceExists = nullptr;  ///< For a modeless window: the flag that the launcher sets when it has made it.
  ui::Handler run = {};
};

using TopicPrograms = std::vector<TopicProgram>;

/// The window is constructed from `arguments`, so one class can serve several numbers.
template <typename Window, typename... Arguments>
TopicProgram modalProgram(int number, Arguments... arguments) {
  return {number, TopicProgram::Kind::Modal, [=] { return std::make_unique<Window>(arguments...); }};
}

template <typename Window>
TopicProgram modalAloneProgram(int number) {
  return {number, TopicProgram::Kind::ModalAlone, [] { return std::make_unique<Window>(); }};
}

template <typename Window>
TopicProgram modelessProgram(int number, bool& instanceExists) {
  return {number, TopicProgram::Kind::Modeless, [] { return std::make_unique<Window>(); }, &instanceExists};
}

/// Opens the topic of a menu caption from inside a window, as the main menu does: a window's button that leads to
/// another topic calls it. The shell's launcher sets it; it is empty in a window made without the shell.
inline std::function<bool(std::string_view caption)> topicOpener;

inline TopicProgram commandProgram(int number, ui::Handler run) {
  return {.number = number, .kind = TopicProgram::Kind::Command, .run = std::move(run)};
}

}  // namespace base
