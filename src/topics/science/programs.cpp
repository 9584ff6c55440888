#include "topics/science/programs.h"

namespace topics::science {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::science
