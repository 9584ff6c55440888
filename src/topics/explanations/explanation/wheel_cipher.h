#pragma once

#include <array>
#include <string>
#include <vector>

namespace topics::explanations {

/// A cipher cylinder of 25 lettered disks on one axle. The disks are named B to Z; each carries a scrambled
/// alphabet along its rim.
class WheelCipher {
 public:
  static constexpr int kPlaces = 25;
  static constexpr std::string_view kDefaultOrder = "QWERTZUIOPSDFGHJKLYXCVBNM";

  /// The 25 alphabets of the disks B to Z; each must hold every letter once.
  explicit WheelCipher(std::vector<std::string> alphabets);

  /// 25 letters from B to Z, repeats allowed.
  static bool validOrder(std::string_view order);
  /// The disk mounted at each place.
  void setOrder(std::string_view order);
  const std::string& order() const { return order_; }

  /// The letter j rows away from the input row at a place.
  char letter(int place, int j) const;
  /// Turns a disk on by a letter (+1) or back (-1).
  void turn(int place, int steps);
  void turnAll(int steps);
  int position(int place) const { return turns_[place]; }

  /// The letters of the input row and of the row k further on.
  std::string inputRow() const;
  std::string outputRow(int k) const;

  /// Turns the disks of places 0 .. message length − 1 until the message stands on the input row, and returns the
  /// row k further on, as long as the message: the encrypted text for k, the plain text again for −k.
  std::string encode(const std::string& message, int k);

  /// Only the letters A to Z of a text, and at most 25 of them; small letters count as capitals.
  static std::string messageOf(std::string_view text);

  /// The alphabets of the list "jeffer": 25 random orders of the letters, the same at every build.
  static std::vector<std::string> makeAlphabets();

 private:
  const std::string& alphabet(int place) const { return alphabets_[order_[place] - 'B']; }

  std::vector<std::string> alphabets_;
  std::string order_{kDefaultOrder};
  std::array<int, kPlaces> turns_{};
};

}  // namespace topics::explanations
