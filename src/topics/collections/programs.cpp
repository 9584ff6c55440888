#include "topics/collections/programs.h"

namespace topics::collections {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::collections
