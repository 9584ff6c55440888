#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace terms {

/// The value that stands for "too large" throughout the term language.
inline constexpr double kTooLarge = 1e10;
/// The limit of terms evaluated in the wide range: a little below the largest double, so that a sum of two values
/// stays finite.
inline constexpr double kWideLimit = 1e300;

/// How good the value of a term is. Unscoped, so that it also compares with the numbers 0 to 4.
enum TermStatus : std::uint8_t {
  kValid = 0,
  kMalformed = 1,    ///< empty or unreadable text
  kOutOfDomain = 2,  ///< outside a function's domain, or overflow
  kStep = 3,         ///< a valid value that comes from a step function
  kClamped = 4,      ///< cut off at `kTooLarge`, or the error of a special function
};

inline constexpr int kSlotCount = 10;

/// What all terms share. Windows set the parameters and slots before they evaluate.
struct TTermspeicher {
  /// Stored terms in the slots 1 to 10 (index 0 is unused). F1 to F5 evaluate the first five.
  std::array<std::string, kSlotCount + 1> terme;
  double P = 0;  ///< also the base of LOG, WP and EXPP and the second argument of BETA; ";" sets it
  double Q = 0;  ///< also the modulus of SN, CN and DN
  double R = 0;
  TermStatus termstatus = kValid;  ///< status of the last evaluation
  double parameterschritt = 0;     ///< step of P from one curve of a family to the next
};

/// The one state of the process; for the user-interface thread only.
inline TTermspeicher termspeicher;

}  // namespace terms
