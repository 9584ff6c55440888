#include "puzzles/riddles/number_riddle.h"

#include <algorithm>
#include <charconv>

#include "platform/format.h"
#include "platform/text.h"

namespace puzzles {
namespace {

int limitOf(int digits) { return digits == 2 ? 100 : 10; }

std::optional<int> integer(const std::string& text) {
  std::size_t start = 0, end = text.size();
  while (start < end && (text[start] == ' ' || text[start] == '\t')) ++start;
  while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  int value = 0;
  const auto [rest, status] = std::from_chars(text.data() + start, text.data() + end, value);
  if (status != std::errc() || rest != text.data() + end || start == end) return std::nullopt;
  return value;
}

/// Whether a task holds and its operands fit their digits.
bool sound(const RiddleTask& task, int limit1, int limit2) {
  if (task.sign != 0 && task.sign != 1) return false;
  if (task.a <= 0 || task.b <= 0 || task.c <= 0 || task.a >= limit1 || task.b >= limit2) return false;
  return task.sign == 0 ? task.a + task.b == task.c : task.a - task.b == task.c;
}

}  // namespace

int RiddleSet::largest() const {
  int most = 0;
  for (const RiddleTask& task : tasks) most = std::max(most, task.c);
  return most;
}

std::vector<int> digitsOf(int number) {
  std::vector<int> digits;
  do {
    digits.insert(digits.begin(), number % 10);
    number /= 10;
  } while (number > 0);
  return digits;
}

bool validRiddleSet(const RiddleSet& set) {
  const int limit1 = limitOf(set.digits1), limit2 = limitOf(set.digits2);
  std::array<bool, 10> seen{};
  for (std::size_t i = 0; i < set.tasks.size(); ++i) {
    const RiddleTask& task = set.tasks[i];
    if (!sound(task, limit1, limit2)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (set.tasks[j] == task) return false;
    }
    for (int number : {task.a, task.b, task.c}) {
      for (int digit : digitsOf(number)) seen[static_cast<std::size_t>(digit)] = true;
    }
  }
  return std::ranges::all_of(seen, [](bool s) { return s; });
}

RiddleSet generateRiddleSet(int digits1, int digits2, platform::Random& random) {
  RiddleSet set{std::clamp(digits1, 1, 2), std::clamp(digits2, 1, 2), {}};
  const int m1 = limitOf(set.digits1), m2 = limitOf(set.digits2);
  do {
    for (RiddleTask& task : set.tasks) {
      int a = random.below(m1), b = random.below(m2);
      if (random.real() < 0.5) {
        task = {a, b, a + b, 0};
        continue;
      }
      if (b > a) std::swap(a, b);
      // After the swap an operand may be too long for its place: that task is drawn again.
      task = {a, b, a >= m1 || b >= m2 ? -10 : a - b, 1};
    }
  } while (!validRiddleSet(set));
  return set;
}

std::vector<std::string> riddleLines(const RiddleSet& set) {
  std::vector<std::string> lines{std::to_string(set.digits1 - 1), std::to_string(set.digits2 - 1)};
  for (const RiddleTask& task : set.tasks) {
    for (int value : {task.a, task.b, task.c, task.sign}) lines.push_back(std::to_string(value));
  }
  return lines;
}

std::optional<RiddleSet> readRiddleLines(const std::vector<std::string>& lines, std::string& error) {
  constexpr std::size_t kLines = 42;
  const auto refuse = [&](std::string why) {
    error = "Die Datei ist keine Zahlenrätselaufgabe: Sie muss 42 Zeilen mit je einer ganzen Zahl enthalten. " + why;
    return std::nullopt;
  };
  if (lines.size() < kLines) return refuse(fmt::format("Sie endet nach {} Zeilen.", lines.size()));
  std::vector<int> numbers;
  for (std::size_t i = 0; i < kLines; ++i) {
    const std::optional<int> value = integer(lines[i]);
    if (!value) return refuse(fmt::format("Zeile {} ist keine ganze Zahl.", i + 1));
    numbers.push_back(*value);
  }
  for (std::size_t i = kLines; i < lines.size(); ++i) {
    if (!platform::trim(lines[i]).empty()) return refuse(fmt::format("Zeile {} folgt auf die letzte.", i + 1));
  }
  if (numbers[0] < 0 || numbers[0] > 1 || numbers[1] < 0 || numbers[1] > 1) {
    error = "Die Stellenzahl der Operanden muss 1 oder 2 sein.";
    return std::nullopt;
  }
  RiddleSet set{numbers[0] + 1, numbers[1] + 1, {}};
  for (std::size_t i = 0; i < set.tasks.size(); ++i) {
    set.tasks[i] = {numbers[2 + 4 * i], numbers[3 + 4 * i], numbers[4 + 4 * i], numbers[5 + 4 * i]};
  }
  if (!validRiddleSet(set)) {
    error =
        "Die Aufgaben der Datei sind fehlerhaft: Jede Rechnung muss stimmen, ihre Zahlen müssen zu den Stellen "
        "passen, und zusammen müssen sie alle Ziffern von 0 bis 9 enthalten.";
    return std::nullopt;
  }
  error.clear();
  return set;
}

}  // namespace puzzles
