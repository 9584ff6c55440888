#pragma once

#include "base/topic_program.h"

namespace topics::statistics {

/// The windows of this folder, each in a folder of its own: experiments, computations and simulations of statistics.
base::TopicPrograms topicPrograms();

}  // namespace topics::statistics
