#pragma once

#include "base/topic_program.h"

namespace topics::explanations {

/// The windows of this folder, each in a folder of its own: explanations, root finding, time lines, diagrams.
base::TopicPrograms topicPrograms();

}  // namespace topics::explanations
