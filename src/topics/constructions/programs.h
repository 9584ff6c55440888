#pragma once

#include "base/topic_program.h"

namespace topics::constructions {

/// The windows of this folder, each in a folder of its own: constructions, polyhedra, vectors and curves in space,
/// projections.
base::TopicPrograms topicPrograms();

}  // namespace topics::constructions
