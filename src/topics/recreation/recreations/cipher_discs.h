#pragma once

#include <string>
#include <string_view>

namespace topics::recreation {

/// The two rings of a cipher disc: Caesar's 26 letters on both, or Alberti's 20 capitals and the digits 1 to 4
/// outside and 24 symbols inside.
struct CipherDisc {
  std::string_view outer;
  std::string_view inner;  ///< as the ring shows it, in small letters

  int size() const { return static_cast<int>(outer.size()); }
};

CipherDisc caesarDisc();
CipherDisc albertiDisc();

/// The shift of a disc whose outer ring is turned by `outerAngle` and its inner ring by `innerAngle` (radians,
/// clockwise): the number k of steps from 0 to N by which the outer ring leads the inner one.
int discSteps(const CipherDisc& disc, double outerAngle, double innerAngle);

/// An angle snapped to the nearest step of the disc's ring.
double snappedAngle(const CipherDisc& disc, double angle);

/// The cipher of a plain text: each letter of the inner ring, in capitals, replaced by the symbol of the outer ring
/// that stands against it. With the Alberti disc J counts as I, U and W as V; other characters are dropped. With
/// `polyalphabetic` the disc advances one step after each letter.
std::string encipher(const CipherDisc& disc, int steps, bool polyalphabetic, std::string_view plain);

/// The reverse; characters that are not on the outer ring are skipped.
std::string decipher(const CipherDisc& disc, int steps, bool polyalphabetic, std::string_view cipher);

}  // namespace topics::recreation
