#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "platform/ui/driver.h"

namespace support {

/// A text typed into a field, and the message that refuses it.
struct Refusal {
  ui::Target field;
  std::string text;
  std::string message;
};

/// Types the refused text into its field, lets `press` ask for the result, and expects the message box with the
/// refusal, which it then closes. A failure names the caller's line.
void expectRefusal(ui::Driver& driver, const Refusal& refusal, const std::function<void()>& press,
                   std::source_location caller = std::source_location::current());

/// Types the refused text into its field and expects the window to name the refusal at once, without a message box.
void expectRefusalShown(ui::Driver& driver, const Refusal& refusal,
                        std::source_location caller = std::source_location::current());

}  // namespace support
