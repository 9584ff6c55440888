#include "topics/recreation/programs.h"

#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {

base::TopicPrograms topicPrograms() { return {base::modalProgram<Taform1>(Taform1::kProgram)}; }

}  // namespace topics::recreation
