#pragma once

#include "base/topic_program.h"

namespace topics::recreation {

/// The windows of this folder, each in a folder of its own: recreational mathematics, historic calculators, tilings.
base::TopicPrograms topicPrograms();

}  // namespace topics::recreation
