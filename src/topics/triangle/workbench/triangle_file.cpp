#include "topics/triangle/workbench/triangle_file.h"

#include "base/resources.h"
#include "platform/error.h"

namespace topics::triangle {
namespace {

constexpr std::string_view kDamaged = "Die Datei ist keine Dreiecksdatei.";

/// Reads from `at` on until the next line "[" or the end.
TriangleSetup readSetup(const std::vector<std::string>& lines, std::size_t& at) {
  TriangleSetup setup;
  for (std::string& field : setup.fields) {
    if (at >= lines.size() || lines[at].starts_with('[')) throw platform::Error(std::string(kDamaged));
    field = lines[at++];
  }
  int group = 0;
  for (; at < lines.size() && !lines[at].starts_with('['); ++at) {
    const std::string& line = lines[at];
    if (line == "#") {
      ++group;
    } else if (!line.empty()) {
      if (group >= ObjectList::kPages) throw platform::Error(std::string(kDamaged));
      setup.ticked[group].push_back(line);
    }
  }
  return setup;
}

}  // namespace

TriangleSetup readTriangleFile(const std::vector<std::string>& lines) {
  std::size_t at = 0;
  TriangleSetup setup = readSetup(lines, at);
  if (at < lines.size()) throw platform::Error(std::string(kDamaged));
  return setup;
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
    TriangleSetup setup = readSetup(lines, at);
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
