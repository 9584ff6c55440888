#include "topics/triangle/programs.h"

#include "topics/triangle/affine_maps/affine_window.h"
#include "topics/triangle/plane_geometry/plane_geometry_window.h"
#include "topics/triangle/workbench/triangle_window.h"

namespace topics::triangle {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TForm21a>(TForm21a::kProgram), base::modalProgram<TForm21b>(TForm21b::kProgram),
          base::modalProgram<TxDreieck>(TxDreieck::kProgram)};
}

}  // namespace topics::triangle
