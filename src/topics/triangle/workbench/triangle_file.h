#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "topics/triangle/workbench/object_list.h"

namespace topics::triangle {

/// A triangle with a selection of objects: the six coordinate fields as they stand and the ticked names of each page.
/// It is a topic of the menu "Themen" and the content of a triangle file (".dre").
struct TriangleSetup {
  std::string caption;  ///< of a topic
  std::array<std::string, 6> fields;
  std::array<std::vector<std::string>, ObjectList::kPages> ticked;
};

/// Reads a triangle file: six field lines, then four groups of names, each ended by a line "#". Throws a
/// `platform::Error` that names the line for a file that ends before its fields, has more than four groups or ticks
/// a name that `objects` lacks. The fields are taken as they stand; the window reads them as its fields do.
TriangleSetup readTriangleFile(const std::vector<std::string>& lines,
                               const ObjectList& objects = ObjectList::standard());
/// Why three vertices make no triangle however the picture is stretched: two of them the same, or all three on one
/// line. Nothing for a triangle.
std::optional<std::string_view> vertexFault(const std::array<base::Vec2, 3>& vertices);
std::vector<std::string> writeTriangleFile(const TriangleSetup& setup);

/// The blocks of the topic list: a line "[" and the caption, then a triangle file's lines.
std::vector<TriangleSetup> readTopics(const std::vector<std::string>& lines);
/// The text list "wdreieck" of the program's resources.
const std::vector<TriangleSetup>& standardTopics();

}  // namespace topics::triangle
