#pragma once

#include "base/topic_program.h"

namespace games {

/// The windows of this folder, each in a folder of its own: board, card and arcade games.
base::TopicPrograms topicPrograms();

}  // namespace games
