#include "topics/analysis/programs.h"

namespace topics::analysis {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::analysis
