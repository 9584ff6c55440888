#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Trees written as lines, each one level deeper for every leading blank or tab.
namespace shell {

using Outline = std::vector<std::string>;

/// The texts of the nodes without children.
std::vector<std::string> leavesOf(const Outline& outline);

/// The leaves that `keep` accepts, with their ancestors.
Outline filterLeaves(const Outline& outline, const std::function<bool(std::string_view)>& keep);

/// For each leaf, in their order, whether one of the nodes above it is accepted by `holds`.
std::vector<bool> leavesBelow(const Outline& outline, const std::function<bool(std::string_view)>& holds);

/// The leaves for which `shownAs` has a text, under that text, with their ancestors.
Outline renameLeaves(const Outline& outline,
                     const std::function<std::optional<std::string>(std::string_view)>& shownAs);

}  // namespace shell
