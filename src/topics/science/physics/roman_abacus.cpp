#include "topics/science/physics/roman_abacus.h"

#include <utility>

#include "platform/error.h"

namespace topics::science {
namespace {

constexpr std::int64_t kModulus = 10000000;  // seven digits
constexpr const char* kOnes[] = {"I", "X", "C", "M", "((|))", "(((|)))", "|x|"};
constexpr const char* kFives[] = {"V", "L", "D", "D)", "D))", "D)))", "|D|"};

}  // namespace

RomanAbacus::Register RomanAbacus::digitsOf(std::int64_t value) {
  Register r{};
  if (value <= 0) return r;
  value %= kModulus;
  for (int& digit : r) {
    digit = static_cast<int>(value % 10);
    value /= 10;
  }
  return r;
}

RomanAbacus::Register RomanAbacus::magnitudeDigitsOf(std::int64_t value) {
  const std::int64_t lowest = value % kModulus;  // first, so that the least 64-bit value has a magnitude too
  return digitsOf(lowest < 0 ? -lowest : lowest);
}

std::int64_t RomanAbacus::valueOf(const Register& r) {
  std::int64_t value = 0;
  for (int i = 6; i >= 0; --i) value = 10 * value + r[i];
  return value;
}

std::string RomanAbacus::romanNumeral(const Register& r) {
  std::string text;
  for (int i = 6; i >= 0; --i) {
    int d = r[i];
    if (d > 4) {
      text += kFives[i];
      d -= 5;
    }
    for (int k = 0; k < d; ++k) text += kOnes[i];
  }
  return text;
}

void RomanAbacus::addBead(int column, int amount) { solutio[column] = (solutio[column] + amount) % 10; }

void RomanAbacus::add() { solutio = digitsOf(valueOf(solutio) + valueOf(memoria)); }
void RomanAbacus::subtract() { solutio = digitsOf(valueOf(solutio) - valueOf(memoria)); }
// Both factors have at most seven digits, so the product fits 64 bits.
void RomanAbacus::multiply() { solutio = digitsOf(valueOf(solutio) * valueOf(memoria)); }

void RomanAbacus::divide() {
  const std::int64_t a = valueOf(solutio), b = valueOf(memoria);
  if (b == 0)
    throw platform::Error("Durch 0 kann der Abakus nicht teilen. Legen Sie zuerst einen Teiler ins Gedächtnis.");
  rest = static_cast<int>(a % b * 12 / b);  // whole twelfths of the remainder
  solutio = digitsOf(a / b);
}

void RomanAbacus::clear() { *this = RomanAbacus{}; }

void RomanAbacus::memorize() {
  memoria = solutio;
  solutio = {};
}

void RomanAbacus::recall() { solutio = memoria; }

void RomanAbacus::swap() { std::swap(solutio, memoria); }

}  // namespace topics::science
