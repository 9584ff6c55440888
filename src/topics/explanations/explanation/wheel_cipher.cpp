#include "topics/explanations/explanation/wheel_cipher.h"

#include <algorithm>
#include <cstdint>

#include "platform/error.h"

namespace topics::explanations {
namespace {

int mod26(int x) { return ((x % 26) + 26) % 26; }

}  // namespace

WheelCipher::WheelCipher(std::vector<std::string> alphabets) : alphabets_(std::move(alphabets)) {
  const auto permutation = [](std::string alphabet) {
    std::ranges::sort(alphabet);
    return alphabet == "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  };
  if (alphabets_.size() < kPlaces || !std::all_of(alphabets_.begin(), alphabets_.begin() + kPlaces, permutation)) {
    throw platform::Error("Die Scheibenalphabete der Walze sind beschädigt.");
  }
}

bool WheelCipher::validOrder(std::string_view order) {
  return order.size() == kPlaces && std::ranges::all_of(order, [](char c) { return c >= 'B' && c <= 'Z'; });
}

void WheelCipher::setOrder(std::string_view order) { order_ = validOrder(order) ? order : kDefaultOrder; }

char WheelCipher::letter(int place, int j) const { return alphabet(place)[mod26(turns_[place] + j)]; }

void WheelCipher::turn(int place, int steps) { turns_[place] = mod26(turns_[place] + steps); }

void WheelCipher::turnAll(int steps) {
  for (int p = 0; p < kPlaces; ++p) turn(p, steps);
}

std::string WheelCipher::inputRow() const { return outputRow(0); }

std::string WheelCipher::outputRow(int k) const {
  std::string row;
  for (int p = 0; p < kPlaces; ++p) row += letter(p, k);
  return row;
}

std::string WheelCipher::encode(const std::string& message, int k) {
  for (int p = 0; p < static_cast<int>(message.size()); ++p) {
    for (int n = 0; n < 26 && letter(p, 0) != message[p]; ++n) turn(p, 1);
  }
  return outputRow(k).substr(0, message.size());
}

std::string WheelCipher::messageOf(std::string_view text) {
  std::string message;
  for (char c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z' && message.size() < kPlaces) message += c;
  }
  return message;
}

std::vector<std::string> WheelCipher::makeAlphabets() {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  const auto next = [&state] {  // xorshift64*
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1DULL;
  };
  std::vector<std::string> alphabets;
  for (int disk = 0; disk < kPlaces; ++disk) {
    std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 25; i > 0; --i) std::swap(alphabet[i], alphabet[next() % (i + 1)]);
    alphabets.push_back(alphabet);
  }
  return alphabets;
}

}  // namespace topics::explanations
