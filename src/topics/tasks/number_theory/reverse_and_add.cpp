// Reverse and add in the bases 10, 2, 3 and 8 until a palindrome appears or the number grows too long.

#include <algorithm>
#include <vector>

#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kBases[] = {10, 2, 3, 8};

/// The digits of n in base b, least significant first.
std::vector<int> digitsOf(std::int64_t n, int b) {
  std::vector<int> digits;
  do {
    digits.push_back(static_cast<int>(n % b));
    n /= b;
  } while (n > 0);
  return digits;
}

std::string textOf(const std::vector<int>& digits, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = to; i-- > from;) text += static_cast<char>('0' + digits[i]);
  return text;
}

std::string stepLine(int step, const std::vector<int>& a) {
  const std::size_t len = a.size();
  const std::string shown = len < 61 ? textOf(a, 0, len) : textOf(a, len - 31, len) + " ... " + textOf(a, 0, 31);
  return std::to_string(step) + "\t" + shown + " (" + std::to_string(len) + ")";
}

/// One run from a start; returns the palindrome it reached, or nothing.
std::optional<std::vector<int>> reverseAndAdd(TaskRun& run, std::vector<int> a, int base, int limit) {
  std::optional<std::vector<int>> palindrome;
  int step = -1;
  do {
    ++step;
    run.add(stepLine(step, a));
    std::vector<int> sum(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) sum[i] = a[i] + a[a.size() - 1 - i];
    for (std::size_t i = 0; i < sum.size(); ++i) {
      if (sum[i] < base) continue;
      sum[i] -= base;
      if (i + 1 == sum.size()) sum.push_back(0);
      ++sum[i + 1];
    }
    if (std::equal(sum.begin(), sum.begin() + sum.size() / 2, sum.rbegin())) {
      run.add("Palindrom im Schritt " + std::to_string(step + 1));
      run.add(textOf(sum, 0, sum.size()));
      palindrome = sum;
    }
    a = std::move(sum);
    run.fortschrittzeigen(static_cast<double>(a.size()) / limit);
  } while (!run.stopped() && !palindrome && static_cast<int>(a.size()) <= limit);
  run.add("");
  return palindrome;
}

/// `RB1` to `R4` choose the base 10, 2, 3 or 8; `CB1` goes on from every palindrome found.
void umkehrpalindrome(TaskRun& run) {
  const int n = run.feld1begrenzen(1, 999'999'999);
  const int limit = run.feld2begrenzen(5, 100'000);
  const int base = kBases[std::clamp(run.choice(), 0, 3)];
  std::optional<std::vector<int>> start = digitsOf(n, base);
  do start = reverseAndAdd(run, *start, base, limit);
  while (start && run.checked(1) && !run.stopped() && static_cast<int>(start->size()) <= limit);
}

const TaskRegistration registration({.task = 4, .run = umkehrpalindrome});

}  // namespace
}  // namespace topics::tasks
