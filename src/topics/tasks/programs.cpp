#include "topics/tasks/programs.h"

#include "topics/tasks/catalogue/task_window.h"

namespace topics::tasks {

base::TopicPrograms topicPrograms() { return {base::modalProgram<TFnumer>(TFnumer::kProgram)}; }

}  // namespace topics::tasks
