#include "topics/constructions/programs.h"

#include "topics/constructions/plane_figures/figures_window.h"
#include "topics/constructions/polyhedra/polyhedra_window.h"
#include "topics/constructions/ruler_compass/construction_window.h"
#include "topics/constructions/space/space_window.h"

namespace topics::constructions {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<Tikonstru>(Tikonstru::kProgram), base::modalProgram<TForm21>(TForm21::kProgram),
          base::modalProgram<TForm16>(TForm16::kProgram), base::modalProgram<TFpoly>(TFpoly::kProgram)};
}

}  // namespace topics::constructions
