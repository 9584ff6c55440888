#include "topics/school/programs.h"

namespace topics::school {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::school
