#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector3.h"

namespace topics::analysis {

/// An edge of the net about which the faces beyond it turn.
struct NetHinge {
  int a = 0, b = 0;        ///< The vertices at the ends of the axis, numbered from 1.
  double angle = 0;        ///< Radians; folding turns by minus this.
  std::vector<int> moved;  ///< Every vertex beyond the hinge, those of flaps hanging off it included.
};

/// A flat layout of polygons joined at hinges, and where its vertices stand now.
struct PolyhedronNet {
  double scale = 1;                     ///< Pixels to the unit.
  std::vector<base::Vec3> vertices;     ///< Vertex v is vertices[v - 1], each coordinate of single precision.
  std::vector<std::vector<int>> faces;  ///< The corners of each face in drawing order.
  std::vector<NetHinge> hinges;
};

inline constexpr int kMaxFaceCorners = 500;
inline constexpr int kMaxMovedVertices = 300;

/// The names at the head of the list, up to the first line that begins with "[".
std::vector<std::string> netNames(const std::vector<std::string>& list);
/// The net of that name, laid flat; none where its section is missing or names a vertex it does not have.
std::optional<PolyhedronNet> readNet(const std::vector<std::string>& list, std::string_view name);

/// `point` turned by θ about the directed line from p1 to p2, counter-clockwise as seen from p2 towards p1. A line
/// without length has no direction and leaves the point where it is.
base::Vec3 turnedAbout(const base::Vec3& point, const base::Vec3& p1, const base::Vec3& p2, double theta);
/// Turns the vertices beyond the hinge by θ about its axis where it stands now, and stores them as single precision.
void turnHinge(PolyhedronNet& net, const NetHinge& hinge, double theta, bool singlePrecision);
/// Turns every hinge in turn by minus its angle: the flat net becomes the solid.
void foldAll(PolyhedronNet& net);

/// Where the animation stands.
struct FoldState {
  enum Phase { kFolding = 0, kUnfolding = 1 };
  Phase phase = kFolding;
  int hinge = 1;      ///< Numbered from 1.
  double turned = 0;  ///< Radians the current hinge has turned in this phase.
  int pause = 0;      ///< Timer ticks still to wait.
};

/// One step of the animation by at most `step` radians; true when it ended the phase. The caller pauses, shuffles and
/// turns the phase over with `nextPhase`.
bool animationStep(PolyhedronNet& net, FoldState& state, double step);
void nextPhase(FoldState& state, int hingeCount);
/// Exchanges 20 random pairs of hinges.
void kantenmischen(PolyhedronNet& net);

/// The number of steps of a complete fold at this step angle in degrees: 400 / angle, at most 200.
int completeFoldSteps(double stepDegrees);
/// Step s of n of a complete fold or unfold, each hinge by its share of its angle; `done` keeps how far each turned.
void completeFoldStep(PolyhedronNet& net, std::vector<double>& done, int s, int n, bool unfolding);

/// The view's three plane rotations by degrees, each result kept in single precision.
base::Vec3 netpunktdrehen(const base::Vec3& point, double xDegrees, double zDegrees, double yDegrees);
/// The faces from the farthest to the nearest for the rotated vertices; larger z is farther.
std::vector<int> drawingOrder(const std::vector<base::Vec3>& seen, const std::vector<std::vector<int>>& faces);

}  // namespace topics::analysis
