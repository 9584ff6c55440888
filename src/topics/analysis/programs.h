#pragma once

#include "base/topic_program.h"

namespace topics::analysis {

/// The windows of this folder, each in a folder of its own: curve sketching, integrals, chaos, solids of revolution,
/// differential equations.
base::TopicPrograms topicPrograms();

}  // namespace topics::analysis
