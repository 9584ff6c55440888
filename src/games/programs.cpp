#include "games/programs.h"

namespace games {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace games
