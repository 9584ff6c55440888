#include "topics/analysis/chaos/catalogue.h"

#include <array>

#include "platform/error.h"
#include "platform/format.h"

namespace topics::analysis {
namespace {

struct Keyword {
  std::string_view text;
  int arguments;
};

/// The directives in the order in which a line is tested against them, with the number of their argument lines.
constexpr std::array<Keyword, 19> kKeywords{{{"#P1", 0},
                                             {"#1", 1},
                                             {"#2", 11},
                                             {"#3", 2},
                                             {"#Rx", 0},
                                             {"#Ry", 0},
                                             {"#R2", 0},
                                             {"#6", 1},
                                             {"#E3", 0},
                                             {"#Pa", 0},
                                             {"#Pb", 0},
                                             {"#Qm", 0},
                                             {"#E", 1},
                                             {"#4", 2},
                                             {"#4a", 1},
                                             {"#S20", 0},
                                             {"#5", 0},
                                             {"#7", 7},
                                             {"#7a", 2}}};
// "#H" is tested last; it is listed apart because its argument is the help number.
constexpr Keyword kHelpKeyword{"#H", 1};

int argumentCount(const Keyword& keyword, PictureKind kind) {
  // A circle fractal's term stands in its name, so its "#2" has no line for the third field.
  if (keyword.text == "#2" && kind == PictureKind::CircleFractal) return 10;
  return keyword.arguments;
}

platform::Error damaged(std::string_view what) {
  return platform::Error(fmt::format("Der Bildkatalog „chaos“ ist unvollständig: {} fehlt.", what));
}

}  // namespace

std::vector<Directive> parseDirectives(const platform::Lines& lines, std::size_t first, PictureKind kind,
                                       std::size_t* end) {
  std::vector<Directive> directives;
  std::size_t i = first;
  const auto current = [&]() -> const std::string& {
    if (i >= lines.size()) throw damaged("das Ende eines Abschnitts");
    return lines[i];
  };
  const auto apply = [&](const Keyword& keyword) {
    if (current() != keyword.text) return;
    Directive directive{std::string(keyword.text), {}};
    for (int n = argumentCount(keyword, kind); n > 0; --n) {
      ++i;
      directive.arguments.push_back(current());
    }
    directives.push_back(std::move(directive));
  };
  for (;; ++i) {
    for (const Keyword& keyword : kKeywords) apply(keyword);
    apply(kHelpKeyword);
    if (current() == "[") break;
  }
  if (end) *end = i;
  return directives;
}

const std::string& ChaosCatalogue::line(std::size_t index, std::string_view what) const {
  if (index >= lines_.size()) throw damaged(what);
  return lines_[index];
}

std::size_t ChaosCatalogue::find(std::string_view wanted, std::size_t from, std::string_view what) const {
  for (std::size_t i = from; i < lines_.size(); ++i) {
    if (lines_[i] == wanted) return i;
  }
  throw damaged(what);
}

std::size_t ChaosCatalogue::header(PictureKind kind) const {
  const std::string wanted = fmt::format("chaos{}", static_cast<int>(kind));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (platform::toLower(lines_[i]) == wanted) return i;
  }
  throw damaged(fmt::format("die Bildart {}", static_cast<int>(kind)));
}

std::vector<std::string> ChaosCatalogue::names(PictureKind kind) const {
  std::vector<std::string> names;
  for (std::size_t i = header(kind) + 2; i < lines_.size() && !lines_[i].starts_with('['); ++i) {
    names.push_back(lines_[i].empty() ? " " : lines_[i]);
  }
  return names;
}

int ChaosCatalogue::position(PictureKind kind, std::string_view name) const {
  const std::vector<std::string> all = names(kind);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == name) return static_cast<int>(i);
  }
  return -1;
}

ChaosSection ChaosCatalogue::section(PictureKind kind, int position) const {
  const bool shared = kind == PictureKind::Ifs || kind == PictureKind::CircleFractal || kind == PictureKind::Feigenbaum;
  const std::string head = fmt::format("[{}", shared ? 0 : position);
  const std::size_t at = find(head, header(kind) + 1, fmt::format("der Abschnitt {}", head));
  ChaosSection section;
  section.flags = line(at + 1, "eine Steuerzeile");
  std::size_t end = 0;
  section.directives = parseDirectives(lines_, at + 2, kind, &end);
  for (std::size_t i = end + 1; i < lines_.size() && !lines_[i].starts_with('['); ++i) {
    section.description.push_back(lines_[i].empty() ? " " : lines_[i]);
  }
  return section;
}

IfsBlock ChaosCatalogue::ifs(std::string_view name) const {
  const std::size_t at = find(fmt::format("[{}]", name), header(PictureKind::Ifs) + 1, fmt::format("„{}“", name));
  IfsBlock block;
  const std::string& count = line(at + 1, "die Zahl der Abbildungen");
  for (const char digit : count) {
    if (digit < '0' || digit > '9') break;
    block.maps = std::min(10 * block.maps + (digit - '0'), 8);
  }
  std::size_t i = at + 2;
  block.columns.resize(7);
  for (std::vector<std::string>& column : block.columns) {
    for (int k = 0; k < block.maps; ++k) column.push_back(line(i++, "eine Abbildung"));
  }
  for (int k = 0; k < 4; ++k) block.view.push_back(line(i++, "die Ansicht"));
  return block;
}

}  // namespace topics::analysis
