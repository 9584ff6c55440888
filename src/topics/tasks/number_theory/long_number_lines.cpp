#include "topics/tasks/number_theory/long_number_lines.h"

namespace topics::tasks {

void langezahlausgeben(TaskRun& run, const std::string& digits) {
  for (std::size_t at = 0; at < digits.size(); at += 60) {
    const std::string piece = digits.substr(at, 60);
    run.add("     " + piece.substr(0, 30) + (piece.size() > 30 ? " " + piece.substr(30) : ""));
  }
  run.keepGoing();
}

}  // namespace topics::tasks
