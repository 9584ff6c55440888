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

/// The leaves for which `shownAs` has a text, under that text, with their ancestors.
Outline renameLeaves(const Outline& outline,
                     const std::function<std::optional<std::string>(std::string_view)>& shownAs);

}  // namespace shell
