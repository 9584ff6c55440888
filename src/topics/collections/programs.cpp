#include "topics/collections/programs.h"

#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {

base::TopicPrograms topicPrograms() { return {base::modalProgram<Tfsortier>(Tfsortier::kProgram)}; }

}  // namespace topics::collections
