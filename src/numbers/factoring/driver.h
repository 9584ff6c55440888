#pragma once

#include <functional>
#include <string>

#include "numbers/factoring/var_int.h"

namespace numbers {

/// Where a factorisation reports. Each member may be empty.
struct FactoringDisplay {
  using Text = std::function<void(const std::string&)>;

  Text AddResultLine;
  Text showProgress;
  Text showTimeLeft;
  /// Asked many times a second.
  KeepGoing keepGoing;
};

inline constexpr const char* kPrimeText = "Primzahl";

struct FactoringResult {
  /// `kPrimeText`, or the prime factors with a dot between them, each as `DigitsText` or as a power in brackets. After
  /// a stop, those found so far.
  std::string text;
  bool stopped = false;
};

/// Factors n >= 2 completely.
FactoringResult FactorizeDriver(const TVarInt& n, const FactoringDisplay& display = {});

/// The number with its digit count: "1009 (4)".
std::string DigitsText(const mp_int& value);

}  // namespace numbers
