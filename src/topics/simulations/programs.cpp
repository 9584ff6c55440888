#include "topics/simulations/programs.h"

namespace topics::simulations {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::simulations
