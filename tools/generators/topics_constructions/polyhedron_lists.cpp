// The solids of the polyhedra window: names and dimension panels ("koerperz"), vertices ("mpoly1"), faces
// ("mpoly2") and the base solids of the truncations ("polyab") and star bodies ("polyst"), computed from known
// coordinates, hulls, duals and caps glued onto prisms.

#include "generators/generator.h"
#include "topics/constructions/polyhedra/polyhedron_catalogue.h"

namespace tools {

void generate(const Output& output) {
  const topics::constructions::PolyhedronLists lists = topics::constructions::polyhedronLists();
  output.writeList("000/zulamp/koerperz", lists.koerperz);
  output.writeList("000/zulamp/mpoly1", lists.mpoly1);
  output.writeList("000/zulamp/mpoly2", lists.mpoly2);
  output.writeList("000/zulamp/polyab", lists.polyab);
  output.writeList("000/zulamp/polyst", lists.polyst);
}

}  // namespace tools
