#pragma once

// How the calculators for long numbers show them.

#include <optional>
#include <string_view>

#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"

namespace calculators {

using numbers::mp_int;

/// The digits in blocks of ten.
inline void showDigits(TRechenkontext& k, const mp_int& value) { k.ausgabelangzahl(value.toString()); }
/// The same below a line of its own.
void showLabelled(TRechenkontext& k, std::string_view label, const mp_int& value);
/// The digits, and their number as the list's second line.
inline void showWithLength(TRechenkontext& k, const mp_int& value) { k.ausgabelangzahlmitlaenge(value.toString()); }

/// A whole number of any length as typed: its digits, perhaps with a sign, or in exponent notation as long as it is
/// whole ("1e30", "2,5E3"), to at most `mostDigits` digits. Nothing for anything else.
std::optional<mp_int> longWholeNumber(std::string_view text, int mostDigits = 100'000);

/// Whether the value has at most `mostDigits` digits and is a probable prime.
bool isShortPrime(const mp_int& value, int mostDigits);

/// The positive fraction rounded to so many decimals, all of them right, and written like `zahlzutext`.
std::string quotientText(const mp_int& numerator, const mp_int& denominator, int decimals);

}  // namespace calculators
