// The wire-frame models of the six polyhedra of the comparison of solids ("vkoerper").

#include "generators/generator.h"
#include "topics/explanations/fourteen_topics/solids.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/vkoerper", topics::explanations::vkoerperList()); }

}  // namespace tools
