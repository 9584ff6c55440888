#include "demos/engine/topic_programs.h"

#include "demos/engine/window/demo_window.h"

namespace demos {

base::TopicPrograms topicPrograms() { return {base::modalProgram<TFInter>(2)}; }

}  // namespace demos
