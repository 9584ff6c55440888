#include "topics/crypto/programs.h"

namespace topics::crypto {

base::TopicPrograms topicPrograms() { return {}; }

}  // namespace topics::crypto
