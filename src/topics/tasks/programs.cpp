#include "topics/tasks/programs.h"

namespace topics::tasks {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::tasks
