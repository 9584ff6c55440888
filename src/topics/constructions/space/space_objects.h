#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector3.h"

/// The objects of the space geometry window: points, lines, planes, triangles, spheres and pyramids, kept as the
/// lines of one store. A block is a tag line "#0" to "#10", the object's number and its values, one real a line; a
/// reader that walks the store knows the start of a block by its tag alone, since no number line begins with "#".
namespace topics::constructions {

enum class Family { Punkt, Gerade, Ebene, Dreieck, Kugel, Pyramide };

struct ObjectKind {
  std::string_view caption;  ///< as the kind list shows it
  Family family;
  int values;  ///< reals stored after the number
};

inline constexpr int kSpaceKindCount = 11;
extern const std::array<ObjectKind, kSpaceKindCount> kObjectKinds;

/// "Punkt ", "Gerade ", … : the family word with its blank, before the number.
std::string_view familyWord(Family family);
/// The kind of a tag line, or nothing for any other line.
std::optional<int> kindOfTag(std::string_view line);
/// A real as a store line: up to ten decimals, trailing zeros cut, a decimal point.
std::string storeNumber(double x);

/// One block of the store, read. Values missing at the end of a damaged store count as 0.
struct SpaceObject {
  int kind = 0;
  int number = 0;
  std::vector<double> values;
  std::string name() const;
  base::Vec3 point(int index) const;  ///< values 3·index to 3·index + 2
};

class SpaceStore {
 public:
  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  /// Appends an object of `kind` with the next number of its family and returns its name.
  std::string add(int kind, const std::vector<double>& values);
  /// Replaces the lines, as loading a file or an example does, and returns the names of the objects; each family
  /// then counts on from its last block.
  std::vector<std::string> replace(std::vector<std::string> lines);
  /// Deletes the object at `index` (in store order) and numbers every family 1, 2, 3 … anew; the counters of `add`
  /// stay. Returns the names of the objects left.
  std::vector<std::string> remove(int index);
  std::vector<SpaceObject> objects() const;
  std::vector<std::string> names() const;

 private:
  std::vector<std::string> lines_;
  std::array<int, 6> counters_{};
};

/// What is wrong with lines that are to become a store, in German, or empty if they are blocks with all their
/// values. Empty lines between blocks are allowed.
std::string damageOf(const std::vector<std::string>& lines);

/// The lines of the example section "[aK]" of the list, up to the next line that begins with "["; empty if the list
/// has no such section.
std::vector<std::string> exampleSection(const std::vector<std::string>& list, int k);

/// The centre and radius of the sphere through four points; nothing if they lie in one plane.
struct Sphere {
  base::Vec3 centre;
  double radius = 0;
};
std::optional<Sphere> sphereThrough(const base::Vec3& a, const base::Vec3& b, const base::Vec3& c, const base::Vec3& d);

/// Three points of the plane through `q` with the normal `n` that span it, or nothing for a zero normal.
std::optional<std::array<base::Vec3, 3>> planePoints(const base::Vec3& q, const base::Vec3& n);
/// The same for a·X + b·Y + c·Z + d = 0.
std::optional<std::array<base::Vec3, 3>> planePoints(double a, double b, double c, double d);

}  // namespace topics::constructions
