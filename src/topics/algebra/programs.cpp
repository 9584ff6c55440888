#include "topics/algebra/programs.h"

namespace topics::algebra {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::algebra
