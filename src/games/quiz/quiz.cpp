#include "games/quiz/quiz.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/format.h"

namespace games {
namespace {

int parseInteger(const std::string& text, std::size_t line) {
  try {
    std::size_t end = 0;
    const int value = std::stoi(text, &end);
    if (end == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw platform::Error(fmt::format("Die Quizliste ist beschädigt: In Zeile {} steht keine Zahl.", line + 1));
}

}  // namespace

QuizCatalogue QuizCatalogue::parse(const std::vector<std::string>& lines) {
  if (lines.size() < 2) throw platform::Error("Die Quizliste ist leer.");
  const int count = parseInteger(lines[0], 0);
  QuizCatalogue catalogue{lines[1], {}};
  std::size_t at = 2;
  const auto next = [&]() -> const std::string& {
    if (at >= lines.size()) throw platform::Error("Die Quizliste ist beschädigt: Sie endet mitten in einer Frage.");
    return lines[at++];
  };
  while (at < lines.size()) {
    if (lines[at].empty()) {
      ++at;
      continue;
    }
    if (lines[at][0] != '[')
      throw platform::Error(fmt::format("Die Quizliste ist beschädigt: Zeile {} beginnt keine Frage.", at + 1));
    QuizQuestion question;
    question.number = parseInteger(next().substr(1), at - 1);
    question.schoolClass = parseInteger(next(), at);
    question.text = next();
    if (question.text.starts_with('#')) {
      question.picture = question.text.substr(1);
      question.text = next();
    }
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
      std::string answer = next();
      if (answer.starts_with('*')) {
        answer.erase(0, 1);
        question.right = i;
        ++marked;
      }
      question.answers[i] = answer;
    }
    if (marked != 1)
      throw platform::Error(fmt::format("Die Quizliste ist beschädigt: Frage {} hat nicht genau eine richtige Antwort.",
                                        question.number));
    catalogue.questions.push_back(std::move(question));
  }
  if (static_cast<int>(catalogue.questions.size()) != count)
    throw platform::Error(fmt::format("Die Quizliste ist beschädigt: Sie nennt {} Fragen und enthält {}.", count,
                                      catalogue.questions.size()));
  return catalogue;
}

int quizHighestClass(int choice) { return choice >= 4 ? 13 : 6 + 2 * std::max(choice, 0); }

int roundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Draws only among the questions that fit, so that the draw ends even when few do; when a long series has used all
// of them, it starts over on the whole list.
bool QuizSeries::ask(int highestClass, platform::Random& random) {
  if (open_) return false;
  std::vector<int> eligible;
  std::vector<int> fitting;
  for (int i = 0; i < static_cast<int>(catalogue_->questions.size()); ++i) {
    if (catalogue_->questions[i].schoolClass > highestClass) continue;
    fitting.push_back(i);
    if (std::ranges::find(asked_, i) == asked_.end()) eligible.push_back(i);
  }
  if (fitting.empty()) return false;
  if (eligible.empty()) eligible = fitting;
  current_ = static_cast<std::size_t>(eligible[random.below(static_cast<int>(eligible.size()))]);
  asked_.push_back(static_cast<int>(current_));
  std::array<int, 4> order{0, 1, 2, 3};
  random.shuffle(order);
  for (int i = 0; i < 4; ++i) {
    slots_[i] = question().answers[order[i]] + " ";
    if (order[i] == question().right) rightSlot_ = i;
  }
  open_ = true;
  joker1_ = joker2_ = true;
  removed_ = -1;
  return true;
}

QuizSeries::Outcome QuizSeries::answer(int slot, int secondsLeft) {
  Outcome outcome;
  if (!open_) return outcome;
  open_ = false;
  outcome.right = slot == rightSlot_;
  if (!outcome.right) {
    outcome.scoreToEnter = credited_;
    points_ = credited_ = 0;
    outcome.seriesEnded = true;
    endSeries();
    return outcome;
  }
  ++level_;
  points_ += level_ * secondsLeft;
  credited_ = points_;
  if (level_ < kSeriesLength) return outcome;
  outcome.scoreToEnter = points_;
  points_ = credited_ = roundHalfToEven(points_ * 0.5);
  outcome.seriesEnded = true;
  endSeries();
  return outcome;
}

void QuizSeries::endSeries() {
  level_ = 0;
  asked_.clear();
  joker3_ = true;
}

void QuizSeries::removeWrongSlot(platform::Random& random) {
  std::vector<int> candidates;
  for (int i = 0; i < 4; ++i) {
    if (i != rightSlot_ && !slots_[i].empty()) candidates.push_back(i);
  }
  if (candidates.empty()) return;
  const int chosen = candidates[random.below(static_cast<int>(candidates.size()))];
  slots_[chosen].clear();
  if (removed_ < 0) removed_ = chosen;
}

bool QuizSeries::firstJoker(platform::Random& random) {
  if (!firstJokerAvailable()) return false;
  joker1_ = false;
  removeWrongSlot(random);
  pay(level_ * 20);
  return true;
}

bool QuizSeries::secondJoker(platform::Random& random) {
  if (!secondJokerAvailable()) return false;
  joker2_ = false;
  const bool afterFirst = removed_ >= 0;
  removeWrongSlot(random);
  if (!afterFirst) removeWrongSlot(random);
  pay(level_ * (afterFirst ? 20 : 40));
  level_ = std::max(0, level_ - 1);
  return true;
}

QuizSeries::Outcome QuizSeries::thirdJoker(int secondsLeft) {
  if (!thirdJokerAvailable()) return {};
  joker3_ = false;
  pay(level_ * 40);
  for (int i = 0; i < 4; ++i) {
    if (i != rightSlot_) slots_[i].clear();
  }
  level_ = std::max(-1, level_ - 2);
  return answer(rightSlot_, secondsLeft);
}

}  // namespace games
