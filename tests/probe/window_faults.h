#pragma once

// What the tests share that try every field of one kind in every window, each window in a job of its own.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/driver.h"
#include "shell/automation.h"

namespace probe {

/// Opens the window in a stage of its own, in a hurry. The stage lives until its process ends, whatever state a fault
/// leaves.
ui::Driver& openHurried(const shell::CaptionEntry& entry);

/// The numbers of the window's controls that `wanted` picks, in reading order.
std::vector<int> controlsWhere(ui::Driver& driver, const std::function<bool(const ui::ControlInfo&)>& wanted);

/// Answers the open message boxes with Enter, five at the most.
void answerMessages(ui::Driver& driver);

/// Runs `faultsOf` over every window page, each in a job, and returns "caption: faults" for each that has any, sorted:
/// what the test expects to be empty.
std::vector<std::string> faultsInEveryWindow(
    const std::function<std::vector<std::string>(const shell::CaptionEntry&)>& faultsOf);

}  // namespace probe
