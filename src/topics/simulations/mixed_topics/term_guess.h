#pragma once

#include <array>
#include <string>
#include <string_view>

namespace topics::simulations {

/// Guessing a mathematical term letter by letter: a letter of the term fills all its places and earns a point for
/// each, a wrong letter costs a point and one of six attempts. Terms have at most 15 letters, A to Z and Ä, Ö, Ü.
class TermGuess {
 public:
  static constexpr int kMaxLength = 15;
  static constexpr int kAttempts = 6;
  /// The letters to choose, in their order.
  static constexpr std::u32string_view kLetters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";

  /// A new term; the points carry over.
  void start(std::string_view term);

  const std::u32string& term() const { return term_; }
  bool found(int i) const { return found_[i]; }
  bool available(char32_t letter) const;
  int misses() const { return misses_; }
  int points() const { return points_; }
  void setPoints(int points) { points_ = points; }
  bool guessed() const;
  bool lost() const { return misses_ >= kAttempts; }
  bool running() const { return running_; }
  /// Chooses a letter: the places it fills, or 0 for a miss; -1 if the letter is used up or no term runs.
  int choose(char32_t letter);

 private:
  std::u32string term_;
  std::array<bool, kMaxLength> found_{};
  std::u32string used_;
  int misses_ = 0;
  int points_ = 0;
  bool running_ = false;
};

}  // namespace topics::simulations
