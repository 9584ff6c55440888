#include "topics/functions/programs.h"

#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/curve_topics/topics_window.h"
#include "topics/functions/curves/curves_window.h"
#include "topics/functions/parametric/parametric_window.h"
#include "topics/functions/surface/surface_window.h"

namespace topics::functions {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TForm13>(TForm13::kProgram),
          base::modalProgram<TForm20>(TForm20::kProgram),
          base::modalProgram<Tphy1>(Tphy1::kProgram),
          base::modalProgram<Tform3d>(Tform3d::kProgram),
          // From the menu the window shows its own example, whatever a caller left behind.
          {Tfplot3d::kProgram, base::TopicProgram::Kind::Modal, [] {
             flaechenterm.clear();
             flaechenmodus = 0;
             return std::make_unique<Tfplot3d>();
           }}};
}

}  // namespace topics::functions
