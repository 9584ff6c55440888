#pragma once

#include "base/topic_program.h"

namespace topics::simulations {

/// The windows of this folder, each in a folder of its own: recreation, simulations, landscapes.
base::TopicPrograms topicPrograms();

}  // namespace topics::simulations
