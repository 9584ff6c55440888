#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Check digits of the machine-readable line of an identity card: weights 7, 3, 1 repeated, the last digit of the
/// sum. Digits count as themselves, letters as 10 (A) to 35 (Z) in either case, and the filler "<" as 0.
namespace topics::simulations {

/// The value of one character, or -1 for a character that may not stand in the line.
int characterValue(char character);
/// The weight of the character at `position`, counted from 0.
int characterWeight(std::size_t position);
/// The check digit of a group; 0 for an empty one. Throws a German error naming `field` for a character that may not
/// stand in the line.
int checkDigit(std::string_view text, std::string_view field = "Eingabe");
/// The calculation of the serial number's check digit step by step, as the window lists it.
std::vector<std::string> checkDigitListing(std::string_view authority, std::string_view serial);

}  // namespace topics::simulations
