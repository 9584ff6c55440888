#include "topics/simulations/programs.h"

#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

base::TopicPrograms topicPrograms() { return {base::modalProgram<TFphy>(TFphy::kProgram)}; }

}  // namespace topics::simulations
