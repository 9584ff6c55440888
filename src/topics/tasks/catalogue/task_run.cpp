#include "topics/tasks/catalogue/task_run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/number_text.h"

namespace topics::tasks {
namespace {

std::map<int, TaskEntry>& registry() {
  static std::map<int, TaskEntry> tasks;
  return tasks;
}

/// The integer that the leading characters form: blanks, a sign, decimal digits or "$"/"0x" and hex digits.
std::int64_t leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int radix = 10;
  if (i < text.size() && text[i] == '$') {
    radix = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    radix = 16;
    i += 2;
  }
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (radix == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (radix == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    if (value > (INT64_MAX - digit) / radix) return negative ? INT64_MIN : INT64_MAX;
    value = value * radix + digit;
  }
  return negative ? -value : value;
}

int toInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

int TaskRun::eingabefeldwert(int n) const { return n >= 1 && n <= 4 ? toInt(leadingInteger(field(n))) : 0; }

std::int64_t TaskRun::integer64(int n) const { return leadingInteger(field(n)); }

double TaskRun::feldzahl(int n) const { return base::feldzahl(std::string_view(field(n))); }

int TaskRun::feldbegrenzen(int n, int lo, int hi) {
  int value = base::textzuganz(field(n));
  if (value < lo) value = lo;
  if (value > hi) value = hi;
  setField(n, std::to_string(value));
  return value;
}

bool TaskRun::fortschrittzeigen(double fraction, std::string_view status) {
  if (!std::isfinite(fraction)) fraction = 0;
  progress_ = std::to_string(static_cast<long long>(std::floor(100 * std::clamp(fraction, 0.0, 10.0)))) + " %";
  return keepGoing(status);
}

bool TaskRun::keepGoing(std::string_view status) {
  if (!status.empty()) status_ = status;
  if (poll_ && !poll_(*this, progress_)) stopped_ = true;
  return !stopped_;
}

TaskRegistration::TaskRegistration(TaskEntry entry) {
  if (!entry.run || !registry().emplace(entry.task, entry).second)
    throw std::logic_error("Aufgabe " + std::to_string(entry.task) + " doppelt oder ohne Routine");
}

const TaskEntry* findTask(int task) {
  const auto found = registry().find(task);
  return found == registry().end() ? nullptr : &found->second;
}

}  // namespace topics::tasks
