#pragma once

#include "base/topic_program.h"

namespace topics::science {

/// The windows of this folder, each in a folder of its own: physics, chemistry and data.
base::TopicPrograms topicPrograms();

}  // namespace topics::science
