#include "topics/constructions/programs.h"

namespace topics::constructions {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::constructions
