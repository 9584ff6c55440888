// Angles and times written as whole degrees (or hours) and minutes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// An angle or a time to be written as whole degrees (or hours) and a rest, such as minutes or tenths of a minute,
/// rounded as a whole so that 59,96' carries into the next degree. The sign belongs to the whole value and is written
/// once, before the degrees: -6,2617° in 600 parts a degree is "-", 6 and 157, written "-6° 15,7'", and -0,5° in 60
/// parts is "-", 0 and 30. A value that rounds to 0 has no sign.
struct SexagesimalParts {
  bool negative = false;
  std::int64_t whole = 0;  ///< whole degrees or hours
  std::int64_t rest = 0;   ///< parts beyond them, below `partsPerUnit`

  std::string_view sign() const { return negative ? "-" : ""; }
};

/// `value` must be finite and below 10^12 in magnitude.
SexagesimalParts splitSexagesimal(double value, std::int64_t partsPerUnit);
/// The same with the parts cut off rather than rounded, as tables that give whole minutes write them: -23,3327° in 60
/// parts is "-", 23 and 19, and -0,01° is 0 and 0, without a sign.
SexagesimalParts cutSexagesimal(double value, std::int64_t partsPerUnit);

/// Degrees and minutes to a tenth, with the window's decimal mark: "-6° 15,7'", "-0° 30,0'", "23° 26,4'".
std::string degreesAndMinutesText(double degrees);

}  // namespace base
