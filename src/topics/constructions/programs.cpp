#include "topics/constructions/programs.h"

#include "topics/constructions/ruler_compass/construction_window.h"

namespace topics::constructions {

base::TopicPrograms topicPrograms() { return {base::modalProgram<Tikonstru>(Tikonstru::kProgram)}; }

}  // namespace topics::constructions
