#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The resource libraries: folders of named texts below `ressourcenordner` and of pictures below `bildordner`.
/// Names are found as given or in lower case. A resource that is missing or damaged throws `platform::Error`.
/// For controls see `list_loaders.h`, for pictures and fonts `pictures.h`.
namespace base {

/// The path of a resource in the library folder, with or without a file extension; empty if there is none.
std::string findResource(const std::string& libraryFolder, std::string_view name);
/// The bytes of a resource as they are stored.
std::string readResource(const std::string& libraryFolder, std::string_view name);

/// The lines of a packed text in any library below `ressourcenordner`: `loadTextResource("tkarvos", "ms")`.
std::vector<std::string> loadTextResource(std::string_view library, std::string_view name);

/// A text list of the library "zulamp", where the topic windows keep theirs.
inline std::vector<std::string> textlisteladen(std::string_view name) { return loadTextResource("zulamp", name); }

}  // namespace base
