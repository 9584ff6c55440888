#pragma once

#include <string>
#include <vector>

#include "platform/text.h"
#include "topics/constructions/polyhedra/solid_geometry.h"

/// The catalogue of the polyhedra window, computed: the names and dimension panels of every kind ("koerperz"), the
/// vertices ("mpoly1") and faces ("mpoly2") of every solid in its section, and the base solids of the truncations
/// ("polyab") and star bodies ("polyst").
namespace topics::constructions {

struct PolyhedronLists {
  platform::Lines koerperz, mpoly1, mpoly2, polyab, polyst;
};

PolyhedronLists polyhedronLists();

/// The solids of "Polyeder" that come from the lists, by position (the others are computed from their dimensions).
Solid listPolyhedron(int position);
/// The names of "Polyeder", "Krummlinige Körper", … in position order.
std::vector<std::string> catalogueNames(int kind);

}  // namespace topics::constructions
