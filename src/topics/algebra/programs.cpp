#include "topics/algebra/programs.h"

#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {

base::TopicPrograms topicPrograms() { return {base::modalProgram<TFalgebra>(TFalgebra::kProgram)}; }

}  // namespace topics::algebra
