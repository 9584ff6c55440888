#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/ui/color.h"
#include "platform/ui/field_rule.h"

/// A ruler-and-compass construction is a list of step lines, "kind word name\tfields\tkind character", and nothing
/// else: every evaluation reads all lines in order and computes each object from the names written in its line.
namespace topics::constructions {

using base::Vec2;

/// The kinds of step, in the order of their kind characters "0", "1", … ("0" + code).
enum class StepKind : int {
  Point,                  // x, y
  Segment,                // A, B
  Line,                   // A, B
  Perpendicular,          // P, line or point pair
  CircleRadius,           // M, r or point pair
  CircleThrough,          // M, Q
  Midpoint,               // A, B
  Foot,                   // P, line
  Intersection,           // line, line
  Bisector,               // A, V, C
  PerpendicularBisector,  // A, B
  LineCircle,             // line, circle
  CircleCircle,           // circle, circle
  Parallel,               // P, line or point pair
  Rotation,               // P, Z, angle or A|V|C
  Circumcircle,           // A, B, C
  Arc,                    // A, M, angle
  PointReflection,        // P, Z
  LineReflection,         // P, line or point pair
  SegmentCircle,          // segment, circle
  Ray,                    // A, B
  Pen,                    // colour, style, width
  RayCircle,              // ray, circle
  Angle,                  // A, V, C
  PointOnSegment,         // segment, lambda
  PointOnCircle,          // circle, degrees
  ParallelogramPoint,     // A, B, C
  Vector,                 // A, B
  Translation,            // P, A, B
  Ellipse,                // A, B
  Comment,                // text
  AnglePoint,             // V, P, degrees
  Bezier,                 // A, B, C, D
};
inline constexpr int kKindCount = 33;

/// The word that starts a line of this kind, with its blank ("Punkt ").
std::string_view kindWord(StepKind kind);
char kindChar(StepKind kind);
/// The kind of a line by its last character; nothing for a character outside "0" to "P".
std::optional<StepKind> kindOfLine(std::string_view line);
/// "Punkt A\t1.5|2\t0".
std::string stepLine(StepKind kind, std::string_view name, std::string_view fields);

/// A line taken apart. The name is the text between the first blank and the first tab, the fields the text between
/// the first and the last tab.
struct ParsedLine {
  std::optional<StepKind> kind;
  std::string name;
  std::vector<std::string> fields;  ///< split at "|"
};
ParsedLine parseLine(std::string_view line);
/// The line as the step list shows it: the numbers among its fields with the decimal mark, whichever mark the line
/// keeps them with; names, typed terms and comments as they stand. The line itself stays as files hold it.
std::string shownLine(std::string_view line);
/// The rules of the window's fields by which the numbers of a step are read, as they would be typed there.
struct StepNumberRules {
  ui::FieldRule coordinate;  ///< of a free point
  ui::FieldRule radius;
  ui::FieldRule angle;  ///< in degrees: of a rotation, an arc, a laid-off angle, a point on a circle
  ui::FieldRule ratio;  ///< of a point on a segment
};
/// Why these lines are no construction, naming the first line at fault; empty if they are one. Each line must be a
/// step as stepLine() writes it, with the fields of its kind: the names of objects of earlier lines, and numbers that
/// `rules` take. A pen step has a colour, a style and a width of the pen.
std::string constructionFault(const std::vector<std::string>& lines, const StepNumberRules& rules);
/// Why `line` cannot follow `before` in a construction, as a sentence; empty if it can.
std::string stepFault(const std::vector<std::string>& before, std::string_view line, const StepNumberRules& rules);

/// The pen of the steps that follow a pen step: "Stift .\t9|1|3\tE".
struct StepPen {
  int colorIndex = 0;  ///< into `kPenColors`; 15 (white) is the invisible pen
  int style = 0;       ///< 0 solid, 1 dotted, 2 dash-dot
  int width = 1;       ///< 1 to 5
  bool invisible() const { return colorIndex == 15; }
  ui::Color color() const;
};
inline constexpr int kPenColorCount = 16;
ui::Color penColor(int index);

/// What one step is after an evaluation. The points keep their values where an evaluation does not write them, so
/// a step whose inputs vanished goes on with its last position.
struct StepRecord {
  StepKind kind = StepKind::Comment;
  std::string name;
  Vec2 p1, p2, p3, p4;
  double radius = 0;    ///< circles; a drawn arc becomes its circle
  int count = 0;        ///< points of an intersection step: −1 none, 1 or 2
  bool defined = true;  ///< false when the step's object does not exist (parallel lines, collinear points)
  double angle = 0;     ///< laid-off angle of kind AnglePoint; measured angle of kind Angle (degrees)
  StepPen pen;
};

/// A point that later steps can name, in the order of drawing.
struct DrawnPoint {
  Vec2 at;
  std::string name;
};

/// A point that can be dragged: free, on a segment or on a circle.
struct MovablePoint {
  enum class Type { Free, OnSegment, OnCircle };
  Vec2 at;
  int step = 0;
  Type type = Type::Free;
  std::string name;
};

/// The whole construction after one pass over its lines.
struct Evaluation {
  std::vector<StepRecord> steps;
  std::vector<DrawnPoint> points;
  std::vector<MovablePoint> movable;
  std::vector<std::string> measurements;  ///< "Punkt A\t1,50;2,00", "Strecke AB\t4,00", …
  std::optional<double> lastAngle;        ///< of the last defined angle measurement
  std::string lastAngleNames;             ///< its three names, "A|V|C"
};

/// Evaluates `lines` in order. A hidden step (`visible` false; missing entries count as shown) is computed all the
/// same, but a hidden pen step sets no pen. `previous` is the result of the last evaluation: its records give the
/// values a step keeps when it cannot be computed, and its points keep two intersection points from swapping while
/// one is dragged. With `lastLine` only the lines up to it count (single steps).
Evaluation evaluate(const std::vector<std::string>& lines, const std::vector<bool>& visible = {},
                    const Evaluation* previous = nullptr, std::optional<int> lastLine = std::nullopt);

/// The line of a movable point after it was dragged to `world`: a free point gets the new coordinates, a point on a
/// segment the ratio |PA| : |PB|, a point on a circle its polar angle about the centre. Nothing where the new
/// place gives no value (dragged onto the segment's end B, or onto the centre).
std::optional<std::string> movedPointLine(std::string_view line, const MovablePoint& point, const StepRecord& record,
                                          Vec2 world);

// The constructions themselves, in world coordinates.

/// The points where the line through `a` and `b` meets the circle; empty for a = b or no meeting point. Two points
/// are ordered as the line runs from `a` to `b`: first the one farther along.
std::vector<Vec2> lineCircle(Vec2 a, Vec2 b, Vec2 center, double radius);
/// The points where two circles meet; empty for equal centres or none.
std::vector<Vec2> circleCircle(Vec2 c1, double r1, Vec2 c2, double r2);
struct Circle {
  Vec2 center;
  double radius = 0;
};
/// Nothing for three points on a line.
std::optional<Circle> circumcircle(Vec2 a, Vec2 b, Vec2 c);
/// The angle AVC in radians, 0 to π; nothing if A or C is V.
std::optional<double> angleAt(Vec2 a, Vec2 v, Vec2 c);
/// The point P on AB with AP : PB = lambda; A for lambda = −1 or A = B.
Vec2 pointOnSegment(Vec2 a, Vec2 b, double lambda);

}  // namespace topics::constructions
