#include "topics/triangle/programs.h"

namespace topics::triangle {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::triangle
