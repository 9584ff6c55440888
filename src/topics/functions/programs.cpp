#include "topics/functions/programs.h"

#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {

base::TopicPrograms topicPrograms() { return {base::modalProgram<TForm13>(TForm13::kProgram)}; }

}  // namespace topics::functions
