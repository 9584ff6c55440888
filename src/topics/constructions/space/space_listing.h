#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/vector3.h"
#include "platform/text.h"
#include "topics/constructions/space/space_objects.h"

/// What "Berechnung" lists about the objects of the space geometry window: one block for each object in store
/// order, then the relations of every pair that has one. A label and its value are separated by a tab.
namespace topics::constructions {

/// The line between blocks: 24 long dashes.
std::string separatorLine();

/// The name of the defining point with this character code: line n has the points 63 + 2n and 64 + 2n (A and B for
/// line 1), plane n the points 94 + 3n to 96 + 3n (a, b and c for plane 1).
std::string pointName(int code);

/// Reduces a vector whose components are whole numbers by their greatest common divisor; a zero component stops
/// it, so (2, 0, 4) stays. Returns the divisor, 1 if nothing was divided.
long long vektorkuerzen(base::Vec3& v);
/// Reduces a vector whose components lie within 0.00001 of whole numbers, zeros included: (0, 2, 4) becomes (0, 1, 2).
void vektorganzzahlig(base::Vec3& v);

/// The labels of the pyramid block: its six edges, the volume, four faces, four heights and twelve feet of
/// perpendiculars with their distances, 39 lines of the text list "vektor1".
struct PyramidLabels {
  std::vector<std::string> lines;
  const std::string& operator[](int code) const;  ///< code 401 to 439
};

/// Stops after this many lines, so that thousands of objects do not fill the memory with their pairs.
inline constexpr std::size_t kMostListingLines = 200000;

/// Called now and then with the lines so far; false stops the listing.
using ListingPoll = std::function<bool(std::size_t lines)>;

/// Everything "Berechnung" shows about these objects, in store order.
platform::Lines spaceListing(const std::vector<SpaceObject>& objects, const PyramidLabels& labels,
                             const ListingPoll& poll = {});

}  // namespace topics::constructions
