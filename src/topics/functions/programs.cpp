#include "topics/functions/programs.h"

namespace topics::functions {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::functions
