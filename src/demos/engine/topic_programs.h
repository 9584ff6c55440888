#pragma once

#include "base/topic_program.h"

namespace demos {

/// The one window that shows all demonstrations; `unterwahl` says which.
base::TopicPrograms topicPrograms();

}  // namespace demos
