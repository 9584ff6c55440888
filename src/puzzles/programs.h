#pragma once

#include "base/topic_program.h"

namespace puzzles {

/// The windows of this folder, each in a folder of its own: grid, shape, sliding and equation puzzles.
base::TopicPrograms topicPrograms();

}  // namespace puzzles
