#pragma once

#include "base/topic_program.h"

namespace topics::triangle {

/// The windows of this folder, each in a folder of its own: the triangle workbench, coordinate geometry, affine maps.
base::TopicPrograms topicPrograms();

}  // namespace topics::triangle
