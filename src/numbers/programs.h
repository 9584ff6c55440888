#pragma once

#include "base/topic_program.h"

namespace numbers {

/// The calculator and factoring windows under their program numbers.
base::TopicPrograms topicPrograms();

}  // namespace numbers
