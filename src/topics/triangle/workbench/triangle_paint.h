#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/ui/canvas.h"
#include "topics/triangle/workbench/object_list.h"

namespace topics::triangle {

using base::Point;
using base::Vec2;

/// Numbers of the points that several families share.
namespace slot {
inline constexpr int A = 1, B = 2, C = 3;
inline constexpr int I = 4;                      ///< incentre
inline constexpr int U = 5;                      ///< circumcentre
inline constexpr int H = 6;                      ///< orthocentre
inline constexpr int S = 7;                      ///< centroid
inline constexpr int N = 8;                      ///< centre of the nine-point circle
inline constexpr int Mc = 11, Mb = 12, Ma = 13;  ///< midpoints of AB, AC, BC
inline constexpr int Hb = 16, Ha = 17, Hc = 18;  ///< feet of the altitudes from B, A and C
inline constexpr int Scratch = 19;
inline constexpr int Pedal = 90;  ///< each foot of a perpendicular in turn
inline constexpr int Lemoine = 59;
inline constexpr int Excentre1 = 94, Excentre2 = 95, Excentre3 = 96;
inline constexpr int PedalTriangle = 220;  ///< 220 to 222
inline constexpr int Euler = 222;          ///< 222 to 224, the Euler triangle
inline constexpr int EulerCircle = 399;
inline constexpr int Count = 421;
}  // namespace slot

/// What the view shows besides the objects.
struct ViewSettings {
  bool axes = false;
  bool grid = false;
  bool fineGrid = false;
  bool trilinear = false;
  double stretch = 1;  ///< 100 · stretch pixels to the unit of the axes and grids
};

/// The measures of the triangle that the basic elements compute for all later families, in pixels and radians.
struct TriangleMeasures {
  double a = 0, b = 0, c = 0;                                ///< |BC|, |CA|, |AB|
  double a2 = 0, b2 = 0, c2 = 0;                             ///< their squares
  double cosProductA = 0, cosProductB = 0, cosProductC = 0;  ///< (b² + c² − a²) / 2 and so on
  double alpha = 0, beta = 0, gamma = 0;
  double cosAlpha = 0, cosBeta = 0, cosGamma = 0;
  double areaUnits = 0, areaPixels = 0;
  double brocardAngle = 0;  ///< 0 where it is not defined
  double circumradius = 0, inradius = 0;
  double polarRadius = 0;           ///< 0 for a triangle without a polar circle
  std::array<double, 3> exradii{};  ///< in units; 0 where the excircles were not formed
};

/// One picture of the workbench in the making: the canvas, the numbered points, the measures of the triangle and the
/// result lines. The object families draw and list through it, each asking the object list by name.
///
/// Every point starts undefined in each paint. A family that cannot form a point leaves it undefined, and whatever
/// needs it is neither drawn nor listed.
class TrianglePaint {
 public:
  /// The vertices are exact places in pixels.
  TrianglePaint(ui::Canvas& canvas, const ObjectList& objects, std::array<Vec2, 3> vertices, Point origin,
                const ViewSettings& view, bool listing);
  TrianglePaint(ui::Canvas& canvas, const ObjectList& objects, std::array<Point, 3> vertices, Point origin,
                const ViewSettings& view, bool listing)
      : TrianglePaint(canvas, objects, std::array<Vec2, 3>{vertices[0], vertices[1], vertices[2]}, origin, view,
                      listing) {}

  ui::Canvas& canvas;
  const ObjectList& objects;
  const ViewSettings view;
  const Point origin;  ///< the pixel of the coordinate origin
  const bool listing;  ///< whether result lines are wanted
  TriangleMeasures measures;
  std::vector<std::string> lines;  ///< label, tab, value

  bool checked(std::string_view name) const { return objects.checked(name); }
  bool anyChecked(std::initializer_list<std::string_view> names) const { return objects.anyChecked(names); }
  int width() const { return canvas.width(); }
  int height() const { return canvas.height(); }
  /// A length that reaches across the picture from the origin.
  double reach() const;

  // The point table

  Vec2 real(int i) const { return real_[i]; }
  Point pixel(int i) const { return pixel_[i]; }
  Vec2 pixelVec(int i) const { return {double(pixel_[i].x), double(pixel_[i].y)}; }
  bool defined(int i) const { return defined_[i]; }
  bool allDefined(std::initializer_list<int> points) const;
  /// Stores the point, held within ±1e10, and rounds it to its pixel; a point that is not finite stays undefined.
  void setPoint(int i, Vec2 p);
  /// Stores the point if there is one, else marks it undefined.
  void setPoint(int i, const std::optional<Vec2>& p);
  /// Stores only the pixel.
  void setPixel(int i, Point p);
  void undefine(int i) { defined_[i] = false; }
  /// The point of the trilinear coordinates t1 : t2 : t3 of the triangle ABC, or nothing.
  std::optional<Vec2> trilinear(double t1, double t2, double t3) const;
  void setTrilinear(int i, double t1, double t2, double t3) { setPoint(i, trilinear(t1, t2, t3)); }
  /// Inverts the circle in the incircle: stores the centre of its image as point i and returns the image's radius.
  /// Nothing, and point i undefined, where the image is no circle or the incircle was not formed.
  std::optional<double> inkreisinversion(int i, Vec2 centre, double radius);

