#include "topics/collections/programs.h"

#include "topics/collections/coding/coding_window.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<Tfsortier>(Tfsortier::kProgram), base::modalProgram<Tfnform>(Tfnform::kProgram)};
}

}  // namespace topics::collections
