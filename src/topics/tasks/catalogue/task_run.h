#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "base/field_reading.h"
#include "platform/text.h"
#include "platform/ui/field_rule.h"

namespace topics::tasks {

/// What a task finds in the window when it starts: the five fields, the six check boxes and the radio button chosen.
struct TaskInputs {
  std::array<std::string, 5> fields;
  std::array<std::string, 5> captions;  ///< of the fields, by which a message names them
  std::array<bool, 6> checks{};
  int choice = 0;           ///< 0 for the first radio button, up to 20
  int periodLimit = 10000;  ///< the longest period that the window lets a task look for
  int listWidth = 700;      ///< of the result list, in pixels
};

/// One run of a task: its inputs, which it may write back (a clamped field, a box it checks itself), its result lines,
/// and the way to show progress and learn of a stop request.
class TaskRun {
 public:
  /// `poll` lets the window work, showing progressText() and status() when it does; it returns false when the run
  /// should stop.
  using Poll = std::function<bool(const TaskRun& run)>;

  explicit TaskRun(TaskInputs inputs, Poll poll = {}) : inputs_(std::move(inputs)), poll_(std::move(poll)) {}

  // Inputs. Fields and boxes are numbered from 1, as in the window.
  const std::string& field(int n) const { return inputs_.fields.at(n - 1); }
  void setField(int n, std::string_view text) { inputs_.fields.at(n - 1) = text; }
  // The readers take what was typed or refuse it with a message that names the field (a platform::ConversionError),
  // and remember what they took, so that the window can say what its fields take.
  /// The whole number of field n (decimal, or hexadecimal after "$" or "0x") in [lo, hi].
  int eingabefeldwert(int n, int lo = INT32_MIN, int hi = INT32_MAX);
  std::int64_t integer64(int n, std::int64_t lo = INT64_MIN, std::int64_t hi = INT64_MAX);
  /// A number or a term without x such as "2*PI", in [lo, hi].
  double feldzahl(int n, double lo = -std::numeric_limits<double>::max(),
                  double hi = std::numeric_limits<double>::max());
  /// The whole number of field n brought into [lo, hi] (hi wins where lo > hi) and written back into the field; text
  /// that is no whole number is refused.
  int feldbegrenzen(int n, int lo, int hi);
  int feld1begrenzen(int lo, int hi) { return feldbegrenzen(1, lo, hi); }
  int feld2begrenzen(int lo, int hi) { return feldbegrenzen(2, lo, hi); }
  std::int64_t feldbegrenzen64(int n, std::int64_t lo, std::int64_t hi);
  /// The digits of a positive whole number of up to `longest` digits, without leading zeros.
  std::string digits(int n, std::size_t longest);
  /// Field n as free text, which its task reads by rules of its own.
  const std::string& text(int n) {
    rules_.at(n - 1) = {.takes = ui::Takes::Text};
    return field(n);
  }
  /// The term of field n in capitals; an empty or unreadable one is refused.
  std::string term(int n);
  /// Refuses field n with `message`, as a reader does.
  [[noreturn]] void refuse(int n, const std::string& message);
  /// How a message names field n.
  std::string fieldName(int n) const;
  /// What the readers have taken from each field; Unknown for a field that was not read.
  const std::array<ui::FieldRule, 5>& rules() const { return rules_; }
  bool checked(int box) const { return inputs_.checks.at(box - 1); }
  void setChecked(int box, bool checked) { inputs_.checks.at(box - 1) = checked; }
  int choice() const { return inputs_.choice; }
  int periodLimit() const { return inputs_.periodLimit; }
  int listWidth() const { return inputs_.listWidth; }
  const TaskInputs& inputs() const { return inputs_; }

  // Results.
  void add(std::string line) { lines_.push_back(std::move(line)); }
  void insertFirst(std::string line) { lines_.insert(lines_.begin(), std::move(line)); }
  const platform::Lines& lines() const { return lines_; }
  platform::Lines& lines() { return lines_; }
  /// A tab width that the task sets for its list; 0 leaves the catalogue's.
  int tabWidth = 0;
  /// A heading that the task gives its list in place of the catalogue's; empty leaves it.
  std::string header;
  /// Counts the lines of listing tasks, which stop above a bound.
  int zeilenzahl = 0;

  /// Shows the share done as a percentage, and `status` where it is not empty, and lets the window work. False when
  /// the run should stop. Cheap, as the window shows them only every few milliseconds: call it at every step.
  bool fortschrittzeigen(double fraction, std::string_view status = {});
  /// Lets the window work, showing `status` in place of the elapsed time where it is not empty.
  bool keepGoing(std::string_view status = {});
  /// Whether a stop has been asked for.
  bool stopped() const { return stopped_; }
  void requestStop() { stopped_ = true; }
  /// What the window shows of the run besides the percentage: a count of steps, the progress of a factor search.
  const std::string& status() const { return status_; }
  /// The share done as a percentage: "37 %".
  std::string progressText() const;

 private:
  /// Reads field n by `rule`, remembers the rule and throws the refusal.
  base::FieldReading read(int n, const ui::FieldRule& rule);

  TaskInputs inputs_;
  std::array<ui::FieldRule, 5> rules_;
  Poll poll_;
  platform::Lines lines_;
  std::string status_;
  double fraction_ = 0;
  bool stopped_ = false;
};

/// A task of the catalogue: a routine that reads its inputs from the run and writes its lines into it.
struct TaskEntry {
  int task = 0;
  std::function<void(TaskRun&)> run;
  /// Its lines appear while it works, instead of all at the end.
  bool live = false;
};

/// Makes a task known, in its own file: `const TaskRegistration registration({.task = 14, .run = folge3zplus1});`.
struct TaskRegistration {
  explicit TaskRegistration(TaskEntry entry);
};

/// The task of that number, or null.
const TaskEntry* findTask(int task);

}  // namespace topics::tasks
