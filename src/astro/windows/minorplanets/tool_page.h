#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace astro {

/// A page of `TastroF37`. Its `onRepaint` runs when the user has chosen another observer.
class ToolPage : public base::Page {
 public:
  /// Where the page offers "Beobachtungsort".
  enum class ObserverCommand { None, MenuOnly, MenuAndButton };

  explicit ToolPage(base::PageWindow& window, ObserverCommand observer = ObserverCommand::MenuAndButton)
      : Page(window), observerCommand(observer) {}

  const ObserverCommand observerCommand;
};

}  // namespace astro
