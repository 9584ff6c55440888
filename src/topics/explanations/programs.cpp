#include "topics/explanations/programs.h"

#include "topics/explanations/charts/charts_window.h"
#include "topics/explanations/explanation/explanation_window.h"
#include "topics/explanations/fourteen_topics/topic_window.h"
#include "topics/explanations/numerals/numerals_window.h"
#include "topics/explanations/timeline/timeline_window.h"

namespace topics::explanations {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TForm24>(TForm24::kProgram), base::modalProgram<Tphyf2>(Tphyf2::kProgram),
          base::modalProgram<TForm30>(TForm30::kProgram), base::modalProgram<Tfzeitst>(Tfzeitst::kProgram),
          base::modalProgram<Tzahlz>(Tzahlz::kProgram)};
}

}  // namespace topics::explanations
