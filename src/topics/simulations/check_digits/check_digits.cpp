#include "topics/simulations/check_digits/check_digits.h"

#include <algorithm>
#include <array>

#include "platform/error.h"
#include "platform/format.h"

namespace topics::simulations {
namespace {

constexpr std::array<int, 3> kWeights = {7, 3, 1};
constexpr std::size_t kSerialLength = 9;

}  // namespace

int characterValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
  if (character >= 'a' && character <= 'z') return character - 'a' + 10;
  if (character == '<') return 0;
  return -1;
}

int characterWeight(std::size_t position) { return kWeights[position % kWeights.size()]; }

int checkDigit(std::string_view text, std::string_view field) {
  int sum = 0;
  for (std::size_t position = 0; position < text.size(); ++position) {
    const int value = characterValue(text[position]);
    if (value < 0) {
      throw platform::Error(
          fmt::format("Im Feld {} dürfen nur Ziffern, Buchstaben von A bis Z und das Füllzeichen < stehen.", field));
    }
    sum += value * characterWeight(position);
  }
  return sum % 10;
}

std::vector<std::string> checkDigitListing(std::string_view authority, std::string_view serial) {
  const std::string text = std::string(authority) + std::string(serial);
  std::vector<std::string> lines = {fmt::format("Berechne Prüfziffer für BKZ ({}) und AWN ({})", authority, serial)};
  int sum = 0;
  const std::size_t count = std::min(text.size(), kSerialLength);
  for (std::size_t position = 0; position < count; ++position) {
    const int z = characterValue(text[position]) * characterWeight(position);
    sum += z;
    lines.push_back(fmt::format(" {} mit Gewichtung {} = {}", text[position], characterWeight(position), z));
  }
  if (count < kSerialLength) {
    lines.push_back(fmt::format("(BKZ und AWN haben zusammen nur {} statt {} Zeichen)", count, kSerialLength));
  }
  lines.push_back(fmt::format("Summe aller z = {}", sum));
  lines.push_back("Prüfziffer ist die letzte Ziffer");
  lines.push_back(fmt::format("PZ = {}", sum % 10));
  return lines;
}

}  // namespace topics::simulations
