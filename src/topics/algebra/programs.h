#pragma once

#include "base/topic_program.h"

namespace topics::algebra {

/// The windows of this folder, each in a folder of its own: equations, systems, polynomials, terms and their drills.
base::TopicPrograms topicPrograms();

}  // namespace topics::algebra
