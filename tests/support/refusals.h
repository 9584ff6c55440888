#pragma once

#include <functional>
#include <string>

#include "platform/ui/driver.h"

namespace support {

/// A text typed into a field, and the message that refuses it.
struct Refusal {
  std::string field;
  std::string text;
  std::string message;
};

/// Types the refused text into its field, lets `press` ask for the result, and expects the message box with the
/// refusal, which it then closes.
void expectRefusal(ui::Driver& driver, const Refusal& refusal, const std::function<void()>& press);

/// Types the refused text into its field and expects the window to name the refusal at once, without a message box.
void expectRefusalShown(ui::Driver& driver, const Refusal& refusal);

}  // namespace support
