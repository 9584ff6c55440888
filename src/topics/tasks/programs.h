#pragma once

#include "base/topic_program.h"

namespace topics::tasks {

/// The windows of this folder, each in a folder of its own: the catalogue of numeric tasks.
base::TopicPrograms topicPrograms();

}  // namespace topics::tasks
