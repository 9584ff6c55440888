#pragma once

#include "base/topic_program.h"

namespace topics::collections {

/// The windows of this folder, each in a folder of its own: the two collection windows.
base::TopicPrograms topicPrograms();

}  // namespace topics::collections
