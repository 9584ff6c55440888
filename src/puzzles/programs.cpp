#include "puzzles/programs.h"

namespace puzzles {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace puzzles
