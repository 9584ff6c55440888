#include "topics/triangle/workbench/triangle_file.h"

#include "base/field_reading.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::triangle {
namespace {

[[noreturn]] void refuse(std::size_t line, std::string_view why) {
  throw platform::Error(fmt::format("Die Datei ist keine Dreiecksdatei: Zeile {} {}", line + 1, why));
}

/// Reads from `at` on until the next line "[" or the end; with `objects`, every name must be one of them.
TriangleSetup readSetup(const std::vector<std::string>& lines, std::size_t& at, const ObjectList* objects) {
  TriangleSetup setup;
  for (std::string& field : setup.fields) {
    if (at >= lines.size() || lines[at].starts_with('[')) refuse(at, "fehlt; es sind sechs Koordinaten.");
    field = lines[at++];
  }
  int group = 0;
  for (; at < lines.size() && !lines[at].starts_with('['); ++at) {
    const std::string& line = lines[at];
    if (line == "#") {
      ++group;
    } else if (!line.empty()) {
      if (group >= ObjectList::kPages) refuse(at, "folgt auf die vier Gruppen der Objekte.");
      if (objects && !objects->contains(line)) {
        refuse(at, fmt::format("nennt {}, das kein Objekt des Dreiecks ist.", base::quoted(line)));
      }
      setup.ticked[group].push_back(line);
    }
  }
  return setup;
}

}  // namespace

TriangleSetup readTriangleFile(const std::vector<std::string>& lines, const ObjectList& objects) {
  std::size_t at = 0;
  TriangleSetup setup = readSetup(lines, at, &objects);
  if (at < lines.size()) refuse(at, "gehört zu keiner Dreiecksdatei.");
  // The writer ends each of the four groups with "#"; a file with fewer was cut short.
  std::size_t ends = 0;
  for (std::size_t i = 6; i < lines.size(); ++i) {
    if (lines[i] == "#" && ++ends > ObjectList::kPages) refuse(i, "folgt auf die vier Gruppen der Objekte.");
  }
  if (ends < ObjectList::kPages) refuse(lines.size(), "fehlt: Jede der vier Gruppen der Objekte endet mit „#“.");
  return setup;
}

std::optional<std::string_view> vertexFault(const std::array<base::Vec2, 3>& vertices) {
  const auto [a, b, c] = vertices;
  if (a == b || b == c || c == a) return "Zwei Ecken fallen zusammen: kein Dreieck.";
  if (ui::cross(b - a, c - a) == 0) return "Die drei Ecken liegen auf einer Geraden: kein Dreieck.";
  return std::nullopt;
}

std::vector<std::string> writeTriangleFile(const TriangleSetup& setup) {
  std::vector<std::string> lines(setup.fields.begin(), setup.fields.end());
  for (const std::vector<std::string>& group : setup.ticked) {
    lines.insert(lines.end(), group.begin(), group.end());
    lines.push_back("#");
  }
  return lines;
}

std::vector<TriangleSetup> readTopics(const std::vector<std::string>& lines) {
  std::vector<TriangleSetup> topics;
  std::size_t at = 0;
  while (at < lines.size()) {
    if (!lines[at].starts_with('[')) {
      ++at;
      continue;
    }
    const std::string caption = lines[at++].substr(1);
    TriangleSetup setup = readSetup(lines, at, nullptr);
    setup.caption = caption;
    topics.push_back(std::move(setup));
  }
  return topics;
}

const std::vector<TriangleSetup>& standardTopics() {
  static const std::vector<TriangleSetup> topics = readTopics(base::textlisteladen("wdreieck"));
  return topics;
}

}  // namespace topics::triangle
