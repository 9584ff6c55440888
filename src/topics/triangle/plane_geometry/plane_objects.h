#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/field_rule.h"
#include "platform/ui/geometry.h"

/// The objects of the window "Geometrie in der Ebene": points, lines, triangles and circles, as the user gives them,
/// and the forms in which they are drawn, listed and related.
namespace topics::triangle {

using ui::Vec2;

enum class ObjectClass { Point, Line, Triangle, Circle };

/// One of the ten ways to give an object. Its number is its index in `kObjectKinds` and its code "#" and that number.
struct ObjectKind {
  std::string_view listItem;  ///< in the list of kinds: "Gerade (2 Punkte)"
  ObjectClass objectClass;
  int valueCount;
};

inline constexpr std::array<ObjectKind, 10> kObjectKinds{{
    {"Punkt", ObjectClass::Point, 2},
    {"Gerade (2 Punkte)", ObjectClass::Line, 4},
    {"Gerade (Punkt-Richtung)", ObjectClass::Line, 4},
    {"Gerade (Punkt-Anstieg)", ObjectClass::Line, 3},
    {"Gerade (Y = M*X +N)", ObjectClass::Line, 2},
    {"Gerade (Normalenform)", ObjectClass::Line, 4},
    {"Dreieck (3 Punkte)", ObjectClass::Triangle, 6},
    {"Kreis (Punkt+Radius)", ObjectClass::Circle, 3},
    {"Kreis (3 Punkte)", ObjectClass::Circle, 6},
    {"Kreis (Koordinatenform)", ObjectClass::Circle, 3},
}};

/// "Punkt", "Gerade", "Dreieck", "Kreis".
std::string_view classWord(ObjectClass objectClass);

/// One object: its kind, its number within its class and the values in the order of its kind.
struct PlaneObject {
  int kind = 0;
  int number = 1;
  std::vector<double> values;

  ObjectClass objectClass() const { return kObjectKinds.at(kind).objectClass; }
  /// "Punkt 1", "Gerade 2".
  std::string name() const;
  Vec2 point(int index) const { return {values.at(2 * index), values.at(2 * index + 1)}; }
};

/// The letter of the first (`second` false) or second defining point of line `number`: A and B for line 1, C and D
/// for line 2, and after Z the characters that follow it in the code page.
std::string geradenbuchstabe(int number, bool second);

/// The two points by which a line object is drawn and related.
struct LinePoints {
  Vec2 a;
  Vec2 b;
};
LinePoints geradenpunkte(const PlaneObject& line);

struct Circle {
  Vec2 center;
  double radius = 0;
};

/// The circle X² + Y² + a·X + b·Y + c = 0 through three points; nothing if they lie on one line.
std::optional<Circle> kreisdurchdreipunkte(Vec2 p1, Vec2 p2, Vec2 p3);
/// The circle of a circle object, if it exists and can be drawn: a radius above 0, and for three points at most
/// 1000, since nearly collinear points give a circle of no use.
std::optional<Circle> kreisvon(const PlaneObject& circle);

/// The objects in the order in which they were added.
using PlaneObjects = std::vector<PlaneObject>;

/// Numbers each class 1, 2, 3, … in list order.
void renumber(PlaneObjects& objects);
/// The number that the next object of the class gets.
int nextNumber(const PlaneObjects& objects, ObjectClass objectClass);

/// The most objects that the list holds: their pairs are listed, and that must stay readable.
inline constexpr std::size_t kMostObjects = 200;

/// The lines of a `.ge2` file: per object its code "#k", its number and its values with a decimal point.
platform::Lines objectLines(const PlaneObjects& objects);
/// The objects of such lines, numbered in each class from 1 as the writer numbers them, each value read by `valueRule`
/// as the window's fields read it. Throws a `platform::Error` that names the first line that does not fit.
PlaneObjects parseObjectLines(const platform::Lines& lines, const ui::FieldRule& valueRule);

/// The lines after the key "[aN]" of the example list, up to the next line that begins with "[".
platform::Lines exampleSection(const platform::Lines& examples, int number);

}  // namespace topics::triangle
