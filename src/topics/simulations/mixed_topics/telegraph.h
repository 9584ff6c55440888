#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topics::simulations {

/// The position of an optical telegraph: the angles in degrees of the regulator and of the left and right indicator,
/// counter-clockwise from the right, y up.
struct TelegraphAngles {
  int regler = 180;
  int links = 90;
  int rechts = 90;

  friend bool operator==(const TelegraphAngles&, const TelegraphAngles&) = default;
};

/// The characters that the telegraph can show, six rows of six, without J.
inline constexpr std::string_view kTelegraphCharacters = "ABCDEFGHIKLMNOPQRSTUVWXYZ&1234567890";

/// The position of a character in a code table of lines "[c" each followed by the three angles; the rest position
/// 180, 90, 90 for a character that the table lacks. Letters are found in either case.
TelegraphAngles winkelholen(const std::vector<std::string>& table, char c);

/// The text as the telegraph sends it: upper case, umlauts and ß written out, J as I, and only the characters of
/// `kTelegraphCharacters` kept.
std::string telegraphMessage(std::string_view text);

/// The angles a bar takes on its shorter way from `from` to `to` in one-degree steps, the last step being `to`.
std::vector<int> turnSteps(int from, int to);

}  // namespace topics::simulations
