#include "base/resources.h"

#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/format.h"

namespace base {
namespace {

constexpr const char* kExtensions[] = {"", ".png", ".gif", ".jpg", ".jpeg", ".bmp", ".emf", ".ttf", ".otf", ".pdf"};

std::string requireResource(const std::string& libraryFolder, std::string_view name) {
  std::string path = findResource(libraryFolder, name);
  if (path.empty()) throw platform::FileError(fmt::format("Die Ressource „{}“ wurde nicht gefunden.", name));
  return path;
}

}  // namespace

std::string findResource(const std::string& libraryFolder, std::string_view name) {
  // Names also come from pages and lists; none may lead out of its library.
  if (name.empty() || platform::contains(name, "/")) return {};
  for (const std::string& spelling : {std::string(name), platform::toLower(name)}) {
    for (const char* extension : kExtensions) {
      std::string path = platform::joinPath(libraryFolder, spelling + extension);
      if (platform::fileExists(path)) return path;
    }
  }
  return {};
}

std::string readResource(const std::string& libraryFolder, std::string_view name) {
  return platform::readFile(requireResource(libraryFolder, name));
}

std::vector<std::string> loadTextResource(std::string_view library, std::string_view name) {
  return stringsverpacktladen(requireResource(ressourcenordner + std::string(library), name));
}

}  // namespace base
