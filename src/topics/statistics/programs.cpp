#include "topics/statistics/programs.h"

namespace topics::statistics {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::statistics
