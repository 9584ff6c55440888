#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

/// The packed lists in the user's folder ("mort.c00", "mfavor.c00", …), read so that a damaged one is neither used
/// nor lost.
namespace base {

/// Why a line is refused; empty if it is sound. Gets the line's index from 0.
using LineCheck = std::function<std::string(std::size_t index, const std::string& line)>;

/// Why a list that is sound line by line is refused as a whole, as a sentence ("Sie endet mitten im Fragenbaum.");
/// empty if it is sound.
using ListCheck = std::function<std::string(const std::vector<std::string>& lines)>;

/// The name under which a damaged user file is kept: "mfavor.c00.beschädigt".
std::string damagedCopyOf(const std::string& path);

/// Reads a packed list of the user's. Nothing, and no word, if there is no such file. A file that cannot be read, is
/// damaged, exceeds `limits`, holds a line that `check` refuses or as a whole is refused by `wholeCheck` gives one
/// message, which ends with `fallback` (what the program uses instead, "Es gilt die mitgelieferte Ortsliste."), and
/// nothing. Such a file is first kept under damagedCopyOf() as well, so that it survives whatever later replaces it;
/// the file itself stays as it is.
std::optional<std::vector<std::string>> loadUserList(const std::string& path, const platform::FileLimits& limits,
                                                     std::string_view fallback, const LineCheck& check = {},
                                                     const ListCheck& wholeCheck = {});

}  // namespace base
