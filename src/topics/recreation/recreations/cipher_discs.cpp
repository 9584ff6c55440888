#include "topics/recreation/recreations/cipher_discs.h"

#include <cmath>
#include <numbers>

namespace topics::recreation {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// The position of the character on the inner ring in capitals, or -1.
int innerPosition(const CipherDisc& disc, char c) {
  for (int i = 0; i < disc.size(); ++i) {
    if (capital(disc.inner[i]) == c) return i;
  }
  return -1;
}

bool isAlberti(const CipherDisc& disc) { return disc.size() == 24; }

/// The plain letter as the disc can take it, or 0 for one that is dropped.
char plainLetter(const CipherDisc& disc, char c) {
  c = capital(c);
  if (c < 'A' || c > 'Z') return 0;
  if (isAlberti(disc)) {
    if (c == 'J') return 'I';
    if (c == 'U' || c == 'W') return 'V';
  }
  return c;
}

}  // namespace

CipherDisc caesarDisc() { return {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"}; }

// The inner ring: "&" and the 23 small letters without j, u and w, mixed once and for all.
CipherDisc albertiDisc() { return {"ABCDEFGILMNOPQRSTVXZ1234", "k&bxzhfpgslyecmrodqtnavi"}; }

int discSteps(const CipherDisc& disc, double outerAngle, double innerAngle) {
  double d = std::fmod(outerAngle - innerAngle, kTurn);
  if (d < 0) d += kTurn;
  return static_cast<int>(std::nearbyint(d / (kTurn / disc.size())));
}

double snappedAngle(const CipherDisc& disc, double angle) {
  const double step = kTurn / disc.size();
  return std::nearbyint(angle / step) * step;
}

std::string encipher(const CipherDisc& disc, int steps, bool polyalphabetic, std::string_view plain) {
  const int n = disc.size();
  int k = steps % n;
  std::string cipher;
  for (const char c : plain) {
    const char letter = plainLetter(disc, c);
    const int q = letter ? innerPosition(disc, letter) : -1;
    if (q < 0) continue;
    cipher += disc.outer[(q + n - k) % n];
    if (polyalphabetic) k = (k + 1) % n;
  }
  return cipher;
}

std::string decipher(const CipherDisc& disc, int steps, bool polyalphabetic, std::string_view cipher) {
  const int n = disc.size();
  int k = steps % n;
  std::string plain;
  for (const char c : cipher) {
    const std::size_t p = disc.outer.find(c);
    if (p == std::string_view::npos) continue;
    plain += capital(disc.inner[(static_cast<int>(p) + k) % n]);
    if (polyalphabetic) k = (k + 1) % n;
  }
  return plain;
}

}  // namespace topics::recreation
