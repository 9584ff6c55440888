#include "topics/tasks/catalogue/task_run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/error.h"

namespace topics::tasks {
namespace {

std::map<int, TaskEntry>& registry() {
  static std::map<int, TaskEntry> tasks;
  return tasks;
}

/// "1.000.000" and "1 000 000" as "1000000": the marks may only part groups of three digits. Other text stays.
std::string withoutGroupMarks(const std::string& text) {
  std::string digits;
  std::size_t group = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (platform::isDigit(c)) {
      digits += c;
      ++group;
    } else if ((c == '.' || c == ' ' || c == '\'') && group > 0 && group <= 3 &&
               (digits.size() == group || group == 3)) {
      group = 0;
    } else {
      return text;
    }
  }
  return digits.size() == group || group == 3 ? digits : text;
}

}  // namespace

base::FieldReading TaskRun::read(int n, const ui::FieldRule& rule) {
  rules_.at(n - 1) = rule;
  base::FieldReading reading = base::readFieldText(field(n), rule, fieldName(n));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading;
}

std::string TaskRun::fieldName(int n) const {
  const std::string name = base::fieldName(inputs_.captions.at(n - 1));
  return name.empty() ? "Eingabe " + std::to_string(n) : name;
}

void TaskRun::refuse(int n, const std::string& message) {
  rules_.at(n - 1).takes = ui::Takes::Text;
  throw platform::ConversionError(message);
}

int TaskRun::eingabefeldwert(int n, int lo, int hi) { return static_cast<int>(integer64(n, lo, hi)); }

std::int64_t TaskRun::integer64(int n, std::int64_t lo, std::int64_t hi) {
  return read(n, {.takes = ui::Takes::WholeNumber, .min = static_cast<double>(lo), .max = static_cast<double>(hi)})
      .whole;
}

double TaskRun::feldzahl(int n, double lo, double hi) {
  return read(n, {.takes = ui::Takes::Number, .min = lo, .max = hi}).value;
}

int TaskRun::feldbegrenzen(int n, int lo, int hi) { return static_cast<int>(feldbegrenzen64(n, lo, hi)); }

std::int64_t TaskRun::feldbegrenzen64(int n, std::int64_t lo, std::int64_t hi) {
  const std::int64_t typed = integer64(n);
  const std::int64_t used = std::min(std::max(typed, lo), hi);
  // The field shows the value used, so it takes the whole range of the type; its rule says which values are used.
  rules_.at(n - 1).min = static_cast<double>(std::min(lo, hi));
  rules_.at(n - 1).max = static_cast<double>(hi);
  if (used != typed) setField(n, std::to_string(used));
  return used;
}

std::string TaskRun::digits(int n, std::size_t longest) {
  rules_.at(n - 1) = {.takes = ui::Takes::Text};
  const std::string text = platform::trim(field(n));
  const std::string name = fieldName(n);
  if (text.empty()) throw platform::ConversionError("Bitte geben Sie bei " + name + " eine ganze Zahl ein.");
  const std::string grouped = withoutGroupMarks(text);
  if (grouped.empty() || !std::ranges::all_of(grouped, platform::isDigit))
    throw platform::ConversionError(base::quoted(text) + " ist für " + name + " keine natürliche Zahl.");
  const std::size_t first = std::min(grouped.find_first_not_of('0'), grouped.size());
  std::string digits = grouped.substr(first);
  if (digits.empty()) throw platform::ConversionError(name + ": erlaubt sind ganze Zahlen ab 1.");
  if (digits.size() > longest)
    throw platform::ConversionError(name + ": erlaubt sind ganze Zahlen bis " + std::to_string(longest) + " Stellen.");
  return digits;
}

std::string TaskRun::term(int n) { return read(n, {.takes = ui::Takes::Term}).term; }

bool TaskRun::fortschrittzeigen(double fraction, std::string_view status) {
  fraction_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 10.0) : 0;
  return keepGoing(status);
}

bool TaskRun::keepGoing(std::string_view status) {
  if (!status.empty()) status_ = status;
  if (poll_ && !poll_(*this)) stopped_ = true;
  return !stopped_;
}

std::string TaskRun::progressText() const {
  return std::to_string(static_cast<long long>(std::floor(100 * fraction_))) + " %";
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
