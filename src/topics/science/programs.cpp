#include "topics/science/programs.h"

#include "topics/science/lattices/lattice_window.h"
#include "topics/science/periodic/periodic_window.h"
#include "topics/science/physics/physics_window.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TForm28>(TForm28::kProgram), base::modalProgram<TcForm11>(TcForm11::kProgram),
          base::modalProgram<TpForm10>(TpForm10::kProgram), base::modalProgram<Tphy2>(Tphy2::kProgram)};
}

}  // namespace topics::science
