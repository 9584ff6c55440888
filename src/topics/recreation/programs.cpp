#include "topics/recreation/programs.h"

namespace topics::recreation {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::recreation
