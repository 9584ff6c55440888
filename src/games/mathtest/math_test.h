#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace games {

/// A question of a written test: three answers, one of them right.
struct TestQuestion {
  std::string text;
  std::array<std::string, 3> answers;
  int right = 0;
};

/// The text list of the written tests: a catalogue of lines "title (key)", then for every test a line "[key]" and
/// 16 questions of four lines, the question and three answers with the right one marked by "*", and a closing line
/// that begins with "[".
class TestCatalogue {
 public:
  static constexpr int kQuestions = 16;

  explicit TestCatalogue(std::vector<std::string> lines);

  /// The catalogue's entries as they stand in the list.
  std::vector<std::string> entries() const;
  /// The 16 questions of an entry, in the list's order. Throws `platform::Error` with a German message when the test
  /// is missing or damaged.
  std::vector<TestQuestion> test(std::string_view entry) const;
  /// The question sheet: title, entry, a blank line, then each question and its answers "A) …", "B) …", "C) …".
  std::vector<std::string> sheet(std::string_view entry) const;

 private:
  std::size_t blockOf(std::string_view entry) const;

  std::vector<std::string> lines_;
};

/// "[key]" for a catalogue entry "title (key)".
std::string testKeyLine(std::string_view entry);
/// Mixes the answers by twenty random swaps and follows the right one.
void shuffleAnswers(TestQuestion& question, platform::Random& random);
/// The school grade for 0 to 16 right answers, "6" to "1+".
std::string_view testGrade(int right);

}  // namespace games
