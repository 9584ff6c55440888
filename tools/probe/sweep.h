#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "probe/subjects.h"

namespace probe {

#ifdef __SANITIZE_ADDRESS__
inline constexpr double kWatchdogSeconds = 120;
#else
inline constexpr double kWatchdogSeconds = 20;
#endif

struct SweepOptions {
  std::uint64_t seed = 1;
  int steps = 60;  ///< For a window; pages and calculators, having few controls, get a third.
  int jobs = 0;
  double watchdogSeconds = kWatchdogSeconds;  ///< Processor time for one action.
  /// Answers file dialogs now and then with files that no reader may take, and fails where a window takes one.
  bool damagedFiles = false;
  /// Types wrong numbers into the fields that take numbers, and fails where one is read as another number.
  bool typedNumbers = false;
  /// Fails where a press reads a text typed into a field and leaves another value there without a word.
  bool typedTexts = false;
};

struct SweepFailure {
  std::string subject;
  std::string reason;
  std::string log;  ///< The commands that led there, and what the program printed.
};

/// Opens each subject in a process of its own and acts on it at random.
std::vector<SweepFailure> sweep(const std::vector<Subject>& subjects, const SweepOptions& options);

}  // namespace probe
