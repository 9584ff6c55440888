#include "games/mathtest/math_test.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/format.h"

namespace games {
namespace {

constexpr std::array<std::string_view, 17> kGrades{"6", "6",  "5-", "5", "5+", "4-", "4", "4+", "3-",
                                                   "3", "3+", "2-", "2", "2+", "1-", "1", "1+"};

}  // namespace

TestCatalogue::TestCatalogue(std::vector<std::string> lines) : lines_(std::move(lines)) {}

std::vector<std::string> TestCatalogue::entries() const {
  std::vector<std::string> entries;
  for (const std::string& line : lines_) {
    if (line.starts_with('[')) break;
    if (!line.empty()) entries.push_back(line);
  }
  return entries;
}

std::string testKeyLine(std::string_view entry) {
  const std::size_t open = entry.find('(');
  if (open == std::string_view::npos || entry.size() < open + 2) return {};
  return fmt::format("[{}]", entry.substr(open + 1, entry.size() - open - 2));
}

std::size_t TestCatalogue::blockOf(std::string_view entry) const {
  const std::string key = testKeyLine(entry);
  const auto found = std::ranges::find(lines_, key);
  if (key.empty() || found == lines_.end())
    throw platform::Error(fmt::format("Der Test „{}“ fehlt in der Testliste.", entry));
  return static_cast<std::size_t>(found - lines_.begin()) + 1;
}

std::vector<TestQuestion> TestCatalogue::test(std::string_view entry) const {
  std::size_t at = blockOf(entry);
  std::vector<TestQuestion> questions(kQuestions);
  for (int i = 0; i < kQuestions; ++i) {
    if (at + 4 > lines_.size() || std::any_of(lines_.begin() + at, lines_.begin() + at + 4,
                                              [](const std::string& line) { return line.starts_with('['); }))
      throw platform::Error(fmt::format("Der Test „{}“ hat weniger als {} Fragen.", entry, kQuestions));
    TestQuestion& question = questions[i];
    question.text = lines_[at++];
    int marked = 0;
    for (int k = 0; k < 3; ++k) {
      std::string answer = lines_[at++];
      if (answer.starts_with('*')) {
        answer.erase(0, 1);
        question.right = k;
        ++marked;
      }
      question.answers[k] = answer;
    }
    // Two marks would shift the key of every later question; the test is refused instead.
    if (marked != 1)
      throw platform::Error(
          fmt::format("Die Frage {} des Tests „{}“ hat nicht genau eine richtige Antwort.", i + 1, entry));
  }
  return questions;
}

std::vector<std::string> TestCatalogue::sheet(std::string_view entry) const {
  std::vector<std::string> sheet{"Mathematik-Test", std::string(entry), " "};
  for (const TestQuestion& question : test(entry)) {
    sheet.push_back(question.text);
    sheet.push_back(fmt::format("A) {}\tB) {}\tC) {}", question.answers[0], question.answers[1], question.answers[2]));
  }
  return sheet;
}

void shuffleAnswers(TestQuestion& question, platform::Random& random) {
  for (int i = 0; i < 20; ++i) {
    const int a = random.below(3);
    const int b = random.below(3);
    std::swap(question.answers[a], question.answers[b]);
    if (question.right == a)
      question.right = b;
    else if (question.right == b)
      question.right = a;
  }
}

std::string_view testGrade(int right) { return kGrades[std::clamp(right, 0, 16)]; }

}  // namespace games
