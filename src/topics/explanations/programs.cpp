#include "topics/explanations/programs.h"

namespace topics::explanations {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::explanations
