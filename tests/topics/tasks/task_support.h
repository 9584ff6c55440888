#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/error.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {

/// Runs a task as the window would, with these fields and the boxes of these numbers checked.
inline TaskRun runTask(int task, std::array<std::string, 5> fields, std::initializer_list<int> checked = {},
                       int choice = 0) {
  TaskInputs inputs{.fields = std::move(fields), .choice = choice};
  for (int box : checked) inputs.checks.at(box - 1) = true;
  TaskRun run(inputs);
  const TaskEntry* entry = findTask(task);
  EXPECT_NE(entry, nullptr) << task;
  if (entry) entry->run(run);
  return run;
}

}  // namespace topics::tasks
