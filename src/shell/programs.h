#pragma once

#include "base/topic_program.h"

namespace shell {

/// The programs of all folders with windows.
base::TopicPrograms allTopicPrograms();

}  // namespace shell