  // Coordinates and distances

  double worldX(double x) const { return (x - origin.x) / 100.0; }
  double worldY(double y) const { return (origin.y - y) / 100.0; }
  Vec2 world(Vec2 p) const { return {worldX(p.x), worldY(p.y)}; }
  /// The distance of two points in units, from their exact places: pixels only draw.
  double distance(int i, int j) const;
  /// The same in pixels of the picture.
  double pixelDistance(int i, int j) const;

  // Drawing

  void dot(Point p);
  void dot(int i);                           ///< a yellow dot
  void label(int i, std::string_view text);  ///< a yellow dot with a letter beside it
  void segment(Vec2 p, Vec2 q);
  void segment(int i, int j);
  void circle(Vec2 centre, double radius);
  /// The whole line through two points, as far as the picture reaches.
  void wholeLine(Vec2 p, Vec2 q);
  void axes();
  void dottedGrid();
  void fineGrid();

  // Listing. An empty label repeats the last one.

  void listPoint(std::string_view label, Vec2 p);
  void listPoint(int i, std::string_view label);
  void listValue(std::string_view label, double value);
  void listText(std::string_view label, std::string_view text = {});
  void listDistance(std::string_view label, Vec2 p, Vec2 q);
  void listDistance(int i, int j, std::string_view label);
  void listRadius(std::string_view label, double radius);
  void listCircle(int centre, std::string_view label, double radius);
  void listLine(std::string_view label, Vec2 p, Vec2 q);
  void listLine(int i, int j, std::string_view label);
  void listTriangle(int i, int j, int k, std::string_view name);

  // Drawing and listing

  void wholeLineListed(std::string_view label, Vec2 p, Vec2 q);
  void wholeLineListed(int i, int j, std::string_view label);
  void segmentListed(int i, int j, std::string_view label);

 private:
  const std::string& takeLabel(std::string_view label);
  /// One line: the label, a tab and the value.
  void addLine(std::string_view label, std::string_view value);
  std::string pointText(Vec2 p) const;

  std::array<Vec2, slot::Count> real_{};
  std::array<Point, slot::Count> pixel_{};
  std::array<bool, slot::Count> defined_{};
  std::string lastLabel_;
};

struct CircleData {
  Vec2 centre;
  double radius = 0;
};
/// The circle through three points; nothing for points on a line.
std::optional<CircleData> circleThrough(Vec2 p1, Vec2 p2, Vec2 p3);
/// The incircle of a triangle; nothing for a triangle of zero area.
std::optional<CircleData> incircleOf(Vec2 a, Vec2 b, Vec2 c);
/// The image of a circle under inversion in the circle `mirror`. Nothing where there is no circle to give: for a
/// radius of 0 on either side, a circle about the centre of inversion, or one through it (whose image is a line).
std::optional<CircleData> invertCircle(CircleData circle, CircleData mirror);

/// A conic a·x² + b·xy + c·y² + d·x + e·y + f = 0, its coefficients in this order.
struct Conic {
  std::array<double, 6> k{};
  double value(Vec2 p) const;
  /// Where the line through the point p of the conic in the direction d meets it again; nothing where the line runs
  /// parallel to an asymptote or touches the conic at p.
  std::optional<Vec2> secondPoint(Vec2 p, Vec2 d) const;
};
/// The conic through five points; nothing where they do not fix one, as when two of them coincide.
std::optional<Conic> conicThrough(const std::array<Vec2, 5>& points);

/// The text of a line through two world points: "Y = 0.5 X +1 ; Anstiegswinkel 26.57°".
std::string lineEquationText(Vec2 p, Vec2 q);
/// The trilinear coordinates of a point, signed and scaled so that the largest magnitude is 1; nothing where all
/// three distances are 0.
std::optional<std::array<double, 3>> signedTrilinears(Vec2 a, Vec2 b, Vec2 c, Vec2 p);
/// The two ends of the whole line through p and q inside a box of the given size, if it crosses the box.
std::optional<std::array<Vec2, 2>> clippedLine(Vec2 p, Vec2 q, double width, double height);

}  // namespace topics::triangle
