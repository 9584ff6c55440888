#pragma once

#include <string>

#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {

/// Writes a long digit string in lines of 60 digits, each behind five blanks and split into two halves of 30.
void langezahlausgeben(TaskRun& run, const std::string& digits);

}  // namespace topics::tasks
