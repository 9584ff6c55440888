#pragma once

#include "base/topic_program.h"

namespace topics::crypto {

/// The windows of this folder, each in a folder of its own: ciphers, the cipher machine, graphs.
base::TopicPrograms topicPrograms();

}  // namespace topics::crypto
