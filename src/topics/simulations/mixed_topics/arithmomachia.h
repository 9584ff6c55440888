#pragma once

#include <functional>
#include <string>

namespace topics::simulations {

/// The match-taking game against the computer: the players take one to three matches in turn. In the variant
/// "gewinnt" whoever takes the last match wins, in the variant "verliert" whoever takes it loses. The computer
/// leaves a multiple of four, or one more than a multiple of four, and takes at random where it cannot.
class Arithmomachia {
 public:
  enum Variant : int { kLastWins = 0, kLastLoses = 1 };
  using Below = std::function<int(int)>;  ///< draws from 0 to n - 1

  /// A new game with this many matches; the computer may move first, without a message.
  void start(int matches, Variant variant, bool computerBegins, const Below& below);

  int matches() const { return hoelzer_; }
  int startMatches() const { return anfangshoelzer_; }
  /// The matches the player may still take in this turn.
  int allowance() const { return erlaubt_; }
  bool over() const { return over_; }
  const std::string& message() const { return message_; }

  /// The player takes one match by a click; the turn goes on. False if the allowance or the game does not permit it.
  bool click();
  /// The player takes up to `count` matches in all this turn and ends it; the computer answers unless the game is
  /// decided.
  void take(int count, const Below& below);
  /// Ends the turn, "Fertig": the computer moves, if the player has taken a match.
  void done(const Below& below);

  /// The computer's choice for n matches on the table: 1 to 3, never more than n.
  static int computerChoice(int n, Variant variant, const Below& below);

 private:
  bool takeOne();
  /// The player has taken the last match.
  void playerTookLast();
  void computerMove(const Below& below);

  int hoelzer_ = 0;
  int anfangshoelzer_ = 0;
  int erlaubt_ = 3;
  Variant variant_ = kLastLoses;
  bool over_ = false;
  std::string message_;
};

}  // namespace topics::simulations
