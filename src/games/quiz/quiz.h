#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace games {

/// A question of the quiz: a school class, the question and four answers, the first of them the right one.
struct QuizQuestion {
  int number = 0;
  int schoolClass = 0;
  std::string picture;  ///< the name of a picture to show beside it, or empty
  std::string text;
  std::array<std::string, 4> answers;
  int right = 0;  ///< the index of the right answer in `answers`
};

/// The text list of the quiz: the count, a heading, then for every question "[" and its number, its class, maybe
/// "#" and a picture name, the question and four answers, the right one marked with "*". Throws `platform::Error`
/// with a German message when the list is damaged.
struct QuizCatalogue {
  std::string heading;
  std::vector<QuizQuestion> questions;

  static QuizCatalogue parse(const std::vector<std::string>& lines);
};

/// The highest class of the level choices "bis Klasse 6" to "unbegrenzt".
int quizHighestClass(int choice);

/// A nearest integer, halves going to the even neighbour.
int roundHalfToEven(double value);

/// A series of the quiz: up to fifteen right answers in a row, points for quick answers, three jokers.
class QuizSeries {
 public:
  static constexpr int kSeriesLength = 15;
  static constexpr int kSeconds = 60;

  struct Outcome {
    bool right = false;
    bool seriesEnded = false;
    int scoreToEnter = 0;  ///< points for the high-score list, or 0
  };

  explicit QuizSeries(const QuizCatalogue& catalogue) : catalogue_(&catalogue) {}

  /// Draws a question not yet asked in this series from those up to the highest class, and shuffles its answers.
  /// Empty if the catalogue holds no question of that class.
  bool ask(int highestClass, platform::Random& random);
  bool open() const { return open_; }
  const QuizQuestion& question() const { return catalogue_->questions[current_]; }
  /// The answer in a slot 0 to 3, empty where a joker has removed it.
  const std::string& slot(int index) const { return slots_[index]; }
  int rightSlot() const { return rightSlot_; }

  /// Answers with a slot 0 to 3, or -1 for no answer in time, given the seconds that were left.
  Outcome answer(int slot, int secondsLeft);
  /// The jokers: one wrong answer less; two wrong answers less (one more after the first); the right answer.
  bool firstJoker(platform::Random& random);
  bool secondJoker(platform::Random& random);
  Outcome thirdJoker(int secondsLeft);
  bool firstJokerAvailable() const { return open_ && joker1_; }
  bool secondJokerAvailable() const { return open_ && joker2_; }
  bool thirdJokerAvailable() const { return open_ && joker3_; }
  bool thirdJokerLeft() const { return joker3_; }

  int level() const { return level_; }
  int points() const { return points_; }
  int creditedPoints() const { return credited_; }
  /// For tests: a series as it stands after some right answers.
  void setState(int level, int points) { level_ = level, points_ = credited_ = points; }

 private:
  void removeWrongSlot(platform::Random& random);
  void pay(int cost) { points_ = std::max(0, points_ - roundHalfToEven(cost)); }
  void endSeries();

  const QuizCatalogue* catalogue_;
  std::vector<int> asked_;  ///< the questions of this series
  std::size_t current_ = 0;
  std::array<std::string, 4> slots_;
  int rightSlot_ = 0;
  int removed_ = -1;
  bool open_ = false;
  bool joker1_ = true;
  bool joker2_ = true;
  bool joker3_ = true;
  int level_ = 0;
  int points_ = 0;
  int credited_ = 0;
};

}  // namespace games
