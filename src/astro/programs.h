#pragma once

#include "base/topic_program.h"

namespace astro {

/// The calendar and astronomy windows by their program numbers.
base::TopicPrograms topicPrograms();

}  // namespace astro
