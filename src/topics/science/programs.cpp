#include "topics/science/programs.h"

#include "topics/science/lattices/lattice_window.h"
#include "topics/science/periodic/periodic_window.h"

namespace topics::science {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TForm28>(TForm28::kProgram), base::modalProgram<TcForm11>(TcForm11::kProgram)};
}

}  // namespace topics::science
