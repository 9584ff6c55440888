#pragma once

#include "base/topic_program.h"

namespace topics::functions {

/// The windows of this folder, each in a folder of its own: function analysis, tables, curves, surfaces.
base::TopicPrograms topicPrograms();

}  // namespace topics::functions
