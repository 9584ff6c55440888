#pragma once

#include "base/topic_program.h"

namespace topics::school {

/// The windows of this folder, each in a folder of its own: school mathematics tools.
base::TopicPrograms topicPrograms();

}  // namespace topics::school
