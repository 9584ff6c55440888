#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/vector3.h"

/// The solid of the polyhedra window: vertices in picture units (x to the right, y down, z into the picture), faces
/// as byte strings in which the character 48 + k stands for vertex k, and what truncation and stellation remember.
namespace topics::constructions {

inline constexpr int kMostVertices = 261;
inline constexpr int kMostFaces = 500;
/// Truncation and stellation stop beyond this many vertices, so that every face character stays a byte.
inline constexpr int kMostDerivedVertices = 206;
inline constexpr int kMostDrawnFaces = 401;
inline constexpr int kMostFaceCorners = 101;

/// The kinds of solid, as the radio group "Polyederart" lists them.
enum SolidKind { kPolyeder = 0, kKrummlinig = 1, kArchimedisch = 2, kJohnson = 3, kAbstumpfung = 4, kSternkoerper = 5 };

struct FaceRecord {
  base::Vec3 centre;
  int colour = 1;
};

/// The vertex of a face character, and back.
inline int vertexOf(char c) { return static_cast<unsigned char>(c) - 48; }
inline char faceCharacter(int vertex) { return static_cast<char>(48 + vertex); }

/// The vertices of the solids that are computed from their dimensions: positions 5 to 13, 21 to 24 and 26 of
/// "Polyeder", for the dimensions A to D already multiplied by the scale; nothing for other positions.
std::optional<std::vector<base::Vec3>> codeSolidVertices(int position, double A, double B, double C, double D);
/// The face section of such a position.
int codeSolidFaceSection(int position);

/// The text lists of the solids: "mpoly1" (vertices) and "mpoly2" (faces), each in sections "[n]".
class SolidLists {
 public:
  SolidLists(std::vector<std::string> vertices, std::vector<std::string> faces);
  /// The vertices of section n, or nothing if the list has no such section or it is cut short.
  std::optional<std::vector<base::Vec3>> vertices(int section) const;
  /// The faces of section n as byte strings.
  std::optional<std::vector<std::string>> faces(int section) const;

 private:
  std::vector<std::string> vertexLines_, faceLines_;
};

class PolyhedronModel {
 public:
  std::vector<base::Vec3> ecken;
  std::vector<std::string> flaechen;
  std::vector<FaceRecord> flaechendaten;
  /// For each vertex made by a truncation, the two vertices of the edge it lies on.
  std::array<std::pair<int, int>, 211> kantenherkunft{};
  double bildmassstab = 150;
  int erstespitze = 0;
  double alterwert = 0;

  PolyhedronModel() { clearOrigins(); }

  /// Takes the vertices and faces; false if they exceed the tables or a face names a vertex that is not there.
  bool set(std::vector<base::Vec3> vertices, std::vector<std::string> faces);
  /// The centres of the faces anew, the colours (i mod `colours`) + 1 kept or set.
  void computeFaceRecords(int colours);
  void recomputeCentres();

  /// Cuts every vertex off at the fraction t of its edges; false, with the solid as it was, when more than 206
  /// vertices would be needed.
  bool abstumpfen(double t);
  /// A pyramid on every face with its apex at (1 + t) times the face's centre; false as above.
  bool sternkoerperbilden(double t);
  /// Moves the new vertices of a truncation to the fraction t of their edges.
  void moveTruncation(double t);
  /// Moves the apexes of a star body to (1 + t) times their face centres.
  void moveApexes(double t);

  /// Turns vertices and face centres by a degrees in the x-y plane, then b in y-z, then c in x-z.
  void drehen(double a, double b, double c);
  /// The first tilt of a solid: 20° in the x-y plane, then −80° in the y-z plane.
  void grundlagekippen();
  /// Multiplies the scale and every vertex by the factor.
  void zoom(double factor);

  /// The first n faces, at most 401, ordered by the coordinate `axis` (0 x, 1 y, 2 z) of their centres, the
  /// greatest first: for the view along z the deepest first, so that the nearest end up on top.
  std::vector<int> drawingOrder(int n, int axis) const;

 private:
  void clearOrigins();
};

}  // namespace topics::constructions
