#pragma once

#include <array>
#include <string>
#include <vector>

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
/// `platform::Error` for a file that ends before its fields or has more than four groups. Names that the object list
/// lacks are kept and later passed over.
TriangleSetup readTriangleFile(const std::vector<std::string>& lines);
std::vector<std::string> writeTriangleFile(const TriangleSetup& setup);

/// The blocks of the topic list: a line "[" and the caption, then a triangle file's lines.
std::vector<TriangleSetup> readTopics(const std::vector<std::string>& lines);
/// The text list "wdreieck" of the program's resources.
const std::vector<TriangleSetup>& standardTopics();

}  // namespace topics::triangle
