#include "topics/analysis/programs.h"

#include "topics/analysis/chaos/chaos_window.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/gallery/gallery_window.h"
#include "topics/analysis/integrals/integrals_window.h"
#include "topics/analysis/solids/solids_window.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TFAnalysis>(TFAnalysis::kProgram), base::modalProgram<TFintegra>(TFintegra::kProgram),
          base::modalProgram<Troform>(Troform::kProgram),       base::modalProgram<Tfphase>(Tfphase::kProgram),
          base::modalProgram<TFchaos>(TFchaos::kProgram),       base::modalProgram<TFabbild>(TFabbild::kProgram)};
}

}  // namespace topics::analysis
