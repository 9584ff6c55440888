#include "packer/page_text.h"

#include <map>
#include <stdexcept>

#include "packer/formula_source.h"
#include "platform/format.h"

namespace tools {
namespace {

struct Enclosure {
  std::string_view opening;
  std::string_view closing;
};
constexpr Enclosure kLink{"[[", "]]"};
constexpr Enclosure kFormula{"$", "$"};
constexpr Enclosure kVerbatim{"`", "`"};

/// Takes an enclosed text off the front of `text` and returns it without its marks.
std::optional<std::string> takeEnclosed(std::string_view& text, Enclosure marks) {
  if (!text.starts_with(marks.opening)) return std::nullopt;
  const std::size_t end = text.find(marks.closing, marks.opening.size());
  if (end == text.npos) throw std::runtime_error(fmt::format("\"{}\" is not closed: {}", marks.opening, text));
  std::string content(text.substr(marks.opening.size(), end - marks.opening.size()));
  text.remove_prefix(end + marks.closing.size());
  return content;
}

void requireTarget(const std::set<std::string>& known, const std::string& name, std::string_view kind) {
  if (!known.contains(name)) throw std::runtime_error(fmt::format("dead link: there is no {} \"{}\"", kind, name));
}

std::string packLink(const std::string& source, const LinkTargets& targets) {
  static const std::map<std::string, char> kIconKinds{{"formula", 'B'},   {"picture", 'C'},  {"plot", 'F'},
                                                      {"animation", 'G'}, {"previous", 'R'}, {"table", 'T'},
                                                      {"next", 'V'}};
  if (platform::contains(source, "$")) throw std::runtime_error("a link cannot hold a formula: " + source);
  const std::size_t bar = source.rfind('|');
  const std::string target = platform::trim(source.substr(0, bar));
  const std::string label = bar == source.npos ? "" : platform::trim(source.substr(bar + 1));
  const std::string labelCode = label.empty() ? "" : "|" + label;
  const std::string kind = target.substr(0, target.find(':'));
  const std::string data = kind == target ? "" : platform::trim(target.substr(kind.size() + 1));

  if (kind == "http" || kind == "https") return "$*" + target + labelCode + "$>";
  if (kind == "topic") {
    requireTarget(targets.captions, data, "topic");
    return "$*»" + data + labelCode + "$>";
  }
  if (const auto icon = kIconKinds.find(kind); icon != kIconKinds.end()) {
    if (kind == "formula" && !data.starts_with('#')) requireTarget(targets.formulas, data, "formula");
    if (kind == "table") requireTarget(targets.tables, data.substr(data.find(',') + 1), "table");
    return fmt::format("$*»{}: {}«{}$>", icon->second, data, label);
  }
  requireTarget(targets.keywords, target, "keyword");
  return "$<" + target + labelCode + "$>";
}

}  // namespace

std::string packPageText(std::string_view source, const LinkTargets& targets) {
  std::string packed;
  bool bold = false;
  while (!source.empty()) {
    if (const auto link = takeEnclosed(source, kLink)) {
      packed += packLink(*link, targets);
    } else if (const auto formula = takeEnclosed(source, kFormula)) {
      if (formula->empty()) throw std::runtime_error("a formula between \"$$\" needs a line of its own");
      packed += "${" + packFormula(*formula) + "$}";
    } else if (const auto verbatim = takeEnclosed(source, kVerbatim)) {
      packed += "$(" + platform::replaceAll(*verbatim, "$", "＄") + (bold ? "" : "$)");
    } else if (source.starts_with("**")) {
      bold = !bold;
      packed += bold ? "$(" : "$)";
      source.remove_prefix(2);
    } else {
      packed += source.front();
      source.remove_prefix(1);
    }
  }
  if (bold) throw std::runtime_error("\"**\" is not closed");
  return packed;
}

platform::Lines splitCells(std::string_view source) {
  platform::Lines cells(1);
  while (!source.empty()) {
    const std::string_view before = source;
    if (!takeEnclosed(source, kLink) && !takeEnclosed(source, kFormula) && !takeEnclosed(source, kVerbatim)) {
      source.remove_prefix(1);
    }
    if (before.front() == '|') {
      cells.emplace_back();
    } else {
      cells.back() += before.substr(0, before.size() - source.size());
    }
  }
  for (std::string& cell : cells) cell = platform::trim(cell);
  return cells;
}

}  // namespace tools
